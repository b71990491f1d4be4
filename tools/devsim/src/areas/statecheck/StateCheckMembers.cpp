// The state-check area's fleet-file members: "stateCheck" (what the state check finds) and "closedPorts" (service
// ports the device does not listen on, by number or by name: "sdk", "http", "rtsp", "telnet").

#include "AreaRegistry.h"
#include "Device.h"
#include "StateProfile.h"

#include <string>
#include <vector>

namespace {

using devsim::FleetEntry;

// The shape of a "stateCheck" member; whether its channels exist is known only per device, when it starts.
bool checkStateMember(const Json::Value &value, std::string &error)
{
    FleetEntry wide;
    wide.analogChannels = 32;
    wide.ipChannelsUsed = 64;
    devsim::StateProfile profile = devsim::defaultStateProfile(wide);
    return devsim::applyStateProfile(value, profile, error);
}

bool checkClosedPorts(const Json::Value &value, std::string &error)
{
    bool good = value.isArray();
    for (const Json::Value &item : value) {
        const bool number = item.isInt() && item.asInt() >= 1 && item.asInt() <= 65535;
        const bool name = item.isString()
            && (item.asString() == "sdk" || item.asString() == "http" || item.asString() == "rtsp"
                || item.asString() == "telnet");
        good = good && (number || name);
    }
    if (!good)
        error = "must be a list of port numbers or of the names sdk, http, rtsp, telnet";
    return good;
}

// A number in "closedPorts" names one of the ports the entry gives; a free port (0) has no number before it opens.
bool hasPort(const FleetEntry &entry, int port)
{
    for (const int own : {entry.sdkPort, entry.httpPort, entry.effectiveRtspPort(), entry.effectiveTelnetPort()}) {
        if (own != 0 && own == port)
            return true;
    }
    return false;
}

// What the members ask of this device: channels it has and ports it listens on.
bool checkDevice(const FleetEntry &entry, std::string &error)
{
    const Json::Value &state = entry.areaMember(devsim::kStateCheckMember);
    devsim::StateProfile profile = devsim::defaultStateProfile(entry);
    if (!state.isNull() && !devsim::applyStateProfile(state, profile, error))
        return false;
    for (const Json::Value &item : entry.areaMember(devsim::kClosedPortsMember)) {
        if (item.isInt() && !hasPort(entry, item.asInt())) {
            error = "closedPorts: the device has no port " + std::to_string(item.asInt());
            return false;
        }
    }
    return true;
}

// The members were checked before anything opened; a port not found here is one that could not open (and is named
// as such).
bool startDevice(devsim::Device &device, std::string &error)
{
    std::vector<std::string> ports;
    for (const Json::Value &item : device.state().entry().areaMember(devsim::kClosedPortsMember))
        ports.push_back(item.isString() ? item.asString() : std::to_string(item.asInt()));
    const std::vector<std::string> unknown = device.closePorts(ports);
    if (!unknown.empty()) {
        error = "closedPorts: the device does not listen on port " + unknown.front();
        return false;
    }
    return true;
}

} // namespace

DEVSIM_REGISTER_FLEET_MEMBER(devsim::kStateCheckMember, checkStateMember);
DEVSIM_REGISTER_FLEET_MEMBER(devsim::kClosedPortsMember, checkClosedPorts);
DEVSIM_REGISTER_DEVICE_CHECK("stateCheck", checkDevice);
DEVSIM_REGISTER_DEVICE_START("stateCheck", startDevice);
