// A simulator whose devices share their HTTP, RTSP and telnet listeners (as a fleet too large for a listener of
// each does): every connection reaches the device it was dialled at, the SDK port keeps refusing while the device
// is offline, the shared ports reset what no device at home takes, each device costs one descriptor, and a network
// change moves a device's shared services with it, leaving the other devices theirs, or, when it cannot, nothing.
// A datagram flood at a shared UDP socket holds no more for a busy endpoint than its own receive buffer would.
#include "LoopbackSubnets.h"
#include "LoopbackUdp.h"
#include "Simulator.h"
#include "SimulatorFixture.h"
#include "TestTime.h"
#include "roles/SharedUdpPorts.h"
#include "roles/UdpEndpoint.h"

#include <QDir>
#include <QTcpServer>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace {

int descriptors()
{
    return QDir(QStringLiteral("/proc/self/fd"))
        .entryList(QDir::NoDotAndDotDot | QDir::System | QDir::AllEntries)
        .size();
}

// Connects, sends the request and reads the reply: the reply, or empty when the connection was refused
// (refused = true) or reset or closed without a word.
QByteArray exchange(const char *address, uint16_t port, const QByteArray &request, bool &refused)
{
    refused = false;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &target.sin_addr);
    QByteArray reply;
    if (::connect(fd, reinterpret_cast<sockaddr *>(&target), sizeof target) != 0) {
        refused = errno == ECONNREFUSED;
    } else if (request.isEmpty() || ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) > 0) {
        char buffer[1024];
        pollfd wait{fd, POLLIN, 0};
        while (::poll(&wait, 1, 2000) > 0) {
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            reply.append(buffer, int(got));
            if (reply.contains("\r\n\r\n"))
                break;
        }
    }
    ::close(fd);
    return reply;
}

const QByteArray kOptions("OPTIONS * RTSP/1.0\r\nCSeq: 3\r\n\r\n");

// I/O threads that stop and are joined however the test ends.
struct IoThreads
{
    IoThreads(boost::asio::io_context &io, int count)
        : io(io)
        , work(boost::asio::make_work_guard(io))
    {
        for (int i = 0; i < count; ++i)
            threads.emplace_back([&io] { io.run(); });
    }
    ~IoThreads()
    {
        work.reset();
        io.stop();
        for (std::thread &thread : threads)
            thread.join();
    }
    boost::asio::io_context &io;
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> work;
    std::vector<std::thread> threads;
};

void sendDatagram(int fd, const char *address, uint16_t port, const std::string &data)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    ::inet_pton(AF_INET, address, &target.sin_addr);
    ::sendto(fd, data.data(), data.size(), 0, reinterpret_cast<sockaddr *>(&target), sizeof target);
}

} // namespace

class TestDeviceDevsimSharing : public QObject
{
    Q_OBJECT

private slots:
    void sharedPortsReachTheDialledDevice()
    {
        std::vector<devsim::FleetEntry> fleet;
        for (int i = 1; i <= 40; ++i)
            fleet.push_back(SimulatorFixture::entry("127.0.95." + std::to_string(i), "camera", {{"admin", "Share-1"}}));
        fleet[2].faults.offline = true;
        const int before = descriptors();
        devsim::Simulator simulator;
        simulator.setPortSharing(devsim::Simulator::PortSharing::On);
        std::string error;
        QVERIFY2(SimulatorFixture::start(simulator, fleet, -1, error), error.c_str());
        QVERIFY(simulator.portsShared());
        // One SDK listener per device, three shared listeners and one shared discovery socket.
        const int added = descriptors() - before;
        QVERIFY2(added <= 40 + 3 + 16, qPrintable(QString::number(added)));

        devsim::Device *a = simulator.device("127.0.95.1");
        devsim::Device *b = simulator.device("127.0.95.2");
        devsim::Device *offline = simulator.device("127.0.95.3");
        QVERIFY(a->rtspPort() != 0 && a->httpPort() != 0 && a->telnetPort() != 0);
        QCOMPARE(b->rtspPort(), a->rtspPort());
        QCOMPARE(b->httpPort(), a->httpPort());
        QVERIFY(b->sdkPort() != a->sdkPort());

        bool refused = false;
        QVERIFY(exchange("127.0.95.1", a->rtspPort(), kOptions, refused).startsWith("RTSP/1.0 200 OK"));
        // A's RTSP port turned off: A resets, B on the same listener still answers.
        QVERIFY(a->closePorts({"rtsp"}).empty());
        QVERIFY(exchange("127.0.95.1", a->rtspPort(), kOptions, refused).isEmpty());
        QVERIFY(!refused);
        QVERIFY(exchange("127.0.95.2", b->rtspPort(), kOptions, refused).startsWith("RTSP/1.0 200 OK"));
        QVERIFY(exchange("127.0.95.2", b->httpPort(), "GET /nothing HTTP/1.1\r\nHost: x\r\n\r\n", refused)
                    .startsWith("HTTP/1.1"));

        // Offline: its own SDK listener refuses, the shared ports reset; an address without a device resets.
        exchange("127.0.95.3", offline->sdkPort(), QByteArray(), refused);
        QVERIFY(refused);
        QVERIFY(exchange("127.0.95.3", offline->rtspPort(), kOptions, refused).isEmpty());
        QVERIFY(exchange("127.0.95.200", a->rtspPort(), kOptions, refused).isEmpty());
        QVERIFY(!refused);
        simulator.stop();
    }

    void networkChangeMovesSharedServicesOrNothing_data()
    {
        QTest::addColumn<QByteArray>("address"); // where the change takes device A; empty: where it is
        QTest::addColumn<QByteArray>("http");    // its HTTP port: "new" (one no listener holds), "sdk" (its own
                                                 // SDK port), "held" (one another program listens on) or
                                                 // empty (kept)
        QTest::addColumn<bool>("fixed");         // the fleet shares fixed HTTP, RTSP and telnet ports, not free ones
        QTest::addColumn<bool>("carriedOut");
        QTest::addColumn<QByteArray>("error"); // how a refusal begins; empty: not checked
        QTest::newRow("HTTP port to a new port, and back")
            << QByteArray() << QByteArray("new") << false << true << QByteArray();
        QTest::newRow("to the address of another device")
            << QByteArray("127.0.95.3") << QByteArray() << false << false << QByteArray();
        QTest::newRow("HTTP port on its own SDK port")
            << QByteArray() << QByteArray("sdk") << false << false << QByteArray();
        // The new HTTP port is free, the RTSP place after it another device's.
        QTest::newRow("to another device's address, HTTP port to a new port")
            << QByteArray("127.0.95.3") << QByteArray("new") << false << false << QByteArray();
        QTest::newRow("HTTP port to a port another program holds")
            << QByteArray() << QByteArray("held") << false << false << QByteArray("shared HTTP port 0.0.0.0:");
        // The ports A leaves still serve the other devices.
        QTest::newRow("fixed ports, to a new address")
            << QByteArray("127.0.95.9") << QByteArray() << true << true << QByteArray();
        QTest::newRow("fixed ports, HTTP port to a new port, and back")
            << QByteArray() << QByteArray("new") << true << true << QByteArray();
    }

    // A refused change leaves nothing open (no listener of the device's own nor a shared one at the new port); a
    // carried-out one closes the shared listener it leaves without a device.
    void networkChangeMovesSharedServicesOrNothing()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, http);
        QFETCH(bool, fixed);
        QFETCH(bool, carriedOut);
        QFETCH(QByteArray, error);
        std::vector<devsim::FleetEntry> fleet;
        for (int i = 1; i <= 3; ++i) {
            fleet.push_back(SimulatorFixture::entry("127.0.95." + std::to_string(i), "camera", {{"admin", "Share-1"}}));
            if (fixed) {
                fleet.back().httpPort = LoopbackSubnet::port(0);
                fleet.back().rtspPort = LoopbackSubnet::port(1);
                fleet.back().telnetPort = LoopbackSubnet::port(2);
            }
        }
        fleet[2].faults.offline = true; // its shared ports reset: a connection it takes was handed to another
        devsim::Simulator simulator;
        simulator.setPortSharing(devsim::Simulator::PortSharing::On);
        std::string failure;
        QVERIFY2(SimulatorFixture::start(simulator, fleet, -1, failure), failure.c_str());
        devsim::Device *a = simulator.device("127.0.95.1");
        devsim::Device *b = simulator.device("127.0.95.2");
        const uint16_t sharedHttp = a->httpPort();
        const uint16_t sdk = a->sdkPort();
        const size_t listeners = simulator.sharedListenerCount();
        uint16_t newPort = 0;
        {
            QTcpServer probe;
            QVERIFY(probe.listen(QHostAddress::Any, 0));
            newPort = probe.serverPort();
        }
        QTcpServer holder;
        if (http == "held")
            QVERIFY(holder.listen(QHostAddress::AnyIPv4, newPort));
        const uint16_t asked = http == "new" || http == "held" ? newPort : http == "sdk" ? sdk : 0;
        const std::string target = address.isEmpty() ? "127.0.95.1" : address.toStdString();
        bool moved = false;
        {
            std::lock_guard<std::mutex> lock(a->state().mutex());
            moved = a->move(target, 0, asked, failure);
        }
        holder.close();
        QCOMPARE(moved, carriedOut);
        QCOMPARE(failure.empty(), carriedOut);
        if (!error.isEmpty())
            QVERIFY2(QByteArray::fromStdString(failure).startsWith(error + QByteArray::number(newPort) + ": "),
                     failure.c_str());
        const char *at = carriedOut ? target.c_str() : "127.0.95.1";
        const uint16_t httpNow = carriedOut && asked ? asked : sharedHttp;
        QCOMPARE(a->address(), std::string(at));
        QCOMPARE(a->httpPort(), httpNow);
        QCOMPARE(a->sdkPort(), sdk);
        const QByteArray get("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
        bool refused = false;
        QVERIFY(exchange(at, httpNow, get, refused).startsWith("HTTP/1.1 200"));
        QVERIFY(exchange(at, sdk, get, refused).startsWith("HTTP/1.1 404")); // the SDK service
        if (httpNow != sharedHttp)
            QVERIFY(exchange(at, sharedHttp, get, refused).isEmpty());
        QVERIFY(exchange("127.0.95.2", sharedHttp, get, refused).startsWith("HTTP/1.1 200"));
        QVERIFY(exchange("127.0.95.3", sharedHttp, get, refused).isEmpty());
        for (const char *each : {at, "127.0.95.2"})
            QVERIFY2(exchange(each, b->rtspPort(), kOptions, refused).startsWith("RTSP/1.0 200 OK"), each);
        if (!carriedOut) {
            // Nothing the change opened is left: the new port refuses on every address, the SDK port at the target.
            QCOMPARE(simulator.sharedListenerCount(), listeners);
            if (asked == newPort) {
                QVERIFY(exchange("127.0.95.1", newPort, get, refused).isEmpty());
                QVERIFY(refused);
            }
            if (target != at) {
                QVERIFY(exchange(target.c_str(), sdk, get, refused).isEmpty());
                QVERIFY(refused);
            }
        } else if (asked == newPort) {
            // One listener more while A serves there; none once it has gone back.
            QCOMPARE(simulator.sharedListenerCount(), listeners + 1);
            {
                std::lock_guard<std::mutex> lock(a->state().mutex());
                QVERIFY2(a->move(at, 0, sharedHttp, failure), failure.c_str());
            }
            QCOMPARE(simulator.sharedListenerCount(), listeners);
            QVERIFY(exchange(at, newPort, get, refused).isEmpty());
            QVERIFY(refused);
            QVERIFY(exchange(at, sharedHttp, get, refused).startsWith("HTTP/1.1 200"));
        }
        simulator.stop();
    }

    // A flood at a shared UDP socket for an endpoint whose receive function is busy waits in memory no longer
    // than a socket of its own would keep it: past a receive buffer's worth the datagrams are dropped, and once
    // the receive function has caught up the endpoint takes datagrams again.
    void sharedUdpFloodWaitsNoLongerThanABuffer()
    {
        boost::asio::io_context io;
        const auto ports = devsim::SharedUdpPorts::create(io);
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<int> received{0};
        std::atomic<bool> busy{false};
        std::atomic<bool> again{false};
        const auto slow = devsim::UdpEndpoint::create(
            io, [&, released](devsim::UdpEndpoint &, const devsim::udp::endpoint &, const std::string &data) {
                ++received;
                if (data == "again")
                    again = true;
                if (!busy.exchange(true))
                    released.wait_for(std::chrono::seconds(20));
            });
        std::atomic<bool> marked{false};
        const auto marker = devsim::UdpEndpoint::create(
            io,
            [&marked](devsim::UdpEndpoint &, const devsim::udp::endpoint &, const std::string &) { marked = true; });
        std::string error;
        QVERIFY2(slow->openShared(ports, "127.0.95.250", 0, error), error.c_str());
        QVERIFY2(marker->openShared(ports, "127.0.95.251", slow->port(), error), error.c_str());
        IoThreads threads(io, 2);
        const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        QVERIFY(fd >= 0);
        sendDatagram(fd, "127.0.95.250", slow->port(), "first");
        QTRY_VERIFY_WITH_TIMEOUT(busy, TestTime::bound(2000));
        // Paced, so that the shared socket's own buffer never fills: what is dropped is dropped past the endpoint.
        const int flood = 4000;
        for (int i = 0; i < flood; ++i) {
            sendDatagram(fd, "127.0.95.250", slow->port(), std::string(200, 'f'));
            if (i % 32 == 31)
                std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
        // Read in order: once the marker's datagram is in, the whole flood has been read.
        sendDatagram(fd, "127.0.95.251", slow->port(), "mark");
        const bool markSeen = QTest::qWaitFor([&marked] { return bool(marked); }, TestTime::bound(5000));
        release.set_value();
        QVERIFY(markSeen);
        int seen = -1;
        while (seen != received) {
            seen = received;
            QTest::qWait(200);
        }
        QVERIFY2(received > 100 && received < flood / 4, qPrintable(QString::number(received)));
        sendDatagram(fd, "127.0.95.250", slow->port(), "again");
        QTRY_VERIFY_WITH_TIMEOUT(again, TestTime::bound(2000));
        ::close(fd);
        slow->close();
        marker->close();
        ports->close();
    }

    void anEndpointsLastDatagramLeaves_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::addColumn<bool>("fixed"); // a port of its own number, else a free one
        QTest::newRow("own socket, fixed port") << false << true;
        QTest::newRow("shared, the only endpoint at a fixed port") << true << true;
        QTest::newRow("shared, a free port") << true << false;
    }

    // A datagram queued just before close() still leaves, 20 times over; on shared sockets the place is free at
    // once: another address takes the fixed port right after, and the first's datagram has left all the same.
    void anEndpointsLastDatagramLeaves()
    {
        QFETCH(bool, shared);
        QFETCH(bool, fixed);
        boost::asio::io_context io;
        const auto ports = devsim::SharedUdpPorts::create(io);
        IoThreads threads(io, 2);
        uint16_t askerPort = 0;
        const int fd = openLoopbackUdp(askerPort);
        QVERIFY(fd >= 0);
        const devsim::udp::endpoint asker(boost::asio::ip::make_address("127.0.0.1"), askerPort);
        const uint16_t port = fixed ? LoopbackSubnet::port(3) : 0;
        for (int round = 0; round < 20; ++round) {
            std::string error;
            const auto leaving = devsim::UdpEndpoint::create(io, nullptr);
            // A socket of its own frees its port once its strand has closed it.
            QVERIFY2(TestTime::pollUntil(
                         [&] {
                             return shared ? leaving->openShared(ports, "127.0.95.220", port, error)
                                           : leaving->open("127.0.95.220", port, error);
                         },
                         2000),
                     error.c_str());
            leaving->sendTo(asker, "bye " + std::to_string(round));
            leaving->close();
            const auto next = devsim::UdpEndpoint::create(io, nullptr);
            if (shared)
                QVERIFY2(next->openShared(ports, "127.0.95.221", leaving->port(), error), error.c_str());
            pollfd wait{fd, POLLIN, 0};
            char reply[64] = {};
            QVERIFY(::poll(&wait, 1, int(TestTime::bound(2000))) == 1);
            QCOMPARE(QByteArray(reply, int(::recv(fd, reply, sizeof reply, 0))),
                     QByteArray("bye ") + QByteArray::number(round));
            next->close();
        }
        ::close(fd);
        ports->close();
    }

    // An endpoint leaves a fixed port while its receive function is busy, with a datagram queued behind it; a
    // second endpoint at that port leaves after it and is done first. The socket stays open for the first one's
    // datagram, which leaves, and closes once both have gone.
    void aSharedSocketWaitsForEveryLeavingEndpoint()
    {
        boost::asio::io_context io;
        const auto ports = devsim::SharedUdpPorts::create(io);
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<bool> busy{false};
        const auto leaving = devsim::UdpEndpoint::create(
            io, [&busy, released](devsim::UdpEndpoint &, const devsim::udp::endpoint &, const std::string &) {
                busy = true;
                released.wait_for(std::chrono::seconds(20));
            });
        const auto other = devsim::UdpEndpoint::create(io, nullptr);
        const uint16_t port = LoopbackSubnet::port(2);
        std::string error;
        QVERIFY2(leaving->openShared(ports, "127.0.95.222", port, error), error.c_str());
        QVERIFY2(other->openShared(ports, "127.0.95.223", port, error), error.c_str());
        IoThreads threads(io, 2);
        uint16_t askerPort = 0;
        const int fd = openLoopbackUdp(askerPort);
        QVERIFY(fd >= 0);
        sendDatagram(fd, "127.0.95.222", port, "hold");
        QTRY_VERIFY_WITH_TIMEOUT(busy, TestTime::bound(2000));
        leaving->sendTo(devsim::udp::endpoint(boost::asio::ip::make_address("127.0.0.1"), askerPort), "bye");
        leaving->close();
        other->close();
        // The other endpoint's leave runs on the second I/O thread meanwhile.
        QTest::qWait(300);
        QCOMPARE(ports->socketCount(), size_t(1));
        release.set_value();
        pollfd wait{fd, POLLIN, 0};
        char reply[64] = {};
        QVERIFY(::poll(&wait, 1, int(TestTime::bound(2000))) == 1);
        QCOMPARE(QByteArray(reply, int(::recv(fd, reply, sizeof reply, 0))), QByteArray("bye"));
        QTRY_COMPARE_WITH_TIMEOUT(ports->socketCount(), size_t(0), TestTime::bound(2000));
        ::close(fd);
        ports->close();
    }

    // The last endpoint at a fixed port leaves and its socket's close is on its way, but another endpoint takes the
    // port before it runs: the socket stays open and the newcomer hears its datagrams.
    void aPortTakenBeforeItsSocketClosesStaysOpen()
    {
        boost::asio::io_context io;
        const auto ports = devsim::SharedUdpPorts::create(io);
        std::atomic<bool> heard{false};
        const auto leaving = devsim::UdpEndpoint::create(io, nullptr);
        const auto next = devsim::UdpEndpoint::create(
            io, [&heard](devsim::UdpEndpoint &, const devsim::udp::endpoint &, const std::string &) { heard = true; });
        const uint16_t port = LoopbackSubnet::port(1);
        std::string error;
        QVERIFY2(leaving->openShared(ports, "127.0.95.224", port, error), error.c_str());
        leaving->close();
        // The leave, which queues the socket's close and no more.
        QCOMPARE(io.run_one(), size_t(1));
        QVERIFY2(next->openShared(ports, "127.0.95.225", port, error), error.c_str());
        IoThreads threads(io, 2);
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        QVERIFY(fd >= 0);
        QVERIFY(QTest::qWaitFor(
            [&] {
                sendDatagram(fd, "127.0.95.225", port, "ping");
                return QTest::qWaitFor([&heard] { return bool(heard); }, 100);
            },
            TestTime::bound(2000)));
        QCOMPARE(ports->socketCount(), size_t(1));
        ::close(fd);
        next->close();
        ports->close();
    }

    void freePortsAreNeverShared_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("own sockets") << false;
        QTest::newRow("shared sockets") << true;
    }

    // 900 endpoints asking for a free port on one address each get a port no other has: no socket option lets a
    // free port be one that another socket holds, and a shared free port goes to an address once.
    void freePortsAreNeverShared()
    {
        boost::asio::io_context io;
        QFETCH(bool, shared);
        const auto ports = devsim::SharedUdpPorts::create(io);
        std::vector<std::shared_ptr<devsim::UdpEndpoint>> endpoints;
        std::set<uint16_t> taken;
        std::string error;
        for (int i = 0; i < 900; ++i) {
            endpoints.push_back(devsim::UdpEndpoint::create(io, nullptr));
            const bool opened = shared ? endpoints.back()->openShared(ports, "127.0.95.240", 0, error)
                                       : endpoints.back()->open("127.0.95.240", 0, error);
            QVERIFY2(opened, error.c_str());
            taken.insert(endpoints.back()->port());
        }
        QCOMPARE(taken.size(), size_t(900));
        for (const auto &endpoint : endpoints)
            endpoint->close();
        ports->close();
    }

    // A shared free port stays open when its last endpoint closes: the next endpoint asking for one there sends
    // and receives.
    void aSharedFreePortOutlivesItsEndpoints()
    {
        boost::asio::io_context io;
        const auto ports = devsim::SharedUdpPorts::create(io);
        std::atomic<int> received{0};
        const auto echo = [&received](devsim::UdpEndpoint &self, const devsim::udp::endpoint &from,
                                      const std::string &data) {
            ++received;
            self.sendTo(from, "echo:" + data);
        };
        std::string error;
        const auto first = devsim::UdpEndpoint::create(io, echo);
        QVERIFY2(first->openShared(ports, "127.0.95.230", 0, error), error.c_str());
        const uint16_t port = first->port();
        first->close();
        IoThreads threads(io, 2);
        const auto next = devsim::UdpEndpoint::create(io, echo);
        QVERIFY2(next->openShared(ports, "127.0.95.231", 0, error), error.c_str());
        QCOMPARE(next->port(), port);
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        QVERIFY(fd >= 0);
        sendDatagram(fd, "127.0.95.231", port, "ping");
        pollfd wait{fd, POLLIN, 0};
        char reply[64] = {};
        QVERIFY(::poll(&wait, 1, int(TestTime::bound(2000))) == 1);
        QCOMPARE(QByteArray(reply, int(::recv(fd, reply, sizeof reply, 0))), QByteArray("echo:ping"));
        QCOMPARE(received.load(), 1);
        ::close(fd);
        next->close();
        ports->close();
    }
};

QTEST_GUILESS_MAIN(TestDeviceDevsimSharing)
#include "tst_device_devsim_sharing.moc"
