/*
 * Climbs parent by parent; if stopAt comes first, it is returned even when not a window.
 */
#include "WindowTools.h"

#include <QWidget>

namespace kalui {

QWidget *GetIndependentWindow(QWidget *widget, QWidget *stopAt)
{
    QWidget *current = widget;
    while (current && !current->isWindow() && current != stopAt)
        current = current->parentWidget();
    return current;
}

} // namespace kalui
