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

void BatchControlManager::addDevice(const QVector<DeviceInfo> &devices, int restoreType, bool rebootAfterRestore)
{
    keepDevices(devices);
    for (const DeviceInfo &device : devices) {
        auto *task = new RestoreTask;
        task->setRestoreInfo(device, restoreType, rebootAfterRestore);
        addTask(task, RelayResult);
    }
    queueBatch();
}

void BatchControlManager::addOnvifConfigDevice(const QVector<DeviceInfo> &devices, int enable, int second, int addUser,
                                               int userType, const QString &userName, const QString &password)
{
    keepDevices(devices);
    for (const DeviceInfo &device : devices) {
        auto *task = new OnvifConfigTask;
        task->setDeviceInfo(device);
        task->setOnvifSetting(enable != 0, second, addUser != 0, userType, userName, password);
        addTask(task, RelayResult);
    }
    queueBatch();
}

void BatchControlManager::addCgiConfigDevice(const QVector<DeviceInfo> &devices, int enable, int authentication)
{
    keepDevices(devices);
    for (const DeviceInfo &device : devices) {
        auto *task = new CgiConfigTask;
        task->setDeviceInfo(device);
        task->setCgiSetting(enable != 0, authentication);
        addTask(task, RelayResult);
    }
    queueBatch();
}

void BatchControlManager::addBinConfigDevice(const QVector<DeviceInfo> &devices, const QString &filePath,
                                             const QString &fileKey)
{
    keepDevices(devices);
    for (const DeviceInfo &device : devices) {
        auto *task = new SetConfigFileTask;
        task->setDeviceInfo(device);
        task->setFileInfo(filePath, fileKey);
        addTask(task, RelayResult);
    }
    queueBatch();
}

void BatchControlManager::appUpload2Device(const QVector<DeviceInfo> &devices, const QString &packagePath)
{
    for (const DeviceInfo &device : devices) {
        auto *task = new AppUploadTask;
        task->setDeviceInfo(device);
        task->setFilePath(packagePath);
        addTask(task, RelayResult);
    }
    queueBatch();
}

void BatchControlManager::addOperateDevice(const QVector<DeviceInfo> &devices, int code)
{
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
    if (code == ItemWiper)
        buildWiperTask(on);
    else
        queueBatch();
}

void BatchControlManager::buildRebootTask()
{
    for (const DeviceInfo &device : qAsConst(m_devices)) {
        auto *task = new RebootTask;
        task->setDeviceInfo(device);
        addTask(task, RelayResult);
    }
    queueBatch();
}

void BatchControlManager::buildSchoolTask()
{
    for (const DeviceInfo &device : qAsConst(m_devices)) {
        auto *task = new SchoolTimeTask;
        task->setDeviceInfo(device);
        addTask(task, RelayResult);
    }
    queueBatch();
}

void BatchControlManager::buildWiperTask(bool on)
{
    for (const DeviceInfo &device : qAsConst(m_devices)) {
        auto *task = new WiperTask;
        task->setWiperInfo(device, on);
        addTask(task, RelayProgress);
    }
    queueBatch();
}

} // namespace CorvexPlugin
