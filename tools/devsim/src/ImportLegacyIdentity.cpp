// What older firmware exposes instead of a firmware code: the legacy identity text of older recorders
// (3239), the language kind and platform word (6779), the firmware-code list when the device has one, and
// the GB28181 capability.
#include "DeviceState.h"
#include "Registry.h"

#include "OvrinRecords.h"

#include <cstdio>
#include <cstring>

namespace devsim {
namespace {

// Both ends of the range count. The two identity commands below test this same function, one of
// them negated, so a device matches one of them and not the other.
bool olderRecorder(const DeviceState &device)
{
    return device.entry().classWord >= 151 && device.entry().classWord <= 200;
}

// Four three-digit decimal fields at text offsets 0, 9, 12 and 15: the platform word's three 10-bit parts
// and the language kind.
std::string buildLegacyIdentity(const DeviceState &device, int)
{
    const FleetEntry &entry = device.entry();
    OVRIN_LEGACY_IDENTITY record;
    std::memset(&record, 0, sizeof record);
    record.size = sizeof record;
    // The modulo keeps each field at three digits, so the later ones stay at their offsets: a part
    // of 1023 prints as 023. For platform word 0x00500C03 the parts are 5, 3 and 3, and with
    // language kind 1 the text is "005.CVX.-003003001".
    const unsigned a = (entry.platformWord >> 20) % 1000;
    const unsigned b = ((entry.platformWord >> 10) & 0x3FF) % 1000;
    const unsigned c = (entry.platformWord & 0x3FF) % 1000;
    std::snprintf(record.identityText, sizeof record.identityText, "%03u.CVX.-%03u%03u%03u", a, b, c,
                  unsigned(entry.languageKind) % 1000);
    return std::string(reinterpret_cast<const char *>(&record), sizeof record);
}

// Gives the platform word and language kind as plain numbers, without the modulo of the text form,
// so parts of 1000 and more arrive whole.
std::string buildPlatformInfo(const DeviceState &device, int)
{
    OVRIN_PLATFORM_INFO record;
    std::memset(&record, 0, sizeof record);
    record.size = sizeof record;
    record.languageKind = uint32_t(device.entry().languageKind);
    record.platformWord = device.entry().platformWord;
    return std::string(reinterpret_cast<const char *>(&record), sizeof record);
}

// A code set in the fleet entry wins. Otherwise it is put together from three words of eight hex
// digits each: words 1, 2 and 3 give "000000010000000200000003", which fits the buffer with room
// to spare.
std::string firmwareCodeOf(const FleetEntry &entry)
{
    if (!entry.firmwareCode.empty())
        return entry.firmwareCode;
    char code[64];
    std::snprintf(code, sizeof code, "%08x%08x%08x", entry.platformWord, entry.versionWord, unsigned(entry.typeWord));
    return code;
}

ResourceReply firmwareCodeList(DeviceState &device, const ResourceRequest &)
{
    ResourceReply reply;
    const FleetEntry &entry = device.entry();
    // Devices without the list answer 404 with a status document, not an empty list.
    if (!entry.firmwareCodeV2) {
        reply.status = 404;
        reply.body = responseStatus("/ORDAL/System/firmwareCodeV2", 4, "Invalid Operation", "notSupport");
        return reply;
    }
    reply.body = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FirmwareCodeList xmlns=\"")
                 + kOrdalNamespace + "\">\n";
    // At most two channels are listed, however many are in use. With five used, the list holds
    // channel 1, channel 2 and then the device's own code, which is the entry without a channel
    // element.
    for (int channel = 1; channel <= entry.ipChannelsUsed && channel <= 2; ++channel)
        reply.body += "<FirmwareCode><channel>" + std::to_string(channel) + "</channel><code>channel"
                      + std::to_string(channel) + "</code></FirmwareCode>\n";
    reply.body += "<FirmwareCode><code>" + firmwareCodeOf(entry) + "</code></FirmwareCode>\n</FirmwareCodeList>\n";
    return reply;
}

// Answers for devices without GB28181 too: the element is then present and says "false".
ResourceReply networkCapabilities(DeviceState &device, const ResourceRequest &)
{
    ResourceReply reply;
    reply.body = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<NetworkCap xmlns=\"") + kOrdalNamespace
                 + "\">\n<GB28181Cap><isSupportGB28181Service>" + (device.entry().gb28181 ? "true" : "false")
                 + "</isSupportGB28181Service></GB28181Cap>\n</NetworkCap>\n";
    return reply;
}

} // namespace

// Zero in the place of the write command and no check function: this record is only read.
DEVSIM_REGISTER_COMMAND(CommandSpec{OVRIN_GET_LEGACY_IDENTITY, 0, sizeof(OVRIN_LEGACY_IDENTITY), Scope::Device,
                                    olderRecorder, buildLegacyIdentity, nullptr});
DEVSIM_REGISTER_COMMAND(CommandSpec{OVRIN_GET_PLATFORM_INFO, 0, sizeof(OVRIN_PLATFORM_INFO), Scope::Device,
                                    [](const DeviceState &device) { return !olderRecorder(device); },
                                    buildPlatformInfo, nullptr});
DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/System/firmwareCodeV2", firmwareCodeList);
DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/System/Network/capabilities", networkCapabilities);

} // namespace devsim
