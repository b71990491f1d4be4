#pragma once

#include "Common/Device/DeviceInfo.h"

namespace CorvexPlugin {

// One ticked row of the device table: its model row and the record rebuilt from it.
struct DeviceRowInfo
{
    int row = -1;
    DeviceInfo device;
};

} // namespace CorvexPlugin
