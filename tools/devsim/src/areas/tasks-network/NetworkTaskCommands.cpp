// Records the network and platform batch tasks change field by field: the network configuration (1015/1016), the
// GB28181 access of each channel (3249/3250) and the channels' encoding IDs (device config 3251/3252). Every record
// starts from the defaults of docs/device-protocol.md and keeps what is written; the bytes no field names carry a
// per-device pattern, so a test can tell that a task wrote back exactly what it read.

#include "DeviceRecords.h"
#include "DeviceState.h"
#include "Registry.h"

#include "OvrinErrors.h"
#include "OvrinNetworkRecords.h"

#include <cstdio>
#include <cstring>
#include <memory>

namespace devsim {
namespace {

uint32_t seedOf(const DeviceState &device, uint32_t salt)
{
    uint32_t seed = 2166136261u;
    for (unsigned char c : device.entry().serial + "/" + device.entry().address)
        seed = (seed ^ c) * 16777619u;
    return seed ^ (salt * 0x9e3779b9u);
}

void fillPattern(void *data, size_t size, uint32_t seed)
{
    auto *bytes = static_cast<uint8_t *>(data);
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1664525u + 1013904223u;
        bytes[i] = static_cast<uint8_t>(seed >> 24);
    }
}

bool isDottedQuad(const char *field, size_t size)
{
    if (!std::memchr(field, 0, size))
        return false;
    unsigned parts[4];
    char tail = 0;
    if (std::sscanf(field, "%u.%u.%u.%u%c", &parts[0], &parts[1], &parts[2], &parts[3], &tail) != 4)
        return false;
    for (unsigned part : parts) {
        if (part > 255)
            return false;
    }
    return true;
}

// Interface 0 carries the device's address, mask 255.0.0.0 and its SDK port (8000 when it takes a free port); gateway
// 127.0.0.254, DNS 127.0.0.53; the second interface and the unnamed bytes a pattern.
std::string buildNetwork(const DeviceState &device, int)
{
    OVRIN_NETCFG_V30 record;
    fillPattern(&record, sizeof record, seedOf(device, OVRIN_GET_NETCFG_V30));
    record.size = sizeof record;
    OVRIN_ETHERNET_V30 &ethernet = record.ethernet[0];
    DeviceRecords::copyText(ethernet.ipv4Address, sizeof ethernet.ipv4Address, device.entry().address);
    DeviceRecords::copyText(ethernet.ipv4Mask, sizeof ethernet.ipv4Mask, "255.0.0.0");
    ethernet.sdkPort = static_cast<uint16_t>(device.entry().sdkPort ? device.entry().sdkPort : 8000);
    ethernet.mtu = 1500;
    DeviceRecords::copyText(record.dnsServer1, sizeof record.dnsServer1, "127.0.0.53");
    DeviceRecords::copyText(record.dnsServer2, sizeof record.dnsServer2, "");
    DeviceRecords::copyText(record.gatewayAddress, sizeof record.gatewayAddress, "127.0.0.254");
    return DeviceRecords::bytes(record);
}

// The device refuses an address, gateway or port it could not work with (17).
int checkNetwork(const DeviceState &, int, const std::string &, std::string &incoming)
{
    const OVRIN_NETCFG_V30 record = DeviceRecords::fromBytes<OVRIN_NETCFG_V30>(incoming);
    const OVRIN_ETHERNET_V30 &ethernet = record.ethernet[0];
    if (!isDottedQuad(ethernet.ipv4Address, sizeof ethernet.ipv4Address) || ethernet.sdkPort == 0
        || !isDottedQuad(record.gatewayAddress, sizeof record.gatewayAddress))
        return OVRIN_ERROR_PARAMETER;
    return 0;
}

DEVSIM_REGISTER_COMMAND(CommandSpec{OVRIN_GET_NETCFG_V30, OVRIN_SET_NETCFG_V30, sizeof(OVRIN_NETCFG_V30), Scope::Device,
                                    nullptr, buildNetwork, checkNetwork});

// GB28181 off, SIP server 127.0.0.1:5060 of domain "3402000000", registration 3600 s, heartbeat 60 s (3 missed),
// main stream, no password; the rest a pattern.
std::string buildGb28181(const DeviceState &device, int channel)
{
    OVRIN_GB28181_ACCESS record;
    fillPattern(&record, sizeof record, seedOf(device, OVRIN_GET_GB28181_ACCESS + uint32_t(channel) * 7919u));
    record.size = sizeof record;
    record.enable = 0;
    record.transProtocol = 0;
    record.localSipPort = 5060;
    DeviceRecords::copyText(record.sipServerId, sizeof record.sipServerId, "34020000002000000001");
    DeviceRecords::copyText(record.sipServerDomain, sizeof record.sipServerDomain, "3402000000");
    DeviceRecords::copyText(record.sipServerIp, sizeof record.sipServerIp, "127.0.0.1");
    record.sipServerPort = 5060;
    record.protocolVersion = 1;
    DeviceRecords::copyText(record.sipUserName, sizeof record.sipUserName,
                            "3402000000132000000" + std::to_string(channel % 10));
    DeviceRecords::copyText(record.sipUserNotificationId, sizeof record.sipUserNotificationId, "");
    std::memset(record.sipPassword, 0, sizeof record.sipPassword);
    record.registrationValidity = 3600;
    record.heartbeatTime = 60;
    record.maxHeartbeat = 3;
    record.streamType = 1;
    record.accessFlag = 0;
    return DeviceRecords::bytes(record);
}

DEVSIM_REGISTER_COMMAND(CommandSpec{OVRIN_GET_GB28181_ACCESS, OVRIN_SET_GB28181_ACCESS, sizeof(OVRIN_GB28181_ACCESS),
                                    Scope::Channel, nullptr, buildGb28181, nullptr});

DEVSIM_REGISTER_SECRET_FILTER(OVRIN_GET_GB28181_ACCESS, [](std::string &record) {
    if (record.size() == sizeof(OVRIN_GB28181_ACCESS))
        std::fill_n(record.begin() + offsetof(OVRIN_GB28181_ACCESS, sipPassword),
                    sizeof(OVRIN_GB28181_ACCESS::sipPassword), '\0');
});

// The encoding ID of a channel: "3402000000131" + the channel in seven digits; the rest a pattern.
std::string buildEncodingId(const DeviceState &device, int channel)
{
    OVRIN_ENCODING_ID record;
    fillPattern(&record, sizeof record, seedOf(device, OVRIN_GET_ENCODING_IDS + uint32_t(channel) * 104729u));
    record.size = sizeof record;
    char id[24];
    std::snprintf(id, sizeof id, "3402000000131%07d", channel);
    DeviceRecords::copyText(record.encodingId, sizeof record.encodingId, id);
    return DeviceRecords::bytes(record);
}

// The channels the conditions name, each an analog channel of the device; false for a malformed request.
bool channelsOf(const DeviceState &device, const DeviceConfigRequest &request, std::vector<int> &channels)
{
    if (request.count == 0 || request.condition.size() != request.count * sizeof(OVRIN_ENCODING_ID_COND))
        return false;
    for (uint32_t i = 0; i < request.count; ++i) {
        OVRIN_ENCODING_ID_COND condition;
        std::memcpy(&condition, request.condition.data() + i * sizeof condition, sizeof condition);
        const int channel = static_cast<int>(condition.channel);
        if (condition.size != sizeof condition || channel < 1 || channel > device.analogChannels())
            return false;
        channels.push_back(channel);
    }
    return true;
}

DEVSIM_REGISTER_DEVICE_CONFIG(OVRIN_GET_ENCODING_IDS, [](DeviceState &device, const DeviceConfigRequest &request) {
    DeviceConfigReply reply;
    std::vector<int> channels;
    if (!request.get || !channelsOf(device, request, channels)
        || request.outSize < channels.size() * sizeof(OVRIN_ENCODING_ID)) {
        reply.error = OVRIN_ERROR_PARAMETER;
        return reply;
    }
    for (int channel : channels) {
        if (!device.record(OVRIN_GET_ENCODING_IDS, channel))
            device.setRecord(OVRIN_GET_ENCODING_IDS, channel, buildEncodingId(device, channel));
        reply.output += *device.record(OVRIN_GET_ENCODING_IDS, channel);
    }
    return reply;
});

DEVSIM_REGISTER_DEVICE_CONFIG(OVRIN_SET_ENCODING_IDS, [](DeviceState &device, const DeviceConfigRequest &request) {
    DeviceConfigReply reply;
    std::vector<int> channels;
    if (request.get || !channelsOf(device, request, channels)
        || request.input.size() != channels.size() * sizeof(OVRIN_ENCODING_ID)) {
        reply.error = OVRIN_ERROR_PARAMETER;
        return reply;
    }
    for (size_t i = 0; i < channels.size(); ++i) {
        const std::string record = request.input.substr(i * sizeof(OVRIN_ENCODING_ID), sizeof(OVRIN_ENCODING_ID));
        if (DeviceRecords::fromBytes<OVRIN_ENCODING_ID>(record).size != sizeof(OVRIN_ENCODING_ID)) {
            reply.error = OVRIN_ERROR_PARAMETER;
            return reply;
        }
    }
    for (size_t i = 0; i < channels.size(); ++i)
        device.setRecord(OVRIN_GET_ENCODING_IDS, channels[i],
                         request.input.substr(i * sizeof(OVRIN_ENCODING_ID), sizeof(OVRIN_ENCODING_ID)));
    ++device.counters["encodingIdWrites"];
    return reply;
});

} // namespace
} // namespace devsim
