#include "Common/Device/DeviceTask.h"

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

DeviceLoginGuard DeviceTask::loginOrReport(int failureKind, int failureItem)
{
    DeviceLoginGuard login(m_device);
    if (!login)
        reportResult(failureKind, failureItem, WholeDeviceChannel, login.error());
    return login;
}

} // namespace CorvexPlugin
