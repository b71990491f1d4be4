/*
 * Builds a frameless notice of fixed size and runs it modally at a given point. The constructor
 * lays out the picture and text, then the optional label and line edit, then an OK button wired to
 * accept(). showWarningDialog() wraps that in one call, while code that needs the extra widgets
 * constructs the dialog itself and reaches them through its accessors.
 */
#include "WarningDialog.h"

#include "ModalAnswer.h"
#include "PushButton.h"
#include "ShareTools.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace kalui {

WarningDialog::WarningDialog(int pictureType, const QString &text, QWidget *parent, bool withLineEdit, bool withLabel)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_pictureType(pictureType)
{
    setObjectName(QStringLiteral("kaluiWarningDialog"));
    // The height does not follow the text: it is 170 when a line edit, a label or both are asked
    // for, and 120 otherwise.
    setFixedSize(310, withLineEdit || withLabel ? 170 : 120);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("kaluiWarningDialog_Frame"));
    outer->addWidget(frame);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(20, 18, 16, 12);
    layout->setSpacing(8);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    auto *icon = new QLabel(frame);
    icon->setFixedSize(32, 32);
    icon->setScaledContents(true);
    icon->setPixmap(QPixmap(pictureOf(pictureType)));
    m_textLabel = new QLabel(text, frame);
    m_textLabel->setObjectName(QStringLiteral("kaluiWarningDialog_Text"));
    m_textLabel->setWordWrap(true);
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addWidget(m_textLabel, 1);
    layout->addLayout(row, 1);
    // Without its flag the extra widget is not created and its pointer stays null, so callers of
    // extraLabel() and lineEdit() must check it.
    if (withLabel) {
        m_extraLabel = new QLabel(frame);
        layout->addWidget(m_extraLabel);
    }
    if (withLineEdit) {
        m_lineEdit = new QLineEdit(frame);
        layout->addWidget(m_lineEdit);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *ok = new PushButton(tr("OK"), frame);
    ok->setObjectName(QStringLiteral("kaluiWarningDialog_OkBtn"));
    ok->setFixedSize(80, 28);
    ok->setDefault(true);
    buttons->addWidget(ok);
    layout->addLayout(buttons);
    CORVEX_CHECK_CONNECT(connect(ok, &QPushButton::clicked, this, &QDialog::accept));
}

QString WarningDialog::text() const
{
    return m_textLabel->text();
}

QString WarningDialog::pictureOf(int pictureType)
{
    switch (pictureType) {
    case Notice:
        return QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_correct.png");
    case Warning:
        return QStringLiteral(":/CorvexFunc/Public/Image/Public/warn.png");
    case Error:
        return QStringLiteral(":/CorvexFunc/Public/Image/Public/error.png");
    // Information (0) shares the hint picture with any number outside the enum.
    default:
        return QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png");
    }
}

int WarningDialog::showWarningDialog(const QPoint &pos, int pictureType, const QString &text, QWidget *parent,
                                     bool withLineEdit, bool withLabel)
{
    // The dialog lives on the stack, so whatever was typed into its line edit is gone when this
    // returns; only the result of ExecModal() remains.
    WarningDialog dialog(pictureType, text, parent, withLineEdit, withLabel);
    dialog.move(pos);
    return ExecModal(&dialog);
}

} // namespace kalui
