/*
 * Sets up a time editor with whole seconds; without wrapping, a step up from 23:59:59 stays there.
 */
#include "TimeEdit.h"

namespace kalui {

TimeEdit::TimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm:ss"));
    setTimeRange(QTime(0, 0, 0), QTime(23, 59, 59));
    setTime(QTime(0, 0, 0));
    setWrapping(false);
    setCalendarPopup(false);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
}

} // namespace kalui
