/*
 * Runs a fleet of simulated devices on one I/O context and offers an HTTP control interface to
 * inspect and change them. start() checks and weighs the fleet before opening anything, then opens
 * the shared UDP ports, the servers and the devices, runs the areas' starts, and launches the I/O
 * threads last. A failure along the way goes through abandonStart(), while stop() takes a running
 * simulator down. Control requests find their device through device() and then work on its
 * DeviceState under that state's mutex. That mutex is not recursive, so helpers that lock it
 * themselves must be called without it.
 */
#include "Simulator.h"

#include "AreaRegistry.h"
#include "DeviceRecords.h"
#include "HttpConnection.h"
#include "Listener.h"
#include "PackageServer.h"
#include "QueryString.h"
#include "FileBudget.h"
#include "Registry.h"
#include "roles/SharedPorts.h"
#include "areas/resolve/ResolveService.h"

#include <BoundedJson.h>

#include <sys/resource.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <iostream>

namespace devsim {

namespace {

// Writes two lowercase digits per byte, high half first: the byte 47 gives 47 >> 4 = 2 and 47 & 15
// = 15, so "2f". The loop variable is unsigned because a negative char would index before the
// table.
std::string hexOf(const std::string &bytes)
{
    static const char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        text += hex[b >> 4];
        text += hex[b & 15];
    }
    return text;
}

// Reverse of hexOf(), accepting digits of either case. An odd length fails with bytes untouched, a
// bad digit fails with the pairs before it already decoded, and empty text succeeds with empty
// bytes.
bool bytesOf(const std::string &hex, std::string &bytes)
{
    if (hex.size() % 2 != 0)
        return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        // Both characters are checked first because std::stoi is laxer than this format: it skips
        // leading blanks and takes a sign, so " 7" or "+7" would pass as a byte, and it throws
        // when it finds no digit at all.
        if (!std::isxdigit(static_cast<unsigned char>(hex[i]))
            || !std::isxdigit(static_cast<unsigned char>(hex[i + 1])))
            return false;
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    }
    return true;
}

HttpOutcome jsonOutcome(const HttpRequest &request, const Json::Value &value, http::status status = http::status::ok)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    return makeOutcome(request, status, Json::writeString(writer, value) + "\n", "application/json");
}

HttpOutcome errorOutcome(const HttpRequest &request, http::status status, const std::string &message)
{
    Json::Value value;
    value["error"] = message;
    return jsonOutcome(request, value, status);
}

bool parseJson(const std::string &text, Json::Value &value, std::string &error)
{
    return BoundedJson::parse(text, value, &error);
}

// A handler that throws loses its own work only: the thread logs it and goes on serving the fleet. run is the I/O
// context's run() or poll().
template <typename Run>
void runGuarded(Run run)
{
    // An exception leaves run() but does not stop the context, so calling it again carries on with
    // the remaining handlers. A normal return means the context was stopped or has nothing more to
    // do for this call, and ends the loop.
    for (;;) {
        try {
            run();
            return;
        } catch (const std::exception &exception) {
            std::cerr << "corvex-devsim: an I/O handler failed: " << exception.what() << std::endl;
        } catch (...) {
            std::cerr << "corvex-devsim: an I/O handler failed" << std::endl;
        }
    }
}

Query queryOf(const std::string &target)
{
    const size_t question = target.find('?');
    return question == std::string::npos ? Query() : parseQuery(target.substr(question + 1));
}

// Opened after the devices: the discovery group's endpoint, and one spare.
constexpr size_t kSimulatorLater = 2;

} // namespace

Simulator::Simulator()
{
    // The I/O context opens its poll set, wake-up and timer with its first timer or socket: here, so that they are
    // the simulator's from the start and count with what the process holds when the fleet is weighed.
    asio::steady_timer first(m_io);
}

Simulator::~Simulator()
{
    // The threads have to be joined before m_threads is destroyed, since destroying a joinable
    // std::thread ends the process. When the simulator is not running this returns at once.
    stop();
}

// Call before start(), which opens the devices it finds here; no lock guards the list or the
// index. Each device is held by pointer, so the raw pointers in m_index stay valid while the
// vector grows. When two entries have the same address, emplace keeps the first, and the bare
// address finds that one.
void Simulator::addDevices(const std::vector<FleetEntry> &entries)
{
    for (const FleetEntry &entry : entries) {
        m_devices.push_back(std::make_unique<Device>(m_io, entry));
        Device *device = m_devices.back().get();
        m_index.emplace(entry.address, device);
    }
}

void Simulator::setControlEndpoint(const std::string &address, int port)
{
    m_controlAddress = address;
    m_controlPort = port;
}

void Simulator::setPackageServer(const std::string &address, int port, const std::string &certificateFile,
                                 const std::string &keyFile)
{
    m_packageEndpoint.enabled = true;
    m_packageEndpoint.address = address;
    m_packageEndpoint.port = port;
    m_packageEndpoint.certificateFile = certificateFile;
    m_packageEndpoint.keyFile = keyFile;
}

// The copy kept here is what start() hands to a server it creates later; a server that already
// exists gets the new table at once.
void Simulator::setPackages(const std::vector<FirmwarePackage> &packages)
{
    m_packages = packages;
    if (m_packageServer)
        m_packageServer->setPackages(packages);
}

uint16_t Simulator::packageServerPort() const
{
    return m_packageServer ? m_packageServer->port() : 0;
}

void Simulator::setResolveServer(const std::string &address, int port)
{
    m_resolveEndpoint.enabled = true;
    m_resolveEndpoint.address = address;
    m_resolveEndpoint.port = port;
}

uint16_t Simulator::resolveServerPort() const
{
    return m_resolveServer ? m_resolveServer->port() : 0;
}

// Changes the limit of the whole process. The value is read again after setrlimit() so that the
// result is what really applies: with a soft limit of 1024 and a hard one of 4096 it returns 4096,
// or still 1024 if the raise was refused. 0 means the limit could not be read.
unsigned long Simulator::raiseOpenFileLimit()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 0;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return static_cast<unsigned long>(limit.rlim_cur);
}

bool Simulator::start(int threads, std::string &error)
{
    // A second call while running succeeds and changes nothing, whatever thread count it asks for.
    if (m_running)
        return true;
    const std::vector<std::string> conflicts = registrationConflicts();
    // All conflicts go into one message, separated by semicolons, so that they can be settled in
    // one go.
    if (!conflicts.empty()) {
        error = "registered twice: " + conflicts.front();
        for (size_t i = 1; i < conflicts.size(); ++i)
            error += "; " + conflicts[i];
        return false;
    }
    // Before anything opens: a refused fleet leaves nothing to undo.
    if (!checkDevices(error) || !weighFleet(error))
        return false;
    // device->open() below adds to this list, so entries from an earlier attempt must go first.
    // They would otherwise show up in portFailures() and as the "first failure" in the error.
    m_failures.clear();
    // m_sharedPorts exists here only if weighFleet() decided on sharing. From this step on
    // something may be open, so each failure calls abandonStart() before it returns.
    if (m_sharedPorts && !openSharedUdp(error)) {
        abandonStart();
        return false;
    }
    if (m_controlPort >= 0) {
        m_control = std::make_shared<Listener>(
            m_io, serveHttp([this](HttpRequest &request) { return onControlRequest(request); }, 1024 * 1024));
        if (!m_control->open(m_controlAddress, static_cast<uint16_t>(m_controlPort), error)) {
            error = "control interface " + error;
            m_control.reset();
            abandonStart();
            return false;
        }
    }
    if (m_packageEndpoint.enabled) {
        m_packageServer = std::make_unique<PackageServer>(m_io);
        m_packageServer->setPackages(m_packages);
        m_packageServer->setOldestFirmware([this](const std::string &code) { return oldestFirmware(code); });
        // The range is tested before the cast, which would otherwise wrap: 70000 would become port
        // 4464. A port out of range skips open(), which then has written no message, hence the
        // fallback text for an empty error.
        if (m_packageEndpoint.port < 0 || m_packageEndpoint.port > 65535
            || !m_packageServer->open(m_packageEndpoint.address, static_cast<uint16_t>(m_packageEndpoint.port),
                                      m_packageEndpoint.certificateFile, m_packageEndpoint.keyFile, error)) {
            error = "package server " + (error.empty() ? "port out of range" : error);
            m_packageServer.reset();
            abandonStart();
            return false;
        }
    }
    if (m_resolveEndpoint.enabled) {
        m_resolveServer = std::make_unique<ResolveService>(m_io, m_devices);
        if (m_resolveEndpoint.port < 0 || m_resolveEndpoint.port > 65535
            || !m_resolveServer->open(m_resolveEndpoint.address, static_cast<uint16_t>(m_resolveEndpoint.port),
                                      error)) {
            error = "resolve server " + (error.empty() ? "port out of range" : error);
            m_resolveServer.reset();
            abandonStart();
            return false;
        }
    }
    size_t serving = 0;
    // A device that cannot open does not fail the start by itself; only a fleet in which none
    // opened does. An empty fleet is accepted, which leaves just the servers and the areas'
    // starts.
    for (const auto &device : m_devices) {
        if (device->open(m_failures, m_sharedPorts.get()))
            ++serving;
        // Indexed after open(), with the port the device reports then. Devices with the same
        // address but different ports can be told apart by this key, which the bare address cannot
        // do.
        m_index[device->address() + ":" + std::to_string(device->sdkPort())] = device.get();
    }
    if (!m_devices.empty() && serving == 0) {
        error = "no device could open a port (first failure: " + m_failures.front() + ")";
        abandonStart();
        return false;
    }
    // These run after the devices have opened and before any I/O thread exists, so a start may
    // open endpoints through openUdp() while no handler runs yet. The first one to fail ends the
    // whole start, with its registered name in front of the message.
    for (const auto &start : AreaRegistry::instance().simulatorStarts()) {
        if (!start.second(*this, error)) {
            error = start.first + ": " + error;
            abandonStart();
            return false;
        }
    }
    // What is open now, counted, over the estimate; a count that fails never fits.
    const FileBudget opened(m_budget.limit, FileBudget::held().value_or(m_budget.limit) + m_laterOpens);
    // weighFleet() judged an estimate; this judges the files the process holds now plus those the
    // devices may still open. If the count cannot be read, the limit itself stands in for it,
    // which leaves no room for the reserve.
    if (!opened.fits()) {
        error = opened.refusal(m_devices.size(), m_sharedPorts != nullptr);
        abandonStart();
        return false;
    }
    // Keeps run() from returning while no operation is pending; without it the threads could end
    // as soon as the context went idle. stop() drops it.
    m_work = std::make_unique<asio::executor_work_guard<asio::io_context::executor_type>>(m_io.get_executor());
    // Zero or a negative count still gives one thread, since with none no handler would ever run.
    const int count = std::max(1, threads);
    for (int i = 0; i < count; ++i)
        m_threads.emplace_back([this] { runGuarded([this] { m_io.run(); }); });
    m_running = true;
    return true;
}

// Stops at the first device that fails and names it by its position in the list, counted from 0,
// and its address. It reads the entries without locking, which relies on start() calling it before
// the I/O threads exist.
bool Simulator::checkDevices(std::string &error)
{
    for (size_t index = 0; index < m_devices.size(); ++index) {
        const FleetEntry &entry = m_devices[index]->state().entry();
        if (!checkAreaMembers(entry, error)) {
            error = "device " + std::to_string(index) + " (" + entry.address + "): " + error;
            return false;
        }
    }
    return true;
}

// Roles and UDP endpoints are closed first, then the context is stopped and the threads joined,
// and only then are the servers destroyed, so no handler can be running in them. Must not be
// called from an I/O thread, which would have to join itself.
void Simulator::stop()
{
    if (!m_running)
        return;
    for (const auto &device : m_devices)
        device->stopRoles();
    closeSimulatorUdp();
    m_work.reset();
    m_io.stop();
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
    // The closes posted above that the threads left: sockets of their own and shared ones given up.
    runPosted();
    m_control.reset();
    m_packageServer.reset();
    m_resolveServer.reset();
    if (m_sharedPorts)
        m_sharedPorts->udp()->close();
    m_sharedPorts.reset();
    m_running = false;
}

// Estimates the files as those held now, plus the simulator's own, plus what the devices open at
// start and later. With only the control interface on, the simulator's own share is 2 + 1 = 3. The
// limit is raised first so that the fleet is measured against the largest value available.
bool Simulator::weighFleet(std::string &error)
{
    const size_t limit = raiseOpenFileLimit();
    if (limit == 0) {
        error = "the open-file limit cannot be read";
        return false;
    }
    std::vector<const FleetEntry *> fleet;
    for (const auto &device : m_devices)
        fleet.push_back(&device->state().entry());
    // If the count of held files cannot be read, the full limit is taken as held, so the fleet is
    // refused with or without sharing.
    const size_t held = FileBudget::held().value_or(limit);
    const size_t servers = kSimulatorLater + (m_controlPort >= 0 ? 1 : 0) + (m_packageEndpoint.enabled ? 1 : 0)
        + (m_resolveEndpoint.enabled ? 1 : 0);
    const auto weigh = [&](bool shared, size_t &later) {
        const FileBudget::Opens opens = FileBudget::devicesOpen(fleet, shared);
        later = opens.later;
        return FileBudget(limit, held + servers + opens.atStart + opens.later);
    };
    size_t later = 0;
    const FileBudget own = weigh(false, later);
    // On shares regardless, Off never does even if the fleet is then refused, and Auto shares only
    // when separate ports do not fit. The second weighing also overwrites later, so m_laterOpens
    // matches the layout chosen.
    const bool share = m_portSharing == PortSharing::On || (m_portSharing == PortSharing::Auto && !own.fits());
    m_budget = share ? weigh(true, later) : own;
    m_budget.sharedForLimit = share && m_portSharing == PortSharing::Auto;
    m_laterOpens = later;
    if (!m_budget.fits()) {
        error = m_budget.refusal(m_devices.size(), share);
        return false;
    }
    if (share)
        m_sharedPorts = std::make_unique<SharedPorts>(m_io);
    return true;
}

// Needs m_sharedPorts, so start() calls it only when sharing was decided. Ports already opened
// when a later one fails are not closed here; abandonStart() does that by dropping m_sharedPorts.
bool Simulator::openSharedUdp(std::string &error)
{
    std::vector<const FleetEntry *> fleet;
    for (const auto &device : m_devices)
        fleet.push_back(&device->state().entry());
    // Each port once for the whole fleet: one another socket holds is refused here, not once a device.
    for (const auto &port : FileBudget::udpPorts(fleet)) {
        if (!m_sharedPorts->udp()->open(port.first, error)) {
            error = "shared " + port.second + " " + error;
            return false;
        }
    }
    return true;
}

// Works at whatever stage the start had reached, which is why the control listener is tested and
// the resets accept empty pointers. The shared ports are released last because the closes run by
// runPosted() may still refer to them.
void Simulator::abandonStart()
{
    for (const auto &device : m_devices) {
        device->stopRoles();
        device->closeListeners();
    }
    closeSimulatorUdp();
    if (m_control)
        m_control->close();
    m_control.reset();
    m_packageServer.reset();
    m_resolveServer.reset();
    runPosted();
    m_sharedPorts.reset();
}

// A stopped context returns from poll() without running anything, so restart() has to come first.
// poll() runs what is ready and does not wait for timers or sockets, so this cannot hang on an
// open operation.
void Simulator::runPosted()
{
    m_io.restart();
    runGuarded([this] { m_io.poll(); });
}

void Simulator::closeSimulatorUdp()
{
    std::lock_guard<std::mutex> lock(m_udpMutex);
    for (const auto &endpoint : m_udp)
        endpoint->close();
    m_udp.clear();
}

size_t Simulator::sharedListenerCount() const
{
    return m_sharedPorts ? m_sharedPorts->listenerCount() : 0;
}

// m_udp keeps a reference of its own, so the endpoint lives until closeSimulatorUdp() even if the
// caller drops the result. The mutex covers only the list, not the opening. On failure nothing is
// stored.
std::shared_ptr<UdpEndpoint> Simulator::openUdp(const std::string &address, uint16_t port, UdpEndpoint::Receive receive,
                                                std::string &error)
{
    auto endpoint = UdpEndpoint::create(m_io, std::move(receive));
    const bool opened = m_sharedPorts ? endpoint->openShared(m_sharedPorts->udp(), address, port, error)
                                      : endpoint->open(address, port, error);
    if (!opened)
        return nullptr;
    std::lock_guard<std::mutex> lock(m_udpMutex);
    m_udp.push_back(endpoint);
    return endpoint;
}

Device *Simulator::device(const std::string &key) const
{
    const auto it = m_index.find(key);
    if (it != m_index.end() && it->second->address() == key.substr(0, key.find(':')))
        return it->second;
    // A device that moved (a network change over discovery) is found at its new place.
    for (const auto &device : m_devices) {
        if (key == device->address() || key == device->address() + ":" + std::to_string(device->sdkPort()))
            return device.get();
    }
    return nullptr;
}

uint16_t Simulator::controlPort() const
{
    return m_control ? m_control->port() : 0;
}

// Returns false with error set when the faults cannot be merged, and then neither unlocks nor
// switches the device. It locks the device's state itself, so the caller must not hold that mutex.
bool Simulator::setFaults(Device &device, const Json::Value &faults, std::string &error)
{
    bool wasOffline = false, isOffline = false;
    {
        std::lock_guard<std::mutex> lock(device.state().mutex());
        wasOffline = device.state().faults().offline;
        if (!device.state().faults().merge(faults, error))
            return false;
        isOffline = device.state().faults().offline;
        // Only a request that names lockedOut and leaves it false lifts the lock: {"lockedOut":
        // false} unlocks, while {"offline": true} leaves a locked device locked.
        if (!device.state().faults().lockedOut && faults.isMember("lockedOut"))
            device.state().unlock();
    }
    // Acts on a change only, so sending offline twice does not switch the device twice. The
    // state's mutex has been released by this point.
    if (wasOffline != isOffline)
        device.setOffline(isOffline);
    return true;
}

// The reset may clear an offline fault, so the flag is compared before and after, and the device
// is switched to match, as in setFaults().
void Simulator::resetDevice(Device &device)
{
    bool wasOffline = false, isOffline = false;
    {
        std::lock_guard<std::mutex> lock(device.state().mutex());
        wasOffline = device.state().faults().offline;
        device.state().reset();
        isOffline = device.state().faults().offline;
    }
    if (wasOffline != isOffline)
        device.setOffline(isOffline);
}

// Locks one device at a time, so the result is not a snapshot of the whole fleet at one instant.
// It is empty when no device has the code. The caller must not hold a device's mutex.
std::optional<uint32_t> Simulator::oldestFirmware(const std::string &code) const
{
    std::optional<uint32_t> oldest;
    for (const auto &device : m_devices) {
        DeviceState &state = device->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        const FleetEntry &entry = state.entry();
        if (DeviceRecords::firmwareCode(entry) == code && (!oldest || entry.versionWord < *oldest))
            oldest = entry.versionWord;
    }
    return oldest;
}

HttpOutcome Simulator::onControlRequest(HttpRequest &request)
{
    const std::string target(request.target().data(), request.target().size());
    const std::string path = target.substr(0, target.find('?'));
    const http::verb method = request.method();
    if (path == "/devices" && method == http::verb::get) {
        Json::Value list(Json::arrayValue);
        for (const auto &device : m_devices) {
            Json::Value item;
            item["address"] = device->address();
            item["sdkPort"] = device->sdkPort();
            item["httpPort"] = device->httpPort();
            item["rtspPort"] = device->rtspPort();
            item["telnetPort"] = device->telnetPort();
            // Held for one device only and released at the end of each pass, so a long list never
            // blocks the whole fleet at once.
            std::lock_guard<std::mutex> lock(device->state().mutex());
            item["kind"] = device->state().entry().kind;
            item["typeName"] = device->state().entry().typeName;
            item["serial"] = device->state().entry().serial;
            item["offline"] = device->state().faults().offline;
            list.append(item);
        }
        return jsonOutcome(request, list);
    }
    if (path.compare(0, 9, "/devices/") != 0)
        return errorOutcome(request, http::status::not_found, "unknown path");
    const std::string rest = path.substr(9);
    const size_t slash = rest.find('/');
    const std::string key = rest.substr(0, slash);
    const std::string action = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    Device *device = this->device(key);
    if (!device)
        return errorOutcome(request, http::status::not_found, "no device " + key);
    DeviceState &state = device->state();
    const auto now = DeviceState::Clock::now();

    if (action.empty() && method == http::verb::get) {
        std::lock_guard<std::mutex> lock(state.mutex());
        Json::Value value = state.toJson(now);
        value["sdkPort"] = device->sdkPort();
        value["httpPort"] = device->httpPort();
        value["rtspPort"] = device->rtspPort();
        value["telnetPort"] = device->telnetPort();
        return jsonOutcome(request, value);
    }
    if (action == "faults" && (method == http::verb::put || method == http::verb::post)) {
        Json::Value faults;
        std::string error;
        if (!parseJson(request.body(), faults, error) || !setFaults(*device, faults, error))
            return errorOutcome(request, http::status::bad_request, error);
        // Locked only now because setFaults() takes the same mutex. The reply therefore shows the
        // faults as they stand after the merge, including those the request did not mention.
        std::lock_guard<std::mutex> lock(state.mutex());
        return jsonOutcome(request, state.faults().toJson());
    }
    // Looked up before the actions below, so an area that registers one of their names takes it
    // over. The control runs without the state's mutex held and gets the method as text; an empty
    // request body reaches it as a JSON null.
    if (const DeviceControl *control = AreaRegistry::instance().deviceControl(action)) {
        Json::Value body, reply;
        std::string error;
        if (!request.body().empty() && !parseJson(request.body(), body, error))
            return errorOutcome(request, http::status::bad_request, error);
        if (!(*control)(*device, std::string(http::to_string(method)), body, reply, error))
            return errorOutcome(request, http::status::bad_request, error);
        return jsonOutcome(request, reply);
    }
    if (action == "reset" && method == http::verb::post) {
        resetDevice(*device);
        return jsonOutcome(request, Json::Value(Json::objectValue));
    }
    if (action == "unlock" && method == http::verb::post) {
        std::lock_guard<std::mutex> lock(state.mutex());
        state.unlock();
        return jsonOutcome(request, Json::Value(Json::objectValue));
    }
    if (action == "records") {
        const auto query = queryOf(target);
        const auto command = query.find("command");
        const auto channel = query.find("channel");
        if (command == query.end())
            return errorOutcome(request, http::status::bad_request, "command missing");
        // The upper bound is the largest 32-bit value, so the cast below loses nothing: 4294967295
        // is accepted and 4294967296 is refused. A missing channel means channel 0.
        const std::optional<long long> commandNumber = readNumber(command->second, 0, 0xFFFFFFFFLL);
        if (!commandNumber)
            return errorOutcome(request, http::status::bad_request, "command must be a number from 0 to 4294967295");
        const std::optional<long long> channelNumber = channel == query.end()
            ? 0
            : readNumber(channel->second, 0, kMaxChannel);
        if (!channelNumber)
            return errorOutcome(request, http::status::bad_request, "channel must be a number from 0 to 65535");
        const uint32_t number = static_cast<uint32_t>(*commandNumber);
        const int key = static_cast<int>(*channelNumber);
        std::lock_guard<std::mutex> lock(state.mutex());
        if (method == http::verb::get) {
            const std::string *record = state.record(number, key);
            const CommandSpec *spec = CommandRegistry::instance().findGet(number);
            // A record nobody has set is built on its first read and stored, so later reads start
            // from the same bytes. It is fetched again afterwards because the earlier pointer was
            // null. A command the device does not support stays a 404.
            if (!record && spec && (!spec->supported || spec->supported(state))) {
                state.setRecord(number, key, spec->build(state, key));
                record = state.record(number, key);
            }
            if (!record)
                return errorOutcome(request, http::status::not_found, "no such record");
            Json::Value value;
            value["command"] = number;
            value["channel"] = key;
            value["hex"] = hexOf(CommandRegistry::instance().withoutSecrets(number, *record));
            return jsonOutcome(request, value);
        }
        if (method == http::verb::put) {
            Json::Value value;
            std::string error, bytes;
            // The order matters: isObject() must come before the member access, which JsonCpp does
            // not allow on an array or a string. bytesOf() both checks the text and fills bytes,
            // so nothing is stored unless the entire body is valid.
            if (!parseJson(request.body(), value, error) || !value.isObject() || !value["hex"].isString()
                || !bytesOf(value["hex"].asString(), bytes))
                return errorOutcome(request, http::status::bad_request, "body must be {\"hex\": \"...\"}");
            state.setRecord(number, key, bytes);
            return jsonOutcome(request, Json::Value(Json::objectValue));
        }
    }
    if (action == "documents") {
        const auto query = queryOf(target);
        const auto documentPath = query.find("path");
        if (documentPath == query.end())
            return errorOutcome(request, http::status::bad_request, "path missing");
        // Covers the reply as well, because document() returns a pointer into the state that
        // another request could replace.
        std::lock_guard<std::mutex> lock(state.mutex());
        if (method == http::verb::get) {
            const std::string *document = state.document(documentPath->second);
            if (!document)
                return errorOutcome(request, http::status::not_found, "no such document");
            return makeOutcome(request, http::status::ok, *document, "application/xml");
        }
        if (method == http::verb::put) {
            state.setDocument(documentPath->second, request.body());
            return jsonOutcome(request, Json::Value(Json::objectValue));
        }
    }
    // Also reached by known actions with a method they do not handle, such as a DELETE on records
    // with a valid command.
    return errorOutcome(request, http::status::not_found, "unknown action");
}

} // namespace devsim
