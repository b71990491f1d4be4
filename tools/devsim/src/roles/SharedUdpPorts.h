#ifndef DEVSIM_SHARED_UDP_PORTS_H
#define DEVSIM_SHARED_UDP_PORTS_H

#include "HttpTypes.h"

#include <boost/asio/ip/udp.hpp>

#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

class UdpEndpoint;
using udp = boost::asio::ip::udp;

// The UDP sockets that the devices of a large fleet share, as SharedPorts shares the TCP listeners: one socket per
// port number for every loopback address. A datagram goes to the endpoint at the address it was sent to (read with
// IP_PKTINFO), and what an endpoint sends leaves from its own address (set with IP_PKTINFO too), so a device looks
// the same as with a socket of its own. A socket bound to one address at the same port (the discovery group) keeps
// its datagrams: the more specific binding wins. IPv4 only, like the shared listeners. Thread-safe.
class SharedUdpPorts : public std::enable_shared_from_this<SharedUdpPorts>
{
public:
    static std::shared_ptr<SharedUdpPorts> create(asio::io_context &io);
    ~SharedUdpPorts();

    // Hands datagrams for address:port to endpoint. Port 0 takes one of the ports that endpoints asking for a free
    // port share, one the address has no endpoint at yet. Returns the port, or 0 with a message naming the address
    // and port (another endpoint's place, not an IPv4 loopback address, or the socket cannot be opened).
    uint16_t add(const std::string &address, uint16_t port, const std::weak_ptr<UdpEndpoint> &endpoint,
                 std::string &error);
    // Drops the endpoint's place (another's there stays); a port left without one closes, unless it is one of the
    // shared free ports.
    void remove(const udp::endpoint &local, const UdpEndpoint *endpoint);
    // Queues data to `to`, leaving from the address and port of from; datagrams leave in order.
    void send(const udp::endpoint &from, const udp::endpoint &to, std::shared_ptr<const std::string> data);
    // Closes every socket; only once the I/O threads have stopped (the simulator stops).
    void close();
    size_t socketCount() const;

private:
    struct Socket;
    struct Outgoing {
        udp::endpoint from;
        udp::endpoint to;
        std::shared_ptr<const std::string> data;
    };
    using Place = std::pair<uint32_t, uint16_t>; // IPv4 address (host order) and port

    explicit SharedUdpPorts(asio::io_context &io);
    // The four below with m_mutex held.
    std::shared_ptr<Socket> openSocket(uint16_t port, std::string &error);
    uint16_t freePortFor(uint32_t address, std::string &error);
    bool taken(const Place &place) const;
    bool routed(uint16_t port) const;
    std::shared_ptr<UdpEndpoint> endpointAt(const Place &place) const;
    // On the socket's strand.
    void receive(const std::shared_ptr<Socket> &socket);
    void readWaiting(Socket &socket);
    void flush(const std::shared_ptr<Socket> &socket);

    asio::io_context &m_io;
    mutable std::mutex m_mutex;
    std::map<uint16_t, std::shared_ptr<Socket>> m_sockets;
    std::vector<uint16_t> m_freePorts;
    std::map<Place, std::weak_ptr<UdpEndpoint>> m_routes;
    bool m_closed = false;
};

} // namespace devsim

#endif
