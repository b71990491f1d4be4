#ifndef DEVSIM_SHARED_PORTS_H
#define DEVSIM_SHARED_PORTS_H

#include "Listener.h"
#include "SharedPlaces.h"
#include "SharedUdpPorts.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace devsim {

// The listeners that the devices of a large fleet share, so that one simulator serves more devices than it may
// open descriptors: one listener per port number on every loopback address (Listener::openOnLoopback). A
// connection goes to the device it was dialled at (its local address). A device that is offline, or has closed
// that port, resets the connection at once: a shared listener cannot refuse one address alone. The devices' UDP
// endpoints share sockets the same way (udp()).
class SharedPorts
{
public:
    using Gate = std::function<bool()>;

    explicit SharedPorts(asio::io_context &io)
        : m_io(io)
        , m_udp(SharedUdpPorts::create(io))
    {
    }
    // Closes the listeners and the UDP sockets; the I/O threads have stopped.
    ~SharedPorts();

    // Serves address:port with serve while gate() holds. Port 0 takes the one free port that all devices share
    // for this kind of service. Returns the port, or 0 with a message.
    uint16_t add(const std::string &address, uint16_t port, const std::string &kind, Listener::Serve serve, Gate gate,
                 std::string &error);
    // One service of a device that a network change moves from one address and port to another.
    struct Move {
        std::string from;
        uint16_t fromPort = 0;
        std::string to;
        uint16_t toPort = 0;
        std::string kind;
    };
    // Moves the services together (they may trade places); false with a message, nothing moved and nothing
    // opened, when a new place is another device's or its port cannot be opened. A port the move leaves without
    // a device closes (the free ports the kinds share stay).
    bool move(const std::vector<Move> &moves, std::string &error);
    // Listeners that are open.
    size_t listenerCount() const;
    const std::shared_ptr<SharedUdpPorts> &udp() const { return m_udp; }

private:
    struct Route {
        Listener::Serve serve;
        Gate gate;
    };
    // The listener at port (0: a free port of the kind the address has no service at yet), opened if need be.
    std::shared_ptr<Listener> listenerFor(uint32_t address, uint16_t port, const std::string &kind, std::string &error);
    // With m_mutex held.
    void closeListener(uint16_t port);
    void dispatch(uint16_t port, tcp::socket socket);

    asio::io_context &m_io;
    mutable std::mutex m_mutex;
    std::map<uint16_t, std::shared_ptr<Listener>> m_listeners;
    SharedPlaces<Route> m_places;
    std::shared_ptr<SharedUdpPorts> m_udp;
};

} // namespace devsim

#endif
