#ifndef DEVSIM_DEVICE_H
#define DEVSIM_DEVICE_H

#include "DeviceState.h"
#include "HttpTypes.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace devsim {

class Listener;

// One simulated device: its state and its listeners on its own address: the SDK port, the HTTP port, the RTSP port
// (answers OPTIONS) and port 23 (accepts and closes), the last two only for connection checks.
class Device
{
public:
    explicit Device(const FleetEntry &entry);
    ~Device();

    DeviceState &state() { return m_state; }
    const std::string &address() const { return m_state.entry().address; }
    uint16_t sdkPort() const;
    uint16_t httpPort() const;
    uint16_t rtspPort() const;
    uint16_t telnetPort() const;

    // Opens every listener; a port that cannot be opened is added to failures (the others still open).
    // False when none opened.
    bool open(asio::io_context &io, std::vector<std::string> &failures);
    // Offline: listeners closed so connects are refused; online again: reopened on the same ports.
    void setOffline(bool offline);
    // A network change: the device's address (and SDK and HTTP ports of its entry) become those of its listeners.
    void relocate(const std::string &address);

private:
    enum Port { Sdk, Http, Rtsp, Telnet, PortCount };

    uint16_t port(Port which) const;
    HttpOutcome onSdkRequest(HttpRequest &request);
    HttpOutcome onHttpRequest(HttpRequest &request);

    DeviceState m_state;
    std::array<std::shared_ptr<Listener>, PortCount> m_listeners;
};

} // namespace devsim

#endif
