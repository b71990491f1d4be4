/*
 * Turns each request into a task whose signals are forwarded unchanged, and announces the end of
 * the run.
 */
#include "QuarnModifyThread.h"

#include "QuarnModifyTask.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

QuarnModifyThread::QuarnModifyThread(QObject *parent)
    : QuarnTaskThread(parent)
{
}

// The task is queued last, after both connections, so no result can be emitted before it is
// relayed.
void QuarnModifyThread::addModifyTaskInfo(const QuarnModifyTaskInfo &info)
{
    auto *task = new QuarnModifyTask;
    task->setModifyTaskInfo(info);
    CORVEX_CHECK_CONNECT(
        connect(task, &QuarnModifyTask::signalModifyResult, this, &QuarnModifyThread::signalModifyResult));
    CORVEX_CHECK_CONNECT(
        connect(task, &QuarnModifyTask::signalModifySuccess, this, &QuarnModifyThread::signalModifySuccess));
    addTask(task);
}

void QuarnModifyThread::notifyFinished()
{
    emit signalModifyTaskFinished();
}

} // namespace CorvexPlugin
