// The state-check engine and the inspection panel against a simulated fleet: every kind of state result, port
// checks against open and closed ports, a stopped ping run, a quick second run, a check started right after a stop,
// and the panel's network check of a device on a ping group over a whole period.
#include "EchoSimulation.h"
#include "StateCheckFleet.h"
#include "TestTime.h"
#include "EnvironmentSkip.h"

#include "Public/DeviceStateManage/DeviceCheckType.h"
#include "Public/DeviceStateManage/DeviceStateManage.h"
#include "Public/DeviceStateManage/DeviceTask.h"
#include "ui/CorvexFunctions/DeviceCheckWidget.h"
#include "ui/CorvexFunctions/PortModel.h"
#include "ui/CorvexFunctions/PortCheckWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/StateCheckWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/StateChectItem.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DetailsWidget.h"
#include "ui/CorvexFunctions/NetworkCheckWidget.h"
#include "ui/CorvexFunctions/PingModel.h"

#include <OvrinErrors.h>
#include <Ping.h>

#include "kalui/ModalAnswer.h"
#include "kalui/PushButton.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <mutex>
#include <vector>

using namespace CorvexPlugin;

namespace {

// Keyed by device id, so a second report for the same device replaces the first and goes unnoticed
// here. Use it for the error codes, and compare list sizes where duplicates matter.
QMap<int, int> idsWithErrors(const QSignalSpy &spy)
{
    QMap<int, int> errors;
    for (const QList<QVariant> &call : spy)
        errors.insert(call.at(0).value<DeviceInfo>().id, call.at(1).toInt());
    return errors;
}

// Sorted because the workers report in no fixed order. Duplicates stay in the list, so a device
// that reports twice makes the comparison fail.
QList<int> ids(const QSignalSpy &spy)
{
    QList<int> result;
    for (const QList<QVariant> &call : spy)
        result << call.at(0).value<DeviceInfo>().id;
    std::sort(result.begin(), result.end());
    return result;
}

// A ping reports the same address again and again. The set folds these together, so its size is
// the number of addresses heard from, not the number of reports.
QSet<QString> addresses(const QSignalSpy &spy)
{
    QSet<QString> result;
    for (const QList<QVariant> &call : spy)
        result.insert(call.at(0).toString());
    return result;
}

// Reads the labels item1NumberLabel to item4NumberLabel of one tile, which must all exist because
// the lookup result is used directly. Callers that check fewer figures cut the list with mid().
QStringList tileCounts(StateCheckWidget *page, StateItem item)
{
    QStringList counts;
    for (int i = 1; i <= 4; ++i)
        counts << page->tile(item)->findChild<QLabel *>(QStringLiteral("item%1NumberLabel").arg(i))->text();
    return counts;
}

QString labelText(QWidget *panel, const char *name)
{
    QLabel *label = panel->findChild<QLabel *>(QLatin1String(name));
    // A missing label gives a text that no expected value equals, so the test fails with a
    // readable message instead of using a null pointer.
    return label ? label->text() : QStringLiteral("<none>");
}

// Opening an echo socket depends on the rights of the process. The tests that send real echoes ask
// here first and skip themselves if the probe is not ready. The ping group test runs on simulated
// echo and does not need this.
bool pingPermitted()
{
    ICMP::Ping probe;
    return probe.isReady();
}

} // namespace

// Each test builds its own engine or panel, while the simulated fleet is shared by all of them. Qt
// Test runs the slots in the order declared here, with initTestCase first, and calls a slot ending
// in _data to supply the rows of the test it is named after.
class TestStatecheckEngine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fleetMembersAreChecked_data();
    void fleetMembersAreChecked();
    void stateCheckReportsEveryKindOfResult();
    void unknownCheckTypeStillFinishes();
    void portCheckSortsOpenAndClosedPorts();
    void stopEndsPingRunWithinOneEcho();
    void groupNetworkCheckRunsItsPeriod();
    void panelStateCheckFillsTilesAndCounts();
    void panelQuickSecondCheckFinishes();
    void panelRefreshTestsOneDevice();
    void panelNetworkCheckStartsAndStops();
    void panelCheckAfterStopGetsOnlyItsOwnReports();

private:
    // Started once in initTestCase and kept until the test object goes. The device list is handed
    // out as const, so a test that needs other ids or ports changes copies.
    StateCheckFleet m_fleet;
};

void TestStatecheckEngine::initTestCase()
{
    // Dialogs would otherwise wait for a user. The value 1 equals QDialog::Accepted. The function
    // stays in force for the later tests, until one of them sets another.
    kalui::SetModalAnswerFunction([](QDialog *) { return 1; });
    std::string error;
    QVERIFY2(m_fleet.start(error), error.c_str());
}

// Each row is a fragment of one fleet entry, put into a complete fleet text by the test. The
// refused rows each break one rule, so a failure points to that rule.
void TestStatecheckEngine::fleetMembersAreChecked_data()
{
    QTest::addColumn<QString>("members");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("every disk kind") << R"("stateCheck": {"disks": ["healthy", "abnormal", "sleeping", "full"]})"
                                     << true;
    QTest::newRow("channel states") << R"("stateCheck": {"signalLost": [1], "bitRates": {"1": 512}})" << true;
    QTest::newRow("device state") << R"("stateCheck": {"deviceState": "hardwareError"})" << true;
    QTest::newRow("unknown disk") << R"("stateCheck": {"disks": ["melted"]})" << false;
    QTest::newRow("unknown state") << R"("stateCheck": {"deviceState": "tired"})" << false;
    // 33 repetitions plus the last entry make 34 disks, one list that is too long although each
    // disk kind in it is known.
    QTest::newRow("too many disks")
        << QStringLiteral("\"stateCheck\": {\"disks\": [%1\"full\"]}").arg(QStringLiteral("\"full\", ").repeated(33))
        << false;
    // A port may be given by number or by name, also mixed in one list.
    QTest::newRow("closed ports") << R"("closedPorts": [554, "telnet"])" << true;
    // 70000 lies above 65535, the highest TCP port number.
    QTest::newRow("bad port") << R"("closedPorts": [70000])" << false;
    QTest::newRow("bad port name") << R"("closedPorts": ["ftp"])" << false;
}

void TestStatecheckEngine::fleetMembersAreChecked()
{
    QFETCH(QString, members);
    QFETCH(bool, accepted);
    const std::string text =
        QStringLiteral(R"({"devices": [{"address": "127.0.33.1", %1}]})").arg(members).toStdString();
    std::vector<devsim::FleetEntry> devices;
    std::string error;
    QCOMPARE(devsim::parseFleet(text, devices, error), accepted);
    // The message has to name the entry at fault by its index, counted from 0, so that an error in
    // a long fleet can be found.
    if (!accepted)
        QVERIFY2(QString::fromStdString(error).contains(QLatin1String("device 0")), error.c_str());
}

void TestStatecheckEngine::stateCheckReportsEveryKindOfResult()
{
    DeviceStateManage engine;
    // One worker for each of the five devices, so the slow failure of one does not hold up the
    // others.
    engine.init(5);
    QSignalSpy finished(&engine, &DeviceStateManage::signalFinish);
    QSignalSpy states(&engine, &DeviceStateManage::signalCheckStateSuccess);
    QSignalSpy errors(&engine, &DeviceStateManage::signalCheckStateError);
    QSignalSpy disks(&engine, &DeviceStateManage::signalHddStateSuccess);
    engine.addDeviceInformation(m_fleet.devices(), StateCheck);
    QCOMPARE(engine.pendingTaskCount(), 5);
    QVERIFY(engine.start());
    QVERIFY(finished.wait(20000));
    // Gives a wrongly repeated finish signal time to arrive. Without the pause the count of one
    // below would prove little.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(engine.pendingTaskCount(), 0);
    // Devices have the ids 100 to 104 for A to E. Only A and C deliver a work state. E refuses
    // that command but still answers for its disks, so 104 appears among the disks and among the
    // errors: the two queries succeed or fail separately.
    QCOMPARE(ids(states), (QList<int>{100, 102}));
    QCOMPARE(ids(disks), (QList<int>{100, 102, 104}));
    const QMap<int, int> codes = idsWithErrors(errors);
    QCOMPARE(codes.keys(), (QList<int>{101, 103, 104}));
    QCOMPARE(codes.value(101), int(OVRIN_ERROR_WRONG_PASSWORD));
    QCOMPARE(codes.value(103), int(OVRIN_ERROR_CONNECT));
    QCOMPARE(codes.value(104), int(OVRIN_ERROR_NOT_SUPPORTED));
    for (const QList<QVariant> &call : states) {
        const DeviceInfo device = call.at(0).value<DeviceInfo>();
        const OVRIN_WORKSTATE_V40 state = call.at(1).value<OVRIN_WORKSTATE_V40>();
        // C is set up as CPU abnormal, which arrives as device state 1. A has no such setting and
        // reports 0.
        QCOMPARE(state.deviceState, device.id == 102 ? 1u : 0u);
    }
}

// A type without a check behind it must still use up its tasks and signal the end. Otherwise a
// caller waiting for the finish signal would hang.
void TestStatecheckEngine::unknownCheckTypeStillFinishes()
{
    DeviceStateManage engine;
    engine.init(2);
    QSignalSpy finished(&engine, &DeviceStateManage::signalFinish);
    QSignalSpy ports(&engine, &DeviceStateManage::signalCheckPort);
    engine.addDeviceInformation(m_fleet.devices().mid(0, 2), 6);
    QVERIFY(engine.start());
    QVERIFY(finished.wait(5000));
    QCOMPARE(ports.size(), 0);
    QCOMPARE(engine.pendingTaskCount(), 0);
}

void TestStatecheckEngine::portCheckSortsOpenAndClosedPorts()
{
    // Three cases in one run: A with one closed port, the offline D, and a copy of C without any
    // ports. The copy gets id 200, outside the fleet's 100 to 104, so that its result can be told
    // apart.
    QVector<DeviceInfo> devices{m_fleet.devices().at(0), m_fleet.devices().at(3)};
    DeviceInfo noPorts = m_fleet.devices().at(2);
    noPorts.id = 200;
    noPorts.devicePort.clear();
    devices << noPorts;
    DeviceStateManage engine;
    engine.init(devices.size());
    QSignalSpy finished(&engine, &DeviceStateManage::signalFinish);
    QSignalSpy results(&engine, &DeviceStateManage::signalCheckPort);
    engine.addDeviceInformation(devices, PortCheck);
    QVERIFY(engine.start());
    QVERIFY(finished.wait(20000));
    // This count is what proves that the device without ports reported at all. The lookup of id
    // 200 below gives a pair of empty strings for a missing entry too.
    QCOMPARE(results.size(), 3);
    QMap<int, QPair<QString, QString>> byId;
    for (const QList<QVariant> &call : results)
        byId.insert(call.at(0).value<DeviceInfo>().id, qMakePair(call.at(1).toString(), call.at(2).toString()));
    const QVector<int> &open = devices.at(0).devicePort;
    // The fleet lists the ports as SDK, HTTP, telnet, RTSP, so index 3 is the port that A keeps
    // closed. With ports 1, 2, 3, 4 the signal would carry "4" as failed and "1,2,3" as working,
    // in the order of the device's list.
    QCOMPARE(byId.value(100).first, QString::number(open.at(3)));
    QCOMPARE(byId.value(100).second, QStringLiteral("%1,%2,%3").arg(open.at(0)).arg(open.at(1)).arg(open.at(2)));
    // An offline device has closed its listeners: every port fails.
    QCOMPARE(byId.value(103).first.split(QLatin1Char(',')).size(), 4);
    QCOMPARE(byId.value(103).second, QString());
    QCOMPARE(byId.value(200), qMakePair(QString(), QString()));

    // The port page marks the closed port of A.
    PortModel model;
    // The model knows only A. The results for 103 and 200 are passed in as well and must leave A's
    // row alone.
    model.addDevice(devices.at(0));
    for (const QList<QVariant> &call : results)
        model.onCheckPort(call.at(0).value<DeviceInfo>(), call.at(1).toString(), call.at(2).toString());
    QCOMPARE(model.item(0, 2)->text(),
             QStringLiteral("%1,%2,%3,[%4]").arg(open.at(0)).arg(open.at(1)).arg(open.at(2)).arg(open.at(3)));
}

void TestStatecheckEngine::stopEndsPingRunWithinOneEcho()
{
    // The pings in this test are real and go to loopback addresses, with no simulated device
    // behind them.
    if (!pingPermitted())
        CORVEX_SKIP_HERE("ICMP echo is not permitted here (no ping socket group, no CAP_NET_RAW)");
    QVector<DeviceInfo> devices;
    for (int i = 0; i < 8; ++i) {
        DeviceInfo device;
        device.id = 300 + i;
        device.ip = QStringLiteral("127.0.32.%1").arg(i + 1);
        devices << device;
    }
    DeviceStateManage engine;
    // Three workers: three pings run, five wait in the queue.
    engine.init(3);
    QSignalSpy finished(&engine, &DeviceStateManage::signalFinish);
    QSignalSpy results(&engine, &DeviceStateManage::signalCheckNetworkSuccess);
    QSignalSpy interim(&engine, &DeviceStateManage::signalSendPingResult);
    engine.addDeviceInformation(devices, NetworkCheck);
    // The first value is the period in minutes. At 1440, a whole day, the run cannot end by itself
    // during the test, so any end seen below comes from the stop.
    engine.setPingParameters(1440, 64);
    QVERIFY(engine.start());
    // Long enough for each of the three running pings to complete an echo, which the check for a
    // total of at least 1 relies on.
    QTest::qWait(1500);
    QElapsedTimer timer;
    timer.start();
    engine.stop();
    QVERIFY2(timer.elapsed() < TestTime::bound(2500), qPrintable(QString::number(timer.elapsed())));
    // Of the eight tasks the five still queued are dropped by the stop itself. The three that had
    // started stay counted until they have ended and reported, so 8 - 5 = 3.
    QCOMPARE(engine.pendingTaskCount(), 3);
    QVERIFY(finished.wait(5000));
    QCOMPARE(results.size(), 3);
    for (const QList<QVariant> &call : results) {
        // The arguments are device, lost and total. A stopped ping still delivers the counts it
        // has gathered, and on loopback none of its echoes may be lost.
        QVERIFY(call.at(2).toInt() >= 1);
        QCOMPARE(call.at(1).toInt(), 0);
    }
    QVERIFY(!interim.isEmpty());

    // The engine is ready for the next run.
    finished.clear();
    // Type 6 does no check, so this run ends quickly. It shows that the earlier stop does not
    // carry over and that all eight tasks pass through the three workers.
    engine.addDeviceInformation(devices, 6);
    QVERIFY(engine.start());
    QVERIFY(finished.wait(5000));
    QCOMPARE(engine.pendingTaskCount(), 0);
}

void TestStatecheckEngine::groupNetworkCheckRunsItsPeriod()
{
    // The panel's network check runs each device's test on a ping group through DeviceTask::beginNetworkCheck:
    // here on simulated echo and virtual time, one minute, a device that answers, one that never does (each echo
    // waits out the 4 s time-out) and one whose echo cannot leave this host.
    const char *const answering = "127.0.32.11";
    const char *const silent = "127.0.32.12";
    const char *const failing = "127.0.32.13";
    EchoSimulation echo;
    echo.silent.insert(EchoSimulation::address(silent));
    echo.sendErrors[EchoSimulation::address(failing)] = ENOBUFS;
    ICMP::PingGroup group;
    QVERIFY(echo.open(group));
    // The -1 values mean that no final result has arrived. This tells a failed test apart from one
    // that ended with zero counts.
    struct Outcome
    {
        int lost = -1;
        int total = -1;
        int reports = 0;
        QString error;
    };
    // The slots below run in whichever thread emits the signal, so each access to the outcomes
    // takes this lock.
    std::mutex mutex;
    QMap<QString, Outcome> outcomes;
    std::atomic<int> ended{0};
    // Declared after the group, the lock and the outcomes, so the tasks are destroyed before the
    // things they use and refer to.
    std::vector<std::unique_ptr<Inspection::DeviceTask>> tasks;
    for (const char *host : {answering, silent, failing}) {
        auto task = std::make_unique<Inspection::DeviceTask>();
        DeviceInfo device;
        device.ip = QLatin1String(host);
        task->setDeviceInfo(device);
        task->setCheckType(NetworkCheck);
        task->setPingParameters(1, 64);
        // The task moves into the vector at the end of the loop body. The plain pointer stays good
        // because moving a unique_ptr does not move the object.
        Inspection::DeviceTask *sender = task.get();
        // The direct connection matters for the count. With queued delivery the end counter could
        // reach 3 while reports were still waiting in the event queue.
        QVERIFY(connect(
            sender, &Inspection::DeviceTask::signalSendPingResult, sender,
            [&](const QString &address, int, int) {
                std::lock_guard<std::mutex> lock(mutex);
                ++outcomes[address].reports;
            },
            Qt::DirectConnection));
        QVERIFY(connect(
            sender, &Inspection::DeviceTask::signalCheckNetworkSuccess, sender,
            [&](const DeviceInfo &checked, int lost, int total) {
                std::lock_guard<std::mutex> lock(mutex);
                outcomes[checked.ip].lost = lost;
                outcomes[checked.ip].total = total;
            },
            Qt::DirectConnection));
        QVERIFY(connect(
            sender, &Inspection::DeviceTask::signalCheckNetworkError, sender,
            [&](const DeviceInfo &checked, const QString &error) {
                std::lock_guard<std::mutex> lock(mutex);
                outcomes[checked.ip].error = error;
            },
            Qt::DirectConnection));
        tasks.push_back(std::move(task));
    }
    // The tests begin only once every task is configured and connected, so no early report is
    // missed. The callback may run in another thread, hence the atomic counter.
    for (const auto &task : tasks)
        task->beginNetworkCheck(group, [&ended] { ++ended; });
    QTRY_COMPARE_WITH_TIMEOUT(ended.load(), 3, 20000);
    std::lock_guard<std::mutex> lock(mutex);
    const Outcome &answered = outcomes[QLatin1String(answering)];
    QCOMPARE(answered.lost, 0);
    // An answered echo is followed by the next one a second later. Over one minute that gives
    // sends at 0, 1, up to 60 seconds, which is 61 echoes. The interim reports are one fewer, 60.
    QCOMPARE(answered.total, 61);
    QCOMPARE(answered.reports, 60);
    const Outcome &lost = outcomes[QLatin1String(silent)];
    // An unanswered echo takes the 4 s time-out and then the 1 s pause, so sends lie 5 s apart: 0,
    // 5, up to 60 seconds, which makes 13. The distance from first to last is 12 * 5000 ms.
    QCOMPARE(lost.lost, 13);
    QCOMPARE(lost.total, 13);
    QCOMPARE(lost.reports, 12);
    const std::vector<qint64> sends = echo.sendsTo(silent);
    QCOMPARE(int(sends.size()), 13);
    QCOMPARE(sends.back() - sends.front(), qint64(12 * 5000));
    const Outcome &failed = outcomes[QLatin1String(failing)];
    // An echo that cannot be sent is an error and not a lost packet. No final count arrives, and
    // the error text carries the system's reason.
    QCOMPARE(failed.total, -1);
    QVERIFY2(failed.error.contains(QString::fromLocal8Bit(strerror(ENOBUFS))), qPrintable(failed.error));
}

void TestStatecheckEngine::panelStateCheckFillsTilesAndCounts()
{
    DeviceCheckWidget panel;
    panel.resize(900, 700);
    panel.setDeviceInfo(m_fleet.devices());
    // A slash stands for "not checked yet" and differs from a checked count of 0.
    QCOMPARE(tileCounts(panel.statePage(), HddState), QStringList({"/", "/", "/", "/"}));
    QCOMPARE(labelText(&panel, "succeedDeviceNumberLabel"), QStringLiteral("/"));
    QSignalSpy checking(&panel, &DeviceCheckWidget::signalCheckingStateChanged);
    panel.onCheckButtonClicked();
    QVERIFY(panel.isChecking());
    QVERIFY(!panel.confirmButton()->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isChecking(), 20000);
    // One change when the check starts and one when it ends.
    QCOMPARE(checking.size(), 2);
    // A: healthy + abnormal; C: sleeping, full, unformatted; E: one healthy memory card.
    QCOMPARE(tileCounts(panel.statePage(), HddState), QStringList({"2", "1", "1", "2"}));
    // A counts as normal and C as CPU abnormal. The 0 is the hardware errors, which no device
    // reports. E has refused its work state and is in none of the three.
    QCOMPARE(tileCounts(panel.statePage(), ResourceUse).mid(0, 3), QStringList({"0", "1", "1"}));
    // A: 8 channels, 2 not recording (signal lost, stopped); C: 1 recording channel.
    QCOMPARE(tileCounts(panel.statePage(), ChannelState).mid(0, 2), QStringList({"7", "2"}));
    // Success is judged by the work state: A and C succeed, while B, D and E fail. E counts as
    // failed even though its disk is in the disk tile.
    QCOMPARE(labelText(&panel, "succeedDeviceNumberLabel"), QStringLiteral("2"));
    QCOMPARE(labelText(&panel, "failedDeviceNumberLabel"), QStringLiteral("3"));
    QCOMPARE(panel.confirmButton()->text(), QStringLiteral("Check"));
    QVERIFY(panel.confirmButton()->isEnabled());
    // A's first channel, wherever A's results landed among the others.
    const QVector<ChannelStateInfo> channels = panel.detailsWidget()->channelStateList();
    const auto firstOfA = std::find_if(channels.begin(), channels.end(), [](const ChannelStateInfo &channel) {
        return channel.ip == QLatin1String("127.0.31.1");
    });
    QVERIFY(firstOfA != channels.end());
    // A's profile gives channel 1 two client addresses.
    QCOMPARE(firstOfA->clientCount, 2);
}

void TestStatecheckEngine::panelQuickSecondCheckFinishes()
{
    // A second run right after the first must neither be refused silently nor leave the panel "Checking".
    DeviceCheckWidget panel;
    panel.setDeviceInfo(m_fleet.devices().mid(0, 1));
    // The label must read 1 after each run, so the figures of one run may not add to those of the
    // run before.
    for (int run = 0; run < 3; ++run) {
        panel.onCheckButtonClicked();
        QTRY_VERIFY_WITH_TIMEOUT(!panel.isChecking(), 20000);
        QCOMPARE(labelText(&panel, "succeedDeviceNumberLabel"), QStringLiteral("1"));
    }
}

void TestStatecheckEngine::panelRefreshTestsOneDevice()
{
    DeviceCheckWidget panel;
    panel.setDeviceInfo(m_fleet.devices().mid(0, 3));
    panel.onCheckPageChanged(2);
    PortModel *model = panel.portPage()->model();
    // The argument is a device id, here A's. One row is tested while the panel as a whole goes
    // into its checking state.
    panel.onCheckPort(100);
    QVERIFY(panel.isChecking());
    QTRY_VERIFY_WITH_TIMEOUT(!panel.isChecking(), 20000);
    for (int row = 0; row < model->rowCount(); ++row) {
        // Rows are told apart by address. A's row gets a bracket because its RTSP port is closed,
        // and the two others must keep the text of an untested row.
        const bool refreshed = model->item(row, 0)->text() == QLatin1String("127.0.31.1");
        QCOMPARE(model->item(row, 2)->text().contains(QLatin1Char('[')), refreshed);
        QCOMPARE(model->item(row, 2)->text() == QLatin1String("Not detected"), !refreshed);
    }
    QCOMPARE(labelText(&panel, "textLabel"), QStringLiteral("Detection complete"));
}

void TestStatecheckEngine::panelNetworkCheckStartsAndStops()
{
    if (!pingPermitted())
        CORVEX_SKIP_HERE("ICMP echo is not permitted here (no ping socket group, no CAP_NET_RAW)");
    DeviceCheckWidget panel;
    QVector<DeviceInfo> devices = m_fleet.devices();
    panel.setDeviceInfo(devices);
    panel.onCheckPageChanged(1);
    int tips = 0;
    // Counts the dialogs as well as answering them. It refers to a local variable, which is why
    // the plain function is set again at the end.
    kalui::SetModalAnswerFunction([&tips](QDialog *) {
        ++tips;
        return 1;
    });
    QSignalSpy closing(&panel, &DeviceCheckWidget::signalCloseWindow);
    panel.onCheckButtonClicked();
    QVERIFY(panel.isChecking());
    QCOMPARE(panel.confirmButton()->text(), QStringLiteral("Stop Check"));
    QCOMPARE(labelText(&panel, "textLabel"),
             QStringLiteral("Testing equipment loss rate and packet loss ratio, a total of 5 units selected"));
    // Closing during a check brings up one dialog and leaves the window open. The same call after
    // the stop closes it.
    panel.onCloseDeviceCheckWidget();
    QCOMPARE(tips, 1);
    QCOMPARE(closing.size(), 0);
    QTest::qWait(1200);
    QElapsedTimer timer;
    timer.start();
    // The same button starts and stops. This second click has to return soon and leave the panel
    // idle at once, although the pings are still winding down.
    panel.onCheckButtonClicked();
    QVERIFY2(timer.elapsed() < TestTime::bound(2500), qPrintable(QString::number(timer.elapsed())));
    QVERIFY(!panel.isChecking());
    QCOMPARE(labelText(&panel, "textLabel"), QStringLiteral("5 device detection complete"));
    QCOMPARE(panel.confirmButton()->text(), QStringLiteral("Check"));
    // The stopped pings still report their counts.
    QTRY_VERIFY_WITH_TIMEOUT(!panel.networkPage()->getPingResult().first().contains(QLatin1String("To be detected")),
                             5000);
    panel.onCloseDeviceCheckWidget();
    QCOMPARE(closing.size(), 1);
    kalui::SetModalAnswerFunction([](QDialog *) { return 1; });
}

// Stop returns at once; a check started right after it gets neither the stopped pings' last counts nor their end:
// it goes on until its own Stop, whose pings then report.
void TestStatecheckEngine::panelCheckAfterStopGetsOnlyItsOwnReports()
{
    if (!pingPermitted())
        CORVEX_SKIP_HERE("ICMP echo is not permitted here (no ping socket group, no CAP_NET_RAW)");
    DeviceCheckWidget panel;
    panel.resize(900, 700);
    panel.show();
    const int devices = m_fleet.devices().size();
    panel.setDeviceInfo(m_fleet.devices());
    // Works through real mouse clicks on the shown panel, so the path from the buttons to the
    // engine is covered too.
    QTest::mouseClick(panel.findChild<QPushButton *>(QStringLiteral("networkCheckBtn")), Qt::LeftButton);
    QCOMPARE(panel.currentTab(), 1);
    NetworkCheckWidget *page = panel.networkPage();
    // Both spies stay in place over the two checks. Any late end from the first check would show
    // up in them.
    QSignalSpy finals(page, &NetworkCheckWidget::signalCheckNetworkSuccess);
    QSignalSpy failures(page, &NetworkCheckWidget::signalCheckNetworkError);
    QPushButton *button = panel.confirmButton();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(panel.isChecking());
    // Every device has answered an echo: each ping is inside its test.
    QTRY_VERIFY_WITH_TIMEOUT(!page->getPingResult().join(QLatin1Char(',')).contains(QLatin1String("To be detected")),
                             5000);
    QElapsedTimer timer;
    timer.start();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(timer.elapsed() < TestTime::bound(500), qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(button->text(), QStringLiteral("Check"));
    // The stop has returned while all five pings are still ending. This is the state the test
    // needs: the next check has to start beside them.
    QCOMPARE(panel.stateManage()->pendingTaskCount(), devices);

    // Created between the two checks, so the addresses it collects do not include those already
    // reported before the stop.
    QSignalSpy counts(page, &NetworkCheckWidget::signalSendPingResult);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(panel.isChecking());
    // The stopped pings end after their current echo and pause; only the new check's jobs stay, each under way.
    QTRY_COMPARE_WITH_TIMEOUT(panel.stateManage()->pendingTaskCount(), devices, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(addresses(counts).size(), devices, 5000);
    // The stopped pings have ended by now, so their final counts were held back from the page and
    // did not end the new check.
    QCOMPARE(finals.count() + failures.count(), 0);
    QVERIFY(panel.isChecking());
    QCOMPARE(button->text(), QStringLiteral("Stop Check"));

    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(panel.stateManage()->pendingTaskCount(), 0, 10000);
    QCOMPARE(failures.count(), 0);
    // Exactly one final result per device, all from the second check. Ten would mean that the
    // first check's results had come through late.
    QCOMPARE(finals.count(), devices);
    for (const QList<QVariant> &call : finals)
        QVERIFY(call.at(2).toInt() >= 1);
    QVERIFY(!panel.isChecking());
    QCOMPARE(labelText(&panel, "textLabel"), QStringLiteral("%1 device detection complete").arg(devices));
}

CORVEX_TEST_MAIN(TestStatecheckEngine)
#include "tst_statecheck_engine.moc"
