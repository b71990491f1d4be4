#pragma once

// Only for tests that link DevsimObjects and the plug-in's device layer: the device record of a simulated device.
#include "Common/Device/DeviceInfo.h"
#include "Simulator.h"

// The record that names the device at address (its SDK port as the simulator opened it) with this account.
inline CorvexPlugin::DeviceInfo simulatedDeviceRecord(devsim::Simulator &simulator, const char *address,
                                                      const char *user, const char *password)
{
    CorvexPlugin::DeviceInfo info;
    info.ip = QString::fromLatin1(address);
    info.port = simulator.device(address)->sdkPort();
    info.userName = QString::fromLatin1(user);
    info.password = QString::fromLatin1(password);
    return info;
}
