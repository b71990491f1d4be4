/*
 * Checks one device in the way its check type selects and reports the outcome by signals. A pool
 * worker enters through execute() and stays until the check is over, whereas beginNetworkCheck()
 * hands the echo test to a shared ping group and returns, the result following from the group's
 * thread. Device, type and ping settings have to be in place before either is called. stop() may
 * come from another thread, so the running ping, the group test and the stop request are shared
 * under m_pingerMutex.
 */
#include "Public/DeviceStateManage/DeviceTask.h"

#include "Public/DeviceStateManage/DeviceCheckType.h"
#include "Public/DeviceStateManage/PortChecker.h"

#include <Ovrin.h>
#include <Ping.h>

#include "Common/Device/DeviceLoginGuard.h"

#include <QDebug>

#include <cstring>
#include <memory>

namespace CorvexPlugin {
namespace Inspection {

DeviceTask::DeviceTask() = default;

DeviceTask::~DeviceTask() = default;

void DeviceTask::setDeviceInfo(const DeviceInfo &device)
{
    m_device = device;
}

void DeviceTask::setCheckType(int checkType)
{
    m_checkType = checkType;
}

// The values are read once, when the network check begins; a later call does not change a running
// test.
void DeviceTask::setPingParameters(int testPeriodMinutes, int packetSize)
{
    m_pingPeriod = testPeriodMinutes;
    m_packetSize = packetSize;
}

void DeviceTask::execute()
{
    // DeviceStateManage deletes jobs without this mark when a run is stopped, so it is set before
    // any work begins.
    m_started = true;
    switch (m_checkType) {
    case StateCheck:
        checkDeviceState();
        break;
    case NetworkCheck:
        checkNetwork();
        break;
    case PortCheck:
        checkPorts();
        break;
    default:
        break;
    }
}

// Only network checks look at the request; a state or port check already under way runs to its
// end.
void DeviceTask::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_pingerMutex);
        m_stopRequested = true;
        if (m_pinger)
            m_pinger->stop();
        if (m_group && m_groupTest != 0)
            m_group->stop(m_groupTest);
    }
    // Sent after the lock is released, so a directly connected slot can call into this task
    // without blocking on the mutex.
    emit signalStopPing();
}

void DeviceTask::checkDeviceState()
{
    // Must stay in scope until both queries are done, as they use its user id. After a failed
    // login neither query runs and one error is reported.
    const DeviceLoginGuard login(m_device);
    if (!login) {
        qDebug() << "DeviceTask: login to" << m_device.ip << "failed, error" << login.error();
        emit signalCheckStateError(m_device, login.error());
        return;
    }
    queryWorkState(login.userId());
    queryDisks(login.userId());
}

void DeviceTask::queryWorkState(int userId)
{
    // The records are large (the work state is 490 KB): on the heap, never on the worker's stack.
    auto condition = std::make_unique<OVRIN_WORKSTATE_COND>();
    condition->size = sizeof(OVRIN_WORKSTATE_COND);
    auto state = std::make_unique<OVRIN_WORKSTATE_V40>();
    int32_t status = -1;
    // The record is freed on return, so a receiver in another thread needs a queued connection,
    // which copies it.
    if (OVRIN_GetDeviceConfig(userId, OVRIN_GET_WORKSTATE, 0, condition.get(), sizeof(OVRIN_WORKSTATE_COND), &status,
                              state.get(), sizeof(OVRIN_WORKSTATE_V40)))
        emit signalCheckStateSuccess(m_device, *state);
    else
        emit signalCheckStateError(m_device, OVRIN_GetLastError());
}

void DeviceTask::queryDisks(int userId)
{
    auto disks = std::make_unique<OVRIN_HDCFG_V50>();
    uint32_t returned = 0;
    if (OVRIN_GetDVRConfig(userId, OVRIN_GET_HDCFG, 0, disks.get(), sizeof(OVRIN_HDCFG_V50), &returned))
        emit signalHddStateSuccess(m_device, *disks);
    else
        qDebug() << "DeviceTask: disks of" << m_device.ip << "not read, error" << OVRIN_GetLastError();
}

void DeviceTask::checkNetwork()
{
    ICMP::Ping ping;
    ping.setTestPeriod(m_pingPeriod);
    ping.setPacketSize(m_packetSize);
    // Interim counts leave from this thread; the engine's relay takes them to the GUI thread.
    connect(&ping, &ICMP::Ping::sendPingResult, this, &DeviceTask::signalSendPingResult, Qt::DirectConnection);
    {
        std::lock_guard<std::mutex> lock(m_pingerMutex);
        m_pinger = &ping;
        // The lock leaves no gap: a stop request either finds m_pinger set or is seen here and
        // passed on.
        if (m_stopRequested)
            ping.stop();
    }
    QByteArray host = m_device.ip.toLatin1();
    const bool ran = ping.start(host.data());
    {
        // Cleared before `ping` goes out of scope, or stop() could call into a destroyed object.
        std::lock_guard<std::mutex> lock(m_pingerMutex);
        m_pinger = nullptr;
    }
    if (ran)
        emit signalCheckNetworkSuccess(m_device, ping.lostCount(), ping.totalCount());
    else
        emit signalCheckNetworkError(m_device, ping.errorString());
}

void DeviceTask::beginNetworkCheck(ICMP::PingGroup &group, const std::function<void()> &ended)
{
    m_started = true;
    if (!group.isReady()) {
        emit signalCheckNetworkError(m_device, group.errorString());
        ended();
        return;
    }
    ICMP::PingGroup::Test test;
    test.periodMinutes = m_pingPeriod;
    test.packetSize = m_packetSize;
    // Held across add(): a test that ends at once waits in its callback until m_groupTest is
    // stored. Otherwise the callback's reset to 0 could come first and be overwritten with the id
    // of a finished test.
    std::lock_guard<std::mutex> lock(m_pingerMutex);
    // A test stopped before it was added counts as a success with 0 lost of 0, not as an error.
    if (m_stopRequested) {
        emit signalCheckNetworkSuccess(m_device, 0, 0);
        ended();
        return;
    }
    m_group = &group;
    // An open group calls back only from its own thread, never from within add().
    m_groupTest = group.add(
        m_device.ip.toLatin1(), test,
        [this](int lost, int total) { emit signalSendPingResult(m_device.ip, lost, total); },
        [this, ended](bool ran, int lost, int total, const QString &error) {
            {
                std::lock_guard<std::mutex> done(m_pingerMutex);
                m_group = nullptr;
                m_groupTest = 0;
            }
            if (ran)
                emit signalCheckNetworkSuccess(m_device, lost, total);
            else
                emit signalCheckNetworkError(m_device, error);
            // Comes after the result signal, so the result is out before the end that lets the
            // task be deleted.
            ended();
        });
}

void DeviceTask::checkPorts()
{
    QStringList failed;
    QStringList working;
    for (int port : qAsConst(m_device.devicePort)) {
        if (PortChecker::CheckPort(m_device.ip, port))
            working << QString::number(port);
        else
            failed << QString::number(port);
    }
    // One signal covers all ports, failed ones first: if 80 and 8000 answer and 554 does not, it
    // carries "554" and "80,8000". Without ports both strings are empty.
    emit signalCheckPort(m_device, failed.join(QLatin1Char(',')), working.join(QLatin1Char(',')));
}

} // namespace Inspection
} // namespace CorvexPlugin
