#pragma once

#include "ui/MainWidget/CorvexWidget/ToolBar/CommandTag.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"

#include "kalui/ShareTools.h"

#include <QAction>
#include <QIcon>
#include <QMenu>

namespace CorvexPlugin {

// Adds the entries of a command menu: each emits its code through the menu's signalOperateTriggerd; "count"
// entries are enabled exactly while the menu's last signalCurrentSelectedRowsChanged(int) was not 0.
template <typename Menu>
class MenuEntries
{
public:
    explicit MenuEntries(Menu *menu)
        : m_menu(menu)
    {
    }

    QAction *addCommand(const QString &text, const QString &iconPath, ToolBarOperateType code)
    {
        QAction *action = m_menu->addAction(QIcon(iconPath), text);
        CommandTag::set(action, {int(code)});
        Menu *menu = m_menu;
        CORVEX_CHECK_CONNECT(QObject::connect(action, &QAction::triggered, menu,
                                              [menu, code] { emit menu->signalOperateTriggerd(code); }));
        return action;
    }

    QAction *addCountCommand(const QString &text, const QString &iconPath, ToolBarOperateType code)
    {
        QAction *action = addCommand(text, iconPath, code);
        followCount(action);
        return action;
    }

    // A sub-menu under its own entry, its commands forwarded to this menu's.
    template <typename SubMenu>
    QAction *addSubMenu(SubMenu *subMenu, const QString &text, const QString &iconPath)
    {
        QAction *action = subMenu->menuAction();
        action->setText(text);
        action->setIcon(QIcon(iconPath));
        m_menu->addAction(action);
        CORVEX_CHECK_CONNECT(
            QObject::connect(subMenu, &SubMenu::signalOperateTriggerd, m_menu, &Menu::signalOperateTriggerd));
        return action;
    }

    // An "Open"/"Close" sub-menu whose two entries raise the given codes on this menu.
    template <typename OnOff>
    QAction *addOnOffMenu(OnOff *subMenu, const QString &text, const QString &iconPath, ToolBarOperateType open,
                          ToolBarOperateType close)
    {
        QAction *action = subMenu->menuAction();
        action->setText(text);
        action->setIcon(QIcon(iconPath));
        CommandTag::set(action, {int(open), int(close)});
        m_menu->addAction(action);
        Menu *menu = m_menu;
        CORVEX_CHECK_CONNECT(QObject::connect(subMenu, &OnOff::signalOpen, menu,
                                              [menu, open] { emit menu->signalOperateTriggerd(open); }));
        CORVEX_CHECK_CONNECT(QObject::connect(subMenu, &OnOff::signalClose, menu,
                                              [menu, close] { emit menu->signalOperateTriggerd(close); }));
        return action;
    }

    void followCount(QAction *action)
    {
        CORVEX_CHECK_CONNECT(QObject::connect(m_menu, &Menu::signalCurrentSelectedRowsChanged, action,
                                              [action](int count) { action->setEnabled(count != 0); }));
    }

private:
    Menu *m_menu;
};

} // namespace CorvexPlugin
