// A fleet whose devices share their ports (as one too large for ports of their own under the open-file limit
// does): under a low limit, set in a child process, discovery asks every device through the group and then the
// control interface and every device still answer over TCP, or the fleet is refused at start naming the limit.
// In process, a device on the shared discovery sockets answers as one with its own: from its own address and
// port, silent while offline or vanished, late answers too.
#include "FailingDisk.h"
#include "LoopbackSubnets.h"
#include "SimulatorFixture.h"
#include "TestTime.h"
#include "areas/discovery/DiscoveryArea.h"
#include "areas/discovery/DiscoveryStation.h"

#include "QuarnMessage.h"
#include "QuarnProtocol.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>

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

// An inquiry to address:port (the group or one device) from a socket of its own; the answers that come within ms
// (fewer once `expected` different senders have answered), by sender "address:port".
std::map<std::string, int> ask(const std::string &address, uint16_t port, int ms, size_t expected,
                               uint32_t spreadMs = 0)
{
    std::map<std::string, int> answers;
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const int roomy = 4 * 1024 * 1024;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &roomy, sizeof roomy);
    const sockaddr_in local = socketAddress("127.0.0.1", 0);
    QuarnWire::Message inquiry;
    inquiry.type = QuarnWire::MessageType::Inquiry;
    if (spreadMs)
        inquiry.addU32(QuarnWire::TagSpreadMs, spreadMs);
    const std::string datagram = inquiry.encode();
    const sockaddr_in target = socketAddress(address, port);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&local), sizeof local) != 0
        || ::sendto(fd, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&target), sizeof target)
            != ssize_t(datagram.size())) {
        if (fd >= 0)
            ::close(fd);
        return answers;
    }
    QElapsedTimer timer;
    timer.start();
    char buffer[65536];
    pollfd wait{fd, POLLIN, 0};
    while (answers.size() < expected && timer.elapsed() < ms
           && ::poll(&wait, 1, int(std::max<qint64>(1, ms - timer.elapsed()))) > 0) {
        sockaddr_in from{};
        socklen_t length = sizeof from;
        const ssize_t got = ::recvfrom(fd, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr *>(&from), &length);
        QuarnWire::Message answer;
        if (got <= 0 || !QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(buffer), size_t(got), answer))
            continue;
        char text[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &from.sin_addr, text, sizeof text);
        ++answers[std::string(text) + ":" + std::to_string(ntohs(from.sin_port))];
    }
    ::close(fd);
    return answers;
}

std::string placeOf(devsim::Device &device)
{
    return device.address() + ":" + std::to_string(devsim::DiscoveryArea::station(device)->port());
}

const QByteArray kGet("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
const QByteArray kDevices("GET /devices HTTP/1.1\r\nHost: x\r\n\r\n");

std::vector<devsim::FleetEntry> fleetOf(int devices)
{
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 1; i <= devices; ++i)
        fleet.push_back(SimulatorFixture::entry(LoopbackSubnet::text(i), "camera", {{"admin", "Share-1"}}));
    return fleet;
}

// The child: CORVEX_TEST_DEVICES devices under a limit of what the process holds now and CORVEX_TEST_ROOM more
// (hard limit too, which the simulator would raise the soft one to). Each of two rounds asks the group once, then
// the control interface and every device's SDK and HTTP port; it prints what answered. Exit 3: refused at start.
int fleetUnderLimit()
{
    const int devices = qEnvironmentVariableIntValue("CORVEX_TEST_DEVICES");
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = rlim_t(descriptors() + qEnvironmentVariableIntValue("CORVEX_TEST_ROOM"));
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) {
        std::printf("the limit could not be set\n");
        return 1;
    }
    devsim::Simulator simulator;
    devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", 0);
    simulator.setControlEndpoint("127.0.0.1", 0);
    simulator.addDevices(fleetOf(devices));
    std::string error;
    if (!simulator.start(2, error)) {
        std::printf("refused: %s\n", error.c_str());
        return 3;
    }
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
        QTest::addColumn<bool>("refused");
        // Ports of their own would take five open files a device: they share.
        QTest::newRow("48 devices forced to share") << 48 << 100 << false;
        QTest::newRow("48 devices that cannot fit even sharing") << 48 << 60 << true;
    }

    void aFleetUnderTheLimitAnswersAfterDiscovery()
    {
        QFETCH(int, devices);
        QFETCH(int, room);
        QFETCH(bool, refused);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CORVEX_TEST_DEVICES"), QString::number(devices));
        environment.insert(QStringLiteral("CORVEX_TEST_ROOM"), QString::number(room));
        child.setProcessEnvironment(environment);
        FailingDisk::startChild(child, "fleet-under-limit", QDir::tempPath(), false);
        QVERIFY(child.waitForFinished(TestTime::bound(60000)));
        const QByteArray output = child.readAllStandardOutput();
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        if (refused) {
            QVERIFY2(child.exitCode() == 3, output.constData());
            QVERIFY2(output.contains(QByteArray::number(devices) + " devices need "), output.constData());
            QVERIFY2(output.contains("the open-file limit is "), output.constData());
            return;
        }
        QVERIFY2(child.exitCode() == 0, output.constData());
        const QByteArray all = QByteArray::number(devices);
        for (const char *round : {"1", "2"}) {
            const QByteArray line = "shared 1 round " + QByteArray(round) + ": answered " + all + " control 1 sdk "
                + all + " web " + all;
            QVERIFY2(output.contains(line), output.constData());
        }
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
        simulator.setPortSharing(shared ? devsim::Simulator::PortSharing::On : devsim::Simulator::PortSharing::Off);
        devsim::DiscoveryArea::setGroup(simulator, "127.0.0.1", 0);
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
