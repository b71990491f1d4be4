/*
 * Runs one template read at a time on its own thread and relays the task's results. The end of a
 * read is the thread's own finished signal, so it comes after a failed login too. A finished task
 * is kept until the next add or the destructor deletes it.
 */
#include "controller/Corvex/GetTemplateParam/TemplateParamGetter.h"

#include "Common/Device/DeviceInfo.h"
#include "controller/Corvex/GetTemplateParam/TemplateParamTask.h"

#include <Vornith/TaskThread.h>
#include "kalui/ShareTools.h"

namespace CorvexPlugin {

TemplateParamGetter::TemplateParamGetter()
    : m_thread(new Vornith::TaskThread)
{
    CORVEX_CHECK_CONNECT(
        connect(m_thread, &QThread::finished, this, &TemplateParamGetter::signalGetTemplateParamFinished));
}

TemplateParamGetter::~TemplateParamGetter()
{
    // The wait comes first because a running thread must not be destroyed and may still be using
    // the task.
    m_thread->wait();
    delete m_thread;
    delete m_task;
}

bool TemplateParamGetter::add(const DeviceInfo &device, const QVector<Mirrane::BaseCopyer *> &copyers)
{
    // This test also protects the delete below: the old task may go only when no thread is
    // executing it.
    if (!m_thread || m_thread->isRunning())
        return false;
    delete m_task;
    m_task = new TemplateParamTask;
    m_task->setDeviceInfo(device);
    m_task->setCopyers(copyers);
    CORVEX_CHECK_CONNECT(connect(m_task, &TemplateParamTask::signalGetTemplateParaResult, this,
                                 &TemplateParamGetter::signalGetTemplateParaResult));
    m_thread->setTask(m_task);
    m_thread->start(QThread::InheritPriority);
    return true;
}

bool TemplateParamGetter::isReading() const
{
    return m_thread && m_thread->isRunning();
}

} // namespace CorvexPlugin
