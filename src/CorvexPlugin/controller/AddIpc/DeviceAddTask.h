#pragma once

#include "Common/Device/DeviceInfo.h"
#include "controller/AddIpc/LegacyFirmwareCode.h"

#include <Vornith/Task.h>

#include <QString>

#include <cstdint>
#include <memory>

struct OVRIN_DEVICEINFO_V30;

namespace CorvexPlugin {

class UpgradePackageQuery;

// Adds or refreshes one device on a worker thread: logs in, identifies it, optionally finds its firmware
// code and asks the package server for a newer firmware, logs out. The importer reads the record and the
// error code after the finish notice.
class DeviceAddTask : public Vornith::Task
{
    Q_OBJECT

public:
    // Reply bytes of the firmware-code list.
    static constexpr int FirmwareCodeBufferSize = 128 * 1024;

    DeviceAddTask();
    ~DeviceAddTask() override;

    void setDeviceInfo(const DeviceInfo &device);
    void setCheckOnlineUpgrade(bool check);
    void execute() override;

    // 0, or the SDK error of a failed login or address resolution.
    int errorCode() const { return m_errorCode; }
    // 0, or why the package server could not be asked for a newer firmware (a program code, among them
    // CodeFirmwareCodeUnread, or the HTTP client's error).
    int packageQueryError() const { return m_packageQueryError; }
    DeviceInfo deviceInfo() const { return m_device; }
    // Firmware-code parts found while identifying (for the legacy code).
    const LegacyCodeParts &legacyParts() const { return m_legacy; }
    QString packageServer() const;

    static int deviceClassFromType(int classWord, int typeWord);
    static QString serialQualifier(const QString &serial);
    // The device-level code of a firmware-code list; false when it names none.
    static bool parseFirmwareCode(const QByteArray &reply, QString &code);
    // Logs in and reads the device's firmware code on the calling thread; empty when it cannot be read.
    static QString readFirmwareCode(const DeviceInfo &device);

private:
    void loginByAddress();
    void loginByResolveServer();
    void loginAndIdentify(OVRIN_DEVICEINFO_V30 *info);
    void identify(int userId);
    void readDeviceConfig(int userId);
    void readIpChannels(int userId);
    bool findFirmwareCode(int userId);
    void queryPackage();

    DeviceInfo m_device;
    int m_resolveMode = 0;
    int m_errorCode = 0;
    int m_packageQueryError = 0;
    std::unique_ptr<UpgradePackageQuery> m_packageQuery;
    LegacyCodeParts m_legacy;
    QString m_qualifier;
    bool m_checkOnlineUpgrade = false;
    bool m_findFirmwareCode = false;
};

} // namespace CorvexPlugin
