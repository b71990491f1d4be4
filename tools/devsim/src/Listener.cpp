/*
 * Accepts TCP connections on loopback addresses and hands each socket to a replaceable serve
 * function. Binding starts a chain in which each finished accept begins the next, or waits on a
 * timer after an error. Closing ends the chain, and reopening binds again and starts a new one.
 * Completions run on the I/O threads while changes may come from others, so both take the mutex,
 * and a count of binds tells an old chain's completions from the current one's.
 */
#include "Listener.h"

#include <sys/socket.h>

#include <cerrno>
#include <iostream>

namespace devsim {

// No accept can start here: it needs shared_from_this(), which works only once a shared_ptr owns
// the object.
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
    std::lock_guard<std::mutex> lock(m_mutex);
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
    // Set before open(), because bind() accepts the wildcard address only with this flag.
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
    // Allows binding the port again while connections from before a close still linger. It has to
    // come before the bind.
    if (!ec)
        m_acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    // Ties the wildcard socket to the loopback interface before it is bound, so there is no moment
    // at which other interfaces reach it.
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
    // Port 0 is replaced by the port the system chose, so a later reopen() binds that same one.
    m_port = m_acceptor.local_endpoint().port();
    m_open = true;
    ++m_generation;
    return true;
}

void Listener::accept()
{
    auto self = shared_from_this();
    const unsigned generation = m_generation;
    m_acceptor.async_accept(asio::make_strand(m_io), [self, generation](beast::error_code error, tcp::socket socket) {
        if (!error) {
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            // Copied under the lock and called without it: the serve function may itself close or
            // change this listener, and the mutex is not recursive.
            Serve serve;
            {
                std::lock_guard<std::mutex> lock(self->m_mutex);
                serve = self->m_serve;
            }
            serve(std::move(socket));
        }
        std::lock_guard<std::mutex> lock(self->m_mutex);
        // After a quick close and reopen the acceptor is open again, so only the count shows that
        // this accept is old. Going on would run two chains side by side.
        if (error == asio::error::operation_aborted || generation != self->m_generation || !self->m_acceptor.is_open())
            return;
        if (error)
            self->acceptLater(); // e.g. too many open files
        else
            self->accept();
    });
}

void Listener::acceptLater()
{
    // Retrying at once would spin while the cause lasts; connections waiting in the backlog are taken later.
    m_retryTimer.expires_after(std::chrono::milliseconds(100));
    auto self = shared_from_this();
    const unsigned generation = m_generation;
    m_retryTimer.async_wait([self, generation](beast::error_code error) {
        std::lock_guard<std::mutex> lock(self->m_mutex);
        // A wait that had already expired when it was cancelled reports no error, hence the other
        // two checks.
        if (!error && generation == self->m_generation && self->m_acceptor.is_open())
            self->accept();
    });
}

void Listener::close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    beast::error_code ignored;
    // Closing aborts the pending accept, whose handler then releases its hold on the listener.
    // Address and port stay for reopen().
    m_acceptor.close(ignored);
    m_retryTimer.cancel();
    m_open = false;
}

void Listener::reopen()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_acceptor.is_open())
        return;
    std::string error;
    // A failed bind leaves the acceptor closed and the port kept, so reopen() can be tried again.
    if (!bind(error)) {
        std::cerr << "corvex-devsim: cannot reopen " << error << std::endl;
        return;
    }
    accept();
}

bool Listener::relocate(const std::string &address, uint16_t port)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_acceptor.is_open())
        return false;
    m_address = address;
    m_port = port;
    return true;
}

void Listener::setServe(Serve serve)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_serve = std::move(serve);
}

} // namespace devsim
