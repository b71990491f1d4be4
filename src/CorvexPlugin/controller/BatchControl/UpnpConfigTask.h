#pragma once

#include "Common/Device/DeviceTask.h"

namespace CorvexPlugin {

// Switches the device's UPnP port mapping on or off: one row, item 9 (a failed login too).
class UpnpConfigTask : public DeviceTask
{
    Q_OBJECT

public:
    void setOpen(bool open) { m_open = open; }
    void execute() override;
    // On the calling thread: whether the UPnP switch reads exactly 1 (false on any failure).
    bool isUpnpEnabled() const;
    // Reads the port-mapping record, sets its UPnP switch and writes it back: 0 or the SDK's error.
    static int setUpnp(int userId, bool open);

private:
    bool m_open = false;
};

} // namespace CorvexPlugin
