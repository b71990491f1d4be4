#include "Listener.h"

#include <sys/socket.h>

#include <cerrno>
#include <iostream>

namespace devsim {

Listener::Listener(asio::io_context &io, Serve serve)
    : m_io(io)
    , m_strand(asio::make_strand(io))
    , m_acceptor(m_strand)
    , m_retryTimer(m_strand)
    , m_serve(std::move(serve))
{
}

bool Listener::open(const std::string &address, uint16_t port, std::string &error)
{
    m_address = address;
    m_port = port;
    if (!bind(error)) {
        m_port = 0; // reads as "not listening"
        return false;
    }
    accept();
    return true;
}

bool Listener::openOnLoopback(uint16_t port, std::string &error)
{
    m_everyLoopbackAddress = true;
    return open("0.0.0.0", port, error);
}

bool Listener::bind(std::string &error)
{
    beast::error_code ec;
    const asio::ip::address ip = asio::ip::make_address(m_address, ec);
    if (ec) {
        error = m_address + ": not an IP address";
        return false;
    }
    // Simulated devices know default passwords and the control interface asks for none: never beyond this host.
    if (!ip.is_loopback() && !(m_everyLoopbackAddress && ip.is_unspecified())) {
        error = m_address + ": not a loopback address";
        return false;
    }
    const tcp::endpoint endpoint(ip, m_port);
    m_acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        m_acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec && m_everyLoopbackAddress) {
        static const char loopback[] = "lo";
        if (::setsockopt(m_acceptor.native_handle(), SOL_SOCKET, SO_BINDTODEVICE, loopback, sizeof loopback) != 0)
            ec = beast::error_code(errno, beast::system_category());
    }
    if (!ec)
        m_acceptor.bind(endpoint, ec);
    if (!ec)
        m_acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) {
        error = m_address + ":" + std::to_string(m_port) + ": " + ec.message();
        beast::error_code ignored;
        m_acceptor.close(ignored);
        return false;
    }
    m_port = m_acceptor.local_endpoint().port();
    m_open = true;
    return true;
}

void Listener::accept()
{
    auto self = shared_from_this();
    m_acceptor.async_accept(asio::make_strand(m_io), [self](beast::error_code error, tcp::socket socket) {
        if (error) {
            if (error == asio::error::operation_aborted || !self->m_acceptor.is_open())
                return;
            self->acceptLater(); // e.g. too many open files
            return;
        }
        beast::error_code ignored;
        socket.set_option(tcp::no_delay(true), ignored);
        self->m_serve(std::move(socket));
        self->accept();
    });
}

void Listener::acceptLater()
{
    // Retrying at once would spin while the cause lasts; connections waiting in the backlog are taken later.
    m_retryTimer.expires_after(std::chrono::milliseconds(100));
    auto self = shared_from_this();
    m_retryTimer.async_wait([self](beast::error_code error) {
        if (!error && self->m_acceptor.is_open())
            self->accept();
    });
}

void Listener::closeAsync()
{
    auto self = shared_from_this();
    asio::post(m_strand, [self] {
        beast::error_code ignored;
        self->m_acceptor.close(ignored);
        self->m_retryTimer.cancel();
        self->m_open = false;
    });
}

void Listener::reopenAsync()
{
    auto self = shared_from_this();
    asio::post(m_strand, [self] {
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

void Listener::moveAsync(const std::string &address, uint16_t port)
{
    auto self = shared_from_this();
    asio::post(m_strand, [self, address, port] {
        const bool wasOpen = self->m_acceptor.is_open();
        beast::error_code ignored;
        self->m_acceptor.close(ignored);
        self->m_address = address;
        if (port)
            self->m_port = port;
        if (!wasOpen)
            return; // offline: reopenAsync() opens it at the new place
        std::string error;
        if (!self->bind(error)) {
            std::cerr << "corvex-devsim: cannot move to " << error << std::endl;
            return;
        }
        self->accept();
    });
}

} // namespace devsim
