// Builders of the channel batches: OSD alignment, OSD template rows, video parameters, UPnP.
#include "controller/BatchControl/BatchControlManager.h"

#include "controller/BatchControl/OsdAlignTask.h"
#include "controller/BatchControl/OsdConfigTask.h"
#include "controller/BatchControl/SetVideoParaTask.h"
#include "controller/BatchControl/UpnpConfigTask.h"

namespace CorvexPlugin {

void BatchControlManager::addDevice(const QVector<DeviceInfo> &devices, int alignment)
{
    keepDevices(devices);
    // One alignment value, captured by value, goes to all the devices of the call.
    queueEach<OsdAlignTask>(devices, RelayResult, [alignment](OsdAlignTask &task, const DeviceInfo &device) {
        task.setDeviceInfo(device);
        task.setAlignment(alignment);
    });
}

// Takes template rows with their own credentials, so keepDevices() is not called as it is in the
// other builders here. Device facts are relayed too, since a row with configOsd 0 does nothing but
// re-read them.
void BatchControlManager::addOsdTaskInfo(const QVector<OsdTaskInfo> &rows)
{
    queueEach<OsdConfigTask>(rows, RelayResult | RelayDeviceFacts,
                             [](OsdConfigTask &task, const OsdTaskInfo &row) { task.setTaskInfo(row); });
}

void BatchControlManager::addVideoConfigDevice(const QVector<DeviceInfo> &devices, const VideoParaInfo &info)
{
    keepDevices(devices);
    // The same record is set on each task; a field left at -1 keeps that device's own value, so
    // devices may still differ afterwards.
    queueEach<SetVideoParaTask>(devices, RelayResult, [info](SetVideoParaTask &task, const DeviceInfo &device) {
        task.setDeviceInfo(device);
        task.setVideoParaInfo(info);
    });
}

void BatchControlManager::addUpnpConfigDevice(const QVector<DeviceInfo> &devices, bool open)
{
    keepDevices(devices);
    // A single on or off choice for the whole call; there is no setting per device.
    queueEach<UpnpConfigTask>(devices, RelayResult, [open](UpnpConfigTask &task, const DeviceInfo &device) {
        task.setDeviceInfo(device);
        task.setOpen(open);
    });
}

} // namespace CorvexPlugin
