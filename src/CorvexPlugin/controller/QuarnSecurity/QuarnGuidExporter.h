#pragma once

#include "QuarnDeviceInfo.h"

#include <QObject>
#include <QString>
#include <QVector>

namespace CorvexPlugin {

// Writes the GUID files of activated devices that offer the GUID reset: one new file per device (QuarnExportFile),
// 128 bytes the device returns, readable by the owner only and written atomically. Runs on the calling thread (a pool
// thread) with a handler of its own; whoever starts it waits for it before going away.
class QuarnGuidExporter : public QObject
{
    Q_OBJECT

public:
    void run(const QVector<QUARN_DEVICE_INFO_V40> &devices, const QString &folder, const QString &password);

signals:
    // Failures only: type 1, chanNo 0; ret 8000 no GUID reset, 8007 file not written, else the library's error.
    void signalExportGuidFileResult(QString ip, int port, int type, int chanNo, int ret);
};

} // namespace CorvexPlugin
