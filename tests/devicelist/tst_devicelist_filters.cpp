/*
 * Tests the class and model filter panels of the device list, and the version list for one model,
 * against a database that the tests fill themselves. A test inserts records through
 * DatabaseHandler, calls refreshData on a panel or model, waits for signalRowsBuilt and then reads
 * rows, ticks or selections. Rows arrive asynchronously, so reading a model before that signal
 * would show the previous state. The database is opened and emptied before a test function and
 * closed after it, so expected counts depend on that test's own inserts.
 */
#include "../core/TestHome.h"

#include "Cipher/CredentialCipher.h"
#include "Database/DatabaseHandler.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterModel.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceTypeFilterView.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterModel.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionDialog.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionModel.h"

#include "kalui/HeaderView.h"
#include "kalui/ItemDataRole.h"
#include "kalui/SearchEdit.h"
#include "kalui/TargetPath.h"

#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace CorvexPlugin;

namespace {

DatabaseHandler *db()
{
    return DatabaseHandler::instance();
}

// Tests on classes pass just address and class; the defaults give their devices one shared model
// and version, so those fields cannot split a count.
DeviceRecord record(const QString &ip, int deviceClass, const QString &model = QStringLiteral("NC-A"),
                    const QString &software = QStringLiteral("V1"))
{
    DeviceRecord device;
    device.ip = ip;
    device.userName = QStringLiteral("admin");
    device.password = QStringLiteral("secret");
    device.deviceClass = deviceClass;
    device.deviceName = model;
    device.software = software;
    return device;
}

// Waits for the rows of the model's latest refresh.
bool waitForRows(FilterTableModel *model)
{
    // The spy is attached after the caller has already started the refresh. That works because the
    // signal arrives through the event loop that wait() runs; if it were emitted inside
    // refreshData it would be missed, and this would return false after 5000 ms.
    QSignalSpy built(model, &FilterTableModel::signalRowsBuilt);
    return built.wait(5000);
}

QStringList column(const QAbstractItemModel *model, int column)
{
    QStringList texts;
    // Reads the display text in the model's current row order, so a comparison checks order as
    // well as content. A cell without text contributes an empty string instead of being skipped.
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// The row counts in the model passed in. Given panel.model(), it is the unfiltered row, whatever a
// search hides in the view.
void tick(QAbstractItemModel *model, int row)
{
    model->setData(model->index(row, 0), int(Qt::Checked), Qt::CheckStateRole);
}

} // namespace

class TestDevicelistFilters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void classRowsAndCounts();
    void ticksCarriedOver();
    void searchAndResetClearTicks();
    void staleRefreshDropped();
    void modelFilterAndVersions();
    void versionButtonOnly();
    void statisticsBesideWrites();

private:
    // A member, so that what create() sets up in initTestCase lasts through all test functions.
    TestHome m_home;
};

void TestDevicelistFilters::initTestCase()
{
    // A failure here makes Qt Test skip the test functions instead of running them without their
    // home.
    QVERIFY(m_home.create());
    CredentialCipher::instance()->setBlockReason(QString());
}

void TestDevicelistFilters::init()
{
    db()->openDatabase(kalui::GetTargetPathFile(QStringLiteral("DeviceInfoDB.db")));
    QVERIFY(db()->isOpen());
    // The file is the same for all tests, so records left by an earlier one must go before counts
    // are compared.
    QVERIFY(db()->deleteAllDevices());
}

void TestDevicelistFilters::cleanup()
{
    db()->closeDatabase();
}

void TestDevicelistFilters::classRowsAndCounts()
{
    DeviceClassFilterDialog panel;
    panel.refreshData();
    // An empty table must still announce its rows; without a signal this wait would time out.
    QVERIFY(waitForRows(panel.model()));
    QCOMPARE(panel.model()->rowCount(), 0);
    QVector<QString> none;
    panel.getSelectedClasses(none);
    QVERIFY(none.isEmpty());

    for (const auto &device : {record("127.0.0.1", 102), record("127.0.0.2", 0), record("127.0.0.3", 0),
                               record("127.0.0.4", 15), record("127.0.0.5", 999)})
        QVERIFY(db()->insertDevice(device));
    panel.refreshData();
    QVERIFY(waitForRows(panel.model()));
    // Rows follow the class number, not the name or insert order: 0, 15, 102, 999. Class 999 has
    // no name but keeps its row and its count.
    QCOMPARE(column(panel.model(), 1), QStringList({"EncodingDevice", "DoorStation", "AccessController", ""}));
    QCOMPARE(column(panel.model(), 2), QStringList({"2", "1", "1", "1"}));
    // The name cell also carries the class number, which is what still identifies a class whose
    // name is empty.
    QCOMPARE(panel.model()->index(3, 1).data(3283).toInt(), 999);
    QCOMPARE(panel.title(), QStringLiteral("Device Type Filter"));
}

void TestDevicelistFilters::ticksCarriedOver()
{
    for (const auto &device : {record("127.0.0.1", 102), record("127.0.0.2", 0), record("127.0.0.3", 16)})
        QVERIFY(db()->insertDevice(device));
    DeviceClassFilterDialog panel;
    panel.refreshData();
    QVERIFY(waitForRows(panel.model()));
    tick(panel.model(), 0);
    tick(panel.model(), 2);
    QVector<QString> selected;
    panel.getSelectedClasses(selected);
    // Rows are 0, 16 and 102, so the ticks fall on EncodingDevice and AccessController. The
    // selection lists the later row first.
    QCOMPARE(selected, (QVector<QString>{"AccessController", "EncodingDevice"}));

    // Relies on ids starting at 1 in the emptied table, so that this removes the first record
    // above, the one AccessController. The row comparison below confirms which class went.
    QVERIFY(db()->deleteDevice(1));
    QVERIFY(db()->insertDevice(record("127.0.0.4", 14)));
    panel.refreshData();
    QVERIFY(waitForRows(panel.model()));
    QCOMPARE(column(panel.model(), 1), QStringList({"EncodingDevice", "MasterStation", "IndoorStation"}));
    selected.clear();
    panel.getSelectedClasses(selected);
    // Ticks follow the class, not the row: row 2 was ticked before, but it now holds IndoorStation
    // and must stay clear.
    QCOMPARE(selected, QVector<QString>{"EncodingDevice"});

    // The vanished class comes back unticked.
    QVERIFY(db()->insertDevice(record("127.0.0.5", 102)));
    panel.refreshData();
    QVERIFY(waitForRows(panel.model()));
    selected.clear();
    panel.getSelectedClasses(selected);
    QCOMPARE(selected, QVector<QString>{"EncodingDevice"});
}

void TestDevicelistFilters::searchAndResetClearTicks()
{
    for (const auto &device : {record("127.0.0.1", 102), record("127.0.0.2", 0), record("127.0.0.3", 15)})
        QVERIFY(db()->insertDevice(device));
    DeviceClassFilterDialog panel;
    panel.refreshData();
    QVERIFY(waitForRows(panel.model()));
    auto *view = panel.findChild<DeviceTypeFilterView *>(QStringLiteral("tableView"));
    auto *search = panel.findChild<kalui::SearchEdit *>(QStringLiteral("searchLineEdit"));
    tick(panel.model(), 0);
    tick(panel.model(), 1);
    search->setText(QStringLiteral("door"));
    // No wait is needed: the text filters the rows already loaded. "door" finds DoorStation, so
    // case is ignored.
    QCOMPARE(view->model()->rowCount(), 1);
    QVector<QString> selected;
    panel.getSelectedClasses(selected);
    // DoorStation was ticked and still matches, yet it is cleared too: changing the text drops all
    // ticks, not just the hidden ones.
    QVERIFY(selected.isEmpty());
    QCOMPARE(panel.model()->headerData(0, Qt::Horizontal, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    tick(panel.model(), 1);
    panel.onResetButtonClicked();
    panel.getSelectedClasses(selected);
    QVERIFY(selected.isEmpty());
    QCOMPARE(search->text(), QStringLiteral("door"));

    // The search stays for the next opening and applies to the new rows.
    panel.refreshData();
    QVERIFY(waitForRows(panel.model()));
    QCOMPARE(view->model()->rowCount(), 1);

    // The check-box column sorts by the names.
    search->setText(QString());
    view->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    // The call passes a column but no direction, so the header's sort indicator is set first.
    panel.onSortTable(0);
    QCOMPARE(column(view->model(), 1), QStringList({"AccessController", "DoorStation", "EncodingDevice"}));
}

void TestDevicelistFilters::staleRefreshDropped()
{
    // Every fifth device gets class 0 and the others 101 to 104, which makes five classes of ten
    // devices.
    for (int i = 0; i < 50; ++i)
        QVERIFY(db()->insertDevice(record(QStringLiteral("127.0.1.%1").arg(i), i % 5 == 0 ? 0 : 100 + i % 5)));
    DeviceClassFilterModel model;
    QSignalSpy built(&model, &FilterTableModel::signalRowsBuilt);
    model.refreshData();
    model.refreshData();
    model.refreshData();
    QVERIFY(built.wait(5000));
    // Gives results of the two superseded refreshes time to arrive; counting at once could miss a
    // late second signal.
    QTest::qWait(200);
    QCOMPARE(built.count(), 1);
    QCOMPARE(model.rowCount(), 5);
}

void TestDevicelistFilters::modelFilterAndVersions()
{
    for (const auto &device : {record("127.0.0.1", 0, "NC-a", "V5.2"), record("127.0.0.2", 0, "NC-A", "V5.1"),
                               record("127.0.0.3", 0, "NC-A", "V5.1"), record("127.0.0.4", 0, "NC-A", "V5.2"),
                               record("127.0.0.5", 0, "Zeta", "V1")})
        QVERIFY(db()->insertDevice(device));
    DeviceTypeFilterDialog panel;
    panel.refreshData();
    QVERIFY(waitForRows(panel.model()));
    // Names are grouped and sorted with case: 'A' comes before 'a', so NC-A with three devices and
    // NC-a with one are separate rows.
    QCOMPARE(column(panel.model(), 1), QStringList({"NC-A", "NC-a", "Zeta"}));
    QCOMPARE(column(panel.model(), 2), QStringList({"3", "1", "1"}));
    QCOMPARE(panel.model()->index(0, 3).data(kalui::PixmapTextRole1).toString(), QStringLiteral("Version Detail"));
    QCOMPARE(panel.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Device Type"));

    // Ticked rows hidden by a search were unticked when the text changed.
    tick(panel.model(), 2);
    auto *search = panel.findChild<kalui::SearchEdit *>(QStringLiteral("searchLineEdit"));
    search->setText(QStringLiteral("nc"));
    tick(panel.model(), 0);
    tick(panel.model(), 1);
    QVector<QString> selected;
    panel.getSelectedTypes(selected);
    QCOMPARE(selected, (QVector<QString>{"NC-a", "NC-A"}));

    DeviceVersionDialog versions;
    versions.refreshData(QStringLiteral("NC-A"));
    QVERIFY(waitForRows(versions.model()));
    QCOMPARE(column(versions.model(), 0), QStringList({"V5.1", "V5.2"}));
    QCOMPARE(column(versions.model(), 1), QStringList({"2", "1"}));
    // A model without devices must still signal and must replace the two earlier rows with none.
    versions.refreshData(QStringLiteral("gone"));
    QVERIFY(waitForRows(versions.model()));
    QCOMPARE(versions.model()->rowCount(), 0);
    QCOMPARE(versions.title(), QStringLiteral("View Details"));
}

void TestDevicelistFilters::versionButtonOnly()
{
    QVERIFY(db()->insertDevice(record("127.0.0.1", 0, "NC-B")));
    QVERIFY(db()->insertDevice(record("127.0.0.2", 0, "NC-C")));
    DeviceTypeFilterDialog panel;
    // The size leaves free space under the two rows, which the click near the viewport's bottom
    // needs.
    panel.resize(700, 600);
    panel.show();
    panel.refreshData();
    QVERIFY(waitForRows(panel.model()));
    QSignalSpy version(&panel, &DeviceTypeFilterDialog::signalDeviceVersionBtnClicked);
    auto *view = panel.findChild<DeviceTypeFilterView *>(QStringLiteral("tableView"));
    // Two calls that must stay silent: a valid button cell without a button hit, and a button role
    // without a valid index.
    panel.onViewClicked(view->model()->index(1, 3), kalui::NoneHitRole);
    panel.onViewClicked(QModelIndex(), kalui::PixmapButtonRole1);
    QCOMPARE(version.count(), 0);
    panel.onViewClicked(view->model()->index(1, 3), kalui::PixmapButtonRole1);
    QCOMPARE(version.count(), 1);
    QCOMPARE(version.at(0).at(0).toString(), QStringLiteral("NC-C"));
    QCOMPARE(panel.model()->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    // Through the view: a release over the button reports its role.
    QSignalSpy clicks(view, &DeviceTypeFilterView::signalClicked);
    // Lands below the last row. The view still reports the click, with an invalid index, so
    // receivers have to check it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(5, view->viewport()->height() - 5));
    QCOMPARE(clicks.count(), 1);
    QVERIFY(!clicks.at(0).at(0).toModelIndex().isValid());
}

void TestDevicelistFilters::statisticsBesideWrites()
{
    // Atomic because the writer thread counts while the check runs on the test thread.
    std::atomic<int> failures{0};
    std::unique_ptr<QThread> writer(QThread::create([&failures] {
        for (int i = 0; i < 300; ++i) {
            if (!db()->insertDevice(record(QStringLiteral("127.0.2.%1").arg(i), i % 3)))
                ++failures;
        }
    }));
    writer->start();
    DeviceClassFilterModel model;
    int refreshes = 0;
    // Refreshes keep reading the statistics while the other thread inserts, so reads and writes
    // overlap on the shared handler.
    while (!writer->isFinished()) {
        model.refreshData();
        QVERIFY(waitForRows(&model));
        ++refreshes;
    }
    QVERIFY(writer->wait(60000));
    QCOMPARE(failures.load(), 0);
    // Counts taken during the writes may be partial. This refresh starts after the writer has
    // ended, so 300 inserts over i % 3 must give exactly 100 per class.
    model.refreshData();
    QVERIFY(waitForRows(&model));
    QCOMPARE(column(&model, 2), QStringList({"100", "100", "100"}));
    QVERIFY(refreshes > 0);
}

// Creates the application object, which the widgets need, and runs the slots. The moc include
// below is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestDevicelistFilters)
#include "tst_devicelist_filters.moc"
