#include "QuarnTaskThread.h"

#include "Vornith/Task.h"

namespace CorvexPlugin {

QuarnTaskThread::QuarnTaskThread(QObject *parent) : QThread(parent)
{
}

QuarnTaskThread::~QuarnTaskThread()
{
    wait();
    qDeleteAll(m_tasks);
    m_tasks.clear();
}

void QuarnTaskThread::stop()
{
    m_stop = true;
}

void QuarnTaskThread::addTask(Vornith::Task *task)
{
    m_tasks.append(task);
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
