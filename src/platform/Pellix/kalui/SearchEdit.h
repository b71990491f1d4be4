#pragma once

#include "Widget.h"

class QLineEdit;
class QPushButton;
class QHBoxLayout;

namespace kalui {

// A framed search box: a line edit and a search button.
class PELLIX_EXPORT SearchEdit : public Widget
{
    Q_OBJECT
public:
    explicit SearchEdit(QWidget *parent = nullptr);

    QString text() const;
    // Emits textChanged when the text changes, as typing does.
    void setText(const QString &text);
    QLineEdit *lineEdit() const { return m_lineEdit; }
    QPushButton *searchButton() const { return m_searchButton; }

signals:
    void textChanged(const QString &text);
    void searchClicked(const QString &text);

private:
    QLineEdit *m_lineEdit = nullptr;
    QPushButton *m_searchButton = nullptr;
};

} // namespace kalui
