/*
 * Turns a device's fleet entry into the fixed-layout structures and the firmware code that
 * describe it. Each structure is zeroed first, so fields left unset read as zero, and its text
 * goes through copyText, which cuts whatever does not fit. No state is kept, so equal entries give
 * equal results. Several values appear in more than one structure and have to agree, because a
 * client can compare them.
 */
#include "DeviceRecords.h"

#include <algorithm>
#include <cstdio>

namespace devsim {

// Copies at most size - 1 bytes, so the last byte stays zero: "abcde" in a 4-byte field becomes
// "abc". The size must be at least 1, since size - 1 wraps for 0. The cut counts bytes, not
// characters.
void DeviceRecords::copyText(char *field, size_t size, const std::string &text)
{
    std::memset(field, 0, size);
    std::memcpy(field, text.data(), std::min(text.size(), size - 1));
}

OVRIN_DEVICEINFO_V40 DeviceRecords::loginInfo(const FleetEntry &entry, int loginsLeft)
{
    OVRIN_DEVICEINFO_V40 info;
    std::memset(&info, 0, sizeof(info));
    OVRIN_DEVICEINFO_V30 &device = info.device;
    copyText(device.serialNumber, sizeof(device.serialNumber), entry.serial);
    device.alarmInCount = entry.kind == "alarmPanel" ? 8 : 1;
    device.alarmOutCount = 1;
    // The condition groups as (IP channels or dvr) ? 1 : 0, so a dvr has a disk even without IP
    // channels.
    device.diskCount = entry.ipChannels > 0 || entry.kind == "dvr" ? 1 : 0;
    // Keeps the low byte only, while deviceType below takes 16 bits of the same word: 0x1234 gives
    // 0x34 here and 0x1234 there.
    device.deviceKind = static_cast<uint8_t>(entry.typeWord & 0xFF);
    device.analogChannelCount = static_cast<uint8_t>(entry.analogChannels);
    device.startChannel = 1;
    device.audioChannelCount = entry.analogChannels > 0 ? 1 : 0;
    // The count is split over two bytes: 300 is 0x012C, so low is 44 and high is 1.
    device.ipChannelCountLow = static_cast<uint8_t>(entry.ipChannels & 0xFF);
    device.ipChannelCountHigh = static_cast<uint8_t>((entry.ipChannels >> 8) & 0xFF);
    device.deviceType = static_cast<uint16_t>(entry.typeWord);
    // Has to stay equal to kFirstIpChannel, which ipParameters and DeviceState::hasChannel use.
    device.startIpChannel = 33;
    device.language = static_cast<uint8_t>(entry.language);
    info.supportLock = 1;
    // Capped before the cast to one byte, which would turn 256 into 0.
    info.retryLoginTimes = static_cast<uint8_t>(std::min(loginsLeft, 255));
    info.passwordLevel = 3;
    info.charEncodeType = 1;
    return info;
}

// Channel, disk and alarm counts and the type words follow the same rules as in loginInfo, so a
// change to one belongs in both.
OVRIN_DEVICECFG DeviceRecords::deviceConfig(const FleetEntry &entry)
{
    OVRIN_DEVICECFG config;
    std::memset(&config, 0, sizeof(config));
    config.size = sizeof(config);
    copyText(config.deviceName, sizeof(config.deviceName), entry.deviceName);
    config.deviceId = 255;
    copyText(config.serialNumber, sizeof(config.serialNumber), entry.serial);
    config.softwareVersion = entry.versionWord;
    config.softwareBuildDate = entry.buildWord;
    config.dspVersion = 0x00070003;
    config.dspBuildDate = entry.buildWord;
    config.hardwareVersion = 0x00000100;
    config.alarmInCount = entry.kind == "alarmPanel" ? 8 : 1;
    config.alarmOutCount = 1;
    config.rs485Count = 1;
    config.networkPortCount = 1;
    config.diskCount = entry.ipChannels > 0 || entry.kind == "dvr" ? 1 : 0;
    config.deviceKind = static_cast<uint8_t>(entry.typeWord & 0xFF);
    config.analogChannelCount = static_cast<uint8_t>(entry.analogChannels);
    config.startChannel = 1;
    config.audioCount = entry.analogChannels > 0 ? 1 : 0;
    config.ipChannelCountLow = static_cast<uint8_t>(entry.ipChannels & 0xFF);
    config.ipChannelCountHigh = static_cast<uint8_t>((entry.ipChannels >> 8) & 0xFF);
    config.deviceType = static_cast<uint16_t>(entry.typeWord);
    copyText(config.deviceTypeName, sizeof(config.deviceTypeName), entry.typeName);
    config.deviceClass = static_cast<uint16_t>(entry.classWord);
    return config;
}

OVRIN_IPPARACFG DeviceRecords::ipParameters(const FleetEntry &entry)
{
    OVRIN_IPPARACFG config;
    std::memset(&config, 0, sizeof(config));
    config.size = sizeof(config);
    // The cap also bounds the loop below, which writes one enable flag per analog channel.
    config.analogChannelCount = std::min(entry.analogChannels, static_cast<int>(OVRIN_MAX_ANALOG_CHANNELS));
    config.ipChannelCount = std::min(entry.ipChannels, static_cast<int>(OVRIN_MAX_IP_CHANNELS));
    config.startIpChannel = kFirstIpChannel;
    for (int i = 0; i < config.analogChannelCount; ++i)
        config.analogChannelEnable[i] = 1;
    // Runs over the channels in use, not all the device offers; the slots after them keep enable
    // 0.
    for (int i = 0; i < entry.ipChannelsUsed && i < OVRIN_MAX_IP_DEVICES; ++i) {
        OVRIN_IPDEVINFO &device = config.devices[i];
        device.enable = 1;
        copyText(device.userName, sizeof(device.userName), "admin");
        // Cameras behind a recorder sit on loopback addresses the fleet does not use.
        char address[16];
        std::snprintf(address, sizeof(address), "127.0.250.%d", i + 1);
        copyText(device.ipv4Address, sizeof(device.ipv4Address), address);
        device.port = 8000;
        OVRIN_IPCHANNEL_STREAM &stream = config.streams[i];
        // The offline cameras are the last ones in use: with 4 used and 1 offline, indexes 0 to 2
        // are online and 3 is not.
        stream.online = i < entry.ipChannelsUsed - entry.ipChannelsOffline ? 1 : 0;
        // Slots count from 1 and are split like the channel count: index 255 is slot 256, so low
        // is 0 and high is 1.
        stream.slotLow = static_cast<uint8_t>((i + 1) & 0xFF);
        stream.channel = 1;
        stream.slotHigh = static_cast<uint8_t>(((i + 1) >> 8) & 0xFF);
    }
    return config;
}

OVRIN_LEGACY_IDENTITY DeviceRecords::legacyIdentity(const FleetEntry &entry)
{
    OVRIN_LEGACY_IDENTITY identity;
    std::memset(&identity, 0, sizeof(identity));
    identity.size = sizeof(identity);
    // Decimal fields of three digits at text offsets 0, 9, 12 and 15: the platform word's three 10-bit parts and
    // the language kind.
    const unsigned a = (entry.platformWord >> 20) & 0x3FF;
    const unsigned b = (entry.platformWord >> 10) & 0x3FF;
    const unsigned c = entry.platformWord & 0x3FF;
    char text[64];
    // A 10-bit part can reach 1023, whose fourth digit would shift the fields after it, hence the
    // cap at 999. Platform word 0x00100803 has the parts 1, 2 and 3; with language kind 1 the text
    // is "001.00000002003001".
    std::snprintf(text, sizeof(text), "%03u.00000%03u%03u%03u", std::min(a, 999u), std::min(b, 999u), std::min(c, 999u),
                  static_cast<unsigned>(std::min(entry.languageKind, 999)));
    copyText(identity.identityText, sizeof(identity.identityText), text);
    return identity;
}

OVRIN_PLATFORM_INFO DeviceRecords::platformInfo(const FleetEntry &entry)
{
    OVRIN_PLATFORM_INFO info;
    std::memset(&info, 0, sizeof(info));
    info.size = sizeof(info);
    info.languageKind = static_cast<uint32_t>(entry.languageKind);
    info.platformWord = entry.platformWord;
    return info;
}

// A code given in the fleet is returned as it stands, with no check of its length or digits.
// Otherwise eleven words are written as eight hex digits each.
std::string DeviceRecords::firmwareCode(const FleetEntry &entry)
{
    if (!entry.firmwareCode.empty())
        return entry.firmwareCode;
    // The order is the layout: counted from 0, the platform word starts at digit 24 and the
    // version word at digit 64.
    const uint32_t values[11] = {2u,
                                 3u,
                                 1u,
                                 entry.platformWord,
                                 static_cast<uint32_t>(entry.languageKind),
                                 1u,
                                 2u,
                                 0xFFFFFFFFu,
                                 entry.versionWord,
                                 entry.buildWord,
                                 static_cast<uint32_t>(entry.typeWord)};
    std::string code;
    // Eight digits and the terminating zero.
    char part[9];
    for (uint32_t value : values) {
        std::snprintf(part, sizeof(part), "%08x", value);
        code += part;
    }
    return code;
}

} // namespace devsim
