#ifndef DEVSIM_DISCOVERY_STATION_H
#define DEVSIM_DISCOVERY_STATION_H

#include "DiscoveryResponder.h"

#include <boost/asio.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace devsim {

// The UDP endpoint of one device's discovery side, on the device's own address: receives, hands every datagram to
// the responder, sends the answers (late ones on a timer) and moves to a new address when told to.
class DiscoveryStation : public std::enable_shared_from_this<DiscoveryStation>
{
public:
    using udp = boost::asio::ip::udp;

    DiscoveryStation(boost::asio::io_context &io, Device &device, const DiscoveryProfile &profile);

    // Binds the device's address; port 0 takes a free port. False with a message.
    bool open(const std::string &address, uint16_t port, std::string &error);
    void close();
    uint16_t port() const;

    DiscoveryResponder &responder() { return m_responder; }
    // A datagram that arrived for the device elsewhere (at the group); answered from the device's own address.
    void deliver(const std::string &datagram, const udp::endpoint &from);
    void send(std::vector<DiscoveryResponder::Outgoing> &out);

private:
    void receive();
    void moveTo(const std::string &address);

    boost::asio::io_context &m_io;
    DiscoveryResponder m_responder;
    std::mutex m_mutex;               // the socket, while sending or moving
    std::shared_ptr<udp::socket> m_socket;
    udp::endpoint m_from;
    std::vector<char> m_buffer;
    uint16_t m_port = 0;
};

} // namespace devsim

#endif
