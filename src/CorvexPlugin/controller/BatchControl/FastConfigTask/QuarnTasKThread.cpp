/*
 * Builds the task list for one run, handing each task the stored settings and its device, and
 * forwarding the task signals as the thread's own. Call setFastConfigSettings() before
 * addDevice(), which passes on the settings held at that moment, and start the thread only
 * afterwards.
 */
#include "controller/BatchControl/FastConfigTask/QuarnTasKThread.h"

#include "controller/BatchControl/FastConfigTask/FastConfigTask.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

QuarnTasKThread::QuarnTasKThread(QObject *parent)
    : QuarnTaskThread(parent)
{
}

void QuarnTasKThread::setFastConfigSettings(const FastConfigSettings &settings)
{
    m_settings = settings;
}

bool QuarnTasKThread::addDevice(const QVector<QUARN_DEVICE_INFO> &devices)
{
    // The task list must not change under a running worker, so the old tasks stay and the caller
    // has to check the result.
    if (isRunning())
        return false;
    clearTasks();
    for (int index = 0; index < devices.size(); ++index) {
        auto *task = new FastConfigTask;
        task->setFastConfigSettings(m_settings);
        task->setDeviceInfo(devices[index], index);
        CORVEX_CHECK_CONNECT(
            connect(task, &FastConfigTask::signalActiveFailed, this, &QuarnTasKThread::signalActiveFailed));
        CORVEX_CHECK_CONNECT(
            connect(task, &FastConfigTask::signalModifyFailed, this, &QuarnTasKThread::signalModifyFailed));
        CORVEX_CHECK_CONNECT(
            connect(task, &FastConfigTask::signalQuarnTaskFinished, this, &QuarnTasKThread::signalQuarnTaskFinished));
        addTask(task);
    }
    return true;
}

} // namespace CorvexPlugin
