#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace CorvexPlugin {

struct DeviceInfo;

// What a logged-in device says about itself: model, serial number (as the discovery page shows it), version text and
// firmware code.
class DeviceFacts
{
public:
    // Re-reads the device configuration (model, serial number, version text) and the firmware code into the
    // record. The fields of a read that fails keep their values; returns false when either read failed.
    static bool refresh(int userId, DeviceInfo &device);

    // Copies into `into` what `from` knows of the device itself: model, serial number, version text, firmware code
    // (each when not empty), class and recorder kind (each when not the default).
    static void takeIdentity(DeviceInfo &into, const DeviceInfo &from);

    // The device's web (HTTP) port from its short network configuration; DefaultWebPort when that cannot be read
    // or names no port.
    static constexpr int DefaultWebPort = 80;
    static int webPort(int userId);
    // The same with one short login to the device; DefaultWebPort (logged) when the login fails.
    static int webPort(const DeviceInfo &device);

    // "V5.4.5 build 220319" from the version and build-date words; two-part "V3.2 build ..." when the top byte
    // of the version is 0.
    static QString versionText(uint32_t version, uint32_t buildDate);

    // The text of a fixed field: up to its first zero byte, never beyond the field (UTF-8).
    static QString fixedText(const char *field, size_t size);
};

} // namespace CorvexPlugin
