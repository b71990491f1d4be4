#pragma once

#include <QMetaType>
#include <QString>
#include <QVector>

namespace CorvexPlugin {

// One managed device: where it is, how to log in, what it is and what we learned about it.
// A plain value: copies are independent and cross threads only by value.
struct DeviceInfo
{
    int id = -1;               // database row ID; -1 until stored
    int recorderType = 3;      // 3 not identified, 2 recorder taking IP channels, 1 anything else
    int deviceClass = -1;      // device class code; -1 not identified
    bool hasIpChannel = false; // at least one IP-device slot is enabled
    QString ip;
    int port = 8000; // SDK port
    int httpPort = 80;
    QString resolveServer;
    QString userName;
    QString password;
    QString deviceName; // type name (model) as the device reports it
    QString software;   // firmware version text
    QString firmwareCode;
    int onlineUpgradeState = 1; // 1 not checked, 0 nothing newer, 2 a newer package exists
    QString serialNo;           // as the discovery page shows it (quarnShown): look-alike serials read apart
    QString spareText;
    int resolveMode = 0;
    bool offlineAdd = false; // keep the record without logging in
    bool online = false;
    QVector<int> devicePort{8000, 554, 23, 80};
    int upgradeState = 4; // 4 no state known
    int rowIndex = -1;    // device-table row; -1 match by ip and port
    QString packageUrl;
    QString newVersion;
};

// Registers the record under "CorvexPlugin::DeviceInfo" and "DeviceInfo" (and its list type) once;
// both names give the same type id. Safe to call from any thread, any number of times.
int registerDeviceInfoMetaType();

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::DeviceInfo)
Q_DECLARE_METATYPE(QVector<CorvexPlugin::DeviceInfo>)
