#ifndef DEVSIM_LISTENER_H
#define DEVSIM_LISTENER_H

#include "HttpTypes.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

namespace devsim {

// A listening socket on one address and port; every accepted connection is handed to the serve function, which
// runs it on its own strand (HTTP, HTTPS, RTSP or just a polite close).
// Every change takes effect before it returns (a device told to go off line refuses the next connect, one told to
// come back takes it), from any thread, the I/O threads included.
class Listener : public std::enable_shared_from_this<Listener>
{
public:
    using Serve = std::function<void(tcp::socket socket)>;

    Listener(asio::io_context &io, Serve serve);

    // Binds and starts accepting. Port 0 takes a free port. False with a message naming the address and port;
    // port() is 0 then.
    bool open(const std::string &address, uint16_t port, std::string &error);
    // Binds the wildcard address on the loopback interface only: every loopback address at this port, nothing
    // from beyond the host. For listeners that many devices share.
    bool openOnLoopback(uint16_t port, std::string &error);
    // Stops accepting (connects are refused); reopen() binds the same port again.
    void close();
    void reopen();
    // A closed listener takes another address and port, where reopen() binds it; false while it is open.
    bool relocate(const std::string &address, uint16_t port);
    // Connections accepted from now on go to serve (a port that takes over another service's place).
    void setServe(Serve serve);
    uint16_t port() const { return m_port; }
    const std::string &address() const { return m_address; }
    bool isOpen() const { return m_open; }

private:
    // The three below with m_mutex held.
    bool bind(std::string &error);
    void accept();
    void acceptLater();

    asio::io_context &m_io;
    asio::strand<asio::io_context::executor_type> m_strand;
    tcp::acceptor m_acceptor;
    asio::steady_timer m_retryTimer;
    // Guards the acceptor, the timer and the serve function: changes come from any thread while accepts complete
    // on the strand.
    std::mutex m_mutex;
    // Counts the binds: a completion of an accept begun before the last bind starts no further accept.
    unsigned m_generation = 0;
    Serve m_serve;
    std::string m_address;
    std::atomic<uint16_t> m_port{0};
    std::atomic<bool> m_open{false};
    bool m_everyLoopbackAddress = false;
};

} // namespace devsim

#endif
