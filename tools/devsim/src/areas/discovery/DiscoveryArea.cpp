/*
 * Gives each starting device a discovery station and, on request, a simulator one group endpoint
 * that passes inquiries on to the stations of all its devices. A device start reads its profile
 * and port from the fleet entry, opens the station and files it in g_stations, where the group
 * handler and the control actions look it up through DiscoveryArea::station. The group has to be
 * set before the simulator starts, because the start consumes the setting. One mutex guards both
 * maps, and these hold weak pointers, so an endpoint or station that is gone reads as null.
 */
#include "DiscoveryArea.h"

#include "AreaRegistry.h"
#include "Device.h"
#include "Simulator.h"

#include "QuarnProtocol.h"

#include <map>
#include <mutex>

namespace devsim {

namespace {

struct Group {
    std::string address = "127.0.0.1";
    int port = -1;
    std::weak_ptr<UdpEndpoint> endpoint; // the simulator owns it
};

// Guards both maps below. It is not recursive and DiscoveryArea::station takes it, so that method
// must not be called with the lock held.
std::mutex g_mutex;
// Set before a start and used up by it, so a later simulator at the same address starts without one.
std::map<const Simulator *, Group> g_groups;
// The stations of the devices started last at each address (owned by the devices' endpoints).
std::map<const Device *, std::weak_ptr<DiscoveryStation>> g_stations;

// Tries the value on a throwaway default profile and keeps only the verdict, so the fleet member
// and the fault accept exactly what merge accepts.
JsonCheck profileCheck()
{
    return [](const Json::Value &value, std::string &error) {
        DiscoveryProfile profile;
        std::string problem;
        if (profile.merge(value, problem))
            return true;
        error = "must be an object of discovery members (" + problem + ")";
        return false;
    };
}

DEVSIM_REGISTER_FLEET_MEMBER("discovery", profileCheck());
// The range makes the cast to uint16_t in discoveryPortOf lossless.
DEVSIM_REGISTER_FLEET_MEMBER("discoveryPort", jsonIsInt(0, 65535));
// Live changes of the record and the discovery faults, over the fleet's own members.
DEVSIM_REGISTER_FAULT("discovery", profileCheck());

// The member's port, else the protocol's; a device on a free SDK port takes a free one (tests on free ports).
uint16_t discoveryPortOf(const FleetEntry &entry)
{
    const Json::Value &chosen = entry.areaMember("discoveryPort");
    // An explicit 0 counts as a chosen port too, so it asks for a free one even when the SDK port
    // is fixed.
    return static_cast<uint16_t>(chosen.isInt() ? chosen.asInt()
                                                : (entry.sdkPort == 0 ? 0 : QuarnWire::kDiscoveryPort));
}

std::vector<DeviceUdpPort> discoveryEndpoints(const FleetEntry &entry)
{
    return {DeviceUdpPort{discoveryPortOf(entry), false}};
}

DEVSIM_REGISTER_DEVICE_UDP_PORTS("discovery port", discoveryEndpoints);

DEVSIM_REGISTER_DEVICE_START("discovery", [](Device &device, std::string &error) {
    DiscoveryProfile profile;
    uint16_t port = 0;
    {
        // Profile and port are copied under the state lock, which is released before the station
        // is created and opened.
        std::lock_guard<std::mutex> lock(device.state().mutex());
        const FleetEntry &entry = device.state().entry();
        const Json::Value &members = entry.areaMember("discovery");
        std::string ignored;
        if (members.isObject())
            profile.merge(members, ignored); // checked when the fleet was read
        port = discoveryPortOf(entry);
    }
    auto station = std::make_shared<DiscoveryStation>(device, profile);
    const bool opened = station->open(port, error);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (!opened) {
        // Drops the entry of an earlier start, so a lookup cannot return that start's station
        // after this one failed.
        g_stations.erase(&device);
        error = "discovery port " + error;
        return false;
    }
    g_stations[&device] = station;
    return true;
});

DEVSIM_REGISTER_SIMULATOR_START("discoveryGroup", [](Simulator &simulator, std::string &error) {
    Group group;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        group = g_groups[&simulator];
        // Resetting the port uses the setting up: a second start without another setGroup sees -1
        // and opens nothing. Clearing the endpoint makes groupPort return 0 until a new one is
        // open.
        g_groups[&simulator].port = -1;
        g_groups[&simulator].endpoint.reset();
    }
    if (group.port < 0)
        return true;
    // The handler keeps this raw pointer, so the simulator has to outlive the endpoint.
    Simulator *owner = &simulator;
    auto endpoint = simulator.openUdp(
        group.address, static_cast<uint16_t>(group.port),
        [owner](UdpEndpoint &, const udp::endpoint &from, const std::string &data) {
            // Only inquiries travel through the group.
            if (data.size() <= 5
                || static_cast<uint8_t>(data[5]) != static_cast<uint8_t>(QuarnWire::MessageType::Inquiry))
                return;
            // Each station gets the inquirer's address along with the data; devices without a
            // station are skipped.
            for (const auto &device : owner->devices()) {
                if (auto station = DiscoveryArea::station(*device))
                    station->deliver(data, from);
            }
        },
        error);
    if (!endpoint) {
        error = "discovery group " + error;
        return false;
    }
    // The lock was released while the endpoint was being opened, so it is taken again to store the
    // result.
    std::lock_guard<std::mutex> lock(g_mutex);
    g_groups[&simulator].endpoint = endpoint;
    return true;
});

DEVSIM_REGISTER_DEVICE_CONTROL("discovery",
                               [](Device &device, const std::string &method, const Json::Value &, Json::Value &reply,
                                  std::string &error) {
                                   const auto station = DiscoveryArea::station(device);
                                   if (!station || method != "GET") {
                                       error = station ? "GET only; live changes are the fault \"discovery\""
                                                       : "the device has no discovery port";
                                       return false;
                                   }
                                   // The responder supplies the members, and the port is added
                                   // because it may have been picked freely at opening.
                                   reply = station->responder().toJson();
                                   reply["port"] = station->port();
                                   return true;
                               });

DEVSIM_REGISTER_DEVICE_CONTROL("discovery/log",
                               [](Device &device, const std::string &method, const Json::Value &, Json::Value &reply,
                                  std::string &error) {
                                   const auto station = DiscoveryArea::station(device);
                                   if (!station) {
                                       error = "the device has no discovery port";
                                       return false;
                                   }
                                   if (method == "GET") {
                                       reply = station->responder().commandLog();
                                       return true;
                                   }
                                   if (method == "DELETE") {
                                       station->responder().clearCommandLog();
                                       reply = Json::Value(Json::objectValue);
                                       return true;
                                   }
                                   error = "GET or DELETE";
                                   return false;
                               });

} // namespace

// Only records the wish; nothing is opened until the simulator starts, and an endpoint already
// open is left as it is.
void DiscoveryArea::setGroup(Simulator &simulator, const std::string &address, int port)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_groups[&simulator].address = address;
    g_groups[&simulator].port = port;
}

// Returns the port actually opened, which is how a caller who asked for port 0 learns the number;
// 0 means that no group endpoint is open.
uint16_t DiscoveryArea::groupPort(Simulator &simulator)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto found = g_groups.find(&simulator);
    const auto endpoint = found == g_groups.end() ? nullptr : found->second.endpoint.lock();
    return endpoint ? endpoint->port() : 0;
}

std::shared_ptr<DiscoveryStation> DiscoveryArea::station(const Device &device)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto found = g_stations.find(&device);
    // Null covers both a device with no entry and one whose station has been destroyed. A non-null
    // result keeps the station alive while the caller holds it.
    return found == g_stations.end() ? nullptr : found->second.lock();
}

} // namespace devsim
