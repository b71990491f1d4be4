#ifndef DEVSIM_DEVICE_H
#define DEVSIM_DEVICE_H

#include "DeviceState.h"
#include "HttpTypes.h"
#include "roles/DeviceTimers.h"
#include "roles/UdpEndpoint.h"

#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <memory>
#include <string>
#include <vector>

namespace devsim {

class Listener;
class SharedPorts;

// One simulated device: its state and its listeners on its own address: the SDK port, the HTTP port, the RTSP port
// (answers OPTIONS) and port 23 (accepts and closes), the last two only for connection checks. Areas add UDP
// endpoints on its address and timers that run on its own strand.
class Device
{
public:
    Device(asio::io_context &io, const FleetEntry &entry);
    ~Device();

    asio::io_context &io() { return m_io; }
    // Later work of this device ("away for 3 s, then back"); cancelled when the simulator stops.
    DeviceTimers &timers() { return m_timers; }
    // A UDP socket on the device's own address (port 0: a free port); it neither receives nor sends while the
    // device is offline and closes with the simulator. With shared ports it is a place on the fleet's shared UDP
    // sockets instead. Null with a message when it cannot be opened.
    std::shared_ptr<UdpEndpoint> openUdp(uint16_t port, UdpEndpoint::Receive receive, std::string &error);
    // The same on the address a network change is taking the device to.
    std::shared_ptr<UdpEndpoint> openUdp(const std::string &address, uint16_t port, UdpEndpoint::Receive receive,
                                         std::string &error);
    // Closes the UDP endpoints and cancels the timers (the simulator stops).
    void stopRoles();
    // Closes every listener of the device's own (a start given up).
    void closeListeners();

    DeviceState &state() { return m_state; }
    const std::string &address() const { return m_state.entry().address; }
    uint16_t sdkPort() const;
    uint16_t httpPort() const;
    uint16_t rtspPort() const;
    uint16_t telnetPort() const;

    // Opens every listener; a port that cannot be opened is added to failures (the others still open).
    // False when none opened. Then runs the areas' device starts; their failures are added too. With shared
    // ports (a fleet larger than the descriptors allow), only the SDK port gets a listener of its own; the
    // HTTP, RTSP and telnet ports are served through the shared listeners.
    bool open(std::vector<std::string> &failures, SharedPorts *shared = nullptr);
    // True when the device serves through shared listeners (its UDP endpoints are shared too).
    bool portsShared() const { return m_shared != nullptr; }
    // Offline: listeners closed so connects are refused; online again: reopened on the same ports.
    void setOffline(bool offline);
    // A network change, with the state's mutex held: the listeners open at the new address and SDK and HTTP ports
    // (0 keeps a port) while the old ones still serve; then the old ones close and the entry follows. False with a
    // message, and nothing changed, when one cannot open there, two of the device's ports would be one, or the
    // device has no such port.
    bool move(const std::string &address, uint16_t sdkPort, uint16_t httpPort, std::string &error);
    // Turns listeners off for good (as the fleet file's "closedPorts" asks): given by port number or by name
    // ("sdk", "http", "rtsp", "telnet"); they stay closed when the device comes back online. Returns the names
    // or numbers that match no listener of the device.
    std::vector<std::string> closePorts(const std::vector<std::string> &ports);

private:
    enum Port { Sdk, Http, Rtsp, Telnet, PortCount };
    using Ports = std::array<uint16_t, PortCount>; // 0: the device has no such port
    using Listeners = std::array<std::shared_ptr<Listener>, PortCount>;

    uint16_t port(Port which) const;
    // The four below with m_listenerMutex held.
    uint16_t portLocked(Port which) const;
    // The ports a network change asks for, refused when one is missing or two would be one.
    bool portsAfter(uint16_t sdkPort, uint16_t httpPort, Ports &ports, std::string &error) const;
    // Listeners at the new place for next, those newly opened also in opened.
    bool openListeners(const std::string &address, const Ports &ports, Listeners &next,
                       std::vector<std::shared_ptr<Listener>> &opened, std::string &error);
    void takeListeners(const std::string &address, const Ports &ports, const Listeners &next);
    HttpOutcome onSdkRequest(HttpRequest &request);
    bool servesShared(Port which) const;
    // Whether a shared listener hands this device's connections on (online and the port not closed).
    bool isServing(Port which);

    asio::io_context &m_io;
    DeviceState m_state;
    // Guards m_listeners and m_sharedPorts, which a network change replaces while others read the ports.
    mutable std::mutex m_listenerMutex;
    Listeners m_listeners;
    std::array<std::function<void(tcp::socket)>, PortCount> m_serves;
    std::array<std::atomic<bool>, PortCount> m_portClosed{};
    SharedPorts *m_shared = nullptr;
    std::array<uint16_t, PortCount> m_sharedPorts{};
    DeviceTimers m_timers;
    std::mutex m_udpMutex;
    std::vector<std::shared_ptr<UdpEndpoint>> m_udp;
};

} // namespace devsim

#endif
