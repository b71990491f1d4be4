#pragma once

#include "QuarnDeviceInfo.h"

#include "controller/QuarnCommon/QuarnExportFile.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvexPlugin {

// What one export run did: the files written, in device order, how many devices failed, and the devices passed
// over because they are not activated (their addresses, in device order, as the error list names devices).
struct QuarnGuidExportResult
{
    QString folder;
    QVector<QuarnExportFile::Written> files;
    int failed = 0;
    QStringList notActivated;
};

// Writes the GUID files of activated devices that offer the GUID reset: one new file per device (QuarnExportFile),
// 128 bytes the device returns, readable by the owner only and written atomically. Runs on the calling thread (a pool
// thread) with a handler of its own; whoever starts it waits for it before going away.
class QuarnGuidExporter : public QObject
{
    Q_OBJECT

public:
    void run(const QVector<QUARN_DEVICE_INFO_V40> &devices, const QString &folder, const QString &password);

signals:
    // Failures only: type 1, chanNo 0; ret 8000 no GUID reset, 8007 file not written, 8017 file not written because
    // every name it may take was taken, else the library's error.
    void signalExportGuidFileResult(QString ip, int port, int type, int chanNo, int ret);
    // Once, after the last device.
    void signalExportFinished(const CorvexPlugin::QuarnGuidExportResult &result);

private:
    void fail(QuarnGuidExportResult &result, const QString &ip, int port, int error);
};

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::QuarnGuidExportResult)
