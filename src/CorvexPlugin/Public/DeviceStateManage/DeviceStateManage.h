#pragma once

#include "Public/DeviceStateManage/StateRecordMetaTypes.h"

#include <QHash>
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
//
// Each start() begins a run of the jobs added since the previous one. Only the run started last reports: the jobs
// of a stopped run still report until a new run starts (and signalFinish follows the last of them), but from then
// on neither their results nor their end reach the new run's rows.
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
    // Ends the run early without waiting: running pings end after their current echo, queued jobs never start.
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
    void connectTask(Inspection::DeviceTask *task, quint64 run);
    // Relays the job's signal `from` as the engine's `to` while the job's run is the current one.
    template <typename... Args>
    void relay(Inspection::DeviceTask *task, quint64 run, void (Inspection::DeviceTask::*from)(Args...),
               void (DeviceStateManage::*to)(Args...));
    QVector<Vornith::Task *> jobsOf(quint64 run) const;
    void dropJobsNotStarted();
    void settlePool();

    Vornith::ThreadManager *m_pool;
    NetworkCheckRun *m_networkRun;
    int m_checkType = 0;
    int m_pingThreads = 1;
    int m_pingRunNumber = 1;
    mutable QMutex m_mutex;
    int m_pendingCount = 0; // jobs of every run not yet reported
    QVector<Vornith::Task *> m_tasks;
    QHash<Vornith::Task *, quint64> m_runOf;
    quint64 m_addingRun = 1; // the run the jobs being added belong to
    quint64 m_currentRun = 0;
    int m_currentPending = 0; // jobs of the current run not yet reported
};

} // namespace CorvexPlugin
