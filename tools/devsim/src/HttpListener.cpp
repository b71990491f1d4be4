/*
 * Listens on one loopback address and port and starts an HttpConnection for every socket it
 * accepts. Opening binds on the caller's thread and starts a loop in which each finished accept
 * begins the next, or a short wait after an error. Closing and reopening are posted to the strand
 * that also runs the accept and timer handlers, so these never touch the acceptor at the same
 * time.
 */
#include "HttpListener.h"

#include "HttpConnection.h"

#include <iostream>

namespace devsim {

HttpListener::HttpListener(asio::io_context &io, HttpHandler handler, size_t bodyLimit)
    : m_io(io), m_strand(asio::make_strand(io)), m_acceptor(m_strand), m_retryTimer(m_strand),
      m_handler(std::move(handler)), m_bodyLimit(bodyLimit)
{
}

bool HttpListener::open(const std::string &address, uint16_t port, std::string &error)
{
    m_address = address;
    m_port = port;
    if (!bind(error))
        return false;
    accept();
    return true;
}

bool HttpListener::bind(std::string &error)
{
    beast::error_code ec;
    const asio::ip::address ip = asio::ip::make_address(m_address, ec);
    if (ec) {
        error = m_address + ": not an IP address";
        return false;
    }
    // Simulated devices know default passwords and the control interface asks for none: never beyond this host.
    if (!ip.is_loopback()) {
        error = m_address + ": not a loopback address";
        return false;
    }
    const tcp::endpoint endpoint(ip, m_port);
    m_acceptor.open(endpoint.protocol(), ec);
    // Lets a reopen bind while connections from before the close still linger in TIME_WAIT.
    if (!ec)
        m_acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        m_acceptor.bind(endpoint, ec);
    if (!ec)
        m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = m_address + ":" + std::to_string(m_port) + ": " + ec.message();
        // A half-opened acceptor would still report is_open, and reopenAsync would then return
        // early without listening.
        beast::error_code ignored;
        m_acceptor.close(ignored);
        return false;
    }
    // With port 0 the system picks a free one, say 49731; keeping it makes a later reopen bind
    // 49731 again.
    m_port = m_acceptor.local_endpoint().port();
    m_open = true;
    return true;
}

void HttpListener::accept()
{
    auto self = shared_from_this();
    // Each socket gets its own strand, so connections can run in parallel while the handlers of
    // one stay in order.
    m_acceptor.async_accept(asio::make_strand(m_io),
                            [self](beast::error_code error, tcp::socket socket) {
                                if (error) {
                                    // The is_open check also catches an accept that had already
                                    // failed otherwise when the close ran.
                                    if (error == asio::error::operation_aborted || !self->m_acceptor.is_open())
                                        return;
                                    self->acceptLater();  // e.g. too many open files
                                    return;
                                }
                                beast::error_code ignored;
                                socket.set_option(tcp::no_delay(true), ignored);
                                std::make_shared<HttpConnection>(std::move(socket), self->m_handler,
                                                                 self->m_bodyLimit)
                                    ->start();
                                self->accept();
                            });
}

void HttpListener::acceptLater()
{
    // Retrying at once would spin while the cause lasts; connections waiting in the backlog are taken later.
    m_retryTimer.expires_after(std::chrono::milliseconds(100));
    auto self = shared_from_this();
    m_retryTimer.async_wait([self](beast::error_code error) {
        // A cancel comes too late for a wait that has already expired, hence the second check.
        if (!error && self->m_acceptor.is_open())
            self->accept();
    });
}

void HttpListener::closeAsync()
{
    auto self = shared_from_this();
    asio::post(m_strand, [self] {
        beast::error_code ignored;
        self->m_acceptor.close(ignored);
        self->m_retryTimer.cancel();
        self->m_open = false;
    });
}

void HttpListener::reopenAsync()
{
    auto self = shared_from_this();
    asio::post(m_strand, [self] {
        // Going on would bind twice and start a second accept loop.
        if (self->m_acceptor.is_open())
            return;
        std::string error;
        if (!self->bind(error)) {
            std::cerr << "corvex-devsim: cannot reopen " << error << std::endl;
            return;
        }
        self->accept();
    });
}

} // namespace devsim
