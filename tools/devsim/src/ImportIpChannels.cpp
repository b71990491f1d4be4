// IP-channel parameters of recorders (read 1062, write 1063): the slots a recorder's cameras feed.
#include "DeviceState.h"
#include "Registry.h"

#include "OvrinErrors.h"
#include "OvrinRecords.h"

#include <cstdio>
#include <cstring>

namespace devsim {
namespace {

std::string buildIpChannels(const DeviceState &device, int)
{
    OVRIN_IPPARACFG block;
    std::memset(&block, 0, sizeof block);
    block.size = sizeof block;
    const FleetEntry &entry = device.entry();
    // The second bound keeps an entry with more cameras than the block has places for from writing
    // past the arrays.
    for (int slot = 1; slot <= entry.ipChannelsUsed && slot <= OVRIN_MAX_IP_DEVICES; ++slot) {
        OVRIN_IPDEVINFO &camera = block.devices[slot - 1];
        camera.enable = 1;
        std::snprintf(camera.ipv4Address, sizeof camera.ipv4Address, "127.200.0.%d", slot);
        std::snprintf(camera.userName, sizeof camera.userName, "admin");
        camera.port = 8000;
        OVRIN_IPCHANNEL_STREAM &stream = block.streams[slot - 1];
        stream.slotLow = uint8_t(slot);
        stream.channel = 1;
    }
    return std::string(reinterpret_cast<const char *>(&block), sizeof block);
}

// The search stops after size bytes, so a field filled to its last byte is told apart without
// reading beyond it.
bool terminated(const char *field, size_t size)
{
    return std::memchr(field, '\0', size) != nullptr;
}

// A recorder takes a camera only into one of its own slots, with an address and NUL-terminated texts.
int checkIpChannels(const DeviceState &device, int, const std::string &, std::string &incoming)
{
    if (incoming.size() != sizeof(OVRIN_IPPARACFG))
        return OVRIN_ERROR_PARAMETER;
    OVRIN_IPPARACFG block;
    // Copied into a real structure, since the string's bytes carry no promise of its alignment.
    // The size check above makes the copy exact.
    std::memcpy(&block, incoming.data(), sizeof block);
    const int slots = device.entry().ipChannels;
    for (int i = 0; i < OVRIN_MAX_IP_DEVICES; ++i) {
        const OVRIN_IPDEVINFO &camera = block.devices[i];
        if (!camera.enable)
            continue;
        // The index counts from 0, so a recorder with 4 slots takes entries 0 to 3 and refuses an
        // enabled entry 4. Disabled entries were skipped above, whatever they hold.
        if (i >= slots || !terminated(camera.userName, sizeof camera.userName)
            || !terminated(camera.password, sizeof camera.password)
            || !terminated(camera.ipv4Address, sizeof camera.ipv4Address) || camera.ipv4Address[0] == '\0')
            return OVRIN_ERROR_PARAMETER;
    }
    return 0;
}

} // namespace

DEVSIM_REGISTER_COMMAND(CommandSpec{OVRIN_GET_IPPARACFG, OVRIN_SET_IPPARACFG, sizeof(OVRIN_IPPARACFG), Scope::Device,
                                    [](const DeviceState &device) { return device.entry().ipChannels > 0; },
                                    buildIpChannels, checkIpChannels});

} // namespace devsim
