// Ticks out of sight on the device page: before a run that changes devices, ticked rows scrolled out of the table's
// area, on other pages or hidden by a filter are named ("N devices are ticked, M of them out of sight. Go on with all
// N?"); declined, nothing runs, agreed, the command's own question follows and the run reaches all N devices. Rows in
// sight whose tick column has scrolled away sideways are not named. Delete asks so too before its own question.
#include "WindowControls.h"
#include "WindowFleet.h"
#include "LoopbackSubnets.h"
#include "ReadableRows.h"

#include "ui/Common/DeviceList/TicksOutOfSight.h"
#include "ui/MainWidget/CorvexWidget/DeviceTableStore.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/MainWindow.h"

#include "Ovrin.h"
#include "kalui/HeaderView.h"
#include "kalui/TableView.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using namespace CorvexPlugin;

namespace {
constexpr int kDevices = 10;
constexpr int kPageRows = 4;
const char *const kPassword = "Ticks-Pass12";
} // namespace

class TestMainwindowHiddenTicks : public QObject, public WindowFleet
{
    Q_OBJECT

private:
    QStringList m_tips;
    int m_answer = 1;
    QList<int> m_nextAnswers; // taken before m_answer, one a question
    QStringList m_addresses;
    QSize m_windowSize;

    DeviceMultiPageTableView *table() const { return page()->tableView(); }
    kalui::HeaderView *header() const { return table()->GetTableView()->headerView(); }
    void untickAll()
    {
        for (int row = 0; row < model()->rowCount(); ++row)
            PageFixture::tick(model(), row, false);
    }
    // The header's check box ticks the rows of the page shown.
    void clickHeaderBox() { QTest::mouseClick(header()->viewport(), Qt::LeftButton, Qt::NoModifier, headerBox()); }
    QPoint headerBox() const { return QPoint(14, header()->height() / 2); }
    void clickPageButton(const char *name)
    {
        auto *button = table()->findChild<QPushButton *>(QLatin1String(name));
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // The devices whose clock was set, sorted.
    QStringList timed()
    {
        QStringList addresses;
        for (const QString &address : m_addresses) {
            const QByteArray latin = address.toLatin1();
            if (read(latin.constData(),
                     [](devsim::DeviceState &d) { return d.record(OVRIN_GET_TIMECFG, 0) != nullptr; }))
                addresses << address;
        }
        addresses.sort();
        return addresses;
    }
    // Rows the table's area shows whole, from their top to their bottom.
    int shownRows() const
    {
        const kalui::TableView *view = table()->GetTableView();
        int shown = 0;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            shown += view->viewport()->rect().contains(view->visualRect(view->model()->index(row, 0))) ? 1 : 0;
        return shown;
    }
    // Whether TicksOutOfSight counts a row of the table as out of sight.
    bool countedOutOfSight(int row) const
    {
        const kalui::TableView *view = table()->GetTableView();
        return TicksOutOfSight::count(view, {view->model()->index(row, DeviceListModel::CheckColumn)}) == 1;
    }
    // Checks that every row counted in sight is one the user reads, from what the window paints (saved as the
    // screenshot's name under CORVEX_SCREENSHOT_DIR when set); gives how many rows are counted in sight.
    int inSightAndRead(const QString &screenshot) const
    {
        return ReadableRows::inSightAndRead(
            ReadableRows::of(table()->GetTableView(), DeviceListModel::IpColumn, m_window.get(), screenshot),
            [this](int row) { return countedOutOfSight(row); });
    }
    QStringList tickedAddresses() const
    {
        QStringList addresses;
        for (const DeviceInfo &device : page()->getCheckedDevices())
            addresses << device.ip;
        addresses.sort();
        return addresses;
    }
    // Clicks the tool bar's Time entry; the questions asked are kept in m_tips.
    void clickTime()
    {
        m_tips.clear();
        QString why;
        QVERIFY2(WindowControls::click(WindowControls::route(page()->toolBar(), SchoolTime), &why), qPrintable(why));
        QTRY_VERIFY(!m_window->isBusy());
    }
    static QString question(int ticked, int hidden)
    {
        return QStringLiteral("%1 devices are ticked, %2 of them out of sight. Go on with all %1?")
            .arg(ticked)
            .arg(hidden);
    }
    void checkDeclined(int ticked, int hidden)
    {
        m_answer = 0;
        clickTime();
        m_answer = 1;
        QCOMPARE(m_tips.size(), 1);
        QVERIFY2(m_tips.first().contains(question(ticked, hidden)), qPrintable(m_tips.first()));
        runTimeOnFirstTickedAlone();
    }
    // An agreed Time run on the first ticked device alone, the other ticks put back after it. The page's batches
    // share one manager, whose batch ends only once every task it holds is done: when this run ends, a run the
    // declined question had let through would have set the other clocks too.
    void runTimeOnFirstTickedAlone()
    {
        QList<int> rows;
        for (int row = 0; row < model()->rowCount(); ++row) {
            if (model()->isChecked(row))
                rows << row;
        }
        QVERIFY(!rows.isEmpty());
        untickAll();
        PageFixture::tick(model(), rows.first());
        // The tool bar follows the ticks once per turn of the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(WindowControls::route(page()->toolBar(), SchoolTime).button->isEnabled(), 10000);
        clickTime();
        QCOMPARE(timed(), QStringList{model()->deviceInfoAt(rows.first()).ip});
        for (int row : qAsConst(rows))
            PageFixture::tick(model(), row);
    }
    // Clicks the tool bar's Delete; the questions asked are kept in m_tips.
    void clickDelete()
    {
        m_tips.clear();
        QString why;
        QVERIFY2(WindowControls::click(WindowControls::route(page()->toolBar(), DeleteDevice), &why), qPrintable(why));
        QTRY_VERIFY(!m_window->isBusy());
    }
    // Waits for the end of a table job queued behind everything the window has started or posted so far. A deletion
    // runs as such a job, and the store runs one job at a time and hands their table changes over in order: a
    // deletion a declined question had let through has by then left the table and the database.
    void waitForEarlierTableJobs()
    {
        auto *store = page()->findChild<DeviceTableStore *>();
        QVERIFY(store);
        QSignalSpy finished(store, &DeviceTableStore::signalJobFinished);
        QVERIFY(finished.isValid());
        // An empty offline add: a job that changes nothing.
        QTimer::singleShot(0, store, [store] { store->startOfflineAdd({}, false); });
        QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), 20000);
    }
    bool everyDeviceListed()
    {
        if (model()->rowCount() != kDevices)
            return false;
        for (const QString &address : m_addresses) {
            const int port = m_simulator.device(address.toStdString())->sdkPort();
            if (page()->findDeviceRow(address, port) < 0 || !page()->isDeviceInDatabase(address, port))
                return false;
        }
        return true;
    }
    void checkAgreed(const QStringList &ticked)
    {
        clickTime();
        QCOMPARE(m_tips.size(), 2);
        QVERIFY2(m_tips.last().contains(QLatin1String("Are you sure school time?")), qPrintable(m_tips.last()));
        QTRY_COMPARE_WITH_TIMEOUT(timed(), ticked, 10000);
    }

private slots:
    void initTestCase()
    {
        PageFixture::answerDialogsKeepingTexts(&m_answer, &m_tips, &m_nextAnswers);
        for (int host = 1; host <= kDevices; ++host)
            m_addresses << LoopbackSubnet::address(host);
        FleetOptions options;
        options.answerDialogs = false;
        options.kinds = {"camera", "camera", "camera", "camera", "camera", "camera", "recorder", "recorder"};
        QVERIFY2(startFleet(m_addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        QCOMPARE(model()->rowCount(), kDevices);
        table()->SetPageSize(kPageRows);
        QCOMPARE(table()->pageCount(), 3);
        m_windowSize = m_window->size();
    }
    void cleanupTestCase() { stopWindow(); }
    void init()
    {
        m_nextAnswers.clear();
        QVERIFY(WindowControls::spreadErrorList(m_window.get(), false));
        m_window->resize(m_windowSize);
        untickAll();
        page()->setDeviceModelFilter({});
        table()->GetTableView()->setMinimumSize(0, 0);
        table()->GetTableView()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        table()->GetTableView()->horizontalScrollBar()->setValue(0);
        table()->SetPageSize(kPageRows);
        table()->SetCurrentPage(0);
        // The table laid out again at the window's height: the page's rows are shown whole.
        QTRY_COMPARE(shownRows(), kPageRows);
        for (const QString &address : m_addresses) {
            const QByteArray latin = address.toLatin1();
            read(latin.constData(), [](devsim::DeviceState &d) {
                d.reset();
                return 0;
            });
        }
        QVERIFY(timed().isEmpty());
    }

    // The header box ticks one page; ticks on the page left stay. A Time run names them first.
    void ticksOnOtherPagesAreNamed()
    {
        clickHeaderBox();
        QCOMPARE(page()->checkedCount(), kPageRows);
        clickPageButton("CMultiPageTableView_NextBtn");
        QCOMPARE(table()->currentPage(), 1);
        QTRY_COMPARE(header()->checkState(), Qt::Unchecked);
        clickHeaderBox();
        QCOMPARE(page()->checkedCount(), 2 * kPageRows);
        QCOMPARE(page()->hiddenCheckedCount(), kPageRows);
        const QStringList ticked = tickedAddresses();

        checkDeclined(2 * kPageRows, kPageRows);
        checkAgreed(ticked);
    }

    // Only the ticks on the page shown: no question beyond the command's own.
    void ticksInSightAskNothingMore()
    {
        clickHeaderBox();
        QCOMPARE(page()->hiddenCheckedCount(), 0);
        clickTime();
        QCOMPARE(m_tips.size(), 1);
        QVERIFY2(m_tips.first().contains(QLatin1String("Are you sure school time?")), qPrintable(m_tips.first()));
        QTRY_COMPARE_WITH_TIMEOUT(timed(), tickedAddresses(), 10000);
    }

    // The rows in sight scrolled sideways until the tick column has left the table's area: still in sight, so no
    // question beyond the command's own.
    void ticksScrolledSidewaysStayInSight()
    {
        kalui::TableView *view = table()->GetTableView();
        // A table area narrower than the columns, as in a small window.
        view->setFixedWidth(view->columnWidth(0) + view->columnWidth(1) + view->columnWidth(2));
        QTRY_VERIFY(view->horizontalScrollBar()->maximum() > 0);
        clickHeaderBox();
        QCOMPARE(page()->checkedCount(), kPageRows);
        QCOMPARE(page()->hiddenCheckedCount(), 0);
        QScrollBar *bar = view->horizontalScrollBar();
        for (int click = 0; click < 20 && view->columnAt(0) == 0; ++click)
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, QPoint(bar->width() - 4, bar->height() / 2));
        QVERIFY(view->columnAt(0) > 0);
        QCOMPARE(page()->hiddenCheckedCount(), 0);

        clickTime();
        QCOMPARE(m_tips.size(), 1);
        QVERIFY2(m_tips.first().contains(QLatin1String("Are you sure school time?")), qPrintable(m_tips.first()));
        QTRY_COMPARE_WITH_TIMEOUT(timed(), tickedAddresses(), 10000);
    }

    // Ticked rows the model filter hides (ticks taken over by the table, as a resumed run's rows are) are named too.
    void ticksHiddenByAFilterAreNamed()
    {
        table()->SetPageSize(50);
        const QString camera = model()->index(0, DeviceListModel::ModelColumn).data().toString();
        page()->setDeviceModelFilter({camera});
        const int shown = table()->GetTableView()->model()->rowCount();
        QVERIFY(shown > 0 && shown < kDevices);
        PageFixture::tickAll(model());
        QCOMPARE(page()->hiddenCheckedCount(), kDevices - shown);

        checkDeclined(kDevices, kDevices - shown);
        checkAgreed(tickedAddresses());
    }

    // All rows on one page, ticked, then scrolled so that the first ones leave the table's area: those are named.
    void ticksScrolledOutOfTheTableAreNamed()
    {
        table()->SetPageSize(50);
        kalui::TableView *view = table()->GetTableView();
        // A table area lower than the rows, as in a small window.
        view->setFixedHeight(view->horizontalHeader()->height() + 4 * view->rowHeight(0));
        QTRY_VERIFY(view->verticalScrollBar()->maximum() > 0);
        clickHeaderBox();
        QCOMPARE(page()->checkedCount(), kDevices);
        QCOMPARE(page()->hiddenCheckedCount(), kDevices - shownRows());
        QTest::mouseClick(view->verticalScrollBar(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(view->verticalScrollBar()->width() / 2, view->verticalScrollBar()->height() - 4));
        QTRY_VERIFY(view->rowAt(0) > 0);
        const int hidden = kDevices - shownRows();
        QVERIFY(hidden >= kDevices / 2);
        QCOMPARE(page()->hiddenCheckedCount(), hidden);
        const QStringList ticked = tickedAddresses();

        checkDeclined(kDevices, hidden);
        checkAgreed(ticked);
    }

    void rowsAtTheTableEdge_data()
    {
        // The table's area ends at a row: its last pixel row that much past the row's bottom (negative) or, given
        // as shown, that many of the row's own pixel rows past its top.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("past");
        QTest::addColumn<bool>("fromTop");
        QTest::addColumn<int>("inSight");
        QTest::newRow("fourth row ends at the edge") << 3 << 0 << false << 4;
        QTest::newRow("fourth row one pixel past the edge") << 3 << -1 << false << 3;
        QTest::newRow("fifth row's top pixel shown") << 4 << 1 << true << 4;
        QTest::newRow("a sliver of the fifth row") << 4 << 8 << true << 4;
    }
    // All rows on one page, ticked, the table's area ending at or just past a row's edge: a row counts as in sight
    // only when shown whole, and every row counted in sight reads its address in the window.
    void rowsAtTheTableEdge()
    {
        QFETCH(int, row);
        QFETCH(int, past);
        QFETCH(bool, fromTop);
        QFETCH(int, inSight);
        table()->SetPageSize(50);
        kalui::TableView *view = table()->GetTableView();
        const QRect edgeRow = view->visualRect(view->model()->index(row, DeviceListModel::CheckColumn));
        const int height = fromTop ? edgeRow.top() + past : edgeRow.bottom() + 1 + past;
        view->setFixedHeight(view->height() - view->viewport()->height() + height);
        QTRY_COMPARE(view->viewport()->height(), height);
        QCOMPARE(view->verticalScrollBar()->value(), 0);
        clickHeaderBox();
        QCOMPARE(page()->checkedCount(), kDevices);

        QCOMPARE(page()->hiddenCheckedCount(), kDevices - inSight);
        QCOMPARE(inSightAndRead(QStringLiteral("edge-row%1-%2%3").arg(row).arg(fromTop ? "top" : "bottom").arg(past)),
                 inSight);
    }

    void rowsUnderTheRaisedErrorListAreNamed_data()
    {
        // The window's size, and how many of the ten rows cannot be read (the table's rows are 36 px high here).
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("named");
        QTest::newRow("1280x800: the list's edge at the table's, the tenth row a sliver") << QSize(1280, 800) << 1;
        QTest::newRow("1280x766: the ninth row under the list's edge, the tenth a sliver") << QSize(1280, 766) << 2;
        QTest::newRow("1280x700: the seventh row under the list, whole in the table's area") << QSize(1280, 700) << 4;
    }
    // All rows on one page and ticked, the error list raised over the table's lower part: the rows shown whole above
    // its top edge are in sight; the row the edge crosses, those under it and those past the table's area are named,
    // and the question says so.
    void rowsUnderTheRaisedErrorListAreNamed()
    {
        QFETCH(QSize, size);
        QFETCH(int, named);
        m_window->resize(size);
        table()->SetPageSize(50);
        clickHeaderBox();
        QCOMPARE(page()->checkedCount(), kDevices);
        QVERIFY(WindowControls::spreadErrorList(m_window.get(), true));
        kalui::TableView *view = table()->GetTableView();
        const int edge = view->viewport()->mapFrom(m_window.get(), m_window->errorWidget()->pos()).y();
        int above = 0;
        for (int row = 0; row < kDevices; ++row) {
            const QRect cell = view->visualRect(view->model()->index(row, DeviceListModel::CheckColumn));
            above += view->viewport()->rect().contains(cell) && cell.bottom() < edge ? 1 : 0;
        }
        QCOMPARE(kDevices - above, named);

        QCOMPARE(inSightAndRead(QStringLiteral("raised-error-list-%1x%2").arg(size.width()).arg(size.height())), above);
        QCOMPARE(page()->hiddenCheckedCount(), named);
        checkDeclined(kDevices, named);
    }

    // Delete with ticks on another page asks about them before its own question; No to either deletes nothing.
    void deleteNamesTicksOnOtherPages()
    {
        clickHeaderBox();
        clickPageButton("CMultiPageTableView_NextBtn");
        QTRY_COMPARE(header()->checkState(), Qt::Unchecked);
        clickHeaderBox();
        QCOMPARE(page()->checkedCount(), 2 * kPageRows);

        m_nextAnswers = {0};
        clickDelete();
        QCOMPARE(m_tips.size(), 1);
        QVERIFY2(m_tips.first().contains(question(2 * kPageRows, kPageRows)), qPrintable(m_tips.first()));
        waitForEarlierTableJobs();
        QVERIFY(everyDeviceListed());

        m_nextAnswers = {1, 0};
        clickDelete();
        QCOMPARE(m_tips.size(), 2);
        QVERIFY2(m_tips.first().contains(question(2 * kPageRows, kPageRows)), qPrintable(m_tips.first()));
        QVERIFY2(m_tips.last().contains(QLatin1String("Delete selected devices?")), qPrintable(m_tips.last()));
        waitForEarlierTableJobs();
        QVERIFY(everyDeviceListed());
        QCOMPARE(page()->checkedCount(), 2 * kPageRows);
    }
};

QTEST_MAIN(TestMainwindowHiddenTicks)
#include "tst_mainwindow_hidden_ticks.moc"
