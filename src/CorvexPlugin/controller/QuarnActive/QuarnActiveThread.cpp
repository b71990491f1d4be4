/*
 * Turns each activation request into a queued task and joins the task's signals to its own, so a
 * caller connects once for all requests.
 */
#include "QuarnActiveThread.h"

#include "QuarnActiveTask.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

QuarnActiveThread::QuarnActiveThread(QObject *parent)
    : QuarnTaskThread(parent)
{
}

void QuarnActiveThread::addActiveTaskInfo(const QuarnActiveTaskInfo &info)
{
    auto *task = new QuarnActiveTask;
    task->setActiveTaskInfo(info);
    // Connected before the task is queued, so no result can be emitted unheard.
    CORVEX_CHECK_CONNECT(
        connect(task, &QuarnActiveTask::signalActiveResult, this, &QuarnActiveThread::signalActiveResult));
    CORVEX_CHECK_CONNECT(
        connect(task, &QuarnActiveTask::signalActiveSuccess, this, &QuarnActiveThread::signalActiveSuccess));
    addTask(task);
}

void QuarnActiveThread::notifyFinished()
{
    emit signalActiveTaskFinished();
}

} // namespace CorvexPlugin
