#ifndef DEVSIM_AREA_REGISTRY_H
#define DEVSIM_AREA_REGISTRY_H

// What an area adds besides commands and resources: its own fleet-file members and faults (kept as checked JSON
// in FleetEntry::areaMembers and Faults::areaFaults, read back with areaMember() / areaFault()), and the work it
// starts with each device or once with the simulator (UDP endpoints, timers, traffic the device starts itself).
// Register with the macros at the end, at namespace scope of a .cpp below tools/devsim/src/areas/<area>/.

#include "Registry.h"

#include <json/json.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace devsim {

class Device;
class Simulator;
struct FleetEntry;

// Checks one member's value; false with what the value must be ("must be a list of texts"), or with a message that
// names the member itself ("stateCheck: the device has no channel 2"), taken as it stands.
using JsonCheck = std::function<bool(const Json::Value &value, std::string &error)>;
// Checks what an area's members ask of the device they are given for (a channel it has, one of its ports), which
// the members' own checks cannot know; false with a message naming the member. Runs for every device before the
// simulator opens anything, so a fleet with one member that cannot be carried out starts nothing.
using DeviceCheck = std::function<bool(const FleetEntry &entry, std::string &error)>;
// Runs when a device has opened its listeners, on the caller's thread before the I/O threads run.
using DeviceStart = std::function<bool(Device &device, std::string &error)>;
// Runs once when the simulator starts, after the devices (shared sockets, fleet-wide traffic).
using SimulatorStart = std::function<bool(Simulator &simulator, std::string &error)>;
// One UDP endpoint an area opens on a device's address, for the open-file budget: its port (0: a free one) and
// whether it opens only later (a transfer that begins when a server answers).
struct DeviceUdpPort {
    uint16_t port = 0;
    bool later = false;
};
// The UDP endpoints an area opens for the device of this entry.
using DeviceUdpPorts = std::function<std::vector<DeviceUdpPort>(const FleetEntry &entry)>;
// Answers the control interface's /devices/<address>/<name> for an area (method "GET", "PUT", "POST", "DELETE";
// body null unless one was sent); false with a message answers 400.
using DeviceControl = std::function<bool(Device &device, const std::string &method, const Json::Value &body,
                                         Json::Value &reply, std::string &error)>;

class AreaRegistry
{
public:
    static AreaRegistry &instance();

    // Each refuses (and notes the conflict of) a name taken already, also by the simulator's own members.
    bool addFleetMember(const std::string &name, JsonCheck check, SourcePlace where = SourcePlace());
    bool addFault(const std::string &name, JsonCheck check, SourcePlace where = SourcePlace());
    bool addDeviceCheck(const std::string &name, DeviceCheck check, SourcePlace where = SourcePlace());
    bool addDeviceStart(const std::string &name, DeviceStart start, SourcePlace where = SourcePlace());
    bool addSimulatorStart(const std::string &name, SimulatorStart start, SourcePlace where = SourcePlace());
    bool addDeviceControl(const std::string &name, DeviceControl control, SourcePlace where = SourcePlace());
    // Named as the refusal of a shared port names it ("discovery port").
    bool addDeviceUdpPorts(const std::string &name, DeviceUdpPorts ports, SourcePlace where = SourcePlace());

    const JsonCheck *fleetMember(const std::string &name) const;
    const JsonCheck *fault(const std::string &name) const;
    std::vector<std::pair<std::string, DeviceCheck>> deviceChecks() const;
    std::vector<std::pair<std::string, DeviceStart>> deviceStarts() const;
    std::vector<std::pair<std::string, SimulatorStart>> simulatorStarts() const;
    std::vector<std::pair<std::string, DeviceUdpPorts>> deviceUdpPorts() const;
    const DeviceControl *deviceControl(const std::string &name) const;

private:
    template <typename Value>
    struct Entry {
        Value value;
        SourcePlace where;
    };
    template <typename Value>
    static std::vector<std::pair<std::string, Value>> valuesOf(
        const std::vector<std::pair<std::string, Entry<Value>>> &list);
    template <typename Value>
    static bool claim(std::vector<std::pair<std::string, Entry<Value>>> &list, const char *kind,
                      const std::string &name, Value value, const SourcePlace &where);

    std::vector<std::pair<std::string, Entry<JsonCheck>>> m_members;
    std::vector<std::pair<std::string, Entry<JsonCheck>>> m_faults;
    std::vector<std::pair<std::string, Entry<DeviceCheck>>> m_deviceChecks;
    std::vector<std::pair<std::string, Entry<DeviceStart>>> m_deviceStarts;
    std::vector<std::pair<std::string, Entry<SimulatorStart>>> m_simulatorStarts;
    std::vector<std::pair<std::string, Entry<DeviceControl>>> m_deviceControls;
    std::vector<std::pair<std::string, Entry<DeviceUdpPorts>>> m_deviceUdpPorts;
};

// Ready checks for the common member types.
JsonCheck jsonIsBool();
JsonCheck jsonIsText(size_t maxLength = 255);
JsonCheck jsonIsInt(int low, int high);
JsonCheck jsonIsTextList();

} // namespace devsim

// clang-format off
// DEVSIM_REGISTER_FLEET_MEMBER("announceSeconds", devsim::jsonIsInt(1, 3600));
#define DEVSIM_REGISTER_FLEET_MEMBER(name, check) \
    static const bool DEVSIM_UNIQUE(devsimMember_) = \
        ::devsim::AreaRegistry::instance().addFleetMember(name, check, DEVSIM_HERE)
// DEVSIM_REGISTER_FAULT("bootLoaderSilent", devsim::jsonIsBool());
#define DEVSIM_REGISTER_FAULT(name, check) \
    static const bool DEVSIM_UNIQUE(devsimFault_) = ::devsim::AreaRegistry::instance().addFault(name, check, DEVSIM_HERE)
// DEVSIM_REGISTER_DEVICE_CHECK("stateCheck", [](const devsim::FleetEntry &entry, std::string &error) { ... });
#define DEVSIM_REGISTER_DEVICE_CHECK(name, check) \
    static const bool DEVSIM_UNIQUE(devsimDeviceCheck_) = \
        ::devsim::AreaRegistry::instance().addDeviceCheck(name, check, DEVSIM_HERE)
// DEVSIM_REGISTER_DEVICE_START("discovery", [](devsim::Device &device, std::string &error) { ...; return true; });
#define DEVSIM_REGISTER_DEVICE_START(name, start) \
    static const bool DEVSIM_UNIQUE(devsimDeviceStart_) = \
        ::devsim::AreaRegistry::instance().addDeviceStart(name, start, DEVSIM_HERE)
// DEVSIM_REGISTER_DEVICE_CONTROL("discovery/log", [](devsim::Device &device, const std::string &method, ...) {...});
#define DEVSIM_REGISTER_DEVICE_CONTROL(name, control) \
    static const bool DEVSIM_UNIQUE(devsimDeviceControl_) = \
        ::devsim::AreaRegistry::instance().addDeviceControl(name, control, DEVSIM_HERE)
// DEVSIM_REGISTER_DEVICE_UDP_PORTS("boot loader", [](const devsim::FleetEntry &entry) { return ...; });
#define DEVSIM_REGISTER_DEVICE_UDP_PORTS(name, ports) \
    static const bool DEVSIM_UNIQUE(devsimDeviceUdpPorts_) = \
        ::devsim::AreaRegistry::instance().addDeviceUdpPorts(name, ports, DEVSIM_HERE)
#define DEVSIM_REGISTER_SIMULATOR_START(name, start) \
    static const bool DEVSIM_UNIQUE(devsimSimulatorStart_) = \
        ::devsim::AreaRegistry::instance().addSimulatorStart(name, start, DEVSIM_HERE)
// clang-format on

#endif
