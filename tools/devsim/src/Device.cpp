#include "Device.h"

#include "AreaRegistry.h"

#include "HttpConnection.h"
#include "Listener.h"
#include "RtspConnection.h"
#include "SharedPorts.h"
#include "SdkService.h"
#include "WebService.h"

namespace devsim {

namespace {

// Port 23 only has to take connections: each is closed at once.
void closeAtOnce(tcp::socket socket)
{
    beast::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}
} // namespace

Device::Device(asio::io_context &io, const FleetEntry &entry)
    : m_io(io)
    , m_state(entry)
    , m_timers(io)
{
    m_state.setWebPortSource([this] { return httpPort(); });
}

Device::~Device()
{
    stopRoles();
}

std::shared_ptr<UdpEndpoint> Device::openUdp(uint16_t port, UdpEndpoint::Receive receive, std::string &error)
{
    auto endpoint = UdpEndpoint::create(m_io, std::move(receive));
    DeviceState *state = &m_state;
    endpoint->setGate([state] {
        std::lock_guard<std::mutex> lock(state->mutex());
        return !state->faults().offline;
    });
    if (!endpoint->open(address(), port, error))
        return nullptr;
    std::lock_guard<std::mutex> lock(m_udpMutex);
    m_udp.push_back(endpoint);
    return endpoint;
}

void Device::holdRole(std::shared_ptr<void> role)
{
    std::lock_guard<std::mutex> lock(m_udpMutex);
    m_heldRoles.push_back(std::move(role));
}

void Device::stopRoles()
{
    m_timers.cancelAll();
    std::vector<std::shared_ptr<UdpEndpoint>> endpoints;
    std::vector<std::shared_ptr<void>> held;
    {
        std::lock_guard<std::mutex> lock(m_udpMutex);
        endpoints.swap(m_udp);
        held.swap(m_heldRoles);
    }
    for (const auto &endpoint : endpoints) {
        endpoint->setGate([] { return false; });
        endpoint->close();
    }
}

uint16_t Device::port(Port which) const
{
    if (servesShared(which))
        return m_sharedPorts[which];
    return m_listeners[which] ? m_listeners[which]->port() : 0;
}

bool Device::servesShared(Port which) const
{
    return m_shared && which != Sdk;
}

uint16_t Device::sdkPort() const
{
    return port(Sdk);
}

uint16_t Device::httpPort() const
{
    return port(Http);
}

uint16_t Device::rtspPort() const
{
    return port(Rtsp);
}

uint16_t Device::telnetPort() const
{
    return port(Telnet);
}

bool Device::open(std::vector<std::string> &failures, SharedPorts *shared)
{
    asio::io_context &io = m_io;
    const FleetEntry &entry = m_state.entry();
    m_shared = shared;
    const Listener::Serve serves[PortCount] = {
        serveHttp([this](const HttpRequest &head) { return SdkService::admit(m_state, head); },
                  [this](HttpRequest &request, const HttpAdmission &) { return onSdkRequest(request); }),
        serveHttp([this](const HttpRequest &head) { return WebService::admit(m_state, head); },
                  [this](HttpRequest &request, const HttpAdmission &admission) {
                      return WebService::handle(m_state, request, admission);
                  }),
        RtspConnection::serve(), closeAtOnce};
    const struct {
        Port which;
        const char *name;
        int port;
    } ports[] = {{Sdk, "SDK port ", entry.sdkPort},
                 {Http, "HTTP port ", entry.httpPort},
                 {Rtsp, "RTSP port ", entry.effectiveRtspPort()},
                 {Telnet, "telnet port ", entry.effectiveTelnetPort()}};
    bool any = false;
    for (const auto &port : ports) {
        std::string error;
        if (servesShared(port.which)) {
            const Port which = port.which;
            m_sharedPorts[which] = shared->add(
                entry.address, static_cast<uint16_t>(port.port), port.name, serves[which],
                [this, which] { return isServing(which); }, error);
            if (m_sharedPorts[which] != 0) {
                any = true;
                continue;
            }
        } else {
            m_listeners[port.which] = std::make_shared<Listener>(io, serves[port.which]);
            if (m_listeners[port.which]->open(entry.address, static_cast<uint16_t>(port.port), error)) {
                any = true;
                continue;
            }
        }
        failures.push_back(port.name + error);
    }
    if (entry.faults.offline)
        setOffline(true);
    for (const auto &start : AreaRegistry::instance().deviceStarts()) {
        std::string error;
        if (!start.second(*this, error))
            failures.push_back(start.first + " of " + address() + ": " + error);
    }
    return any;
}

bool Device::isServing(Port which)
{
    if (m_portClosed[which])
        return false;
    std::lock_guard<std::mutex> lock(m_state.mutex());
    return !m_state.faults().offline;
}

void Device::setOffline(bool offline)
{
    for (int which = 0; which < PortCount; ++which) {
        const auto &listener = m_listeners[which];
        if (!listener || listener->port() == 0 || m_portClosed[which])
            continue;
        if (offline)
            listener->close();
        else
            listener->reopen();
    }
}

void Device::relocate(const std::string &address)
{
    int sdk = 0, http = 0;
    std::string previous;
    {
        std::lock_guard<std::mutex> lock(m_state.mutex());
        previous = m_state.entry().address;
        m_state.entry().address = address;
        sdk = m_state.entry().sdkPort;
        http = m_state.entry().httpPort;
    }
    const int ports[PortCount] = {sdk, http, 0, 0};
    for (int which = 0; which < PortCount; ++which) {
        if (servesShared(Port(which)) && m_sharedPorts[which] != 0)
            m_shared->move(previous, m_sharedPorts[which], address);
        if (m_listeners[which] && m_listeners[which]->port() != 0)
            m_listeners[which]->move(address, static_cast<uint16_t>(ports[which]));
    }
}

std::vector<std::string> Device::closePorts(const std::vector<std::string> &ports)
{
    static const char *const names[PortCount] = {"sdk", "http", "rtsp", "telnet"};
    std::vector<std::string> unknown;
    for (const std::string &port : ports) {
        bool found = false;
        for (int which = 0; which < PortCount; ++which) {
            const auto &listener = m_listeners[which];
            if ((!listener && !servesShared(Port(which)))
                || (port != names[which] && port != std::to_string(this->port(Port(which)))))
                continue;
            found = true;
            if (!m_portClosed[which].exchange(true) && listener)
                listener->close();
        }
        if (!found)
            unknown.push_back(port);
    }
    return unknown;
}

HttpOutcome Device::onSdkRequest(HttpRequest &request)
{
    return SdkService::handle(m_state, request);
}

} // namespace devsim
