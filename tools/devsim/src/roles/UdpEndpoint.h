#ifndef DEVSIM_UDP_ENDPOINT_H
#define DEVSIM_UDP_ENDPOINT_H

#include "HttpTypes.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace devsim {

class SharedUdpPorts;

using udp = boost::asio::ip::udp;

// One UDP socket on a loopback address: every datagram it receives goes to the receive function (on the socket's
// own strand, one at a time), which may answer with sendTo(). It can also send by itself, once or periodically
// (announcements, boot-loader requests). Thread-safe; always held by shared_ptr.
//   auto endpoint = UdpEndpoint::create(io, [](UdpEndpoint &self, const udp::endpoint &from, const std::string &data) {
//       self.sendTo(from, "pong:" + data);
//   });
//   endpoint->open("127.0.3.1", 0, error);
class UdpEndpoint : public std::enable_shared_from_this<UdpEndpoint>
{
public:
    using Receive = std::function<void(UdpEndpoint &endpoint, const udp::endpoint &from, const std::string &data)>;
    // Bytes of the next periodic datagram; empty skips this round.
    using Compose = std::function<std::string()>;
    // Asked before each datagram in and out: false drops it (a device that is offline stays quiet).
    using Gate = std::function<bool()>;

    static std::shared_ptr<UdpEndpoint> create(asio::io_context &io, Receive receive);
    ~UdpEndpoint();

    // Binds (port 0: a free port) and starts receiving. Loopback addresses only. False with a message naming the
    // address and port.
    bool open(const std::string &address, uint16_t port, std::string &error);
    // The same without a socket of its own: address:port on the shared sockets of a large fleet (port 0: a free
    // port shared with others). Behaves as open() does, the gate and order of datagrams included.
    bool openShared(const std::shared_ptr<SharedUdpPorts> &ports, const std::string &address, uint16_t port,
                    std::string &error);
    // A datagram a shared socket received for this endpoint: handed to the receive function on the strand, or
    // dropped while those waiting for it already hold a receive buffer's worth.
    void deliver(const udp::endpoint &from, const char *data, size_t size);
    void setGate(Gate gate);
    // Queues one datagram; it goes out in order on the socket's strand, or is dropped while those waiting to leave
    // already hold a send buffer's worth.
    void sendTo(const udp::endpoint &to, std::string data);
    // Sends compose() to `to` now and then every interval until stopPeriodic() or close(); a new call replaces
    // the running one.
    void startPeriodic(const udp::endpoint &to, std::chrono::milliseconds interval, Compose compose);
    void stopPeriodic();
    // Stops receiving and sending; safe from any thread, also from the receive function.
    void close();

    uint16_t port() const { return m_port; }
    udp::endpoint localEndpoint() const;
    bool isOpen() const { return m_open; }

    // Loopback target for sendTo / startPeriodic; false when the text is no loopback address.
    static bool loopbackEndpoint(const std::string &address, uint16_t port, udp::endpoint &endpoint);

private:
    UdpEndpoint(asio::io_context &io, Receive receive);
    void receive();
    void readWaiting();
    void tick();
    bool passes() const;

    asio::strand<asio::io_context::executor_type> m_strand;
    udp::socket m_socket;
    asio::steady_timer m_periodicTimer;
    Receive m_receive;
    Gate m_gate;
    mutable std::mutex m_gateMutex;
    udp::endpoint m_periodicTarget;
    std::chrono::milliseconds m_interval{0};
    Compose m_compose;
    unsigned m_periodicGeneration = 0;
    std::atomic<uint16_t> m_port{0};
    std::atomic<bool> m_open{false};
    // Set by openShared: the shared sockets and this endpoint's place there.
    std::shared_ptr<SharedUdpPorts> m_shared;
    udp::endpoint m_local;
    // Bytes of the delivered datagrams the receive function has not taken yet, and of those waiting to leave.
    std::atomic<size_t> m_waitingBytes{0};
    std::atomic<size_t> m_sendingBytes{0};
    // Whether the place is still the endpoint's: given up at once by close(), while m_open follows on the strand.
    std::atomic<bool> m_placed{false};
};

} // namespace devsim

#endif
