#pragma once

#include "Common/Device/DeviceTask.h"

namespace CorvexPlugin {

// Switches CGI on or off in the device's Integrate document: one row, item 8.
class CgiConfigTask : public DeviceTask
{
    Q_OBJECT

public:
    // authentication: 0 "digest", 1 "digest/basic", anything else keeps the device's certificate type.
    void setCgiSetting(bool enable, int authentication);
    void execute() override;
    // On the calling thread: whether the device has CGI switched on (false on any failure).
    bool isCgiEnabled() const;

private:
    bool m_enable = false;
    int m_authentication = 0;
};

} // namespace CorvexPlugin
