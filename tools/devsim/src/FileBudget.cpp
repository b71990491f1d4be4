/*
 * Works out how many descriptors a fleet needs and how many the process already holds, so that a
 * start can be weighed against the open-file limit. devicesOpen asks the areas in AreaRegistry for
 * each device's UDP ports and adds the TCP listeners, keeping what opens at start apart from what
 * may open later. held counts the live descriptors. Neither one fills in needed: the caller hands
 * the total to the constructor, which derives the reserve from the limit.
 */
#include "FileBudget.h"

#include "AreaRegistry.h"
#include "FleetEntry.h"
#include "roles/SharedUdpPorts.h"

#include <dirent.h>

#include <algorithm>
#include <map>
#include <set>

namespace devsim {

namespace {

// The shared listeners' kinds, by the port each device asks for.
std::vector<int> sharedTcpPorts(const FleetEntry &entry)
{
    // The position in this list is the kind number devicesOpen collects for free ports, so each
    // service needs a place of its own.
    return {entry.httpPort, entry.effectiveRtspPort(), entry.effectiveTelnetPort()};
}

} // namespace

FileBudget::FileBudget(size_t limit, size_t needed)
    : limit(limit)
    , needed(needed)
    , reserve(reserveFor(limit))
{
}

size_t FileBudget::reserveFor(size_t limit)
{
    // A limit of 1024 keeps 256 back; a limit of 100 would give 25, so the minimum of 32 applies.
    return std::max(kMinReserve, limit / 4);
}

std::string FileBudget::refusal(size_t devices, bool shared) const
{
    return std::to_string(devices) + " devices need " + std::to_string(needed) + " open files ("
        + (shared ? "sharing their HTTP, RTSP, telnet and discovery ports" : "each with ports of its own") + ") and "
        + std::to_string(reserve) + " more kept for connections, but the open-file limit is " + std::to_string(limit)
        + ": raise it (ulimit -n) or start fewer devices";
}

FileBudget::Opens FileBudget::devicesOpen(const std::vector<const FleetEntry *> &fleet, bool shared)
{
    const auto areas = AreaRegistry::instance().deviceUdpPorts();
    Opens opens;
    std::set<int> tcpPorts;
    std::set<size_t> freeKinds;
    std::set<uint16_t> udpPorts;
    // Endpoints on free UDP ports by address: at start, and in all.
    std::map<std::string, std::pair<size_t, size_t>> freeUdp;
    for (const FleetEntry *entry : fleet) {
        opens.atStart += shared ? 1 : 4;
        const std::vector<int> ports = sharedTcpPorts(*entry);
        for (size_t kind = 0; shared && kind < ports.size(); ++kind) {
            if (ports[kind] == 0)
                freeKinds.insert(kind);
            else
                tcpPorts.insert(ports[kind]);
        }
        for (const auto &area : areas) {
            for (const DeviceUdpPort &port : area.second(*entry)) {
                if (!shared) {
                    ++(port.later ? opens.later : opens.atStart);
                } else if (port.port != 0) {
                    // One socket serves the port number for the whole fleet, so it counts as open
                    // at start even if an area marks it as later.
                    udpPorts.insert(port.port);
                } else {
                    auto &onFree = freeUdp[entry->address];
                    onFree.first += port.later ? 0 : 1;
                    ++onFree.second;
                }
            }
        }
    }
    if (!shared)
        return opens;
    // Devices at different addresses can share free ports, so the largest count of one address is
    // enough. With (at start, in all) of (2, 3) and (1, 5), 2 count at start and 5 - 2 = 3 later.
    size_t freeAtStart = 0, freeInAll = 0;
    for (const auto &address : freeUdp) {
        freeAtStart = std::max(freeAtStart, address.second.first);
        freeInAll = std::max(freeInAll, address.second.second);
    }
    opens.atStart += tcpPorts.size() + freeKinds.size() + udpPorts.size() + freeAtStart
        + SharedUdpPorts::kOwnDescriptors;
    // This cannot wrap below zero: in each pair the total is at least the count at start, so the
    // maximum is too.
    opens.later += freeInAll - freeAtStart;
    return opens;
}

std::vector<std::pair<uint16_t, std::string>> FileBudget::udpPorts(const std::vector<const FleetEntry *> &fleet)
{
    std::map<uint16_t, std::string> ports;
    const auto areas = AreaRegistry::instance().deviceUdpPorts();
    for (const FleetEntry *entry : fleet) {
        for (const auto &area : areas) {
            for (const DeviceUdpPort &port : area.second(*entry)) {
                if (port.port != 0)
                    ports.emplace(port.port, area.first);
            }
        }
    }
    return {ports.begin(), ports.end()};
}

std::optional<size_t> FileBudget::held()
{
    DIR *folder = opendir("/proc/self/fd");
    if (!folder)
        return std::nullopt;
    size_t count = 0;
    while (const dirent *item = readdir(folder)) {
        if (item->d_name[0] != '.')
            ++count;
    }
    closedir(folder);
    return count > 0 ? count - 1 : 0; // not the folder's own
}

} // namespace devsim
