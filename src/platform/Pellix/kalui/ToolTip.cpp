/*
 * Forwards to Qt's shared tool tip, so a new text replaces the one showing.
 */
#include "ToolTip.h"

#include <QToolTip>

namespace kalui {

void ToolTip::ShowText(const QPoint &globalPos, const QString &text, QWidget *widget)
{
    QToolTip::showText(globalPos, text, widget);
}

void ToolTip::HideText()
{
    QToolTip::hideText();
}

} // namespace kalui
