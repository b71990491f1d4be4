#pragma once

#include "YseltGlobal.h"

#include <Vornith/Task.h>

#include <QList>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

namespace Yselt {

// A pool of worker threads that runs queued tasks first in first out, each task's execute() exactly once on
// a worker, with at most the run number executing at once and no pause between starts.
//
// The pool lives in the thread that creates it (the owner thread, normally the GUI thread); call every
// operation from there. For every executed task, siganlTaskFinished comes exactly once, on the owner thread,
// after the signals the task emitted from execute() towards that thread. The pool never deletes a task.
//
// A run begins with startThreads() and lasts while tasks are queued, executing or not yet reported; tasks added
// during a run join it. When the last one has been reported, signalTasksFinished() follows and tasks added later
// wait for the next startThreads().
//
// stopThreads() drops every task not yet started (they stay their owner's), calls Task::stop() on each executing
// task and waits until none executes. The wait has no time limit of its own: it lasts as long as the executing
// tasks need to notice stop() or run into their own bounded time-outs. Before it returns it delivers the finish
// notices of every task that has executed (after that thread's pending queued signals, so results still come
// first), so no notice of the stopped run arrives afterwards. A stopped run sends no signalTasksFinished().
//
// Destroying the pool stops it the same way but sends nothing.
class YSELT_EXPORT TasksManage : public QObject
{
    Q_OBJECT

public:
    typedef Vornith::Task Task;

    TasksManage();
    ~TasksManage() override;

    // Number of worker threads the pool may use (at least 1; a smaller value is refused). Workers are created
    // as a run needs them and kept for later runs.
    void initThreads(int count);
    bool isThreadsInit() const;
    // Bounds how many tasks execute at once: cut to the thread count, and at least 1.
    void setThreadsRunNumber(int number);

    // Queues the tasks in vector order; null entries are skipped.
    void addTask(const QVector<Task*>& tasks);
    // Drops every task not yet started; they stay their owner's.
    void clearTask();

    // False when the pool is not initialised; otherwise starts (or continues) a run and returns true.
    bool startThreads();
    void stopThreads();

signals:
    // Spelled so: callers connect to it by this name.
    void siganlTaskFinished(Task* task);
    void signalTasksFinished();

private:
    void onTaskDone(quint64 id);
    void onRunMaybeOver();
    void workerLoop();
    void ensureWorkers();
    int effectiveRunNumber() const;
    bool isRunOverLocked() const;
    void deliverFinishNotices();

    mutable QMutex m_mutex;
    QWaitCondition m_workAvailable;
    QWaitCondition m_taskEnded;
    QList<Task*> m_queue;
    QList<Task*> m_executing;
    // Executed tasks whose finish notice has not been sent, keyed by a number given at finish (so in finish order).
    QMap<quint64, Task*> m_notices;
    QList<QThread*> m_workers;
    quint64 m_nextId;
    int m_threadCount;
    int m_runNumber;
    bool m_runActive;
    bool m_quit;
};

} // namespace Yselt
