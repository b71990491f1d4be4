/*
 * Both constructors only forward to QMenu and add no behaviour.
 */
#include "Menu.h"

namespace kalui {

Menu::Menu(QWidget *parent)
    : QMenu(parent)
{
}

Menu::Menu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{
}

} // namespace kalui
