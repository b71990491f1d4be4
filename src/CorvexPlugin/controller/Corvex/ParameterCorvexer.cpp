/*
 * Spreads a template copy over a thread pool, one task for each target device. add builds the
 * tasks and starts the pool, onTaskFinished retires them one at a time, and the last one stops the
 * pool and ends the run. The list of tasks doubles as the running flag, so it must be empty before
 * a new run can start. m_stopping silences the notices that arrive while a run is being broken
 * off.
 */
#include "controller/Corvex/ParameterCorvexer.h"

#include "Common/Device/DeviceInfo.h"
#include "controller/Corvex/ConfigParamTask.h"

#include <Yselt/TasksManage.h>
#include "kalui/ShareTools.h"

#include <QMetaObject>

namespace CorvexPlugin {

ParameterCorvexer::ParameterCorvexer()
    : m_pool(new Yselt::TasksManage)
{
    // Queued connections look an argument type up by the name written in the signal's signature,
    // so both spellings are registered.
    qRegisterMetaType<Vornith::Task *>("Task*");
    qRegisterMetaType<Vornith::Task *>("Vornith::Task*");
    CORVEX_CHECK_CONNECT(
        connect(m_pool, &Yselt::TasksManage::siganlTaskFinished, this, &ParameterCorvexer::onTaskFinished));
}

ParameterCorvexer::~ParameterCorvexer()
{
    // Raised before the pool stops, so a notice arriving meanwhile frees its task without emitting
    // anything.
    m_stopping = true;
    m_pool->stopThreads();
    m_pool->clearTask();
    deleteTasks();
    delete m_pool;
}

void ParameterCorvexer::initThreads(int count)
{
    m_pool->initThreads(count);
}

void ParameterCorvexer::setThreadsRunNumber(int number)
{
    m_pool->setThreadsRunNumber(number);
}

bool ParameterCorvexer::add(const QVector<DeviceInfo> &devices, const QVector<Mirrane::BaseCopyer *> &copyers)
{
    if (isRunning())
        return false;
    if (devices.isEmpty()) {
        finishLater();
        return true;
    }
    if (copyers.isEmpty()) {
        finishLater();
        return false;
    }
    for (const DeviceInfo &device : devices) {
        auto *task = new ConfigParamTask;
        task->setTaskInfo(device, copyers);
        CORVEX_CHECK_CONNECT(
            connect(task, &ConfigParamTask::signalCorvexParaResult, this, &ParameterCorvexer::signalCorvexParaResult));
        m_tasks.append(task);
    }
    // Set before the pool starts, so that an early finisher counts down from the full number.
    m_pending = m_tasks.size();
    m_pool->addTask(m_tasks);
    if (m_pool->startThreads())
        return true;
    m_pool->clearTask();
    deleteTasks();
    finishLater();
    return false;
}

void ParameterCorvexer::stop()
{
    // The pool reports the tasks that ran before stopThreads returns; those notices only free their task.
    m_stopping = true;
    m_pool->stopThreads();
    m_pool->clearTask();
    // The tasks go last, once the pool has stopped and its queue is empty. That also makes
    // isRunning false before the finish signal, so a receiver can call add at once.
    deleteTasks();
    m_stopping = false;
    emit signalCorvexParamFinished();
}

void ParameterCorvexer::slotStop()
{
    stop();
}

void ParameterCorvexer::onTaskFinished(Vornith::Task *task)
{
    // Only a task of the current run counts: the pool sends nothing for a stopped run after stopThreads.
    const int index = m_tasks.indexOf(task);
    // The pointer is only compared here; one that is not in the list is never dereferenced.
    if (index < 0 || !task)
        return;
    // The closing row has to go out before the task is deleted and before the run's finish signal.
    if (!m_stopping)
        static_cast<ConfigParamTask *>(task)->reportUnfinished();
    m_tasks.removeAt(index);
    delete task;
    // With 3 tasks the count goes 2, 1, 0 and the third notice ends the run. During a stop the
    // count is left alone, since deleteTasks resets it.
    if (m_stopping || --m_pending > 0)
        return;
    m_pending = 0;
    m_pool->stopThreads();
    emit signalCorvexParamFinished();
}

void ParameterCorvexer::finishLater()
{
    QMetaObject::invokeMethod(this, &ParameterCorvexer::signalCorvexParamFinished, Qt::QueuedConnection);
}

void ParameterCorvexer::deleteTasks()
{
    qDeleteAll(m_tasks);
    m_tasks.clear();
    m_pending = 0;
}

} // namespace CorvexPlugin
