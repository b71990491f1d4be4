/*
 * Sets the hand cursor in both constructors and signals a lost focus after QPushButton has handled
 * the event.
 */
#include "PushButton.h"

namespace kalui {

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
    setCursor(Qt::PointingHandCursor);
}

PushButton::PushButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

void PushButton::focusOutEvent(QFocusEvent *event)
{
    QPushButton::focusOutEvent(event);
    emit SignalFocusOut();
}

} // namespace kalui
