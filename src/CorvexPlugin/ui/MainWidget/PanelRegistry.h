#pragma once

#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

namespace CorvexPlugin {

// The window's side panels, created hidden as children of the window and found by key: the command code that
// opens a panel, or for the few panels no tool-bar command opens, one of the plain keys below (past the codes).
// Qt's parenting deletes them with the window; the registry only creates and finds them, and lets one go early
// where the teardown order needs it.
class PanelRegistry
{
public:
    enum PlainKey {
        PreviewPanel = ToolBarOperateTypeEnd,
        ChannelsPanel,
        VersionPanel,
        RepairPanel,
        WizardPanel,
        ActivatePanel,
        NetworkPanel,
        ResetPanel,
        RestorePanel,
    };

    explicit PanelRegistry(QWidget *window)
        : m_window(window)
    {
    }

    template <typename Panel>
    Panel *create(int key)
    {
        auto *panel = new Panel(m_window);
        panel->hide();
        insert(key, panel);
        return panel;
    }
    // The panel of that key as its own class; null when there is none or it is of another class.
    template <typename Panel>
    Panel *panel(int key) const
    {
        return qobject_cast<Panel *>(widget(key));
    }
    QWidget *widget(int key) const { return m_panels.value(key); }
    // Deletes the panel at once (what still works on devices goes before the device SDK is cleaned up).
    void destroy(int key);

private:
    void insert(int key, QWidget *panel);

    QWidget *m_window;
    QHash<int, QPointer<QWidget>> m_panels;
};

} // namespace CorvexPlugin
