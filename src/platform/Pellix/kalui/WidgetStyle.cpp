/*
 * Unpolishing and polishing again makes the style evaluate its selectors anew; null is ignored.
 */
#include "WidgetStyle.h"

#include <QStyle>
#include <QWidget>

namespace ShareTools {

void reloadStyle(QWidget *widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace ShareTools
