#ifndef DEVSIM_STATE_PROFILE_H
#define DEVSIM_STATE_PROFILE_H

// What a simulated device reports to a state check: its device state, its disks and its channels. Built from the
// device's kind and channel layout, then changed by the fleet file's "stateCheck" member.

#include "FleetEntry.h"

#include <json/json.h>

#include <string>
#include <vector>

namespace devsim {

struct DiskProfile {
    int capacityMb = 0;
    int freeMb = 0;
    int status = 0; // OvrinDiskStatus
};

struct ChannelProfile {
    uint32_t channelNo = 0;
    bool recording = true;
    bool signalLost = false;
    bool hardwareFault = false;
    int bitRate = 0;                  // bits per second
    std::vector<std::string> clients; // up to 6 addresses
    int ipcLinks = 0;
    bool exceedMaxLinks = false;
};

struct StateProfile {
    int deviceState = 0; // OvrinDeviceState
    std::vector<DiskProfile> disks;
    std::vector<ChannelProfile> channels;
};

StateProfile defaultStateProfile(const FleetEntry &entry);

// Applies a "stateCheck" object, for example
//   {"deviceState": "cpuAbnormal", "disks": ["healthy", "abnormal", "sleeping", "full"],
//    "signalLost": [2], "notRecording": [3], "bitRates": {"1": 4194304}, "clients": {"1": ["127.0.0.1"]}}
// False with a message that names the member ("stateCheck: the device has no channel 2"), the same whether the
// member's own check or the device's finds the slip.
bool applyStateProfile(const Json::Value &value, StateProfile &profile, std::string &error);

// The fleet-file member that changes the defaults, and the one that turns service ports off.
constexpr const char *kStateCheckMember = "stateCheck";
constexpr const char *kClosedPortsMember = "closedPorts";

class DeviceState;
// The profile a device answers with: the default of its kind changed by its "stateCheck" member.
StateProfile stateProfileOf(const DeviceState &device);

} // namespace devsim

#endif
