/*
 * The constructor only hands the parent on to QTabWidget.
 */
#include "TabWidget.h"

namespace kalui {

TabWidget::TabWidget(QWidget *parent)
    : QTabWidget(parent)
{
}

} // namespace kalui
