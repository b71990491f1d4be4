/*
 * Lets QLineEdit handle each focus event first and signals it afterwards, so listeners meet an
 * already updated field.
 */
#include "LineEdit.h"

namespace kalui {

LineEdit::LineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void LineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit SignalFocusIn();
}

void LineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit SignalFocusOut();
}

} // namespace kalui
