// The plug-in's shared device layer against the simulator: the login guard, device-API requests, the
// one-device task base, a recorder's cameras and the web port.
#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceFacts.h"
#include "TestTime.h"
#include "Common/Device/DeviceLoginGuard.h"
#include "Common/Device/DeviceTask.h"
#include "Common/Device/RecorderChannels.h"

#include "Ovrin.h"
#include "OvrinIpChannelRecords.h"
#include "RowSpy.h"
#include "SimulatedDeviceRecord.h"
#include "SimulatorFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <functional>
#include <memory>
#include <mutex>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Good-Pass1";
const char *const kCamera = "127.0.79.1";
const char *const kSilent = "127.0.79.2";
const char *const kOffline = "127.0.79.3";
const char *const kRecorder = "127.0.79.4";

// A task that logs in, makes one request and reports it; or only runs `body` with the login.
class ProbeTask : public DeviceTask
{
public:
    // When set, runs in place of the request. The guard it gets is execute()'s own and ends with
    // it, so the body must not keep a reference.
    std::function<void(const DeviceLoginGuard &)> body;
    void execute() override
    {
        // A failed login is reported here with the two fields below, so the return that follows
        // adds no row of its own. The guard is a local: whichever return is taken ends its scope
        // and with it the login.
        const DeviceLoginGuard login = loginOrReport(failureKind, failureItem);
        if (!login)
            return;
        if (body) {
            body(login);
            return;
        }
        reportItem(ItemOrdal, DeviceApiRequest::send(login.userId(), "GET /ORDAL/System/firmwareCodeV2").error);
    }
    int failureKind = KindLoginFailed;
    int failureItem = ItemWholeDevice;
};

} // namespace

// The tests share one simulator and count the sessions open on its devices, so each must leave its
// device with none; a login left open would shift the counts of the tests after it.
class TestDeviceLayer : public QObject
{
    Q_OBJECT

private:
    devsim::Simulator m_simulator;

    DeviceInfo device(const char *address, const char *password = kPassword)
    {
        return simulatedDeviceRecord(m_simulator, address, kUser, password);
    }
    // Counts on the device's side, not from what a guard says of itself, so a login that was
    // dropped without a logout still shows. The state's mutex is held for the count.
    int sessions(const char *address)
    {
        devsim::DeviceState &state = m_simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return state.sessionCount(devsim::DeviceState::Clock::now());
    }

private slots:
    void initTestCase()
    {
        // Short time-outs, set before OVRIN_Init and the first login, so the tests against the
        // offline and the silent device end soon.
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "800");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "500");
        std::vector<devsim::FleetEntry> fleet;
        for (const char *address : {kCamera, kSilent, kOffline})
            fleet.push_back(SimulatorFixture::entry(address, "camera", {{kUser, kPassword}}));
        // back() is the last address of the loop, kOffline. A different order of the list would
        // take another device off line.
        fleet.back().faults.offline = true;
        fleet.push_back(SimulatorFixture::entry(kRecorder, "recorder", {{kUser, kPassword}}));
        // Eight camera slots with three in use: recorderChannelsRead expects three channels, not
        // eight.
        fleet.back().ipChannels = 8;
        fleet.back().ipChannelsUsed = 3;
        std::string error;
        QVERIFY2(SimulatorFixture::start(m_simulator, fleet, 0, error), error.c_str());
        QVERIFY(OVRIN_Init());
    }

    void cleanupTestCase()
    {
        OVRIN_Cleanup();
        m_simulator.stop();
    }

    void guardLogsOutOnEveryPath_data()
    {
        QTest::addColumn<int>("path");
        QTest::newRow("end of scope") << 0;
        QTest::newRow("explicit logout, then scope end") << 1;
        QTest::newRow("moved into another guard") << 2;
        QTest::newRow("move-assigned over a live login") << 3;
        QTest::newRow("early return of a task") << 4;
        QTest::newRow("task whose request fails") << 5;
    }
    void guardLogsOutOnEveryPath()
    {
        QFETCH(int, path);
        const DeviceInfo camera = device(kCamera);
        // Each case has braces of its own, so its guards are destroyed before the session count
        // after the switch, which must be 0 on each path.
        switch (path) {
        case 0: {
            DeviceLoginGuard login(camera);
            QVERIFY(login.isLoggedIn());
            QCOMPARE(login.error(), 0);
            QCOMPARE(sessions(kCamera), 1);
            break;
        }
        case 1: {
            DeviceLoginGuard login(camera);
            // From here on the guard holds no login, and its destructor at the end of the case has
            // none left to end.
            login.logout();
            QVERIFY(!login.isLoggedIn());
            QCOMPARE(sessions(kCamera), 0);
            break;
        }
        case 2: {
            DeviceLoginGuard target;
            {
                DeviceLoginGuard source(camera);
                // The login changes hands and source is left empty. The inner scope then destroys
                // source, and the count of 1 after it shows that its destructor did not end the
                // login target now holds.
                target = std::move(source);
                QVERIFY(!source.isLoggedIn());
            }
            QVERIFY(target.isLoggedIn());
            QCOMPARE(sessions(kCamera), 1);
            DeviceLoginGuard moved(std::move(target));
            QCOMPARE(sessions(kCamera), 1);
            break;
        }
        case 3: {
            DeviceLoginGuard first(camera);
            DeviceLoginGuard second(camera);
            QCOMPARE(sessions(kCamera), 2);
            // Two guards on one camera are two sessions. The assignment must end the login first
            // held as well as take over second's: the count goes from 2 to 1, and to 0 when both
            // guards are gone. Otherwise the old session would stay open with no guard to end it.
            first = std::move(second);
            QCOMPARE(sessions(kCamera), 1);
            break;
        }
        case 4:
        case 5: {
            ProbeTask task;
            task.setDeviceInfo(camera);
            // No session count is -1, so the check after execute() also fails when the body never
            // ran, for instance because the login failed.
            int during = -1;
            task.body = [&](const DeviceLoginGuard &login) {
                during = sessions(kCamera);
                // Path 4 just returns from the body; path 5 first makes a request that fails. A
                // failing QVERIFY in here leaves the lambda, not the test function.
                if (path == 5)
                    QVERIFY(!DeviceApiRequest::send(login.userId(), "GET /ORDAL/No/such/resource").ok());
            };
            task.execute();
            QCOMPARE(during, 1);
            break;
        }
        }
        QCOMPARE(sessions(kCamera), 0);
    }

    // The error of the failed login stays with the guard whatever SDK calls follow on the thread.
    void failedLoginKeepsError_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("error");
        QTest::newRow("wrong password") << kCamera << "nope" << int(OVRIN_ERROR_WRONG_PASSWORD);
        QTest::newRow("device off line") << kOffline << kPassword << int(OVRIN_ERROR_CONNECT);
    }
    void failedLoginKeepsError()
    {
        QFETCH(QString, address);
        QFETCH(QString, password);
        QFETCH(int, error);
        const DeviceLoginGuard failed(device(address.toLatin1().constData(), password.toLatin1().constData()));
        QVERIFY(!failed.isLoggedIn());
        QVERIFY(failed.userId() < 0);
        QCOMPARE(failed.error(), error);
        {
            // A successful login on the same thread, between the two looks at failed.error(). A
            // guard that asked the SDK for its last error each time could answer differently the
            // second time.
            const DeviceLoginGuard good(device(kCamera));
            QVERIFY(good.isLoggedIn());
        }
        QCOMPARE(failed.error(), error);
        QCOMPARE(sessions(kCamera), 0);
        devsim::DeviceState &state = m_simulator.device(kCamera)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        // This is the device state's own call, not a release of the mutex, which lock holds to the
        // end of the function. It follows the logins with a wrong password.
        state.unlock();
    }

    // A failed login is one row of the given kind and item, channel -1, the SDK's error; nothing else follows.
    void taskReportsFailedLoginOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("item");
        QTest::newRow("batch task") << int(KindLoginFailed) << int(ItemWholeDevice);
        QTest::newRow("restore reports its item") << int(KindItemFinished) << int(ItemRestore);
    }
    void taskReportsFailedLoginOnce()
    {
        QFETCH(int, kind);
        QFETCH(int, item);
        ProbeTask task;
        task.failureKind = kind;
        task.failureItem = item;
        const DeviceInfo camera = device(kCamera, "nope");
        task.setDeviceInfo(camera);
        RowSpy rows(&task, &DeviceTask::signalChannelControlResult);
        task.execute();
        QCOMPARE(rows.count(), 1);
        // Columns of a row: address, port, kind, item, channel, error. The checks by index further
        // down rely on this order.
        QCOMPARE(rows.at(0),
                 (QList<QVariant>{camera.ip, camera.port, kind, item, -1, int(OVRIN_ERROR_WRONG_PASSWORD)}));

        // The same task again with the right password. Its failure kind and item are still set,
        // yet the row must now name the request: KindItemFinished, ItemOrdal and error 0.
        task.setDeviceInfo(device(kCamera));
        rows.clear();
        task.execute();
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.at(0).at(2).toInt(), int(KindItemFinished));
        QCOMPARE(rows.at(0).at(3).toInt(), int(ItemOrdal));
        QCOMPARE(rows.at(0).at(5).toInt(), 0);
        QCOMPARE(sessions(kCamera), 0);
        devsim::DeviceState &state = m_simulator.device(kCamera)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        state.unlock();
    }

    void stopSetsFlag()
    {
        ProbeTask task;
        QVERIFY(!task.isStopped());
        task.stop();
        QVERIFY(task.isStopped());
    }

    // Buffer sizes and bad options, all errors as values.
    void requestOutcomes()
    {
        const DeviceLoginGuard login(device(kCamera));
        QVERIFY(login.isLoggedIn());
        const QByteArray line("GET /ORDAL/System/firmwareCodeV2");

        const DeviceApiReply whole = DeviceApiRequest::send(login.userId(), line);
        QCOMPARE(whole.error, 0);
        QVERIFY(whole.document.contains("FirmwareCodeList"));

        DeviceApiOptions exact;
        // A buffer of exactly the reply's size is enough, with no spare byte for a terminator. If
        // the reply had 500 bytes, 500 would pass and the 499 of the next case would fail.
        exact.replyBufferSize = whole.document.size();
        const DeviceApiReply fits = DeviceApiRequest::send(login.userId(), line, {}, exact);
        QCOMPARE(fits.error, 0);
        QCOMPARE(fits.document, whole.document);

        DeviceApiOptions small;
        small.replyBufferSize = whole.document.size() - 1;
        const DeviceApiReply tooSmall = DeviceApiRequest::send(login.userId(), line, {}, small);
        QCOMPARE(tooSmall.error, int(OVRIN_ERROR_BUFFER_TOO_SMALL));
        QVERIFY(tooSmall.document.isEmpty());

        DeviceApiOptions bad;
        // A size of 0 is a wrong parameter, not a buffer too small, and so is an empty request
        // line. A negative user id has an error of its own.
        bad.replyBufferSize = 0;
        QCOMPARE(DeviceApiRequest::send(login.userId(), line, {}, bad).error, int(OVRIN_ERROR_PARAMETER));
        QCOMPARE(DeviceApiRequest::send(login.userId(), QByteArray()).error, int(OVRIN_ERROR_PARAMETER));
        QCOMPARE(DeviceApiRequest::send(-1, line).error, int(OVRIN_ERROR_NO_USER));
    }

    // A device that stops answering ends the request with the time-out error in bounded time.
    void requestTimesOut()
    {
        DeviceLoginGuard login(device(kSilent));
        QVERIFY(login.isLoggedIn());
        std::string error;
        // Switched on only after the login, which needs a device that answers.
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, kSilent, "{\"silent\": true}", error), error.c_str());
        QElapsedTimer clock;
        clock.start();
        const DeviceApiReply reply = DeviceApiRequest::send(login.userId(), "GET /ORDAL/System/firmwareCodeV2");
        QCOMPARE(reply.error, int(OVRIN_ERROR_TIMEOUT));
        QVERIFY(reply.document.isEmpty());
        QVERIFY2(clock.elapsed() < TestTime::bound(5000), QByteArray::number(clock.elapsed()).constData());
        // The device must answer again before the logout, or the session could stay open on its
        // side and the count below would not be 0.
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, kSilent, "{\"silent\": false}", error), error.c_str());
        login.logout();
        QCOMPARE(sessions(kSilent), 0);
    }

    // A recorder's cameras behind the row's channel button: one short login, each channel in use with the
    // recorder as the device to log in to; nothing when the login fails.
    void recorderChannelsRead()
    {
        const DeviceInfo recorder = device(kRecorder);
        const QVector<PreviewChannelInfo> channels = RecorderChannels::read(recorder);
        QCOMPARE(channels.size(), 3);
        QSet<int> numbers;
        for (const PreviewChannelInfo &channel : channels) {
            QCOMPARE(channel.deviceInfo.ip, recorder.ip);
            QVERIFY(!channel.ipAddress.isEmpty());
            numbers.insert(channel.channelNo);
        }
        QCOMPARE(numbers.size(), 3);
        QCOMPARE(sessions(kRecorder), 0);
        QVERIFY(RecorderChannels::read(device(kOffline)).isEmpty());
    }

    // Channels pair with their camera by slot; free, switched-off and out-of-range slots list nothing.
    void recorderChannelsFromRecord_data()
    {
        QTest::addColumn<QVector<int>>("cameraSlots"); // camera slot of each channel entry, 0 for none
        QTest::addColumn<QVector<int>>("switchedOff"); // camera slots not enabled
        QTest::addColumn<QVector<int>>("listed");      // channel entries listed, in order
        // Entry 0 names camera slot 2 and entry 2 names slot 1; entry 1 has no camera. Expected
        // are channel 33 with port 8002 and channel 35 with port 8001: the channel number follows
        // the entry, the address and port follow the slot.
        QTest::newRow("gaps pair by slot") << QVector<int>{2, 0, 1} << QVector<int>{} << QVector<int>{0, 2};
        QTest::newRow("camera switched off") << QVector<int>{1, 2} << QVector<int>{2} << QVector<int>{0};
        QTest::newRow("slot beyond the cameras") << QVector<int>{65, 300, 3} << QVector<int>{} << QVector<int>{2};
        // 260 is stored as low byte 4 and high byte 1. Reading the low byte alone would wrongly
        // list camera 4, which is enabled.
        QTest::newRow("high byte of the slot") << QVector<int>{256 + 4} << QVector<int>{} << QVector<int>{};
    }
    void recorderChannelsFromRecord()
    {
        QFETCH(QVector<int>, cameraSlots);
        QFETCH(QVector<int>, switchedOff);
        QFETCH(QVector<int>, listed);
        auto record = std::make_unique<OVRIN_IPPARACFG>();
        // Stream entries that the row doesn't fill stay at slot 0, which means no camera, so they
        // add nothing to the list.
        std::memset(record.get(), 0, sizeof(OVRIN_IPPARACFG));
        record->startIpChannel = 33;
        // Slots count from 1 and the array from 0. Each address ends in its slot and each port is
        // 8000 plus the slot, so a result tells which camera it was paired with.
        for (int slot = 1; slot <= OVRIN_MAX_IP_DEVICES; ++slot) {
            OVRIN_IPDEVINFO &camera = record->devices[slot - 1];
            camera.enable = switchedOff.contains(slot) ? 0 : 1;
            std::snprintf(camera.ipv4Address, sizeof camera.ipv4Address, "127.0.5.%d", slot);
            camera.port = quint16(8000 + slot);
        }
        for (int k = 0; k < cameraSlots.size(); ++k) {
            record->streams[k].slotLow = uint8_t(cameraSlots.at(k) & 0xFF);
            record->streams[k].slotHigh = uint8_t(cameraSlots.at(k) >> 8);
            // Even entries are off line. The rows list entries 0 and 2, so a camera that is off
            // line must still be listed.
            record->streams[k].online = uint8_t(k % 2);
        }
        const DeviceInfo recorder = device(kRecorder);
        const QVector<PreviewChannelInfo> channels = RecorderChannels::fromRecord(recorder, *record);
        QCOMPARE(channels.size(), listed.size());
        for (int i = 0; i < listed.size(); ++i) {
            const int k = listed.at(i);
            QCOMPARE(channels.at(i).channelNo, 33 + k);
            QCOMPARE(channels.at(i).ipAddress, QStringLiteral("127.0.5.%1").arg(cameraSlots.at(k)));
            QCOMPARE(channels.at(i).port, 8000 + cameraSlots.at(k));
            QCOMPARE(channels.at(i).online, k % 2 != 0);
            QCOMPARE(channels.at(i).deviceInfo.ip, recorder.ip);
        }
    }

    // The web port as the device reports it, with its own short login; 80 when the login fails.
    void webPortOfDevice()
    {
        const int reported = m_simulator.device(kCamera)->httpPort();
        // The fallback is the default port, so the device must report another one, or a failed
        // read would look like a good one.
        QVERIFY(reported != 0 && reported != DeviceFacts::DefaultWebPort);
        QCOMPARE(DeviceFacts::webPort(device(kCamera)), reported);
        QCOMPARE(sessions(kCamera), 0);
        QCOMPARE(DeviceFacts::webPort(device(kOffline)), int(DeviceFacts::DefaultWebPort));
    }
};

QTEST_GUILESS_MAIN(TestDeviceLayer)
#include "tst_device_layer.moc"
