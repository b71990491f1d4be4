// The first stage of the one-key run: the manager and its worker activate and re-address simulated devices over
// LAN discovery; the simulator's command log shows exactly what reached each device.
#include "SimulatorFixture.h"
#include "LoopbackSubnets.h"
#include "NewDeviceFleet.h"
#include "RequestLimits.h"
#include "TestTime.h"
#include "areas/discovery/DiscoveryArea.h"

#include "controller/BatchControl/FastConfigTask/FastConfigManager.h"
#include "controller/BatchControl/FastConfigTask/FastConfigTask.h"

#include "QuarnErrors.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <cstring>

using namespace CorvexPlugin;

namespace {

// Runs FastConfigManager against ten simulated devices on loopback and compares two accounts of
// each run: the signals the manager sent, gathered by RunLog, and the commands each device logged.
// The manager is driven in a fixed order: settings, devices, start, then a wait for the end
// signal. initTestCase starts the fleet once for the whole class, and what a run changes on a
// device stays changed, so each run works on devices of its own. Two more tests call
// FastConfigTask's address and network-block functions directly and need no device.
const char *const kPassword = "Stage-Key12";

// Fleet indexes count from 0 but address numbers from 1, so device 0 has number 1 and device 9 has
// number 10.
QString address(int index)
{
    return LoopbackSubnet::address(index + 1);
}

// The manager's reports in the order they arrived.
struct RunLog
{
    QStringList events;
    // Entries are {kind, percent, total, succeeded, failed}. They are kept apart from the events,
    // so the order between a progress report and an event is not recorded.
    QList<QList<int>> progress;

    // Has to be called before start(), because a report sent before the connections exist is lost
    // from the log.
    void follow(FastConfigManager &manager)
    {
        QObject::connect(&manager, &FastConfigManager::signalBatchProgressResult,
                         [this](int kind, int percent, int total, int succeeded, int failed) {
                             progress.append({kind, percent, total, succeeded, failed});
                         });
        QObject::connect(&manager, &FastConfigManager::signalActiveFailed,
                         [this](QString ip, int, int stage, int, int error) {
                             events << QStringLiteral("fail %1 %2 %3").arg(ip).arg(stage).arg(error);
                         });
        // Written in the same form as an activation failure, so a test tells the two apart by the
        // stage number: 0 for the refused activation, 3 for the address that overflowed.
        QObject::connect(&manager, &FastConfigManager::signalModifyFailed,
                         [this](QString ip, int, int stage, int, int error) {
                             events << QStringLiteral("fail %1 %2 %3").arg(ip).arg(stage).arg(error);
                         });
        QObject::connect(&manager, &FastConfigManager::signalQuarnTaskFinished,
                         [this](QString ip, int port) { events << QStringLiteral("ready %1:%2").arg(ip).arg(port); });
        // Logging the end as an event lets a comparison of the whole list show that the devices
        // were reported before the run ended.
        QObject::connect(&manager, &FastConfigManager::signalAllTaskFinished, [this] { events << "end"; });
    }
};

} // namespace

class TestFastconfigStage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void newAddress_data();
    void newAddress();
    void networkBlockBytes();
    void activationFailureCountsOnce();
    void readdressingSendsTheWizardsParameters();
    void addressPastTheEndFailsUnsent();
    void readdressingNeedsNoGuiThread();
    void secondRunRefusedWhileRunning();
    void emptyRunEndsAtOnce();

private:
    // The index is used for the simulator's device list and for address() alike, so both have to
    // keep the fleet's order, and it has to stay within 0 to 9.
    devsim::DiscoveryResponder &responder(int index)
    {
        return devsim::DiscoveryArea::station(*m_simulator.devices()[size_t(index)])->responder();
    }
    // Reads the device's state anew on each call, so a record taken after a run shows the changed
    // activation flag or address.
    QUARN_DEVICE_INFO record(int index)
    {
        const QUARN_DEVICE_INFO_V40 full = responder(index).record();
        QUARN_DEVICE_INFO shortRecord;
        // Copies just the leading bytes of the longer record, which relies on the short type
        // having the same layout as the start of the V40 one.
        std::memcpy(&shortRecord, &full, sizeof shortRecord);
        return shortRecord;
    }
    // Nothing in these tests clears the command log, so a device used by two runs would list the
    // commands of both.
    QStringList operations(int index)
    {
        QStringList list;
        for (const Json::Value &entry : responder(index).commandLog())
            list << QString::fromStdString(entry["operation"].asString());
        return list;
    }
    // The calls are chained with &&, so a refused setting, device list or start gives false at
    // once instead of waiting for an end that cannot come.
    static bool runToEnd(FastConfigManager &manager, const QVector<QUARN_DEVICE_INFO> &devices,
                         const FastConfigSettings &settings)
    {
        QSignalSpy end(&manager, &FastConfigManager::signalAllTaskFinished);
        // wait() counts only signals that arrive after it is called. The end therefore has to be
        // delivered through the event loop once start() has returned; one emitted inside start()
        // would be missed and give false after 20 seconds.
        return manager.setFastConfigSettings(settings) && manager.addDevice(devices) && manager.start()
            && end.wait(20000);
    }
    // Leaves modifyNetParam at its default of false, so a run with these settings activates
    // devices but does not move them.
    FastConfigSettings settings() const
    {
        FastConfigSettings run;
        run.adminPassword = QLatin1String(kPassword);
        return run;
    }

    devsim::Simulator m_simulator;
    // Stays 0 until initTestCase fills it in; the runs that move devices use it as the new port.
    int m_port = 0;
};

void TestFastconfigStage::initTestCase()
{
    // Without discovery running, each request first locates its device and listens a quarter of the limit for
    // others answering for it: a short limit keeps that short. The late device's reply leaves it room.
    qputenv("CORVEX_QUARN_TIMEOUT_MS", RequestLimits::kShortMs);
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < 10; ++i) {
        // The fleet's admin user gets the same password that settings() gives the run, so devices
        // that are already active know it.
        devsim::FleetEntry entry = SimulatorFixture::entry(address(i).toStdString(), "camera", {{"admin", kPassword}});
        entry.serial = QStringLiteral("FS%1").arg(800 + i).toStdString();
        // The index is written as two hexadecimal digits padded with 0, so device 9 ends in 09.
        // Serial and MAC are distinct for each device.
        entry.mac = QStringLiteral("02:62:00:00:00:%1").arg(i, 2, 16, QLatin1Char('0')).toStdString();
        fleet.push_back(entry);
    }
    // These five start without activation and users, so the run has to activate them. Devices 2,
    // 3, 4, 6 and 7 are already active and must not receive an activate command.
    for (int inactive : {0, 1, 5, 8, 9}) {
        fleet[size_t(inactive)].activated = false;
        fleet[size_t(inactive)].users.clear();
    }
    // Device 1 refuses its activation, which gives activationFailureCountsOnce its one failure.
    fleet[1].areaMembers["discovery"]["deny"] = true;
    // The 300 ms delay keeps the run on device 8 going while secondRunRefusedWhileRunning makes
    // its second round of calls.
    fleet[8].areaMembers["discovery"]["lateMs"] = 300;
    // Port 0 leaves the choice of port to the system, so the real number can be asked for only
    // after the simulator has started, as is done below.
    devsim::DiscoveryArea::setGroup(m_simulator, "127.0.0.1", 0);
    std::string error;
    QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
    qputenv("CORVEX_QUARN_TARGETS",
            ("127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(m_simulator))).c_str());
    m_port = NewDeviceFleet::movePort(0);
    QVERIFY(m_port > 0);
}

void TestFastconfigStage::cleanupTestCase()
{
    m_simulator.stop();
}

void TestFastconfigStage::newAddress_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");
    // The index counts from 0, so the first device gets the start address itself.
    QTest::newRow("first") << "10.17.138.200" << 0 << "10.17.138.200";
    QTest::newRow("last of the octet") << "10.17.138.200" << 55 << "10.17.138.255";
    // 200 + 56 = 256, one more than an octet holds: the last octet becomes 0 and the third goes
    // from 138 to 139.
    QTest::newRow("carried") << "10.17.138.200" << 56 << "10.17.139.0";
    QTest::newRow("carried further") << "10.17.138.200" << 60 << "10.17.139.4";
    QTest::newRow("ten from 250, sixth") << "10.17.138.250" << 5 << "10.17.138.255";
    QTest::newRow("ten from 250, seventh") << "10.17.138.250" << 6 << "10.17.139.0";
    QTest::newRow("ten from 250, last") << "10.17.138.250" << 9 << "10.17.139.3";
    // 250 + 300 = 550 = 2 * 256 + 38, so the carry is 2 and not just 1: the third octet becomes
    // 140 and the last 38.
    QTest::newRow("past 511 in the last octet") << "10.17.138.250" << 300 << "10.17.140.38";
    // 250 + 10 = 260 leaves 4 and carries 1; the third octet then reaches 256, becomes 0 and
    // carries 1 on, so 17 becomes 18.
    QTest::newRow("third octet carries into the second") << "10.17.255.250" << 10 << "10.18.0.4";
    QTest::newRow("blanks around") << " 10.17.138.200 " << 1 << "10.17.138.201";
    QTest::newRow("the last address") << "255.255.255.250" << 5 << "255.255.255.255";
    // 250 + 6 = 256 carries out of the first octet. The result is an empty string, not an address
    // that has wrapped round to zero.
    QTest::newRow("overflow") << "255.255.255.250" << 6 << "";
    // A start address that cannot be parsed gives the same empty result as an overflow, even for
    // index 0.
    QTest::newRow("three parts") << "10.17.138" << 0 << "";
    QTest::newRow("octet above 255") << "10.17.138.256" << 0 << "";
    QTest::newRow("not a number") << "10.17.x.1" << 0 << "";
    QTest::newRow("empty") << "" << 0 << "";
}

void TestFastconfigStage::newAddress()
{
    QFETCH(QString, start);
    QFETCH(int, index);
    QFETCH(QString, address);
    QCOMPARE(FastConfigTask::getNewIp(start, index), address);
}

void TestFastconfigStage::networkBlockBytes()
{
    QUARN_DEVICE_INFO record;
    std::memset(&record, 0x5a, sizeof record); // every byte of the record set, so nothing else leaks through
    // Eight bytes are the seven characters and their terminator; the rest of the field keeps the
    // fill value.
    std::memcpy(record.ipv6Address, "fd00::7", 8);
    std::memcpy(record.ipv6Gateway, "fd00::1", 8);
    record.ipv6PrefixLength = 64;
    FastConfigNetworkSettings network;
    network.port = 8000;
    network.httpPort = 8080;
    const QuarnNetParam block = FastConfigTask::netParam(record, network, QStringLiteral("10.17.138.202"));
    // Starts as zeros, so a byte that no put() below sets must be zero in the block too, padding
    // included.
    QByteArray expected(int(sizeof block), '\0');
    // The replaced length equals the length of the new bytes, so the array keeps its size and
    // later offsets stay right.
    auto put = [&expected](int offset, const QByteArray &bytes) { expected.replace(offset, bytes.size(), bytes); };
    put(0, "10.17.138.202");
    // Mask and gateway were not set above, so these are the defaults of FastConfigNetworkSettings.
    put(16, "255.255.255.0");
    put(32, "10.17.138.254");
    put(48, QByteArray("fd00::7").append(QByteArray(46 - 7, 0x5a))); // the record's 46 bytes, as they stand
    put(176, QByteArray("fd00::1").append(QByteArray(46 - 7, 0x5a)));
    // The line for the address filled all 39 bytes after its seven characters, terminator
    // included, so the zero is put back at offset 55.
    put(48 + 7, QByteArray(1, '\0'));
    put(176 + 7, QByteArray(1, '\0'));
    // 8000 is 0x1f40 and is stored low byte first, hence 40 1f; the same way 8080, 0x1f90, gives
    // 90 1f.
    put(304, QByteArray("\x40\x1f", 2)); // 8000
    put(306, QByteArray(1, char(64)));
    put(308, QByteArray("\x90\x1f", 2)); // 8080
    // Compared as hexadecimal text, so a mismatch can be read in the test's output.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&block), int(sizeof block)).toHex(), expected.toHex());
}

void TestFastconfigStage::activationFailureCountsOnce()
{
    FastConfigManager manager;
    RunLog log;
    log.follow(manager);
    QVERIFY(runToEnd(manager, {record(0), record(1), record(2)}, settings()));
    const int port0 = record(0).port;
    const int port2 = record(2).port;
    // One failure out of three gives 100 / 3 = 33 percent. The two "ready" devices add no report
    // and no success at this stage, so a second failure report or an early success would break the
    // comparison.
    QCOMPARE(log.progress, (QList<QList<int>>{{12, 0, 3, 0, 0}, {12, 33, 3, 0, 1}}));
    QCOMPARE(log.events,
             (QStringList{QStringLiteral("ready %1:%2").arg(address(0)).arg(port0),
                          QStringLiteral("fail %1 0 %2").arg(address(1)).arg(QUARN_ERROR_DEVICE_DENY),
                          QStringLiteral("ready %1:%2").arg(address(2)).arg(port2), "end"}));
    QCOMPARE(operations(0), QStringList{"activate"});
    QCOMPARE(operations(1), QStringList{"activate"});
    QCOMPARE(operations(2), QStringList{}); // activated and not re-addressed: nothing to send
    // The refusal leaves device 1 inactive, while device 0 has lost its flag.
    QCOMPARE(int(record(0).notActivated), 0);
    QCOMPARE(int(record(1).notActivated), 1);
}

void TestFastconfigStage::readdressingSendsTheWizardsParameters()
{
    FastConfigSettings run = settings();
    run.network.modifyNetParam = true;
    run.network.startIp = LoopbackSubnet::address(1, 1);
    run.network.subnetMask = QStringLiteral("255.255.0.0");
    run.network.gateway = LoopbackSubnet::address(254, 1);
    run.network.port = m_port;
    run.network.httpPort = 0; // the device keeps its own HTTP port
    FastConfigManager manager;
    RunLog log;
    log.follow(manager);
    QVERIFY(runToEnd(manager, {record(3), record(4), record(5)}, run));
    // The new address follows from the place in the run and not from the fleet index: devices 3, 4
    // and 5 get the first, second and third address.
    QCOMPARE(log.events,
             (QStringList{QStringLiteral("ready %1:%2").arg(LoopbackSubnet::address(1, 1)).arg(m_port),
                          QStringLiteral("ready %1:%2").arg(LoopbackSubnet::address(2, 1)).arg(m_port),
                          QStringLiteral("ready %1:%2").arg(LoopbackSubnet::address(3, 1)).arg(m_port), "end"}));
    // Only the opening report is expected, since a device that succeeds here moves no counter.
    QCOMPARE(log.progress, (QList<QList<int>>{{12, 0, 3, 0, 0}}));
    // The inactive third device is activated, then re-addressed as the third of the run.
    QCOMPARE(operations(5), (QStringList{"activate", "modifyNetParam"}));
    // Entry 0 is the activation, so entry 1 holds the parameters that were sent.
    const Json::Value sent = responder(5).commandLog()[1];
    QCOMPARE(QString::fromStdString(sent["address"].asString()), LoopbackSubnet::address(3, 1));
    QCOMPARE(QString::fromStdString(sent["mask"].asString()), QStringLiteral("255.255.0.0"));
    QCOMPARE(QString::fromStdString(sent["gateway"].asString()), LoopbackSubnet::address(254, 1));
    QCOMPARE(sent["port"].asInt(), m_port);
    QCOMPARE(sent["httpPort"].asInt(), 0);
    QCOMPARE(sent["dhcp"].asInt(), 0);
    // Polled rather than compared once, because the device's record need not show the new address
    // the moment the run ends.
    QTRY_COMPARE(QString::fromLatin1(record(5).ipv4Address), LoopbackSubnet::address(3, 1));
}

void TestFastconfigStage::addressPastTheEndFailsUnsent()
{
    FastConfigSettings run = settings();
    run.network.modifyNetParam = true;
    run.network.startIp = QStringLiteral("255.255.255.255");
    FastConfigManager manager;
    RunLog log;
    log.follow(manager);
    QVERIFY(runToEnd(manager, {record(6), record(7)}, run));
    // The first address is sent (and refused by the device); the second would overflow and is never sent.
    QCOMPARE(operations(6), QStringList{"modifyNetParam"});
    QCOMPARE(operations(7), QStringList{});
    // Two failures and the end. For the first device only the command and the final count are
    // checked, not its error code.
    QCOMPARE(log.events.size(), 3);
    // Stage 3 with a parameter error comes from the run itself, as device 7 received no command.
    QCOMPARE(log.events[1], QStringLiteral("fail %1 3 %2").arg(address(7)).arg(int(QUARN_ERROR_PARAMETER)));
    // Both devices failed, so 2 of 2 gives 100 percent with no success.
    QCOMPARE(log.progress.last(), (QList<int>{12, 100, 2, 0, 2}));
    QCOMPARE(QString::fromLatin1(record(7).ipv4Address), address(7));
}

void TestFastconfigStage::readdressingNeedsNoGuiThread()
{
    // The GUI thread takes no events while the worker activates and re-addresses: both still happen.
    FastConfigSettings run = settings();
    run.network.modifyNetParam = true;
    run.network.startIp = LoopbackSubnet::address(10, 1);
    run.network.port = m_port;
    FastConfigManager manager;
    QSignalSpy end(&manager, &FastConfigManager::signalAllTaskFinished);
    QVERIFY(manager.setFastConfigSettings(run));
    QVERIFY(manager.addDevice({record(9)}));
    QVERIFY(manager.start());
    QElapsedTimer waited;
    waited.start();
    // Sleeps instead of using a QTest wait, which would process events and so hide a worker that
    // depends on this thread.
    while (manager.isRunning() && waited.elapsed() < TestTime::bound(10000))
        QThread::msleep(20);
    QVERIFY(!manager.isRunning());
    QCOMPARE(operations(9), (QStringList{"activate", "modifyNetParam"}));
    // The run already counts as finished, yet the end signal is still to come: it is delivered
    // once this thread handles events again.
    QVERIFY(end.wait(2000));
}

void TestFastconfigStage::secondRunRefusedWhileRunning()
{
    FastConfigManager manager;
    RunLog log;
    log.follow(manager);
    QSignalSpy end(&manager, &FastConfigManager::signalAllTaskFinished);
    QVERIFY(manager.setFastConfigSettings(settings()));
    QVERIFY(manager.addDevice({record(8)}));
    QVERIFY(manager.start());
    QVERIFY(manager.isRunning());
    FastConfigSettings other = settings();
    other.adminPassword = QStringLiteral("Other-Key12");
    // While a run is going, new settings, more devices and a second start are each refused with
    // false.
    QVERIFY(!manager.setFastConfigSettings(other));
    QVERIFY(!manager.addDevice({record(2), record(3)}));
    QVERIFY(!manager.start());
    QVERIFY(end.wait(20000));
    // A total of 1 shows that the two refused devices did not join the run; otherwise it would be
    // 3.
    QCOMPARE(log.progress, (QList<QList<int>>{{12, 0, 1, 0, 0}}));
    QCOMPARE(log.events, (QStringList{QStringLiteral("ready %1:%2").arg(address(8)).arg(record(8).port), "end"}));
    QCOMPARE(manager.settings().adminPassword, QLatin1String(kPassword));
}

void TestFastconfigStage::emptyRunEndsAtOnce()
{
    FastConfigManager manager;
    RunLog log;
    log.follow(manager);
    QVERIFY(runToEnd(manager, {}, settings()));
    // A total of 0 reports 0 percent, and the run still sends its opening report and its end.
    QCOMPARE(log.progress, (QList<QList<int>>{{12, 0, 0, 0, 0}}));
    QCOMPARE(log.events, QStringList{"end"});
}

QTEST_MAIN(TestFastconfigStage)
#include "tst_fastconfig_stage.moc"
