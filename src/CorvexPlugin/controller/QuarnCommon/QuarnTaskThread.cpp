/*
 * Executes queued tasks in order on its own thread, checking for a stop between tasks.
 */
#include "QuarnTaskThread.h"

#include "Vornith/Task.h"

namespace CorvexPlugin {

QuarnTaskThread::QuarnTaskThread(QObject *parent)
    : QThread(parent)
{
}

QuarnTaskThread::~QuarnTaskThread()
{
    // The wait comes first because run() may still be using the tasks that clearTasks() deletes.
    wait();
    clearTasks();
}

void QuarnTaskThread::stop()
{
    m_stop = true;
}

void QuarnTaskThread::addTask(Vornith::Task *task)
{
    m_tasks.append(task);
}

void QuarnTaskThread::clearTasks()
{
    qDeleteAll(m_tasks);
    m_tasks.clear();
    m_stop = false;
}

void QuarnTaskThread::run()
{
    for (Vornith::Task *task : qAsConst(m_tasks)) {
        if (m_stop)
            break;
        task->execute();
    }
    notifyFinished();
}

} // namespace CorvexPlugin
