#pragma once

#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"

#include "kalui/Menu.h"

namespace CorvexPlugin {

// The system commands: reboot, restore, wiper on and off, time correction, configuration file, certificates.
class SystemConfigMenu : public kalui::Menu
{
    Q_OBJECT

public:
    explicit SystemConfigMenu(QWidget *parent);

signals:
    void signalOperateTriggerd(CorvexPlugin::ToolBarOperateType code);
};

} // namespace CorvexPlugin
