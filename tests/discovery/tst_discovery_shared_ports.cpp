// A fleet whose devices share their ports (as one too large for ports of their own under the open-file limit
// does): under a low limit, set in a child process, discovery asks every device through the group and then the
// control interface and every device still answer over TCP, or the fleet is refused at start naming the limit.
// In process, a device on the shared discovery sockets answers as one with its own: from its own address and
// port, silent while offline or vanished, late answers too; after a network change at its new place and from there,
// silent at the old one once the late reply it still owed has left from there, and where it was when refused.
#include "FailingDisk.h"
#include "LoopbackSubnets.h"
#include "PeakMemory.h"
#include "SimulatorFixture.h"
#include "TestTime.h"
#include "FileBudget.h"
#include "areas/discovery/DiscoveryArea.h"
#include "areas/discovery/DiscoveryStation.h"

#include "QuarnMessage.h"
#include "QuarnEnvelope.h"
#include "QuarnErrors.h"
#include "QuarnProtocol.h"
#include "QuarnRecords.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <thread>
#include <utility>
#include <vector>

namespace {

int descriptors()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::NoDotAndDotDot | QDir::System | QDir::AllEntries)
        .size();
}

sockaddr_in socketAddress(const std::string &address, uint16_t port)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    ::inet_pton(AF_INET, address.c_str(), &target.sin_addr);
    return target;
}

// Sends the request and reads the reply's head: empty when the connection failed or nothing came within 1 s.
QByteArray exchange(const std::string &address, uint16_t port, const QByteArray &request)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return QByteArray();
    const sockaddr_in target = socketAddress(address, port);
    QByteArray reply;
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&target), sizeof target) == 0
        && ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) > 0) {
        char buffer[1024];
        pollfd wait{fd, POLLIN, 0};
        while (!reply.contains("\r\n\r\n") && ::poll(&wait, 1, TestTime::bound(1000)) > 0) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            reply.append(buffer, int(got));
        }
    }
    ::close(fd);
    return reply;
}

// A UDP socket of the test's own on 127.0.0.1 that sends to devices and reads what comes back.
class Asker
{
public:
    Asker()
        : m_fd(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0))
    {
        const int roomy = 4 * 1024 * 1024;
        const sockaddr_in local = socketAddress("127.0.0.1", 0);
        if (m_fd >= 0
            && (::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &roomy, sizeof roomy) != 0
                || ::bind(m_fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~Asker()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Asker(const Asker &) = delete;
    Asker &operator=(const Asker &) = delete;

    bool send(const std::string &address, uint16_t port, const std::string &datagram)
    {
        const sockaddr_in target = socketAddress(address, port);
        return m_fd >= 0
            && ::sendto(m_fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&target),
                        sizeof target)
            == ssize_t(datagram.size());
    }

    // The next message that arrives within ms and its sender "address:port"; false when none came.
    bool receive(int ms, QuarnWire::Message &message, std::string &sender)
    {
        QElapsedTimer timer;
        timer.start();
        char buffer[65536];
        pollfd wait{m_fd, POLLIN, 0};
        while (m_fd >= 0 && ::poll(&wait, 1, int(std::max<qint64>(0, ms - timer.elapsed()))) > 0) {
            sockaddr_in from{};
            socklen_t length = sizeof from;
            const ssize_t got = ::recvfrom(m_fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from),
                                           &length);
            if (got <= 0
                || !QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(buffer), size_t(got), message))
                continue;
            char text[INET_ADDRSTRLEN] = {};
            ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
            sender = std::string(text) + ":" + std::to_string(ntohs(from.sin_port));
            return true;
        }
        return false;
    }

private:
    int m_fd;
};

// An inquiry to address:port (the group or one device) from a socket of its own; the answers that come within ms
// (fewer once `expected` different senders have answered), by sender "address:port".
std::map<std::string, int> ask(const std::string &address, uint16_t port, int ms, size_t expected,
                               uint32_t spreadMs = 0)
{
    std::map<std::string, int> answers;
    Asker asker;
    QuarnWire::Message inquiry;
    inquiry.type = QuarnWire::MessageType::Inquiry;
    if (spreadMs)
        inquiry.addU32(QuarnWire::TagSpreadMs, spreadMs);
    if (!asker.send(address, port, inquiry.encode()))
        return answers;
    QElapsedTimer timer;
    timer.start();
    QuarnWire::Message answer;
    std::string sender;
    while (answers.size() < expected && asker.receive(int(std::max<qint64>(1, ms - timer.elapsed())), answer, sender))
        ++answers[sender];
    return answers;
}

// A request from asker to the device at address:port, sealed for the key it answers an inquiry with; its
// transaction ID (0 when the device gave no key) and the keys its reply is sealed with.
uint32_t sendRequest(Asker &asker, const std::string &address, uint16_t port, const std::string &serial,
                     QuarnWire::Operation operation, const std::vector<QuarnWire::Field> &arguments,
                     QuarnWire::SessionKeys &keys)
{
    Asker keyAsker;
    QuarnWire::Message inquiry;
    inquiry.type = QuarnWire::MessageType::Inquiry;
    QuarnWire::Message answer;
    std::string sender;
    if (!keyAsker.send(address, port, inquiry.encode()) || !keyAsker.receive(TestTime::bound(2000), answer, sender)
        || !answer.find(QuarnWire::TagDeviceKey))
        return 0;
    const std::string deviceKey = *answer.find(QuarnWire::TagDeviceKey);
    QuarnWire::KeyPair ephemeral;
    std::string shared;
    if (!ephemeral.generate() || !ephemeral.agree(deviceKey, shared)
        || !QuarnWire::deriveSessionKeys(shared, ephemeral.publicKey(), deviceKey, keys))
        return 0;
    static uint32_t transactions = 0x5a5a0000;
    QuarnWire::Message request;
    request.type = QuarnWire::MessageType::Request;
    request.transactionId = ++transactions;
    request.add(QuarnWire::TagTargetSerial, serial);
    const uint16_t code = static_cast<uint16_t>(operation);
    request.add(QuarnWire::TagOperation, &code, sizeof code);
    request.add(QuarnWire::TagClientKey, ephemeral.publicKey());
    if (!QuarnWire::seal(request, keys.request, QuarnWire::encodeFields(arguments)))
        return 0;
    return asker.send(address, port, request.encode()) ? request.transactionId : 0;
}

// Whether the reply to transaction reaches asker from `from` within ms; what else arrives is dropped.
bool awaitReply(Asker &asker, uint32_t transaction, const std::string &from, int ms, QuarnWire::Message &reply)
{
    QElapsedTimer timer;
    timer.start();
    std::string sender;
    while (asker.receive(int(std::max<qint64>(0, ms - timer.elapsed())), reply, sender)) {
        if (sender == from && reply.type == QuarnWire::MessageType::Reply && reply.transactionId == transaction)
            return true;
    }
    return false;
}

std::string placeOf(devsim::Device &device)
{
    return device.address() + ":" + std::to_string(devsim::DiscoveryArea::station(device)->port());
}

const char *const kPassword = "Share-1";

std::string serialOf(devsim::Device &device)
{
    std::lock_guard<std::mutex> lock(device.state().mutex());
    return device.state().entry().serial;
}

// A network change to the device at its discovery place, sealed as the discovery library seals one (0 keeps a
// port): the error its reply names, 0 when carried out, -1 when no reply came from that place.
int changeNetwork(devsim::Device &device, const std::string &address, uint16_t sdkPort, uint16_t httpPort)
{
    QuarnNetParam param{};
    std::snprintf(param.ipv4Address, sizeof param.ipv4Address, "%s", address.c_str());
    std::snprintf(param.ipv4SubnetMask, sizeof param.ipv4SubnetMask, "255.0.0.0");
    std::snprintf(param.ipv4Gateway, sizeof param.ipv4Gateway, "127.0.0.1");
    param.port = sdkPort;
    param.httpPort = httpPort;
    const std::vector<QuarnWire::Field> arguments{
        QuarnWire::Field{QuarnWire::TagPassword, kPassword},
        QuarnWire::Field{QuarnWire::TagNetParam, std::string(reinterpret_cast<const char *>(&param), sizeof param)}};
    const std::string serial = serialOf(device);
    const std::string from = placeOf(device);
    Asker asker;
    QuarnWire::SessionKeys keys;
    const uint32_t transaction = sendRequest(asker, device.address(), devsim::DiscoveryArea::station(device)->port(),
                                             serial, QuarnWire::Operation::ModifyNetParam, arguments, keys);
    QuarnWire::Message reply;
    std::string content;
    std::vector<QuarnWire::Field> fields;
    uint32_t result = 0;
    uint32_t error = 0;
    if (!transaction || !awaitReply(asker, transaction, from, TestTime::bound(3000), reply)
        || !QuarnWire::open(reply, keys.reply, content)
        || !QuarnWire::decodeFields(reinterpret_cast<const uint8_t *>(content.data()), content.size(), fields)
        || !QuarnWire::fieldU32(fields, QuarnWire::TagResult, result)
        || !QuarnWire::fieldU32(fields, QuarnWire::TagError, error))
        return -1;
    return result == 1 ? 0 : int(error);
}

// Whether address:port is free for a new endpoint: with a socket of its own no socket holds it; on shared sockets
// no endpoint's place is there.
bool placeFree(devsim::Device &device, const std::string &address, uint16_t port)
{
    if (device.portsShared()) {
        std::string error;
        const auto probe = device.openUdp(address, port, nullptr, error);
        if (probe)
            probe->close();
        return probe != nullptr;
    }
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const sockaddr_in local = socketAddress(address, port);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

bool waitFor(const std::function<bool()> &done, int ms)
{
    return TestTime::pollUntil(done, ms);
}

bool setDiscoveryFault(devsim::Simulator &simulator, devsim::Device &device, const char *name, int value)
{
    Json::Value faults;
    faults["discovery"][name] = value;
    std::string error;
    return simulator.setFaults(device, faults, error);
}

// Ten devices from host `first` of the test's block, all on one fixed discovery port.
std::vector<devsim::FleetEntry> fleetOnPort(int first, uint16_t port)
{
    std::vector<devsim::FleetEntry> fleet;
    for (int host = first; host < first + 10; ++host) {
        fleet.push_back(SimulatorFixture::entry(LoopbackSubnet::text(host), "camera", {{"admin", kPassword}}));
        fleet.back().areaMembers["discoveryPort"] = int(port);
    }
    return fleet;
}

// Whether the device carries out a sealed request at its discovery place and replies from there.
bool repliesSealed(devsim::Device &device)
{
    Asker asker;
    QuarnWire::SessionKeys keys;
    const auto station = devsim::DiscoveryArea::station(device);
    const uint32_t transaction = station
        ? sendRequest(asker, device.address(), station->port(), serialOf(device), QuarnWire::Operation::GetConfig,
                      {QuarnWire::u32Field(QuarnWire::TagConfigNumber, 99999)}, keys)
        : 0;
    QuarnWire::Message reply;
    return transaction && awaitReply(asker, transaction, placeOf(device), TestTime::bound(2000), reply);
}

// The receive buffer of the UDP socket this process holds at 0.0.0.0:port (as the kernel reports it, doubled), or -1.
int wildcardReceiveBuffer(uint16_t port)
{
    for (const QString &name : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::System)) {
        const int fd = name.toInt();
        sockaddr_in local{};
        socklen_t length = sizeof local;
        int type = 0;
        socklen_t typeLength = sizeof type;
        if (::getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) != 0 || type != SOCK_DGRAM
            || ::getsockname(fd, reinterpret_cast<sockaddr *>(&local), &length) != 0 || local.sin_family != AF_INET
            || ntohs(local.sin_port) != port || local.sin_addr.s_addr != htonl(INADDR_ANY))
            continue;
        int size = 0;
        socklen_t sizeLength = sizeof size;
        return ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &sizeLength) == 0 ? size : -1;
    }
    return -1;
}

// What one socket of its own gets by default and the most a socket may be given (net.core.rmem_max), doubled as
// the kernel reports them.
std::pair<long, long> receiveBufferRange()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    int size = 0;
    socklen_t length = sizeof size;
    ::getsockopt(fd, SOL_SOCKET, SO_RCVBUF, &size, &length);
    ::close(fd);
    QFile maximum(QStringLiteral("/proc/sys/net/core/rmem_max"));
    const long most = maximum.open(QIODevice::ReadOnly) ? maximum.readAll().trimmed().toLong() : 0;
    return {size, 2 * most};
}

// A bind of 0.0.0.0:port with SO_REUSEADDR, as another program's might be; whether it was let in.
bool wildcardBindsWithReuse(uint16_t port)
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    const sockaddr_in any = socketAddress("0.0.0.0", port);
    const bool bound = fd >= 0 && ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == 0
        && ::bind(fd, reinterpret_cast<const sockaddr *>(&any), sizeof any) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

// A table of one row with ports of their own and one sharing them.
void ownAndShared()
{
    QTest::addColumn<bool>("shared");
    QTest::newRow("own") << false;
    QTest::newRow("shared") << true;
}

// A row of each case (its name, its value of `column`) with ports of their own, then each sharing them.
void ownAndShared(const char *column, const std::vector<std::pair<const char *, QByteArray>> &cases)
{
    QTest::addColumn<bool>("shared");
    QTest::addColumn<QByteArray>(column);
    for (const bool shared : {false, true}) {
        for (const auto &row : cases)
            QTest::addRow("%s%s", shared ? "shared: " : "own: ", row.first) << shared << row.second;
    }
}

const QByteArray kGet("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
const QByteArray kDevices("GET /devices HTTP/1.1\r\nHost: x\r\n\r\n");

// The in-process tables' simulator: ports shared or each device's own, the group on a free port of 127.0.0.1.
void prepareSimulator(devsim::Simulator &simulator, bool shared)
{
    simulator.setPortSharing(shared ? devsim::Simulator::PortSharing::On : devsim::Simulator::PortSharing::Off);
    devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", 0);
}

std::vector<devsim::FleetEntry> fleetOf(int devices)
{
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 1; i <= devices; ++i)
        fleet.push_back(SimulatorFixture::entry(LoopbackSubnet::text(i), "camera", {{"admin", kPassword}}));
    return fleet;
}

// Unicast inquiries to each device from one asker: how many devices answered from their own place.
int askEach(devsim::Simulator &simulator)
{
    int answered = 0;
    for (const auto &device : simulator.devices()) {
        const auto station = devsim::DiscoveryArea::station(*device);
        if (!station)
            continue;
        const auto answers = ask(device->address(), station->port(), TestTime::bound(1000), 1);
        answered += answers.count(placeOf(*device)) ? 1 : 0;
    }
    return answered;
}

// Each of two rounds asks the group once, then the control interface and every device's SDK and HTTP port.
void askRounds(devsim::Simulator &simulator)
{
    std::set<std::string> places;
    for (const auto &device : simulator.devices())
        places.insert(placeOf(*device));
    const uint16_t group = devsim::DiscoveryArea::groupPort(simulator);
    for (int round = 1; round <= 2; ++round) {
        int answered = 0;
        for (const auto &answer : ask("127.0.0.1", group, TestTime::bound(3000), places.size()))
            answered += places.count(answer.first) ? 1 : 0;
        const bool control = exchange("127.0.0.1", simulator.controlPort(), kDevices).startsWith("HTTP/1.1 200");
        int sdk = 0, web = 0, failures = 0;
        // A wedged simulator takes a second for each connection: three failures tell enough.
        for (const auto &device : simulator.devices()) {
            if (failures >= 3)
                break;
            const bool sdkAnswers = exchange(device->address(), device->sdkPort(), kGet).startsWith("HTTP/1.1");
            const bool webAnswers = exchange(device->address(), device->httpPort(), kGet).startsWith("HTTP/1.1 200");
            sdk += sdkAnswers;
            web += webAnswers;
            failures += !sdkAnswers || !webAnswers;
        }
        std::printf("shared %d round %d: answered %d control %d sdk %d web %d\n", simulator.portsShared(), round,
                    answered, control, sdk, web);
    }
}

// Connections to the devices' SDK ports until the process has no descriptor left (each takes one here and one in
// the simulator); their descriptors.
std::vector<int> fillTheTable(devsim::Simulator &simulator)
{
    std::vector<int> held;
    for (size_t i = 0;; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return held;
        held.push_back(fd);
        const auto &device = simulator.devices()[i % simulator.devices().size()];
        const sockaddr_in target = socketAddress(device->address(), device->sdkPort());
        ::connect(fd, reinterpret_cast<const sockaddr *>(&target), sizeof target);
    }
}

// The child: CORVEX_TEST_DEVICES devices under a limit of what the process holds now and CORVEX_TEST_ROOM more
// (hard limit too, which the simulator would raise the soft one to), in the way CORVEX_TEST_CASE says:
//   rounds: askRounds;
//   full at first datagram: the table full when the first unicast inquiry comes, then freed; the devices asked;
//   full at start: every descriptor taken before the start;
//   own discovery ports: every device on a discovery port of its own, no group.
// It prints what answered. Exit 3: refused at start (printing what the refusal left open).
int fleetUnderLimit()
{
    const int devices = qEnvironmentVariableIntValue("CORVEX_TEST_DEVICES");
    const QByteArray scenario = qgetenv("CORVEX_TEST_CASE");
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t(descriptors() + qEnvironmentVariableIntValue("CORVEX_TEST_ROOM"));
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        std::printf("the limit could not be set\n");
        return 1;
    }
    devsim::Simulator simulator;
    std::vector<devsim::FleetEntry> fleet = fleetOf(devices);
    devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", scenario == "own discovery ports" ? -1 : 0);
    for (size_t i = 0; scenario == "own discovery ports" && i < fleet.size(); ++i)
        fleet[i].areaMembers["discoveryPort"] = int(40000 + i);
    simulator.setControlEndpoint("127.0.0.1", 0);
    simulator.addDevices(fleet);
    const int before = descriptors();
    std::vector<int> taken;
    while (scenario == "full at start") {
        const int fd = ::dup(0);
        if (fd < 0)
            break;
        taken.push_back(fd);
    }
    std::string error;
    const bool started = simulator.start(2, error);
    for (const int fd : taken)
        ::close(fd);
    if (!started) {
        std::printf("refused: %s\nleft open: %d\n", error.c_str(), descriptors() - before);
        std::fflush(stdout);
        return 3;
    }
    if (scenario == "full at first datagram") {
        Asker asker;
        const std::vector<int> held = fillTheTable(simulator);
        devsim::Device &first = *simulator.devices().front();
        QuarnWire::Message inquiry;
        inquiry.type = QuarnWire::MessageType::Inquiry;
        QuarnWire::Message answer;
        std::string sender;
        const bool answeredFull = asker.send(first.address(), devsim::DiscoveryArea::station(first)->port(),
                                             inquiry.encode())
            && asker.receive(TestTime::bound(1000), answer, sender) && sender == placeOf(first);
        for (const int fd : held)
            ::close(fd);
        std::printf("held %zu, answered while full %d\n", held.size(), answeredFull);
        std::printf("shared %d: unicast answered %d\n", simulator.portsShared(), askEach(simulator));
    } else {
        askRounds(simulator);
    }
    std::fflush(stdout);
    simulator.stop();
    return 0;
}

} // namespace

class TestDiscoverySharedPorts : public QObject
{
    Q_OBJECT

private slots:
    void aFleetUnderTheLimitAnswersAfterDiscovery_data()
    {
        QTest::addColumn<int>("devices");
        QTest::addColumn<int>("room"); // open files past what the child holds before the simulator
        QTest::addColumn<QByteArray>("scenario");
        QTest::addColumn<QByteArrayList>("lines"); // the child prints each
        const auto rounds = [](int devices, bool shared) {
            QByteArrayList lines;
            const QByteArray all = QByteArray::number(devices);
            for (const char *round : {"1", "2"})
                lines << "shared " + QByteArray(shared ? "1" : "0") + " round " + round + ": answered " + all
                        + " control 1 sdk " + all + " web " + all;
            return lines;
        };
        const QByteArrayList refused{"refused: ", "the open-file limit is ", "left open: 0\n"};
        // Ports of their own would take five open files a device: they share.
        QTest::newRow("48 devices forced to share") << 48 << 100 << QByteArray("rounds") << rounds(48, true);
        QTest::newRow("48 devices that cannot fit even sharing")
            << 48 << 60 << QByteArray("rounds") << (QByteArrayList(refused) << "48 devices need ");
        QTest::newRow("12 devices with room for ports of their own")
            << 12 << 400 << QByteArray("rounds") << rounds(12, false);
        // Four open files a device would fit, five do not: a budget that forgets the discovery endpoint would start
        // them on ports of their own and then find the limit taken.
        QTest::newRow("100 devices one open file a device short of their own")
            << 100 << 610 << QByteArray("rounds") << rounds(100, true);
        // Nothing a shared port does on a datagram may need a descriptor: one it could not get would be a failure
        // kept for good.
        QTest::newRow("10 sharing devices, the table full at the first datagram")
            << 10 << 80 << QByteArray("full at first datagram")
            << QByteArrayList{"answered while full 1", "shared 1: unicast answered 10"};
        // A count of the open files that fails (no descriptor left to read it with) never fits.
        QTest::newRow("12 devices, the table full at start")
            << 12 << 400 << QByteArray("full at start") << (QByteArrayList(refused) << "12 devices need ");
        // Every port number is a shared socket of its own: they fit neither way, refused before anything opens. (A
        // few sockets for all those ports would fit, and the table would be full once they opened.)
        QTest::newRow("100 devices each on a discovery port of its own")
            << 100 << 155 << QByteArray("own discovery ports") << (QByteArrayList(refused) << "100 devices need ");
    }

    void aFleetUnderTheLimitAnswersAfterDiscovery()
    {
        QFETCH(int, devices);
        QFETCH(int, room);
        QFETCH(QByteArray, scenario);
        QFETCH(QByteArrayList, lines);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CORVEX_TEST_DEVICES"), QString::number(devices));
        environment.insert(QStringLiteral("CORVEX_TEST_ROOM"), QString::number(room));
        environment.insert(QStringLiteral("CORVEX_TEST_CASE"), QString::fromLatin1(scenario));
        child.setProcessEnvironment(environment);
        FailingDisk::startChild(child, "fleet-under-limit", QDir::tempPath(), false);
        QVERIFY(child.waitForFinished(TestTime::bound(60000)));
        const QByteArray output = child.readAllStandardOutput();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        const bool refused = lines.first().startsWith("refused");
        QVERIFY2(child.exitCode() == (refused ? 3 : 0), output.constData());
        for (const QByteArray &line : lines)
            QVERIFY2(output.contains(line), (line + " not in:\n" + output).constData());
    }

    void theBudgetCountsEveryOpenFile_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QByteArray>("fleet");
        QTest::addColumn<int>("atStart");
        QTest::addColumn<int>("later");
        // Four listeners, the discovery endpoint; a boot loader's request endpoint, and later its transfer endpoint.
        QTest::newRow("own: a camera on free ports") << false << QByteArray("1 free") << 5 << 0;
        QTest::newRow("own: a camera waiting in its boot loader") << false << QByteArray("1 boot loader") << 6 << 1;
        QTest::newRow("own: three cameras on fixed ports") << false << QByteArray("3 fixed") << 15 << 0;
        // Each device its SDK listener; the shared listeners and sockets; the UDP sockets' reader (two).
        QTest::newRow("shared: a camera on free ports") << true << QByteArray("1 free") << 1 + 3 + 1 + 2 << 0;
        QTest::newRow("shared: three cameras on free ports") << true << QByteArray("3 free") << 3 + 3 + 1 + 2 << 0;
        QTest::newRow("shared: three cameras on fixed ports") << true << QByteArray("3 fixed") << 3 + 3 + 1 + 2 << 0;
        QTest::newRow("shared: three cameras each on a discovery port of its own")
            << true << QByteArray("3 own discovery") << 3 + 3 + 3 + 2 << 0;
        // One address has three endpoints on free ports: its discovery endpoint and the boot loader's two.
        QTest::newRow("shared: two cameras waiting in their boot loaders")
            << true << QByteArray("2 boot loader") << 2 + 3 + 2 + 2 << 1;
    }

    void theBudgetCountsEveryOpenFile()
    {
        QFETCH(bool, shared);
        QFETCH(QByteArray, fleet);
        QFETCH(int, atStart);
        QFETCH(int, later);
        const int count = fleet.left(1).toInt();
        std::vector<devsim::FleetEntry> entries = fleetOf(count);
        for (int i = 0; i < count; ++i) {
            devsim::FleetEntry &entry = entries[size_t(i)];
            if (fleet.endsWith("fixed")) {
                entry.sdkPort = 8000;
                entry.httpPort = 80;
            } else if (fleet.endsWith("own discovery")) {
                entry.areaMembers["discoveryPort"] = 40001 + i;
            } else if (fleet.endsWith("boot loader")) {
                entry.areaMembers["bootLoaderTo"] = "127.0.0.1:5000";
            }
        }
        std::vector<const devsim::FleetEntry *> pointers;
        for (const auto &entry : entries)
            pointers.push_back(&entry);
        const devsim::FileBudget::Opens opens = devsim::FileBudget::devicesOpen(pointers, shared);
        QCOMPARE(int(opens.atStart), atStart);
        QCOMPARE(int(opens.later), later);
    }

    void theBudgetIsWhatOpens_data()
    {
        ownAndShared("fleet",
                     {{"three cameras on free ports", "3 free"},
                      {"three cameras each on a discovery port of its own", "3 own discovery"},
                      {"two cameras waiting in their boot loaders", "2 boot loader"}});
    }

    // What the process holds once started, and what its devices may still open, is what was weighed before anything
    // opened, less the spare and (where it took none) the group's endpoint: the budget never counts short.
    void theBudgetIsWhatOpens()
    {
        QFETCH(bool, shared);
        QFETCH(QByteArray, fleet);
        const int count = fleet.left(1).toInt();
        std::vector<devsim::FleetEntry> entries = fleetOf(count);
        for (int i = 0; i < count; ++i) {
            if (fleet.endsWith("own discovery"))
                entries[size_t(i)].areaMembers["discoveryPort"] = 40001 + i;
            else if (fleet.endsWith("boot loader"))
                entries[size_t(i)].areaMembers["bootLoaderTo"] = "127.0.0.1:5000";
        }
        devsim::Simulator simulator;
        prepareSimulator(simulator, shared);
        std::string error;
        QVERIFY2(SimulatorFixture::start(simulator, entries, -1, error), error.c_str());
        std::vector<const devsim::FleetEntry *> pointers;
        for (const auto &device : simulator.devices())
            pointers.push_back(&device->state().entry());
        const size_t later = devsim::FileBudget::devicesOpen(pointers, shared).later;
        const size_t held = devsim::FileBudget::held().value_or(0) + later;
        const size_t weighed = simulator.fileBudget().needed;
        QVERIFY2(weighed >= held + 1 && weighed <= held + 2,
                 qPrintable(QStringLiteral("weighed %1, held %2").arg(weighed).arg(held)));
        simulator.stop();
    }

    void aRefusedStartLeavesNothingOpen_data()
    {
        ownAndShared("taken", {{"the group's port taken", "group"}, {"the control interface's port taken", "control"}});
    }

    // A start refused once the devices (or the shared sockets) have opened closes what it opened.
    void aRefusedStartLeavesNothingOpen()
    {
        QFETCH(bool, shared);
        QFETCH(QByteArray, taken);
        const uint16_t port = LoopbackSubnet::port(2);
        const int foreign = ::socket(AF_INET, (taken == "group" ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0);
        const sockaddr_in at = socketAddress("127.0.0.1", port);
        QVERIFY(::bind(foreign, reinterpret_cast<const sockaddr *>(&at), sizeof at) == 0);
        if (taken == "control")
            QVERIFY(::listen(foreign, 1) == 0);
        devsim::Simulator simulator;
        simulator.setPortSharing(shared ? devsim::Simulator::PortSharing::On : devsim::Simulator::PortSharing::Off);
        devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", taken == "group" ? port : 0);
        simulator.setControlEndpoint("127.0.0.1", taken == "control" ? port : 0);
        std::vector<devsim::FleetEntry> fleet = fleetOf(3);
        fleet[0].areaMembers["discoveryPort"] = int(LoopbackSubnet::port(1));
        simulator.addDevices(fleet);
        const size_t before = devsim::FileBudget::held().value_or(0);
        std::string error;
        QVERIFY(!simulator.start(2, error));
        QVERIFY2(error.find(":" + std::to_string(port)) != std::string::npos, error.c_str());
        QCOMPARE(devsim::FileBudget::held().value_or(0), before);
        ::close(foreign);
    }

    void aBudgetFitsUpToItsLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("needed");
        QTest::addColumn<int>("reserve");
        QTest::addColumn<bool>("fits");
        QTest::newRow("a quarter of 100 is less than the least reserve") << 100 << 68 << 32 << true;
        QTest::newRow("one past it") << 100 << 69 << 32 << false;
        QTest::newRow("a quarter of 400, exactly") << 400 << 300 << 100 << true;
        QTest::newRow("one past a quarter of 400") << 400 << 301 << 100 << false;
    }

    void aBudgetFitsUpToItsLimit()
    {
        QFETCH(int, limit);
        QFETCH(int, needed);
        QFETCH(int, reserve);
        QFETCH(bool, fits);
        const devsim::FileBudget budget{size_t(limit), size_t(needed)};
        QCOMPARE(int(budget.reserve), reserve);
        QCOMPARE(budget.fits(), fits);
        const std::string expected = "7 devices need " + std::to_string(needed)
            + " open files (each with ports of its own) and " + std::to_string(reserve)
            + " more kept for connections, but the open-file limit is " + std::to_string(limit)
            + ": raise it (ulimit -n) or start fewer devices";
        QCOMPARE(budget.refusal(7, false), expected);
    }

    void theStartSaysWhenTheLimitMadeThemShare_data()
    {
        QTest::addColumn<int>("devices");
        QTest::addColumn<int>("limit");
        QTest::addColumn<bool>("shared");
        QTest::newRow("48 devices under 150 open files") << 48 << 150 << true;
        QTest::newRow("12 devices under 400 open files") << 12 << 400 << false;
    }

    // corvex-devsim under an open-file limit says at start that the devices share their ports, and why, only when
    // the limit made them.
    void theStartSaysWhenTheLimitMadeThemShare()
    {
        QFETCH(int, devices);
        QFETCH(int, limit);
        QFETCH(bool, shared);
        QTemporaryDir folder;
        QFile file(folder.filePath(QStringLiteral("fleet.json")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QJsonArray list;
        for (int host = 1; host <= devices; ++host)
            list.append(QJsonObject{{QStringLiteral("address"), LoopbackSubnet::address(host)}});
        const QJsonObject defaults{{QStringLiteral("sdkPort"), 0}, {QStringLiteral("httpPort"), 0}};
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("defaults"), defaults}, {QStringLiteral("devices"), list}})
                       .toJson());
        file.close();
        QProcess simulator;
        simulator.start(QStringLiteral("sh"),
                        {QStringLiteral("-c"), QStringLiteral("ulimit -n %1 && exec \"$0\" \"$@\"").arg(limit),
                         qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/corvex-devsim"),
                         QStringLiteral("--fleet"), file.fileName(), QStringLiteral("--control"), QStringLiteral("off"),
                         QStringLiteral("--discovery-group"), QStringLiteral("off")});
        QVERIFY(waitFor(
            [&] {
                simulator.waitForReadyRead(50);
                return simulator.canReadLine() || simulator.state() == QProcess::NotRunning;
            },
            10000));
        const QByteArray started = simulator.readLine();
        simulator.terminate();
        QVERIFY(simulator.waitForFinished(TestTime::bound(5000)));
        const QByteArray warnings = simulator.readAllStandardError();
        QVERIFY2(started.startsWith("corvex-devsim: " + QByteArray::number(devices) + " devices"),
                 (started + warnings).constData());
        QCOMPARE(started.contains("(HTTP, RTSP, telnet and discovery ports shared)"), shared);
        const QByteArray warning = "corvex-devsim: the open-file limit " + QByteArray::number(limit)
            + " leaves no room for ports of each device's own: the devices share their HTTP, RTSP, telnet and "
              "discovery "
              "ports and need ";
        QVERIFY2(warnings.contains(warning) == shared, warnings.constData());
    }

    void aDeviceOnSharedPortsAnswersAsItsOwn_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<QByteArray>("fault"); // "offline", "vanished" or empty
        QTest::addColumn<int>("spreadMs");     // of the inquiry: answers leave up to this late
        QTest::addColumn<bool>("answers");
        for (const bool shared : {false, true}) {
            const char *mode = shared ? "shared: " : "own: ";
            QTest::addRow("%sanswers from its own address", mode) << shared << QByteArray() << 0 << true;
            QTest::addRow("%sa late answer from its own address", mode) << shared << QByteArray() << 300 << true;
            QTest::addRow("%ssilent while offline", mode) << shared << QByteArray("offline") << 0 << false;
            QTest::addRow("%ssilent while vanished", mode) << shared << QByteArray("vanished") << 0 << false;
        }
    }

    // Asked directly and through the group, device 2 answers (or not) from its address and discovery port; device 3
    // beside it answers all the same.
    void aDeviceOnSharedPortsAnswersAsItsOwn()
    {
        QFETCH(bool, shared);
        QFETCH(QByteArray, fault);
        QFETCH(int, spreadMs);
        QFETCH(bool, answers);
        devsim::Simulator simulator;
        prepareSimulator(simulator, shared);
        std::string error;
        QVERIFY2(SimulatorFixture::start(simulator, fleetOf(3), -1, error), error.c_str());
        QCOMPARE(simulator.portsShared(), shared);
        devsim::Device &device = *simulator.device(LoopbackSubnet::text(2));
        devsim::Device &beside = *simulator.device(LoopbackSubnet::text(3));
        if (!fault.isEmpty()) {
            Json::Value faults;
            if (fault == "offline")
                faults["offline"] = true;
            else
                faults["discovery"]["vanished"] = true;
            QVERIFY2(simulator.setFaults(device, faults, error), error.c_str());
        }
        const std::string place = placeOf(device);
        const uint16_t port = devsim::DiscoveryArea::station(device)->port();
        const int ms = TestTime::bound(1000) + spreadMs;
        const auto direct = ask(device.address(), port, ms, 1, uint32_t(spreadMs));
        QCOMPARE(direct.count(place) == 1, answers);
        QCOMPARE(int(direct.size()), answers ? 1 : 0);
        const auto group = ask("127.0.0.1", devsim::DiscoveryArea::groupPort(simulator), ms, answers ? 3 : 2,
                               uint32_t(spreadMs));
        QCOMPARE(group.count(place) == 1, answers);
        QVERIFY(group.count(placeOf(beside)) == 1);
        // An address of no device gets no answer.
        QVERIFY(ask(LoopbackSubnet::text(200), port, TestTime::bound(300), 1).empty());
        simulator.stop();
    }

    void anInquiryWhileOfflineStaysUnanswered_data() { ownAndShared(); }

    // Inquiries that reach a device while it is offline, each asking for an answer within 2 s: once the device is back
    // a moment later it answers none of them (an offline device hears nothing), and answers the next inquiry.
    void anInquiryWhileOfflineStaysUnanswered()
    {
        QFETCH(bool, shared);
        devsim::Simulator simulator;
        prepareSimulator(simulator, shared);
        std::string error;
        QVERIFY2(SimulatorFixture::start(simulator, fleetOf(2), -1, error), error.c_str());
        devsim::Device &device = *simulator.device(LoopbackSubnet::text(2));
        const uint16_t port = devsim::DiscoveryArea::station(device)->port();
        Json::Value offline;
        offline["offline"] = true;
        QVERIFY2(simulator.setFaults(device, offline, error), error.c_str());
        QuarnWire::Message inquiry;
        inquiry.type = QuarnWire::MessageType::Inquiry;
        inquiry.addU32(QuarnWire::TagSpreadMs, 2000);
        std::vector<std::unique_ptr<Asker>> askers;
        for (int i = 0; i < 5; ++i) {
            askers.push_back(std::make_unique<Asker>());
            QVERIFY(askers.back()->send(device.address(), port, inquiry.encode()));
        }
        QTest::qWait(100);
        offline["offline"] = false;
        QVERIFY2(simulator.setFaults(device, offline, error), error.c_str());
        QElapsedTimer timer;
        timer.start();
        for (const auto &asker : askers) {
            QuarnWire::Message answer;
            std::string sender;
            QVERIFY(!asker->receive(int(std::max<qint64>(0, TestTime::bound(2500) - timer.elapsed())), answer, sender));
        }
        QCOMPARE(ask(device.address(), port, TestTime::bound(1000), 1).count(placeOf(device)), size_t(1));
        simulator.stop();
    }

    void aDeviceOnSharedPortsMovesAsItsOwn_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("host");          // of the address in the test's block the change asks for; 2 stays
        QTest::addColumn<bool>("ports");        // SDK and HTTP port to ports of the test's own
        QTest::addColumn<bool>("samePorts");    // both to one port: refused
        QTest::addColumn<bool>("portOfItsOwn"); // the device's discovery port is one no other device uses
        QTest::addColumn<int>("askLateMs");     // a request at the old place just before, its reply this late
        QTest::addColumn<bool>("refused");
        for (const bool shared : {false, true}) {
            const char *mode = shared ? "shared: " : "own: ";
            QTest::addRow("%sto a free address", mode) << shared << 20 << false << false << false << 0 << false;
            QTest::addRow("%sto a free address and ports, on a discovery port of its own", mode)
                << shared << 21 << true << false << true << 0 << false;
            QTest::addRow("%sto other ports only", mode) << shared << 2 << true << false << false << 0 << false;
            QTest::addRow("%sa late reply at the old place leaves from there after the move", mode)
                << shared << 22 << false << false << false << 1500 << false;
            QTest::addRow("%srefused: SDK and HTTP port one, at a free address", mode)
                << shared << 23 << true << true << false << 0 << true;
        }
        // With sockets of its own the device could open there; on shared ones the place is the other device's.
        QTest::newRow("shared: refused: the address of the device beside")
            << true << 3 << false << false << false << 0 << true;
    }

    // Device 2 changes its network with a request at its discovery place. Carried out, it answers at its new place
    // and from there, the old place is silent and then free (after the late reply it still owed, which leaves from
    // there), and the devices beside it answer as before; refused, it answers where it was and nothing took the
    // place asked for. Its discovery port never changes.
    void aDeviceOnSharedPortsMovesAsItsOwn()
    {
        QFETCH(bool, shared);
        QFETCH(int, host);
        QFETCH(bool, ports);
        QFETCH(bool, samePorts);
        QFETCH(bool, portOfItsOwn);
        QFETCH(int, askLateMs);
        QFETCH(bool, refused);
        devsim::Simulator simulator;
        prepareSimulator(simulator, shared);
        std::vector<devsim::FleetEntry> fleet = fleetOf(3);
        if (portOfItsOwn)
            fleet[1].areaMembers["discoveryPort"] = LoopbackSubnet::port(2);
        std::string error;
        QVERIFY2(SimulatorFixture::start(simulator, fleet, -1, error), error.c_str());
        QCOMPARE(simulator.portsShared(), shared);
        devsim::Device &device = *simulator.device(LoopbackSubnet::text(2));
        devsim::Device &beside = *simulator.device(LoopbackSubnet::text(3));
        const auto station = devsim::DiscoveryArea::station(device);
        const std::string old = device.address();
        const uint16_t port = station->port();
        const std::string oldPlace = placeOf(device);
        QCOMPARE(port == LoopbackSubnet::port(2), portOfItsOwn);

        Asker asker;
        uint32_t asked = 0;
        if (askLateMs) {
            // Carried out before the change is, so its reply is due to leave from the old place after the move.
            QVERIFY(setDiscoveryFault(simulator, device, "lateMs", askLateMs));
            QuarnWire::SessionKeys keys;
            asked = sendRequest(asker, old, port, serialOf(device), QuarnWire::Operation::GetConfig,
                                {QuarnWire::u32Field(QuarnWire::TagConfigNumber, 99999)}, keys);
            QVERIFY(asked);
            QVERIFY(waitFor([&] { return station->responder().commandLog().size() == 1; }, 5000));
            QVERIFY(setDiscoveryFault(simulator, device, "lateMs", 0));
        }
        const std::string target = LoopbackSubnet::text(host);
        const uint16_t sdkPort = ports ? LoopbackSubnet::port(0) : 0;
        const uint16_t httpPort = ports ? LoopbackSubnet::port(samePorts ? 0 : 1) : 0;
        QCOMPARE(changeNetwork(device, target, sdkPort, httpPort), refused ? int(QUARN_ERROR_PARAMETER) : 0);
        QVERIFY(waitFor([&] { return !station->moving(); }, 5000));
        const std::string now = refused ? old : target;
        const std::string place = now + ":" + std::to_string(port);
        QCOMPARE(device.address(), now);
        QCOMPARE(placeOf(device), place);
        if (!refused && ports)
            QCOMPARE(device.sdkPort(), sdkPort);

        if (asked) {
            // The old place takes nothing new while the reply waits, which then still leaves from there.
            QVERIFY(ask(old, port, TestTime::bound(500), 1).empty());
            QuarnWire::Message reply;
            QVERIFY2(!awaitReply(asker, asked, oldPlace, 0, reply), "the late reply left before the move was complete");
            QVERIFY(awaitReply(asker, asked, oldPlace, TestTime::bound(askLateMs + 3000), reply));
        }
        const auto direct = ask(now, port, TestTime::bound(1000), 2);
        QCOMPARE(direct.size(), size_t(1));
        QCOMPARE(direct.count(place), size_t(1));
        QCOMPARE(direct.at(place), 1);
        if (now != old) {
            QVERIFY(ask(old, port, TestTime::bound(300), 1).empty());
            QVERIFY(waitFor([&] { return placeFree(device, old, port); }, 5000));
        }
        if (target != now) {
            // Nothing of the device at the place it was refused: silent there, or only the device that lives there.
            const auto there = ask(target, port, TestTime::bound(300), 2);
            const bool besides = target == beside.address();
            QCOMPARE(there.size(), size_t(besides ? 1 : 0));
            if (besides)
                QCOMPARE(there.at(placeOf(beside)), 1);
            else
                QVERIFY(placeFree(device, target, port));
        }
        const auto group = ask("127.0.0.1", devsim::DiscoveryArea::groupPort(simulator), TestTime::bound(1000), 3);
        QCOMPARE(group.size(), size_t(3));
        QCOMPARE(group.count(place), size_t(1));
        QCOMPARE(group.count(placeOf(beside)), size_t(1));
        // The device's answer to an inquiry that reached it through the group also leaves from its new place.
        QCOMPARE(group.count(oldPlace), size_t(now == old ? 1 : 0));
        simulator.stop();
    }

    void aSharedPortIsTheFleetsAlone_data()
    {
        ownAndShared("other",
                     {{"a second fleet on the discovery port", "fleet"},
                      {"a later wildcard bind with SO_REUSEADDR", "wildcard"},
                      {"a socket on one device's place before start", "place"}});
    }

    // Ten devices on one fixed discovery port keep its datagrams. A second fleet there (at other addresses) and a
    // later wildcard bind take none: with shared ports the second fleet is refused naming the port, and the bind
    // fails either way. A socket that held one device's place before start takes that device's discovery only with
    // ports of their own; shared, the start is refused once, naming the port.
    void aSharedPortIsTheFleetsAlone()
    {
        QFETCH(bool, shared);
        QFETCH(QByteArray, other);
        const uint16_t port = LoopbackSubnet::port(3);
        const std::string refusal = "shared discovery port 0.0.0.0:" + std::to_string(port)
            + " (UDP): Address already in use";
        int foreign = -1;
        if (other == "place") {
            foreign = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
            const sockaddr_in at = socketAddress(LoopbackSubnet::text(12), port);
            QVERIFY(::bind(foreign, reinterpret_cast<const sockaddr *>(&at), sizeof at) == 0);
        }
        devsim::Simulator simulator;
        prepareSimulator(simulator, shared);
        // The group on the devices' port too, as corvex-devsim has it by default.
        devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", port);
        simulator.setControlEndpoint("127.0.0.1", -1);
        simulator.addDevices(fleetOnPort(10, port));
        std::string error;
        const bool started = simulator.start(2, error);
        if (foreign >= 0)
            ::close(foreign);
        if (other == "place" && shared) {
            QVERIFY(!started);
            QCOMPARE(error, refusal);
            return;
        }
        QVERIFY2(started, error.c_str());
        int answering = 10;
        if (other == "place") {
            QCOMPARE(simulator.portFailures().size(), size_t(1));
            const std::string &failure = simulator.portFailures().front();
            QVERIFY2(failure.find(std::string(LoopbackSubnet::text(12)) + ":" + std::to_string(port))
                         != std::string::npos,
                     failure.c_str());
            answering = 9;
        } else {
            QVERIFY(simulator.portFailures().empty());
        }
        devsim::Simulator second;
        if (other == "fleet") {
            second.setPortSharing(shared ? devsim::Simulator::PortSharing::On : devsim::Simulator::PortSharing::Off);
            second.setControlEndpoint("127.0.0.1", -1);
            second.addDevices(fleetOnPort(30, port));
            const bool secondStarted = second.start(2, error);
            QCOMPARE(secondStarted, !shared);
            if (shared)
                QCOMPARE(error, refusal);
            else
                QCOMPARE(askEach(second), 10);
        }
        if (other == "wildcard")
            QVERIFY(!wildcardBindsWithReuse(port));
        QCOMPARE(askEach(simulator), answering);
        QCOMPARE(int(ask("127.0.0.1", port, TestTime::bound(1000), 10).size()), answering);
        QVERIFY(repliesSealed(*simulator.device(LoopbackSubnet::text(11))));
        second.stop();
        simulator.stop();
    }

    void aBurstForManySharingDevicesIsAnswered_data() { ownAndShared(); }

    // 20 rounds of unicast inquiries to each of 250 devices, sent back to back from one socket: the shared socket
    // holds the burst as the devices' own would, its receive buffer sized for all of them.
    void aBurstForManySharingDevicesIsAnswered()
    {
        QFETCH(bool, shared);
        devsim::Simulator simulator;
        prepareSimulator(simulator, shared);
        std::string error;
        QVERIFY2(SimulatorFixture::start(simulator, fleetOf(250), -1, error), error.c_str());
        std::vector<std::pair<std::string, uint16_t>> places;
        for (const auto &device : simulator.devices())
            places.emplace_back(device->address(), devsim::DiscoveryArea::station(*device)->port());
        if (shared) {
            // One buffer in place of 250: as large as theirs together, up to the most the system gives one socket.
            const auto range = receiveBufferRange();
            QCOMPARE(long(wildcardReceiveBuffer(places.front().second)), std::min(250 * range.first, range.second));
        }
        Asker asker;
        std::atomic<bool> sent{false};
        std::atomic<int> answers{0};
        std::thread reader([&] {
            QuarnWire::Message answer;
            std::string sender;
            QElapsedTimer quiet;
            quiet.start();
            while (!sent || quiet.elapsed() < TestTime::bound(2000)) {
                if (asker.receive(50, answer, sender)) {
                    ++answers;
                    quiet.restart();
                }
            }
        });
        QuarnWire::Message inquiry;
        inquiry.type = QuarnWire::MessageType::Inquiry;
        const std::string datagram = inquiry.encode();
        const int rounds = 20;
        for (int round = 0; round < rounds; ++round) {
            for (const auto &place : places)
                asker.send(place.first, place.second, datagram);
        }
        sent = true;
        reader.join();
        const int asked = rounds * int(places.size());
        QVERIFY2(answers * 100 >= asked * 99, qPrintable(QStringLiteral("%1 of %2").arg(answers.load()).arg(asked)));
        simulator.stop();
    }

    void aFloodAtOneDeviceHoldsMemoryAndSparesItsNeighbours_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<int>("size"); // of each inquiry of the flood
        for (const bool shared : {false, true}) {
            const char *mode = shared ? "shared: " : "own: ";
            QTest::addRow("%s12-byte inquiries", mode) << shared << 12;
            QTest::addRow("%s1,400-byte inquiries", mode) << shared << 1400;
        }
    }

    // Inquiries at one device as fast as one socket sends them: what waits to be read or sent for it stays within a
    // socket's buffers, its neighbours answer while it lasts, and it answers again once it is over.
    void aFloodAtOneDeviceHoldsMemoryAndSparesItsNeighbours()
    {
        QFETCH(bool, shared);
        QFETCH(int, size);
        devsim::Simulator simulator;
        prepareSimulator(simulator, shared);
        std::string error;
        QVERIFY2(SimulatorFixture::start(simulator, fleetOf(41), -1, error), error.c_str());
        devsim::Device &target = *simulator.devices().front();
        const uint16_t port = devsim::DiscoveryArea::station(target)->port();
        QuarnWire::Message inquiry;
        inquiry.type = QuarnWire::MessageType::Inquiry;
        if (size > 12)
            inquiry.add(0x7777, std::string(size_t(size - 16), 'f'));
        const std::string datagram = inquiry.encode();
        QCOMPARE(int(datagram.size()), size);
        const qint64 before = PeakMemory::residentKib();
        std::atomic<bool> flooding{true};
        std::thread flood([&] {
            Asker flooder;
            while (flooding)
                flooder.send(target.address(), port, datagram);
        });
        QElapsedTimer timer;
        timer.start();
        int rounds = 0, answered = 0;
        while (timer.elapsed() < 3000) {
            ++rounds;
            for (size_t i = 1; i < simulator.devices().size(); ++i) {
                devsim::Device &neighbour = *simulator.devices()[i];
                const auto answers = ask(neighbour.address(), devsim::DiscoveryArea::station(neighbour)->port(),
                                         TestTime::bound(1000), 1);
                answered += answers.count(placeOf(neighbour)) ? 1 : 0;
            }
        }
        const qint64 during = PeakMemory::residentKib();
        flooding = false;
        flood.join();
        const int asked = rounds * 40;
        qInfo("neighbours answered %d of %d during the flood; resident %lld KiB before, %lld during", answered, asked,
              before, during);
        // Buffers of 256 KiB each way; what the flood's thread and the answers cost besides is far below this.
        QVERIFY2(during - before < 16 * 1024, qPrintable(QString::number(during - before)));
        QVERIFY2(answered * 100 >= asked * 90, qPrintable(QStringLiteral("%1 of %2").arg(answered).arg(asked)));
        QVERIFY(waitFor([&] { return ask(target.address(), port, 300, 1).count(placeOf(target)) == 1; }, 5000));
        simulator.stop();
    }
};

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (FailingDisk::childScenario() == "fleet-under-limit")
        return fleetUnderLimit();
    TestDiscoverySharedPorts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_discovery_shared_ports.moc"
