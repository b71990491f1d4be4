/*
 * Owns the worker thread as a child object, passes its signals on and starts a run for each batch
 * handed to it.
 */
#include "controller/AddIpc/IpcImporter.h"

#include "Common/Device/DeviceInfo.h"
#include "controller/AddIpc/IpcAddThread.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

IpcImporter::IpcImporter()
    : m_thread(new IpcAddThread(this))
{
    registerDeviceInfoMetaType();
    CORVEX_CHECK_CONNECT(
        connect(m_thread, &IpcAddThread::signalDevicesAddFinished, this, &IpcImporter::signalDevicesAddFinished));
    CORVEX_CHECK_CONNECT(
        connect(m_thread, &IpcAddThread::signalChannelControlResult, this, &IpcImporter::signalChannelControlResult));
}

bool IpcImporter::add(const QVector<DeviceInfo> &recorders, const QVector<DeviceInfo> &cameras, int mode)
{
    // Blocks the caller until an earlier run has ended; start() would do nothing on a thread still
    // running.
    m_thread->addDevice(recorders, cameras, mode);
    m_thread->start();
    return true;
}

void IpcImporter::stop()
{
    m_thread->stop();
}

} // namespace CorvexPlugin
