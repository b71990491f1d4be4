#ifndef DEVSIM_DEVICE_RECORDS_H
#define DEVSIM_DEVICE_RECORDS_H

#include "FleetEntry.h"

#include <OvrinIdentityRecords.h>
#include <OvrinIpChannelRecords.h>
#include <OvrinRecords.h>

#include <cstring>
#include <string>

namespace devsim {

// Number of a device's first IP channel.
constexpr int kFirstIpChannel = 33;

// Default records of a device, built from its fleet entry.
class DeviceRecords
{
public:
    static OVRIN_DEVICEINFO_V40 loginInfo(const FleetEntry &entry, int loginsLeft);
    static OVRIN_DEVICECFG deviceConfig(const FleetEntry &entry);
    static OVRIN_IPPARACFG ipParameters(const FleetEntry &entry);
    static OVRIN_LEGACY_IDENTITY legacyIdentity(const FleetEntry &entry);
    static OVRIN_PLATFORM_INFO platformInfo(const FleetEntry &entry);
    // The device's firmware code: the fleet's, or 88 hex digits derived from its identity words.
    static std::string firmwareCode(const FleetEntry &entry);

    template <typename T>
    static std::string bytes(const T &record)
    {
        return std::string(reinterpret_cast<const char *>(&record), sizeof(T));
    }
    template <typename T>
    static T fromBytes(const std::string &text)
    {
        T record;
        std::memset(&record, 0, sizeof(T));
        std::memcpy(&record, text.data(), std::min(text.size(), sizeof(T)));
        return record;
    }
    // Zero-terminated copy into a fixed field.
    static void copyText(char *field, size_t size, const std::string &text);
};

} // namespace devsim

#endif
