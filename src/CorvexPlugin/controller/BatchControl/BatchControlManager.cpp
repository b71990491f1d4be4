/*
 * Runs batches of device tasks on a worker pool and keeps the books on who may still speak for a
 * device. A task is entered as pending when it is added, goes to the pool with queueBatch(), and
 * is deleted here once the pool reports it finished. Stopping moves tasks caught inside a device
 * call to a second table, where they live on until they return. Signals pass through a lookup in
 * both tables, so a task found in neither is silent.
 */
#include "controller/BatchControl/BatchControlManager.h"

#include "Common/Device/DeviceTask.h"
#include "Configure/ConfigToolSettings.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

#include <Yselt/TasksManage.h>

#include <QDebug>
#include <QMetaObject>

namespace CorvexPlugin {

BatchControlManager::BatchControlManager(QObject *parent)
    : QObject(parent)
    , m_pool(std::make_unique<Yselt::TasksManage>())
{
    // Qt can queue a custom argument type between threads only once it is registered, so this
    // comes before any task can emit.
    registerDeviceInfoMetaType();
    registerResultRowMetaType();
    CORVEX_CHECK_CONNECT(
        connect(m_pool.get(), &Yselt::TasksManage::siganlTaskFinished, this, &BatchControlManager::onFinishTask));
}

// The pool stops (waiting for running tasks) before the tasks it may still report go away.
BatchControlManager::~BatchControlManager()
{
    m_pool.reset();
    qDeleteAll(m_pending.keys());
    qDeleteAll(m_stopped.keys());
}

void BatchControlManager::initThreads(int count)
{
    m_pool->initThreads(count);
}

void BatchControlManager::setThreadsRunNumber(int number)
{
    m_pool->setThreadsRunNumber(number);
}

bool BatchControlManager::startThreads()
{
    return m_pool->startThreads();
}

void BatchControlManager::setCertPath(const QString &folder)
{
    m_certificateFolder = folder;
}

QString BatchControlManager::certificateFolder()
{
    // An empty folder fails this test as well. The default is stored, so the settings file is read
    // again only while the stored folder still lacks the name.
    if (!m_certificateFolder.contains(QLatin1String("Velora"))) {
        ConfigToolSettings settings;
        settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml")));
        m_certificateFolder = settings.getDefaultClientFolder();
    }
    return m_certificateFolder;
}

void BatchControlManager::keepDevices(const QVector<DeviceInfo> &devices)
{
    m_devices = devices;
}

BatchControlManager::TaskEntry *BatchControlManager::speaksFor(Vornith::Task *task)
{
    const auto pending = m_pending.find(task);
    if (pending != m_pending.end())
        return &pending.value();
    const auto stopped = m_stopped.find(task);
    if (stopped != m_stopped.end() && !stopped->muted)
        return &stopped.value();
    return nullptr;
}

template <typename... Args>
void BatchControlManager::relay(DeviceTask *task, void (DeviceTask::*from)(Args...),
                                void (BatchControlManager::*to)(Args...), bool resultRow)
{
    // The lookup happens at each delivery, not at connect time, because the task may have been
    // stopped or muted since. With the manager as context object, the lambda runs in the manager's
    // thread.
    CORVEX_CHECK_CONNECT(connect(task, from, this, [this, task, to, resultRow](Args... values) {
        TaskEntry *entry = speaksFor(task);
        if (!entry)
            return;
        // Set before the emit, since a connected slot may call back and change the table this
        // pointer leads into. Device facts pass false here, so a stopped task that sent nothing
        // else still counts as cancelled.
        entry->reported = entry->reported || resultRow;
        emit(this->*to)(values...);
    }));
}

void BatchControlManager::addTask(DeviceTask *task, int relays)
{
    if (!task)
        return;
    if (relays & RelayResult)
        relay(task, &DeviceTask::signalChannelControlResult, &BatchControlManager::signalChannelControlResult, true);
    if (relays & RelayProgress)
        relay(task, &DeviceTask::signalChannelConfigProgressResult,
              &BatchControlManager::signalChannelConfigProgressResult, true);
    if (relays & RelayDeviceFacts)
        relay(task, &DeviceTask::signalDeviceAdded_OSD, &BatchControlManager::signalDeviceAdded_OSD, false);
    m_building.append(task);
    TaskEntry entry;
    entry.device = qMakePair(task->deviceInfo().ip, task->deviceInfo().port);
    m_pending.insert(task, entry);
}

void BatchControlManager::queueBatch()
{
    const quint64 batch = ++m_batch;
    // Needs the new tasks already in m_pending, which addTask() sees to, and runs before the pool
    // gets them.
    muteStoppedTasksOfThisBatch();
    m_pool->addTask(m_building);
    m_building.clear();
    // Nobody would end an empty batch: announce it once the caller's busy dialog runs.
    if (m_pending.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, batch] { onEmptyBatchChecked(batch); }, Qt::QueuedConnection);
}

void BatchControlManager::muteStoppedTasksOfThisBatch()
{
    if (m_stopped.isEmpty())
        return;
    QSet<DeviceKey> devices;
    for (const TaskEntry &entry : qAsConst(m_pending))
        devices.insert(entry.device);
    // Muting is never undone. The key is address and port together, so a task on port 8000 is not
    // muted by a new one on port 8001 of the same address.
    for (TaskEntry &entry : m_stopped) {
        if (devices.contains(entry.device))
            entry.muted = true;
    }
}

void BatchControlManager::onEmptyBatchChecked(quint64 batch)
{
    // If batch 5 is empty and onStop() runs before this notice, the counter is 6 and the stop has
    // already announced the end, so the notice is dropped.
    if (batch == m_batch && m_pending.isEmpty())
        emit signalFinished();
}

void BatchControlManager::onFinishTask(Vornith::Task *task)
{
    if (!task)
        return;
    const auto stopped = m_stopped.find(task);
    if (stopped != m_stopped.end()) {
        const TaskEntry entry = stopped.value();
        m_stopped.erase(stopped);
        delete task;
        endStoppedTask(entry);
        return;
    }
    // Only tasks of this batch count.
    const auto pending = m_pending.find(task);
    if (pending == m_pending.end()) {
        qWarning() << "finish notice for a task that is not pending";
        return;
    }
    // Copied because the erase destroys the stored entry, which endStoppedTask() still needs.
    const TaskEntry entry = pending.value();
    m_pending.erase(pending);
    delete task;
    if (m_stopping)
        endStoppedTask(entry); // back while the stop is under way
    else if (m_pending.isEmpty())
        finishBatch();
}

void BatchControlManager::endStoppedTask(const TaskEntry &entry)
{
    // It noticed the stop before doing anything on its device.
    if (!entry.reported && !entry.muted)
        emit signalDeviceCancelled(entry.device.first, entry.device.second);
}

void BatchControlManager::onStop()
{
    // While this is set, finish notices arriving from inside cancelThreads() do not end the batch.
    // Otherwise the last of them would emit signalFinished and the call below would emit it a
    // second time.
    m_stopping = true;
    // Reports the tasks that have ended (their results first) and returns without waiting for the others.
    const QList<Vornith::Task *> running = m_pool->cancelThreads();
    m_stopping = false;
    // Of three tasks, one that ended during cancelThreads() is already gone from this table, one
    // in a device call moves to m_stopped, and one never started is announced cancelled and
    // deleted.
    for (auto pending = m_pending.cbegin(); pending != m_pending.cend(); ++pending) {
        Vornith::Task *task = pending.key();
        if (running.contains(task)) {
            // Its device call may go through: the device keeps its row until the task comes back.
            m_stopped.insert(task, pending.value());
        } else {
            emit signalDeviceCancelled(pending.value().device.first, pending.value().device.second);
            delete task; // never started
        }
    }
    m_pending.clear();
    ++m_batch;
    finishBatch();
}

void BatchControlManager::finishBatch()
{
    m_devices.clear();
    // Tasks added but not yet queued were deleted by onStop() through m_pending, so their pointers
    // must not reach the next batch.
    m_building.clear();
    emit signalFinished();
}

} // namespace CorvexPlugin
