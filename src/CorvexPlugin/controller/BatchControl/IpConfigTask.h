#pragma once

#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/BatchTaskInfo.h"

struct OVRIN_NETCFG_V30;

namespace CorvexPlugin {

// Gives one device the address, gateway and SDK port of its network-parameter template row. Re-reads the device
// facts after the login and records the address change for the batch page. One whole-device row.
class IpConfigTask : public DeviceTask
{
    Q_OBJECT

public:
    void setTaskInfo(const IPTaskInfo &info);
    void execute() override;

    // A row is written only when the target address is a dotted-quad IPv4 address, the gateway is empty (keep) or
    // one too, and the port is 0 or -1 (keep) or 1 to 65535.
    static bool isValidRow(const IPTaskInfo &info);
    // The row's values into the network record; an empty gateway or a port of 0 or -1 keeps the device's value.
    static void applyTaskInfo(OVRIN_NETCFG_V30 &record, const IPTaskInfo &info);

private:
    int configure(int userId);

    IPTaskInfo m_info;
};

} // namespace CorvexPlugin
