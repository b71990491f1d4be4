#ifndef DEVSIM_SHARED_UDP_PORTS_H
#define DEVSIM_SHARED_UDP_PORTS_H

#include "HttpTypes.h"
#include "SharedPlaces.h"

#include <boost/asio/ip/udp.hpp>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace devsim {

class UdpEndpoint;
using udp = boost::asio::ip::udp;

// The UDP sockets that the devices of a large fleet share, as SharedPorts shares the TCP listeners: one socket per
// port number for every loopback address. A datagram goes to the endpoint at the address it was sent to (read with
// IP_PKTINFO), and what an endpoint sends leaves from its own address (set with IP_PKTINFO too), so a device looks
// the same as with a socket of its own. The socket holds its port alone (no SO_REUSEADDR): no later socket of this
// or another process can take the port's datagrams. It hears the loopback interface only (SO_BINDTODEVICE). Each
// socket's buffers grow with its endpoints (up to the system's maximum), and one reader thread empties every socket, so
// a burst for many devices is dropped no sooner than with sockets of their own and never waits behind their answers.
// The reader's poll set and its wake-up take two descriptors (kOwnDescriptors). IPv4 only, like the shared listeners.
// Thread-safe; close() ends the reader.
class SharedUdpPorts : public std::enable_shared_from_this<SharedUdpPorts>
{
public:
    static std::shared_ptr<SharedUdpPorts> create(asio::io_context &io);
    ~SharedUdpPorts();

    // Opens the socket of port ahead of its endpoints (a fleet's port numbers at start), so that a port another
    // socket holds is found before any device opens. False with a message naming the port.
    bool open(uint16_t port, std::string &error);
    // Hands datagrams for address:port to endpoint. Port 0 takes one of the ports that endpoints asking for a free
    // port share, one the address has no endpoint at yet. Returns the port, or 0 with a message naming the address
    // and port (another endpoint's place, not an IPv4 loopback address, or the socket cannot be opened).
    uint16_t add(const std::string &address, uint16_t port, const std::weak_ptr<UdpEndpoint> &endpoint,
                 std::string &error);
    // Drops the endpoint's place at once (another's there stays), so the place is free for the next endpoint.
    void remove(const udp::endpoint &local, const UdpEndpoint *endpoint);
    // Once for every add() at port, when that endpoint has left and handed on its last datagram: the socket closes
    // after what is queued there once no endpoint holds it, unless it is one of the shared free ports.
    void release(uint16_t port);
    // Queues data to `to`, leaving from the address and port of from; datagrams leave in order. done runs once the
    // datagram has left or was dropped.
    void send(const udp::endpoint &from, const udp::endpoint &to, std::shared_ptr<const std::string> data,
              std::function<void()> done);
    // Closes every socket and ends the reader; only once the I/O threads have stopped (the simulator stops).
    void close();
    size_t socketCount() const;

    static constexpr size_t kOwnDescriptors = 2;

private:
    struct Socket;
    struct Outgoing {
        udp::endpoint from;
        udp::endpoint to;
        std::shared_ptr<const std::string> data;
        std::function<void()> done;
    };
    using Places = SharedPlaces<std::weak_ptr<UdpEndpoint>>;

    explicit SharedUdpPorts(asio::io_context &io);
    // The three below with m_mutex held.
    std::shared_ptr<Socket> openSocket(uint16_t port, std::string &error);
    uint16_t freePortFor(uint32_t address, std::string &error);
    bool startReader(std::string &error);
    // On the reader thread.
    void read();
    void readWaiting(Socket &socket, std::string &buffer);
    // With m_mutex held: no endpoint holds the socket and no place or free port keeps it.
    bool idle(const Socket &socket) const;
    // Takes the socket out of the reader's set and closes it, once the reader is not reading it.
    void closeSocket(Socket &socket);
    // The same on the socket's strand, if it is idle still; it leaves the table of sockets at once.
    void closeIfIdle(const std::shared_ptr<Socket> &socket);
    // With the socket's reading lock held.
    void shut(Socket &socket);
    // Ends what waits to leave on a closed socket.
    static void dropQueued(Socket &socket);
    // On the socket's strand.
    void flush(const std::shared_ptr<Socket> &socket);

    asio::io_context &m_io;
    mutable std::mutex m_mutex;
    std::map<uint16_t, std::shared_ptr<Socket>> m_sockets;
    Places m_places;
    bool m_closed = false;
    // The reader: its poll set of every socket, what wakes it to stop, and its thread (holding this object).
    int m_poll = -1;
    int m_wake = -1;
    std::thread m_reader;
};

} // namespace devsim

#endif
