// The discovery page under a flood of announces from one peer on loopback: every device listed once, numbered and
// counted; the tick state (header box, ticked count, tool bar) right while rows keep coming; a known MAC that
// reports a new serial keeps its one row and shows the new serial; goodbyes take rows and their ticks away, many
// scattered ones too; a full list turns new devices away with a notice and keeps its rows; announces the page drops
// take no place in the list; a device that changes to a record the page drops, or says goodbye, leaves no row
// behind; new devices are listed while goodbyes flow; a search by ID follows the IDs as rows go; the device count
// shows five digits whole.
#include "PageFixture.h"
#include "QuarnFloodPeer.h"
#include "TestTime.h"

#include "controller/QuarnCommon/QuarnDeviceCache.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/Tips/TipMessageItem.h"

#include "kalui/HeaderView.h"

#include <QLabel>
#include <QScrollBar>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>

using namespace CorvexPlugin;

class TestDiscoveryFlood : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void floodIsListedWithTicksKept();
    void knownMacWithNewSerialKeepsItsRow();
    void goodbyesTakeRowsAndTicks();
    void manyScatteredGoodbyesLeaveTheRightRows();
    void fullListTurnsNewDevicesAway();
    void droppedAnnouncesTakeNoPlace();
    void refusedChangeOrGoodbyeLeavesNoGhost();
    void newDevicesAreListedWhileGoodbyesFlow();
    void searchByIdFollowsRemovals();
    void deviceCountShowsFiveDigits_data();
    void deviceCountShowsFiveDigits();

private:
    static constexpr int kFlood = 3000;
    static constexpr int kPerSecond = 3000;

    QuarnFuncModel *model() const { return m_page->model(); }
    kalui::HeaderView *header() const { return m_page->view()->headerView(); }
    void clickHeaderBox()
    {
        QTest::mouseClick(header()->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header()->sectionViewportPosition(0) + 14, header()->height() / 2));
    }
    static QString mac(int i) { return QString::fromStdString(QuarnFloodPeer::macOf(i)); }
    static QString serial(int i) { return QString::asprintf("FL%08d", i); }
    TipMessageItem *limitNotice() const
    {
        return m_page->findChild<TipMessageItem *>(QStringLiteral("deviceLimitNotice"));
    }
    // Discovery started again, so that the library reads its settings anew; the devices it knows stay. Its new
    // socket asks at once, and the peer answers there from then on.
    void restartDiscovery()
    {
        m_page->stop();
        QVERIFY(m_page->start());
        QVERIFY(m_peer.waitForInquiry(TestTime::bound(5000)));
    }
    int row(int i) const { return model()->rowOf(mac(i)); }
    void tick(int i, bool on = true) { PageFixture::tick(model(), row(i), on); }
    QString cell(int r, int column) const { return model()->text(r, column); }
    // Counted the slow way, to hold the page's own count against.
    int tickedRows() const
    {
        int ticked = 0;
        for (int r = 0; r < model()->rowCount(); ++r)
            ticked += model()->index(r, QuarnFuncModel::CheckColumn).data(Qt::CheckStateRole) == Qt::Checked;
        return ticked;
    }
    // Add, Active, Reset Password, Modify Network, One Key Operate.
    QList<bool> switchable() const
    {
        const auto enabled = [this](QuarnOperateType code) { return m_page->toolBar()->button(code)->isEnabled(); };
        return {m_page->toolBar()->addButton()->isEnabled(), enabled(QuarnOperateType::Active),
                enabled(QuarnOperateType::ResetPassword), enabled(QuarnOperateType::ModifyNetwork),
                enabled(QuarnOperateType::OneKeyOperate)};
    }
    void checkNumbering()
    {
        for (int r = 0; r < model()->rowCount(); ++r)
            QCOMPARE(cell(r, QuarnFuncModel::IdColumn), QString::asprintf("%03d", r + 1));
    }

    TestProgramFolder m_home;
    QuarnFloodPeer m_peer;
    std::unique_ptr<QuarnFuncWidget> m_page;
};

void TestDiscoveryFlood::initTestCase()
{
    QVERIFY(PageFixture::prepareHome(m_home));
    QVERIFY(m_peer.open());
    qputenv("CORVEX_QUARN_TARGETS", ("127.0.0.1:" + std::to_string(m_peer.port())).c_str());
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "600000"); // the first inquiry starts the flood; no device expires
    qputenv("CORVEX_QUARN_OFFLINE_MS", "6000000");
    m_page = std::make_unique<QuarnFuncWidget>();
    m_page->resize(1400, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY(m_page->start());
}

void TestDiscoveryFlood::cleanupTestCase()
{
    m_page->stop();
    m_page.reset();
}

void TestDiscoveryFlood::floodIsListedWithTicksKept()
{
    m_peer.start(kFlood, kPerSecond);
    // Ticked while rows keep coming: the header box ticks every row listed so far, and the rows after come unticked.
    QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() >= 300, TestTime::bound(20000));
    QVERIFY(model()->rowCount() < kFlood);
    clickHeaderBox();
    const int tickedAtClick = model()->rowCount();
    QCOMPARE(m_page->checkedCount(), tickedAtClick);
    QCOMPARE(header()->checkState(), Qt::Checked);

    QCOMPARE(m_peer.wait(), kFlood);
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), kFlood, TestTime::bound(20000));
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(kFlood));
    QSet<int> rows;
    for (int i = 0; i < kFlood; ++i) {
        const int r = row(i);
        QVERIFY2(r >= 0, qPrintable(mac(i)));
        QCOMPARE(cell(r, QuarnFuncModel::SerialColumn), QString::asprintf("FL%08d", i));
        QCOMPARE(cell(r, QuarnFuncModel::MacColumn), mac(i));
        rows.insert(r);
    }
    QCOMPARE(rows.size(), kFlood);
    checkNumbering();

    QCOMPARE(tickedRows(), tickedAtClick);
    QCOMPARE(m_page->checkedCount(), tickedAtClick);
    QCOMPARE(m_page->getCheckedDevices().size(), tickedAtClick);
    QCOMPARE(header()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(switchable(), (QList<bool>{true, false, false, true, true})); // activated and not: as activated

    // With a search the box speaks for the rows in sight.
    m_page->toolBar()->setSearchText(QString::asprintf("FL%08d", kFlood - 1));
    QCOMPARE(m_page->proxyModel()->rowCount(), 1);
    QCOMPARE(header()->checkState(), Qt::Unchecked);
    m_page->toolBar()->setSearchText(QString::asprintf("FL%08d", 0));
    QCOMPARE(header()->checkState(), Qt::Checked);
    m_page->toolBar()->setSearchText(QString());
    QCOMPARE(header()->checkState(), Qt::PartiallyChecked);

    clickHeaderBox();
    QCOMPARE(header()->checkState(), Qt::Checked);
    QCOMPARE(m_page->checkedCount(), kFlood);
    QCOMPARE(tickedRows(), kFlood);
    m_page->uncheckAll();
    QCOMPARE(header()->checkState(), Qt::Unchecked);
    QCOMPARE(m_page->checkedCount(), 0);
    QCOMPARE(tickedRows(), 0);
    QCOMPARE(switchable(), (QList<bool>{false, false, false, false, false}));
}

void TestDiscoveryFlood::knownMacWithNewSerialKeepsItsRow()
{
    const int i = 5;
    const int before = row(i);
    tick(i);
    QUARN_DEVICE_INFO_V40 renamed = QuarnFloodPeer::device(i);
    std::strcpy(renamed.serialNumber, "RENAMED-5");
    QVERIFY(m_peer.announce(renamed));
    QTRY_COMPARE_WITH_TIMEOUT(cell(row(i), QuarnFuncModel::SerialColumn), QStringLiteral("RENAMED-5"),
                              TestTime::bound(10000));
    QCOMPARE(row(i), before);
    QCOMPARE(model()->rowCount(), kFlood);
    int withMac = 0;
    for (int r = 0; r < model()->rowCount(); ++r) {
        withMac += cell(r, QuarnFuncModel::MacColumn) == mac(i);
        QVERIFY(cell(r, QuarnFuncModel::SerialColumn) != QStringLiteral("FL00000005"));
    }
    QCOMPARE(withMac, 1);
    QCOMPARE(quarnText(m_page->getDevice(row(i)).serialNumber), QStringLiteral("RENAMED-5"));
    QCOMPARE(m_page->checkedCount(), 1);
    QCOMPARE(quarnText(m_page->getCheckedDevices().first().serialNumber), QStringLiteral("RENAMED-5"));
    tick(i, false);

    // A ticked device that reports itself activated moves the tool bar with it.
    tick(3); // not activated
    QCOMPARE(switchable(), (QList<bool>{false, true, false, false, true}));
    QUARN_DEVICE_INFO_V40 activated = QuarnFloodPeer::device(3);
    activated.notActivated = 0;
    QVERIFY(m_peer.announce(activated));
    QTRY_COMPARE_WITH_TIMEOUT(cell(row(3), QuarnFuncModel::ActivateColumn), QStringLiteral("Activated"),
                              TestTime::bound(10000));
    QCOMPARE(switchable(), (QList<bool>{true, false, true, true, true}));
    tick(3, false);
}

void TestDiscoveryFlood::goodbyesTakeRowsAndTicks()
{
    for (int i : {10, 2000, 2500})
        tick(i);
    QCOMPARE(m_page->checkedCount(), 3);
    int gone = 0;
    for (int i = 0; i < 100; ++i)
        gone += m_peer.announce(QuarnFloodPeer::device(i), true);
    gone += m_peer.announce(QuarnFloodPeer::device(2000), true);
    QCOMPARE(gone, 101);
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), kFlood - 101, TestTime::bound(10000));
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(kFlood - 101));
    QCOMPARE(row(5), -1); // by its MAC, though it reported another serial
    QCOMPARE(row(10), -1);
    QCOMPARE(row(2000), -1);
    QCOMPARE(cell(row(2500), QuarnFuncModel::SerialColumn), QStringLiteral("FL00002500"));
    QCOMPARE(m_page->checkedCount(), 1);
    QCOMPARE(tickedRows(), 1);
    QCOMPARE(header()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(switchable(), (QList<bool>{true, false, true, true, true}));
    checkNumbering();
}

// Goodbyes of every other device from 101 on, ticked ones among them: the rest keep their order and get places
// 001 onwards, and the header box, the ticked count and the tool bar count only the ticked rows that stayed. The view
// keeps its scroll position and the selected rows that stayed; the current row, gone, passes to the row above it.
void TestDiscoveryFlood::manyScatteredGoodbyesLeaveTheRightRows()
{
    QVector<int> before;
    for (int r = 0; r < model()->rowCount(); ++r)
        before.append(cell(r, QuarnFuncModel::SerialColumn).mid(2).toInt());
    QuarnFuncView *view = m_page->view();
    const auto viewIndex = [this](int i) {
        return m_page->proxyModel()->mapFromSource(model()->index(row(i), QuarnFuncModel::SerialColumn));
    };
    const auto selected = [this, view] {
        QList<int> devices;
        for (const QModelIndex &index : view->selectionModel()->selectedRows(QuarnFuncModel::SerialColumn))
            devices << index.data().toString().mid(2).toInt();
        std::sort(devices.begin(), devices.end());
        return devices;
    };
    view->selectionModel()->select(QItemSelection(viewIndex(1300), viewIndex(1309)),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->selectionModel()->setCurrentIndex(viewIndex(1201), QItemSelectionModel::NoUpdate);
    QCOMPARE(selected().size(), 10);
    view->scrollTo(viewIndex(600), QAbstractItemView::PositionAtTop);
    const int scrolled = view->verticalScrollBar()->value();
    QVERIFY(scrolled > 0);
    for (int i : {101, 103, 2999}) // going
        tick(i);
    for (int i : {102, 2998}) // staying: 102 not activated, 2500 and 2998 activated
        tick(i);
    QCOMPARE(m_page->checkedCount(), 6);
    int gone = 0;
    QSet<int> going;
    for (int i = 101; i < kFlood; i += 2) {
        gone += m_peer.announce(QuarnFloodPeer::device(i), true);
        going.insert(i);
    }
    QCOMPARE(gone, going.size());
    QVector<int> after;
    for (int i : before) {
        if (!going.contains(i))
            after.append(i);
    }
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), after.size(), TestTime::bound(10000));
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(after.size()));
    for (int r = 0; r < after.size(); ++r) {
        QCOMPARE(cell(r, QuarnFuncModel::SerialColumn).mid(2).toInt(), after[r]);
        QCOMPARE(row(after[r]), r);
    }
    checkNumbering();
    QCOMPARE(tickedRows(), 3);
    QCOMPARE(m_page->checkedCount(), 3);
    QCOMPARE(m_page->getCheckedDevices().size(), 3);
    QCOMPARE(header()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(switchable(), (QList<bool>{true, false, false, true, true})); // activated and not: as activated
    // The view, sorted by ID, shows model order.
    for (int r = 0; r < m_page->proxyModel()->rowCount(); ++r)
        QCOMPARE(m_page->proxyModel()->index(r, QuarnFuncModel::IdColumn).data().toString(),
                 QString::asprintf("%03d", r + 1));
    QCOMPARE(view->verticalScrollBar()->value(), scrolled);
    QCOMPARE(selected(), (QList<int>{1300, 1302, 1304, 1306, 1308}));
    QCOMPARE(view->currentIndex().row(), viewIndex(1200).row());
    view->selectionModel()->clear();
    view->scrollToTop();
    m_page->uncheckAll();
}

// The library and the page hold a few devices more than listed now: of six new devices three are listed, the
// others are turned away with a notice in sight while the rows stay; a device gone makes room again.
void TestDiscoveryFlood::fullListTurnsNewDevicesAway()
{
    const int listed = model()->rowCount();
    const int limit = listed + 3;
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(limit));
    restartDiscovery();
    QVERIFY(!limitNotice()->isVisible());
    const QString firstSerial = cell(0, QuarnFuncModel::SerialColumn);
    for (int i = 5000; i < 5006; ++i)
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(i)));
    // Reported after those six: once the row shows it, all six have been dealt with.
    QUARN_DEVICE_INFO_V40 marker = QuarnFloodPeer::device(2500);
    std::strcpy(marker.serialNumber, "MARKER");
    QVERIFY(m_peer.announce(marker));
    QTRY_COMPARE_WITH_TIMEOUT(cell(row(2500), QuarnFuncModel::SerialColumn), QStringLiteral("MARKER"),
                              TestTime::bound(10000));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), limit, TestTime::bound(10000));
    for (int i = 5000; i < 5003; ++i)
        QVERIFY2(row(i) >= 0, qPrintable(mac(i)));
    for (int i = 5003; i < 5006; ++i)
        QCOMPARE(row(i), -1);
    QCOMPARE(cell(0, QuarnFuncModel::SerialColumn), firstSerial);
    QVERIFY(limitNotice()->isVisible());
    QCOMPARE(limitNotice()->text(),
             QStringLiteral("The list is full: it holds at most %1 devices. Further devices "
                            "found are not listed until some of these have gone.")
                 .arg(limit));
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(limit));

    // The page guards its own bound too, whatever the library reports: the record is refused at once, and rows are
    // built from cached records only.
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onDeviceLogin",
                                      Q_ARG(QUARN_DEVICE_INFO_V40, QuarnFloodPeer::device(6000))));
    QVERIFY(!m_page->deviceCache()->containsMac(mac(6000)));
    QCOMPARE(m_page->deviceCache()->size(), limit);
    QCOMPARE(model()->rowCount(), limit);

    // One goes: the notice goes, and a device turned away is listed at its next announce.
    QVERIFY(m_peer.announce(QuarnFloodPeer::device(5000), true));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), limit - 1, TestTime::bound(10000));
    QVERIFY(!limitNotice()->isVisible());
    QVERIFY(m_peer.announce(QuarnFloodPeer::device(5004)));
    QTRY_VERIFY_WITH_TIMEOUT(row(5004) >= 0, TestTime::bound(10000));
    QVERIFY(limitNotice()->isVisible());

    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
    restartDiscovery();
    QVERIFY(!limitNotice()->isVisible());
}

// Announces the page drops (an acceptance value other than 0 or 1, a description starting with "KZP") take no place
// in the library's list or the page's: with room for ten more devices, a hundred of them and then ten real devices
// come; the ten are listed and the list is full.
void TestDiscoveryFlood::droppedAnnouncesTakeNoPlace()
{
    const int limit = model()->rowCount() + 10;
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(limit));
    restartDiscovery();
    for (int i = 7000; i < 7100; ++i) {
        QUARN_DEVICE_INFO_V40 dropped = QuarnFloodPeer::device(i);
        if (i % 2)
            dropped.acceptanceValue = 2;
        else
            std::strcpy(dropped.description, "KZP-7000");
        QVERIFY(m_peer.announce(dropped));
    }
    for (int i = 7100; i < 7110; ++i)
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(i)));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), limit, TestTime::bound(10000));
    // The last ten rows are the ten real devices, in the order they came, numbered on from the rows before.
    for (int n = 0; n < 10; ++n) {
        QCOMPARE(cell(limit - 10 + n, QuarnFuncModel::SerialColumn), serial(7100 + n));
        QCOMPARE(cell(limit - 10 + n, QuarnFuncModel::IdColumn), QString::asprintf("%03d", limit - 9 + n));
    }
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(limit));
    QVERIFY(limitNotice()->isVisible());

    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
    restartDiscovery();
    QVERIFY(!limitNotice()->isVisible());
}

// The list is full. Of its newest four devices, two send a record with an acceptance value the page does not take
// (2, -1), one of them says goodbye too, and one says goodbye with such a record: the library forgets all four and
// so does the page: their rows and records go, the notice with them, and four new devices are listed in their
// place.
void TestDiscoveryFlood::refusedChangeOrGoodbyeLeavesNoGhost()
{
    const int listed = model()->rowCount();
    const int limit = listed + 4;
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(limit));
    restartDiscovery();
    for (int i = 8000; i < 8004; ++i)
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(i)));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), limit, TestTime::bound(10000));
    QVERIFY(limitNotice()->isVisible());
    const auto refused = [](int i, int acceptance) {
        QUARN_DEVICE_INFO_V40 record = QuarnFloodPeer::device(i);
        record.acceptanceValue = acceptance;
        return record;
    };
    QVERIFY(m_peer.announce(refused(8000, 2)));
    QVERIFY(m_peer.announce(refused(8001, -1)));
    QVERIFY(m_peer.announce(refused(8002, 2)));
    QVERIFY(m_peer.announce(QuarnFloodPeer::device(8002), true));
    QVERIFY(m_peer.announce(refused(8003, 2), true));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), listed, TestTime::bound(10000));
    for (int i = 8000; i < 8004; ++i) {
        QCOMPARE(row(i), -1);
        QVERIFY(!m_page->deviceCache()->containsMac(mac(i)));
    }
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(listed));
    QVERIFY(!limitNotice()->isVisible());
    checkNumbering();

    for (int i = 8004; i < 8008; ++i)
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(i)));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), limit, TestTime::bound(10000));
    for (int n = 0; n < 4; ++n)
        QCOMPARE(cell(listed + n, QuarnFuncModel::SerialColumn), serial(8004 + n));
    QVERIFY(limitNotice()->isVisible());

    for (int i = 8004; i < 8008; ++i)
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(i), true));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), listed, TestTime::bound(10000));
    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
    restartDiscovery();
}

// Listed devices say goodbye one every 50 ms, for up to 15 s. A new device announced meanwhile is listed while the
// goodbyes still come, and the rows of those that said goodbye go.
void TestDiscoveryFlood::newDevicesAreListedWhileGoodbyesFlow()
{
    QVector<int> leaving;
    for (int i = 2000; i < kFlood && leaving.size() < 300; ++i) {
        if (row(i) >= 0)
            leaving << i;
    }
    QCOMPARE(leaving.size(), 300);
    const int listed = model()->rowCount();
    int sent = 0;
    QTimer goodbyes;
    QVERIFY(QObject::connect(&goodbyes, &QTimer::timeout, [&] {
        if (sent < leaving.size() && m_peer.announce(QuarnFloodPeer::device(leaving[sent]), true))
            ++sent;
    }));
    goodbyes.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(model()->rowCount() < listed, TestTime::bound(10000));
    constexpr int kNew = 9000;
    QVERIFY(m_peer.announce(QuarnFloodPeer::device(kNew)));
    QTRY_VERIFY_WITH_TIMEOUT(row(kNew) >= 0 || sent == leaving.size(), TestTime::bound(20000));
    const int sentWhenListed = sent;
    goodbyes.stop();
    QVERIFY2(row(kNew) >= 0 && sentWhenListed < leaving.size(),
             qPrintable(QStringLiteral("listed after %1 of %2 goodbyes").arg(sentWhenListed).arg(leaving.size())));
    QTRY_COMPARE_WITH_TIMEOUT(model()->rowCount(), listed - sent + 1, TestTime::bound(10000));
    for (int n = 0; n < sent; ++n)
        QCOMPARE(row(leaving[n]), -1);
    QCOMPARE(cell(model()->rowCount() - 1, QuarnFuncModel::SerialColumn), serial(kNew));
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(listed - sent + 1));
    checkNumbering();
}

// A search for "005" shows the rows whose texts hold it, the ID among them. When the first row's device leaves,
// every row after it moves up: the search then shows the device now numbered 005, and no longer the one now 004.
void TestDiscoveryFlood::searchByIdFollowsRemovals()
{
    const QString search = QStringLiteral("005");
    const auto inSight = [this] {
        QStringList rows;
        const QAbstractItemModel *view = m_page->proxyModel();
        for (int r = 0; r < view->rowCount(); ++r)
            rows << view->index(r, QuarnFuncModel::IdColumn).data().toString() + QLatin1Char(' ')
                    + view->index(r, QuarnFuncModel::SerialColumn).data().toString();
        return rows;
    };
    const auto holding = [this, &search] {
        QStringList rows;
        for (int r = 0; r < model()->rowCount(); ++r) {
            for (int column = 0; column < QuarnFuncModel::ColumnCount; ++column) {
                if (cell(r, column).contains(search, Qt::CaseInsensitive)) {
                    rows << cell(r, QuarnFuncModel::IdColumn) + QLatin1Char(' ')
                            + cell(r, QuarnFuncModel::SerialColumn);
                    break;
                }
            }
        }
        return rows;
    };
    m_page->toolBar()->setSearchText(search);
    QCOMPARE(inSight(), holding());
    const QString nextFifth = QStringLiteral("005 ") + cell(5, QuarnFuncModel::SerialColumn);
    const int first = cell(0, QuarnFuncModel::SerialColumn).mid(2).toInt();
    QVERIFY(m_peer.announce(QuarnFloodPeer::device(first), true));
    QTRY_COMPARE_WITH_TIMEOUT(row(first), -1, TestTime::bound(10000));
    QVERIFY(inSight().contains(nextFifth));
    QCOMPARE(inSight(), holding());
    m_page->toolBar()->setSearchText(QString());
    QCOMPARE(m_page->proxyModel()->rowCount(), model()->rowCount());
}

void TestDiscoveryFlood::deviceCountShowsFiveDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("English") << QStringLiteral("Total number: 50000");
    QTest::newRow("Chinese") << QStringLiteral("设备总数: 50000");
    QTest::newRow("six digits") << QStringLiteral("Total number: 100000");
}

void TestDiscoveryFlood::deviceCountShowsFiveDigits()
{
    QFETCH(QString, text);
    m_page->toolBar()->setTotalNumberText(text);
    auto *label = m_page->toolBar()->findChild<QLabel *>(QStringLiteral("deviceCountsLabel"));
    QVERIFY(label);
    QTRY_VERIFY2(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(text),
                 qPrintable(QStringLiteral("%1 of %2")
                                .arg(label->contentsRect().width())
                                .arg(label->fontMetrics().horizontalAdvance(text))));
    QVERIFY(label->isVisible());
}

QTEST_MAIN(TestDiscoveryFlood)
#include "tst_discovery_flood.moc"
