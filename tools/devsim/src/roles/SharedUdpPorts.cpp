#include "SharedUdpPorts.h"

#include "UdpEndpoint.h"

#include <arpa/inet.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace devsim {

namespace {

constexpr size_t kMaxDatagram = 65535;
// Datagrams waiting while the socket's send buffer is full; past them they are dropped, as a full buffer would.
constexpr size_t kMaxQueued = 4096;

unsigned loopbackIndex()
{
    static const unsigned index = if_nametoindex("lo");
    return index;
}

bool loopbackV4(const std::string &text, uint32_t &address)
{
    beast::error_code ec;
    const asio::ip::address ip = asio::ip::make_address(text, ec);
    if (ec || !ip.is_v4() || !ip.is_loopback())
        return false;
    address = ip.to_v4().to_uint();
    return true;
}

// One datagram to or from peer, with room for its IP_PKTINFO.
msghdr messageOf(sockaddr_in &peer, iovec &data, char *control, size_t controlSize)
{
    msghdr message{};
    message.msg_name = &peer;
    message.msg_namelen = sizeof peer;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = controlSize;
    return message;
}

} // namespace

struct SharedUdpPorts::Socket {
    explicit Socket(asio::io_context &io)
        : strand(asio::make_strand(io))
        , socket(strand)
    {
    }

    asio::strand<asio::io_context::executor_type> strand;
    udp::socket socket;
    uint16_t port = 0;
    // On the strand: what waits for room in the send buffer.
    std::deque<Outgoing> queue;
    bool waitingToWrite = false;
};

std::shared_ptr<SharedUdpPorts> SharedUdpPorts::create(asio::io_context &io)
{
    return std::shared_ptr<SharedUdpPorts>(new SharedUdpPorts(io));
}

SharedUdpPorts::SharedUdpPorts(asio::io_context &io)
    : m_io(io)
{
}

SharedUdpPorts::~SharedUdpPorts() = default;

uint16_t SharedUdpPorts::add(const std::string &address, uint16_t port, const std::weak_ptr<UdpEndpoint> &endpoint,
                             std::string &error)
{
    uint32_t ip = 0;
    if (!loopbackV4(address, ip)) {
        error = address + " (UDP): shared ports take IPv4 loopback addresses only";
        return 0;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed) {
        error = address + ":" + std::to_string(port) + " (UDP): the simulator has stopped";
        return 0;
    }
    if (port == 0) {
        port = freePortFor(ip, error);
        if (port == 0) {
            error = address + ":0 (UDP): " + error;
            return 0;
        }
    } else if (taken({ip, port})) {
        error = address + ":" + std::to_string(port) + " (UDP): Address already in use";
        return 0;
    } else if (m_sockets.count(port) == 0 && !openSocket(port, error)) {
        error = address + ":" + std::to_string(port) + " (UDP): " + error;
        return 0;
    }
    m_routes[{ip, port}] = endpoint;
    return port;
}

uint16_t SharedUdpPorts::freePortFor(uint32_t address, std::string &error)
{
    for (const uint16_t port : m_freePorts) {
        if (!taken({address, port}))
            return port;
    }
    const std::shared_ptr<Socket> socket = openSocket(0, error);
    if (!socket)
        return 0;
    m_freePorts.push_back(socket->port);
    return socket->port;
}

bool SharedUdpPorts::taken(const Place &place) const
{
    const auto found = m_routes.find(place);
    return found != m_routes.end() && !found->second.expired();
}

bool SharedUdpPorts::routed(uint16_t port) const
{
    return std::any_of(m_routes.begin(), m_routes.end(),
                       [port](const auto &route) { return route.first.second == port && !route.second.expired(); });
}

std::shared_ptr<SharedUdpPorts::Socket> SharedUdpPorts::openSocket(uint16_t port, std::string &error)
{
    auto socket = std::make_shared<Socket>(m_io);
    beast::error_code ec;
    // Every loopback address at this port. Not bound to the loopback device: a socket bound to one address at the
    // same port must stay the better match (with both bound to the device they would tie); what comes from another
    // interface is dropped on arrival.
    const udp::endpoint local(asio::ip::address_v4::any(), port);
    socket->socket.open(local.protocol(), ec);
    if (!ec)
        socket->socket.set_option(asio::socket_base::reuse_address(true), ec);
    const int on = 1;
    if (!ec && ::setsockopt(socket->socket.native_handle(), IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0)
        ec = beast::error_code(errno, beast::system_category());
    if (!ec)
        socket->socket.bind(local, ec);
    if (!ec)
        socket->socket.non_blocking(true, ec);
    if (ec) {
        error = ec.message();
        beast::error_code ignored;
        socket->socket.close(ignored);
        return nullptr;
    }
    socket->port = socket->socket.local_endpoint(ec).port();
    m_sockets[socket->port] = socket;
    asio::dispatch(socket->strand, [self = shared_from_this(), socket] { self->receive(socket); });
    return socket;
}

std::shared_ptr<UdpEndpoint> SharedUdpPorts::endpointAt(const Place &place) const
{
    const auto found = m_routes.find(place);
    return found == m_routes.end() ? nullptr : found->second.lock();
}

void SharedUdpPorts::remove(const udp::endpoint &local, const UdpEndpoint *endpoint)
{
    if (!local.address().is_v4())
        return;
    std::shared_ptr<Socket> closing;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Place place{local.address().to_v4().to_uint(), local.port()};
        const auto found = m_routes.find(place);
        if (found == m_routes.end())
            return;
        const auto current = found->second.lock();
        if (current && current.get() != endpoint)
            return;
        m_routes.erase(found);
        const uint16_t port = local.port();
        const bool free = std::find(m_freePorts.begin(), m_freePorts.end(), port) != m_freePorts.end();
        const auto socket = m_sockets.find(port);
        if (free || routed(port) || socket == m_sockets.end())
            return;
        closing = socket->second;
        m_sockets.erase(socket);
    }
    asio::post(closing->strand, [closing] {
        beast::error_code ignored;
        closing->socket.close(ignored);
    });
}

void SharedUdpPorts::receive(const std::shared_ptr<Socket> &socket)
{
    if (!socket->socket.is_open())
        return;
    auto self = shared_from_this();
    socket->socket.async_wait(udp::socket::wait_read, [self, socket](beast::error_code error) {
        if (error == asio::error::operation_aborted || !socket->socket.is_open())
            return;
        if (!error)
            self->readWaiting(*socket);
        self->receive(socket);
    });
}

void SharedUdpPorts::readWaiting(Socket &socket)
{
    thread_local std::string buffer(kMaxDatagram, '\0');
    for (;;) {
        sockaddr_in from{};
        iovec data{&buffer[0], buffer.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
        msghdr message = messageOf(from, data, control, sizeof control);
        const ssize_t size = ::recvmsg(socket.socket.native_handle(), &message, MSG_DONTWAIT);
        // An ICMP "port unreachable" from an earlier send ends no socket; anything else ends this round.
        if (size < 0 && (errno == EINTR || errno == ECONNREFUSED))
            continue;
        if (size < 0)
            return;
        const in_pktinfo *arrival = nullptr;
        for (cmsghdr *item = CMSG_FIRSTHDR(&message); item; item = CMSG_NXTHDR(&message, item)) {
            if (item->cmsg_level == IPPROTO_IP && item->cmsg_type == IP_PKTINFO)
                arrival = reinterpret_cast<const in_pktinfo *>(CMSG_DATA(item));
        }
        if (!arrival || arrival->ipi_ifindex != static_cast<int>(loopbackIndex()) || from.sin_family != AF_INET
            || (message.msg_flags & MSG_TRUNC))
            continue;
        std::shared_ptr<UdpEndpoint> endpoint;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            endpoint = endpointAt({ntohl(arrival->ipi_addr.s_addr), socket.port});
        }
        if (!endpoint)
            continue;
        const udp::endpoint sender(asio::ip::address_v4(ntohl(from.sin_addr.s_addr)), ntohs(from.sin_port));
        endpoint->deliver(sender, buffer.substr(0, static_cast<size_t>(size)));
    }
}

void SharedUdpPorts::send(const udp::endpoint &from, const udp::endpoint &to, std::shared_ptr<const std::string> data)
{
    if (!from.address().is_v4() || !to.address().is_v4())
        return;
    std::shared_ptr<Socket> socket;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sockets.find(from.port());
        if (found == m_sockets.end())
            return;
        socket = found->second;
    }
    auto self = shared_from_this();
    asio::post(socket->strand, [self, socket, item = Outgoing{from, to, std::move(data)}]() mutable {
        if (socket->queue.size() >= kMaxQueued)
            return;
        socket->queue.push_back(std::move(item));
        self->flush(socket);
    });
}

void SharedUdpPorts::flush(const std::shared_ptr<Socket> &socket)
{
    while (!socket->queue.empty() && !socket->waitingToWrite && socket->socket.is_open()) {
        const Outgoing &item = socket->queue.front();
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(item.to.port());
        to.sin_addr.s_addr = htonl(item.to.address().to_v4().to_uint());
        iovec data{const_cast<char *>(item.data->data()), item.data->size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))] = {};
        msghdr message = messageOf(to, data, control, sizeof control);
        cmsghdr *header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = IPPROTO_IP;
        header->cmsg_type = IP_PKTINFO;
        header->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
        in_pktinfo source{};
        source.ipi_spec_dst.s_addr = htonl(item.from.address().to_v4().to_uint());
        std::memcpy(CMSG_DATA(header), &source, sizeof source);
        if (::sendmsg(socket->socket.native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL) < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK) {
                socket->waitingToWrite = true;
                auto self = shared_from_this();
                socket->socket.async_wait(udp::socket::wait_write, [self, socket](beast::error_code error) {
                    socket->waitingToWrite = false;
                    if (!error)
                        self->flush(socket);
                });
                return;
            }
        }
        socket->queue.pop_front(); // sent, or refused for good (UDP promises no more)
    }
}

void SharedUdpPorts::close()
{
    std::map<uint16_t, std::shared_ptr<Socket>> sockets;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        sockets.swap(m_sockets);
        m_routes.clear();
        m_freePorts.clear();
    }
    for (auto &socket : sockets) {
        beast::error_code ignored;
        socket.second->socket.close(ignored);
    }
}

size_t SharedUdpPorts::socketCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sockets.size();
}

} // namespace devsim
