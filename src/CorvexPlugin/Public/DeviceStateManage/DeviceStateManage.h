#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"

#include <QMutex>
#include <QObject>
#include <QVector>

namespace Vornith {
class Task;
class ThreadManager;
} // namespace Vornith

namespace CorvexPlugin {

struct DeviceInfo;

namespace Inspection {
class DeviceTask;
}
class NetworkCheckRun;

// Runs one kind of check on a list of devices, one job per device on its own pool, and relays every device's
// results. A network check runs its jobs over one shared ICMP socket instead of the pool, with the pool's pacing.
// Lives on the GUI thread; results arrive queued from the workers.
class DeviceStateManage : public QObject
{
    Q_OBJECT

public:
    DeviceStateManage();
    ~DeviceStateManage() override;

    // Sizes the pool: one worker per device so that all of a run may be tested at once (a network check is not
    // held to the pool's limit of workers).
    void init(int n);
    void setRunNumber(int n);
    void addDeviceInformation(const QVector<DeviceInfo> &devices, int checkType);
    void setCheckType(int checkType);
    void setPingParameters(int testPeriodMinutes, int packetSize);
    // False when the run cannot start; its jobs are then dropped and nothing of it is reported.
    bool start();
    // Ends the run early: running pings end after their current echo, queued jobs never start.
    void stop();
    void waitFinish();
    int pendingTaskCount() const;

public slots:
    void onTaskFinished(Vornith::Task *task);

signals:
    void signalFinish();
    void signalCheckStateSuccess(const CorvexPlugin::DeviceInfo &device, const OVRIN_WORKSTATE_V40 &state);
    void signalCheckStateError(const CorvexPlugin::DeviceInfo &device, int error);
    void signalHddStateSuccess(const CorvexPlugin::DeviceInfo &device, const OVRIN_HDCFG_V50 &config);
    void signalCheckNetworkSuccess(const CorvexPlugin::DeviceInfo &device, int lost, int total);
    void signalCheckNetworkError(const CorvexPlugin::DeviceInfo &device, const QString &error);
    void signalSendPingResult(const QString &address, int lost, int total);
    void signalCheckPort(const CorvexPlugin::DeviceInfo &device, const QString &failedPorts,
                         const QString &workingPorts);

private:
    void connectTask(Inspection::DeviceTask *task);
    void dropQueuedJobs(bool onlyNotStarted);
    void settlePool();

    Vornith::ThreadManager *m_pool;
    NetworkCheckRun *m_networkRun;
    int m_checkType = 0;
    int m_pingThreads = 1;
    int m_pingRunNumber = 1;
    mutable QMutex m_mutex;
    int m_pendingCount = 0;
    QVector<Vornith::Task *> m_tasks;
};

} // namespace CorvexPlugin
