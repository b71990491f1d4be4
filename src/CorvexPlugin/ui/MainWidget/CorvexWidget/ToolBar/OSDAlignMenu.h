#pragma once

#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"

#include "kalui/Menu.h"

namespace Ui {
class OSDAlignMenu;
}

namespace CorvexPlugin {

// "Left Align", "Right Align" and, for the Chinese user language only, "GB Align".
class OSDAlignMenu : public kalui::Menu
{
    Q_OBJECT

public:
    explicit OSDAlignMenu(QWidget *parent);
    ~OSDAlignMenu() override;

signals:
    void signalOperateTriggerd(CorvexPlugin::ToolBarOperateType code);
    // Never emitted by its owner, so the entries stay enabled; the owner's entry is what gets disabled.
    void signalCurrentSelectedRowsChanged(int count);

private:
    Ui::OSDAlignMenu *m_ui;
};

} // namespace CorvexPlugin
