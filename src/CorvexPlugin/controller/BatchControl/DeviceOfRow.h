#pragma once

#include "Common/Device/DeviceInfo.h"

namespace CorvexPlugin {

// The device a template row names: a default record with the row's address, SDK port and credentials.
template <typename Row>
DeviceInfo deviceOfRow(const Row &row)
{
    DeviceInfo device;
    device.ip = row.ip;
    device.port = row.port;
    device.userName = row.userName;
    device.password = row.password;
    return device;
}

} // namespace CorvexPlugin
