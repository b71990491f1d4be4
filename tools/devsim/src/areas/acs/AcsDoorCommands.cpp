// Door records of access controllers: commands 2108 / 2109, one 128-byte record per door, the door number as
// channel (1 .. the fleet member "doors").

#include "AcsDocument.h"
#include "DeviceRecords.h"
#include "DeviceState.h"
#include "Registry.h"

#include "OvrinAcsRecords.h"

#include <cstdio>
#include <cstring>

namespace {

namespace acs = devsim::acs;

std::string defaultDoor(const devsim::DeviceState &, int door)
{
    OVRIN_DOOR_CFG record;
    memset(&record, 0, sizeof record);
    record.size = sizeof record;
    snprintf(record.doorName, sizeof record.doorName, "Door %d", door);
    record.magneticState = OVRIN_DOOR_ALWAYS_CLOSED;
    record.exitButtonState = OVRIN_DOOR_ALWAYS_OPEN;
    record.openDuration = 5;
    record.openAlarmTimeout = 30;
    // Bytes the system does not know must come back as they are.
    for (size_t i = 0; i < sizeof record.reserved64; ++i)
        record.reserved64[i] = uint8_t(0xA0 + (i + size_t(door)) % 16);
    return devsim::DeviceRecords::bytes(record);
}

devsim::CommandSpec doorSpec()
{
    devsim::CommandSpec spec;
    spec.getCommand = OVRIN_GET_DOORCFG;
    spec.setCommand = OVRIN_SET_DOORCFG;
    spec.size = sizeof(OVRIN_DOOR_CFG);
    spec.scope = devsim::Scope::Channel;
    spec.supported = acs::isAccessController;
    spec.build = defaultDoor;
    spec.hasChannel = [](const devsim::DeviceState &device, int door) {
        return door >= 1 && door <= acs::doorCount(device);
    };
    return spec;
}

DEVSIM_REGISTER_COMMAND(doorSpec());

} // namespace
