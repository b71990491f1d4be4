// Configuration records of the parameter groups that can be copied between devices: every simulated device
// serves them with distinct factory values and keeps what is written until the next read. The copy area owns
// these command numbers; the clock (118/119), compression (1040/1041) and port-mapping (6111/6112) records, which
// batch tasks also read, start from the documented defaults below (docs/device-protocol.md), the others from
// bytes that only have to differ between devices.

#include "DeviceState.h"
#include "Registry.h"

#include "OvrinCopyRecords.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

// Takes the record's memory as it stands, in host byte order. The explicit length keeps zero bytes
// inside the string.
template <typename Record>
std::string bytesOf(const Record &record)
{
    return std::string(reinterpret_cast<const char *>(&record), sizeof(record));
}

// Clears the field before copying at most size - 1 bytes, so the result is terminated and no
// earlier pattern byte survives. Size must be at least 1; a 16-byte field keeps the first 15
// characters of a longer text.
void putText(char *field, size_t size, const std::string &text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

// Bytes that differ from device to device, channel to channel and group to group, so a copied record can be
// told from the device's own in every byte.
void fillPattern(void *data, size_t size, const devsim::DeviceState &device, int channel, uint32_t command)
{
    // The hash depends on nothing but its inputs, so the same device, channel and command give the
    // same bytes on every call.
    uint32_t state = 2166136261u;
    const std::string seed = device.entry().serial + "/" + device.entry().address;
    for (unsigned char c : seed)
        state = (state ^ c) * 16777619u;
    // Multiplication binds tighter than ^, so channel and command are each spread by their own
    // factor before being mixed in. Channel 0 contributes 0, which leaves the command alone to
    // tell a device's groups apart.
    state ^= static_cast<uint32_t>(channel) * 0x9e3779b9u ^ command * 0x85ebca6bu;
    auto *bytes = static_cast<uint8_t *>(data);
    for (size_t i = 0; i < size; ++i) {
        // A linear congruential step modulo 2^32. Its low bits repeat after short cycles, so the
        // top byte is the one taken.
        state = state * 1664525u + 1013904223u;
        bytes[i] = static_cast<uint8_t>(state >> 24);
    }
}

// Parses into ints first, so mac stays untouched unless all six groups were read.
// "0a:1b:2c:3d:4e:5f" gives 10, 27, 44, 61, 78 and 95.
bool parseMac(const std::string &text, uint8_t mac[6])
{
    unsigned int parts[6] = {};
    if (std::sscanf(text.c_str(), "%2x:%2x:%2x:%2x:%2x:%2x", &parts[0], &parts[1], &parts[2], &parts[3], &parts[4],
                    &parts[5])
        != 6)
        return false;
    for (int i = 0; i < 6; ++i)
        mac[i] = static_cast<uint8_t>(parts[i]);
    return true;
}

// Pads to two digits: 3 gives "Camera 03", 120 gives "Camera 120".
std::string channelName(int channel)
{
    char name[16];
    std::snprintf(name, sizeof(name), "Camera %02d", channel);
    return name;
}

// Makes a builder for records in which only the size field gets a meaningful value; it is set
// after the fill, which would overwrite it. The command is captured by value because the builder
// runs after this function has returned.
template <typename Record>
std::function<std::string(const devsim::DeviceState &, int)> opaqueBuilder(uint32_t command)
{
    return [command](const devsim::DeviceState &device, int channel) {
        auto record = std::make_unique<Record>();
        fillPattern(record.get(), sizeof(Record), device, channel, command);
        record->size = sizeof(Record);
        return bytesOf(*record);
    };
}

// Returns the first four pattern bytes as one number, from which a builder can derive a value in a
// limited range that still varies with device, channel and command.
uint32_t patternWord(const devsim::DeviceState &device, int channel, uint32_t command)
{
    uint32_t word = 0;
    fillPattern(&word, sizeof(word), device, channel, command);
    return word;
}

// The seed of the documented defaults: FNV-1a (32 bits) of the serial text.
uint32_t serialSeed(const devsim::DeviceState &device)
{
    uint32_t seed = 2166136261u;
    for (unsigned char c : device.entry().serial)
        seed = (seed ^ c) * 16777619u;
    return seed;
}

// A clock that stands still: 2026, month 1 + s % 12, day 1 + s % 28, hour s % 24, minute s % 60, second 0.
std::string buildTime(const devsim::DeviceState &device, int)
{
    // Days stop at 28, so the date exists in every month. A seed of 100 gives month 1 + 4 = 5, day
    // 1 + 16 = 17, hour 4 and minute 40.
    const uint32_t seed = serialSeed(device);
    const OVRIN_TIMECFG time{2026, 1 + seed % 12, 1 + seed % 28, seed % 24, seed % 60, 0};
    return bytesOf(time);
}

// Main stream, resolution code 27, variable bitrate, quality 2, bitrate 1024 + s % 4096, 25 frames, encoding 1,
// smart codec off, the channel number as a 32-bit value at byte 16, every other byte 0.
std::string buildCompress(const devsim::DeviceState &device, int channel)
{
    OVRIN_COMPRESSCFG record{};
    record.size = sizeof(record);
    uint8_t *bytes = reinterpret_cast<uint8_t *>(&record);
    bytes[4] = 0;
    bytes[5] = 27;
    bytes[6] = 0;
    bytes[7] = 2;
    // The remainder is 0 to 4095, so the bitrate runs from 1024 to 5119; a seed of 5000 gives 1024
    // + 904 = 1928.
    const uint32_t bitrate = 1024 + serialSeed(device) % 4096, frameRate = 25, channelWord = uint32_t(channel);
    std::memcpy(bytes + 8, &bitrate, 4);
    std::memcpy(bytes + 12, &frameRate, 4);
    std::memcpy(bytes + 16, &channelWord, 4);
    bytes[20] = 1;
    bytes[28] = 0;
    return bytesOf(record);
}

// UPnP off (16-bit switch at byte 4), the serial as the announced name at bytes 8 to 55, every other byte 0.
std::string buildNat(const devsim::DeviceState &device, int)
{
    OVRIN_NATCFG record{};
    record.size = sizeof(record);
    // Offset 4 inside data is byte 8 of the record. The terminator takes one of the 48 bytes, so
    // at most 47 characters of the serial are kept.
    putText(reinterpret_cast<char *>(record.data) + 4, 48, device.entry().serial);
    return bytesOf(record);
}

std::string buildNet(const devsim::DeviceState &device, int channel)
{
    OVRIN_NETCFG record;
    // Overwrites every byte, so the fields with real values have to be set after it.
    fillPattern(&record, sizeof(record), device, channel, OVRIN_GET_NETCFG);
    record.size = sizeof(record);
    // Pattern bytes would read as nonsense addresses, so every interface is blanked; only the
    // first then gets values from the fleet entry.
    for (OVRIN_NET_INTERFACE &iface : record.iface) {
        putText(iface.ip, sizeof(iface.ip), "");
        putText(iface.mask, sizeof(iface.mask), "");
        std::memset(iface.mac, 0, sizeof(iface.mac));
    }
    putText(record.iface[0].ip, sizeof(record.iface[0].ip), device.entry().address);
    putText(record.iface[0].mask, sizeof(record.iface[0].mask), "255.0.0.0");
    // The result can be ignored: a malformed address leaves the zeros written by the loop above.
    parseMac(device.entry().mac, record.iface[0].mac);
    return bytesOf(record);
}

std::string buildPic(const devsim::DeviceState &device, int channel)
{
    auto record = std::make_unique<OVRIN_PICCFG>();
    fillPattern(record.get(), sizeof(OVRIN_PICCFG), device, channel, OVRIN_GET_PICCFG);
    record->size = sizeof(OVRIN_PICCFG);
    putText(record->channelName, sizeof(record->channelName), channelName(channel));
    return bytesOf(*record);
}

// Account names of the device; no password ever stands in the record the device hands out.
std::string buildUsers(const devsim::DeviceState &device, int channel)
{
    auto record = std::make_unique<OVRIN_USERCFG>();
    fillPattern(record.get(), sizeof(OVRIN_USERCFG), device, channel, OVRIN_GET_USERCFG);
    record->size = sizeof(OVRIN_USERCFG);
    const auto &accounts = device.entry().users;
    // Accounts past the thirty-second are left out. With two accounts, slots 0 and 1 are named and
    // slots 2 to 31 get an empty name.
    for (size_t u = 0; u < 32; ++u) {
        OVRIN_USER_ENTRY &user = record->users[u];
        putText(user.name, sizeof(user.name), u < accounts.size() ? accounts[u].name : std::string());
        std::memset(user.password, 0, sizeof(user.password));
        putText(user.boundIp, sizeof(user.boundIp), "0.0.0.0");
        std::memset(user.boundMac, 0, sizeof(user.boundMac));
    }
    return bytesOf(*record);
}

std::string buildOsdPicture(const devsim::DeviceState &device, int channel)
{
    auto record = std::make_unique<OVRIN_OSDPICTURECFG>();
    fillPattern(record.get(), sizeof(OVRIN_OSDPICTURECFG), device, channel, OVRIN_GET_OSDPICTURECFG);
    record->size = sizeof(OVRIN_OSDPICTURECFG);
    // Brings the value into 0 to 2, since a raw pattern byte could be anything up to 255; a word
    // of 100 gives 1.
    record->alignment = static_cast<uint8_t>(patternWord(device, channel, OVRIN_GET_OSDPICTURECFG) % 3);
    return bytesOf(*record);
}

std::string buildOsdText(const devsim::DeviceState &device, int channel)
{
    const uint32_t word = patternWord(device, channel, OVRIN_GET_OSDTEXTCFG);
    OVRIN_OSDTEXTCFG record{};
    record.size = sizeof(record);
    OVRIN_OSDTEXT_LINE &line = record.lines[0];
    line.show = 1;
    const std::string text = channelName(channel);
    putText(line.text, sizeof(line.text), text);
    line.length = static_cast<uint16_t>(text.size());
    // The low byte sets x and the next one y, each from 16 to 271: the word 0x1234 gives x = 16 +
    // 52 = 68 and y = 16 + 18 = 34.
    line.x = static_cast<uint16_t>(16 + word % 256);
    line.y = static_cast<uint16_t>(16 + (word >> 8) % 256);
    return bytesOf(record);
}

// Each row of kGroupCommands has a case here. A new row without one would be registered with an
// empty build function, because that is what nullptr converts to.
std::function<std::string(const devsim::DeviceState &, int)> builderFor(uint32_t readCommand)
{
    switch (readCommand) {
    case OVRIN_GET_TIMECFG:
        return buildTime;
    case OVRIN_GET_NETCFG:
        return buildNet;
    case OVRIN_GET_PICCFG:
        return buildPic;
    case OVRIN_GET_USERCFG:
        return buildUsers;
    case OVRIN_GET_OSDPICTURECFG:
        return buildOsdPicture;
    case OVRIN_GET_OSDTEXTCFG:
        return buildOsdText;
    case OVRIN_GET_CCDCFG:
        return opaqueBuilder<OVRIN_CCDCFG>(readCommand);
    case OVRIN_GET_COMPRESSCFG:
        return buildCompress;
    case OVRIN_GET_DSTCFG:
        return opaqueBuilder<OVRIN_DSTCFG>(readCommand);
    case OVRIN_GET_EXCEPTIONCFG:
        return opaqueBuilder<OVRIN_EXCEPTIONCFG>(readCommand);
    case OVRIN_GET_FTPCFG:
        return opaqueBuilder<OVRIN_FTPCFG>(readCommand);
    case OVRIN_GET_NATCFG:
        return buildNat;
    case OVRIN_GET_NTPCFG:
        return opaqueBuilder<OVRIN_NTPCFG>(readCommand);
    case OVRIN_GET_DECODERCFG:
        return opaqueBuilder<OVRIN_DECODERCFG>(readCommand);
    case OVRIN_GET_RECORDCFG:
        return opaqueBuilder<OVRIN_RECORDCFG>(readCommand);
    case OVRIN_GET_RS232CFG:
        return opaqueBuilder<OVRIN_RS232CFG>(readCommand);
    case OVRIN_GET_SNMPCFG:
        return opaqueBuilder<OVRIN_SNMPCFG>(readCommand);
    case OVRIN_GET_WIFICFG:
        return opaqueBuilder<OVRIN_WIFICFG>(readCommand);
    default:
        return nullptr;
    }
}

// One copyable group as the device serves it: the read and write command share one stored record.
struct GroupCommand {
    uint32_t readCommand;
    uint32_t writeCommand;
    // Has to equal the length of the string the group's builder returns, which holds while both
    // use sizeof of the same record type.
    uint32_t bytes;
    devsim::Scope scope;
};

constexpr devsim::Scope kDevice = devsim::Scope::Device;
constexpr devsim::Scope kChannel = devsim::Scope::Channel;

const GroupCommand kGroupCommands[] = {
    {OVRIN_GET_CCDCFG, OVRIN_SET_CCDCFG, sizeof(OVRIN_CCDCFG), kChannel},
    {OVRIN_GET_COMPRESSCFG, OVRIN_SET_COMPRESSCFG, sizeof(OVRIN_COMPRESSCFG), kChannel},
    {OVRIN_GET_DSTCFG, OVRIN_SET_DSTCFG, sizeof(OVRIN_DSTCFG), kDevice},
    {OVRIN_GET_EXCEPTIONCFG, OVRIN_SET_EXCEPTIONCFG, sizeof(OVRIN_EXCEPTIONCFG), kDevice},
    {OVRIN_GET_FTPCFG, OVRIN_SET_FTPCFG, sizeof(OVRIN_FTPCFG), kDevice},
    {OVRIN_GET_NATCFG, OVRIN_SET_NATCFG, sizeof(OVRIN_NATCFG), kDevice},
    {OVRIN_GET_NETCFG, OVRIN_SET_NETCFG, sizeof(OVRIN_NETCFG), kDevice},
    {OVRIN_GET_NTPCFG, OVRIN_SET_NTPCFG, sizeof(OVRIN_NTPCFG), kDevice},
    {OVRIN_GET_TIMECFG, OVRIN_SET_TIMECFG, sizeof(OVRIN_TIMECFG), kDevice},
    {OVRIN_GET_PICCFG, OVRIN_SET_PICCFG, sizeof(OVRIN_PICCFG), kChannel},
    {OVRIN_GET_DECODERCFG, OVRIN_SET_DECODERCFG, sizeof(OVRIN_DECODERCFG), kChannel},
    {OVRIN_GET_RECORDCFG, OVRIN_SET_RECORDCFG, sizeof(OVRIN_RECORDCFG), kChannel},
    {OVRIN_GET_RS232CFG, OVRIN_SET_RS232CFG, sizeof(OVRIN_RS232CFG), kDevice},
    {OVRIN_GET_USERCFG, OVRIN_SET_USERCFG, sizeof(OVRIN_USERCFG), kDevice},
    {OVRIN_GET_SNMPCFG, OVRIN_SET_SNMPCFG, sizeof(OVRIN_SNMPCFG), kDevice},
    {OVRIN_GET_WIFICFG, OVRIN_SET_WIFICFG, sizeof(OVRIN_WIFICFG), kDevice},
    {OVRIN_GET_OSDPICTURECFG, OVRIN_SET_OSDPICTURECFG, sizeof(OVRIN_OSDPICTURECFG), kChannel},
    {OVRIN_GET_OSDTEXTCFG, OVRIN_SET_OSDTEXTCFG, sizeof(OVRIN_OSDTEXTCFG), kChannel},
};

bool registerCopyCommands()
{
    bool ok = true;
    for (const GroupCommand &group : kGroupCommands) {
        devsim::CommandSpec spec;
        spec.getCommand = group.readCommand;
        spec.setCommand = group.writeCommand;
        spec.size = group.bytes;
        spec.scope = group.scope;
        spec.build = builderFor(group.readCommand);
        // The call stands left of && so that it runs for every row; with ok first, one refusal
        // would skip all rows after it. A single refusal still makes the result false.
        ok = devsim::CommandRegistry::instance().add(spec, DEVSIM_HERE) && ok;
    }
    return ok;
}

// Initialising this constant is what runs the registration, during static initialisation.
const bool copyCommandsRegistered = registerCopyCommands();

// The factory record from buildUsers has zeroed passwords, but a record written later may carry
// some; they are blanked here in the serialised bytes.
DEVSIM_REGISTER_SECRET_FILTER(OVRIN_GET_USERCFG, [](std::string &record) {
    // The offsets below fit only the full record layout, and the check keeps the fill inside the
    // string.
    if (record.size() != sizeof(OVRIN_USERCFG))
        return;
    for (size_t u = 0; u < 32; ++u) {
        // Start of the array, plus u whole entries, plus the password's place within an entry. The
        // fill covers that field alone, so the record keeps its length.
        const size_t at = offsetof(OVRIN_USERCFG, users) + u * sizeof(OVRIN_USER_ENTRY)
            + offsetof(OVRIN_USER_ENTRY, password);
        std::fill_n(record.begin() + at, sizeof(OVRIN_USER_ENTRY::password), '\0');
    }
});

} // namespace
