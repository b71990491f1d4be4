#ifndef DEVSIM_HTTP_LISTENER_H
#define DEVSIM_HTTP_LISTENER_H

#include "HttpTypes.h"

#include <atomic>
#include <memory>
#include <string>

namespace devsim {

// A listening socket on one address and port; every accepted connection is served by an HttpConnection.
// open() runs on the caller's thread before the I/O threads start; later changes go through the listener's strand.
class HttpListener : public std::enable_shared_from_this<HttpListener>
{
public:
    HttpListener(asio::io_context &io, HttpHandler handler, size_t bodyLimit);

    // Binds and starts accepting. Port 0 takes a free port. False with a message naming the address and port.
    bool open(const std::string &address, uint16_t port, std::string &error);
    // Stops accepting (connects are refused); reopen() binds the same port again.
    void closeAsync();
    void reopenAsync();
    uint16_t port() const { return m_port; }
    const std::string &address() const { return m_address; }
    bool isOpen() const { return m_open; }

private:
    bool bind(std::string &error);
    void accept();
    void acceptLater();

    asio::io_context &m_io;
    asio::strand<asio::io_context::executor_type> m_strand;
    tcp::acceptor m_acceptor;
    asio::steady_timer m_retryTimer;
    HttpHandler m_handler;
    size_t m_bodyLimit;
    std::string m_address;
    std::atomic<uint16_t> m_port{0};
    std::atomic<bool> m_open{false};
};

} // namespace devsim

#endif
