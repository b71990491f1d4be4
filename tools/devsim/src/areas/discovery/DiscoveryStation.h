#ifndef DEVSIM_DISCOVERY_STATION_H
#define DEVSIM_DISCOVERY_STATION_H

#include "DiscoveryResponder.h"

#include "roles/UdpEndpoint.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace devsim {

class Device;

// The discovery side of one device on its own address: its UDP endpoint hands every datagram to the responder,
// sends the answers (late ones on the device's timers) and moves to a new address when a network change says so.
class DiscoveryStation : public std::enable_shared_from_this<DiscoveryStation>
{
public:
    DiscoveryStation(Device &device, const DiscoveryProfile &profile);

    // Opens the endpoint on the device's address; port 0 takes a free port.
    bool open(uint16_t port, std::string &error);
    // Opens it when the first inquiry reaches the device through the group (a large fleet spares a descriptor
    // for each device nobody looks for).
    void openWhenAsked(uint16_t port);
    uint16_t port() const;
    DiscoveryResponder &responder() { return m_responder; }

    // A datagram for the device, arrived at its own endpoint or at the group; answered from the device's address.
    void deliver(const std::string &datagram, const udp::endpoint &from);

private:
    void send(std::vector<DiscoveryResponder::Outgoing> &out);
    void moveTo(const std::string &address);
    std::shared_ptr<UdpEndpoint> endpoint() const;
    bool openIfWaiting();

    Device &m_device;
    DiscoveryResponder m_responder;
    mutable std::mutex m_mutex; // m_endpoint
    // The device owns its endpoints and the endpoint owns the station (through its receive function), so the
    // station goes with the device's roles and never outlives the I/O it was opened on.
    std::weak_ptr<UdpEndpoint> m_endpoint;
    bool m_waitingToOpen = false;
    uint16_t m_waitingPort = 0;
};

} // namespace devsim

#endif
