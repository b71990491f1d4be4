#pragma once

#include "VornithGlobal.h"

#include <QMutex>
#include <QThread>

namespace Vornith {

class Task;

// A worker that runs one task per start and can be started again for the next one.
// Usage: setTask, start (QThread::start), then learn of the end from signalTaskFinished or finished().
class VORNITH_EXPORT TaskThread : public QThread
{
    Q_OBJECT

public:
    // A worker without a task.
    TaskThread();
    // Never deletes a task. Destroy the thread only when it is not running.
    ~TaskThread() override;

    // The task the next run() executes; a null task is ignored. Call only while the thread is not running.
    void setTask(Task* task);
    // Forwards to the current task's stop(), if any; returns at once.
    void stop();

signals:
    // Emitted on the worker thread as the last step of run(); null when started without a task.
    void signalTaskFinished(Task* task);

protected:
    void run() override;

private:
    // Guards m_task: stop() reads it from another thread while run() clears it.
    QMutex m_taskMutex;
    Task* m_task;
};

} // namespace Vornith
