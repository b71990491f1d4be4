#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"
#include "Common/Device/DeviceInfo.h"

#include "Vornith/Task.h"

#include <atomic>
#include <functional>
#include <mutex>

namespace ICMP {
class Ping;
class PingGroup;
} // namespace ICMP

namespace CorvexPlugin {
// Apart from the device-task base of the shared device layer, which has the same name.
namespace Inspection {

// The check of one device on a worker thread: a state check (login, work state, disks, logout), a ping test
// or a port check, by its check type. Results leave by signals; the object stays on the thread that made it.
class DeviceTask : public Vornith::Task
{
    Q_OBJECT

public:
    DeviceTask();
    ~DeviceTask() override;

    void setDeviceInfo(const DeviceInfo &device);
    const DeviceInfo &deviceInfo() const { return m_device; }
    void setCheckType(int checkType);
    int checkType() const { return m_checkType; }
    void setPingParameters(int testPeriodMinutes, int packetSize);
    // True once execute() has begun (a job that never ran can be deleted when a run is stopped).
    bool hasStarted() const { return m_started; }

    void execute() override;
    // The network check without a thread of its own: the test runs on the group, the results leave as they do
    // from execute(), and ended() follows them on the group's thread.
    void beginNetworkCheck(ICMP::PingGroup &group, const std::function<void()> &ended);
    // Ends a running ping test after its current echo; a stop before the test begins is kept.
    void stop() override;

signals:
    void signalCheckStateSuccess(const CorvexPlugin::DeviceInfo &device, const OVRIN_WORKSTATE_V40 &state);
    void signalCheckStateError(const CorvexPlugin::DeviceInfo &device, int error);
    void signalHddStateSuccess(const CorvexPlugin::DeviceInfo &device, const OVRIN_HDCFG_V50 &config);
    void signalCheckNetworkSuccess(const CorvexPlugin::DeviceInfo &device, int lost, int total);
    void signalCheckNetworkError(const CorvexPlugin::DeviceInfo &device, const QString &error);
    void signalStopPing();
    void signalSendPingResult(const QString &address, int lost, int total);
    void signalCheckPort(const CorvexPlugin::DeviceInfo &device, const QString &failedPorts,
                         const QString &workingPorts);

private:
    void checkDeviceState();
    void checkNetwork();
    void checkPorts();
    void queryWorkState(int userId);
    void queryDisks(int userId);

    DeviceInfo m_device;
    int m_checkType = 0;
    int m_pingPeriod = 0;
    int m_packetSize = 0;
    std::atomic<bool> m_started{false};
    std::atomic<bool> m_stopRequested{false};
    // The running pinger or group test, guarded so a stop from another thread never meets one being destroyed.
    std::mutex m_pingerMutex;
    ICMP::Ping *m_pinger = nullptr;
    ICMP::PingGroup *m_group = nullptr;
    int m_groupTest = 0;
};

} // namespace Inspection
} // namespace CorvexPlugin
