#include "Common/Device/DeviceTask.h"

#include "Common/Device/DeviceFacts.h"

namespace CorvexPlugin {

DeviceTask::DeviceTask()
{
    registerDeviceInfoMetaType();
}

DeviceTask::~DeviceTask() = default;

void DeviceTask::setDeviceInfo(const DeviceInfo &device)
{
    m_device = device;
}

void DeviceTask::stop()
{
    m_stopped.store(true);
}

void DeviceTask::reportResult(int kind, int item, int channel, int error)
{
    emit signalChannelControlResult(m_device.ip, m_device.port, kind, item, channel, error);
}

void DeviceTask::reportItem(int item, int error, int channel)
{
    reportResult(KindItemFinished, item, channel, error);
}

void DeviceTask::reportProgress(int kind, int item, int channel, int percent, int error)
{
    emit signalChannelConfigProgressResult(m_device.ip, m_device.port, kind, item, channel, percent, error);
}

void DeviceTask::reportDeviceFacts(int userId)
{
    DeviceFacts::refresh(userId, m_device);
    // Only called after a login: the device answered, so the record says it is on line.
    m_device.online = true;
    emit signalDeviceAdded_OSD(m_device);
}

DeviceLoginGuard DeviceTask::loginOrReport(int failureKind, int failureItem)
{
    DeviceLoginGuard login(m_device);
    if (!login) {
        reportResult(failureKind, failureItem, WholeDeviceChannel, login.error());
    } else if (isStopped()) {
        // Stopped while the login was on its way: the device's row is already cancelled, so nothing is done.
        return DeviceLoginGuard();
    }
    return login;
}

DeviceLoginGuard DeviceTask::loginWithModeOrReport(int loginMode)
{
    DeviceLoginGuard login = DeviceLoginGuard::withLoginMode(m_device, loginMode);
    if (!login)
        reportResult(KindLoginFailed, ItemWholeDevice, WholeDeviceChannel, login.error());
    return login;
}

} // namespace CorvexPlugin
