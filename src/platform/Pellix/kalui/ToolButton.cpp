/*
 * A flat button with a hand cursor, whose frame shows only under the mouse.
 */
#include "ToolButton.h"

namespace kalui {

ToolButton::ToolButton(QWidget *parent)
    : QToolButton(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAutoRaise(true);
}

} // namespace kalui
