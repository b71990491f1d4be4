// The whole one-key run through the window and the page against simulated factory-new devices: activation,
// re-addressing, adding, the after-add steps, the failure rows and the progress strip.
#include "PageFixture.h"
#include "LoopbackSubnets.h"
#include "NewDeviceFleet.h"
#include "RequestLimits.h"
#include "WindowFixture.h"

#include "controller/BatchControl/FastConfigTask/FastConfigManager.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"

#include "SimulatorFixture.h"
#include "areas/discovery/DiscoveryArea.h"

#include "OvrinCopyRecords.h"
#include "OvrinNetworkRecords.h"

#include <QAbstractItemView>
#include <QProgressBar>
#include <QSignalSpy>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace CorvexPlugin;

namespace {

const char *const kPassword = "Fresh-Key12";
constexpr int kReady = 10;    // devices that end configured
constexpr int kRefusing = 10; // refuses its activation
constexpr int kRun = 11;      // the devices of the main run: the ready ones and the refusing one
// The same number as kRun but with another meaning: kRun is a count covering indexes 0 to 10,
// while this is the index of the device just after them.
constexpr int kSilent = 11;   // never answers: in a run of its own, under a short limit
constexpr int kFleet = 12;

QString oldAddress(int index)
{
    return LoopbackSubnet::address(index + 1);
}

// The host number stays the same and only the block changes, so index 3 moves from host 4 of the
// first block to host 4 of the second. This matches the run's own numbering because the ready
// devices come first in the list and the refusing one last.
QString newAddress(int index)
{
    return LoopbackSubnet::address(index + 1, 1);
}

} // namespace

// The tests share one window and one simulated fleet and run in the order they are declared.
// Activation is not undone between them, so the main run uses up the first devices and the silent
// one is kept for the last test. Results are checked from two sides: what the window, page and
// error list show, and what each device has stored.
class TestFastconfigRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noPasswordIsToldAndNothingRuns();
    void oneKeyRunBringsNewDevicesIntoService();
    void silentDeviceTimesOutAndKeepsItsAddress();

private:
    // The device's discovery side, which holds its activation flag and the log of requests it
    // took.
    devsim::DiscoveryResponder &responder(int index);
    devsim::DeviceState &state(int index) { return m_simulator.devices()[size_t(index)]->state(); }
    QByteArray document(int index, const std::string &path);
    // A record as the device stores it (device-wide records under channel 0); false when never written.
    bool storedRecord(int index, uint32_t command, int channel, void *into, size_t size);
    // The fleet's discovery records from..to-1, factory-new as the discovery page lists them.
    QVector<QUARN_DEVICE_INFO> records(int from, int to);
    FastConfigSettings settings() const;
    int errorRowsNaming(const QString &address) const;
    // Every row of the error list, a line each.
    QString errorRowsText() const;
    // What each device of the main run logged of the discovery requests it took, a line each.
    QString commandLogs();

    TestProgramFolder m_home;
    devsim::Simulator m_simulator;
    std::unique_ptr<MainWindow> m_window;
    QStringList m_asked;
    int m_port = 0;
    int m_httpPort = 0;
};

devsim::DiscoveryResponder &TestFastconfigRun::responder(int index)
{
    return devsim::DiscoveryArea::station(*m_simulator.devices()[size_t(index)])->responder();
}

QByteArray TestFastconfigRun::document(int index, const std::string &path)
{
    devsim::DeviceState &device = state(index);
    std::lock_guard<std::mutex> lock(device.mutex());
    const std::string *text = device.document(path);
    return text ? QByteArray::fromStdString(*text) : QByteArray();
}

// A stored record shorter than the requested size also counts as missing, so the copy never reads
// past its end. The copy is made under the device's lock.
bool TestFastconfigRun::storedRecord(int index, uint32_t command, int channel, void *into, size_t size)
{
    devsim::DeviceState &device = state(index);
    std::lock_guard<std::mutex> lock(device.mutex());
    const std::string *bytes = device.record(command, channel);
    if (!bytes || bytes->size() < size)
        return false;
    std::memcpy(into, bytes->data(), size);
    return true;
}

void TestFastconfigRun::initTestCase()
{
    RequestLimits::roomy();
    QVERIFY(PageFixture::prepareHome(m_home));
    // Dialogs are answered automatically, since nobody is there to close them, and their class
    // names are collected in m_asked. Tests clear that list before the call whose dialog they
    // check.
    PageFixture::answerDialogs(1, &m_asked);
    // The ports the run gives the devices. They must differ, as each device is to serve its SDK
    // and its HTTP port at one address.
    m_port = NewDeviceFleet::movePort(0);
    m_httpPort = NewDeviceFleet::movePort(1);
    QVERIFY(m_port > 0 && m_httpPort > 0 && m_port != m_httpPort);

    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < kFleet; ++i) {
        devsim::FleetEntry entry = SimulatorFixture::entry(oldAddress(i).toStdString(), "camera", {});
        // Serial and MAC are derived from the index so that no two devices look alike to
        // discovery: index 10 gets FC710 and a MAC ending in 0a.
        entry.serial = QStringLiteral("FC%1").arg(700 + i).toStdString();
        entry.mac = QStringLiteral("02:61:00:00:00:%1").arg(i, 2, 16, QLatin1Char('0')).toStdString();
        entry.activated = false;
        fleet.push_back(entry);
    }
    fleet[kRefusing].areaMembers["discovery"]["deny"] = true;
    fleet[kSilent].areaMembers["discovery"]["dropRequests"] = true;
    // The group is set up with port 0 before the start, and the real port is read back once the
    // simulator runs. The environment variable has to carry that port before the window opens and
    // sends its first inquiry.
    devsim::DiscoveryArea::setGroup(m_simulator, "127.0.0.1", 0);
    std::string error;
    QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
    qputenv("CORVEX_QUARN_TARGETS",
            ("127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(m_simulator))).c_str());

    QVERIFY(WindowFixture::show(m_window));
    m_window->corvexWidget()->onInitModel();
    // A user starts a run from the devices the discovery page lists; before its first inquiry has been answered, a
    // request would wait for it first.
    QTRY_COMPARE_WITH_TIMEOUT(m_window->quarnFuncWidget()->model()->rowCount(), kFleet, 10000);
}

void TestFastconfigRun::cleanupTestCase()
{
    // The window goes first, so that the page does not lose its devices while it is still working
    // with them.
    WindowFixture::close(m_window);
    m_simulator.stop();
}

// Returns an empty list as soon as one device is no longer factory-new, so a test that compares
// the size notices that an earlier run has already activated it.
QVector<QUARN_DEVICE_INFO> TestFastconfigRun::records(int from, int to)
{
    QVector<QUARN_DEVICE_INFO> records;
    for (int i = from; i < to; ++i) {
        const QUARN_DEVICE_INFO_V40 full = responder(i).record();
        if (full.notActivated != 1)
            return {};
        QUARN_DEVICE_INFO record;
        // Copies only the leading part of the larger record; this relies on the V40 structure
        // beginning with the same fields as the plain one.
        std::memcpy(&record, &full, sizeof record);
        records.append(record);
    }
    return records;
}

// Moves the devices into the second block, starting at host 1, and ticks four after-add steps. The
// main run looks for each of these values on the devices, so a change here needs the matching
// change there.
FastConfigSettings TestFastconfigRun::settings() const
{
    FastConfigSettings run;
    run.adminPassword = QLatin1String(kPassword);
    run.network.modifyNetParam = true;
    run.network.startIp = newAddress(0);
    run.network.subnetMask = QStringLiteral("255.255.255.0");
    run.network.gateway = LoopbackSubnet::address(254, 1);
    run.network.port = m_port;
    run.network.httpPort = m_httpPort;
    FastConfigAfterAddSettings &steps = run.afterAdd;
    steps.cgi.enabled = true;
    steps.cgi.info.enable = true;
    // Expected on the device as the certificate type digest/basic. The ONVIF user type 1 below is
    // expected as operator.
    steps.cgi.info.authType = 1;
    steps.onvif.enabled = true;
    steps.onvif.info.enable = true;
    steps.onvif.info.addUser = true;
    steps.onvif.info.userType = 1;
    // Name and password contain characters that XML reserves; the name must be stored as
    // view&amp;co.
    steps.onvif.info.userName = QStringLiteral("view&co");
    steps.onvif.info.password = QStringLiteral("Pass<1234>");
    steps.videoPara.enabled = true;
    steps.videoPara.info.resolution = 27;
    steps.videoPara.info.videoBitrate = 23;
    steps.upnp.enabled = true;
    steps.upnp.open = true;
    return run;
}

// Counts rows, not cells: a row that shows the address in two columns counts once. The whole cell
// must equal the address, so host 1 is not found in host 11. Without a view the result is -1,
// which no caller can mistake for zero rows.
int TestFastconfigRun::errorRowsNaming(const QString &address) const
{
    auto *view = m_window->errorWidget()->findChild<QAbstractItemView *>(QStringLiteral("errorView"));
    if (!view)
        return -1;
    const QAbstractItemModel *rows = view->model();
    int named = 0;
    for (int row = 0; row < rows->rowCount(); ++row) {
        bool hit = false;
        for (int column = 0; column < rows->columnCount(); ++column)
            hit = hit || rows->index(row, column).data().toString() == address;
        named += hit ? 1 : 0;
    }
    return named;
}

// Added to the failure message of the main run, to show how far each device got. The empty
// indentation makes the JSON writer put each log on one line.
QString TestFastconfigRun::commandLogs()
{
    Json::StreamWriterBuilder oneLine;
    oneLine["indentation"] = "";
    QStringList lines;
    for (int i = 0; i < kRun; ++i)
        lines << oldAddress(i) + ": " + QString::fromStdString(Json::writeString(oneLine, responder(i).commandLog()));
    return lines.join(QLatin1Char('\n'));
}

QString TestFastconfigRun::errorRowsText() const
{
    auto *view = m_window->errorWidget()->findChild<QAbstractItemView *>(QStringLiteral("errorView"));
    if (!view)
        return QStringLiteral("no error list");
    const QAbstractItemModel *rows = view->model();
    QStringList lines;
    for (int row = 0; row < rows->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < rows->columnCount(); ++column)
            cells << rows->index(row, column).data().toString();
        lines << cells.join(QStringLiteral(" | "));
    }
    return lines.join(QLatin1Char('\n'));
}

void TestFastconfigRun::noPasswordIsToldAndNothingRuns()
{
    FastConfigSettings blank = settings();
    // Spaces only, so the check must treat a blank password like a missing one.
    blank.adminPassword = QStringLiteral("   ");
    QSignalSpy started(m_window->fastConfigManager(), &FastConfigManager::signalBatchProgressResult);
    m_asked.clear();
    QVERIFY(!m_window->startFastConfig(blank, {}));
    QCOMPARE(m_asked, QStringList{QStringLiteral("CorvexPlugin::TipDialogWithButtom")});
    // No progress signal may have been sent: the refusal comes before the manager begins any work.
    QCOMPARE(started.count(), 0);
    QVERIFY(!m_window->isFastConfigRunning());
}

void TestFastconfigRun::oneKeyRunBringsNewDevicesIntoService()
{
    const QVector<QUARN_DEVICE_INFO> run = records(0, kRun);
    QCOMPARE(run.size(), kRun);
    auto *bar = m_window->sheduleStateBar()->findChild<QProgressBar *>(QStringLiteral("valueProgressBar"));
    QVERIFY(bar);
    // Attached before the start to record every step of the bar; none of the values may pass 100.
    QSignalSpy progress(bar, &QProgressBar::valueChanged);

    // The call returns while the run is still going on, which is what allows the second attempt
    // below to meet a running one.
    QVERIFY(m_window->startFastConfig(settings(), run));
    // A second run while this one runs is refused, and the user is told.
    m_asked.clear();
    QVERIFY(m_window->isFastConfigRunning());
    QVERIFY(!m_window->startFastConfig(settings(), run));
    QCOMPARE(m_asked, QStringList{QStringLiteral("CorvexPlugin::TipDialogWithButtom")});

    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isFastConfigRunning(), 40000);
    QCOMPARE(bar->value(), 100);
    for (const QList<QVariant> &value : progress)
        QVERIFY(value[0].toInt() <= 100);
    const FastConfigProgress &counts = m_window->fastConfigProgress();
    QCOMPARE(counts.total(), kRun);
    // A device that did not end configured says why in the error list.
    QVERIFY2(counts.succeeded() == kReady, qPrintable(errorRowsText() + QLatin1Char('\n') + commandLogs()));
    QCOMPARE(counts.failed(), kRun - kReady);

    CorvexWidget *page = m_window->corvexWidget();
    DeviceListModel *model = page->deviceModel();
    // The page lists only the devices that ended configured; the refusing one gets no row.
    QCOMPARE(model->rowCount(), kReady);
    for (int i = 0; i < kReady; ++i) {
        QCOMPARE(int(responder(i).record().notActivated), 0);
        // Looked up by the new address and the new port together, so this also proves that the
        // device was added after its move. The database must hold the same pair.
        const int row = page->findDeviceRow(newAddress(i), m_port);
        QVERIFY2(row >= 0, qPrintable(newAddress(i)));
        QCOMPARE(PageFixture::state(model, row), int(CorvexWidget::StateSucceeded));
        QVERIFY(DatabaseHandler::instance()->isDeviceExist(newAddress(i), m_port));

        const QByteArray integrate = document(i, "/ORDAL/System/Network/Integrate");
        QVERIFY(
            integrate.contains("<CGI>\r\n<enable>true</enable>\r\n<certificateType>digest/basic</certificateType>"));
        QVERIFY(integrate.contains("<ONVIF>\r\n<enable>true</enable>"));
        const QByteArray users = document(i, "/ORDAL/Security/ONVIF/users");
        QVERIFY2(users.contains("<userName>view&amp;co</userName>") && users.contains("<userType>operator</userType>"),
                 users.constData());

        // Zeroed first, so that a value can only match if the device's record was really copied
        // in. The video record is stored under channel 1 and the port mapping under channel 0.
        OVRIN_COMPRESSION video{};
        OVRIN_PORT_MAPPING nat{};
        QVERIFY(storedRecord(i, OVRIN_GET_COMPRESSCFG, 1, &video, sizeof video));
        QVERIFY(storedRecord(i, OVRIN_GET_NATCFG, 0, &nat, sizeof nat));
        QCOMPARE(int(video.resolution), 27);
        QCOMPARE(int(video.videoBitrate), 23);
        QCOMPARE(int(nat.upnpEnabled), 1);
    }
    // The refused device keeps its address; its place in the sequence goes to nobody.
    QCOMPARE(int(responder(kRefusing).record().notActivated), 1);
    QCOMPARE(errorRowsNaming(oldAddress(kRefusing)), 1);
    QCOMPARE(page->findDeviceRow(newAddress(kRefusing), m_port), -1);
    // A sample from the ready devices: a success leaves no row in the error list.
    QCOMPARE(errorRowsNaming(newAddress(0)), 0);
    QVERIFY(!page->fastConfigFlag());
}

void TestFastconfigRun::silentDeviceTimesOutAndKeepsItsAddress()
{
    // The time-out is what this run waits for: the short limit, read at each request, for this run alone.
    const QByteArray roomy = qgetenv("CORVEX_QUARN_TIMEOUT_MS");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", RequestLimits::kShortMs);
    FastConfigSettings run = settings();
    // Starts at host 12, clear of hosts 1 to 10 that the main run has given away.
    run.network.startIp = newAddress(kSilent);
    // The result is kept and checked only after the old limit is back: a failed QVERIFY returns at
    // once, and a refused start would otherwise leave the short limit set.
    const bool started = m_window->startFastConfig(run, records(kSilent, kFleet));
    if (started)
        QTRY_VERIFY_WITH_TIMEOUT(!m_window->isFastConfigRunning(), 20000);
    qputenv("CORVEX_QUARN_TIMEOUT_MS", roomy);
    QVERIFY(started);

    const FastConfigProgress &counts = m_window->fastConfigProgress();
    // The counts belong to this run alone; the eleven devices of the main run are no longer in
    // them.
    QCOMPARE(counts.total(), 1);
    QCOMPARE(counts.failed(), 1);
    // The device is still factory-new, and its error row names the old address because it was
    // never moved.
    QCOMPARE(int(responder(kSilent).record().notActivated), 1);
    QCOMPARE(errorRowsNaming(oldAddress(kSilent)), 1);
    QVERIFY2(errorRowsText().contains(QLatin1String("Time out.")), qPrintable(errorRowsText()));
    QCOMPARE(m_window->corvexWidget()->findDeviceRow(newAddress(kSilent), m_port), -1);
    QVERIFY(!m_window->corvexWidget()->fastConfigFlag());
}

QTEST_MAIN(TestFastconfigRun)
#include "tst_fastconfig_run.moc"
