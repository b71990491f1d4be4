// Identity and IP-channel records every device answers.

#include "DeviceRecords.h"
#include "DeviceState.h"
#include "Registry.h"

#include <OvrinErrors.h>
#include <OvrinNetworkRecords.h>

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace devsim {
namespace {

// Both ends belong to the range: 151 and 200 are legacy, 150 and 201 are not. The legacy identity
// and the platform information below use this test and its negation, so a device supports exactly
// one of the two.
bool isLegacyClass(const DeviceState &device)
{
    return device.entry().classWord >= 151 && device.entry().classWord <= 200;
}

// Searches only the field's own bytes, so text that fills the field without a closing zero is
// found out without reading into the next field.
bool fieldTerminated(const char *field, size_t size)
{
    return std::memchr(field, 0, size) != nullptr;
}

// Returns 0 to accept the record, otherwise the error for the client. Disabled slots are skipped
// before any test, so whatever they hold is accepted.
int checkIpParameters(const DeviceState &device, int, const std::string &, std::string &incoming)
{
    const OVRIN_IPPARACFG config = DeviceRecords::fromBytes<OVRIN_IPPARACFG>(incoming);
    for (int i = 0; i < OVRIN_MAX_IP_DEVICES; ++i) {
        const OVRIN_IPDEVINFO &entry = config.devices[i];
        if (!entry.enable)
            continue;
        // Slots count from 0: with 4 IP channels, slots 0 to 3 may be enabled and an enabled slot
        // 4 is refused.
        if (i >= device.ipChannels())
            return OVRIN_ERROR_PARAMETER; // the recorder has no such slot
        // User name and password may be empty as long as they are terminated; the address must
        // also have at least one character.
        if (!fieldTerminated(entry.userName, sizeof(entry.userName))
            || !fieldTerminated(entry.password, sizeof(entry.password))
            || !fieldTerminated(entry.ipv4Address, sizeof(entry.ipv4Address)) || entry.ipv4Address[0] == '\0')
            return OVRIN_ERROR_PARAMETER;
    }
    return 0;
}

DEVSIM_REGISTER_COMMAND(CommandSpec{
    OVRIN_GET_DEVICECFG, 0, sizeof(OVRIN_DEVICECFG), Scope::Device, nullptr,
    [](const DeviceState &device, int) { return DeviceRecords::bytes(DeviceRecords::deviceConfig(device.entry())); },
    nullptr});

// The short network record names only the web port: the one the device listens on.
DEVSIM_REGISTER_COMMAND(CommandSpec{OVRIN_GET_WEBPORTCFG, 0, sizeof(OVRIN_WEBPORTCFG), Scope::Device, nullptr,
                                    [](const DeviceState &device, int) {
                                        OVRIN_WEBPORTCFG record;
                                        // Clears the record first, so fields not set below go out
                                        // as zero and not as leftover stack contents.
                                        std::memset(&record, 0, sizeof(record));
                                        record.size = sizeof(record);
                                        record.httpPort = device.webPort();
                                        return DeviceRecords::bytes(record);
                                    },
                                    nullptr});

DEVSIM_REGISTER_COMMAND(CommandSpec{
    OVRIN_GET_IPPARACFG, OVRIN_SET_IPPARACFG, sizeof(OVRIN_IPPARACFG), Scope::Device,
    [](const DeviceState &device) { return device.ipChannels() > 0; },
    [](const DeviceState &device, int) { return DeviceRecords::bytes(DeviceRecords::ipParameters(device.entry())); },
    checkIpParameters});

DEVSIM_REGISTER_SECRET_FILTER(OVRIN_GET_IPPARACFG, [](std::string &record) {
    // The offsets computed below hold only for a full-size record; in a shorter string the fill
    // would run past the end.
    if (record.size() != sizeof(OVRIN_IPPARACFG))
        return;
    for (int i = 0; i < OVRIN_MAX_IP_DEVICES; ++i) {
        // Byte position of slot i's password: start of the array, plus i whole entries, plus the
        // field's place in its entry. For slot 2 that skips two entries.
        const size_t at = offsetof(OVRIN_IPPARACFG, devices) + i * sizeof(OVRIN_IPDEVINFO)
            + offsetof(OVRIN_IPDEVINFO, password);
        // Overwrites the entire field in place, for enabled and disabled slots alike, so the
        // record keeps its length and layout.
        std::fill_n(record.begin() + at, sizeof(OVRIN_IPDEVINFO::password), '\0');
    }
});

DEVSIM_REGISTER_COMMAND(CommandSpec{
    OVRIN_GET_LEGACY_IDENTITY, 0, sizeof(OVRIN_LEGACY_IDENTITY), Scope::Device, isLegacyClass,
    [](const DeviceState &device, int) { return DeviceRecords::bytes(DeviceRecords::legacyIdentity(device.entry())); },
    nullptr});

DEVSIM_REGISTER_COMMAND(CommandSpec{
    OVRIN_GET_PLATFORM_INFO, 0, sizeof(OVRIN_PLATFORM_INFO), Scope::Device,
    [](const DeviceState &device) { return !isLegacyClass(device); },
    [](const DeviceState &device, int) { return DeviceRecords::bytes(DeviceRecords::platformInfo(device.entry())); },
    nullptr});

// Complete restore: records and documents go back to their defaults.
int completeRestore(DeviceState &device, const std::string &input)
{
    // Only the length of the request is checked; its contents are not read.
    if (input.size() != sizeof(OVRIN_COMPLETE_RESTORE))
        return OVRIN_ERROR_PARAMETER;
    device.restoreDefaults();
    // Reached only by an accepted request, so refused ones do not count as restores.
    ++device.restores;
    return OVRIN_ERROR_NONE;
}

DEVSIM_REGISTER_REMOTE_CONTROL(OVRIN_REMOTE_COMPLETE_RESTORE, completeRestore);

} // namespace
} // namespace devsim
