#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

namespace CorvexPlugin {

// One row of the device table with each field stored once; the table model answers the view's roles from it.
// A plain value: rows are built on any thread and handed to the model, which owns them from then on.
struct DeviceRow
{
    static constexpr int kUnset = -0x7fffffff;

    QString ip;
    QString userName;
    QString password;
    QString deviceName;
    QString software;
    QString serialNo;
    QString firmwareCode;
    QString newVersion;
    QString packageUrl;
    QVector<int> devicePort;
    int id = -1;
    int port = 0;
    int number = 0; // the running number the ID column shows
    int deviceClass = -1;
    int recorderType = 3;
    int configStatus = kUnset; // status code of the configuration column; kUnset when none was written
    int deviceStatus = -4;     // status code of the device-status column
    qint8 numberWidth = 6;     // digits of the running number
    qint8 checkState = Qt::Unchecked;
    qint8 copyRun = -1; // the step flag of a copy run: -1 unset, 0 failed, 1 ok
    bool online = false;
    bool hasIpChannel = false;
    bool checkEnabled = true;
    // Values written now and then by the page (a cancel button, an emptied text, an image in place of the usual
    // one), by column and role: empty, and so without storage, on most rows.
    QHash<quint32, QVariant> extras;

    static quint32 extraKey(int column, int role) { return (quint32(column) << 24) | (quint32(role) & 0xffffffu); }
};

} // namespace CorvexPlugin
