// The discovery page against a 300-device simulated fleet on loopback: listing, counting, searching, sorting, the
// tool bar following the ticks, activation, network changes of one and of many devices, GUID files, security
// questions and the refresh.
#include "PageFixture.h"
#include "SimulatorFixture.h"
#include "areas/discovery/DiscoveryArea.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnOperateInfo.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/SimpleWidget/LogInWidget/LogInWidget.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/ChaseImageDialog.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QHostAddress>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

// Exercises one QuarnFuncWidget against a simulated fleet, both shared by the test functions.
// initTestCase builds the fleet, points the page at it through environment variables and waits
// until 300 rows are listed. Qt Test runs the private slots in the order they are declared, and
// later ones build on earlier ones: devices 0 and 1 are activated once and then used for GUID
// files and security questions, while 10 and 250 get new addresses. Devices are named by their
// fleet index, which the helpers turn into a row through the MAC key, because a row number depends
// on listing and not on the index.
class TestDiscoveryPage : public QObject
{
    Q_OBJECT

public slots:
    // QDesktopServices calls this slot by its name, "onUrl", so renaming it breaks the
    // registration in initTestCase. It is a public slot because Qt Test would run a private one as
    // a test.
    void onUrl(const QUrl &url) { m_urls << url.toString(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    // Runs before each test function and each data row, so ticks left behind by one test cannot
    // change what the next one counts.
    void init() { untickAll(); }
    void listsTheWholeFleet();
    void searchAndSort();
    void headerGuardAndDoubleClick();
    void ticksOutOfSightFollowTheScrolling();
    void toolBarFollowsTheTicks();
    void activatesTickedDevicesOnce();
    void busyDialogOnlyClosesWhenTheRunEnds();
    void changesOneDevicesNetwork_data();
    void changesOneDevicesNetwork();
    void changesABatchOrRefusesIt();
    void exportsGuidFiles();
    void writesSecurityQuestions();
    void loginIsHandedOn();
    void refreshListsTheFleetAfresh();

private:
    // Adding 1000 gives the 300 serials the same length, PG1000 to PG1299, so a search for one
    // serial cannot also match a longer one.
    static QString serial(int i) { return QStringLiteral("PG%1").arg(1000 + i); }
    // The page's MAC key: the MAC bytes, one character each. One device announces bytes that are no UTF-8.
    static QString mac(int i)
    {
        // 0xC3 opens a two-byte UTF-8 sequence that 0x28 cannot continue, and 0xFF does not occur
        // in UTF-8 at all. fromLatin1 keeps one character per byte; decoding as UTF-8 would
        // replace these bytes and the key would no longer match.
        if (i == kRawMac)
            return QString::fromLatin1("02:70:\xc3\x28:00:\xff");
        // The index is split into two hexadecimal bytes, so 299 gives the ending 01:2b and the
        // MACs stay distinct beyond 255 devices.
        return QStringLiteral("02:70:00:00:%1:%2")
            .arg(i / 256, 2, 16, QLatin1Char('0'))
            .arg(i % 256, 2, 16, QLatin1Char('0'));
    }
    static QString address(int i) { return QStringLiteral("127.0.%1.%2").arg(70 + i / 200).arg(i % 200 + 1); }
    // Looked up anew on each call, since a refresh may list the devices in another order. A
    // negative result means the device is not listed.
    int row(int i) const { return m_page->model()->rowOf(mac(i)); }
    void tick(int i, bool on = true) { PageFixture::tick(m_page->model(), row(i), on); }
    // Walks the model and not the proxy, so rows hidden by a search are unticked as well.
    void untickAll()
    {
        for (int r = 0; r < m_page->model()->rowCount(); ++r)
            PageFixture::tick(m_page->model(), r, false);
    }
    QString cell(int i, int column) const { return m_page->model()->text(row(i), column); }
    bool enabled(QuarnOperateType code) const { return m_page->toolBar()->button(code)->isEnabled(); }
    // Add, Active, Reset Password, Modify Network, One Key Operate.
    QList<bool> switchable() const
    {
        return {m_page->toolBar()->addButton()->isEnabled(), enabled(QuarnOperateType::Active),
                enabled(QuarnOperateType::ResetPassword), enabled(QuarnOperateType::ModifyNetwork),
                enabled(QuarnOperateType::OneKeyOperate)};
    }
    QStringList commands(int i);

    // More than 200, so that the addresses reach into a second third part and the search and sort
    // tests have both kinds.
    static constexpr int kFleet = 300;
    static constexpr int kRecorder = 7; // eight digital channels: no camera
    static constexpr int kNoGuid = 5;   // offers no GUID reset
    static constexpr int kRawMac = 250; // its MAC holds the bytes 0xC3 0x28 and 0xFF
    // Declared before the simulator and the page, hence destroyed after them.
    TestProgramFolder m_home;
    devsim::Simulator m_simulator;
    // Held by pointer because the page is built only once the home folder, the simulator and the
    // environment variables are ready.
    std::unique_ptr<QuarnFuncWidget> m_page;
    QStringList m_urls;
};

// Reads back what the simulated device received, oldest first, as the operation and, where the
// entry has one, its number, such as "setConfig 7". This shows what went over the wire,
// independent of what the page claims. An empty list means either no logged command or no device
// at the starting address.
QStringList TestDiscoveryPage::commands(int i)
{
    QStringList list;
    devsim::Device *device = m_simulator.device(address(i).toStdString());
    if (!device)
        return list;
    for (const Json::Value &entry : devsim::DiscoveryArea::station(*device)->responder().commandLog()) {
        QString text = QString::fromStdString(entry["operation"].asString());
        if (entry.isMember("number"))
            text += QStringLiteral(" %1").arg(entry["number"].asInt());
        list << text;
    }
    return list;
}

void TestDiscoveryPage::initTestCase()
{
    QVERIFY(PageFixture::prepareHome(m_home));
    PageFixture::answerDialogs(1);
    registerQuarnOperateInfoMetaType();
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < kFleet; ++i) {
        devsim::FleetEntry entry = SimulatorFixture::entry(address(i).toStdString(), "camera",
                                                           {{"admin", "Start12345"}});
        entry.serial = serial(i).toStdString();
        // toLatin1 undoes the one-character-per-byte form of mac(), so the device announces the
        // raw bytes. toUtf8 would turn 0xFF into two bytes.
        entry.mac = mac(i).toLatin1().toStdString();
        entry.activated = i >= 4; // 0..3 wait for activation
        fleet.push_back(entry);
    }
    // The channel count is what sets this device apart from the cameras; the camera list must
    // leave it out.
    fleet[kRecorder].ipChannels = 8;
    fleet[kNoGuid].areaMembers["discovery"]["resetModes"] = 0x08;
    // Asks for port 0 here and reads the port really used through groupPort once the simulator has
    // started, so no fixed port has to be free.
    devsim::DiscoveryArea::setGroup(m_simulator, "127.0.0.1", 0);
    std::string error;
    QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
    // The variables are set before the page exists, so neither its constructor nor start() can
    // read them too early. The target needs the simulator running, because its port is known only
    // then.
    qputenv("CORVEX_QUARN_TARGETS",
            ("127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(m_simulator))).c_str());
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "500");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "20000");
    qputenv("CORVEX_QUARN_SPREAD_MS", "150");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", "2000");
    // Catches http links in this object, so the double-click test can compare them and no browser
    // opens.
    QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "onUrl");

    m_page = std::make_unique<QuarnFuncWidget>();
    m_page->resize(1400, 600);
    m_page->show();
    // The scrolling test needs a window with real geometry, small enough that 300 rows and the
    // columns do not fit into it.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY(m_page->start());
    QVERIFY(m_page->start()); // once started, a second start changes nothing
    // Devices announce themselves one after another, so the count is polled for up to 20 seconds.
    // The tests that follow rely on the full list, as row() finds nothing for a device not yet
    // listed.
    QTRY_COMPARE_WITH_TIMEOUT(m_page->model()->rowCount(), kFleet, 20000);
}

// The link handler goes first because it points at this object, and the page is stopped and
// destroyed before the simulator it talks to.
void TestDiscoveryPage::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    m_page->stop();
    m_page.reset();
    m_simulator.stop();
}

void TestDiscoveryPage::listsTheWholeFleet()
{
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(kFleet));
    for (int i = 0; i < kFleet; ++i) {
        // Checked before the row is used, because a missing device would hand a negative row to
        // getDevice. The serial in the message tells which one is missing.
        QVERIFY2(row(i) >= 0, qPrintable(serial(i)));
        const QUARN_DEVICE_INFO_V40 record = m_page->getDevice(row(i));
        QCOMPARE(quarnText(record.ipv4Address), address(i));
        QCOMPARE(cell(i, QuarnFuncModel::IpColumn), address(i));
        QCOMPARE(cell(i, QuarnFuncModel::ActivateColumn),
                 i < 4 ? QStringLiteral("Not activated") : QStringLiteral("Activated"));
    }
    // Every row has a number of its own.
    QSet<QString> numbers;
    for (int r = 0; r < kFleet; ++r)
        numbers.insert(m_page->model()->text(r, QuarnFuncModel::IdColumn));
    QCOMPARE(numbers.size(), kFleet);

    // A repeated announcement adds nothing.
    const QUARN_DEVICE_INFO_V40 again = m_page->getDevice(row(3));
    // The slot is invoked by name, and QVERIFY catches a renamed slot or changed argument because
    // invokeMethod then returns false. The call is direct within one thread, so the row count can
    // be compared right away.
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onDeviceLogin", Q_ARG(QUARN_DEVICE_INFO_V40, again)));
    QCOMPARE(m_page->model()->rowCount(), kFleet);

    // Cameras: every device but the recorder, ticked or not.
    const QVector<QUARN_DEVICE_INFO_V40> cameras = m_page->getIpcDevices();
    QCOMPARE(cameras.size(), kFleet - 1);
    for (const QUARN_DEVICE_INFO_V40 &camera : cameras)
        QVERIFY(quarnText(camera.serialNumber) != serial(kRecorder));

    // With nothing ticked the current device is an empty record, recognised by its empty serial.
    QCOMPARE(m_page->getCurrentDevice().serialNumber[0], '\0');
    tick(9);
    tick(2);
    // Device 9 is ticked first, but the current device is the ticked one in the lowest row,
    // whatever the order of ticking.
    const int first = qMin(row(9), row(2));
    QCOMPARE(quarnText(m_page->getCurrentDevice().serialNumber), quarnText(m_page->getDevice(first).serialNumber));
    QCOMPARE(m_page->getCheckedDevices().size(), 2);
}

void TestDiscoveryPage::searchAndSort()
{
    MutilColumnFilterProxyModel *proxy = m_page->proxyModel();
    // This row will be hidden by the search for device 123, which makes it the proof that hidden
    // ticks are kept.
    tick(150);
    // The blanks around the serial must be ignored, otherwise nothing would match. The search also
    // selects the row it finds.
    m_page->toolBar()->setSearchText(QStringLiteral("  %1 ").arg(serial(123)));
    QCOMPARE(proxy->rowCount(), 1);
    QCOMPARE(proxy->index(0, QuarnFuncModel::SerialColumn).data().toString(), serial(123));
    QVERIFY(m_page->view()->selectionModel()->isRowSelected(0, QModelIndex()));
    // Hidden rows still count as ticked.
    QCOMPARE(m_page->getCheckedDevices().size(), 1);
    // Devices 200 to 299 lie in 127.0.71.x, so 100 rows remain.
    m_page->toolBar()->setSearchText(QStringLiteral("127.0.71."));
    QCOMPARE(proxy->rowCount(), kFleet - 200);
    // The asterisk is taken literally: no cell contains one, so no row is left. As a wildcard it
    // would show the whole fleet.
    m_page->toolBar()->setSearchText(QStringLiteral("*"));
    QCOMPARE(proxy->rowCount(), 0);
    m_page->toolBar()->setSearchText(QString());
    QCOMPARE(proxy->rowCount(), kFleet);

    // The address column sorts by address value: .9 before .10, 127.0.70.x before 127.0.71.x.
    QHeaderView *header = m_page->view()->horizontalHeader();
    // onSortTable is given only the column, so the direction is set on the header beforehand.
    header->setSortIndicator(QuarnFuncModel::IpColumn, Qt::AscendingOrder);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onSortTable", Q_ARG(int, QuarnFuncModel::IpColumn)));
    quint32 previous = 0;
    for (int r = 0; r < proxy->rowCount(); ++r) {
        const quint32 value = QHostAddress(proxy->index(r, QuarnFuncModel::IpColumn).data().toString()).toIPv4Address();
        QVERIFY2(value > previous, qPrintable(proxy->index(r, QuarnFuncModel::IpColumn).data().toString()));
        previous = value;
    }
    // The check-box column sorts by number.
    header->setSortIndicator(QuarnFuncModel::CheckColumn, Qt::DescendingOrder);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onSortTable", Q_ARG(int, QuarnFuncModel::CheckColumn)));
    // The numbers are padded to three digits, so descending order runs from 300 down to 001.
    QCOMPARE(proxy->index(0, QuarnFuncModel::IdColumn).data().toString(), QStringLiteral("300"));
    QCOMPARE(proxy->index(kFleet - 1, QuarnFuncModel::IdColumn).data().toString(), QStringLiteral("001"));
}

void TestDiscoveryPage::headerGuardAndDoubleClick()
{
    QHeaderView *header = m_page->view()->horizontalHeader();
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onHeaderPress", Q_ARG(int, 6)));
    // Moving column 6 to the front would shift columns 0 and 1 to the right by one. Finding the
    // three in their old places shows that the page has undone the move.
    header->moveSection(header->visualIndex(6), 0);
    QCOMPARE(header->visualIndex(0), 0);
    QCOMPARE(header->visualIndex(1), 1);
    QCOMPARE(header->visualIndex(6), 6);

    MutilColumnFilterProxyModel *proxy = m_page->proxyModel();
    const QModelIndex source = m_page->model()->index(row(40), QuarnFuncModel::IpColumn);
    m_urls.clear();
    // The slot takes an index of the proxy, as the view would pass it, so the model index is
    // mapped first. Column 2 of the same row must not open anything; only the address column does.
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onDoubleClickAction",
                                      Q_ARG(QModelIndex, proxy->mapFromSource(source.sibling(source.row(), 2)))));
    QVERIFY(m_urls.isEmpty());
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onDoubleClickAction",
                                      Q_ARG(QModelIndex, proxy->mapFromSource(source))));
    QCOMPARE(m_urls,
             QStringList{QStringLiteral("http://%1:%2").arg(address(40), cell(40, QuarnFuncModel::HttpPortColumn))});
}

// A ticked row is out of sight once it has scrolled out of the table's height, not when the table scrolls sideways
// and its tick column leaves the table's area.
void TestDiscoveryPage::ticksOutOfSightFollowTheScrolling()
{
    QuarnFuncView *view = m_page->view();
    // rowAt counts in the view's coordinates, so 0 asks for the row at the upper edge of the
    // visible part, and -1 would mean that no row is there.
    const int top = view->rowAt(0);
    QVERIFY(top >= 0);
    // top is a row of the sorted proxy, while tick works on the model, so the two differ after
    // sorting and the row has to be mapped.
    PageFixture::tick(m_page->model(), m_page->proxyModel()->mapToSource(m_page->proxyModel()->index(top, 0)).row());
    QCOMPARE(m_page->checkedCount(), 1);
    QCOMPARE(m_page->hiddenCheckedCount(), 0);
    // Clicks four pixels from the far end of the bar, so the table scrolls the way it does for a
    // user and not by a value set in code.
    const auto clickEnd = [](QScrollBar *bar) {
        const QPoint end = bar->orientation() == Qt::Horizontal ? QPoint(bar->width() - 4, bar->height() / 2)
                                                                : QPoint(bar->width() / 2, bar->height() - 4);
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, end);
    };
    // Clicks until the tick column has left the left edge. The limit ends the loop if the bar does
    // not move, and the check after it then fails.
    for (int click = 0; click < 20 && view->columnAt(0) == 0; ++click)
        clickEnd(view->horizontalScrollBar());
    QVERIFY(view->columnAt(0) > 0);
    QCOMPARE(m_page->hiddenCheckedCount(), 0);
    for (int click = 0; click < 50 && view->rowAt(0) <= top; ++click)
        clickEnd(view->verticalScrollBar());
    // Now the ticked row itself lies above the visible part, so it counts as hidden, while it
    // still counts as ticked.
    QVERIFY(view->rowAt(0) > top);
    QCOMPARE(m_page->hiddenCheckedCount(), 1);
    // The page is shared, so the table is scrolled back for the tests that follow.
    view->horizontalScrollBar()->setValue(0);
    view->verticalScrollBar()->setValue(0);
}

void TestDiscoveryPage::toolBarFollowsTheTicks()
{
    using L = QList<bool>;
    // The list holds Add, Active, Reset Password, Modify Network and One Key Operate, in this
    // order. Refresh and one-key configuration do not depend on ticks.
    QCOMPARE(switchable(), (L{false, false, false, false, false}));
    QVERIFY(enabled(QuarnOperateType::Refresh) && enabled(QuarnOperateType::OneKeyConfig));
    tick(0);
    tick(1);
    QCOMPARE(switchable(), (L{false, true, false, false, true})); // only not activated
    tick(20);
    QCOMPARE(switchable(), (L{true, false, false, true, true})); // mixed: as activated
    tick(0, false);
    tick(1, false);
    QCOMPARE(switchable(), (L{true, false, true, true, true})); // one activated
    tick(21);
    QCOMPARE(switchable(), (L{true, false, false, true, true})); // two activated

    // An upgrade locks the five buttons. A change of ticks in the meantime must not open them
    // again, but it counts once the upgrade ends: only device 20 is left then, so the buttons
    // follow the rule for one activated device.
    m_page->onIsUpgrade(true);
    QCOMPARE(switchable(), (L{false, false, false, false, false}));
    tick(21, false);
    QCOMPARE(switchable(), (L{false, false, false, false, false}));
    m_page->onIsUpgrade(false);
    QCOMPARE(switchable(), (L{true, false, true, true, true}));
}

void TestDiscoveryPage::activatesTickedDevicesOnce()
{
    tick(0);
    tick(1);
    tick(20);
    QSignalSpy cover(m_page.get(), &QuarnFuncWidget::signalNeedCover);
    QSignalSpy failures(m_page.get(), &QuarnFuncWidget::signalActiveResult);
    QSignalSpy modes(m_page.get(), &QuarnFuncWidget::signalSetGuidAndQuestionWhenActive);
    QSignalSpy hide(m_page.get(), &QuarnFuncWidget::siganlHideDialog);
    // The signals are counted directly after the call, so active() must have finished its run when
    // it returns. Device 20 is already activated and has to be passed over without a command, as
    // its empty log shows.
    m_page->active(QStringLiteral("Abcd1234xyz"));
    QCOMPARE(cover.count(), 1);
    QCOMPARE(failures.count(), 0);
    QCOMPARE(hide.count(), 0);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(modes.first(), (QVariantList{true, true, false}));
    // Four places have to agree for an activated device: the shown text, the role beside it, the
    // cached record and the command log of the device.
    for (int i : {0, 1}) {
        const QModelIndex state = m_page->model()->index(row(i), QuarnFuncModel::ActivateColumn);
        QCOMPARE(state.data().toString(), QStringLiteral("Activated"));
        QCOMPARE(state.data(QuarnFuncModel::NotActivatedRole).toInt(), 0);
        QCOMPARE(int(m_page->getDevice(row(i)).notActivated), 0);
        QCOMPARE(commands(i), QStringList{QStringLiteral("activate")});
    }
    QCOMPARE(commands(20), QStringList{});
    // The tool bar sees three activated devices at once.
    QCOMPARE(switchable(), (QList<bool>{true, false, false, true, true}));

    // A second run finds nothing left to activate, even before the devices report themselves again.
    m_page->active(QStringLiteral("Abcd1234xyz"));
    QCOMPARE(failures.count(), 0);
    QCOMPARE(commands(0), QStringList{QStringLiteral("activate")});

    // Only not-activated devices ticked, and none of them activated: the panel is closed.
    untickAll();
    tick(2);
    // The spies keep counting from the first run, which left failures and hide at 0, so one of
    // each belongs to this call. There, two activations succeeded and the panel stayed open; here
    // none does.
    m_page->activeDeviceAndSetTessio(QStringLiteral("x"), 1, QString()); // refused by the device
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.first().at(0).toString(), address(2));
    QCOMPARE(failures.first().at(2).toInt(), 0);
    QCOMPARE(hide.count(), 1);

    // A success marks its row at once (the device's own report rewrites it later).
    QuarnOperateInfo success;
    // The result is made up by hand and the simulated device stays as it is, so only the page's
    // own handling can change the row. The checks follow without an event loop in between, before
    // a report can overwrite it.
    success.operateKind = 1;
    success.activeState = 1;
    success.deviceInfo.ip = address(2);
    success.deviceInfo.serialNo = serial(2);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onActiveSuccess", Q_ARG(QVariant, QVariant::fromValue(success))));
    const QModelIndex state = m_page->model()->index(row(2), QuarnFuncModel::ActivateColumn);
    QCOMPARE(state.data().toString(), QStringLiteral("Activated"));
    QCOMPARE(state.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(QStringLiteral("#262626")));
    QCOMPARE(state.data(QuarnFuncModel::NotActivatedRole).toInt(), 0);
    QCOMPARE(int(m_page->getDevice(row(2)).notActivated), 0);
    QCOMPARE(switchable(), (QList<bool>{true, false, true, true, true}));
}

void TestDiscoveryPage::busyDialogOnlyClosesWhenTheRunEnds()
{
    kalui::ChaseImageDialog dialog(m_page.get(), QString(), QStringLiteral("Loading..."), true, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Neither Escape nor close() may take the dialog away, or the user could reach the page in the
    // middle of a run. Only OnImmediatelyStopChase ends it.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    dialog.close();
    QVERIFY(dialog.isVisible());
    dialog.OnImmediatelyStopChase();
    QVERIFY(!dialog.isVisible());
}

void TestDiscoveryPage::changesOneDevicesNetwork_data()
{
    QTest::addColumn<int>("device");
    QTest::addColumn<QString>("moved");
    QTest::newRow("plain MAC") << 10 << "127.0.75.10";
    // int() passes a temporary. The stream operator takes a reference, and before C++17 binding
    // one to a static constexpr member would need a separate definition of it.
    QTest::newRow("MAC bytes that are no UTF-8") << int(kRawMac) << "127.0.75.250";
}

// The request as the window builds it; the cached record takes the new values at once, found by the MAC bytes the
// device announced.
void TestDiscoveryPage::changesOneDevicesNetwork()
{
    QFETCH(int, device);
    QFETCH(QString, moved);
    const int i = device;
    tick(i);
    const QUARN_DEVICE_INFO_V40 record = m_page->getCheckedDevices().first();
    QCOMPARE(quarnMacKey(record), mac(i));
    QuarnModifyTaskInfo info = QuarnModifyTaskInfo::forDevice(record);
    info.password = QStringLiteral("Start12345");
    // The block starts as a copy of the record, so the request changes the address and nothing
    // else.
    netParamFromRecord(record, info.netParam);
    // Cleared first, so the copied text ends in a null and no rest of a longer old address stays
    // behind it.
    std::memset(info.netParam.ipv4Address, 0, sizeof(info.netParam.ipv4Address));
    std::memcpy(info.netParam.ipv4Address, moved.toLatin1().constData(), static_cast<size_t>(moved.size()));
    QSignalSpy failures(m_page.get(), &QuarnFuncWidget::signalModifyResult);
    // No report may come between: only the change itself can put the new address into the cache.
    m_page->stop();
    m_page->modifyNetParam(info);
    QCOMPARE(failures.count(), 0);
    QCOMPARE(quarnText(m_page->getDevice(row(i)).ipv4Address), moved);
    QCOMPARE(cell(i, QuarnFuncModel::IpColumn), address(i)); // the row follows the device's own report
    // The device now answers at its new address, so address(i) no longer finds it. Later tests
    // reach its row through the MAC.
    QVERIFY(m_simulator.device(moved.toStdString()));
    QVERIFY(m_page->start());
    QTRY_COMPARE_WITH_TIMEOUT(cell(i, QuarnFuncModel::IpColumn), moved, 10000);
    // The report from the new address must update the existing row; matched by address, it would
    // add a 301st.
    QCOMPARE(m_page->model()->rowCount(), kFleet);

    // A wrong password: one failure with the old address and stage 3.
    info.ip = moved;
    info.password = QStringLiteral("wrong-one");
    // info.ip was moved along, because the request has to reach the device where it is now. Only
    // the password is wrong.
    m_page->modifyNetParam(info);
    QCOMPARE(failures.count(), 1);
    QCOMPARE(failures.first().at(0).toString(), moved);
    QCOMPARE(failures.first().at(2).toInt(), 3);
    tick(i, false);
}

void TestDiscoveryPage::changesABatchOrRefusesIt()
{
    for (int i : {11, 12, 13, int(kRawMac)})
        tick(i);
    QSignalSpy cover(m_page.get(), &QuarnFuncWidget::signalNeedCover);
    QSignalSpy uncover(m_page.get(), &QuarnFuncWidget::signalDisCover);
    QSignalSpy failures(m_page.get(), &QuarnFuncWidget::signalModifyResult);

    // Past the broadcast address of 127.0.0.0/8: refused before any device changes.
    QStringList asked;
    PageFixture::answerDialogs(1, &asked);
    QVERIFY(!m_page->modifyNetParam(QStringLiteral("Start12345"), QStringLiteral("127.255.255.253"), QString(),
                                    QString(), 0, 0, true));
    // Called again without the list, because asked is local to this test.
    PageFixture::answerDialogs(1);
    QCOMPARE(asked, QStringList{QStringLiteral("CorvexPlugin::TipDialogWithButtom")});
    QCOMPARE(cover.count(), 0);
    for (int i : {11, 12, 13, int(kRawMac)})
        QCOMPARE(commands(i), QStringList{});

    QVERIFY(m_page->modifyNetParam(QStringLiteral("Start12345"), QStringLiteral("127.0.76.5"), QString(), QString(), 0,
                                   0, true));
    // The cover is raised and taken away once for the batch, not once per device.
    QCOMPARE(cover.count(), 1);
    QCOMPARE(uncover.count(), 1);
    QCOMPARE(failures.count(), 0);
    // Four addresses in a row from the start address. They are compared as a set, because which
    // device gets which one depends on the order of the rows.
    QSet<QString> expected{QStringLiteral("127.0.76.5"), QStringLiteral("127.0.76.6"), QStringLiteral("127.0.76.7"),
                           QStringLiteral("127.0.76.8")};
    QTRY_COMPARE_WITH_TIMEOUT(
        (QSet<QString>{cell(11, QuarnFuncModel::IpColumn), cell(12, QuarnFuncModel::IpColumn),
                       cell(13, QuarnFuncModel::IpColumn), cell(kRawMac, QuarnFuncModel::IpColumn)}),
        expected, 10000);
    // The mask the user left empty stayed each device's own.
    QCOMPARE(cell(11, QuarnFuncModel::MaskColumn), QStringLiteral("255.0.0.0"));
    // Counting carries into the next part: 254 plus 3 is 257, which becomes 1 with the third part
    // raised by one. An empty start stays empty.
    QCOMPARE(QuarnFuncWidget::getNextIp(QStringLiteral("10.0.0.254"), 3), QStringLiteral("10.0.1.1"));
    QCOMPARE(QuarnFuncWidget::getNextIp(QString(), 1), QString());
}

void TestDiscoveryPage::exportsGuidFiles()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    tick(0);       // activated above with this password
    tick(kNoGuid); // no GUID reset
    tick(3);       // not activated: passed over
    QSignalSpy results(m_page.get(), &QuarnFuncWidget::signalExportGuidFileResult);
    m_page->exportGuidFiles(folder.path(), QStringLiteral("Abcd1234xyz"));
    // The export goes on after the call has returned, and its result arrives through the event
    // loop, hence the wait followed by QTRY_COMPARE.
    m_page->waitForExports();
    QTRY_COMPARE(results.count(), 1);
    // Only the failure is signalled. The file written for device 0 and the passed-over device 3
    // show up in the notice alone.
    QCOMPARE(results.first(), (QVariantList{address(kNoGuid), m_page->getDevice(row(kNoGuid)).port, 1, 0, 8000}));
    const QFileInfoList files = QDir(folder.path()).entryInfoList(QDir::Files);
    QCOMPARE(files.size(), 1);
    // The run's end names the folder, the file and the failure, in the problem's look, and the device passed over.
    const auto *notice = m_page->findChild<TipMessageItem *>(QStringLiteral("guidExportNotice"));
    QTRY_VERIFY(notice->isVisibleTo(m_page.get()));
    QVERIFY(!notice->isNotice());
    // The three-argument form of arg replaces the markers in one pass, so a folder name containing
    // a percent sign and a digit is not taken for a marker. The numbers also allow %3 to stand
    // before %2.
    QCOMPARE(notice->text(),
             QStringLiteral("GUID files exported to %1: 1 written, 1 failed. The failures are listed in "
                            "the error list.\nNot activated, so not exported (1): %3.\n%2")
                 .arg(folder.path(), files.first().fileName(), address(3)));
    QVERIFY(files.first().fileName().startsWith(serial(0) + QLatin1Char('-')));
    QVERIFY(files.first().fileName().endsWith(QStringLiteral(".xml")));
    QCOMPARE(files.first().size(), 128);
    // The mask leaves only the rights of group and others, and none of them may be set.
    QCOMPARE(files.first().permissions()
                 & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup | QFile::WriteOther),
             QFile::Permissions());
}

void TestDiscoveryPage::writesSecurityQuestions()
{
    tick(1); // activated above
    tick(3); // not activated: the device refuses
    QSignalSpy results(m_page.get(), &QuarnFuncWidget::signalExportGuidFileResult);
    // Failures come through the same signal as those of the export. The third value tells them
    // apart: 1 there, 2 here.
    m_page->setSecurityQuestions({{1, QStringLiteral("one")}, {2, QStringLiteral("two")}, {3, QStringLiteral("three")}},
                                 QStringLiteral("Abcd1234xyz"));
    QCOMPARE(results.count(), 1);
    QCOMPARE(results.first().at(0).toString(), address(3));
    QCOMPARE(results.first().at(2).toInt(), 2);
    // The log still begins with the activation, so the last entry is the one to look at.
    QCOMPARE(commands(1).last(), QStringLiteral("setConfig 7"));
}

// The typed login goes with the devices; the pop-up keeps no password once it is handed on.
void TestDiscoveryPage::loginIsHandedOn()
{
    // The fields are found by object name, so renaming them in the form makes the check below
    // fail.
    auto *user = m_page->toolBar()->loginWidget()->findChild<QLineEdit *>(QStringLiteral("editUserName"));
    auto *password = m_page->toolBar()->loginWidget()->findChild<QLineEdit *>(QStringLiteral("editPassword"));
    QVERIFY(user && password);
    user->setText(QStringLiteral("operator"));
    password->setText(QStringLiteral("Secret123"));
    QSignalSpy add(m_page.get(), &QuarnFuncWidget::signalAddToDeviceList);
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onLogin"));
    QCOMPARE(add.count(), 1);
    QCOMPARE(add.first().at(0).toString(), QStringLiteral("operator"));
    QCOMPARE(add.first().at(1).toString(), QStringLiteral("Secret123"));
    QVERIFY(password->text().isEmpty());
}

void TestDiscoveryPage::refreshListsTheFleetAfresh()
{
    // A ticked device had buttons enabled; after the refresh they must be off, because the tick
    // goes with its row.
    tick(30);
    m_page->onManualUpdate();
    // The list is emptied within the call, before the first device can answer again.
    QCOMPARE(m_page->model()->rowCount(), 0);
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: 0"));
    QCOMPARE(switchable(), (QList<bool>{false, false, false, false, false}));
    QTRY_COMPARE_WITH_TIMEOUT(m_page->model()->rowCount(), kFleet, 20000);
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(kFleet));
}

// Creates the QApplication that widgets need. The moc file is included below because the class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestDiscoveryPage)
#include "tst_discovery_page.moc"
