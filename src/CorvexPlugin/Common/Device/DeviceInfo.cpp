#include "Common/Device/DeviceInfo.h"

namespace CorvexPlugin {

int registerDeviceInfoMetaType()
{
    static const int id = [] {
        const int typeId = qRegisterMetaType<DeviceInfo>("CorvexPlugin::DeviceInfo");
        qRegisterMetaType<DeviceInfo>("DeviceInfo");
        qRegisterMetaType<QVector<DeviceInfo>>("QVector<CorvexPlugin::DeviceInfo>");
        qRegisterMetaType<QVector<DeviceInfo>>("QVector<DeviceInfo>");
        return typeId;
    }();
    return id;
}

namespace {
// Registered when the plug-in loads, so queued signals work before any manager is built.
const int g_deviceInfoTypeId = registerDeviceInfoMetaType();
} // namespace

} // namespace CorvexPlugin
