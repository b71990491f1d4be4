/*
 * Feeds the tasks of the added modes to a thread pool and turns their signals into at most one
 * final report per device. start() collects the tasks and queues their signals to this object's
 * thread, so the slots touch the task lists there without a lock. A task enters m_ended when it
 * reports, is stopped or finishes silently, and m_finished when the pool announces its end;
 * deleteTasks() releases only the latter. init() must come before start().
 */
#include "UpgradeManager.h"

#include "UpgradeMode.h"
#include "UpgradeTask.h"

#include <QDebug>

namespace Rolvane {

namespace {

const int cDefaultExecNumber = 10;

template <typename Sender, typename Signal, typename Receiver, typename Slot>
void connectChecked(Sender *sender, Signal signal, Receiver *receiver, Slot slot,
                    Qt::ConnectionType type = Qt::AutoConnection)
{
    if (!QObject::connect(sender, signal, receiver, slot, type))
        qWarning().noquote() << QStringLiteral("connect failure! %1:%2").arg(QStringLiteral(__FILE__)).arg(__LINE__);
}

} // namespace

UpgradeManager::UpgradeManager(QObject *parent)
    : QObject(parent)
{
    connectChecked(&m_pool, &Vornith::ThreadManager::signalOneTaskFinished, this, &UpgradeManager::onTaskFinished);
    connectChecked(&m_pool, &QThread::finished, this, &UpgradeManager::onPoolFinished, Qt::QueuedConnection);
}

UpgradeManager::~UpgradeManager()
{
    stop();
    qDeleteAll(m_tasks);
}

void UpgradeManager::init(int threads)
{
    m_pool.init(threads);
    // A limit set before init() is kept; otherwise the thread count is the limit, so init(4) alone
    // runs 4 devices.
    m_pool.setRunNumber(m_execNumber > 0 ? m_execNumber : threads);
}

void UpgradeManager::setExecUpgradeNumber(int count)
{
    m_execNumber = count < 1 ? cDefaultExecNumber : count;
    m_pool.setRunNumber(m_execNumber);
}

void UpgradeManager::loadExactReflectTable(const DeviceReflectEntryMap &byTypeName, const DeviceReflectEntryMap &exact)
{
    m_byTypeName = byTypeName;
    m_exact = exact;
}

void UpgradeManager::setLocalUpgrade(bool local)
{
    m_local = local;
    applyWindows();
}

void UpgradeManager::setUpgradeTimePeriod(const QVector<Vornith::ThreadManager::UpgradePeriodTime> &periods)
{
    m_periods = periods;
    applyWindows();
}

void UpgradeManager::setClock(const Vornith::ThreadManager::Clock &clock)
{
    m_pool.setClock(clock);
}

void UpgradeManager::applyWindows()
{
    // An empty list means no time limit. Both setters come through here, so their order does not
    // matter.
    m_pool.setUpgradePeriodTime(m_local ? m_periods : QVector<Vornith::ThreadManager::UpgradePeriodTime>());
}

void UpgradeManager::addUpgradeMode(UpgradeMode *mode)
{
    // Modes are held unowned until stop(), so they must live until then; a null or repeated one is
    // ignored.
    if (mode && !m_modes.contains(mode))
        m_modes.append(mode);
}

bool UpgradeManager::start()
{
    if (!m_pool.isInit())
        return false;
    QVector<Vornith::Task *> added;
    for (UpgradeMode *mode : qAsConst(m_modes)) {
        // takeTasks() empties the mode, so a later start() picks up only devices set since.
        for (UpgradeTask *task : mode->takeTasks()) {
            connectChecked(task, &UpgradeTask::signalProgress, this, &UpgradeManager::onTaskProgress,
                           Qt::QueuedConnection);
            connectChecked(task, &UpgradeTask::signalFailed, this, &UpgradeManager::onTaskFailed, Qt::QueuedConnection);
            connectChecked(task, &UpgradeTask::signalSucceeded, this, &UpgradeManager::onTaskSucceeded,
                           Qt::QueuedConnection);
            m_tasks.append(task);
            added.append(task);
        }
    }
    if (added.isEmpty())
        return false;
    m_pool.addTask(added);
    // A dispatcher still busy with an earlier start may already be past its queue: start again once it ends.
    if (!m_pool.start())
        m_restartWhenIdle = true;
    return true;
}

void UpgradeManager::onPoolFinished()
{
    if (m_restartWhenIdle) {
        m_restartWhenIdle = false;
        m_pool.start();
    }
}

void UpgradeManager::stop()
{
    // Cleared first so that a pool end still queued does not start the pool again.
    m_restartWhenIdle = false;
    // Tasks and modes are told before the pool: workers waiting on a device or a download must see
    // the stop before waitFinish() blocks on them.
    for (UpgradeTask *task : qAsConst(m_tasks))
        task->stop();
    for (UpgradeMode *mode : qAsConst(m_modes))
        mode->stop();
    m_modes.clear();
    m_pool.stop();
    m_pool.waitFinish();
    m_pool.clearTask();
    // Finish notices of these tasks may still be queued: they arrive before the deferred deletes and find nothing.
    for (UpgradeTask *task : qAsConst(m_tasks))
        task->deleteLater();
    m_tasks.clear();
    m_ended.clear();
    m_finished.clear();
}

void UpgradeManager::stop(const QString &ip, int port)
{
    for (UpgradeTask *task : qAsConst(m_tasks)) {
        if (task->order().ip == ip && task->order().port == port && !m_ended.contains(task)) {
            task->stop();
            // Reports already queued are now dropped by reportingTask(); the task itself stays in
            // m_tasks until it is released.
            m_ended.append(task);
        }
    }
}

void UpgradeManager::deleteTasks()
{
    for (UpgradeTask *task : qAsConst(m_finished)) {
        m_tasks.removeOne(task);
        m_ended.removeOne(task);
        task->deleteLater();
    }
    m_finished.clear();
}

int UpgradeManager::pendingCount() const
{
    // m_ended holds only members of m_tasks, each once, so the difference can't go negative: 5
    // tasks with 2 ended leave 3.
    return m_tasks.size() - m_ended.size();
}

UpgradeTask *UpgradeManager::reportingTask() const
{
    // sender() is set only while a slot runs. The pointer is looked up before it is used, as the
    // task may already have left the lists.
    UpgradeTask *task = static_cast<UpgradeTask *>(sender());
    if (!m_tasks.contains(task) || m_ended.contains(task) || task->stopped())
        return nullptr;
    return task;
}

void UpgradeManager::onTaskProgress(int percent)
{
    UpgradeTask *task = reportingTask();
    if (task && percent > 0)
        emit signalUpgradeProgress(task->order().row, task->order().ip, task->order().port, percent);
}

void UpgradeManager::onTaskFailed(int step, int code)
{
    UpgradeTask *task = reportingTask();
    if (!task)
        return;
    m_ended.append(task);
    emit signalUpgradeResult(task->order().row, task->order().ip, task->order().port, step, code);
}

void UpgradeManager::onTaskSucceeded()
{
    UpgradeTask *task = reportingTask();
    if (!task)
        return;
    m_ended.append(task);
    emit signalTaskState(task->order().row, task->order().ip, task->order().port, true);
}

void UpgradeManager::onTaskFinished(Vornith::Task *task)
{
    UpgradeTask *upgrade = static_cast<UpgradeTask *>(task);
    // This has to be handled after the task's own queued report: once the task is in m_ended,
    // reportingTask() drops that report.
    if (!m_tasks.contains(upgrade) || m_finished.contains(upgrade))
        return;
    // A device whose download failed ends here without a report of its own.
    if (!m_ended.contains(upgrade))
        m_ended.append(upgrade);
    m_finished.append(upgrade);
}

} // namespace Rolvane
