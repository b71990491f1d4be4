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
// during a run join it. When the last one has been reported, signalTasksFinished() follows (also for a run
// started with nothing queued) and tasks added later wait for the next startThreads().
//
// stopThreads():
// - drops every task not yet started (they stay their owner's to delete);
// - calls Task::stop() on each executing task;
// - waits until no task executes. The wait has no time limit of its own, because owners delete their tasks once
//   it returns: it lasts as long as the executing tasks need to notice stop() or to run into the bounded
//   time-outs of their device calls;
// - then reports every task that has executed and was not reported yet, before it returns: it first delivers
//   the queued calls already posted to the owner thread (so the tasks' results still come first), then sends
//   the remaining finish signals. No notice of the stopped run arrives afterwards, and it sends no
//   signalTasksFinished(). Receivers may call back into the pool, stopThreads() included.
// Worker threads stay for later runs.
//
// cancelThreads() stops a run without waiting, for owners that must stay responsive (the GUI thread):
// - drops every task not yet started and calls Task::stop() on each executing task, as stopThreads() does;
// - delivers the queued calls already posted to the owner thread (what the tasks sent so far) and reports every
//   task that has already ended, before it returns;
// - returns at once with the tasks still executing. Each of them is reported later by siganlTaskFinished, in
//   its own time, when its device calls have ended; the owner keeps them until then. Tasks that are neither
//   reported nor returned never started.
//
// Destroying the pool stops it the same way as stopThreads() but sends nothing.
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
    void addTask(const QVector<Task *> &tasks);
    // Drops every task not yet started; they stay their owner's.
    void clearTask();

    // False when the pool is not initialised; otherwise starts (or continues) a run and returns true.
    bool startThreads();
    void stopThreads();
    QList<Task *> cancelThreads();

signals:
    // Spelled so: callers connect to it by this name.
    void siganlTaskFinished(Task *task);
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
    QList<Task *> m_queue;
    QList<Task *> m_executing;
    // Executed tasks whose finish notice has not been sent, keyed by a number given at finish (so in finish order).
    QMap<quint64, Task *> m_notices;
    QList<QThread *> m_workers;
    quint64 m_nextId;
    int m_threadCount;
    int m_runNumber;
    bool m_runActive;
    bool m_quit;
};

} // namespace Yselt
