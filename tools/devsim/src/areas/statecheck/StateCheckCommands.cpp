// The device state checks: the work state (device-config command 6189) and the disk configuration (command 4153),
// answered from the device's state profile.

#include "DeviceRecords.h"
#include "DeviceState.h"
#include "Registry.h"
#include "StateProfile.h"

#include "OvrinErrors.h"
#include "OvrinStateRecords.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

namespace {

using devsim::ChannelProfile;
using devsim::DeviceState;
using devsim::StateProfile;

void fillChannel(OVRIN_CHANNELSTATE_V40 &out, const ChannelProfile &channel)
{
    out.recordState = channel.recording ? 1 : 0;
    out.signalState = channel.signalLost ? 1 : 0;
    out.hardwareState = channel.hardwareFault ? 1 : 0;
    out.bitRate = channel.bitRate;
    for (int i = 0; i < OVRIN_MAX_CHANNEL_CLIENTS; ++i) {
        const std::string address = i < static_cast<int>(channel.clients.size()) ? channel.clients[i] : "0.0.0.0";
        devsim::DeviceRecords::copyText(out.clients[i].address, sizeof(out.clients[i].address), address);
    }
    out.ipcLinkCount = channel.ipcLinks;
    out.exceedMaxLink = channel.exceedMaxLinks ? 1 : 0;
    out.channelNo = channel.channelNo;
}

std::string buildWorkState(const StateProfile &profile)
{
    auto record = std::make_unique<OVRIN_WORKSTATE_V40>();
    // Zeroed first so that fields and padding not set below go out as zeros, not as leftover
    // memory.
    std::memset(record.get(), 0, sizeof(OVRIN_WORKSTATE_V40));
    record->size = sizeof(OVRIN_WORKSTATE_V40);
    record->deviceState = static_cast<uint32_t>(profile.deviceState);
    // Channels beyond the record's fixed array are left out.
    const size_t count = std::min<size_t>(profile.channels.size(), OVRIN_MAX_WORKSTATE_CHANNELS);
    for (size_t i = 0; i < count; ++i)
        fillChannel(record->channels[i], profile.channels[i]);
    // Marks the end of the list, since a zeroed slot alone would read as channel number 0. With 3
    // channels the mark goes in slot 3; a full array has no room for one and gets none.
    if (count < OVRIN_MAX_WORKSTATE_CHANNELS)
        record->channels[count].channelNo = 0xFFFFFFFFu;
    return devsim::DeviceRecords::bytes(*record);
}

std::string buildDisks(const StateProfile &profile)
{
    OVRIN_HDCFG_V50 record;
    std::memset(&record, 0, sizeof(record));
    record.size = sizeof(record);
    const size_t count = std::min<size_t>(profile.disks.size(), OVRIN_MAX_DISKS);
    // Counts the disks actually written, which is fewer than the profile's when it has more than
    // OVRIN_MAX_DISKS.
    record.diskCount = static_cast<uint32_t>(count);
    for (size_t i = 0; i < count; ++i) {
        // Disk numbers start at 1: the first entry in the profile becomes hdNo 1.
        record.disks[i].hdNo = static_cast<uint32_t>(i + 1);
        record.disks[i].capacity = profile.disks[i].capacityMb;
        record.disks[i].freeSpace = profile.disks[i].freeMb;
        record.disks[i].status = profile.disks[i].status;
    }
    return devsim::DeviceRecords::bytes(record);
}

devsim::DeviceConfigReply workState(DeviceState &device, const devsim::DeviceConfigRequest &request)
{
    devsim::DeviceConfigReply reply;
    // Stays 0 when the condition is too short to hold a size, and the comparison below then turns
    // the request down. memcpy avoids reading an integer from a possibly unaligned place.
    uint32_t declared = 0;
    if (request.condition.size() >= sizeof(declared))
        std::memcpy(&declared, request.condition.data(), sizeof(declared));
    // The condition must have the exact length of the structure and also declare that length in
    // its first four bytes. This is checked before the output size, so a request wrong in both
    // ways gets the parameter error.
    if (!request.get || request.condition.size() != sizeof(OVRIN_WORKSTATE_COND)
        || declared != sizeof(OVRIN_WORKSTATE_COND)) {
        reply.error = OVRIN_ERROR_PARAMETER;
        return reply;
    }
    // The whole record or nothing: a smaller buffer gets an error, not a shortened record.
    if (request.outSize < sizeof(OVRIN_WORKSTATE_V40)) {
        reply.error = OVRIN_ERROR_BUFFER_TOO_SMALL;
        return reply;
    }
    reply.output = buildWorkState(devsim::stateProfileOf(device));
    return reply;
}

} // namespace

DEVSIM_REGISTER_DEVICE_CONFIG(OVRIN_GET_WORKSTATE, workState);

// The disks belong to the device as a whole, so the builder ignores its int argument.
DEVSIM_REGISTER_COMMAND(devsim::CommandSpec{
    OVRIN_GET_HDCFG, 0, sizeof(OVRIN_HDCFG_V50), devsim::Scope::Device, nullptr,
    [](const DeviceState &device, int) { return buildDisks(devsim::stateProfileOf(device)); }, nullptr});
