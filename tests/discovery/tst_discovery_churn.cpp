// The discovery page under random churn, as the handler hands reports over: devices come, change, go and come back,
// the list reaches its bound, the user ticks, selects, searches, sorts by each column and refreshes meanwhile. The
// page's model and its search proxy keep the model rules throughout, and once the passes have run the rows are
// exactly the devices known, numbered by place, the search shows exactly the rows whose texts hold it, the view's
// order follows the sort, and the counts and the full-list notice agree with the rows.
#include "PageFixture.h"
#include "TestTime.h"

#include "controller/QuarnCommon/QuarnDeviceCache.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"
#include "kalui/HeaderView.h"
#include "ui/Common/DeviceList/MutilColumnFilterProxyModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/Tips/TipMessageItem.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QMap>
#include <QRandomGenerator>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace CorvexPlugin;

namespace {

// The pool is larger than the limit, so a login can still arrive for an unknown device while the
// list is full.
constexpr int kDevices = 400;
constexpr int kLimit = 300;

// The upper-case, dashed text is also the key used in `known` and compared with the model's
// macKey(). Device 300 is 0x12C and gives C0-FF-EE-00-01-2C; deviceOf() reverses it.
QString macOf(int i)
{
    return QString::asprintf("C0-FF-EE-%02X-%02X-%02X", (i >> 16) & 0xff, (i >> 8) & 0xff, i & 0xff);
}

// Device i in its version-th form: the serial, address and activation move with the version.
QUARN_DEVICE_INFO_V40 device(int i, int version)
{
    QUARN_DEVICE_INFO_V40 r{};
    std::strcpy(r.macAddress, macOf(i).toLatin1().constData());
    std::snprintf(r.serialNumber, sizeof(r.serialNumber), "CH%05d-%d", i, version);
    const QByteArray address = QStringLiteral("10.%1.%2.%3").arg(version % 7).arg(i / 250).arg(i % 250 + 1).toLatin1();
    std::strncpy(r.ipv4Address, address.constData(), sizeof(r.ipv4Address) - 1);
    std::strcpy(r.ipv4SubnetMask, "255.0.0.0");
    std::snprintf(r.description, sizeof(r.description), "Cam%d", (i + version) % 5);
    r.port = 8000 + version % 3;
    r.httpPort = static_cast<uint16_t>(version % 4 == 0 ? 0 : 80);
    r.channelCount = 1 + i % 4;
    r.notActivated = static_cast<uint8_t>((i + version) % 3 == 0);
    r.resultKind = 4;
    return r;
}

// As the proxy compares sort keys: a key that is not there sorts after every other.
bool lessThan(const QVariant &a, const QVariant &b)
{
    if (!a.isValid())
        return false;
    if (!b.isValid())
        return true;
    // Integers must be compared as numbers: as text, 10 would come before 9. Two missing keys
    // count as equal, since neither is less than the other.
    if (a.type() == QVariant::Int && b.type() == QVariant::Int)
        return a.toInt() < b.toInt();
    return a.toString() < b.toString();
}

} // namespace

// Drives one page, shared by all seeds, through its slots and widgets, and keeps its own record of
// what the page should hold. The test slot makes the random moves, settled() waits for the page to
// catch up with its cache, and checkPage() compares the page with that record.
class TestDiscoveryChurn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomChurnKeepsThePageRight_data();
    void randomChurnKeepsThePageRight();

private:
    QuarnFuncModel *model() const { return m_page->model(); }
    QSortFilterProxyModel *proxy() const { return m_page->proxyModel(); }
    // The slot is called by name, so a renamed slot or changed argument fails here instead of
    // being missed. A failed QVERIFY leaves only this helper; the caller has to look at
    // currentTestFailed().
    void login(int i, int version)
    {
        QVERIFY(
            QMetaObject::invokeMethod(m_page.get(), "onDeviceLogin", Q_ARG(QUARN_DEVICE_INFO_V40, device(i, version))));
    }
    void logout(int i, int version)
    {
        QUARN_DEVICE_INFO_V40 r = device(i, version);
        r.resultKind = 3;
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onDeviceLogout", Q_ARG(QUARN_DEVICE_INFO_V40, r)));
    }
    void update(int i, int version)
    {
        QUARN_DEVICE_INFO_V40 r = device(i, version);
        r.resultKind = 2;
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onDeviceUpdate", Q_ARG(QUARN_DEVICE_INFO_V40, r)));
    }
    // The slot receives only the column. The order travels through the header's sort indicator,
    // which is therefore set first.
    void sortBy(int column, Qt::SortOrder order)
    {
        m_page->view()->horizontalHeader()->setSortIndicator(column, order);
        QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onSortTable", Q_ARG(int, column)));
    }
    bool settled() const;
    // The last eight characters hold the three bytes macOf() took from the number: 00-01-2C
    // becomes 00012C, which is 300.
    static int deviceOf(const QString &key) { return key.right(8).remove(QLatin1Char('-')).toInt(nullptr, 16); }
    void checkPage(const QMap<QString, int> &known, const QString &search);

    // Members are destroyed in reverse order, so the page goes before its home folder and the
    // testers before the page whose models they watch.
    TestProgramFolder m_home;
    std::unique_ptr<QuarnFuncWidget> m_page;
    std::unique_ptr<QAbstractItemModelTester> m_modelTester;
    std::unique_ptr<QAbstractItemModelTester> m_proxyTester;
    // Kept as members because the page, and so its sort, outlives a single seed; checkPage() needs
    // the sort last asked for.
    int m_sortColumn = QuarnFuncModel::IdColumn;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
};

void TestDiscoveryChurn::initTestCase()
{
    QVERIFY(PageFixture::prepareHome(m_home));
    QuarnHandler::registerMetaTypes();
    // The limit is in the environment before the page is built, so the page cannot start with
    // another one.
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(kLimit));
    m_page = std::make_unique<QuarnFuncWidget>();
    m_page->resize(1400, 500);
    // The page has to be really on screen: checkPage() asks the notice for isVisible(), which is
    // false for any child of a hidden window.
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    // The testers check the model rules on each change signal. In QtTest mode a broken rule fails
    // the running test, which the churn loop then notices.
    m_modelTester = std::make_unique<QAbstractItemModelTester>(model(),
                                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
    m_proxyTester = std::make_unique<QAbstractItemModelTester>(proxy(),
                                                               QAbstractItemModelTester::FailureReportingMode::QtTest);
}

void TestDiscoveryChurn::cleanupTestCase()
{
    // The testers point at models reached through the page, so they are dropped first. Resetting
    // an empty pointer does nothing, so this also works when the setup stopped early.
    m_proxyTester.reset();
    m_modelTester.reset();
    m_page.reset();
    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
}

void TestDiscoveryChurn::randomChurnKeepsThePageRight_data()
{
    QTest::addColumn<quint32>("seed");
    // Fixed seeds make every run draw the same numbers, so a failure can be repeated by its row
    // name.
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u})
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Every cached record has its row showing it (the serial tells the version), and no row is left without one.
bool TestDiscoveryChurn::settled() const
{
    if (model()->rowCount() != m_page->deviceCache()->size())
        return false;
    QUARN_DEVICE_INFO_V40 cached{};
    for (int r = 0; r < model()->rowCount(); ++r) {
        if (!m_page->deviceCache()->getDevice(model()->macKey(r), cached)
            || model()->text(r, QuarnFuncModel::SerialColumn) != quarnText(cached.serialNumber))
            return false;
    }
    return true;
}

void TestDiscoveryChurn::randomChurnKeepsThePageRight()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    QMap<QString, int> known; // MAC key -> version of the record the page should show
    // The page still holds the previous seed's devices; the refresh empties it to match the empty
    // `known`.
    QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onManualUpdate"));
    // The texts hit different columns: cam3 needs a match that ignores case, CH0012 finds the
    // serials of devices 120 to 129, and 10.2. finds addresses whose version leaves 2 when divided
    // by 7.
    const QStringList searches = {QString(),
                                  QStringLiteral("5"),
                                  QStringLiteral("05"),
                                  QStringLiteral("cam3"),
                                  QStringLiteral("CH0012"),
                                  QStringLiteral("10.2."),
                                  QStringLiteral("0")};
    QString search;
    // It grows with each login or update and is not reset between rounds, so no two reports in a
    // seed share a serial and a stale row can be told apart.
    int version = 0;
    for (int round = 0; round < 12; ++round) {
        for (int step = 0; step < 300; ++step) {
            const int i = random.bounded(kDevices);
            const QString key = macOf(i);
            const int what = random.bounded(100);
            if (what < 35) {
                // Only what the library reports: a device it knows is not new again.
                if (!known.contains(key)) {
                    ++version;
                    login(i, version);
                    // At the limit the page is expected to turn the device away. It stays out of
                    // `known`, so a later step may report it as new again.
                    if (known.size() < kLimit)
                        known.insert(key, version);
                }
            } else if (what < 55) {
                if (known.contains(key)) {
                    logout(i, known.value(key));
                    known.remove(key);
                }
            } else if (what < 70) {
                if (known.contains(key)) {
                    ++version;
                    update(i, version);
                    known.insert(key, version);
                }
            } else if (what < 78) {
                const int rows = proxy()->rowCount();
                if (rows > 0) {
                    // Ticking goes through the proxy, as from the view, so the row drawn is a
                    // visible one and has to be mapped back to the right source row.
                    const QModelIndex box = proxy()->index(random.bounded(rows), QuarnFuncModel::CheckColumn);
                    proxy()->setData(box, box.data(Qt::CheckStateRole) == Qt::Checked ? Qt::Unchecked : Qt::Checked,
                                     Qt::CheckStateRole);
                }
            } else if (what < 84) {
                const int rows = proxy()->rowCount();
                if (rows > 0) {
                    const QModelIndex cell = proxy()->index(random.bounded(rows), random.bounded(22));
                    m_page->view()->selectionModel()->setCurrentIndex(
                        cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                }
            } else if (what < 88) {
                search = searches.at(random.bounded(searches.size()));
                m_page->toolBar()->setSearchText(search);
            } else if (what < 92) {
                // Stored before sorting, as checkPage() judges the view's order by these two.
                m_sortColumn = random.bounded(QuarnFuncModel::ColumnCount);
                m_sortOrder = random.bounded(2) ? Qt::AscendingOrder : Qt::DescendingOrder;
                sortBy(m_sortColumn, m_sortOrder);
            } else if (what < 93) {
                QVERIFY(QMetaObject::invokeMethod(m_page.get(), "onManualUpdate"));
                known.clear();
            } else {
                // The other steps pile up changes without running the event loop. Letting it run
                // at random points makes pending work meet the list in many half-changed states.
                QCoreApplication::processEvents();
            }
            // Failures inside the helpers or reported by the testers do not leave this function by
            // themselves, so the run is stopped here.
            if (QTest::currentTestFailed())
                return;
        }
        // Runs the event loop until rows and cache agree, as the checks below need a page at rest.
        QTRY_VERIFY_WITH_TIMEOUT(settled(), TestTime::bound(10000));
        checkPage(known, search);
        if (QTest::currentTestFailed() || known.isEmpty())
            return;
        // A search by ID, then the first row's device goes: every row after it takes a new ID, some into sight and
        // some out of it.
        search = QStringLiteral("05");
        m_page->toolBar()->setSearchText(search);
        // Row 0 of the source model, whatever the view's sort. With it gone, ID 006 becomes 005
        // and comes into sight, while 050 becomes 049 and drops out unless another column holds
        // the text. The key is read before the row disappears.
        const QString first = model()->macKey(0);
        logout(deviceOf(first), known.value(first));
        known.remove(first);
        QTRY_VERIFY_WITH_TIMEOUT(settled(), TestTime::bound(10000));
        checkPage(known, search);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestDiscoveryChurn::checkPage(const QMap<QString, int> &known, const QString &search)
{
    // Equal counts, each row's key being known and rowOf() returning that same row together prove
    // the rows are exactly the known devices: two rows sharing a key could not both pass.
    QCOMPARE(model()->rowCount(), known.size());
    QCOMPARE(m_page->deviceCache()->size(), known.size());
    int ticked = 0;
    int tickedNotActivated = 0;
    QVector<int> shouldShow;
    for (int r = 0; r < model()->rowCount(); ++r) {
        const QString key = model()->macKey(r);
        QVERIFY2(known.contains(key), qPrintable(QStringLiteral("ghost row %1 %2").arg(r).arg(key)));
        QCOMPARE(model()->rowOf(key), r);
        QCOMPARE(model()->text(r, QuarnFuncModel::IdColumn), QString::asprintf("%03d", r + 1));
        const int i = deviceOf(key);
        // The version in the serial shows that the row has the latest report, not merely the right
        // device. The cache is held to the same serial below.
        QCOMPARE(model()->text(r, QuarnFuncModel::SerialColumn), QString::asprintf("CH%05d-%d", i, known.value(key)));
        QUARN_DEVICE_INFO_V40 cached{};
        QVERIFY(m_page->deviceCache()->getDevice(key, cached));
        QCOMPARE(quarnText(cached.serialNumber), QString::asprintf("CH%05d-%d", i, known.value(key)));
        if (model()->isChecked(r)) {
            ++ticked;
            tickedNotActivated += model()->isNotActivated(r);
        }
        // The expected result is worked out from the row texts alone, independently of the proxy.
        // Column 0 is left out, and the loop ends at the first match.
        bool holds = search.isEmpty();
        for (int column = 1; column < QuarnFuncModel::ColumnCount && !holds; ++column)
            holds = model()->text(r, column).contains(search, Qt::CaseInsensitive);
        if (holds)
            shouldShow << r;
    }
    QCOMPARE(m_page->checkedCount(), ticked);
    QCOMPARE(model()->checkedNotActivatedCount(), tickedNotActivated);
    // The total counts all known devices, including those the search hides.
    QCOMPARE(m_page->toolBar()->totalNumberText(), QStringLiteral("Total number: %1").arg(known.size()));
    auto *notice = m_page->findChild<TipMessageItem *>(QStringLiteral("deviceLimitNotice"));
    // The notice has to show at exactly 300 devices and be gone again at 299.
    QCOMPARE(notice->isVisible(), known.size() >= kLimit);

    QVector<int> shown;
    int tickedInSight = 0;
    for (int r = 0; r < proxy()->rowCount(); ++r) {
        shown << proxy()->mapToSource(proxy()->index(r, 0)).row();
        tickedInSight += model()->isChecked(shown.last()) ? 1 : 0;
    }
    // The header box reflects visible rows only. Testing for zero first matters when the search
    // shows nothing: 0 of 0 is unchecked, not checked. 3 ticked of 10 gives the partial state.
    const Qt::CheckState box = tickedInSight == 0 ? Qt::Unchecked
        : tickedInSight == proxy()->rowCount()    ? Qt::Checked
                                                  : Qt::PartiallyChecked;
    QCOMPARE(m_page->view()->headerView()->checkState(), box);
    // `shown` is in view order while `shouldShow` was filled by ascending row, so a sorted copy is
    // compared. This catches missing, extra and repeated rows.
    QVector<int> shownSorted = shown;
    std::sort(shownSorted.begin(), shownSorted.end());
    QCOMPARE(shownSorted, shouldShow);
    // The view's order follows the sort: each neighbour in order by the column's sort key.
    const int role = proxy()->sortRole();
    // Sorting by the check column is expected to give ID order, so the ID keys are compared in
    // that case.
    const int column = m_sortColumn == QuarnFuncModel::CheckColumn ? int(QuarnFuncModel::IdColumn) : m_sortColumn;
    for (int r = 1; r < proxy()->rowCount(); ++r) {
        const QVariant a = proxy()->index(r - 1, column).data(role);
        const QVariant b = proxy()->index(r, column).data(role);
        // Only a reversed pair fails, so equal keys may stand in either order: ascending, 7 then 7
        // passes and 9 then 7 does not. Missing keys come last ascending and first descending.
        const bool inOrder = m_sortOrder == Qt::AscendingOrder ? !lessThan(b, a) : !lessThan(a, b);
        QVERIFY2(inOrder,
                 qPrintable(QStringLiteral("column %1 role %2 rows %3/%4: %5 then %6")
                                .arg(column)
                                .arg(role)
                                .arg(r - 1)
                                .arg(r)
                                .arg(a.toString(), b.toString())));
    }
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDiscoveryChurn)
#include "tst_discovery_churn.moc"
