/*
 * Builds one task per device, hands the tasks to a thread pool and relays their rows and results.
 * Settings must be set before addDevice(), which copies them into each new task; start() then
 * launches the pool. m_pending is raised by addDevice(), not by start(), so the manager counts as
 * running from then until the last task is finished.
 */
#include "controller/BatchControl/FastConfigTask/ParaConfigManager.h"

#include "Common/Device/DeviceInfo.h"
#include "controller/BatchControl/FastConfigTask/ParaConfigTask.h"

#include <Yselt/TasksManage.h>
#include "kalui/ShareTools.h"

namespace CorvexPlugin {

ParaConfigManager::ParaConfigManager()
    : m_pool(new Yselt::TasksManage)
{
    // Qt needs a custom type registered before it can be carried by a queued signal between
    // threads.
    registerResultRowMetaType();
    m_pool->initThreads(kThreadCount);
    CORVEX_CHECK_CONNECT(
        connect(m_pool, &Yselt::TasksManage::siganlTaskFinished, this, &ParaConfigManager::onFinishTask));
    CORVEX_CHECK_CONNECT(
        connect(m_pool, &Yselt::TasksManage::signalTasksFinished, this, &ParaConfigManager::signalAllTaskFinished));
}

ParaConfigManager::~ParaConfigManager()
{
    delete m_pool; // waits for running tasks; the pool deletes none
    // Must come after the pool is gone, since a running task would otherwise be deleted under its
    // thread.
    qDeleteAll(m_tasks);
}

bool ParaConfigManager::setFastConfigSettings(const FastConfigSettings &settings)
{
    if (isRunning())
        return false;
    m_settings = settings;
    return true;
}

bool ParaConfigManager::addDevice(const QVector<DeviceInfo> &devices)
{
    if (isRunning())
        return false;
    qDeleteAll(m_tasks);
    m_tasks.clear();
    // Holds the same objects as m_tasks, as base pointers for the pool; ownership stays with
    // m_tasks.
    QVector<Vornith::Task *> queue;
    for (const DeviceInfo &device : devices) {
        auto *task = new ParaConfigTask;
        task->setFastConfigSettings(m_settings);
        task->setDeviceInfo(device);
        CORVEX_CHECK_CONNECT(connect(task, &ParaConfigTask::signalFastConfigFinished, this,
                                     &ParaConfigManager::signalFastConfigFinished));
        CORVEX_CHECK_CONNECT(
            connect(task, &ParaConfigTask::signalChannelControlResult, this, &ParaConfigManager::signalShowError));
        m_tasks.append(task);
        queue.append(task);
    }
    m_pool->addTask(queue);
    m_pending = m_tasks.size();
    return true;
}

bool ParaConfigManager::start()
{
    return m_pool->startThreads();
}

void ParaConfigManager::onFinishTask(Vornith::Task *task)
{
    const int index = m_tasks.indexOf(static_cast<ParaConfigTask *>(task));
    // An unknown or already removed task is ignored, so it cannot lower the count twice.
    if (!task || index < 0)
        return;
    m_tasks.remove(index);
    // Deferred deletion keeps the pointer valid while this signal is still being delivered.
    task->deleteLater();
    // With three devices the count goes 3, 2, 1, 0, and at 0 a new run is accepted.
    if (--m_pending <= 0) {
        m_pending = 0;
        m_tasks.clear();
    }
}

} // namespace CorvexPlugin
