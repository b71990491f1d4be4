#pragma once

#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"

#include "kalui/Menu.h"

namespace CorvexPlugin {

// The network-protocol commands: UPnP on and off, CGI, ONVIF, device-API requests, GB28181 (Chinese user language only)
// and platform access.
class NetworkProtocalMenu : public kalui::Menu
{
    Q_OBJECT

public:
    explicit NetworkProtocalMenu(QWidget *parent);

signals:
    void signalOperateTriggerd(CorvexPlugin::ToolBarOperateType code);
    // The number of ticked devices; the count entries follow it.
    void signalCurrentSelectedRowsChanged(int count);
};

} // namespace CorvexPlugin
