#ifndef DEVSIM_DISCOVERY_AREA_H
#define DEVSIM_DISCOVERY_AREA_H

#include "DiscoveryStation.h"

#include <cstdint>
#include <string>

namespace devsim {

class Device;
class Simulator;

// LAN discovery for a fleet: a station on every device's own address, and the group endpoint that stands in for
// the protocol's multicast group on loopback (an inquiry sent there reaches every device of the simulator, and
// each answers from its own address). Fleet members "discovery" and "discoveryPort", fault "discovery", control
// actions "discovery" and "discovery/log"; see docs/device-protocol.md.
class DiscoveryArea
{
public:
    // Before start: the group endpoint of this simulator (port 0: a free port; negative: none, the default).
    static void setGroup(Simulator &simulator, const std::string &address, int port);
    static uint16_t groupPort(Simulator &simulator);
    // The station of a device, null when it has none (its discovery port could not be opened).
    static std::shared_ptr<DiscoveryStation> station(const Device &device);
};

} // namespace devsim

#endif
