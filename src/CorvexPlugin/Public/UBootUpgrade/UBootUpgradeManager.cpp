/*
 * Wraps each repair order in a RepairTask, runs the tasks on a pool and passes their signals on. A
 * task stays in m_tasks until slotTaskFinished or dropAll takes it out under the mutex, and
 * whichever removes it also schedules its deletion. The pool is set up with init, then filled,
 * then started.
 */
#include "Public/UBootUpgrade/UBootUpgradeManager.h"

#include "Public/UBootUpgrade/RepairTask.h"

#include "Vornith/ThreadManager.h"
#include "kalui/ShareTools.h"

#include <QMutexLocker>

namespace CorvexPlugin {

UBootUpgradeManager::UBootUpgradeManager()
    : m_pool(new Vornith::ThreadManager)
{
    CORVEX_CHECK_CONNECT(
        connect(m_pool, &Vornith::ThreadManager::signalOneTaskFinished, this, &UBootUpgradeManager::slotTaskFinished));
}

UBootUpgradeManager::~UBootUpgradeManager()
{
    stop();
    delete m_pool;
}

void UBootUpgradeManager::init(int n)
{
    m_pool->init(n);
}

void UBootUpgradeManager::setRunNumber(int n)
{
    m_pool->setRunNumber(n);
}

void UBootUpgradeManager::addUpgradeInfo(const UBootUpgradeInfo &info)
{
    RepairTask *task = new RepairTask;
    task->setUpgradeInfo(info);
    {
        // Counted and listed before the pool gets the task, so its finish notice is sure to find
        // it.
        QMutexLocker locker(&m_mutex);
        ++m_unfinished;
        m_tasks.append(task);
    }
    CORVEX_CHECK_CONNECT(connect(task, &RepairTask::signalProgress, this, &UBootUpgradeManager::signalUpgradeProgress));
    CORVEX_CHECK_CONNECT(connect(task, &RepairTask::signalResult, this, &UBootUpgradeManager::signalResult));
    m_pool->addTask(task);
}

bool UBootUpgradeManager::start()
{
    if (m_pool->start())
        return true;
    // Otherwise they would run with the next start, next to the repairs queued for it.
    m_pool->clearTask();
    dropAll();
    return false;
}

void UBootUpgradeManager::stop()
{
    m_pool->stop();
    // Workers may still be inside execute(), so the tasks must not be dropped before this wait
    // ends.
    m_pool->waitFinish();
    m_pool->clearTask();
    dropAll();
}

void UBootUpgradeManager::dropAll()
{
    QList<RepairTask *> tasks;
    {
        QMutexLocker locker(&m_mutex);
        // Emptying the list under the lock makes any later finish notice for these tasks return
        // early.
        tasks.swap(m_tasks);
        m_unfinished = 0;
    }
    // Finish notices still queued for these arrive before the deferred deletes and find nothing.
    for (RepairTask *task : tasks) {
        disconnect(task, nullptr, this, nullptr);
        task->deleteLater();
    }
}

void UBootUpgradeManager::waitFinish()
{
    m_pool->waitFinish();
}

int UBootUpgradeManager::taskCount() const
{
    QMutexLocker locker(&m_mutex);
    return m_unfinished;
}

void UBootUpgradeManager::slotTaskFinished(Vornith::Task *task)
{
    bool finished = false;
    {
        QMutexLocker locker(&m_mutex);
        RepairTask *repair = static_cast<RepairTask *>(task);
        // The pointer is only compared with the list, so a task that was already dropped is not
        // touched.
        if (!task || !m_tasks.removeOne(repair))
            return;
        m_unfinished = std::max(0, m_unfinished - 1);
        finished = m_unfinished == 0;
        repair->deleteLater();
    }
    // Emitted after the lock is released, because a receiver that calls taskCount() would
    // otherwise deadlock on the same mutex.
    if (finished) {
        emit signalFinish();
        m_pool->clearTask();
    }
}

} // namespace CorvexPlugin
