#pragma once

#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"

#include "kalui/Menu.h"

namespace CorvexPlugin {

// The general-parameter commands: OSD alignment, video parameters, plate list, OSD input.
class GeneralParaMenu : public kalui::Menu
{
    Q_OBJECT

public:
    explicit GeneralParaMenu(QWidget *parent);

signals:
    void signalOperateTriggerd(CorvexPlugin::ToolBarOperateType code);
    // The number of ticked devices; the count entries follow it.
    void signalCurrentSelectedRowsChanged(int count);
};

} // namespace CorvexPlugin
