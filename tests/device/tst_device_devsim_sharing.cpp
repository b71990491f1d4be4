// A simulator whose devices share their HTTP, RTSP and telnet listeners (as a fleet too large for a listener of
// each does): every connection reaches the device it was dialled at, the SDK port keeps refusing while the device
// is offline, the shared ports reset what no device at home takes, and each device costs one descriptor.
#include "Simulator.h"
#include "SimulatorFixture.h"

#include <QDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
        // One SDK listener per device, three shared listeners and no discovery endpoint until an inquiry comes.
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
};

QTEST_GUILESS_MAIN(TestDeviceDevsimSharing)
#include "tst_device_devsim_sharing.moc"
