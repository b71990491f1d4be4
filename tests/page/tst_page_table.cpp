// The batch operation page without devices: start-up, the state rules of results, the table kept in step with the
// database (below and above the bulk bound, every model change on the GUI thread), selection, search, sort,
// filters, row lookup, export bytes, the command dispatch and the status looks.
#include "PageFixture.h"
#include "RowSpy.h"

#include "Cipher/DESetupKeyManager.h"
#include "Common/Device/DeviceResult.h"
#include "controller/BatchControl/BatchControlManager.h"
#include "ui/MainWidget/CorvexWidget/CorvexDelegate.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/Common/DeviceList/DeviceRowInfo.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "kalui/ModalAnswer.h"
#include "kalui/TableView.h"

#include <QApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

using namespace CorvexPlugin;

// Drives a page through its own methods, tool bar and result signals, then compares the table
// model, the database and what the page emitted. Each test builds its page over devices stored
// offline, so nothing is contacted. The database is one instance shared by every page: a second
// page in a test reads what the first one stored, and cleanup empties and closes it before the
// next test. Dialogs are answered by a function installed in initTestCase; a test that swaps it
// has to put the accepting one back.
class TestPageTable : public QObject
{
    Q_OBJECT

private:
    // One folder for all tests of the program. The key file DESetup.xml and the exported lists lie
    // in it, so what one test leaves or removes is what the next one finds.
    TestProgramFolder m_home;
    // One entry for each dialog recorded by the answer function, by class name as
    // lostKeyFileIsToldOnce compares it. The function keeps writing to this list, so tests clear
    // it rather than replace it.
    QStringList m_asked;

    // A batch task's row as the page gets it: from its batch manager.
    static void sendRow(CorvexWidget *page, const ResultRow &row)
    {
        // Goes through the page's own connection to its manager instead of calling a slot. The
        // tests read the row state right after this returns, so the delivery has to be
        // synchronous.
        emit page->batchControlManager()->signalChannelControlResult(row);
    }

    // A loaded page over `devices` stored offline.
    std::unique_ptr<CorvexWidget> newPage(const QVector<DeviceInfo> &devices = {})
    {
        auto page = std::make_unique<CorvexWidget>();
        page->onInitModel();
        // Without devices the table stays as onInitModel filled it from the database, which is how
        // a test looks at what an earlier page stored.
        if (!devices.isEmpty())
            page->importDevice(devices);
        return page;
    }
    static QVector<DeviceInfo> offlineDevices(int count, const QString &prefix = QStringLiteral("127.1."))
    {
        return PageFixture::offlineDevices(count, prefix);
    }
    static int storedCount()
    {
        QVector<DeviceInfo> stored;
        // Asks the database and not the model, so a row that left the table but is still stored
        // shows up as a difference.
        DatabaseHandler::instance()->getSolution(stored);
        return stored.size();
    }

private slots:
    void initTestCase()
    {
        // Comes before any page is built, since pages read their settings and key file at
        // start-up. If it fails, Qt Test runs none of the test functions.
        QVERIFY(PageFixture::prepareHome(m_home));
        PageFixture::answerDialogs(1, &m_asked);
    }
    // Runs before every test function and every data row. It empties the list only; the installed
    // answer function stays as the previous test left it.
    void init() { m_asked.clear(); }
    void cleanup()
    {
        // Also runs after a failed test. The test's pages are locals and gone by now; the devices
        // are deleted while the database is still open, and the next page opens it anew.
        DatabaseHandler::instance()->deleteAllDevices();
        DatabaseHandler::instance()->closeDatabase();
    }

    void startUpReadsSettingsAndStoredDevices()
    {
        {
            // This page lives only in the inner block: it stores three devices and is destroyed,
            // and the database is closed after it, so the second page can get its rows only from
            // what was written.
            auto page = newPage(offlineDevices(3));
            QCOMPARE(page->deviceThreadCount(), 8);
            QCOMPARE(page->batchRunNumber(), 16);
        }
        DatabaseHandler::instance()->closeDatabase();
        auto page = newPage();
        DeviceListModel *model = page->deviceModel();
        QCOMPARE(model->rowCount(), 3);
        // The password survives the round trip through the database because the key file is still
        // there; lostKeyFileIsToldOnce covers the other case.
        QCOMPARE(model->deviceInfoAt(0).password, QStringLiteral("Secret-1"));
        for (int row = 0; row < 3; ++row)
            QCOMPARE(PageFixture::state(model, row), int(CorvexWidget::StateIdle));
        QVERIFY(m_asked.isEmpty());
    }

    // A page closed while its table fill still runs (its spinner not waited for) waits for the job: nothing
    // reaches the page once it is gone, and the stored devices are all there for the next one.
    void closedWhileTheTableFills()
    {
        // The temporary page is destroyed at the end of this statement and serves only to store
        // the devices. A hundred above the bound sends the later table fills down the bulk path.
        newPage(offlineDevices(CorvexWidget::kDirectInsertBound + 100));
        DatabaseHandler::instance()->closeDatabase();
        // Answers every dialog at once without running it, so onInitModel returns while its fill
        // job is still at work.
        kalui::SetModalAnswerFunction([](QDialog *) { return 1; });
        for (int round = 0; round < 5; ++round) {
            // Destroyed at the end of the round, straight after onInitModel. Several rounds give
            // the job different moments at which to meet the closing page.
            auto page = std::make_unique<CorvexWidget>();
            page->onInitModel();
        }
        // Delivers what the jobs posted to this thread, so a late call into a destroyed page would
        // happen here, inside the test.
        QCoreApplication::processEvents();
        // The usual answer must be back before the last page is built: its row count is read
        // straight after loading, so that load has to run to its end.
        PageFixture::answerDialogs(1, &m_asked);
        DatabaseHandler::instance()->closeDatabase();
        QCOMPARE(newPage()->deviceModel()->rowCount(), CorvexWidget::kDirectInsertBound + 100);
    }

    // The key file lost while devices are stored: their credentials are gone, and the user hears it once.
    void lostKeyFileIsToldOnce()
    {
        newPage(offlineDevices(2));
        DatabaseHandler::instance()->closeDatabase();
        // Removed while no page lives and the database is closed, so the next start has to cope
        // with stored credentials whose key no longer exists.
        QVERIFY(QFile::remove(m_home.filePath(QStringLiteral("DESetup.xml"))));
        {
            auto page = newPage();
            QCOMPARE(m_asked, QStringList{QStringLiteral("CorvexPlugin::TipDialogWithButtom")});
            QVERIFY(page->deviceModel()->deviceInfoAt(0).password.isEmpty());
        }
        DatabaseHandler::instance()->closeDatabase();
        newPage();
        // The list was not cleared after the first start, so a size still at 1 means the second
        // start added no dialog.
        QCOMPARE(m_asked.size(), 1);
    }

    void resultStates_data()
    {
        QTest::addColumn<QString>("script"); // per result: c<code> or t<percent>:<code> or l (login failed step)
        // 101 is success, -1 failure, -4 the state before any result, and a value from 0 to 100
        // the percentage of a bar.
        QTest::addColumn<int>("finalState");
        QTest::addColumn<int>("errorRows");
        QTest::newRow("success") << "c0" << 101 << 0;
        QTest::newRow("failure") << "c7" << -1 << 1;
        // A failure sticks: a later success must not cover it, or a device that failed one of
        // several items would look fine.
        QTest::newRow("failure then success stays failed") << "c7 c0" << -1 << 1;
        QTest::newRow("success then failure") << "c0 c7" << -1 << 1;
        QTest::newRow("steps without failure") << "t50:0 t100:0" << 101 << 0;
        QTest::newRow("step below 100 keeps the start") << "t50:0" << -4 << 0;
        // The row keeps the percentage where the step failed, 25 and not -1, as long as the last
        // step has not come; the error row is added at once.
        QTest::newRow("failed step shows its percentage") << "t25:9" << 25 << 1;
        // The last step itself succeeds, but the failure at 25 is remembered, so the row ends at
        // -1 instead of 101 and no second error row appears.
        QTest::newRow("failed step then last step") << "t25:9 t100:0" << -1 << 1;
        QTest::newRow("login failed step") << "l" << -1 << 1;
    }
    void resultStates()
    {
        QFETCH(QString, script);
        QFETCH(int, finalState);
        QFETCH(int, errorRows);
        auto page = newPage(offlineDevices(2));
        DeviceListModel *model = page->deviceModel();
        // Has to come before resetCheckedRowStates, which works on the ticked rows and forgets
        // their earlier results. Row 0 stays unticked as the control.
        PageFixture::tick(model, 1);
        page->resetCheckedRowStates();
        RowSpy errors(page.get(), &CorvexWidget::signalShowError);
        const QString ip = PageFixture::text(model, 1, DeviceListModel::IpColumn);
        // All steps go to the same page with no reset between them, so the final state shows how
        // results add up.
        for (const QString &step : script.split(QLatin1Char(' '))) {
            if (step.startsWith(QLatin1Char('c'))) {
                // The digits after the letter are the result code: "c7" sends 7, a failure, and
                // "c0" a success.
                sendRow(page.get(), {ip, 8000, KindItemFinished, ItemReboot, -1, step.mid(1).toInt(), {}, {}});
            } else if (step.startsWith(QLatin1Char('t'))) {
                const QStringList parts = step.mid(1).split(QLatin1Char(':'));
                // "t25:9" splits into 25 and 9, passed as the percentage and the error code of the
                // step.
                page->onTemplateConfigResult(ip, 8000, KindItemFinished, ItemWiper, 1, parts[0].toInt(),
                                             parts[1].toInt());
            } else {
                // A failed login has no percentage, so -1 goes in its place and the code 7 makes
                // it a failure; the row must end at -1 without any last step.
                page->onTemplateConfigResult(ip, 8000, KindLoginFailed, -1, -1, -1, 7);
            }
        }
        QCOMPARE(PageFixture::state(model, 1), finalState);
        QCOMPARE(PageFixture::state(model, 0), int(CorvexWidget::StateIdle));
        QCOMPARE(errors.count(), errorRows);
    }

    void resultsForMissingOrDoubledRows()
    {
        auto page = newPage(offlineDevices(2));
        DeviceListModel *model = page->deviceModel();
        RowSpy errors(page.get(), &CorvexWidget::signalShowError);
        // No row: a success is no error row, a failure is one with its values and its reason unchanged.
        sendRow(page.get(), {QStringLiteral("127.9.9.9"), 8000, 4, 2, -1, 0, {}, {}});
        QCOMPARE(errors.count(), 0);
        sendRow(
            page.get(),
            {QStringLiteral("127.9.9.9"), 8000, 4, 2, -1, 23, QStringLiteral("GET /ORDAL/x"), QStringLiteral("why")});
        QCOMPARE(errors.count(), 1);
        // The request and reason are read before takeFirst below, which removes the row from the
        // spy.
        QCOMPARE(errors.rows().first().request, QStringLiteral("GET /ORDAL/x"));
        QCOMPARE(errors.rows().first().reason, QStringLiteral("why"));
        QCOMPARE(errors.takeFirst(), (QVariantList{QStringLiteral("127.9.9.9"), 8000, 4, 2, -1, 23}));
        // Unlike a task's result, a failed template step for a device without a row adds no error
        // row. The count starts from zero because takeFirst emptied the spy.
        page->onTemplateConfigResult(QStringLiteral("127.9.9.9"), 8000, 2, 3, 1, 100, 5);
        QCOMPARE(errors.count(), 0);

        // Two rows with one address and port: the lower row is the one.
        model->setData(model->index(0, DeviceListModel::IpColumn),
                       PageFixture::text(model, 1, DeviceListModel::IpColumn));
        // Read after row 0 was given the same address, so this one address now belongs to both
        // rows.
        const QString ip = PageFixture::text(model, 1, DeviceListModel::IpColumn);
        QCOMPARE(page->findDeviceRow(ip, 8000), 1);
        QCOMPARE(page->findDeviceRow(ip, 8001), -1);
        sendRow(page.get(), {ip, 8000, 4, 2, -1, 0, {}, {}});
        QCOMPARE(PageFixture::state(model, 1), 101);
        // Only the row that findDeviceRow returns takes the result; its twin above stays idle.
        QCOMPARE(PageFixture::state(model, 0), -4);
    }

    void offlineAddAndDelete_data()
    {
        QTest::addColumn<int>("count");
        // The bound itself already belongs to the bulk path: one device fewer is inserted row by
        // row, exactly the bound rebuilds the table. Both sides must give the same result.
        QTest::newRow("row by row") << CorvexWidget::kDirectInsertBound - 1;
        QTest::newRow("rebuilt") << CorvexWidget::kDirectInsertBound;
    }
    void offlineAddAndDelete()
    {
        QFETCH(int, count);
        auto page = newPage(offlineDevices(10));
        DeviceListModel *model = page->deviceModel();
        int offThread = 0;
        // Counts model changes made on another thread. The connections below are direct so that
        // this runs on the thread that emits; an automatic connection would queue it to the GUI
        // thread and hide the very thing being counted.
        const auto onGuiThread = [&]() { offThread += QThread::currentThread() != qApp->thread(); };
        connect(model, &QAbstractItemModel::rowsInserted, this, onGuiThread, Qt::DirectConnection);
        connect(model, &QAbstractItemModel::rowsRemoved, this, onGuiThread, Qt::DirectConnection);
        connect(model, &QAbstractItemModel::dataChanged, this, onGuiThread, Qt::DirectConnection);
        connect(model, &QAbstractItemModel::modelReset, this, onGuiThread, Qt::DirectConnection);

        // The first ten are known already: rewritten, not doubled.
        page->importDevice(offlineDevices(count));
        QCOMPARE(model->rowCount(), count);
        QCOMPARE(storedCount(), count);
        // A set drops duplicates, so its size equals count only if every row has its own database
        // id. A row without one reads as 0, which is checked separately.
        QSet<int> ids;
        for (int row = 0; row < count; ++row)
            ids.insert(model->index(row, DeviceListModel::IdColumn).data(DeviceListModel::DatabaseIdRole).toInt());
        QCOMPARE(ids.size(), count);
        QVERIFY(!ids.contains(0));

        // Ticked rows 2 and 5 (from 1) go from the table and the database; the rest is numbered again.
        const int second = model->index(1, DeviceListModel::IdColumn).data(DeviceListModel::DatabaseIdRole).toInt();
        PageFixture::tick(model, 1);
        PageFixture::tick(model, 4);
        page->deleteDevice();
        QCOMPARE(model->rowCount(), count - 2);
        QCOMPARE(storedCount(), count - 2);
        QCOMPARE(PageFixture::text(model, 0, DeviceListModel::IdColumn), QStringLiteral("000001"));
        // The last row sits at index count - 3 and shows count - 2. With 100 devices, 98 would
        // remain and index 97 would show 000098.
        QCOMPARE(PageFixture::text(model, count - 3, DeviceListModel::IdColumn), QString::asprintf("%06d", count - 2));
        QCOMPARE(page->findDeviceRow(QStringLiteral("127.1.0.2"), 8000), -1);
        QVERIFY(!DatabaseHandler::instance()->isDeviceExist(QStringLiteral("127.1.0.2"), 8000));
        Q_UNUSED(second);
        // The view shows the proxy, so it has to lose the same rows as the model beneath it.
        QCOMPARE(page->searchProxy()->rowCount(), count - 2);
        QCOMPARE(offThread, 0);

        // Nothing ticked: nothing goes, the spinner still closes.
        page->deleteDevice();
        QCOMPARE(model->rowCount(), count - 2);
    }

    // Known devices added again offline take the new credentials and flags and keep model, serial, version and
    // class, in the table and the database, below and above the bulk bound.
    void offlineReAddKeepsIdentity_data() { offlineAddAndDelete_data(); }
    void offlineReAddKeepsIdentity()
    {
        QFETCH(int, count);
        QVector<DeviceInfo> known = offlineDevices(count);
        // Set on the known devices only. The second import does not carry it, so finding 2
        // afterwards proves that it was kept.
        for (DeviceInfo &device : known)
            device.deviceClass = 2;
        auto page = newPage(known);
        DeviceListModel *model = page->deviceModel();
        QCOMPARE(model->rowCount(), count);

        QVector<DeviceInfo> again;
        for (const DeviceInfo &device : known) {
            // Carries only address, port, credentials and the offline flag. Name, serial, version
            // and class are left unset, and the import must not write these blanks over the known
            // values.
            DeviceInfo record;
            record.ip = device.ip;
            record.port = device.port;
            record.userName = QStringLiteral("operator");
            record.password = QStringLiteral("New-Pass2");
            record.offlineAdd = true;
            again.append(record);
        }
        page->importDevice(again);
        QCOMPARE(model->rowCount(), count);
        QCOMPARE(storedCount(), count);
        // First, middle and last device stand for the whole table. Rows are looked up by address
        // and port, so the test does not depend on their order after a rebuild.
        for (int i : {0, count / 2, count - 1}) {
            const int row = page->findDeviceRow(known[i].ip, known[i].port);
            QVERIFY(row >= 0);
            const DeviceInfo shown = model->deviceInfoAt(row);
            QCOMPARE(shown.deviceName, QStringLiteral("M1"));
            QCOMPARE(shown.serialNo, known[i].serialNo);
            QCOMPARE(shown.software, QStringLiteral("V5.4.5"));
            QCOMPARE(shown.deviceClass, 2);
            // The cell texts are checked as well as the device record, since a row could show one
            // thing and hold another.
            QCOMPARE(PageFixture::text(model, row, DeviceListModel::ModelColumn), QStringLiteral("M1"));
            QCOMPARE(PageFixture::text(model, row, DeviceListModel::SerialColumn), known[i].serialNo);
            QCOMPARE(shown.userName, QStringLiteral("operator"));
            QCOMPARE(shown.password, QStringLiteral("New-Pass2"));
            QVERIFY(!shown.online);
            QCOMPARE(model->index(row, DeviceListModel::SerialColumn).data(DeviceListModel::OfflineRole).toInt(), 1);
        }
        QVector<DeviceInfo> stored;
        QVERIFY(DatabaseHandler::instance()->getSolution(stored));
        QCOMPARE(stored.size(), count);
        for (const DeviceInfo &device : qAsConst(stored)) {
            QCOMPARE(device.deviceName, QStringLiteral("M1"));
            // The expected serial is built from the device's own address, so the order in which
            // the database returns the devices does not matter.
            QCOMPARE(device.serialNo, QStringLiteral("SN") + device.ip);
            QCOMPARE(device.software, QStringLiteral("V5.4.5"));
            QCOMPARE(device.deviceClass, 2);
            QCOMPARE(device.userName, QStringLiteral("operator"));
            QCOMPARE(device.password, QStringLiteral("New-Pass2"));
        }
    }

    void declinedDeleteKeepsEverything()
    {
        auto page = newPage(offlineDevices(3));
        PageFixture::tickAll(page->deviceModel());
        PageFixture::answerDialogs(0, &m_asked);
        page->deleteDevice();
        // Put back before the checks: a failing check returns from the test, and init would not
        // restore the accepting answer for the tests that follow.
        PageFixture::answerDialogs(1, &m_asked);
        QCOMPARE(page->deviceModel()->rowCount(), 3);
        QCOMPARE(storedCount(), 3);
    }

    void selectionAndToolBarState()
    {
        QVector<DeviceInfo> devices = offlineDevices(4);
        devices[0].deviceName = QStringLiteral("cam-a");
        devices[1].deviceName = QStringLiteral("CAM-A");
        devices[2].deviceName = QStringLiteral("rec-b");
        devices[3].deviceName = QStringLiteral("cam-a");
        devices[2].deviceClass = 2;
        auto page = newPage(devices);
        DeviceListModel *model = page->deviceModel();
        QSignalSpy rows(page->toolBar(), &CorvexToolBar::signalCurrentSelectedRowsChanged);
        PageFixture::tick(model, 0);
        PageFixture::tick(model, 1);
        // The tool bar hears of changed ticks through the event loop, so the spy has its new entry
        // only after the events have run.
        QCoreApplication::processEvents();
        // "cam-a" and "CAM-A" count as one model here: the comparison ignores case.
        QVERIFY(page->isCheckedSameModel());
        QCOMPARE(rows.last().at(0).toInt(), 2);
        PageFixture::tick(model, 2);
        PageFixture::tick(model, 3);
        QCoreApplication::processEvents();
        QVERIFY(!page->isCheckedSameModel());
        QCOMPARE(rows.last().at(0).toInt(), 4);
        const QVector<DeviceCategory> categories = rows.last().at(1).value<QVector<DeviceCategory>>();
        // The set has as many entries as the list only if each category is named once, however
        // many ticked devices share it.
        QCOMPARE(categories.size(), QSet<int>(categories.begin(), categories.end()).size());
        QCOMPARE(page->getCheckedDevices().size(), 4);
        QCOMPARE(page->getCheckedDeviceRows().at(2).row, 2);
        // With all four rows ticked, the list begins with the last row and not the first.
        QCOMPARE(page->getCameraCandidates().first().ip, devices[3].ip);

        // A search unticks every row and selects the first one shown.
        page->onSearchTextChanged(QStringLiteral("127.1.0.3"));
        QCOMPARE(page->searchProxy()->rowCount(), 1);
        QVERIFY(page->getCheckedDevices().isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(rows.last().at(0).toInt(), 0);
        kalui::TableView *view = page->tableView()->GetTableView();
        // Row 0 of the view is the first row shown, here the model's row 2. Selection and ticks
        // are separate: this row is selected while nothing is ticked.
        QVERIFY(view->selectionModel()->isRowSelected(0, QModelIndex()));
        page->onSearchTextChanged(QStringLiteral("no such device"));
        QCOMPARE(page->searchProxy()->rowCount(), 0);
        page->onSearchTextChanged(QString());

        // A ticked row hidden by a filter still counts; a filter set unticks first, clearing keeps the ticks.
        page->setDeviceModelFilter({QStringLiteral("rec-b")});
        QCOMPARE(page->searchProxy()->rowCount(), 1);
        QVERIFY(page->getCheckedDevices().isEmpty());
        // Row 0 is a "cam-a" and hidden by the filter on "rec-b"; the tick is set on the model,
        // not through the view.
        PageFixture::tick(model, 0);
        QCOMPARE(page->getCheckedDevices().size(), 1);
        page->setDeviceModelFilter({});
        QCOMPARE(page->getCheckedDevices().size(), 1);
        QCOMPARE(page->searchProxy()->rowCount(), 4);
        // The later filter replaces the earlier one, and only its icon shows it.
        page->setDeviceTypeFilter(
            {model->index(0, DeviceListModel::TypeColumn).data(DeviceListModel::DeviceClassRole).toInt()});
        page->setDeviceModelFilter({QStringLiteral("cam-a")});
        QVERIFY(model->headerData(DeviceListModel::TypeColumn, Qt::Horizontal, 1257).toString().endsWith("nor.png"));
        QVERIFY(model->headerData(DeviceListModel::ModelColumn, Qt::Horizontal, 1257).toString().endsWith("sli.png"));
        // Rows 0 and 3 remain. "CAM-A" is left out, so the filter respects case although
        // isCheckedSameModel does not.
        QCOMPARE(page->searchProxy()->rowCount(), 2);
    }

    void sortingByHeader()
    {
        QVector<DeviceInfo> devices = offlineDevices(3);
        // The serials are out of step with the row numbers, so sorting by serial brings row 1 to
        // the top and a table left unsorted cannot pass.
        devices[0].serialNo = QStringLiteral("C");
        devices[1].serialNo = QStringLiteral("A");
        devices[2].serialNo = QStringLiteral("B");
        auto page = newPage(devices);
        QAbstractItemModel *shown = page->tableView()->GetTableView()->model();
        page->onSortTable(DeviceListModel::SerialColumn);
        QCOMPARE(shown->index(0, DeviceListModel::SerialColumn).data().toString(), QStringLiteral("A"));
        // The check column stands for the original order: the device with number 000001 comes
        // first again although its serial is the highest.
        page->onSortTable(DeviceListModel::CheckColumn);
        QCOMPARE(shown->index(0, DeviceListModel::IdColumn).data().toString(), QStringLiteral("000001"));
    }

    // A click on the DeviceStatus header sorts by the status shown: each status stands together, failures apart
    // from successes, in either order.
    void sortingByDeviceStatusGroupsTheStates()
    {
        // Equal states are scattered so that only a sort brings them together. Ordering by the
        // bare number would begin -11, -10, -10, -4 and put the idle row ahead of the failures, so
        // it would not match the order expected below.
        const int states[] = {101, -1, 40, -10, 101, -11, -1, 90, -4, -1, 101, -10};
        const int rows = int(sizeof(states) / sizeof(states[0]));
        auto page = newPage(offlineDevices(rows));
        DeviceListModel *model = page->deviceModel();
        for (int row = 0; row < rows; ++row)
            model->setData(model->index(row, DeviceListModel::DeviceStatusColumn), states[row],
                           DeviceListModel::StatusCodeRole);
        page->resize(1280, 700);
        page->show();
        // The click needs a shown window with its header laid out; the section position read below
        // depends on it.
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        kalui::TableView *view = page->tableView()->GetTableView();
        QHeaderView *header = view->horizontalHeader();
        // Twelve pixels into the section, away from its border, where a press would start resizing
        // the column instead of sorting.
        const QPoint text(header->sectionViewportPosition(DeviceListModel::DeviceStatusColumn) + 12,
                          header->height() / 2);
        // The order the shown rows take: failure, cancelled, waiting, bars (by percentage), success, idle.
        const QList<int> ascending{-1, -1, -1, -11, -10, -10, 40, 90, 101, 101, 101, -4};
        // Rows of equal state cannot be told apart here, so the plain reversal holds whichever way
        // the sort arranges ties.
        QList<int> descending = ascending;
        std::reverse(descending.begin(), descending.end());
        // Two clicks cover both orders. Which one comes first is not assumed: the sort indicator
        // is read after each click to pick the expected list.
        for (int click = 0; click < 2; ++click) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, text);
            QCOMPARE(header->sortIndicatorSection(), int(DeviceListModel::DeviceStatusColumn));
            QList<int> shown;
            for (int row = 0; row < view->model()->rowCount(); ++row)
                shown << view->model()
                             ->index(row, DeviceListModel::DeviceStatusColumn)
                             .data(DeviceListModel::StatusCodeRole)
                             .toInt();
            QCOMPARE(shown, header->sortIndicatorOrder() == Qt::AscendingOrder ? ascending : descending);
        }
    }

    void exportWritesTheTickedRows()
    {
        QVector<DeviceInfo> devices = offlineDevices(4);
        // A comma and quotes in one value force CSV quoting: the field is wrapped in quotes and
        // each quote inside is doubled, as the expected bytes below show.
        devices[3].deviceName = QStringLiteral("Model, \"quoted\"");
        auto page = newPage(devices);
        DeviceListModel *model = page->deviceModel();
        const QString folder = m_home.filePath(QStringLiteral("export"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/list.csv");
        // With nothing ticked the export still succeeds and writes the header line alone. The file
        // does not exist yet, so there is nothing to replace.
        QVERIFY(page->exportCsvTo(path));
        QCOMPARE(TestProgramFolder::readFrom(path),
                 QByteArray("Index,DeviceModel,IP Address,Port,Software Version,Serial No\n"));

        PageFixture::tick(model, 0);
        PageFixture::tick(model, 3);
        m_asked.clear();
        QVERIFY(page->exportCsvTo(path));
        QCOMPARE(m_asked.size(), 1); // asked before replacing
        // The index is the device's number in the table without leading zeros, so the ticked rows
        // give 1 and 4, not 1 and 2.
        QCOMPARE(TestProgramFolder::readFrom(path),
                 QByteArray("Index,DeviceModel,IP Address,Port,Software Version,Serial No\n"
                            "1,M1,127.1.0.1,8000,V5.4.5,SN127.1.0.1\n"
                            "4,\"Model, \"\"quoted\"\"\",127.1.0.4,8000,V5.4.5,SN127.1.0.4\n"));

        // Declined: the old file stays. Unwritable: false and no file.
        PageFixture::answerDialogs(0, &m_asked);
        // Only row 0 stays ticked, so a file written in spite of the refusal would no longer
        // contain "quoted"; that is how the check below tells the old file from a new one.
        PageFixture::tick(model, 3, false);
        QVERIFY(!page->exportCsvTo(path));
        PageFixture::answerDialogs(1, &m_asked);
        QVERIFY(TestProgramFolder::readFrom(path).contains("quoted"));
        QVERIFY(!page->exportCsv(m_home.filePath(QStringLiteral("missing/folder/list.csv"))));
        QVERIFY(!QFile::exists(m_home.filePath(QStringLiteral("missing/folder/list.csv"))));
    }

    void commandDispatch()
    {
        auto page = newPage(offlineDevices(2));
        QSignalSpy forwarded(page.get(), &CorvexWidget::signalOperateBtnClickedShowDlg);
        QSignalSpy cover(page.get(), &CorvexWidget::signalNeedCover);
        for (int code : {0, 1, 2, 4, 8, 26, 36})
            page->onOperateBtnClickedShowDlg(ToolBarOperateType(code));
        QCOMPARE(forwarded.count(), 7);
        // The fifth command sent was 8, so this also pins the number behind AddIpc.
        QCOMPARE(qvariant_cast<ToolBarOperateType>(forwarded.at(4).at(0)), AddIpc);
        // Commands of the page itself never reach the main window; with nothing ticked they start nothing.
        for (int code : {10, 13, 14, 15})
            page->onOperateBtnClickedShowDlg(ToolBarOperateType(code));
        QCOMPARE(forwarded.count(), 7);
        QCOMPARE(cover.count(), 0);
        page->onPixmapClicked(DeviceListModel::TypeColumn);
        page->onPixmapClicked(DeviceListModel::ModelColumn);
        page->onPixmapClicked(DeviceListModel::IpColumn);
        // Two more than before: the type and model headers open a filter, a click in the address
        // column forwards nothing.
        QCOMPARE(forwarded.count(), 9);
        // The names cross over: the type column asks for DeviceClassFilter and the model column
        // for DeviceTypeFilter.
        QCOMPARE(qvariant_cast<ToolBarOperateType>(forwarded.at(7).at(0)), DeviceClassFilter);
        QCOMPARE(qvariant_cast<ToolBarOperateType>(forwarded.at(8).at(0)), DeviceTypeFilter);

        // The tool bar's commands reach the page; the device count reaches the tool bar.
        emit page->toolBar()->signalOperateBtnClicked(AddDevice);
        QCOMPARE(forwarded.count(), 10);
        auto *count = page->toolBar()->findChild<QLabel *>(QStringLiteral("deviceCountsLabel"));
        // The label is found by its object name, so renaming it in the tool bar gives null here
        // and stops the test before the text is read.
        QVERIFY(count);
        QCOMPARE(count->text(), QStringLiteral("Total number: 2"));
    }

    void statusLooks_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("flag"); // offline (column 11) or upload (column 9)
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::addColumn<int>("percent"); // -999: no bar
        QTest::newRow("online") << 11 << -4 << false << "Online"
                                << "#797979" << -999;
        // An empty colour means the look carries none, and the delegate then leaves the painter's
        // pen as it is.
        QTest::newRow("offline keeps the pen") << 11 << -4 << true << "OffLine"
                                               << "" << -999;
        QTest::newRow("wait") << 11 << -10 << false << "Wait config"
                              << "#797979" << -999;
        QTest::newRow("failure") << 11 << -1 << false << "Config Failure"
                                 << "#ff0e0e" << -999;
        QTest::newRow("success") << 11 << 101 << false << "Config Success"
                                 << "#43b737" << -999;
        QTest::newRow("bar") << 11 << 37 << false << ""
                             << "" << 37;
        // Codes above 200 are the second phase: 245 is 45 percent of the upgrade, while a plain 45
        // is 45 percent of the download. With the upload flag the same 245 reads as an upload.
        QTest::newRow("upgrading") << 9 << 245 << false << "Upgrade"
                                   << "#333333" << 45;
        QTest::newRow("downloading") << 9 << 45 << false << "Download"
                                     << "#333333" << 45;
        QTest::newRow("uploading") << 9 << 245 << true << "App Upload"
                                   << "#333333" << 45;
        QTest::newRow("upload failure") << 9 << -5 << true << "App Upload Failure"
                                        << "#ff0e0e" << -999;
        QTest::newRow("not needed") << 9 << 102 << false << "Not Need Upgrade"
                                    << "#808080" << -999;
        QTest::newRow("wait download") << 9 << -20 << false << "Wait Download"
                                       << "#797979" << -999;
    }
    void statusLooks()
    {
        QFETCH(int, column);
        QFETCH(int, state);
        QFETCH(bool, flag);
        QFETCH(QString, text);
        QFETCH(QString, color);
        QFETCH(int, percent);
        const CorvexDelegate::StatusLook look = column == 11 ? CorvexDelegate::configLook(state, flag)
                                                             : CorvexDelegate::upgradeLook(state, flag);
        QCOMPARE(look.text, text);
        // An invalid QColor also has a name, that of black, so validity is checked first to keep
        // "no colour" apart from black.
        QCOMPARE(look.color.isValid() ? look.color.name() : QString(), color);
        QCOMPARE(look.progress, percent != -999);
        if (look.progress)
            QCOMPARE(look.percent, percent);
    }
    void barGeometry()
    {
        // An idle row draws nothing in the upgrade column, while the same -4 in the device status
        // column reads "Online".
        QVERIFY(CorvexDelegate::upgradeLook(-4, false).nothing);
        QCOMPARE(CorvexDelegate::characterWidth(30, 0), 6.0);
        QCOMPARE(CorvexDelegate::characterWidth(30, 1), 7.5);
        QCOMPARE(CorvexDelegate::fillWidth(100, 45), 45);
        // The fill stays between 0 and the full width: 150 percent of 100 pixels gives 100, and
        // -20 gives 0.
        QCOMPARE(CorvexDelegate::fillWidth(100, 150), 100);
        QCOMPARE(CorvexDelegate::fillWidth(100, -20), 0);

        // A painted table: the delegate draws every state without complaint.
        auto page = newPage(offlineDevices(3));
        DeviceListModel *model = page->deviceModel();
        // A step that failed at 40 percent leaves row 0 with a bar. Row 1 gets a code above 200 in
        // the other status column and row 2 stays idle, so one paint passes through different
        // looks.
        page->onTemplateConfigResult(QStringLiteral("127.1.0.1"), 8000, 4, 3, 1, 40, 9);
        model->setData(model->index(1, DeviceListModel::ConfigStatusColumn), 230, DeviceListModel::StatusCodeRole);
        page->resize(1600, 400);
        QImage image(page->size(), QImage::Format_ARGB32);
        // Draws into the image without showing the page, which runs the delegate for the visible
        // cells.
        page->render(&image);
        QVERIFY(!image.isNull());
    }
};

// Creates the application object that widgets and the qApp thread check need, then runs the tests
// on that thread.
QTEST_MAIN(TestPageTable)
#include "tst_page_table.moc"
