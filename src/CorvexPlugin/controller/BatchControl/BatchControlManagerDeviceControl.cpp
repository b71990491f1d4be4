// Builders of the device-control batches: restore, reboot, time, wiper, configuration file, app upload, CGI, ONVIF.
#include "controller/BatchControl/BatchControlManager.h"

#include "controller/BatchControl/AppUploadTask.h"
#include "controller/BatchControl/CgiConfigTask.h"
#include "controller/BatchControl/OnvifConfigTask.h"
#include "controller/BatchControl/RebootTask.h"
#include "controller/BatchControl/RestoreTask.h"
#include "controller/BatchControl/SchoolTimeTask.h"
#include "controller/BatchControl/SetConfigFileTask.h"
#include "controller/BatchControl/WiperTask.h"

namespace CorvexPlugin {

// The third argument is what selects this overload. A call with only a list and a number compiles
// too, but it reaches the OSD alignment builder.
void BatchControlManager::addDevice(const QVector<DeviceInfo> &devices, int restoreType, bool rebootAfterRestore)
{
    keepDevices(devices);
    queueEach<RestoreTask>(devices, RelayResult, [=](RestoreTask &task, const DeviceInfo &device) {
        task.setRestoreInfo(device, restoreType, rebootAfterRestore);
    });
}

void BatchControlManager::addOnvifConfigDevice(const QVector<DeviceInfo> &devices, int enable, int second, int addUser,
                                               int userType, const QString &userName, const QString &password)
{
    keepDevices(devices);
    queueEach<OnvifConfigTask>(devices, RelayResult, [=](OnvifConfigTask &task, const DeviceInfo &device) {
        task.setDeviceInfo(device);
        // The two switches arrive as integers and any value but 0 turns them on, while second and
        // userType go through unchanged.
        task.setOnvifSetting(enable != 0, second, addUser != 0, userType, userName, password);
    });
}

void BatchControlManager::addCgiConfigDevice(const QVector<DeviceInfo> &devices, int enable, int authentication)
{
    keepDevices(devices);
    queueEach<CgiConfigTask>(devices, RelayResult, [=](CgiConfigTask &task, const DeviceInfo &device) {
        task.setDeviceInfo(device);
        // Only enable is reduced to a bool; the authentication number reaches the task as given,
        // including 2 for keep.
        task.setCgiSetting(enable != 0, authentication);
    });
}

void BatchControlManager::addBinConfigDevice(const QVector<DeviceInfo> &devices, const QString &filePath,
                                             const QString &fileKey)
{
    keepDevices(devices);
    queueEach<SetConfigFileTask>(devices, RelayResult, [=](SetConfigFileTask &task, const DeviceInfo &device) {
        task.setDeviceInfo(device);
        task.setFileInfo(filePath, fileKey);
    });
}

void BatchControlManager::appUpload2Device(const QVector<DeviceInfo> &devices, const QString &packagePath)
{
    // Unlike the other builders here that take a device list, this one does not store it, so
    // m_devices stays as it was.
    queueEach<AppUploadTask>(devices, RelayResult, [=](AppUploadTask &task, const DeviceInfo &device) {
        task.setDeviceInfo(device);
        task.setFilePath(packagePath);
    });
}

void BatchControlManager::addOperateDevice(const QVector<DeviceInfo> &devices, int code)
{
    // Must come before the switch, because the builders called there take no list and read
    // m_devices.
    keepDevices(devices);
    switch (code) {
    case ItemReboot:
        buildRebootTask();
        break;
    case ItemTimeCorrection:
        buildSchoolTask();
        break;
    default:
        queueBatch();
        break;
    }
}

void BatchControlManager::addSwitchOperateDevice(const QVector<DeviceInfo> &devices, int code, bool on)
{
    keepDevices(devices);
    // Any other code still queues an empty batch, so that the caller gets its signalFinished.
    if (code == ItemWiper)
        buildWiperTask(on);
    else
        queueBatch();
}

void BatchControlManager::buildRebootTask()
{
    // finishBatch() clears m_devices, so calling this after a batch has ended, without a builder
    // that keeps devices in between, queues an empty batch.
    queueEach<RebootTask>(m_devices, RelayResult,
                          [](RebootTask &task, const DeviceInfo &device) { task.setDeviceInfo(device); });
}

void BatchControlManager::buildSchoolTask()
{
    queueEach<SchoolTimeTask>(m_devices, RelayResult,
                              [](SchoolTimeTask &task, const DeviceInfo &device) { task.setDeviceInfo(device); });
}

void BatchControlManager::buildWiperTask(bool on)
{
    // The wiper is the one task here relayed through the progress signal, so a listener on
    // signalChannelControlResult alone sees none of its rows. Those rows still mark the task as
    // reported, which keeps a stopped wiper task from being announced as cancelled once it has
    // spoken.
    queueEach<WiperTask>(m_devices, RelayProgress,
                         [on](WiperTask &task, const DeviceInfo &device) { task.setWiperInfo(device, on); });
}

} // namespace CorvexPlugin
