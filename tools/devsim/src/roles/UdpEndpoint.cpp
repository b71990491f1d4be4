#include "UdpEndpoint.h"

#include "SharedUdpPorts.h"

namespace devsim {

namespace {
constexpr size_t kMaxDatagram = 65535;
// What datagrams from a shared socket may hold while the receive function has not taken them, and what datagrams
// waiting to leave may hold, about a socket's own receive and send buffer; each counts its bytes and a share for
// its bookkeeping. Past them a datagram is dropped, as a full buffer drops it.
constexpr size_t kMaxWaitingBytes = 256 * 1024;
constexpr size_t kMaxSendingBytes = 256 * 1024;
constexpr size_t kDatagramOverhead = 256;
// Datagrams read in one go before what waits on the strand (the answers to them) has its turn.
constexpr int kReadBatch = 64;

// Adds cost to what counter holds unless that would pass limit.
bool take(std::atomic<size_t> &counter, size_t cost, size_t limit)
{
    if (counter.fetch_add(cost) + cost <= limit)
        return true;
    counter -= cost;
    return false;
}
} // namespace

std::shared_ptr<UdpEndpoint> UdpEndpoint::create(asio::io_context &io, Receive receive)
{
    return std::shared_ptr<UdpEndpoint>(new UdpEndpoint(io, std::move(receive)));
}

UdpEndpoint::UdpEndpoint(asio::io_context &io, Receive receive)
    : m_strand(asio::make_strand(io))
    , m_socket(m_strand)
    , m_periodicTimer(m_strand)
    , m_receive(std::move(receive))
{
}

UdpEndpoint::~UdpEndpoint()
{
    // Dropped without close(): nothing of it waits on the strand any more, so its place and its hold on the shared
    // socket go back now.
    if (m_shared && m_placed.exchange(false)) {
        m_shared->remove(m_local, this);
        m_shared->release(m_local.port());
    }
}

bool UdpEndpoint::loopbackEndpoint(const std::string &address, uint16_t port, udp::endpoint &endpoint)
{
    beast::error_code ec;
    const asio::ip::address ip = asio::ip::make_address(address, ec);
    if (ec || !ip.is_loopback())
        return false;
    endpoint = udp::endpoint(ip, port);
    return true;
}

bool UdpEndpoint::open(const std::string &address, uint16_t port, std::string &error)
{
    udp::endpoint local;
    // Simulated devices answer anyone who asks: never beyond this host.
    if (!loopbackEndpoint(address, port, local)) {
        error = address + ": not a loopback address";
        return false;
    }
    beast::error_code ec;
    // No SO_REUSEADDR: with it a second simulator on the same address and port would take this one's datagrams,
    // and a free port could be one another socket with the option holds.
    m_socket.open(local.protocol(), ec);
    if (!ec)
        m_socket.bind(local, ec);
    // Reads take what is waiting and never block the I/O thread (readWaiting).
    if (!ec)
        m_socket.non_blocking(true, ec);
    if (ec) {
        error = address + ":" + std::to_string(port) + " (UDP): " + ec.message();
        beast::error_code ignored;
        m_socket.close(ignored);
        return false;
    }
    m_port = m_socket.local_endpoint(ec).port();
    m_open = true;
    asio::dispatch(m_strand, [self = shared_from_this()] { self->receive(); });
    return true;
}

bool UdpEndpoint::openShared(const std::shared_ptr<SharedUdpPorts> &ports, const std::string &address, uint16_t port,
                             std::string &error)
{
    udp::endpoint local;
    if (!loopbackEndpoint(address, port, local)) {
        error = address + ": not a loopback address";
        return false;
    }
    const uint16_t opened = ports->add(address, port, weak_from_this(), error);
    if (opened == 0)
        return false;
    m_shared = ports;
    m_local = udp::endpoint(local.address(), opened);
    m_port = opened;
    m_placed = true;
    m_open = true;
    return true;
}

void UdpEndpoint::deliver(const udp::endpoint &from, const char *bytes, size_t size)
{
    const size_t cost = size + kDatagramOverhead;
    if (!take(m_waitingBytes, cost, kMaxWaitingBytes))
        return;
    asio::post(m_strand, [self = shared_from_this(), from, data = std::string(bytes, size), cost] {
        self->m_waitingBytes -= cost;
        if (self->m_open && self->passes() && self->m_receive)
            self->m_receive(*self, from, data);
    });
}

void UdpEndpoint::setGate(Gate gate)
{
    std::lock_guard<std::mutex> lock(m_gateMutex);
    m_gate = std::move(gate);
}

bool UdpEndpoint::passes() const
{
    std::lock_guard<std::mutex> lock(m_gateMutex);
    return !m_gate || m_gate();
}

udp::endpoint UdpEndpoint::localEndpoint() const
{
    if (!m_open)
        return udp::endpoint();
    if (m_shared)
        return m_local;
    beast::error_code ec;
    return m_socket.local_endpoint(ec);
}

void UdpEndpoint::receive()
{
    if (!m_open)
        return;
    // Waits for a datagram without a buffer of its own: an endpoint per device must not hold 64 KB all the time.
    auto self = shared_from_this();
    m_socket.async_wait(udp::socket::wait_read, [self](beast::error_code error) {
        if (error == asio::error::operation_aborted || !self->m_open)
            return;
        if (!error)
            self->readWaiting();
        self->receive();
    });
}

void UdpEndpoint::readWaiting()
{
    thread_local std::string buffer(kMaxDatagram, '\0');
    for (int read = 0; read < kReadBatch; ++read) {
        beast::error_code error;
        udp::endpoint from;
        const size_t size = m_socket.receive_from(asio::buffer(&buffer[0], buffer.size()), from, 0, error);
        // An ICMP "port unreachable" from an earlier send ends no endpoint; anything else ends this round.
        if (error == asio::error::connection_refused)
            continue;
        if (error)
            return;
        if (passes() && m_receive)
            m_receive(*this, from, buffer.substr(0, size));
        if (!m_open)
            return;
    }
}

void UdpEndpoint::sendTo(const udp::endpoint &to, std::string data)
{
    const size_t cost = data.size() + kDatagramOverhead;
    if (!take(m_sendingBytes, cost, kMaxSendingBytes))
        return;
    auto self = shared_from_this();
    asio::post(m_strand, [self, to, data = std::make_shared<std::string>(std::move(data)), cost] {
        const auto sent = [self, cost] { self->m_sendingBytes -= cost; };
        if (!self->m_open || !self->passes()) {
            sent();
            return;
        }
        if (self->m_shared) {
            self->m_shared->send(self->m_local, to, data, sent);
            return;
        }
        self->m_socket.async_send_to(asio::buffer(*data), to, [data, sent](beast::error_code, std::size_t) { sent(); });
    });
}

void UdpEndpoint::startPeriodic(const udp::endpoint &to, std::chrono::milliseconds interval, Compose compose)
{
    auto self = shared_from_this();
    asio::post(m_strand, [self, to, interval, compose = std::move(compose)]() mutable {
        ++self->m_periodicGeneration;
        self->m_periodicTarget = to;
        self->m_interval = std::max(interval, std::chrono::milliseconds(1));
        self->m_compose = std::move(compose);
        self->m_periodicTimer.cancel();
        self->tick();
    });
}

void UdpEndpoint::tick()
{
    if (!m_open || !m_compose)
        return;
    if (passes()) {
        std::string data = m_compose();
        if (!data.empty())
            sendTo(m_periodicTarget, std::move(data));
    }
    m_periodicTimer.expires_after(m_interval);
    const unsigned generation = m_periodicGeneration;
    m_periodicTimer.async_wait([self = shared_from_this(), generation](beast::error_code error) {
        if (!error && generation == self->m_periodicGeneration)
            self->tick();
    });
}

void UdpEndpoint::stopPeriodic()
{
    asio::post(m_strand, [self = shared_from_this()] {
        ++self->m_periodicGeneration;
        self->m_compose = nullptr;
        self->m_periodicTimer.cancel();
    });
}

void UdpEndpoint::close()
{
    // A shared place is free for the next endpoint as soon as this returns, as a closed socket's port is; what was
    // queued before still leaves, as it does from a socket of its own (a network change's reply, sent just before
    // the endpoint it leaves from closes).
    const bool placed = m_shared && m_placed.exchange(false);
    if (placed)
        m_shared->remove(m_local, this);
    asio::post(m_strand, [self = shared_from_this(), placed] {
        // Every datagram queued before has been handed to the shared socket by now.
        if (placed)
            self->m_shared->release(self->m_local.port());
        self->m_open = false;
        ++self->m_periodicGeneration;
        self->m_compose = nullptr;
        self->m_periodicTimer.cancel();
        beast::error_code ignored;
        self->m_socket.close(ignored);
    });
}

} // namespace devsim
