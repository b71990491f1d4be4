/*
 * Keeps a list of prepared tasks and executes them in order on its own thread. addDevice() refills
 * the list only after the previous run has ended, and start() must follow it, so the list needs no
 * lock; just the stop flag is shared with a running thread. A run that sees the flag ends without
 * the finished signal.
 */
#include "controller/AddIpc/IpcAddThread.h"

#include "Common/Device/DeviceInfo.h"
#include "controller/AddIpc/IpcAddTask.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

IpcAddThread::IpcAddThread(QObject *parent)
    : QThread(parent)
{
}

IpcAddThread::~IpcAddThread()
{
    m_stopRequested = true;
    // run() may still be inside a task, so the tasks can be deleted only after this.
    wait();
    deleteTasks();
}

void IpcAddThread::deleteTasks()
{
    qDeleteAll(m_tasks);
    m_tasks.clear();
}

void IpcAddThread::addDevice(const QVector<DeviceInfo> &recorders, const QVector<DeviceInfo> &cameras, int mode)
{
    wait();
    deleteTasks();
    m_stopRequested = false;
    for (const DeviceInfo &recorder : recorders) {
        auto *task = new IpcAddTask;
        task->setData(recorder, cameras, mode);
        CORVEX_CHECK_CONNECT(
            connect(task, &IpcAddTask::signalChannelControlResult, this, &IpcAddThread::signalChannelControlResult));
        m_tasks.append(task);
    }
}

void IpcAddThread::stop()
{
    m_stopRequested = true;
}

void IpcAddThread::run()
{
    for (Vornith::Task *task : qAsConst(m_tasks)) {
        if (m_stopRequested)
            return;
        task->execute();
    }
    emit signalDevicesAddFinished();
}

} // namespace CorvexPlugin
