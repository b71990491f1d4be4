// The after-add stage of the one-key run against simulated devices: the steps a device receives, the rows of
// failing steps, the refusal of oversized request bodies and the manager's run.
#include "SimulatorFixture.h"
#include "LoopbackSubnets.h"
#include "TestProgramFolder.h"

#include "Common/Device/DeviceResult.h"
#include "controller/BatchControl/FastConfigTask/ParaConfigManager.h"
#include "controller/BatchControl/FastConfigTask/ParaConfigTask.h"

#include "Ovrin.h"
#include "OvrinNetworkRecords.h"
#include "RowSpy.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const char *const kPassword = "Para-Key12";
// The addresses double as the keys the tests use to look the devices up in the simulator. Tests
// that need a plain working camera use the first, and the third takes the restore and
// wrong-password cases.
const char *const kCamera = LoopbackSubnet::text(1);
const char *const kBare = LoopbackSubnet::text(2); // no CGI in its Integrate document, video records unreadable
const char *const kThird = LoopbackSubnet::text(3);
// The CGI and ONVIF switches both sit in this one document, so the tests compare its text to see
// what either step wrote.
const std::string kIntegrate = "/ORDAL/System/Network/Integrate";

using Row = QList<int>; // kind, item, channel, code

} // namespace

// Each test fills a FastConfigSettings, lets run() drive one ParaConfigTask against one simulated
// camera, and then reads the camera's own state to see what arrived. The last test does the same
// through ParaConfigManager with all three cameras. The simulator lives for the whole program, and
// cleanup() resets the cameras after each test so that counts and documents do not carry over.
class TestFastconfigParaconfig : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void nothingTickedOnlyLogsIn();
    void tickedStepsReachTheDevice();
    void failingStepsReportAndTheRestRuns();
    void oversizedBodyIsNotSent();
    void restoreTypes_data();
    void restoreTypes();
    void loginFailureEndsTheDevice();
    void managerRunsEveryDeviceOnce();

private:
    // Both lists keep the order of arrival. Comparing finished with a one-element list therefore
    // also checks that the task reported its end exactly once.
    struct Outcome
    {
        QList<Row> rows;
        QList<bool> finished;
    };
    Outcome run(const char *address, const FastConfigSettings &settings, const QString &password = kPassword);
    devsim::DeviceState &state(const char *address) { return m_simulator.device(address)->state(); }
    // Runs the callable while holding the device's mutex, because the simulator may be serving the
    // same device. Return a value, not a pointer into the device: the lock is gone once read()
    // returns.
    template <typename What>
    auto read(const char *address, What what)
    {
        devsim::DeviceState &device = state(address);
        std::lock_guard<std::mutex> lock(device.mutex());
        return what(device);
    }
    // Copies the text while the lock is still held. A missing document comes back as an empty
    // array, the same as an empty one.
    QByteArray document(const char *address, const std::string &path)
    {
        return read(address, [&](devsim::DeviceState &device) {
            const std::string *text = device.document(path);
            return text ? QByteArray::fromStdString(*text) : QByteArray();
        });
    }
    // The port set here is only a filler: run() and the manager test replace it with the one the
    // simulator reports for the device.
    static DeviceInfo device(const char *address, const QString &password = kPassword)
    {
        DeviceInfo info;
        info.ip = QLatin1String(address);
        info.port = 8000;
        info.userName = QStringLiteral("admin");
        info.password = password;
        return info;
    }
    // The base for every test: a password and no step ticked. Each test enables just the steps it
    // is about.
    FastConfigSettings settings() const
    {
        FastConfigSettings run;
        run.adminPassword = QLatin1String(kPassword);
        return run;
    }

    std::unique_ptr<TestProgramFolder> m_folder;
    devsim::Simulator m_simulator;
};

void TestFastconfigParaconfig::initTestCase()
{
    // Short limits, set before the library is initialised and before the first login, so that a
    // request without an answer costs the test under a second.
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "800");
    qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "500");
    m_folder = std::make_unique<TestProgramFolder>();
    std::vector<devsim::FleetEntry> fleet;
    for (const char *address : {kCamera, kBare, kThird}) {
        fleet.push_back(SimulatorFixture::entry(address, "camera", {{"admin", kPassword}}));
        fleet.back().sdkPort = 0;
        // Two tests log in to the third camera with a wrong password. The high threshold keeps
        // those failures from locking the account.
        fleet.back().lockAfterFailures = 1000;
    }
    std::string error;
    QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
    QVERIFY(OVRIN_Init());
}

void TestFastconfigParaconfig::cleanupTestCase()
{
    // The library is closed while the devices it talked to are still running.
    OVRIN_Cleanup();
    m_simulator.stop();
}

// Qt Test calls this after each test function and after each data row. The session count must be
// back to zero even where steps or the login failed, so a task that forgets to log out is caught
// here. A failed comparison returns at once and leaves the remaining cameras without their reset.
void TestFastconfigParaconfig::cleanup()
{
    for (const char *address : {kCamera, kBare, kThird}) {
        QCOMPARE(
            read(address, [](devsim::DeviceState &d) { return d.sessionCount(devsim::DeviceState::Clock::now()); }), 0);
        m_simulator.resetDevice(*m_simulator.device(address));
    }
}

// Runs the task to its end on the calling thread. The outcome is returned right after execute(),
// with no event loop in between, so the signals have to be delivered directly during the call; a
// queued one would be missing from the lists.
TestFastconfigParaconfig::Outcome TestFastconfigParaconfig::run(const char *address, const FastConfigSettings &settings,
                                                                const QString &password)
{
    DeviceInfo target = device(address, password);
    target.port = m_simulator.device(address)->sdkPort();
    ParaConfigTask task;
    task.setFastConfigSettings(settings);
    task.setDeviceInfo(target);
    Outcome outcome;
    connect(&task, &ParaConfigTask::signalChannelControlResult, this, [&outcome](const ResultRow &row) {
        outcome.rows.append({row.kind, row.item, row.channel, row.code});
    });
    connect(&task, &ParaConfigTask::signalFastConfigFinished, this,
            [&outcome](QString, int, bool ok) { outcome.finished.append(ok); });
    task.execute();
    return outcome;
}

void TestFastconfigParaconfig::nothingTickedOnlyLogsIn()
{
    const Outcome outcome = run(kCamera, settings());
    QCOMPARE(outcome.rows, QList<Row>{});
    QCOMPARE(outcome.finished, QList<bool>{true});
    QCOMPARE(read(kCamera, [](devsim::DeviceState &d) { return d.reboots; }), 0);
}

// Ticks several steps at once and checks each by its trace on the device, since a successful step
// leaves no row.
void TestFastconfigParaconfig::tickedStepsReachTheDevice()
{
    FastConfigSettings ticked = settings();
    FastConfigAfterAddSettings &steps = ticked.afterAdd;
    steps.ordalRequest.enabled = true;
    steps.ordalRequest.requestLine = QStringLiteral("GET /ORDAL/System/Network/Integrate");
    steps.videoPara.enabled = true;
    steps.videoPara.info.resolution = 27;
    steps.videoPara.info.videoBitrate = 23;
    steps.wiper.enabled = true;
    steps.wiper.open = true;
    steps.onvif.enabled = true;
    steps.onvif.info.enable = true;
    steps.onvif.info.addUser = true;
    steps.onvif.info.userType = 2;
    // The angle brackets here and the ampersand in the password are special in XML. The name must
    // be stored as &lt;op&gt;, as checked below; unescaped, it would break the users document.
    steps.onvif.info.userName = QStringLiteral("<op>");
    steps.onvif.info.password = QStringLiteral("Pw&12345");
    steps.cgi.enabled = true;
    steps.cgi.info.enable = true;
    steps.cgi.info.authType = 2; // keeps the device's certificate type
    steps.upnp.enabled = true;
    steps.upnp.open = true;
    ticked.rebootDevice = true;
    const Outcome outcome = run(kCamera, ticked);
    QCOMPARE(outcome.rows, QList<Row>{});
    QCOMPARE(outcome.finished, QList<bool>{true});

    const QByteArray integrate = document(kCamera, kIntegrate);
    QVERIFY2(integrate.contains("<CGI>\r\n<enable>true</enable>\r\n<certificateType>digest</certificateType>\r\n"),
             integrate.constData());
    QVERIFY(integrate.contains("<ONVIF>\r\n<enable>true</enable>\r\n</ONVIF>"));
    // The rewritten document must not gain a line break after its closing tag.
    QVERIFY(!integrate.endsWith("\r\n"));
    QVERIFY(document(kCamera, "/ORDAL/Security/ONVIF/users").contains("<userName>&lt;op&gt;</userName>"));
    QCOMPARE(read(kCamera, [](devsim::DeviceState &d) { return d.reboots; }), 1);
    // The -1 stands for a record that was never written, which keeps that case apart from a stored
    // 0. The port mapping is kept under channel 0, while the compression record below is under
    // channel 1.
    QCOMPARE(read(kCamera,
                  [](devsim::DeviceState &d) {
                      const std::string *bytes = d.record(OVRIN_GET_NATCFG, 0);
                      return bytes ? int(reinterpret_cast<const OVRIN_PORT_MAPPING *>(bytes->data())->upnpEnabled) : -1;
                  }),
             1);
    QCOMPARE(read(kCamera,
                  [](devsim::DeviceState &d) {
                      const std::string *bytes = d.record(OVRIN_GET_COMPRESSCFG, 1);
                      return bytes ? int(reinterpret_cast<const OVRIN_COMPRESSION *>(bytes->data())->resolution) : -1;
                  }),
             27);
}

void TestFastconfigParaconfig::failingStepsReportAndTheRestRuns()
{
    // A document with an ONVIF block but no CGI block, so the CGI step has nothing to switch on.
    // The same text is compared at the end to show that the step did not write the document back.
    const std::string noCgi = "<Integrate version=\"2.0\">\r\n<ONVIF>\r\n<enable>false</enable>\r\n</ONVIF>\r\n"
                              "</Integrate>";
    read(kBare, [&](devsim::DeviceState &d) {
        d.setDocument(kIntegrate, noCgi);
        return 0;
    });
    std::string error;
    QVERIFY2(SimulatorFixture::setFaults(m_simulator, kBare, R"({"refuseCommands": [1040]})", error), error.c_str());
    FastConfigSettings ticked = settings();
    ticked.afterAdd.videoPara.enabled = true;
    ticked.afterAdd.videoPara.info.resolution = 27;
    ticked.afterAdd.cgi.enabled = true;
    ticked.afterAdd.cgi.info.enable = true;
    ticked.afterAdd.upnp.enabled = true;
    ticked.afterAdd.upnp.open = true;
    const Outcome outcome = run(kBare, ticked);
    QCOMPARE(outcome.finished, QList<bool>{false});
    QCOMPARE(outcome.rows.size(), 2);
    // The unreadable channel is not written: its row names no channel.
    QCOMPARE(outcome.rows[0].mid(0, 3), (Row{KindItemFinished, ItemVideoParameter, WholeDeviceChannel}));
    // The code is compared apart from the other three fields: it is the library's own error passed
    // through, whereas the CGI row below carries one of the program's codes.
    QCOMPARE(outcome.rows[0][3], int(OVRIN_ERROR_NOT_SUPPORTED));
    QCOMPARE(outcome.rows[1], (Row{KindItemFinished, ItemCgi, WholeDeviceChannel, CodeNotSupported}));
    QCOMPARE(read(kBare, [](devsim::DeviceState &d) { return d.record(OVRIN_GET_COMPRESSCFG, 1) != nullptr; }), false);
    // UPnP after the failures still ran.
    QCOMPARE(read(kBare,
                  [](devsim::DeviceState &d) {
                      const std::string *bytes = d.record(OVRIN_GET_NATCFG, 0);
                      return bytes ? int(reinterpret_cast<const OVRIN_PORT_MAPPING *>(bytes->data())->upnpEnabled) : -1;
                  }),
             1);
    QCOMPARE(document(kBare, kIntegrate), QByteArray::fromStdString(noCgi));
}

void TestFastconfigParaconfig::oversizedBodyIsNotSent()
{
    FastConfigSettings ticked = settings();
    ticked.afterAdd.ordalRequest.enabled = true;
    ticked.afterAdd.ordalRequest.requestLine = QStringLiteral("PUT /ORDAL/System/Network/Integrate");
    // With the terminating zero, 8192 characters need 8193 bytes, one more than fits. The write
    // counter must stay at 0, which shows that the request was stopped before it reached the
    // device.
    ticked.afterAdd.ordalRequest.body = QString(8192, QLatin1Char('x'));
    Outcome outcome = run(kCamera, ticked);
    QCOMPARE(outcome.rows, (QList<Row>{{KindItemFinished, ItemOrdal, WholeDeviceChannel, CodeRequestTooLarge}}));
    QCOMPARE(outcome.finished, QList<bool>{false});
    QCOMPARE(read(kCamera, [](devsim::DeviceState &d) { return d.counters["integrateWrites"]; }), 0);

    // One byte less fits with its terminating zero and goes out (the device refuses the text itself).
    ticked.afterAdd.ordalRequest.body = QString(8191, QLatin1Char('x'));
    outcome = run(kCamera, ticked);
    QCOMPARE(outcome.rows.size(), 1);
    // A row is still expected, because the device rejects a body of x characters. Only its code
    // matters: it must not be the one for the size limit.
    QVERIFY(outcome.rows[0][3] != CodeRequestTooLarge);
}

// The second column is the number of restores the device should count. Type 0 has the step ticked
// but no kind selected, so nothing may be restored.
void TestFastconfigParaconfig::restoreTypes_data()
{
    QTest::addColumn<int>("restoreType");
    QTest::addColumn<int>("restores");
    QTest::newRow("simple") << 1 << 1;
    QTest::newRow("complete") << 2 << 1;
    QTest::newRow("none chosen") << 0 << 0;
}

void TestFastconfigParaconfig::restoreTypes()
{
    QFETCH(int, restoreType);
    QFETCH(int, restores);
    FastConfigSettings ticked = settings();
    ticked.afterAdd.restore.enabled = true;
    ticked.afterAdd.restore.restoreType = restoreType;
    ticked.rebootDevice = true;
    const Outcome outcome = run(kThird, ticked);
    QCOMPARE(outcome.rows, QList<Row>{});
    QCOMPARE(outcome.finished, QList<bool>{true});
    QCOMPARE(read(kThird, [](devsim::DeviceState &d) { return d.restores; }), restores);
    // One reboot in all three rows: the requested reboot is neither dropped nor doubled by a
    // restore, and it still happens when no restore was sent.
    QCOMPARE(read(kThird, [](devsim::DeviceState &d) { return d.reboots; }), 1);
}

void TestFastconfigParaconfig::loginFailureEndsTheDevice()
{
    FastConfigSettings ticked = settings();
    ticked.afterAdd.upnp.enabled = true;
    ticked.rebootDevice = true;
    // The settings keep the right password and only the device's own login data is wrong, so the
    // login must use the latter. The ticked UPnP step adds no row of its own and the reboot is not
    // carried out.
    const Outcome outcome = run(kThird, ticked, QStringLiteral("Wrong-Key12"));
    QCOMPARE(outcome.rows.size(), 1);
    QCOMPARE(outcome.rows[0].mid(0, 3), (Row{KindLoginFailed, ItemWholeDevice, WholeDeviceChannel}));
    QCOMPARE(outcome.finished, QList<bool>{false});
    QCOMPARE(read(kThird, [](devsim::DeviceState &d) { return d.reboots; }), 0);
}

void TestFastconfigParaconfig::managerRunsEveryDeviceOnce()
{
    ParaConfigManager manager;
    FastConfigSettings ticked = settings();
    ticked.afterAdd.upnp.enabled = true;
    ticked.afterAdd.upnp.open = true;
    QVERIFY(manager.setFastConfigSettings(ticked));
    QVector<DeviceInfo> devices;
    for (const char *address : {kCamera, kBare, kThird}) {
        devices.append(device(address));
        devices.last().port = m_simulator.device(address)->sdkPort();
    }
    // Only the last device gets a wrong password. The manager must still finish all three: three
    // finish signals, one error row naming this device, and two successes.
    devices[2].password = QStringLiteral("Wrong-Key12");
    // The spies are attached before the start so that no early signal is missed.
    QSignalSpy finished(&manager, &ParaConfigManager::signalFastConfigFinished);
    RowSpy rows(&manager, &ParaConfigManager::signalShowError);
    QSignalSpy end(&manager, &ParaConfigManager::signalAllTaskFinished);
    QVERIFY(manager.addDevice(devices));
    QVERIFY(manager.start());
    QVERIFY(manager.isRunning());
    QVERIFY(!manager.addDevice(devices)); // one run at a time
    QVERIFY(!manager.setFastConfigSettings(settings()));
    // wait() counts only signals that arrive after it begins, so the end has to come through the
    // event loop after start() has returned. The manager may still call itself running at that
    // moment, which is why the next line polls.
    QVERIFY(end.wait(20000));
    QTRY_VERIFY(!manager.isRunning());
    QCOMPARE(finished.size(), 3);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0][0].toString(), QLatin1String(kThird));
    int ok = 0;
    for (const QList<QVariant> &one : finished)
        ok += one[2].toBool() ? 1 : 0;
    QCOMPARE(ok, 2);
}

QTEST_MAIN(TestFastconfigParaconfig)
#include "tst_fastconfig_paraconfig.moc"
