/*
 * Multiplexes many loopback UDP endpoints over one wildcard socket per port number. Incoming
 * datagrams are taken by a single epoll thread, which looks up the endpoint by destination address
 * and port and hands the bytes to its strand; outgoing ones are queued on the socket's own strand
 * and sent there. m_mutex guards the tables of sockets and places, while each socket's reading
 * lock keeps its descriptor open during a read. Where both locks are needed, the reading lock
 * comes first. An endpoint first gives up its place with remove() and later its hold with
 * release(), which may close the socket.
 */
#include "SharedUdpPorts.h"

#include "UdpEndpoint.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>

namespace devsim {

namespace {

// The largest UDP payload over IPv4 is 65535 - 20 - 8 = 65507 bytes, so a whole datagram fits.
constexpr size_t kMaxDatagram = 65535;
// Datagrams the reader takes from one socket before it looks at the others.
constexpr int kReadBatch = 256;
// The reader's wake-up in its poll set; the sockets are there by port.
constexpr uint64_t kWakeTag = 1ULL << 32;

// One datagram to or from peer, with room for its IP_PKTINFO.
msghdr messageOf(sockaddr_in &peer, iovec &data, char *control, size_t controlSize)
{
    // The result only points at the caller's peer, data and control, so these must outlive the
    // system call that uses it.
    msghdr message{};
    message.msg_name = &peer;
    message.msg_namelen = sizeof peer;
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control;
    message.msg_controllen = controlSize;
    return message;
}

// Gives 0 when the option cannot be read.
int bufferSize(int fd, int option)
{
    int size = 0;
    socklen_t length = sizeof size;
    return ::getsockopt(fd, SOL_SOCKET, option, &size, &length) == 0 ? size : 0;
}

} // namespace

// State of one port's socket, split by what protects it: places, holders and the buffer sizes
// belong to the ports' lock, closed to the reading lock, and the queue with waitingToWrite to the
// strand.
struct SharedUdpPorts::Socket {
    explicit Socket(asio::io_context &io)
        : strand(asio::make_strand(io))
        , socket(strand)
    {
    }

    // Buffers for every endpoint the socket has served, as their own sockets would have had them (the kernel
    // doubles what it is asked for, and keeps it under net.core.rmem_max and wmem_max).
    void growBuffers()
    {
        // Counts every endpoint ever placed here and never goes down, so the buffers do not shrink
        // when endpoints leave.
        ++places;
        const int fd = socket.native_handle();
        // Half, because of the kernel's doubling: with an own buffer of 212992 bytes and three
        // places this asks for 319488 and gets 638976, three times the first size, if the system's
        // maximum allows it. The cap keeps the value within the int that the option takes.
        const int receive = static_cast<int>(std::min<size_t>(places * ownReceiveBuffer / 2, size_t(INT_MAX)));
        const int send = static_cast<int>(std::min<size_t>(places * ownSendBuffer / 2, size_t(INT_MAX)));
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive, sizeof receive);
        ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &send, sizeof send);
    }

    // Must stay declared before socket: members are initialized in this order, and the socket is
    // built on the strand so that its handlers run there.
    asio::strand<asio::io_context::executor_type> strand;
    udp::socket socket;
    uint16_t port = 0;
    size_t places = 0;
    // With the ports' lock held: endpoints placed here that have not released the socket yet (release()).
    size_t holders = 0;
    // Both sizes are read once after opening, before any growth, so that growBuffers() multiplies
    // the original size and not an already enlarged one.
    size_t ownReceiveBuffer = 0;
    size_t ownSendBuffer = 0;
    // Held by the reader while it reads: the socket closes only between reads.
    std::mutex reading;
    // Tells a reader that fetched this socket just before it was closed not to touch the
    // descriptor, and makes a second shut() do nothing.
    bool closed = false;
    // On the strand: what waits for room in the send buffer.
    std::deque<Outgoing> queue;
    // True while one async_wait() is pending; flush() then leaves new datagrams in the queue, so
    // there is no second wait and no overtaking.
    bool waitingToWrite = false;
};

std::shared_ptr<SharedUdpPorts> SharedUdpPorts::create(asio::io_context &io)
{
    // The constructor is private, which rules out make_shared; shared ownership is required
    // because the reader and the posted handlers use shared_from_this().
    return std::shared_ptr<SharedUdpPorts>(new SharedUdpPorts(io));
}

SharedUdpPorts::SharedUdpPorts(asio::io_context &io)
    : m_io(io)
{
}

SharedUdpPorts::~SharedUdpPorts()
{
    // The reader holds this object, so it has ended (close()) or never began.
    if (m_poll >= 0)
        ::close(m_poll);
    if (m_wake >= 0)
        ::close(m_wake);
}

bool SharedUdpPorts::open(uint16_t port, std::string &error)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed) {
        error = "0.0.0.0:" + std::to_string(port) + " (UDP): the simulator has stopped";
        return false;
    }
    // A socket opened ahead has no holder and no place, yet it stays open: idleness is only
    // examined after a release().
    if (m_sockets.count(port) != 0)
        return true;
    if (openSocket(port, error))
        return true;
    error = "0.0.0.0:" + std::to_string(port) + " (UDP): " + error;
    return false;
}

uint16_t SharedUdpPorts::add(const std::string &address, uint16_t port, const std::weak_ptr<UdpEndpoint> &endpoint,
                             std::string &error)
{
    Places::Place place;
    if (!Places::placeOf(address, port, place)) {
        error = address + " (UDP): shared ports take IPv4 loopback addresses only";
        return 0;
    }
    // Held until the place is set and the holder counted, so two endpoints cannot both find the
    // same place free, and a pending closeIfIdle() sees either both changes or neither.
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_closed) {
        error = address + ":" + std::to_string(port) + " (UDP): the simulator has stopped";
        return 0;
    }
    if (port == 0) {
        port = freePortFor(place.first, error);
        if (port == 0) {
            error = address + ":0 (UDP): " + error;
            return 0;
        }
    } else if (m_places.taken(place)) {
        error = address + ":" + std::to_string(port) + " (UDP): Address already in use";
        return 0;
    } else if (m_sockets.count(port) == 0 && !openSocket(port, error)) {
        error = address + ":" + std::to_string(port) + " (UDP): " + error;
        return 0;
    }
    // Built anew from the address, since place still carries port 0 when a free port was asked
    // for.
    m_places.set({place.first, port}, endpoint);
    Socket &socket = *m_sockets.at(port);
    ++socket.holders;
    socket.growBuffers();
    return port;
}

uint16_t SharedUdpPorts::freePortFor(uint32_t address, std::string &error)
{
    if (const uint16_t port = m_places.freePortFor(std::string(), address))
        return port;
    const std::shared_ptr<Socket> socket = openSocket(0, error);
    if (!socket)
        return 0;
    m_places.addFreePort(std::string(), socket->port);
    return socket->port;
}

std::shared_ptr<SharedUdpPorts::Socket> SharedUdpPorts::openSocket(uint16_t port, std::string &error)
{
    auto socket = std::make_shared<Socket>(m_io);
    beast::error_code ec;
    // Every loopback address at this port, and the port for this socket alone; on the loopback interface only, so
    // that nothing from the network takes room in its buffer.
    const udp::endpoint local(asio::ip::address_v4::any(), port);
    socket->socket.open(local.protocol(), ec);
    // Both options are set before bind(), so no datagram can arrive without its destination
    // address or from another interface.
    const int on = 1;
    static const char loopback[] = "lo";
    if (!ec
        && (::setsockopt(socket->socket.native_handle(), IPPROTO_IP, IP_PKTINFO, &on, sizeof on) != 0
            || ::setsockopt(socket->socket.native_handle(), SOL_SOCKET, SO_BINDTODEVICE, loopback, sizeof loopback)
                != 0))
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
    // Read back from the socket because port 0 lets the kernel choose the number.
    socket->port = socket->socket.local_endpoint(ec).port();
    socket->ownReceiveBuffer = static_cast<size_t>(bufferSize(socket->socket.native_handle(), SO_RCVBUF));
    socket->ownSendBuffer = static_cast<size_t>(bufferSize(socket->socket.native_handle(), SO_SNDBUF));
    epoll_event event{};
    // Level-triggered: a socket that still holds datagrams after a full batch is reported again by
    // the next epoll_wait().
    event.events = EPOLLIN;
    event.data.u64 = socket->port;
    // The reader may see an event before the socket is in the table, but its lookup needs m_mutex,
    // which the caller holds until the entry is there.
    if (!startReader(error) || ::epoll_ctl(m_poll, EPOLL_CTL_ADD, socket->socket.native_handle(), &event) != 0) {
        // startReader() fills in its own message, so an empty text here means that epoll_ctl()
        // failed and errno has the reason.
        if (error.empty())
            error = std::strerror(errno);
        beast::error_code ignored;
        socket->socket.close(ignored);
        return nullptr;
    }
    m_sockets[socket->port] = socket;
    return socket;
}

bool SharedUdpPorts::startReader(std::string &error)
{
    // The reader starts with the first socket, so without shared ports there is neither a thread
    // nor its descriptors.
    if (m_reader.joinable())
        return true;
    if (m_poll < 0)
        m_poll = ::epoll_create1(EPOLL_CLOEXEC);
    if (m_wake < 0)
        m_wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = kWakeTag;
    if (m_poll < 0 || m_wake < 0 || ::epoll_ctl(m_poll, EPOLL_CTL_ADD, m_wake, &event) != 0) {
        error = std::string("the reader's poll set: ") + std::strerror(errno);
        return false;
    }
    try {
        m_reader = std::thread([self = shared_from_this()] { self->read(); });
    } catch (const std::system_error &failure) {
        error = std::string("the reader: ") + failure.what();
        return false;
    }
    return true;
}

void SharedUdpPorts::remove(const udp::endpoint &local, const UdpEndpoint *endpoint)
{
    if (!local.address().is_v4())
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const Places::Place place{local.address().to_v4().to_uint(), local.port()};
    const std::weak_ptr<UdpEndpoint> *current = m_places.find(place);
    // When ~UdpEndpoint calls this, its weak pointer has already expired and lock() gives null.
    // The place is then taken without comparing; only a different endpoint that is still alive
    // keeps it.
    const auto living = current ? current->lock() : nullptr;
    if (living && living.get() != endpoint)
        return;
    std::weak_ptr<UdpEndpoint> gone;
    m_places.take(place, gone);
}

void SharedUdpPorts::release(uint16_t port)
{
    std::shared_ptr<Socket> socket;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sockets.find(port);
        // After close() the table is empty, so a late release ends here.
        if (found == m_sockets.end())
            return;
        if (found->second->holders > 0)
            --found->second->holders;
        if (!idle(*found->second))
            return;
        socket = found->second;
    }
    // Behind what was queued on the socket before; an endpoint that took the port meanwhile keeps it open.
    auto self = shared_from_this();
    asio::post(socket->strand, [self, socket] { self->closeIfIdle(socket); });
}

bool SharedUdpPorts::idle(const Socket &socket) const
{
    // The two conditions end at different times: remove() frees the place at once, while the
    // holder stays counted until the endpoint's strand has passed on its last datagram. In between
    // the socket must stay open.
    return socket.holders == 0 && !m_places.inUse(socket.port);
}

void SharedUdpPorts::closeIfIdle(const std::shared_ptr<Socket> &socket)
{
    {
        // The reader's order: a socket's reading lock, then the ports' lock. Both held until the descriptor is
        // closed, so an endpoint that comes for the port next opens a new socket on a port that is free.
        std::lock_guard<std::mutex> reading(socket->reading);
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_sockets.find(socket->port);
        // The port may have been closed and opened again since this was posted; comparing the
        // pointers keeps the newer socket from being closed in place of the old one.
        if (found == m_sockets.end() || found->second != socket || !idle(*socket))
            return;
        m_sockets.erase(found);
        shut(*socket);
    }
    dropQueued(*socket);
}

void SharedUdpPorts::closeSocket(Socket &socket)
{
    {
        // m_mutex is not needed, as close() has already emptied the table. Touching the queue off
        // its strand below relies on the I/O threads having stopped.
        std::lock_guard<std::mutex> lock(socket.reading);
        shut(socket);
    }
    dropQueued(socket);
}

void SharedUdpPorts::shut(Socket &socket)
{
    if (socket.closed)
        return;
    // The poll set entry goes before the descriptor is closed, because removing it needs a valid
    // descriptor.
    socket.closed = true;
    ::epoll_ctl(m_poll, EPOLL_CTL_DEL, socket.socket.native_handle(), nullptr);
    beast::error_code ignored;
    socket.socket.close(ignored);
}

void SharedUdpPorts::dropQueued(Socket &socket)
{
    // What still waited to leave is dropped with the socket, and no longer held against its endpoints.
    std::deque<Outgoing> queue;
    queue.swap(socket.queue);
    for (Outgoing &item : queue) {
        // For a UdpEndpoint, done gives the datagram's bytes back to its sending allowance;
        // skipping it would use that allowance up for good.
        if (item.done)
            item.done();
    }
}

void SharedUdpPorts::read()
{
    std::string buffer(kMaxDatagram, '\0');
    epoll_event events[64];
    for (;;) {
        const int ready = ::epoll_wait(m_poll, events, 64, -1);
        // An interrupted wait leaves ready at -1, so the loop below does not run and the wait
        // starts again.
        if (ready < 0 && errno != EINTR)
            return;
        for (int i = 0; i < ready; ++i) {
            // Nothing reads the eventfd's counter, so once written it stays ready and cannot be
            // missed.
            if (events[i].data.u64 == kWakeTag)
                return;
            std::shared_ptr<Socket> socket;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                const auto found = m_sockets.find(static_cast<uint16_t>(events[i].data.u64));
                if (found != m_sockets.end())
                    socket = found->second;
            }
            // Runs after m_mutex is released: waiting for the reading lock while holding it would
            // reverse the order of closeIfIdle() and could deadlock.
            if (socket)
                readWaiting(*socket, buffer);
        }
    }
}

void SharedUdpPorts::readWaiting(Socket &socket, std::string &buffer)
{
    std::lock_guard<std::mutex> lock(socket.reading);
    for (int read = 0; read < kReadBatch && !socket.closed; ++read) {
        sockaddr_in from{};
        iovec data{&buffer[0], buffer.size()};
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(in_pktinfo))];
        // Built again for each datagram, because recvmsg() overwrites the name and control lengths
        // with what it received.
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
        // Places are loopback addresses only: a datagram to any other address finds no endpoint.
        if (!arrival || from.sin_family != AF_INET || (message.msg_flags & MSG_TRUNC))
            continue;
        // Declared outside the lock's scope: if this becomes the last reference, ~UdpEndpoint
        // calls remove(), which locks m_mutex itself.
        std::shared_ptr<UdpEndpoint> endpoint;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (const std::weak_ptr<UdpEndpoint> *found = m_places.find({ntohl(arrival->ipi_addr.s_addr), socket.port}))
                endpoint = found->lock();
        }
        if (!endpoint)
            continue;
        const udp::endpoint sender(asio::ip::address_v4(ntohl(from.sin_addr.s_addr)), ntohs(from.sin_port));
        // deliver() copies the bytes and posts them, so the buffer can be reused at once and a
        // slow receive function does not hold up the reader.
        endpoint->deliver(sender, buffer.data(), static_cast<size_t>(size));
    }
}

void SharedUdpPorts::send(const udp::endpoint &from, const udp::endpoint &to, std::shared_ptr<const std::string> data,
                          std::function<void()> done)
{
    std::shared_ptr<Socket> socket;
    if (from.address().is_v4() && to.address().is_v4()) {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Only the port is looked up, not the place, so an endpoint that has given up its place
        // can still send what it queued before its release().
        const auto found = m_sockets.find(from.port());
        if (found != m_sockets.end())
            socket = found->second;
    }
    if (!socket) {
        if (done)
            done();
        return;
    }
    auto self = shared_from_this();
    asio::post(socket->strand, [self, socket, item = Outgoing{from, to, std::move(data), std::move(done)}]() mutable {
        socket->queue.push_back(std::move(item));
        self->flush(socket);
    });
}

void SharedUdpPorts::flush(const std::shared_ptr<Socket> &socket)
{
    // Closing on the strand cannot happen in the middle of this loop; a flush that comes after it
    // finds the socket no longer open.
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
                // The datagram stays at the head of the queue and is tried again once the socket
                // is writable, which keeps the order.
                socket->waitingToWrite = true;
                auto self = shared_from_this();
                socket->socket.async_wait(udp::socket::wait_write, [self, socket](beast::error_code error) {
                    socket->waitingToWrite = false;
                    // An error, such as the abort when the socket closes, leaves the queue to
                    // dropQueued().
                    if (!error)
                        self->flush(socket);
                });
                return;
            }
        }
        // Sent, or refused for good (UDP promises no more).
        const std::function<void()> done = std::move(socket->queue.front().done);
        socket->queue.pop_front();
        if (done)
            done();
    }
}

void SharedUdpPorts::close()
{
    std::map<uint16_t, std::shared_ptr<Socket>> sockets;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closed = true;
        // From here on the reader and send() find no socket, and m_closed keeps open() and add()
        // from making new ones.
        sockets.swap(m_sockets);
        m_places.clear();
    }
    if (m_reader.joinable()) {
        const uint64_t one = 1;
        if (::write(m_wake, &one, sizeof one) < 0) {
            // The counter is full: the reader is woken already.
        }
        // Joined without m_mutex, since the reader may be waiting for it in a lookup and would
        // otherwise never reach the wake-up.
        m_reader.join();
    }
    for (auto &socket : sockets)
        closeSocket(*socket.second);
}

size_t SharedUdpPorts::socketCount() const
{
    // Sockets opened ahead and free ports without an endpoint count too.
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sockets.size();
}

} // namespace devsim
