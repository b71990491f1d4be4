#pragma once

#include "Common/Device/ResultRow.h"

#include <QObject>
#include <QVector>

namespace CorvexPlugin {

struct DeviceInfo;

class IpcAddThread;

// Adds cameras as IP channels of recorders, one recorder after another on its own thread. Only failures are
// reported, as result rows of kind 8.
class IpcImporter : public QObject
{
    Q_OBJECT

public:
    IpcImporter();

    bool add(const QVector<DeviceInfo> &recorders, const QVector<DeviceInfo> &cameras, int mode);

public slots:
    void stop();

signals:
    void signalDevicesAddFinished();
    void signalChannelControlResult(const CorvexPlugin::ResultRow &row);

private:
    IpcAddThread *m_thread;
};

} // namespace CorvexPlugin
