/*
 * Gives device tasks their common steps: log in, watch the stop flag and report rows. The result
 * rows are built from the address and port in m_device and leave through sendRow, while progress
 * and refreshed device records have signals of their own. The login helpers check the stop flag
 * before connecting and again after a successful login, so the caller need only test the returned
 * guard.
 */
#include "Common/Device/DeviceTask.h"

#include "Common/Device/DeviceFacts.h"

#include <QDebug>

namespace CorvexPlugin {

DeviceTask::DeviceTask()
{
    // Queued connections can carry a signal's argument types only once they are registered, so
    // this is done before the task can emit anything.
    registerDeviceInfoMetaType();
    registerResultRowMetaType();
}

DeviceTask::~DeviceTask() = default;

void DeviceTask::setDeviceInfo(const DeviceInfo &device)
{
    m_device = device;
}

void DeviceTask::stop()
{
    // The flag is atomic, so another thread may set it. It interrupts no SDK call already running;
    // the task sees it at its next check.
    m_stopped.store(true);
}

void DeviceTask::reportResult(int kind, int item, int channel, int error)
{
    sendRow({m_device.ip, m_device.port, kind, item, channel, error, QString(), QString()});
}

void DeviceTask::sendRow(const ResultRow &row)
{
    emit signalChannelControlResult(row);
}

void DeviceTask::reportItem(int item, int error, int channel)
{
    reportResult(KindItemFinished, item, channel, error);
}

void DeviceTask::reportItemWithDetail(int item, int error, const QString &resource, const QString &reason, int channel)
{
    sendRow({m_device.ip, m_device.port, KindItemFinished, item, channel, error, resource, reason});
}

void DeviceTask::reportItemOrRefusal(int item, int error, const DocumentRefusal &refusal, int channel)
{
    // A refusal is reported only together with a failure code; with success it is ignored even
    // when it is filled.
    if (error == CodeSuccess || refusal.isEmpty()) {
        reportItem(item, error, channel);
        return;
    }
    logRefusal(refusal, error);
    reportItemWithDetail(item, error, refusal.request(), refusal.reason(), channel);
}

void DeviceTask::logRefusal(const DocumentRefusal &refusal, int code) const
{
    if (!refusal.isEmpty())
        qDebug().noquote() << refusal.logLine(deviceName(), code);
}

QString DeviceTask::deviceName() const
{
    const QString address = m_device.ip.trimmed();
    // A colon in the address marks it as IPv6; without brackets the port would read as one more
    // group of it.
    const QString host = address.contains(QLatin1Char(':')) ? QLatin1Char('[') + address + QLatin1Char(']') : address;
    return host + QLatin1Char(':') + QString::number(m_device.port);
}

void DeviceTask::reportProgress(int kind, int item, int channel, int percent, int error)
{
    emit signalChannelConfigProgressResult(m_device.ip, m_device.port, kind, item, channel, percent, error);
}

void DeviceTask::reportDeviceFacts(int userId)
{
    // Works on the task's own copy, so the fields of a failed read go out with the values they
    // already had.
    DeviceFacts::refresh(userId, m_device);
    // Only called after a login: the device answered, so the record says it is on line.
    m_device.online = true;
    emit signalDeviceAdded_OSD(m_device);
}

DeviceLoginGuard DeviceTask::loginOrReport(int failureKind, int failureItem)
{
    if (isStopped())
        return DeviceLoginGuard();
    return keptUnlessStopped(DeviceLoginGuard(m_device), failureKind, failureItem);
}

DeviceLoginGuard DeviceTask::loginWithModeOrReport(int loginMode)
{
    if (isStopped())
        return DeviceLoginGuard();
    return keptUnlessStopped(DeviceLoginGuard::withLoginMode(m_device, loginMode), KindLoginFailed, ItemWholeDevice);
}

// The guard is taken by value, so this method owns the login. Returning a different, empty guard
// destroys the parameter, and its destructor logs out; returning the parameter moves the login on
// to the caller.
DeviceLoginGuard DeviceTask::keptUnlessStopped(DeviceLoginGuard login, int failureKind, int failureItem)
{
    if (!login) {
        reportResult(failureKind, failureItem, WholeDeviceChannel, login.error());
        return login;
    }
    // Stopped while the login was on its way: it is closed again and nothing is done on the device.
    if (isStopped())
        return DeviceLoginGuard();
    return login;
}

} // namespace CorvexPlugin
