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
        {
            QMutexLocker locker(&m_mutex);
            ++m_pendingCount;
        }
        connectTask(task);
    }
}

void DeviceStateManage::connectTask(Inspection::DeviceTask *task)
{
    CORVEX_CHECK_CONNECT(connect(task, &Inspection::DeviceTask::signalCheckStateSuccess, this,
                                 &DeviceStateManage::signalCheckStateSuccess));
    CORVEX_CHECK_CONNECT(
        connect(task, &Inspection::DeviceTask::signalCheckStateError, this, &DeviceStateManage::signalCheckStateError));
    CORVEX_CHECK_CONNECT(
        connect(task, &Inspection::DeviceTask::signalHddStateSuccess, this, &DeviceStateManage::signalHddStateSuccess));
    CORVEX_CHECK_CONNECT(connect(task, &Inspection::DeviceTask::signalCheckNetworkSuccess, this,
                                 &DeviceStateManage::signalCheckNetworkSuccess));
    CORVEX_CHECK_CONNECT(connect(task, &Inspection::DeviceTask::signalCheckNetworkError, this,
                                 &DeviceStateManage::signalCheckNetworkError));
    CORVEX_CHECK_CONNECT(
        connect(task, &Inspection::DeviceTask::signalSendPingResult, this, &DeviceStateManage::signalSendPingResult));
    CORVEX_CHECK_CONNECT(
        connect(task, &Inspection::DeviceTask::signalCheckPort, this, &DeviceStateManage::signalCheckPort));
}

void DeviceStateManage::setCheckType(int checkType)
{
    m_checkType = checkType;
    for (Vornith::Task *task : qAsConst(m_tasks))
        static_cast<Inspection::DeviceTask *>(task)->setCheckType(checkType);
}

void DeviceStateManage::setPingParameters(int testPeriodMinutes, int packetSize)
{
    for (Vornith::Task *task : qAsConst(m_tasks))
        static_cast<Inspection::DeviceTask *>(task)->setPingParameters(testPeriodMinutes, packetSize);
}

bool DeviceStateManage::start()
{
    if (!m_pool)
        return false;
    if (m_checkType == NetworkCheck) {
        // The jobs wait in the pool's queue since they were added; the network run takes those not yet started.
        m_pool->clearTask();
        QVector<Inspection::DeviceTask *> waiting;
        for (Vornith::Task *task : qAsConst(m_tasks)) {
            auto *job = static_cast<Inspection::DeviceTask *>(task);
            if (!job->hasStarted())
                waiting.append(job);
        }
        m_networkRun->start(waiting, m_pingRunNumber);
        return true;
    }
    if (m_pool->start())
        return true;
    dropQueuedJobs(false);
    return false;
}

void DeviceStateManage::dropQueuedJobs(bool onlyNotStarted)
{
    m_pool->clearTask();
    QVector<Vornith::Task *> kept;
    int dropped = 0;
    for (Vornith::Task *task : qAsConst(m_tasks)) {
        if (onlyNotStarted && static_cast<Inspection::DeviceTask *>(task)->hasStarted()) {
            kept.append(task);
        } else {
            delete task;
            ++dropped;
        }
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
    dropQueuedJobs(true);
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
    if (!task || !m_tasks.contains(task))
        return;
    int pending = 0;
    {
        QMutexLocker locker(&m_mutex);
        pending = --m_pendingCount;
    }
    m_tasks.removeOne(task);
    delete task;
    if (pending != 0)
        return;
    emit signalFinish();
    m_pool->clearTask();
    m_tasks.clear();
}

} // namespace CorvexPlugin
