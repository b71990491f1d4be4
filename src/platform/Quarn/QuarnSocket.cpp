/*
 * Wraps one non-blocking UDP socket. open() configures and binds it, sendTo() and receive() each
 * move one datagram, and waitReadable() provides the wait that receive() does not. They share one
 * descriptor, -1 while closed, and sending or receiving then fails at once.
 */
#include "QuarnSocket.h"

#include "wire/QuarnProtocol.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

sockaddr_in toAddress(const QuarnEndpoint &endpoint)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = endpoint.address;
    address.sin_port = htons(endpoint.port);
    return address;
}

} // namespace

QuarnSocket::~QuarnSocket()
{
    close();
}

bool QuarnSocket::open(const QuarnEndpoint &bind)
{
    // Reopening lets go of the earlier descriptor, which would leak otherwise.
    close();
    m_fd = socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    // Room for the burst of answers of a large fleet.
    const int bufferSize = 4 * 1024 * 1024;
    setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &bufferSize, sizeof(bufferSize));
    const unsigned char ttl = 1; // inquiries stay on the local network
    setsockopt(m_fd, IPPROTO_IP, IP_MULTICAST_TTL, &ttl, sizeof(ttl));
    const sockaddr_in address = toAddress(bind);
    if (::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
        close();
        return false;
    }
    return true;
}

void QuarnSocket::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Makes a second close() do nothing, which open() and the destructor rely on.
    m_fd = -1;
}

bool QuarnSocket::sendTo(const QuarnEndpoint &to, const std::string &datagram) const
{
    if (m_fd < 0)
        return false;
    const sockaddr_in address = toAddress(to);
    ssize_t sent;
    do {
        sent = sendto(m_fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&address),
                      sizeof(address));
    } while (sent < 0 && errno == EINTR);
    // A full send buffer also ends here as false, since the socket does not block; only
    // interrupted sends are repeated.
    return sent == static_cast<ssize_t>(datagram.size());
}

bool QuarnSocket::receive(std::string &datagram, QuarnEndpoint &from) const
{
    if (m_fd < 0)
        return false;
    // One byte more than the limit: recvfrom cuts a longer datagram to the buffer, so an oversized
    // one shows by its length of kMaxDatagram + 1.
    datagram.resize(QuarnWire::kMaxDatagram + 1);
    sockaddr_in address{};
    socklen_t length = sizeof(address);
    ssize_t received;
    do {
        received = recvfrom(m_fd, &datagram[0], datagram.size(), 0, reinterpret_cast<sockaddr *>(&address), &length);
    } while (received < 0 && errno == EINTR);
    // Zero is no failure: an empty datagram gives true and an empty text.
    if (received < 0) {
        datagram.clear();
        return false;
    }
    datagram.resize(static_cast<size_t>(received));
    from.address = address.sin_addr.s_addr;
    from.port = ntohs(address.sin_port);
    return true;
}

bool QuarnSocket::waitReadable(std::chrono::steady_clock::time_point deadline) const
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline
                                                                                - std::chrono::steady_clock::now());
        if (left.count() < 0)
            return false;
        pollfd item{m_fd, POLLIN, 0};
        // The cast above drops fractions, so 2.7 ms left becomes 2 and poll gets 3; without the
        // extra one, the last fraction would spin on zero timeouts.
        const int ready = poll(&item, 1, static_cast<int>(left.count()) + 1);
        // An error on the socket counts as ready too, so receive() may still return false
        // afterwards.
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}
