#include "controller/AddIpc/IpcImporter.h"

#include "controller/AddIpc/IpcAddThread.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

namespace {

void logConnectFailure(const char *function, int line)
{
    ShareTools::debugMessage(QStringLiteral("%1 %2 %3 connect failure! ").arg(function).arg(__FILE__).arg(line));
}

} // namespace

IpcImporter::IpcImporter() : m_thread(new IpcAddThread(this))
{
    registerDeviceInfoMetaType();
    if (!connect(m_thread, &IpcAddThread::signalDevicesAddFinished, this, &IpcImporter::signalDevicesAddFinished))
        logConnectFailure(Q_FUNC_INFO, __LINE__);
    if (!connect(m_thread, &IpcAddThread::signalChannelControlResult, this, &IpcImporter::signalChannelControlResult))
        logConnectFailure(Q_FUNC_INFO, __LINE__);
}

bool IpcImporter::add(const QVector<DeviceInfo> &recorders, const QVector<DeviceInfo> &cameras, int mode)
{
    m_thread->addDevice(recorders, cameras, mode);
    m_thread->start();
    return true;
}

void IpcImporter::stop()
{
    m_thread->stop();
}

} // namespace CorvexPlugin
