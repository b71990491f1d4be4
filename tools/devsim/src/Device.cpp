/*
 * Runs the network side of one simulated device: its SDK, HTTP, RTSP and telnet ports, and the UDP
 * endpoints opened for it. open() gives each port a serve function and a place, either on a
 * listener of its own or, for all but the SDK port, on ports shared between devices, and then runs
 * the starts that areas registered. setOffline(), move() and closePorts() later change that same
 * table of ports under m_listenerMutex. UDP endpoints have their own list and mutex, and
 * stopRoles() ends them together with the timers.
 */
#include "Device.h"

#include "AreaRegistry.h"

#include "HttpConnection.h"
#include "Listener.h"
#include "RtspConnection.h"
#include "roles/SharedPorts.h"
#include "SdkService.h"
#include "WebService.h"

#include <algorithm>

namespace devsim {

namespace {

// Indexed by Port, like m_serves and the names in closePorts(), so the order of all three has to
// follow that enum.
const char *const kPortNames[] = {"SDK port", "HTTP port", "RTSP port", "telnet port"};

// Port 23 only has to take connections: each is closed at once.
void closeAtOnce(tcp::socket socket)
{
    // The peer may already be gone; the overloads that take an error code keep that from throwing.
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
    // A function rather than a number, as no port is open yet and move() can change it later.
    // httpPort() locks m_listenerMutex, so code that holds this mutex must not ask the source.
    m_state.setWebPortSource([this] { return httpPort(); });
}

Device::~Device()
{
    stopRoles();
}

std::shared_ptr<UdpEndpoint> Device::openUdp(uint16_t port, UdpEndpoint::Receive receive, std::string &error)
{
    return openUdp(address(), port, std::move(receive), error);
}

std::shared_ptr<UdpEndpoint> Device::openUdp(const std::string &address, uint16_t port, UdpEndpoint::Receive receive,
                                             std::string &error)
{
    auto endpoint = UdpEndpoint::create(m_io, std::move(receive));
    // The gate keeps a plain pointer into this device, which is why stopRoles() swaps the gate
    // before the state goes away. It reads the fault at each call, so going offline needs no
    // reopening, and it must not be asked by a thread that holds the state's mutex.
    DeviceState *state = &m_state;
    endpoint->setGate([state] {
        std::lock_guard<std::mutex> lock(state->mutex());
        return !state->faults().offline;
    });
    // With shared ports nothing a device opens later takes a descriptor of its own.
    const bool opened = m_shared ? endpoint->openShared(m_shared->udp(), address, port, error)
                                 : endpoint->open(address, port, error);
    if (!opened)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_udpMutex);
    // Endpoints left behind by network changes go.
    m_udp.erase(std::remove_if(m_udp.begin(), m_udp.end(), [](const auto &old) { return !old->isOpen(); }),
                m_udp.end());
    m_udp.push_back(endpoint);
    return endpoint;
}

// Timers are cancelled before the endpoints close. The list is swapped out under the lock and
// closed outside it, so no endpoint is closed with m_udpMutex held; a second call, such as the
// destructor's, finds the list empty.
void Device::stopRoles()
{
    m_timers.cancelAll();
    std::vector<std::shared_ptr<UdpEndpoint>> endpoints;
    {
        std::lock_guard<std::mutex> lock(m_udpMutex);
        endpoints.swap(m_udp);
    }
    for (const auto &endpoint : endpoints) {
        // Callers of openUdp() share ownership, so an endpoint can outlive the device; the old
        // gate would then read a destroyed state.
        endpoint->setGate([] { return false; });
        endpoint->close();
    }
}

void Device::closeListeners()
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    for (const auto &listener : m_listeners) {
        if (listener)
            listener->close();
    }
}

uint16_t Device::port(Port which) const
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    return portLocked(which);
}

// The caller holds m_listenerMutex; move() and closePorts() use this because port() would lock it
// a second time. 0 means the device has no such port.
uint16_t Device::portLocked(Port which) const
{
    if (servesShared(which))
        return m_sharedPorts[which];
    return m_listeners[which] ? m_listeners[which]->port() : 0;
}

// The SDK port has a listener of its own even when the others are shared. m_shared is set in
// open(), so before that no port counts as shared.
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

// A port that fails adds a message and the rest are still tried; the result is true once at least
// one port has opened.
bool Device::open(std::vector<std::string> &failures, SharedPorts *shared)
{
    asio::io_context &io = m_io;
    const FleetEntry &entry = m_state.entry();
    m_shared = shared;
    // Kept in a member because move() builds fresh listeners with the same functions and hands
    // them to listeners that change their role.
    m_serves = {serveHttp([this](const HttpRequest &head) { return SdkService::admit(m_state, head); },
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
        // Held for one port at a time and released before setOffline() and the area starts below,
        // which may need the same mutex.
        std::lock_guard<std::mutex> lock(m_listenerMutex);
        if (servesShared(port.which)) {
            // A copy for the callback to capture, since it is called long after the loop variable
            // is gone.
            const Port which = port.which;
            m_sharedPorts[which] = shared->add(
                entry.address, static_cast<uint16_t>(port.port), port.name, m_serves[which],
                [this, which] { return isServing(which); }, error);
            if (m_sharedPorts[which] != 0) {
                any = true;
                continue;
            }
        } else {
            m_listeners[port.which] = std::make_shared<Listener>(io, m_serves[port.which]);
            if (m_listeners[port.which]->open(entry.address, static_cast<uint16_t>(port.port), error)) {
                any = true;
                continue;
            }
        }
        failures.push_back(port.name + error);
    }
    // Going offline comes after opening, so that each listener already has a place to reopen at.
    // Shared ports are not touched by this; isServing() turns them away.
    if (entry.faults.offline)
        setOffline(true);
    // The listeners are in place by now, so a start can ask for the device's ports. A failing
    // start is reported but does not change the result.
    for (const auto &start : AreaRegistry::instance().deviceStarts()) {
        std::string error;
        if (!start.second(*this, error))
            failures.push_back(start.first + " of " + address() + ": " + error);
    }
    return any;
}

// Asked for shared ports, which stay open for other devices while this one is offline or has
// closed its port.
bool Device::isServing(Port which)
{
    if (m_portClosed[which])
        return false;
    std::lock_guard<std::mutex> lock(m_state.mutex());
    return !m_state.faults().offline;
}

void Device::setOffline(bool offline)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    for (int which = 0; which < PortCount; ++which) {
        const auto &listener = m_listeners[which];
        // Ports closed by closePorts() are left out, or coming back online would revive them:
        // after closing "http", going offline and online again reopens the SDK port but not the
        // HTTP port.
        if (!listener || listener->port() == 0 || m_portClosed[which])
            continue;
        if (offline)
            listener->close();
        else
            listener->reopen();
    }
}

// All or nothing. New places are opened while the old ones still serve, the shared ports move last
// because that step can fail too, and only then are the listeners and the entry changed.
bool Device::move(const std::string &address, uint16_t sdkPort, uint16_t httpPort, std::string &error)
{
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    FleetEntry &entry = m_state.entry();
    Ports before{};
    for (int which = 0; which < PortCount; ++which)
        before[which] = portLocked(Port(which));
    Ports ports = before;
    if (!portsAfter(sdkPort, httpPort, ports, error))
        return false;
    Listeners next = m_listeners;
    std::vector<std::shared_ptr<Listener>> opened;
    bool ready = openListeners(address, ports, next, opened, error);
    if (ready && m_shared) {
        std::vector<SharedPorts::Move> moves;
        for (int which = 0; which < PortCount; ++which) {
            if (servesShared(Port(which)) && before[which] != 0)
                moves.push_back(
                    {entry.address, before[which], address, ports[which], kPortNames[which] + std::string(" ")});
        }
        ready = m_shared->move(moves, error);
    }
    if (!ready) {
        // Only listeners opened for this move are closed; m_listeners still holds the old set,
        // which goes on serving.
        for (const auto &listener : opened)
            listener->close();
        return false;
    }
    takeListeners(address, ports, next);
    entry.address = address;
    // Written only on change: a port that never opened is 0 here, and copying it would wipe the
    // number the entry asks for.
    if (ports[Sdk] != before[Sdk])
        entry.sdkPort = ports[Sdk];
    if (ports[Http] != before[Http])
        entry.httpPort = ports[Http];
    return true;
}

// An asked port of 0 keeps the current one. Clashes are looked for after both changes, so with SDK
// 8000 and HTTP 80, asking for 80 and 8000 is a valid swap, while asking only for HTTP 8000 is
// refused. On false, ports may be half changed.
bool Device::portsAfter(uint16_t sdkPort, uint16_t httpPort, Ports &ports, std::string &error) const
{
    const std::pair<Port, uint16_t> asked[] = {{Sdk, sdkPort}, {Http, httpPort}};
    for (const auto &change : asked) {
        if (change.second == 0)
            continue;
        if (ports[change.first] == 0) {
            error = std::string("the device has no ") + kPortNames[change.first];
            return false;
        }
        ports[change.first] = change.second;
    }
    for (int a = 0; a < PortCount; ++a) {
        for (int b = a + 1; b < PortCount; ++b) {
            if (ports[a] != 0 && ports[a] == ports[b]) {
                error = std::string(kPortNames[a]) + " and " + kPortNames[b] + " would both be "
                    + std::to_string(ports[a]);
                return false;
            }
        }
    }
    return true;
}

// In a swap of SDK 8000 and HTTP 80 on the same address, holding(80) finds the HTTP listener for
// the SDK slot and holding(8000) the SDK listener for the HTTP slot, so nothing is opened. A port
// that stays the same finds its own listener.
bool Device::openListeners(const std::string &address, const Ports &ports, Listeners &next,
                           std::vector<std::shared_ptr<Listener>> &opened, std::string &error)
{
    // A place one of the device's ports gives up is taken over as it is: it cannot be opened twice.
    const auto holding = [&](uint16_t port) -> std::shared_ptr<Listener> {
        for (const auto &listener : m_listeners) {
            if (listener && listener->isOpen() && listener->address() == address && listener->port() == port)
                return listener;
        }
        return nullptr;
    };
    for (int which = 0; which < PortCount; ++which) {
        const auto &listener = m_listeners[which];
        // A closed one (offline, or closed for good) only takes its new place, where it opens when reopened.
        if (servesShared(Port(which)) || !listener || !listener->isOpen() || ports[which] == 0)
            continue;
        if (auto held = holding(ports[which])) {
            next[which] = held;
            continue;
        }
        auto fresh = std::make_shared<Listener>(m_io, m_serves[which]);
        if (!fresh->open(address, ports[which], error)) {
            error = std::string(kPortNames[which]) + " " + error;
            return false;
        }
        // Taken-over listeners stay out of opened, or a failed move would close ports still in
        // use.
        opened.push_back(fresh);
        next[which] = fresh;
    }
    return true;
}

void Device::takeListeners(const std::string &address, const Ports &ports, const Listeners &next)
{
    for (int which = 0; which < PortCount; ++which) {
        const auto &old = m_listeners[which];
        if (!old || servesShared(Port(which)))
            continue;
        // The slot keeps its listener: an open one is already in the right place, a closed one
        // only learns where to reopen.
        if (next[which] == old) {
            if (!old->isOpen() && ports[which] != 0)
                old->relocate(address, ports[which]);
            continue;
        }
        // A listener taken over from another port still carries that port's serve function.
        next[which]->setServe(m_serves[which]);
        // Closed only if no slot took it over; in a swap both old listeners live on.
        if (std::find(next.begin(), next.end(), old) == next.end())
            old->close();
    }
    m_listeners = next;
    for (int which = 0; which < PortCount; ++which) {
        if (servesShared(Port(which)))
            m_sharedPorts[which] = ports[which];
    }
}

std::vector<std::string> Device::closePorts(const std::vector<std::string> &ports)
{
    static const char *const names[PortCount] = {"sdk", "http", "rtsp", "telnet"};
    std::vector<std::string> unknown;
    std::lock_guard<std::mutex> lock(m_listenerMutex);
    for (const std::string &port : ports) {
        bool found = false;
        for (int which = 0; which < PortCount; ++which) {
            const auto &listener = m_listeners[which];
            // A port can be given by name or by its current number, "http" or "80". Slots with
            // neither a listener nor a shared port are passed over.
            if ((!listener && !servesShared(Port(which)))
                || (port != names[which] && port != std::to_string(portLocked(Port(which)))))
                continue;
            found = true;
            // The exchange makes closing twice harmless. A shared port has no listener to close,
            // so the flag alone stops it through isServing().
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
