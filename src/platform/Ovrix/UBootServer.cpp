/*
 * Receives boot-loader requests over UDP on a background thread and lets the owner answer them by
 * MAC. run() validates each datagram, notes its sender in m_senders and then calls the callback;
 * reply() looks the sender up and sends through the same socket. m_mutex guards that map, as
 * reply() may run on another thread. start() comes first, and stop() ends the thread before
 * closing the socket.
 */
#include "UBootServer.h"

#include "Ovrix.h"

#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

#include <cstring>

namespace {

// Request texts come from the network: cut each at its field's end.
void terminate(UBootRequest &request)
{
    // Overwrites the last byte even of a full field, so the callback can read each text as a C
    // string.
    request.deviceName[sizeof(request.deviceName) - 1] = '\0';
    request.serialNumber[sizeof(request.serialNumber) - 1] = '\0';
    request.ip[sizeof(request.ip) - 1] = '\0';
    request.deviceCode[sizeof(request.deviceCode) - 1] = '\0';
}

} // namespace

UBootServer::~UBootServer()
{
    stop();
}

int UBootServer::start(const UBootServerParam &param, uint16_t port)
{
    // The structure is copied, so the caller's may go away; what user points to must outlive the
    // thread.
    m_param = param;
    // A colon occurs in IPv6 text but not in dotted IPv4. The address only selects the family here
    // and is not bound.
    const bool ipv6 = std::strchr(param.localAddress, ':') != nullptr;
    m_socket = socket(ipv6 ? AF_INET6 : AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return OVRIX_ERROR_RESOURCE;
    const int on = 1;
    setsockopt(m_socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    setsockopt(m_socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof(on));
    // Requests arrive by broadcast, which a socket bound to one unicast address never sees.
    sockaddr_storage local{};
    socklen_t length = 0;
    if (ipv6) {
        auto *address = reinterpret_cast<sockaddr_in6 *>(&local);
        address->sin6_family = AF_INET6;
        address->sin6_addr = in6addr_any;
        address->sin6_port = htons(port);
        length = sizeof(sockaddr_in6);
    } else {
        auto *address = reinterpret_cast<sockaddr_in *>(&local);
        address->sin_family = AF_INET;
        address->sin_addr.s_addr = htonl(INADDR_ANY);
        address->sin_port = htons(port);
        length = sizeof(sockaddr_in);
    }
    if (bind(m_socket, reinterpret_cast<sockaddr *>(&local), length) != 0) {
        close(m_socket);
        // Keeps stop() from closing the same descriptor again.
        m_socket = -1;
        return OVRIX_ERROR_BIND;
    }
    m_thread = std::thread([this] { run(); });
    return OVRIX_ERROR_NONE;
}

// Must not be called from the callback, because the thread would then join itself.
void UBootServer::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    // Closed only after the join, since run() could otherwise poll a descriptor number already
    // reused elsewhere.
    if (m_socket >= 0)
        close(m_socket);
    m_socket = -1;
}

void UBootServer::run()
{
    // Larger than the 396 bytes of a request (16 + 380), so an oversized datagram fails the exact
    // size check instead of being cut to a fitting length.
    unsigned char buffer[1024];
    while (!m_stop) {
        pollfd descriptor{m_socket, POLLIN, 0};
        if (poll(&descriptor, 1, 100) <= 0)
            continue;
        sockaddr_storage from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t size = recvfrom(m_socket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr *>(&from),
                                      &fromLength);
        UBootRequest request;
        if (size <= 0 || !ubootDecode(OVRIX_UBOOT_REQUEST, buffer, static_cast<size_t>(size), request))
            continue;
        terminate(request);
        std::array<uint8_t, 6> mac;
        std::memcpy(mac.data(), request.mac, mac.size());
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Stored before the callback, so that it can already call reply(). The lock ends with
            // this block, because reply() takes the same non-recursive mutex. A repeated request
            // replaces the older address.
            m_senders[mac] = {from, fromLength};
        }
        if (m_param.callback)
            m_param.callback(0, &request, m_param.user);
    }
}

int UBootServer::reply(const UBootReply &reply)
{
    std::array<uint8_t, 6> mac;
    std::memcpy(mac.data(), reply.mac, mac.size());
    std::pair<sockaddr_storage, socklen_t> to;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_senders.find(mac);
        // Only devices that asked are answered, and only where they asked from.
        if (found == m_senders.end())
            return OVRIX_ERROR_PARAMETER;
        // Copied out, so the lock is not held while sending.
        to = found->second;
    }
    unsigned char datagram[sizeof(UBootDatagramHeader) + sizeof(UBootReply)];
    ubootEncode(OVRIX_UBOOT_REPLY, reply, datagram);
    const ssize_t sent = sendto(m_socket, datagram, sizeof(datagram), 0, reinterpret_cast<sockaddr *>(&to.first),
                                to.second);
    // Success means that the whole datagram was handed to the network, not that the device
    // received it.
    return sent == static_cast<ssize_t>(sizeof(datagram)) ? OVRIX_ERROR_NONE : OVRIX_ERROR_SEND;
}
