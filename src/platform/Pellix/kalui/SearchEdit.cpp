/*
 * Puts a frameless line edit and a search button in one row and turns their signals into its own.
 * textChanged follows the field, whether typed or set through setText(), while searchClicked
 * carries the current text and comes from the button or the Return key.
 */
#include "SearchEdit.h"

#include "ShareTools.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace kalui {

SearchEdit::SearchEdit(QWidget *parent)
    : Widget(parent)
{
    // Object names let a style sheet address the box and its parts separately.
    setObjectName(QStringLiteral("SearchEdit"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(28);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 0, 4, 0);
    layout->setSpacing(4);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("SearchEdit_LineEdit"));
    m_lineEdit->setFrame(false);
    m_lineEdit->setPlaceholderText(tr("Search"));
    m_searchButton = new QPushButton(this);
    m_searchButton->setObjectName(QStringLiteral("SearchEdit_SearchBtn"));
    m_searchButton->setCursor(Qt::PointingHandCursor);
    m_searchButton->setFixedSize(20, 20);
    layout->addWidget(m_lineEdit);
    layout->addWidget(m_searchButton);
    CORVEX_CHECK_CONNECT(connect(m_lineEdit, &QLineEdit::textChanged, this, &SearchEdit::textChanged));
    // The text is read at the moment of the click, so an empty field sends an empty search text.
    CORVEX_CHECK_CONNECT(
        connect(m_searchButton, &QPushButton::clicked, this, [this] { emit searchClicked(m_lineEdit->text()); }));
    CORVEX_CHECK_CONNECT(
        connect(m_lineEdit, &QLineEdit::returnPressed, this, [this] { emit searchClicked(m_lineEdit->text()); }));
}

QString SearchEdit::text() const
{
    return m_lineEdit->text();
}

void SearchEdit::setText(const QString &text)
{
    m_lineEdit->setText(text);
}

} // namespace kalui
