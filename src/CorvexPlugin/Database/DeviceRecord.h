#pragma once

#include <QString>
#include <QVector>

namespace CorvexPlugin {

// One row of DeviceInfo_Table as the database handler reads and writes it. The plug-in's device
// record converts to and from it through fromDevice / applyTo, which take any type with the device
// record's field names (id, ip, port, userName, password, serialNo, deviceName, software,
// devicePort, upgradeState, deviceClass).
struct DeviceRecord
{
    int id = -1;                                // ID; -1 (or 0) lets insertDevice choose a new unique one
    QString ip;                                 // IP
    int port = 8000;                            // Port (SDK port), stored as decimal text
    QString userName;                           // UserName, stored enciphered
    QString password;                           // Password, stored enciphered
    QString serialNo;                           // SerialNo
    QString deviceName;                         // DeviceName (device model)
    QString software;                           // Software (firmware version text)
    QVector<int> devicePort{8000, 554, 23, 80}; // DevicePort, stored ","-joined
    int upgradeState = 4;                       // UpgradeState; 4 when not set (never written by insertDevice)
    int deviceClass = -1;                       // DeviceClass; -1 when not set

    template <class Device>
    static DeviceRecord fromDevice(const Device &device)
    {
        DeviceRecord record;
        record.id = device.id;
        record.ip = device.ip;
        record.port = device.port;
        record.userName = device.userName;
        record.password = device.password;
        record.serialNo = device.serialNo;
        record.deviceName = device.deviceName;
        record.software = device.software;
        record.devicePort = device.devicePort;
        record.upgradeState = device.upgradeState;
        record.deviceClass = device.deviceClass;
        return record;
    }

    // Sets the stored fields of a device record; the others keep their values.
    template <class Device>
    void applyTo(Device &device) const
    {
        device.id = id;
        device.ip = ip;
        device.port = port;
        device.userName = userName;
        device.password = password;
        device.serialNo = serialNo;
        device.deviceName = deviceName;
        device.software = software;
        device.devicePort = devicePort;
        device.upgradeState = upgradeState;
        device.deviceClass = deviceClass;
    }
};

} // namespace CorvexPlugin
