#include "DiscoveryStation.h"

#include "Device.h"

#include <iostream>

namespace devsim {

DiscoveryStation::DiscoveryStation(Device &device, const DiscoveryProfile &profile)
    : m_device(device)
    , m_responder(device, profile)
{
}

bool DiscoveryStation::open(uint16_t port, std::string &error)
{
    std::shared_ptr<DiscoveryStation> self = shared_from_this();
    auto endpoint = m_device.openUdp(
        port, [self](UdpEndpoint &, const udp::endpoint &from, const std::string &data) { self->deliver(data, from); },
        error);
    if (!endpoint)
        return false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_endpoint = endpoint;
    return true;
}

void DiscoveryStation::openWhenAsked(uint16_t port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_waitingToOpen = true;
    m_waitingPort = port;
}

bool DiscoveryStation::openIfWaiting()
{
    uint16_t port = 0;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_waitingToOpen)
            return true;
        m_waitingToOpen = false;
        port = m_waitingPort;
    }
    std::string error;
    if (open(port, error))
        return true;
    std::cerr << "corvex-devsim: discovery port of " << m_device.address() << ": " << error << std::endl;
    return false;
}

uint16_t DiscoveryStation::port() const
{
    const auto current = endpoint();
    return current ? current->port() : 0;
}

std::shared_ptr<UdpEndpoint> DiscoveryStation::endpoint() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_endpoint.lock();
}

void DiscoveryStation::deliver(const std::string &datagram, const udp::endpoint &from)
{
    if (!openIfWaiting())
        return;
    std::vector<DiscoveryResponder::Outgoing> out;
    std::string newAddress;
    m_responder.onDatagram(datagram, from, out, newAddress);
    send(out);
    if (!newAddress.empty())
        moveTo(newAddress);
}

void DiscoveryStation::send(std::vector<DiscoveryResponder::Outgoing> &out)
{
    const auto current = endpoint();
    if (!current)
        return;
    for (DiscoveryResponder::Outgoing &item : out) {
        if (item.delayMs <= 0) {
            current->sendTo(item.to, std::move(item.datagram));
            continue;
        }
        std::weak_ptr<UdpEndpoint> weak = current;
        std::weak_ptr<DiscoveryStation> station = shared_from_this();
        auto datagram = std::make_shared<std::string>(std::move(item.datagram));
        const udp::endpoint to = item.to;
        const bool answer = item.answer;
        m_device.timers().schedule(std::chrono::milliseconds(item.delayMs), [weak, station, datagram, to, answer] {
            auto endpoint = weak.lock();
            auto self = station.lock();
            if (answer && self)
                *datagram = self->m_responder.answer();
            if (endpoint && !datagram->empty())
                endpoint->sendTo(to, *datagram);
        });
    }
}

void DiscoveryStation::moveTo(const std::string &address)
{
    // The reply has left from the old address; from now on the device lives at the new one and says so there.
    const auto old = endpoint();
    const uint16_t port = old ? old->port() : 0;
    if (old)
        old->close();
    m_device.relocate(address);
    std::string error;
    if (!open(port, error))
        return;
    std::vector<DiscoveryResponder::Outgoing> out;
    m_responder.announce(out);
    send(out);
}

} // namespace devsim
