#include "Public/DeviceStateManage/DeviceStateManage.h"

#include "Common/Device/DeviceInfo.h"
#include "Public/DeviceStateManage/DeviceCheckType.h"
#include "Public/DeviceStateManage/DeviceTask.h"
#include "Public/DeviceStateManage/NetworkCheckRun.h"

#include "Vornith/ThreadManager.h"
#include "kalui/ShareTools.h"

#include <QMutexLocker>

#include <algorithm>

namespace CorvexPlugin {

namespace {
// Every device has its own worker, up to the process-wide login budget.
constexpr int kMaxWorkers = 1000;
} // namespace

DeviceStateManage::DeviceStateManage()
    : m_pool(new Vornith::ThreadManager)
    , m_networkRun(new NetworkCheckRun)
{
    registerStateRecordMetaTypes();
    CORVEX_CHECK_CONNECT(
        connect(m_pool, &Vornith::ThreadManager::signalOneTaskFinished, this, &DeviceStateManage::onTaskFinished));
    CORVEX_CHECK_CONNECT(
        connect(m_networkRun, &NetworkCheckRun::signalTaskFinished, this, &DeviceStateManage::onTaskFinished));
}

DeviceStateManage::~DeviceStateManage()
{
    if (m_pool->isRunning()) {
        m_pool->stop();
        m_pool->waitFinish();
    }
    delete m_pool;
    // Its tests end without reports, before their jobs go.
    delete m_networkRun;
    // No worker runs any more: whatever is still listed would never report.
    qDeleteAll(m_tasks);
}

void DeviceStateManage::init(int n)
{
    const int count = std::clamp(n, 1, kMaxWorkers);
    m_pingThreads = m_pingRunNumber = std::max(1, n);
    settlePool();
    // A new device list replaces the workers instead of piling more on top of them.
    if (!m_pool->isRunning() && pendingTaskCount() == 0 && m_pool->isInit())
        m_pool->unInit();
    m_pool->init(count);
}

void DeviceStateManage::settlePool()
{
    // After the last job of a run has reported, the dispatcher may still be winding down (up to one start pause);
    // a new run's jobs must not be queued to it, nor may its workers be replaced under it.
    if (m_pool->isRunning() && pendingTaskCount() == 0)
        m_pool->waitFinish();
}

void DeviceStateManage::setRunNumber(int n)
{
    m_pool->setRunNumber(n);
    m_pingRunNumber = std::clamp(n, 1, m_pingThreads);
}

void DeviceStateManage::addDeviceInformation(const QVector<DeviceInfo> &devices, int checkType)
{
    registerStateRecordMetaTypes();
    settlePool();
    m_checkType = checkType;
    for (const DeviceInfo &device : devices) {
        auto *task = new Inspection::DeviceTask;
        task->setDeviceInfo(device);
        task->setCheckType(checkType);
        m_pool->addTask(task);
        m_tasks.append(task);
        m_runOf.insert(task, m_addingRun);
        {
            QMutexLocker locker(&m_mutex);
            ++m_pendingCount;
        }
        connectTask(task, m_addingRun);
    }
}

template <typename... Args>
void DeviceStateManage::relay(Inspection::DeviceTask *task, quint64 run, void (Inspection::DeviceTask::*from)(Args...),
                              void (DeviceStateManage::*to)(Args...))
{
    CORVEX_CHECK_CONNECT(connect(task, from, this, [this, run, to](Args... values) {
        // A stopped run's late word would land in the rows of the run started since.
        if (run == m_currentRun)
            emit(this->*to)(values...);
    }));
}

void DeviceStateManage::connectTask(Inspection::DeviceTask *task, quint64 run)
{
    using Job = Inspection::DeviceTask;
    relay(task, run, &Job::signalCheckStateSuccess, &DeviceStateManage::signalCheckStateSuccess);
    relay(task, run, &Job::signalCheckStateError, &DeviceStateManage::signalCheckStateError);
    relay(task, run, &Job::signalHddStateSuccess, &DeviceStateManage::signalHddStateSuccess);
    relay(task, run, &Job::signalCheckNetworkSuccess, &DeviceStateManage::signalCheckNetworkSuccess);
    relay(task, run, &Job::signalCheckNetworkError, &DeviceStateManage::signalCheckNetworkError);
    relay(task, run, &Job::signalSendPingResult, &DeviceStateManage::signalSendPingResult);
    relay(task, run, &Job::signalCheckPort, &DeviceStateManage::signalCheckPort);
}

QVector<Vornith::Task *> DeviceStateManage::jobsOf(quint64 run) const
{
    QVector<Vornith::Task *> jobs;
    for (Vornith::Task *task : qAsConst(m_tasks)) {
        if (m_runOf.value(task) == run)
            jobs.append(task);
    }
    return jobs;
}

void DeviceStateManage::setCheckType(int checkType)
{
    m_checkType = checkType;
    for (Vornith::Task *task : jobsOf(m_addingRun))
        static_cast<Inspection::DeviceTask *>(task)->setCheckType(checkType);
}

void DeviceStateManage::setPingParameters(int testPeriodMinutes, int packetSize)
{
    for (Vornith::Task *task : jobsOf(m_addingRun))
        static_cast<Inspection::DeviceTask *>(task)->setPingParameters(testPeriodMinutes, packetSize);
}

bool DeviceStateManage::start()
{
    if (!m_pool)
        return false;
    const QVector<Vornith::Task *> jobs = jobsOf(m_addingRun);
    m_currentRun = m_addingRun++;
    m_currentPending = jobs.size();
    if (m_checkType == NetworkCheck) {
        // The jobs wait in the pool's queue since they were added; the network run takes them.
        m_pool->clearTask();
        QVector<Inspection::DeviceTask *> waiting;
        for (Vornith::Task *task : jobs)
            waiting.append(static_cast<Inspection::DeviceTask *>(task));
        m_networkRun->start(waiting, m_pingRunNumber);
        return true;
    }
    if (m_pool->start())
        return true;
    dropJobsNotStarted();
    return false;
}

// Only while no worker runs a job (after the pool's stop, or when it did not start).
void DeviceStateManage::dropJobsNotStarted()
{
    m_pool->clearTask();
    QVector<Vornith::Task *> kept;
    int dropped = 0;
    for (Vornith::Task *task : qAsConst(m_tasks)) {
        if (static_cast<Inspection::DeviceTask *>(task)->hasStarted()) {
            kept.append(task);
            continue;
        }
        if (m_runOf.take(task) == m_currentRun)
            --m_currentPending;
        delete task;
        ++dropped;
    }
    m_tasks = kept;
    QMutexLocker locker(&m_mutex);
    m_pendingCount = std::max(0, m_pendingCount - dropped);
}

void DeviceStateManage::stop()
{
    m_networkRun->stop();
    m_pool->stop();
    m_pool->waitFinish();
    // Jobs that ran report through onTaskFinished (queued); those that never ran go now.
    dropJobsNotStarted();
}

void DeviceStateManage::waitFinish()
{
    m_pool->waitFinish();
}

int DeviceStateManage::pendingTaskCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_pendingCount;
}

void DeviceStateManage::onTaskFinished(Vornith::Task *task)
{
    if (!task || !m_runOf.contains(task))
        return;
    const quint64 run = m_runOf.take(task);
    {
        QMutexLocker locker(&m_mutex);
        --m_pendingCount;
    }
    m_tasks.removeOne(task);
    delete task;
    // The end of a stopped run is not the end of the run started since.
    if (run != m_currentRun || --m_currentPending != 0)
        return;
    emit signalFinish();
    m_pool->clearTask();
}

} // namespace CorvexPlugin
