#pragma once

namespace CorvexPlugin {

// The kind of a device check, passed as a plain int.
enum DeviceCheckType {
    StateCheck = 5,   // SDK login, work state, disk configuration, logout
    NetworkCheck = 7, // ICMP echo for the test period
    PortCheck = 8     // a TCP connection to each of the device's ports
};

} // namespace CorvexPlugin
