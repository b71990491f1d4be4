/*
 * Collects, by name, the checks and callbacks that areas add to the simulator, each kind in its
 * own list of one process-wide registry. The add functions hand over to claim(), which keeps the
 * first holder of a name and reports a later one with both source places. Lookups by name scan a
 * list and return a pointer into it, while the plural getters copy a list without the source
 * places. The functions at the end build ready checks for JSON values. Nothing here locks, so
 * registration must not overlap with reads from other threads.
 */
#include "AreaRegistry.h"

#include "FleetEntry.h"

namespace devsim {

AreaRegistry &AreaRegistry::instance()
{
    // Built on the first call: the registration macros get here while statics of other .cpp files
    // are initialised, in an order the language does not fix between files.
    static AreaRegistry registry;
    return registry;
}

// Names clash only within one list, so a device start and a device control may both be called
// "discovery".
template <typename Value>
bool AreaRegistry::claim(std::vector<std::pair<std::string, Entry<Value>>> &list, const char *kind,
                         const std::string &name, Value value, const SourcePlace &where)
{
    for (const auto &item : list) {
        if (item.first == name) {
            noteRegistrationConflict(std::string(kind) + " \"" + name + "\"", item.second.where, where);
            return false;
        }
    }
    list.emplace_back(name, Entry<Value>{std::move(value), where});
    return true;
}

bool AreaRegistry::addFleetMember(const std::string &name, JsonCheck check, SourcePlace where)
{
    // Core names are not in m_members, so claim() alone would let an area take one.
    if (isCoreFleetMember(name)) {
        noteRegistrationConflict("fleet member \"" + name + "\"", SourcePlace{"FleetEntry.cpp", 0}, where);
        return false;
    }
    return claim(m_members, "fleet member", name, std::move(check), where);
}

bool AreaRegistry::addFault(const std::string &name, JsonCheck check, SourcePlace where)
{
    if (isCoreFault(name)) {
        noteRegistrationConflict("fault \"" + name + "\"", SourcePlace{"FleetEntry.cpp", 0}, where);
        return false;
    }
    return claim(m_faults, "fault", name, std::move(check), where);
}

bool AreaRegistry::addDeviceCheck(const std::string &name, DeviceCheck check, SourcePlace where)
{
    return claim(m_deviceChecks, "device check", name, std::move(check), where);
}

bool AreaRegistry::addDeviceStart(const std::string &name, DeviceStart start, SourcePlace where)
{
    return claim(m_deviceStarts, "device start", name, std::move(start), where);
}

bool AreaRegistry::addSimulatorStart(const std::string &name, SimulatorStart start, SourcePlace where)
{
    return claim(m_simulatorStarts, "simulator start", name, std::move(start), where);
}

bool AreaRegistry::addDeviceControl(const std::string &name, DeviceControl control, SourcePlace where)
{
    return claim(m_deviceControls, "device control", name, std::move(control), where);
}

bool AreaRegistry::addDeviceUdpPorts(const std::string &name, DeviceUdpPorts ports, SourcePlace where)
{
    return claim(m_deviceUdpPorts, "device UDP ports", name, std::move(ports), where);
}

// Null for a name that is not registered. The pointer leads into the vector, so a later add that
// makes the vector grow leaves it dangling; the same goes for fleetMember() and fault().
const DeviceControl *AreaRegistry::deviceControl(const std::string &name) const
{
    for (const auto &item : m_deviceControls) {
        if (item.first == name)
            return &item.second.value;
    }
    return nullptr;
}

const JsonCheck *AreaRegistry::fleetMember(const std::string &name) const
{
    for (const auto &item : m_members) {
        if (item.first == name)
            return &item.second.value;
    }
    return nullptr;
}

const JsonCheck *AreaRegistry::fault(const std::string &name) const
{
    for (const auto &item : m_faults) {
        if (item.first == name)
            return &item.second.value;
    }
    return nullptr;
}

template <typename Value>
std::vector<std::pair<std::string, Value>> AreaRegistry::valuesOf(
    const std::vector<std::pair<std::string, Entry<Value>>> &list)
{
    std::vector<std::pair<std::string, Value>> values;
    for (const auto &item : list)
        values.emplace_back(item.first, item.second.value);
    return values;
}

std::vector<std::pair<std::string, DeviceCheck>> AreaRegistry::deviceChecks() const
{
    return valuesOf(m_deviceChecks);
}

std::vector<std::pair<std::string, DeviceStart>> AreaRegistry::deviceStarts() const
{
    return valuesOf(m_deviceStarts);
}

std::vector<std::pair<std::string, SimulatorStart>> AreaRegistry::simulatorStarts() const
{
    return valuesOf(m_simulatorStarts);
}

std::vector<std::pair<std::string, DeviceUdpPorts>> AreaRegistry::deviceUdpPorts() const
{
    return valuesOf(m_deviceUdpPorts);
}

JsonCheck jsonIsBool()
{
    return [](const Json::Value &value, std::string &error) {
        // Set before the test, here and in the checks below, so error holds text even on success
        // and means something only after false.
        error = "must be true or false";
        return value.isBool();
    };
}

JsonCheck jsonIsText(size_t maxLength)
{
    return [maxLength](const Json::Value &value, std::string &error) {
        error = "must be a text of at most " + std::to_string(maxLength) + " bytes";
        // size() counts bytes, so an "é" in UTF-8 uses up two of maxLength.
        return value.isString() && value.asString().size() <= maxLength;
    };
}

JsonCheck jsonIsInt(int low, int high)
{
    return [low, high](const Json::Value &value, std::string &error) {
        error = "must be an integer from " + std::to_string(low) + " to " + std::to_string(high);
        // isInt() has to come first: 3000000000 fails it, while asInt() would throw. With 1 to
        // 3600, both ends pass and 0 and 3601 are refused.
        return value.isInt() && value.asInt() >= low && value.asInt() <= high;
    };
}

JsonCheck jsonIsTextList()
{
    return [](const Json::Value &value, std::string &error) {
        error = "must be a list of texts";
        if (!value.isArray())
            return false;
        // An empty list passes, as no item fails.
        for (const Json::Value &item : value) {
            if (!item.isString())
                return false;
        }
        return true;
    };
}

} // namespace devsim
