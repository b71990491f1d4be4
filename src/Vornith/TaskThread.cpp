#include "TaskThread.h"

#include "Task.h"

#include <QMutexLocker>

namespace Vornith {

TaskThread::TaskThread()
    : QThread(nullptr)
    , m_task(nullptr)
{
}

TaskThread::~TaskThread() = default;

void TaskThread::setTask(Task* task)
{
    if (task == nullptr) {
        return;
    }
    QMutexLocker locker(&m_taskMutex);
    m_task = task;
}

void TaskThread::stop()
{
    // Held while calling the task, so run() cannot report it finished (and its owner delete it) meanwhile.
    QMutexLocker locker(&m_taskMutex);
    if (m_task != nullptr) {
        m_task->stop();
    }
}

void TaskThread::run()
{
    Task* task = nullptr;
    {
        QMutexLocker locker(&m_taskMutex);
        task = m_task;
    }
    if (task != nullptr) {
        task->execute();
    }
    {
        QMutexLocker locker(&m_taskMutex);
        m_task = nullptr;
    }
    emit signalTaskFinished(task);
}

} // namespace Vornith
