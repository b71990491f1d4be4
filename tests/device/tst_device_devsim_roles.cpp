// The simulator's roles for later areas: UDP endpoints, per-device timers, traffic a device starts itself, and
// an area's own fleet member and device start, registered the way an area does it.

#include "AreaRegistry.h"
#include "SimulatorFixture.h"

#include <QtTest>
#include <QUdpSocket>

#include <atomic>
#include <chrono>
#include <memory>

namespace {

using namespace std::chrono_literals;

// A test area: devices whose fleet entry names "echoPort" answer "echo:<datagram>" on that UDP port.
DEVSIM_REGISTER_FLEET_MEMBER("echoPort", devsim::jsonIsInt(0, 65535));
// An entry without the member is no failure: the hook returns true and opens nothing. It returns
// false only when openUdp yields no endpoint.
DEVSIM_REGISTER_DEVICE_START("echo", [](devsim::Device &device, std::string &error) {
    const Json::Value &port = device.state().entry().areaMember("echoPort");
    if (port.isNull())
        return true;
    // The cast to 16 bits loses nothing for values that pass the registered check, since that
    // stops at 65535.
    const auto endpoint = device.openUdp(
        static_cast<uint16_t>(port.asInt()),
        [](devsim::UdpEndpoint &self, const devsim::udp::endpoint &from, const std::string &data) {
            self.sendTo(from, "echo:" + data);
        },
        error);
    // Stores the port really bound, which differs from the entry's value when that is 0. The tests
    // read it back through echoPort().
    if (endpoint)
        device.state().counters["echoPort"] = endpoint->port();
    return endpoint != nullptr;
});

// An empty result means either a timeout or an empty datagram; callers here treat both as silence.
// Queued datagrams are looked for first, because waitForReadyRead waits for new arrivals and could
// time out with one already there.
QByteArray receiveOne(QUdpSocket &socket, int timeoutMs)
{
    if (!socket.hasPendingDatagrams() && !socket.waitForReadyRead(timeoutMs))
        return QByteArray();
    // Sized to the waiting datagram, because readDatagram drops whatever does not fit the buffer.
    QByteArray data(int(socket.pendingDatagramSize()), '\0');
    socket.readDatagram(data.data(), data.size());
    return data;
}

// Datagrams that arrive within the time, in order.
QList<QByteArray> receiveFor(QUdpSocket &socket, int ms)
{
    QList<QByteArray> got;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        // Waits only for the time left: with ms = 400 and 390 elapsed, 10 ms. The clock may pass
        // the limit after the loop test, and a result of -1 would make Qt wait without a timeout,
        // so the wait is at least 1 ms.
        const QByteArray one = receiveOne(socket, int(std::max<qint64>(1, ms - timer.elapsed())));
        if (!one.isEmpty())
            got.append(one);
    }
    return got;
}

} // namespace

// The tests share one running simulator and one device, and Qt Test runs the slots in declaration
// order. Each test therefore has to leave the device online and without pending timers for the
// next.
class TestDeviceDevsimRoles : public QObject
{
    Q_OBJECT

    devsim::Simulator m_simulator;
    // Points into m_simulator and is never deleted here; set once the simulator has started.
    devsim::Device *m_device = nullptr;

    uint16_t echoPort() { return uint16_t(m_device->state().counters["echoPort"]); }

    bool offline()
    {
        // A timer job may change the faults while a test polls this, so the flag is read under the
        // state's mutex.
        std::lock_guard<std::mutex> lock(m_device->state().mutex());
        return m_device->state().faults().offline;
    }

private slots:
    void initTestCase()
    {
        devsim::FleetEntry echo = SimulatorFixture::entry("127.0.9.1", "camera", {{"admin", "Pass-word1"}});
        std::string error;
        Json::Value members;
        // Port 0 lets the system pick a free port, so the test cannot collide with one in use. The
        // member must be applied before the start, because the start hook reads it from the entry.
        members["echoPort"] = 0;
        QVERIFY(devsim::applyFleetMembers(members, echo, error));
        QVERIFY2(SimulatorFixture::start(m_simulator, {echo}, -1, error), error.c_str());
        m_device = m_simulator.device("127.0.9.1");
        QVERIFY(m_device);
        QVERIFY(echoPort() != 0);
    }

    void fleetMemberOfAreaIsChecked()
    {
        devsim::FleetEntry entry;
        std::string error;
        Json::Value members;
        members["echoPort"] = "seven";
        QVERIFY(!devsim::applyFleetMembers(members, entry, error));
        QVERIFY2(QByteArray(error.c_str()).contains("\"echoPort\" must be an integer"), error.c_str());
    }

    // A datagram to the device's area port comes back from that port; an offline device stays quiet.
    void udpRoundTrip()
    {
        QUdpSocket client;
        QVERIFY(client.bind(QHostAddress("127.0.0.1"), 0));
        client.writeDatagram("ping", QHostAddress("127.0.9.1"), echoPort());
        QHostAddress from;
        quint16 fromPort = 0;
        // Read by hand instead of through receiveOne, because the sender's address and port are
        // checked too.
        QVERIFY(client.waitForReadyRead(2000));
        QByteArray reply(int(client.pendingDatagramSize()), '\0');
        client.readDatagram(reply.data(), reply.size(), &from, &fromPort);
        QCOMPARE(reply, QByteArray("echo:ping"));
        QCOMPARE(from.toString(), QString("127.0.9.1"));
        QCOMPARE(fromPort, echoPort());

        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, "127.0.9.1", R"({"offline": true})", error), error.c_str());
        client.writeDatagram("lost", QHostAddress("127.0.9.1"), echoPort());
        QVERIFY(receiveOne(client, 300).isEmpty());
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, "127.0.9.1", R"({"offline": false})", error), error.c_str());
        // A late answer to "lost" would arrive ahead of this one and fail the comparison.
        client.writeDatagram("back", QHostAddress("127.0.9.1"), echoPort());
        QCOMPARE(receiveOne(client, 2000), QByteArray("echo:back"));
    }

    // Jobs run once after their delay on the device's strand; a cancelled one never runs.
    void timers()
    {
        // The jobs share ownership of these values, so a job that fires after a failed check has
        // left this function still writes to live memory.
        auto ran = std::make_shared<std::atomic<int>>(0);
        auto cancelled = std::make_shared<std::atomic<bool>>(false);
        devsim::DeviceTimers &timers = m_device->timers();
        const auto start = std::chrono::steady_clock::now();
        auto finished = std::make_shared<std::atomic<long long>>(0);
        // The time is stored before the count goes up, so once the test sees a count of 1 the time
        // is there to read.
        timers.schedule(60ms, [ran, finished, start] {
            *finished = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                            .count();
            ++*ran;
        });
        const devsim::DeviceTimers::Id doomed = timers.schedule(80ms, [cancelled] { *cancelled = true; });
        QVERIFY(doomed != 0);
        // Both jobs are counted, so this has to run before the first is due at 60 ms.
        QCOMPARE(timers.pending(), size_t(2));
        QVERIFY(timers.cancel(doomed));
        QVERIFY(!timers.cancel(doomed));
        QTRY_COMPARE_WITH_TIMEOUT(ran->load(), 1, 2000);
        QVERIFY2(*finished >= 60, qPrintable(QString::number(*finished)));
        // The first job ran at 60 ms or later, so this wait reaches at least 160 ms, well past the
        // 80 ms at which the cancelled job was due.
        QTest::qWait(100);
        QCOMPARE(ran->load(), 1);
        QVERIFY(!*cancelled);
        QCOMPARE(timers.pending(), size_t(0));
    }

    // "Away for a while, then back", the way an area does it with a timer.
    void timerTakesDeviceAwayAndBack()
    {
        devsim::Device *device = m_device;
        devsim::Simulator *simulator = &m_simulator;
        std::string error;
        QVERIFY(simulator->setFaults(*device, Json::Value(Json::objectValue), error));
        Json::Value away;
        away["offline"] = true;
        QVERIFY(simulator->setFaults(*device, away, error));
        // The job captures pointers to objects that outlive this function. Its error text is
        // dropped; a failure shows when offline() never turns false.
        device->timers().schedule(150ms, [simulator, device] {
            Json::Value back;
            back["offline"] = false;
            std::string ignored;
            simulator->setFaults(*device, back, ignored);
        });
        QUdpSocket client;
        QVERIFY(client.bind(QHostAddress("127.0.0.1"), 0));
        client.writeDatagram("early", QHostAddress("127.0.9.1"), echoPort());
        // The 100 ms wait ends before the 150 ms timer is due, so silence is checked while the
        // device is still away.
        QVERIFY(receiveOne(client, 100).isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!offline(), 3000);
        client.writeDatagram("later", QHostAddress("127.0.9.1"), echoPort());
        QCOMPARE(receiveOne(client, 2000), QByteArray("echo:later"));
    }

    // A device announces itself every interval from its own address until told to stop; replies reach the area.
    void deviceInitiatedTraffic()
    {
        QUdpSocket collector;
        QVERIFY(collector.bind(QHostAddress("127.0.0.1"), 0));
        auto replies = std::make_shared<std::atomic<int>>(0);
        std::string error;
        const auto endpoint = m_device->openUdp(
            0,
            [replies](devsim::UdpEndpoint &, const devsim::udp::endpoint &, const std::string &data) {
                if (data == "ack")
                    ++*replies;
            },
            error);
        QVERIFY2(endpoint, error.c_str());
        devsim::udp::endpoint destination;
        QVERIFY(devsim::UdpEndpoint::loopbackEndpoint("127.0.0.1", collector.localPort(), destination));
        // An address outside loopback is refused. The refused call must leave destination as it
        // was, because startPeriodic uses it next.
        QVERIFY(!devsim::UdpEndpoint::loopbackEndpoint("192.0.2.1", 9, destination));
        auto counter = std::make_shared<std::atomic<int>>(0);
        endpoint->startPeriodic(destination, 40ms, [counter] { return "hello " + std::to_string((*counter)++); });

        QHostAddress from;
        quint16 fromPort = 0;
        QVERIFY(collector.waitForReadyRead(2000));
        QByteArray first(int(collector.pendingDatagramSize()), '\0');
        collector.readDatagram(first.data(), first.size(), &from, &fromPort);
        QCOMPARE(first, QByteArray("hello 0"));
        QCOMPARE(from.toString(), QString("127.0.9.1"));
        QCOMPARE(fromPort, endpoint->port());
        collector.writeDatagram("ack", from, fromPort);
        QTRY_COMPARE_WITH_TIMEOUT(replies->load(), 1, 2000);

        // Datagrams sent during the wait for the reply stay queued in the socket, so the list
        // begins with "hello 1". At 40 ms apart about ten fit into 400 ms; asking for two leaves
        // room for a slow machine.
        const QList<QByteArray> more = receiveFor(collector, 400);
        QVERIFY2(more.size() >= 2, qPrintable(QString::number(more.size())));
        QCOMPARE(more.first(), QByteArray("hello 1"));

        endpoint->stopPeriodic();
        receiveFor(collector, 150); // one may have been under way
        // 200 ms spans five intervals, so a sender still running would show up.
        QVERIFY(receiveFor(collector, 200).isEmpty());
        endpoint->close();
    }

    void cleanupTestCase() { m_simulator.stop(); }
};

// Supplies the core application whose event loop the sockets and the QTRY waits need, without a
// GUI.
QTEST_GUILESS_MAIN(TestDeviceDevsimRoles)
#include "tst_device_devsim_roles.moc"
