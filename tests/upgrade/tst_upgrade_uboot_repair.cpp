// The U-Boot repair engine over the network utilities' servers, with boot-loader peers on loopback that ask until
// answered and fetch their image by TFTP from the reply's address and port.
#include "Public/UBootUpgrade/UBootUpgrade.h"
#include "TestTime.h"
#include "Public/UBootUpgrade/UBootUpgradeManager.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include "LoopbackSubnets.h"
#include "SimulatorFixture.h"
#include "areas/upgrade/FirmwareImage.h"

#include <Ovrin.h>
#include <OvrixUBoot.h>

#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>

using CorvexPlugin::UBootUpgrade;
using CorvexPlugin::UBootUpgradeInfo;
using CorvexPlugin::UBootUpgradeManager;

// The element type has to be known to the meta-type system, at global scope and before its use, so
// that a QVector of it can be a test data column and be fetched again in localAddressChoice.
Q_DECLARE_METATYPE(UBootUpgrade::InterfaceAddresses)

namespace {

// Set in initTestCase before the first peer exists. The peers' threads read it without a lock, so
// it must not change while one of them lives. It is kept in host byte order; loopback() converts
// it.
quint16 g_ubootPort = 0;

// A device in its boot loader: asks every 200 ms until a reply with its MAC comes, then fetches by TFTP.
class BootLoaderPeer
{
public:
    // Fetch acknowledges each block at once. SlowFetch waits 100 ms before each acknowledgement,
    // so the 31 blocks of the test image take at least 3.1 s. NeverFetch takes the reply and then
    // stays silent.
    enum class Mode { Fetch, NeverFetch, SlowFetch };

    // The thread starts in the body, not in the initializer list: m_stop, m_port and the mutex are
    // declared after m_thread and would not exist yet when run() used them. The MAC must be filled
    // in before that too.
    BootLoaderPeer(uint8_t lastMacByte, Mode mode)
        : m_mode(mode)
    {
        const uint8_t mac[6] = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, lastMacByte};
        std::memcpy(m_mac, mac, 6);
        m_thread = std::thread([this] { run(); });
    }
    // The thread uses the members, so it has to end before they go. It looks at m_stop only
    // between waits, so the join can take up to 200 ms while asking and up to 2 s while fetching.
    ~BootLoaderPeer()
    {
        m_stop = true;
        m_thread.join();
    }
    // Lower-case hex with two digits per byte, the same form onRequest builds, because the two are
    // compared as plain strings.
    QString mac() const
    {
        return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", m_mac[0], m_mac[1], m_mac[2], m_mac[3], m_mac[4],
                                 m_mac[5]);
    }
    // Turns true only after the last block is stored and acknowledged, so a true value means
    // image() is complete.
    bool done() const { return m_done; }
    // Stays 0 until the asking loop has ended with a reply; host byte order.
    int tftpPort() const { return m_port; }
    // The copy is made while the lock is held, since the peer's thread may be appending a block at
    // that moment.
    QByteArray image() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_image;
    }

private:
    // Port 0 lets the system pick a free port, which run() uses for the peer's own end.
    static sockaddr_in loopback(quint16 port)
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(port);
        return address;
    }
    // Gives 0 on a timeout or a poll error and -1 when recvfrom fails. Both callers compare the
    // signed size with a minimum, so one test covers all these cases. The sender's address is
    // filled in only when a datagram came.
    static ssize_t receive(int socket, unsigned char *buffer, size_t size, int timeoutMs, sockaddr_in *from)
    {
        pollfd descriptor{socket, POLLIN, 0};
        if (poll(&descriptor, 1, timeoutMs) <= 0)
            return 0;
        socklen_t length = sizeof(sockaddr_in);
        return recvfrom(socket, buffer, size, 0, reinterpret_cast<sockaddr *>(from), &length);
    }

    // The peer's whole life on one socket: ask until answered, publish the port, then fetch if the
    // mode wants it. The image request thus leaves from the same local port as the boot-loader
    // requests.
    void run()
    {
        const int socket = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in local = loopback(0);
        bind(socket, reinterpret_cast<sockaddr *>(&local), sizeof(local));
        // Zeroed first because the whole structure is encoded, with the fields and string tails
        // that are not set below.
        UBootRequest request{};
        std::memcpy(request.mac, m_mac, 6);
        std::strcpy(request.deviceName, "BL-CAM");
        std::strcpy(request.serialNumber, "SERIAL");
        std::strcpy(request.deviceCode, "CODE");
        unsigned char datagram[sizeof(UBootDatagramHeader) + sizeof(UBootRequest)];
        ubootEncode(OVRIX_UBOOT_REQUEST, request, datagram);
        UBootReply reply{};
        const sockaddr_in server = loopback(g_ubootPort);
        // Each pass sends the request again, so one that was lost or left unanswered costs only
        // the 200 ms wait in receive(), which also sets the pace of the loop.
        while (!m_stop) {
            sendto(socket, datagram, sizeof(datagram), 0, reinterpret_cast<const sockaddr *>(&server), sizeof(server));
            unsigned char buffer[1024];
            sockaddr_in from{};
            const ssize_t size = receive(socket, buffer, sizeof(buffer), 200, &from);
            // The order of the tests matters: the MAC is looked at only once the datagram has
            // decoded as a reply. A reply meant for another device does not end the asking.
            if (size > 0 && ubootDecode(OVRIX_UBOOT_REPLY, buffer, static_cast<size_t>(size), reply)
                && std::memcmp(reply.mac, m_mac, 6) == 0)
                break;
        }
        m_port = reply.tftpPort;
        // The loop also ends when the peer is being destroyed, and then there may be no reply to
        // fetch from.
        if (!m_stop && m_mode != Mode::NeverFetch)
            fetch(socket, reply);
        close(socket);
    }

    // Reads the image block by block in TFTP's lock-step: one data packet, one acknowledgement.
    // The read request goes to the address and port of the reply, but acknowledgements go to the
    // sender of each block, since a TFTP server may answer from another port.
    void fetch(int socket, const UBootReply &reply)
    {
        // The length is given because the text starts with a zero byte, at which a plain C string
        // would end. The two bytes are the read-request opcode 1; file name and transfer mode
        // follow, each closed by a zero byte.
        QByteArray rrq("\x00\x01", 2);
        rrq += "firmware.dav";
        rrq += '\0';
        rrq += "octet";
        rrq += '\0';
        sockaddr_in server{};
        server.sin_family = AF_INET;
        inet_pton(AF_INET, reply.serverAddress, &server.sin_addr);
        server.sin_port = htons(reply.tftpPort);
        sendto(socket, rrq.constData(), static_cast<size_t>(rrq.size()), 0, reinterpret_cast<sockaddr *>(&server),
               sizeof(server));
        // TFTP numbers its data blocks from 1.
        unsigned expected = 1;
        while (!m_stop) {
            unsigned char buffer[600];
            sockaddr_in from{};
            const ssize_t size = receive(socket, buffer, sizeof(buffer), 2000, &from);
            // A timeout, a receive error, a packet too short for the header and any opcode other
            // than 3 (data) end the fetch with m_done still false. The size test comes first, so
            // the opcode byte is read only when it was received.
            if (size < 4 || buffer[1] != 3)
                return;
            // The block number is big-endian: bytes 1 and 2 give 258.
            const unsigned block = (buffer[2] << 8) | buffer[3];
            // A repeated block is acknowledged again but not stored again. If block 3 comes once
            // more while 4 is expected, the image stays as it is and the sender can still go on.
            if (block == expected) {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_image.append(reinterpret_cast<const char *>(buffer + 4), static_cast<int>(size - 4));
                ++expected;
            }
            // The sender waits for the acknowledgement, so holding it back slows the whole
            // transfer. 100 ms stays below the retry time of 200 ms set in initTestCase.
            if (m_mode == Mode::SlowFetch)
                QThread::msleep(100);
            // Echoes the number received, not the one expected, so a repeated block gets its own
            // acknowledgement.
            const unsigned char ack[4] = {0, 4, buffer[2], buffer[3]};
            sendto(socket, ack, sizeof(ack), 0, reinterpret_cast<sockaddr *>(&from), sizeof(from));
            // A payload under 512 bytes marks the last block. The test image has 30 full blocks
            // and one of 99 bytes, so the packet of 4 + 99 = 103 bytes ends the loop. The flag is
            // set after the block is stored, so whoever sees it finds the whole image.
            if (size < 4 + 512) {
                m_done = true;
                return;
            }
        }
    }

    Mode m_mode;
    uint8_t m_mac[6];
    std::thread m_thread;
    // The flags and the port cross between the test's thread and the peer's, hence atomics; the
    // image, which is no single value, has the mutex.
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_done{false};
    std::atomic<int> m_port{0};
    // Mutable so that the const image() can lock it.
    mutable std::mutex m_mutex;
    QByteArray m_image;
};

// Filled by onRequest and read by waitForRequest under the mutex. The list only grows over the
// whole run, so each test uses MACs of its own; a reused one would count as already asking because
// of an earlier test.
struct Requests
{
    std::mutex mutex;
    QStringList macs;
};

// Request callback of the server. Peers repeat their request every 200 ms, so a MAC is noted only
// the first time. It returns 1 for a noted request and 0 when the request or the user pointer is
// null.
int onRequest(int, const UBootRequest *request, void *user)
{
    if (!request || !user)
        return 0;
    Requests *requests = static_cast<Requests *>(user);
    const QString mac = QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", request->mac[0], request->mac[1],
                                          request->mac[2], request->mac[3], request->mac[4], request->mac[5]);
    std::lock_guard<std::mutex> lock(requests->mutex);
    if (!requests->macs.contains(mac))
        requests->macs.append(mac);
    return 1;
}

} // namespace

class TestUpgradeUbootRepair : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_image;
    QByteArray m_bytes;
    // The server gets this object's address, so it must be stopped before the test object is
    // destroyed; cleanupTestCase does that.
    Requests m_requests;

    // Polls for up to 100 times 50 ms, about 5 s. The inner block releases the lock before the
    // wait; otherwise the callback could not add the MAC that is being waited for.
    bool waitForRequest(const QString &mac)
    {
        for (int i = 0; i < 100; ++i) {
            {
                std::lock_guard<std::mutex> lock(m_requests.mutex);
                if (m_requests.macs.contains(mac))
                    return true;
            }
            QTest::qWait(50);
        }
        return false;
    }
    // A repair order for a peer: the loopback address, its MAC and the shared test image.
    UBootUpgradeInfo order(const BootLoaderPeer &peer)
    {
        UBootUpgradeInfo info;
        info.ip = "127.0.0.1";
        info.mac = peer.mac();
        info.multicast = 0;
        info.filePath = m_image;
        return info;
    }

private slots:
    // The port, the TFTP times and the local address are set in the environment before the first
    // call to UBootUpgrade, so the servers start with them.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        g_ubootPort = LoopbackSubnet::port(0);
        qputenv("CORVEX_OVRIX_UBOOT_PORT", QByteArray::number(g_ubootPort));
        qputenv("CORVEX_OVRIX_TFTP_IDLE_MS", "1500");
        qputenv("CORVEX_OVRIX_TFTP_RETRY_MS", "200");
        qputenv("CORVEX_UBOOT_LOCAL_ADDRESS", "127.0.0.1");
        // 30 full TFTP blocks and a last one of 99 bytes, 15459 bytes in 31 blocks. The short last
        // block is what tells the peers that the image is complete.
        m_bytes = QByteArray(512 * 30 + 99, '\0');
        // 13 is odd, so the bytes run through all 256 values before they repeat, and a byte lost
        // or shifted within a block shows in the comparison.
        for (int i = 0; i < m_bytes.size(); ++i)
            m_bytes[i] = static_cast<char>(i * 13);
        QFile file(m_dir.filePath("firmware.dav"));
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(m_bytes) == m_bytes.size());
        // Only the path is kept. The QFile closes at the end of this function, which writes out
        // its buffer before a repair reads the file.
        m_image = file.fileName();
        QVERIFY(UBootUpgrade::instance()->stop()); // nothing runs yet
        QVERIFY(UBootUpgrade::instance()->startServer(onRequest, &m_requests));
        QVERIFY(UBootUpgrade::instance()->startServer(nullptr, nullptr)); // running: kept as it is
    }

    void cleanupTestCase() { QVERIFY(UBootUpgrade::instance()->stop()); }

    // The servers bind to the first usable address: IPv4 before IPv6, never loopback or link-local, never on an
    // interface that is down; none at all gives an empty address.
    void localAddressChoice_data()
    {
        using Interface = UBootUpgrade::InterfaceAddresses;
        // The members are, in order, whether the interface is up, whether it is a loopback one,
        // and its addresses.
        const auto up = [](QList<QHostAddress> addresses, bool loopback = false) {
            return Interface{true, loopback, addresses};
        };
        QTest::addColumn<QVector<Interface>>("interfaces");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("none") << QVector<Interface>{} << QString();
        QTest::newRow("loopback only") << QVector<Interface>{up({QHostAddress("127.0.0.1"), QHostAddress("::1")}, true)}
                                       << QString();
        QTest::newRow("down interface skipped")
            << QVector<Interface>{Interface{false, false, {QHostAddress("10.0.0.5")}}, up({QHostAddress("10.0.0.6")})}
            << QStringLiteral("10.0.0.6");
        QTest::newRow("IPv4 on a later interface first")
            << QVector<Interface>{up({QHostAddress("2001:db8::5")}), up({QHostAddress("192.0.2.7")})}
            << QStringLiteral("192.0.2.7");
        // Both kinds of link-local address, fe80:: and 169.254.x.x, are passed over on the same
        // interface, which leaves the global IPv6 address.
        QTest::newRow("link-local skipped") << QVector<Interface>{up(
            {QHostAddress("fe80::1"), QHostAddress("169.254.3.4"), QHostAddress("2001:db8::9")})}
                                            << QStringLiteral("2001:db8::9");
        QTest::newRow("loopback address on another interface")
            << QVector<Interface>{up({QHostAddress("127.0.0.2")})} << QString();
    }
    void localAddressChoice()
    {
        QFETCH(QVector<UBootUpgrade::InterfaceAddresses>, interfaces);
        QTEST(UBootUpgrade::chooseLocalAddress(interfaces), "chosen");
    }

    void localAddressAndPorts()
    {
        // The setting wins; without it, the machine's own choice is one of its addresses, never loopback.
        QCOMPARE(UBootUpgrade::instance()->localAddress(), QStringLiteral("127.0.0.1"));
        const QString chosen = UBootUpgrade::chooseLocalAddress();
        // A machine without a usable address gives an empty text, which is a valid answer, so the
        // checks are skipped then.
        if (!chosen.isEmpty()) {
            QVERIFY(!QHostAddress(chosen).isLoopback());
            QVERIFY(QNetworkInterface::allAddresses().contains(QHostAddress(chosen)));
        }
        QCOMPARE(UBootUpgrade::nextTftpPort(20001), 20002);
        QCOMPARE(UBootUpgrade::nextTftpPort(65534), 65535);
        // After the highest port number the sequence starts again at 20001 and does not run over
        // into 65536.
        QCOMPARE(UBootUpgrade::nextTftpPort(65535), 20001);
    }

    void repairsDevicesEndToEnd()
    {
        BootLoaderPeer first(0x01, BootLoaderPeer::Mode::Fetch);
        BootLoaderPeer second(0x02, BootLoaderPeer::Mode::Fetch);
        // Both devices are known to be asking before the manager starts, so a later failure is not
        // due to a peer that was not up yet.
        QVERIFY(waitForRequest(first.mac()));
        QVERIFY(waitForRequest(second.mac()));
        UBootUpgradeManager manager;
        // start() fails on a manager without init, as failedStartDropsItsRepairs checks.
        manager.init(10);
        // One repair at a time, so the first device gets its port before the second; the port
        // comparison below rests on that order.
        manager.setRunNumber(1);
        // The spies are connected before start(), so no early signal is missed.
        QSignalSpy progress(&manager, &UBootUpgradeManager::signalUpgradeProgress);
        QSignalSpy results(&manager, &UBootUpgradeManager::signalResult);
        QSignalSpy finished(&manager, &UBootUpgradeManager::signalFinish);
        manager.addUpgradeInfo(order(first));
        manager.addUpgradeInfo(order(second));
        QCOMPARE(manager.taskCount(), 2);
        QVERIFY(manager.start());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        // A repair that succeeds sends no result; here its success shows in the progress reports
        // and in the single finish signal.
        QCOMPARE(results.count(), 0);
        QCOMPARE(manager.taskCount(), 0);
        QVERIFY(first.done() && second.done());
        QCOMPARE(first.image(), m_bytes);
        QCOMPARE(second.image(), m_bytes);
        // Ports are handed out in turn (a port another program holds is skipped, so only the order is certain);
        // each device's last report says sent.
        QVERIFY2(second.tftpPort() > first.tftpPort(),
                 qPrintable(QStringLiteral("%1 then %2").arg(first.tftpPort()).arg(second.tftpPort())));
        for (const QString &mac : {first.mac(), second.mac()}) {
            QList<QVariant> last;
            // Each matching report overwrites the one before, so the device's latest remains.
            // Argument 0 is the MAC.
            for (const auto &report : progress) {
                if (report.at(0).toString() == mac)
                    last = report;
            }
            QCOMPARE(last.at(2).toInt(), 1);
            QCOMPARE(last.at(3).toInt(), 100);
            // The device's TFTP server is gone.
            int percent = 0;
            int state = 0;
            QVERIFY(!UBootUpgrade::instance()->getProgress(mac, "127.0.0.1", percent, state));
        }
    }

    // The peer takes its reply and then asks for no image, so the server's idle time of 1500 ms
    // runs out. The device gets one result with the timeout error, and the run still finishes.
    void deviceThatNeverFetchesFails()
    {
        BootLoaderPeer peer(0x03, BootLoaderPeer::Mode::NeverFetch);
        QVERIFY(waitForRequest(peer.mac()));
        UBootUpgradeManager manager;
        manager.init(10);
        QSignalSpy results(&manager, &UBootUpgradeManager::signalResult);
        QSignalSpy finished(&manager, &UBootUpgradeManager::signalFinish);
        manager.addUpgradeInfo(order(peer));
        QVERIFY(manager.start());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(0).toString(), peer.mac());
        QCOMPARE(results.first().at(2).toInt(), int(OVRIX_ERROR_TIMEOUT));
    }

    // The slow peer needs at least 3.1 s for the image, which leaves time to stop after the first
    // progress report while the transfer is under way.
    void stopDuringTransferReportsNothing()
    {
        BootLoaderPeer peer(0x04, BootLoaderPeer::Mode::SlowFetch);
        QVERIFY(waitForRequest(peer.mac()));
        UBootUpgradeManager manager;
        manager.init(10);
        QSignalSpy progress(&manager, &UBootUpgradeManager::signalUpgradeProgress);
        QSignalSpy results(&manager, &UBootUpgradeManager::signalResult);
        QSignalSpy finished(&manager, &UBootUpgradeManager::signalFinish);
        manager.addUpgradeInfo(order(peer));
        manager.addUpgradeInfo(order(peer)); // a second, still queued behind the first
        // With one repair at a time the second order stays queued, so the task count of 0 after
        // stop() covers a running and a waiting one.
        manager.setRunNumber(1);
        QVERIFY(manager.start());
        QTRY_VERIFY_WITH_TIMEOUT(progress.count() >= 1, 5000);
        QElapsedTimer timer;
        timer.start();
        manager.stop();
        QVERIFY(timer.elapsed() < TestTime::bound(2500));
        QCOMPARE(manager.taskCount(), 0);
        // Gives signals that were already queued time to arrive; the counts below would otherwise
        // miss a late one.
        QTest::qWait(500);
        QCOMPARE(results.count(), 0);
        QCOMPARE(finished.count(), 0);
        int percent = 0;
        int state = 0;
        QVERIFY(!UBootUpgrade::instance()->getProgress(peer.mac(), "127.0.0.1", percent, state));
    }

    void repairsSimulatedBootLoaders()
    {
        // Simulated devices waiting in their boot loaders ask until answered, fetch their image by TFTP and come
        // back as normal devices running it.
        const std::string image = devsim::FirmwareImage::build("BL-CODE", 0x05060000, 0, 40 * 1024 + 7);
        QFile file(m_dir.filePath("bootloader.dav"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(image.data(), static_cast<qint64>(image.size()));
        // Closed before the repairs read it, so that buffered bytes are on disk. The object serves
        // only for its file name afterwards.
        file.close();
        std::vector<devsim::FleetEntry> fleet;
        for (int i = 1; i <= 3; ++i) {
            fleet.push_back(
                SimulatorFixture::entry("127.0.62." + std::to_string(i), "camera", {{"admin", "Admin12345"}}));
            // One digit is appended, so the MAC keeps its two-digit form for i up to 9;
            // waitForRequest compares it as text.
            fleet.back().mac = "0a:1b:2c:00:00:0" + std::to_string(i);
            fleet.back().firmwareCode = "BL-CODE";
            // The simulated devices send their requests to the server started in initTestCase, so
            // onRequest notes them like the peers above.
            fleet.back().areaMembers["bootLoaderTo"] = "127.0.0.1:" + std::to_string(g_ubootPort);
            fleet.back().areaMembers["bootLoaderMs"] = 200;
            fleet.back().faults.areaFaults["rebootMs"] = 200;
        }
        devsim::Simulator simulator;
        std::string error;
        QVERIFY2(SimulatorFixture::start(simulator, fleet, -1, error), error.c_str());
        for (const auto &entry : fleet)
            QVERIFY(waitForRequest(QString::fromStdString(entry.mac)));
        // In its boot loader a device does not answer the SDK.
        QCOMPARE(
            OVRIN_Login_V30("127.0.62.1", simulator.device("127.0.62.1")->sdkPort(), "admin", "Admin12345", nullptr),
            -1);
        UBootUpgradeManager manager;
        manager.init(10);
        // Three, so that all of the fleet can be repaired at the same time.
        manager.setRunNumber(3);
        QSignalSpy results(&manager, &UBootUpgradeManager::signalResult);
        QSignalSpy finished(&manager, &UBootUpgradeManager::signalFinish);
        for (const auto &entry : fleet) {
            UBootUpgradeInfo info;
            info.ip = QString::fromStdString(entry.address);
            info.mac = QString::fromStdString(entry.mac);
            info.multicast = 0;
            info.filePath = file.fileName();
            manager.addUpgradeInfo(info);
        }
        QVERIFY(manager.start());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 15000);
        QCOMPARE(results.count(), 0);
        for (const auto &entry : fleet) {
            const devsim::Device *device = simulator.device(entry.address);
            // The finish signal tells of the sent image, not of the restarted device, so the login
            // is tried again until the device is back.
            QTRY_VERIFY_WITH_TIMEOUT(
                OVRIN_Login_V30(entry.address.c_str(), device->sdkPort(), "admin", "Admin12345", nullptr) >= 0, 5000);
            devsim::DeviceState &state = simulator.device(entry.address)->state();
            // The device's state is shared with the running simulator, so it is read under its
            // lock, which is released at the end of each pass.
            std::lock_guard<std::mutex> lock(state.mutex());
            QCOMPARE(state.entry().versionWord, 0x05060000u);
        }
        simulator.stop();
    }

    // The refused start must empty the list itself. The second start then succeeds with nothing to
    // do, and the 300 ms wait would bring out a result of a repair left behind.
    void failedStartDropsItsRepairs()
    {
        // Repairs of a start that failed do not wait to run with the next one.
        UBootUpgradeManager manager;
        QSignalSpy results(&manager, &UBootUpgradeManager::signalResult);
        UBootUpgradeInfo info;
        info.ip = "127.0.0.1";
        info.mac = "0a:1b:2c:3d:4e:0a";
        info.filePath = m_image;
        manager.addUpgradeInfo(info);
        QVERIFY(!manager.start()); // no init
        QCOMPARE(manager.taskCount(), 0);
        manager.init(2);
        QVERIFY(manager.start());
        QTest::qWait(300);
        QCOMPARE(results.count(), 0);
        manager.stop();
    }

    // With the server stopped the reply cannot go out. The manager reports that with its own code
    // 1000, not with the timeout error, and still finishes. The server is started again for the
    // tests that follow.
    void replyWithoutServerFails()
    {
        QVERIFY(UBootUpgrade::instance()->stop());
        UBootUpgradeManager manager;
        manager.init(10);
        QSignalSpy results(&manager, &UBootUpgradeManager::signalResult);
        QSignalSpy finished(&manager, &UBootUpgradeManager::signalFinish);
        UBootUpgradeInfo info;
        info.ip = "127.0.0.1";
        info.mac = "0a:1b:2c:3d:4e:09";
        info.filePath = m_image;
        manager.addUpgradeInfo(info);
        QVERIFY(manager.start());
        QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 5000);
        QCOMPARE(results.count(), 1);
        QCOMPARE(results.first().at(2).toInt(), 1000);
        QVERIFY(UBootUpgrade::instance()->startServer(onRequest, &m_requests));
    }

    // The library's log lies in the program folder's log/Ovrix (the program's own folder when no other is set),
    // never in the working folder.
    void logLiesInTheProgramFolder()
    {
        // The variable is kept and removed so that the program's own folder is used.
        const QByteArray home = qgetenv("CORVEX_HOME");
        qunsetenv("CORVEX_HOME");
        const QDir programLog(QCoreApplication::applicationDirPath() + QStringLiteral("/log/Ovrix"));
        // Remembered so that the clean-up removes the log folder only when this test made it.
        const bool hadLog = programLog.exists();
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        const int opened = OVRIX_SetLogToFile(3, "", 1);
        OVRIX_SetLogToFile(0, "", 1);
        QDir::setCurrent(previous);
        if (!home.isEmpty())
            qputenv("CORVEX_HOME", home);
        // The findings are stored first and checked last: a failing check returns at once, which
        // would leave the working folder, the environment or the log folder changed for later
        // tests.
        const bool inProgramFolder = programLog.exists();
        if (!hadLog)
            QDir(programLog.path()).removeRecursively();
        QCOMPARE(opened, 1);
        QVERIFY(inProgramFolder);
        QVERIFY(!QDir(elsewhere.filePath(QStringLiteral("log"))).exists());
    }
};

// Runs with an application object and event loop but no GUI, so no display is needed. The moc file
// is included below because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestUpgradeUbootRepair)
#include "tst_upgrade_uboot_repair.moc"
