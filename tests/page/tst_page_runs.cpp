// Runs of the page against simulated devices: each operation family from the ticked rows to the tasks, the row
// states, the error rows and the database; one mixed-fault fleet of 300 devices, whole and cancelled half-way.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"
#include "TestTime.h"

#include "Common/Device/DeviceResult.h"

#include "Ovrin.h"
#include "RowSpy.h"
#include "SimulatorFixture.h"

#include "kalui/ItemDataRole.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

#include <mutex>

using namespace CorvexPlugin;

namespace {

constexpr int FleetSize = 300;
const char *const kUser = "admin";
const char *const kPassword = "Fleet-Pass1";

enum Fault { Healthy, Offline, Slow, LockedOut, RefusesTime, FailsWrites };

Fault faultOf(int index)
{
    return index % 10 == 0 ? Fault(1 + (index / 10) % 5) : Healthy;
}

} // namespace

class TestPageRuns : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    QVector<DeviceInfo> m_fleet; // the 300 of the mixed-fault runs
    QVector<DeviceInfo> m_small; // eight healthy devices for the families
    DeviceInfo m_recorder;       // one free IP-channel slot
    DeviceInfo m_bareRecorder;   // IP-channel slots, none of them taken
    QStringList m_asked;

    int openSessions() { return SimulatorFixture::openSessions(m_simulator); }
    void tickOnly(const QVector<DeviceInfo> &devices) { PageFixture::tickOnly(m_page.get(), devices); }
    // After a whole run: every device's row ended in success or failure, and the failed rows are exactly the
    // devices of the error rows. Returns the failed addresses.
    QSet<QString> checkOutcome(const QVector<DeviceInfo> &devices, const QList<QVariantList> &errors)
    {
        QSet<QString> failedRows;
        DeviceListModel *model = m_page->deviceModel();
        for (const DeviceInfo &device : devices) {
            const int state = PageFixture::state(model, m_page->findDeviceRow(device.ip, device.port));
            if (state != CorvexWidget::StateSucceeded && state != CorvexWidget::StateFailed)
                qWarning() << device.ip << "ended in" << state;
            if (state == CorvexWidget::StateFailed)
                failedRows.insert(device.ip);
        }
        QSet<QString> errorDevices;
        for (const QList<QVariant> &row : errors)
            errorDevices.insert(row.at(0).toString());
        if (errorDevices != failedRows)
            qWarning() << "error rows" << errorDevices.size() << "failed rows" << failedRows.size();
        return failedRows == errorDevices ? failedRows : QSet<QString>{QStringLiteral("mismatch")};
    }

private slots:
    void initTestCase()
    {
        // The fleet's roomy limits let replies held back on purpose (1.2 s) arrive.
        FleetOptions options;
        options.host = FleetOptions::Host::Page;
        options.rows = FleetOptions::Rows::None;
        options.upgradeThreads = 64;
        options.asked = &m_asked;
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            for (int i = 0; i < FleetSize; ++i) {
                devsim::Faults &faults = fleet[size_t(i)].faults;
                switch (faultOf(i)) {
                case Offline:
                    faults.offline = true;
                    break;
                case Slow:
                    faults.slowMs = 150;
                    break;
                case LockedOut:
                    faults.lockedOut = true;
                    break;
                case RefusesTime:
                    faults.refuseCommands.insert(119);
                    break;
                case FailsWrites:
                    faults.failAllWrites = true;
                    break;
                case Healthy:
                    break;
                }
            }
        };
        devsim::Simulator::raiseOpenFileLimit();
        QStringList addresses;
        for (int i = 0; i < FleetSize; ++i)
            addresses << (i < 250 ? LoopbackSubnet::address(i + 1) : LoopbackSubnet::address(i - 249, 1));
        for (int i = 0; i < 8; ++i)
            addresses << LoopbackSubnet::address(i + 1, 2);
        const QString recorder = LoopbackSubnet::address(9, 2);
        const QString bareRecorder = LoopbackSubnet::address(12, 2);
        addresses << recorder << bareRecorder;
        options.kinds.assign(size_t(addresses.size()), "camera");
        options.kinds[options.kinds.size() - 2] = options.kinds.back() = "recorder";
        const auto adjustFleet = options.adjust;
        options.adjust = [adjustFleet](std::vector<devsim::FleetEntry> &fleet) {
            adjustFleet(fleet);
            devsim::FleetEntry &full = fleet[fleet.size() - 2];
            full.ipChannels = 64;
            full.ipChannelsUsed = 63;
            fleet.back().ipChannelsUsed = 0;
        };
        QVERIFY2(startFleet(addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        for (const DeviceInfo &device : logins(QLatin1String(kPassword))) {
            if (device.ip == recorder)
                m_recorder = device;
            else if (device.ip == bareRecorder)
                m_bareRecorder = device;
            else
                (m_fleet.size() < FleetSize ? m_fleet : m_small).append(device);
        }
        QCOMPARE(m_small.size(), 8);
    }
    void cleanupTestCase() { stopFleet(); }

    void addLogsInAndStores()
    {
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        QSignalSpy added(m_page.get(), &CorvexWidget::signalDeviceAdded);
        m_page->importDevice(m_small);
        QCOMPARE(added.count(), m_small.size());
        QCOMPARE(errors.count(), 0);
        QCOMPARE(m_page->deviceModel()->rowCount(), m_small.size());
        for (const DeviceInfo &device : m_small)
            QVERIFY(DatabaseHandler::instance()->isDeviceExist(device.ip, device.port));
        const int row = m_page->findDeviceRow(m_small[0].ip, m_small[0].port);
        QVERIFY(!PageFixture::text(m_page->deviceModel(), row, DeviceListModel::ModelColumn).isEmpty());
        QCOMPARE(openSessions(), 0);
    }

    void operationFamilies_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("reboot") << "reboot" << true;
        QTest::newRow("time") << "time" << true;
        QTest::newRow("restore") << "restore" << true;
        QTest::newRow("wiper") << "wiper" << true;
        QTest::newRow("cgi") << "cgi" << true;
        QTest::newRow("onvif") << "onvif" << true;
        QTest::newRow("configuration file missing") << "binConfig" << false;
    }
    void operationFamilies()
    {
        QFETCH(QString, operation);
        QFETCH(bool, succeeds);
        tickOnly(m_small);
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        QSignalSpy cover(m_page.get(), &CorvexWidget::signalNeedCover);
        QSignalSpy uncover(m_page.get(), &CorvexWidget::signalDisCover);
        if (operation == QLatin1String("reboot"))
            m_page->reboot();
        else if (operation == QLatin1String("time"))
            m_page->schoolTime();
        else if (operation == QLatin1String("restore"))
            m_page->restore(1, true);
        else if (operation == QLatin1String("wiper"))
            m_page->openCloseWiper(true);
        else if (operation == QLatin1String("cgi"))
            m_page->cgiConfig(CgiSettingInfo{true, 1});
        else if (operation == QLatin1String("onvif"))
            m_page->onvifConfig(OnvifSettingInfo{true, 3, false, 0, QString(), QString()});
        else
            m_page->binConfig(m_home.filePath(QStringLiteral("no-such.bin")), QStringLiteral("key"));
        QCOMPARE(cover.count(), 1);
        QCOMPARE(uncover.count(), 1);
        QTest::qWait(20);
        const QSet<QString> failed = checkOutcome(m_small, errors);
        QCOMPARE(failed.size(), succeeds ? 0 : m_small.size());
        QCOMPARE(openSessions(), 0);
    }

    // Cameras added to a recorder: the ones it refuses (no address, no free slot) reach the page's error list, each
    // by the camera's own address and port, the one it takes none.
    void ipCamerasARecorderRefusesReachTheErrorList()
    {
        m_page->importDevice({m_recorder});
        QVERIFY(m_page->findDeviceRow(m_recorder.ip, m_recorder.port) >= 0);
        tickOnly({m_recorder});
        QVector<DeviceInfo> cameras(3);
        cameras[0].port = 7001;
        cameras[1].ip = LoopbackSubnet::address(10, 2);
        cameras[2].ip = LoopbackSubnet::address(11, 2);
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->addIpc(cameras, 0);
        QCOMPARE(errors.count(), 2);
        QCOMPARE(errors.at(0),
                 (QVariantList{QString(), 7001, int(KindAddIpChannel), -1, -1, int(OVRIN_ERROR_PARAMETER)}));
        QCOMPARE(errors.at(1),
                 (QVariantList{cameras[2].ip, 8000, int(KindAddIpChannel), -1, -1, int(CodeNoFreeIpChannel)}));
        QCOMPARE(openSessions(), 0);
        // The recorder leaves the table to the runs that follow.
        tickOnly({m_recorder});
        m_page->deleteDevice();
        QCOMPARE(m_page->findDeviceRow(m_recorder.ip, m_recorder.port), -1);
    }

    // A recorder's first IP camera: the page reads the recorder again, and its row offers the preview of its channels
    // instead of Add IPC. The add's rows (one for the camera refused, a password beyond Latin-1) go to the error
    // list only: cameras that are rows of the table keep their Device Status.
    void ipCameraAddRereadsTheRecorder()
    {
        m_page->importDevice({m_bareRecorder});
        QVector<DeviceInfo> cameras(2);
        for (int i = 0; i < cameras.size(); ++i) {
            cameras[i].ip = LoopbackSubnet::address(13 + i, 2);
            cameras[i].userName = QLatin1String(kUser);
            cameras[i].password = QLatin1String(kPassword);
            cameras[i].offlineAdd = true;
        }
        cameras[1].password = QStringLiteral("Fleet-\u4E00");
        m_page->importDevice(cameras);
        DeviceListModel *model = m_page->deviceModel();
        const auto channelButton = [&] {
            const int row = m_page->findDeviceRow(m_bareRecorder.ip, m_bareRecorder.port);
            return model->index(row, DeviceListModel::ChannelColumn).data(kalui::PixmapTextRole1).toString();
        };
        const auto states = [&] {
            QVector<int> shown;
            for (const DeviceInfo &camera : cameras)
                shown << PageFixture::state(model, m_page->findDeviceRow(camera.ip, camera.port));
            return shown;
        };
        QCOMPARE(channelButton(), QStringLiteral("Add ipc"));
        const QVector<int> before = states();
        tickOnly({m_bareRecorder});
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->addIpc(cameras, 0);
        const QString button = channelButton();
        const QVector<int> after = states();
        // The rows leave the table to the runs that follow, whatever the outcome.
        tickOnly(cameras + QVector<DeviceInfo>{m_bareRecorder});
        m_page->deleteDevice();
        QCOMPARE(model->rowCount(), m_small.size());
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0),
                 (QVariantList{cameras[1].ip, 8000, int(KindAddIpChannel), -1, -1, int(OVRIN_ERROR_PARAMETER)}));
        QCOMPARE(button, QStringLiteral("Preview channel"));
        for (int i = 0; i < cameras.size(); ++i)
            QCOMPARE(after[i], before[i]);
        QCOMPARE(openSessions(), 0);
    }

    void enableStateFollowsTheDevices()
    {
        tickOnly(m_small);
        m_page->cgiConfig(CgiSettingInfo{true, 0});
        QCOMPARE(m_page->getEnableState(1), 2);
        tickOnly(m_small.mid(0, 3));
        m_page->cgiConfig(CgiSettingInfo{false, 0});
        tickOnly(m_small);
        QCOMPARE(m_page->getEnableState(1), 1);
        tickOnly({});
        QCOMPARE(m_page->getEnableState(1), 0);
        QCOMPARE(openSessions(), 0);
    }

    void refreshMarksSilentDevicesOffline()
    {
        std::string error;
        QVERIFY(SimulatorFixture::setFaults(m_simulator, m_small[1].ip.toStdString(), "{\"offline\": true}", error));
        tickOnly(m_small.mid(0, 2));
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->refresh();
        QVERIFY(SimulatorFixture::setFaults(m_simulator, m_small[1].ip.toStdString(), "{\"offline\": false}", error));
        QCOMPARE(errors.count(), 1);
        QCOMPARE(errors.at(0).at(0).toString(), m_small[1].ip);
        QCOMPARE(errors.at(0).at(2).toInt(), int(KindLoginFailed));
        DeviceListModel *model = m_page->deviceModel();
        const int row = m_page->findDeviceRow(m_small[1].ip, m_small[1].port);
        QCOMPARE(model->index(row, DeviceListModel::DeviceStatusColumn).data(DeviceListModel::OfflineShownRole).toInt(),
                 1);
        QCOMPARE(model->rowCount(), m_small.size());
    }

    // 300 devices, a tenth of them offline, slow, locked out, refusing the time or failing every write.
    void mixedFaultFleet()
    {
        QVector<DeviceInfo> offline = m_fleet;
        for (DeviceInfo &device : offline)
            device.offlineAdd = true;
        m_page->importDevice(offline);
        QCOMPARE(m_page->deviceModel()->rowCount(), FleetSize + m_small.size());

        tickOnly(m_fleet);
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->schoolTime();
        QTest::qWait(20);
        const QSet<QString> failed = checkOutcome(m_fleet, errors);
        QSet<QString> expected;
        for (int i = 0; i < FleetSize; ++i) {
            if (faultOf(i) != Healthy && faultOf(i) != Slow)
                expected.insert(m_fleet[i].ip);
        }
        QCOMPARE(failed, expected);
        QCOMPARE(errors.count(), expected.size());
        QCOMPARE(openSessions(), 0);

        // The database holds exactly the table.
        QVector<DeviceInfo> stored;
        QVERIFY(DatabaseHandler::instance()->getSolution(stored));
        QCOMPARE(stored.size(), m_page->deviceModel()->rowCount());
        for (const DeviceInfo &device : stored)
            QVERIFY(m_page->findDeviceRow(device.ip, device.port) >= 0);
    }

    void cancelEndsASecondRunPromptly()
    {
        for (const auto &device : m_simulator.devices()) {
            std::string error;
            QVERIFY(SimulatorFixture::setFaults(m_simulator, device->address(), "{\"slowMs\": 40}", error));
        }
        tickOnly(m_fleet);
        QElapsedTimer clock;
        qint64 cancelledAt = -1;
        kalui::SetModalAnswerFunction([&](QDialog *dialog) {
            if (auto *spinner = qobject_cast<kalui::ChaseImageDialog *>(dialog)) {
                QTimer::singleShot(400, spinner, [&, spinner]() {
                    cancelledAt = clock.elapsed();
                    emit spinner->SignalCancel();
                });
                return dialog->exec();
            }
            return 1;
        });
        clock.start();
        m_page->schoolTime();
        const qint64 ended = clock.elapsed();
        PageFixture::answerDialogs(1, &m_asked);
        QVERIFY(cancelledAt > 0);
        QVERIFY2(ended - cancelledAt < TestTime::bound(1000), qPrintable(QString::number(ended - cancelledAt)));

        // Rows already answered keep their result, the others show the cancel; none waits.
        QTest::qWait(300);
        DeviceListModel *model = m_page->deviceModel();
        int cancelled = 0;
        for (const DeviceInfo &device : m_fleet) {
            const int state = PageFixture::state(model, m_page->findDeviceRow(device.ip, device.port));
            QVERIFY(state == CorvexWidget::StateCancelled || state == CorvexWidget::StateSucceeded
                    || state == CorvexWidget::StateFailed);
            cancelled += state == CorvexWidget::StateCancelled;
        }
        QVERIFY(cancelled > 0);
        QTRY_COMPARE_WITH_TIMEOUT(openSessions(), 0, 5000);
    }

    // A hundred devices whose replies are held back, more than the page runs at once: Stop, clicked as soon as
    // their logins are on the way, gives the event loop back while the calls are still in flight and leaves their
    // rows to them. Each row is checked against what its device went through: at Stop's return a device holding a
    // login has its row still open, a row already cancelled belongs to a device the run never reached (no login,
    // then or later) and no row has ended otherwise; when the logins come back nothing is done on the devices,
    // every row ends cancelled and every login is closed.
    void stopReturnsWhileDeviceCallsAreInFlight()
    {
        const QVector<DeviceInfo> stalled = holdBackReplies(100);
        const QVector<int> loginsBefore = loginsTaken(stalled);
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        int liveTicks = 0; // timer ticks after the click while the stopped calls were still in flight
        bool clicked = false;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&] { liveTicks += clicked && openSessions() > 0; });
        ticker.start(10);
        rebootAndStopWhileLoggingIn(&clicked);
        // Rows change on this thread only: they stand still while the devices are read.
        const QVector<int> rowsAtReturn = rowStates(stalled);
        const QVector<int> sessionsAtReturn = sessions(stalled);
        QVERIFY(clicked);
        QVERIFY2(openSessions() > 0, "Stop waited for the calls in flight");
        for (int i = 0; i < stalled.size(); ++i) {
            const int row = rowsAtReturn[i];
            const bool open = !isEnd(row);
            QVERIFY2((open || row == CorvexWidget::StateCancelled) && (open || sessionsAtReturn[i] == 0),
                     qPrintable(QStringLiteral("%1 at Stop's return: row %2, %3 logins held")
                                    .arg(stalled[i].ip)
                                    .arg(row)
                                    .arg(sessionsAtReturn[i])));
        }
        // More devices than workers: the tasks that never started are cancelled at once.
        QVERIFY(rowsAtReturn.count(CorvexWidget::StateCancelled) > 0);
        QTRY_COMPARE_WITH_TIMEOUT(openSessions(), 0, 15000);
        QTRY_COMPARE(cancelledRows(stalled), stalled.size());
        QVERIFY(liveTicks > 0);
        QTest::qWait(50);
        const QVector<int> loginsAfter = loginsTaken(stalled);
        for (int i = 0; i < stalled.size(); ++i) {
            const int rebooted = reboots({stalled[i]});
            const int row = PageFixture::state(m_page->deviceModel(),
                                               m_page->findDeviceRow(stalled[i].ip, stalled[i].port));
            const int taken = loginsAfter[i] - loginsBefore[i];
            const bool reachedAfterCancel = rowsAtReturn[i] == CorvexWidget::StateCancelled && taken > 0;
            QVERIFY2(rebooted == 0 && row == CorvexWidget::StateCancelled && !reachedAfterCancel,
                     qPrintable(QStringLiteral("%1: row %2 (%3 at Stop's return), %4 reboots, %5 logins")
                                    .arg(stalled[i].ip)
                                    .arg(row)
                                    .arg(rowsAtReturn[i])
                                    .arg(rebooted)
                                    .arg(taken)));
        }
        QCOMPARE(errors.count(), 0);
        holdBackReplies(0);
    }

    // Closing the program right after such a stop: the page goes once the calls are back, every login closed.
    void closingAfterStopLeavesNoLogin()
    {
        const QVector<DeviceInfo> stalled = holdBackReplies(30);
        bool clicked = false;
        rebootAndStopWhileLoggingIn(&clicked);
        QVERIFY(clicked);
        QVERIFY(openSessions() > 0);
        m_page.reset();
        QCOMPARE(openSessions(), 0);
        QCOMPARE(reboots(stalled), 0);
        holdBackReplies(0);
    }

private:
    // Ticks only the first `count` healthy devices of the fleet and holds back every reply long enough for a test to
    // act while their calls are in flight (within the SDK's time-out); 0 lets the devices answer at once again.
    QVector<DeviceInfo> holdBackReplies(int count)
    {
        QVector<DeviceInfo> chosen;
        for (int i = 0; i < FleetSize && chosen.size() < count; ++i) {
            if (faultOf(i) == Healthy)
                chosen.append(m_fleet[i]);
        }
        for (const DeviceInfo &device : m_fleet) {
            std::string error;
            const char *faults = chosen.isEmpty() ? "{\"slowMs\": 0}" : "{\"slowMs\": 1200}";
            if (!SimulatorFixture::setFaults(m_simulator, device.ip.toStdString(), faults, error))
                qWarning() << error.c_str();
        }
        if (m_page)
            tickOnly(chosen);
        return chosen;
    }
    // Reboots the ticked rows and clicks the spinner's Cancel as soon as a login has reached a device.
    void rebootAndStopWhileLoggingIn(bool *clicked)
    {
        kalui::SetModalAnswerFunction([this, clicked](QDialog *dialog) {
            auto *spinner = qobject_cast<kalui::ChaseImageDialog *>(dialog);
            if (!spinner)
                return 1;
            auto *watch = new QTimer(spinner);
            connect(watch, &QTimer::timeout, spinner, [this, clicked, spinner, watch] {
                if (openSessions() == 0)
                    return;
                watch->stop();
                *clicked = true;
                QTest::mouseClick(spinner->findChild<QPushButton *>(QStringLiteral("kaluiChaseImageDialog_CancelBtn")),
                                  Qt::LeftButton);
            });
            watch->start(5);
            return dialog->exec();
        });
        m_page->reboot();
        PageFixture::answerDialogs(1, &m_asked);
    }
    static bool isEnd(int state)
    {
        return state == CorvexWidget::StateSucceeded || state == CorvexWidget::StateFailed
            || state == CorvexWidget::StateCancelled;
    }
    QVector<int> rowStates(const QVector<DeviceInfo> &devices)
    {
        QVector<int> states;
        for (const DeviceInfo &device : devices)
            states << PageFixture::state(m_page->deviceModel(), m_page->findDeviceRow(device.ip, device.port));
        return states;
    }
    // Logins each device holds now.
    QVector<int> sessions(const QVector<DeviceInfo> &devices)
    {
        QVector<int> held;
        for (const DeviceInfo &device : devices) {
            held << SimulatorFixture::withDevice(m_simulator, device.ip.toStdString(), [](devsim::DeviceState &state) {
                return state.sessionCount(devsim::DeviceState::Clock::now());
            });
        }
        return held;
    }
    // Logins each device has taken so far.
    QVector<int> loginsTaken(const QVector<DeviceInfo> &devices)
    {
        QVector<int> taken;
        for (const DeviceInfo &device : devices) {
            taken << SimulatorFixture::withDevice(m_simulator, device.ip.toStdString(),
                                                  [](devsim::DeviceState &state) { return state.logins; });
        }
        return taken;
    }
    int cancelledRows(const QVector<DeviceInfo> &devices)
    {
        int cancelled = 0;
        for (const DeviceInfo &device : devices) {
            cancelled += PageFixture::state(m_page->deviceModel(), m_page->findDeviceRow(device.ip, device.port))
                == CorvexWidget::StateCancelled;
        }
        return cancelled;
    }
    int reboots(const QVector<DeviceInfo> &devices)
    {
        int total = 0;
        for (const DeviceInfo &device : devices) {
            total += SimulatorFixture::withDevice(m_simulator, device.ip.toStdString(),
                                                  [](devsim::DeviceState &state) { return state.reboots; });
        }
        return total;
    }
};

QTEST_MAIN(TestPageRuns)
#include "tst_page_runs.moc"
