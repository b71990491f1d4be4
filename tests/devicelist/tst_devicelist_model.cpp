/*
 * Tests the device table from its model through the filter proxy to the views, with records made
 * in memory and no database. Devices enter the model by addDevice or a reload, which turn one
 * record into cell texts, images, colours and custom roles; updates, removals and lookups then
 * work on those rows. The proxy narrows the rows by search text, model name or class number, and
 * the views turn mouse releases into an index and a hit role. View tests show the widget and wait
 * for its exposure first, because button rectangles and pixels depend on the final layout.
 */
#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceTypeFilterView.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/Common/DeviceList/DeviceListView.h"
#include "ui/MainWidget/DeviceMultiPageTableView.h"

#include "kalui/ItemDataRole.h"
#include "kalui/TableDelegate.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QSet>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;
using Model = DeviceListModel;

namespace {

// Password and serial number are built from the address, so rows with different addresses can be
// told apart by those fields too. Fields not set here, such as id and rowIndex, keep their
// DeviceInfo defaults.
DeviceInfo device(const QString &ip, int port = 8000, bool online = true)
{
    DeviceInfo info;
    info.ip = ip;
    info.port = port;
    info.userName = QStringLiteral("admin");
    info.password = QStringLiteral("pw-") + ip;
    info.deviceName = QStringLiteral("NC-2000");
    info.software = QStringLiteral("V5.1.0 build 240101");
    info.serialNo = QStringLiteral("SER") + ip;
    info.deviceClass = 0;
    info.recorderType = 1;
    info.online = online;
    info.onlineUpgradeState = 0;
    info.firmwareCode = QStringLiteral("FW1");
    return info;
}

// A row outside the model gives an invalid index and therefore an empty QVariant, so a missing row
// shows up as a failed comparison and not as a crash.
QVariant cell(const Model &model, int row, int column, int role = Qt::DisplayRole)
{
    return model.index(row, column).data(role);
}

} // namespace

// Qt Test pairs a slot with the slot of the same name plus _data and runs it once per data row, so
// both names must change together.
class TestDevicelistModel : public QObject
{
    Q_OBJECT

private slots:
    void addNumbersRows();
    void onlineLookAndButtons_data();
    void onlineLookAndButtons();
    void reloadIsOffline();
    void reloadRowsBuiltOnAnotherThread();
    void updateByAddressAndRow();
    void indexFollowsRows_data();
    void indexFollowsRows();
    void readBack();
    void portText_data();
    void portText();
    void configPort();
    void proxyModes();
    void viewReportsRoles();
    void rowButtonsEachAnswer_data();
    void rowButtonsEachAnswer();
    void stripesBelowRows_data();
    void stripesBelowRows();
    void pagedViewShowsModel();
};

void TestDevicelistModel::addNumbersRows()
{
    Model model;
    QSignalSpy count(&model, &Model::signalDeviceNum);
    for (int i = 1; i <= 3; ++i)
        model.addDevice(device(QStringLiteral("127.0.0.%1").arg(i)));
    QCOMPARE(model.columnCount(), 12);
    // The number is the row plus one, padded to six digits: row 2 shows 000003.
    QCOMPARE(cell(model, 0, Model::IdColumn).toString(), QStringLiteral("000001"));
    QCOMPARE(cell(model, 2, Model::IdColumn).toString(), QStringLiteral("000003"));
    // One signal per added device, carrying the new total, here 1, 2 and 3.
    QCOMPARE(count.count(), 3);
    QCOMPARE(count.at(2).at(0).toInt(), 3);
    QCOMPARE(cell(model, 0, Model::CheckColumn, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(model.headerData(Model::ModelColumn, Qt::Horizontal).toString(), QStringLiteral("DeviceModel"));
    QCOMPARE(model.headerData(Model::CheckColumn, Qt::Horizontal, kalui::HeaderCheckBoxRole).toBool(), true);
    // Both filter columns hold the path of an image that loads; the header paints it.
    for (int column : {int(Model::TypeColumn), int(Model::ModelColumn)}) {
        const QVariant icon = model.headerData(column, Qt::Horizontal, kalui::HeaderButtonImageRole);
        QCOMPARE(icon.userType(), int(QMetaType::QString));
        // A path that cannot be loaded gives a null pixmap, so this catches an image missing from
        // the resources and not just an empty string.
        QVERIFY(!QPixmap(icon.toString()).isNull());
    }
    QCOMPARE(cell(model, 1, Model::TypeColumn).toString(), QStringLiteral("EncodingDevice"));
    QCOMPARE(cell(model, 1, Model::IpColumn, Model::FullAddressRole).toString(), QStringLiteral("127.000.000.002"));
    QCOMPARE(cell(model, 1, Model::ConfigStatusColumn, Model::StatusCodeRole).toInt(), 102);
    QCOMPARE(cell(model, 1, Model::DeviceStatusColumn, Model::StatusCodeRole).toInt(), -4);
}

void TestDevicelistModel::onlineLookAndButtons_data()
{
    QTest::addColumn<bool>("online");
    QTest::addColumn<int>("recorderType");
    QTest::addColumn<bool>("hasIpChannel");
    QTest::addColumn<QString>("channelText");
    QTest::addColumn<bool>("channelImage");
    QTest::addColumn<int>("operationButtons");
    // A camera has a channel image without a caption. For recorders, the presence of IP channels
    // decides between the two captions.
    QTest::newRow("camera") << true << 1 << false << "" << true << 4;
    QTest::newRow("recorder with channels") << true << 2 << true << "Preview channel" << true << 4;
    QTest::newRow("recorder without channels") << true << 2 << false << "Add ipc" << true << 4;
    // Being offline wins over the recorder type and its channels: no caption, no channel image and
    // no operation buttons.
    QTest::newRow("offline recorder") << false << 2 << true << "" << false << 0;
}

void TestDevicelistModel::onlineLookAndButtons()
{
    QFETCH(bool, online);
    QFETCH(int, recorderType);
    QFETCH(bool, hasIpChannel);
    QFETCH(QString, channelText);
    QFETCH(bool, channelImage);
    QFETCH(int, operationButtons);
    Model model;
    DeviceInfo info = device(QStringLiteral("127.0.0.1"), 8000, online);
    info.recorderType = recorderType;
    info.hasIpChannel = hasIpChannel;
    model.addDevice(info);
    QCOMPARE(cell(model, 0, Model::ChannelColumn, kalui::PixmapTextRole1).toString(), channelText);
    QCOMPARE(!cell(model, 0, Model::ChannelColumn, kalui::PixmapButtonRole1).value<QPixmap>().isNull(), channelImage);
    int buttons = 0;
    // The four button roles are consecutive numbers, so the loop visits them all. A null pixmap
    // means that the button is absent.
    for (int role = kalui::PixmapButtonRole1; role <= kalui::PixmapButtonRole4; ++role)
        buttons += cell(model, 0, Model::OperationColumn, role).value<QPixmap>().isNull() ? 0 : 1;
    QCOMPARE(buttons, operationButtons);
    const QColor colour = cell(model, 0, Model::SerialColumn, Qt::ForegroundRole).value<QBrush>().color();
    QCOMPARE(colour, QColor(online ? "#666666" : "#cccccc"));
    // Offline state is kept in two roles: one checked on the serial cell, the other on the device
    // status cell. Both must agree with the record.
    QCOMPARE(cell(model, 0, Model::SerialColumn, Model::OfflineRole).toInt(), online ? 0 : 1);
    QCOMPARE(cell(model, 0, Model::DeviceStatusColumn, Model::OfflineShownRole).toInt(), online ? 0 : 1);
    if (online)
        QCOMPARE(cell(model, 0, Model::OperationColumn, kalui::PixmapTextRole3).toString(), QStringLiteral("Preview"));
}

void TestDevicelistModel::reloadIsOffline()
{
    Model model;
    // The records say online, yet the rows must come out offline: a reload does not trust the
    // stored flag.
    DeviceInfo done = device(QStringLiteral("127.0.0.1"));
    done.upgradeState = 3;
    DeviceInfo fresh = device(QStringLiteral("127.0.0.2"));
    fresh.upgradeState = 4;
    fresh.onlineUpgradeState = 2;
    DeviceInfo waiting = device(QStringLiteral("127.0.0.3"));
    waiting.upgradeState = 0;
    // Minus one tells a signal that never came from one that came while the table still had 0
    // rows.
    int rowsWhenSignalled = -1;
    // The model announces the number before it inserts the rows. A failed QCOMPARE in the lambda
    // leaves just the lambda; rowsWhenSignalled then stays at -1 and fails the test below.
    const auto connection = connect(&model, &Model::signalDeviceNum, this, [&](int count) {
        QCOMPARE(count, 3);
        rowsWhenSignalled = model.rowCount();
    });
    model.reloadDevices({done, fresh, waiting});
    // Needed because the empty reload further down signals again, and the lambda would compare
    // that count with 3.
    disconnect(connection);
    QCOMPARE(rowsWhenSignalled, 0);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(cell(model, 0, Model::ConfigStatusColumn, Model::StatusCodeRole).toInt(), 101);
    // The stored upgrade state also sets the tick: state 3 comes back ticked, while state 4 with
    // online state 2 does not.
    QCOMPARE(cell(model, 0, Model::CheckColumn, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(cell(model, 1, Model::ConfigStatusColumn, Model::StatusCodeRole).toInt(), -3);
    QCOMPARE(cell(model, 1, Model::CheckColumn, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QCOMPARE(cell(model, 2, Model::ConfigStatusColumn, Model::StatusCodeRole).toInt(), -30);
    for (int row = 0; row < 3; ++row) {
        QCOMPARE(cell(model, row, Model::IdColumn, Qt::ForegroundRole).value<QBrush>().color(), QColor("#cccccc"));
        QCOMPARE(cell(model, row, Model::DeviceStatusColumn, Model::OfflineShownRole).toInt(), 1);
        QVERIFY(cell(model, row, Model::OperationColumn, kalui::PixmapButtonRole1).value<QPixmap>().isNull());
    }
    QSignalSpy none(&model, &Model::signalDeviceNum);
    model.reloadDevices({});
    QCOMPARE(none.count(), 1);
    // An empty reload signals once and leaves the three rows alone; reloading adds rows and does
    // not replace the table.
    QCOMPARE(model.rowCount(), 3);
}

// The start-up load builds its rows on a worker thread and inserts them on the GUI thread: the same rows as
// reloadDevices, announced before they appear.
void TestDevicelistModel::reloadRowsBuiltOnAnotherThread()
{
    QVector<DeviceInfo> records;
    // The remainders by 2, 3, 4 and 6 repeat together every 12 records, so 40 records include
    // every combination of states that these formulas can produce.
    for (int i = 0; i < 40; ++i) {
        DeviceInfo info = device(QStringLiteral("127.0.1.%1").arg(i + 1), 8000 + i, i % 2 == 0);
        info.upgradeState = i % 6;
        info.onlineUpgradeState = i % 3;
        info.recorderType = i % 3 == 0 ? 2 : 1;
        info.hasIpChannel = i % 4 == 0;
        info.devicePort = {8000 + i, 554, 80, 443};
        records.append(info);
    }
    Model direct;
    direct.reloadDevices(records);

    Model::Rows rows;
    // The lambda writes to the local rows by reference. The wait below must succeed before rows is
    // touched here, and it also keeps the locals alive for the worker.
    std::unique_ptr<QThread> worker(QThread::create([&] { rows = Model::reloadRows(records); }));
    worker->start();
    QVERIFY(worker->wait(10000));
    Model staged;
    int rowsWhenSignalled = -1;
    connect(&staged, &Model::signalDeviceNum, this, [&](int count) {
        QCOMPARE(count, records.size());
        rowsWhenSignalled = staged.rowCount();
    });
    // The rows are handed over by move, so the local must not be used afterwards.
    staged.insertReloadedRows(std::move(rows));
    QCOMPARE(rowsWhenSignalled, 0);

    QList<int> roles = {Qt::DisplayRole,        Qt::CheckStateRole,      Qt::ForegroundRole,      Qt::UserRole,
                        Model::DatabaseIdRole,  Model::UserNameRole,     Model::PasswordRole,     Model::CopyRunRole,
                        Model::StatusCodeRole,  Model::OfflineShownRole, Model::FirmwareCodeRole, Model::OfflineRole,
                        Model::FullAddressRole, Model::RecorderTypeRole, Model::PortListRole,     Model::NewVersionRole,
                        Model::PackageUrlRole,  Model::DeviceClassRole,  Model::AppUploadRole};
    // Adds the button images and captions, taking the role numbers from the first button to the
    // last text as one unbroken range.
    for (int role = kalui::PixmapButtonRole1; role <= kalui::PixmapTextRole4; ++role)
        roles << role;
    QCOMPARE(staged.rowCount(), direct.rowCount());
    for (int row = 0; row < direct.rowCount(); ++row) {
        for (int column = 0; column < Model::ColumnCount; ++column) {
            for (int role : qAsConst(roles)) {
                // Every listed role of every cell is compared with the directly reloaded model, so
                // a difference between the two ways of loading shows up even in data that is not
                // displayed.
                const QVariant want = cell(direct, row, column, role);
                const QVariant got = cell(staged, row, column, role);
                QVERIFY2(got == want,
                         qPrintable(QStringLiteral("row %1 column %2 role %3").arg(row).arg(column).arg(role)));
            }
        }
    }
}

void TestDevicelistModel::updateByAddressAndRow()
{
    Model model;
    model.addDevice(device(QStringLiteral("127.0.0.1")));
    model.addDevice(device(QStringLiteral("127.0.0.2")));
    // Rows 0 and 2 now hold the same address and port. Row 3 shares the address but not the port,
    // and so must be left alone by an update for port 8000.
    model.addDevice(device(QStringLiteral("127.0.0.1")));
    model.addDevice(device(QStringLiteral("127.0.0.1"), 8001));
    model.setData(model.index(0, Model::CheckColumn), Qt::Checked, Qt::CheckStateRole);

    DeviceInfo gone = device(QStringLiteral("127.0.0.1"), 8000, false);
    gone.deviceName = QStringLiteral("NC-3000");
    model.updateDevice(gone);
    // An update by address reaches all matching rows, not just the first one found.
    for (int row : {0, 2}) {
        QCOMPARE(cell(model, row, Model::ModelColumn).toString(), QStringLiteral("NC-3000"));
        QCOMPARE(cell(model, row, Model::SerialColumn, Model::OfflineRole).toInt(), 1);
        QVERIFY(cell(model, row, Model::OperationColumn, kalui::PixmapButtonRole1).value<QPixmap>().isNull());
    }
    // The tick and the row number belong to the row, not to the record, and survive the update.
    QCOMPARE(cell(model, 0, Model::CheckColumn, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(cell(model, 2, Model::IdColumn).toString(), QStringLiteral("000003"));
    QCOMPARE(cell(model, 1, Model::ModelColumn).toString(), QStringLiteral("NC-2000"));
    QCOMPARE(cell(model, 3, Model::ModelColumn).toString(), QStringLiteral("NC-2000"));

    DeviceInfo byRow = device(QStringLiteral("127.0.0.99"));
    byRow.rowIndex = 1;
    byRow.software = QStringLiteral("V6");
    model.updateDevice(byRow);
    QCOMPARE(cell(model, 1, Model::SoftwareColumn).toString(), QStringLiteral("V6"));
    QCOMPARE(cell(model, 1, Model::IpColumn).toString(), QStringLiteral("127.0.0.2"));

    // Neither a row past the end nor an unknown address may add a row, so the count stays at 4.
    byRow.rowIndex = 10;
    model.updateDevice(byRow);
    model.updateDevice(device(QStringLiteral("127.0.0.77")));
    QCOMPARE(model.rowCount(), 4);

    DeviceInfo moved = device(QStringLiteral("127.0.0.50"), 9000);
    // Unlike updateDevice, this call does write the address. The shown text, the user role and the
    // padded form must change together, or display, lookup and sorting would disagree.
    model.updateDeviceIp(moved, 3);
    QCOMPARE(cell(model, 3, Model::IpColumn).toString(), QStringLiteral("127.0.0.50"));
    QCOMPARE(cell(model, 3, Model::IpColumn, Qt::UserRole).toString(), QStringLiteral("127.0.0.50"));
    QCOMPARE(cell(model, 3, Model::IpColumn, Model::FullAddressRole).toString(), QStringLiteral("127.000.000.050"));
    QCOMPARE(cell(model, 3, Model::PortColumn).toString(), QStringLiteral("9000"));

    model.setIpcDeviceInfo(device(QStringLiteral("127.0.0.2")), {});
    // Keeps the image for an empty channel list. The cache key identifies a pixmap's content, so a
    // different key after one channel is passed means that another image was set.
    const QVariant before = cell(model, 1, Model::ChannelColumn, kalui::PixmapButtonRole1);
    model.setIpcDeviceInfo(device(QStringLiteral("127.0.0.2")), {device(QStringLiteral("127.0.9.1"))});
    QVERIFY(cell(model, 1, Model::ChannelColumn, kalui::PixmapButtonRole1).value<QPixmap>().cacheKey()
            != before.value<QPixmap>().cacheKey());
}

void TestDevicelistModel::indexFollowsRows_data()
{
    // a<n> append 127.0.9.<n>:8000; r<row> remove a row; x<row>,<row>... remove rows at once; m<row>=<n> the row's
    // address becomes 127.0.9.<n> (as the view writes it); p<row>=<port> a new address and port (as after an
    // address change); l three rows loaded above; c clear.
    QTest::addColumn<QString>("script");
    QTest::newRow("append") << "a1 a2 a3 a4";
    QTest::newRow("remove") << "a1 a2 a3 a4 r1 r0 r1";
    // The addresses go from 1,2,1,1 to 1,2,1, then 2,1, then 2. The last row of address 1
    // disappears first and its first row next, so both ends of the entry have to be corrected.
    QTest::newRow("shown twice") << "a1 a2 a1 a1 r2 r0 r1";
    QTest::newRow("re-address") << "a1 a2 a3 m1=7 m0=3 m2=1";
    // The addresses go from 1,1,2 through 2,1,2 and 2,5,2 to 2,5,5. A key gains a row in front of
    // its first one, another loses its last row, and a new key grows to two rows.
    QTest::newRow("re-address twice shown") << "a1 a1 a2 m0=2 m1=5 m2=5";
    // Address and port form the key together. Moving row 0 to port 9000 and back must remove the
    // entry for 9000 and restore the one for 8000.
    QTest::newRow("new port") << "a1 a2 p0=9000 p1=9000 p0=8000";
    QTest::newRow("loaded above") << "a1 a2 l a3 r0";
    // Address 2 is there twice before the removal, so its first and last rows both have to be
    // found again after several rows have gone in one call.
    QTest::newRow("remove many") << "a1 a2 a3 a4 a5 a2 x0,2,4 a6";
    QTest::newRow("clear") << "a1 a2 c a2 a1";
}

// After each step, the first and last row of every address agree with a search of the whole table.
void TestDevicelistModel::indexFollowsRows()
{
    QFETCH(QString, script);
    Model model;
    const auto address = [](const QString &n) { return QStringLiteral("127.0.9.") + n; };
    for (const QString &step : script.split(QLatin1Char(' '))) {
        const QString arg = step.mid(1);
        // Steps without an equals sign give a list of one part. The second part is read for m and
        // p alone, whose scripts always carry one.
        const QStringList pair = arg.split(QLatin1Char('='));
        switch (step.at(0).toLatin1()) {
        case 'a':
            model.addDevice(device(address(arg)));
            break;
        case 'r':
            QVERIFY(model.removeDeviceRow(arg.toInt()));
            break;
        case 'x': {
            QVector<int> rows;
            for (const QString &row : arg.split(QLatin1Char(',')))
                rows << row.toInt();
            model.removeDeviceRows(rows);
            break;
        }
        case 'm':
            // Writes the address cell directly, as an edit would, so the index must follow setData
            // as well as the model's own update methods.
            QVERIFY(model.setData(model.index(pair.at(0).toInt(), Model::IpColumn), address(pair.at(1))));
            break;
        case 'p': {
            // Starts from the row's current record, so the address stays and the port alone
            // changes.
            DeviceInfo moved = model.deviceInfoAt(pair.at(0).toInt());
            moved.port = pair.at(1).toInt();
            model.updateDeviceIp(moved, pair.at(0).toInt());
            break;
        }
        case 'l':
            model.reloadDevices({device(address("7")), device(address("1")), device(address("8"), 9000)});
            break;
        // The c step ends up here, and so would any letter not handled above.
        default:
            model.clear();
            break;
        }
        // Two keys are looked up even when no row has them. Address 99 occurs in no script, so its
        // answer must be -1; address 1 on port 9000 exists for a while in the new port script and
        // must be gone again after its last step.
        QSet<QPair<QString, int>> keys = {qMakePair(address("99"), 8000), qMakePair(address("1"), 9000)};
        for (int row = 0; row < model.rowCount(); ++row)
            keys.insert(qMakePair(model.deviceInfoAt(row).ip, model.deviceInfoAt(row).port));
        for (const auto &key : qAsConst(keys)) {
            // The expected values come from a plain scan of the visible cells and do not use the
            // index under test. With no match both stay at -1, which is also what the lookups must
            // return.
            int first = -1;
            int last = -1;
            for (int row = 0; row < model.rowCount(); ++row) {
                if (cell(model, row, Model::IpColumn).toString() == key.first
                    && cell(model, row, Model::PortColumn).toInt() == key.second) {
                    // The first match is kept and the last one overwritten, so for a key shown
                    // once both are the same row.
                    first = first < 0 ? row : first;
                    last = row;
                }
            }
            const QString where = step + QLatin1Char(' ') + key.first + QLatin1Char(':') + QString::number(key.second);
            QVERIFY2(model.firstRowOf(key.first, key.second) == first, qPrintable(where));
            QVERIFY2(model.lastRowOf(key.first, key.second) == last, qPrintable(where));
        }
    }
}

void TestDevicelistModel::readBack()
{
    Model model;
    DeviceInfo info = device(QStringLiteral("127.0.0.7"), 8010);
    // The id, recorder type, class and ports differ from what the helper sets, so a value that was
    // never stored cannot pass by matching a default.
    info.id = 42;
    info.recorderType = 2;
    info.deviceClass = 102;
    info.devicePort = {8010, 555, 24, 81};
    model.addDevice(info);
    const DeviceInfo back = model.deviceInfoAt(0);
    QCOMPARE(back.id, 42);
    QCOMPARE(back.ip, info.ip);
    QCOMPARE(back.port, 8010);
    QCOMPARE(back.userName, info.userName);
    QCOMPARE(back.password, info.password);
    QCOMPARE(back.devicePort, info.devicePort);
    QCOMPARE(back.recorderType, 2);
    QCOMPARE(back.deviceClass, 102);
    QCOMPARE(back.deviceName, info.deviceName);
    QCOMPARE(back.software, info.software);
    QCOMPARE(back.serialNo, info.serialNo);
    QCOMPARE(back.firmwareCode, info.firmwareCode);
    QVERIFY(back.online);
    // A record read back does not carry its row. Passed on to updateDevice it is therefore matched
    // by address, unless the caller sets rowIndex.
    QCOMPARE(back.rowIndex, -1);
    // Reading past the end gives a record without an address, not an error, so callers have to
    // check what they get.
    QCOMPARE(model.deviceInfoAt(5).ip, QString());
    QVERIFY(!model.index(5, 0).isValid());
    // The password lives in a role, never in a shown text.
    for (int column = 0; column < model.columnCount(); ++column)
        QVERIFY(!cell(model, 0, column).toString().contains(info.password));
    QVERIFY(model.removeDeviceRow(0));
    // The table is empty by now, and removing a row that does not exist returns false.
    QVERIFY(!model.removeDeviceRow(0));
}

void TestDevicelistModel::portText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("ports");
    QTest::newRow("four") << "8000,554,23,80" << QVector<int>{8000, 554, 23, 80};
    // Anything after the fourth number is dropped.
    QTest::newRow("five keeps four") << "1,2,3,4,5" << QVector<int>{1, 2, 3, 4};
    // Fewer than four parts give an empty list, never a partly filled one.
    QTest::newRow("two") << "8000,554" << QVector<int>{};
    QTest::newRow("empty") << "" << QVector<int>{};
    // Parts that are empty or not numeric count as 0 and keep their place, so 3 and 4 stay third
    // and fourth.
    QTest::newRow("not numbers") << "a,,3,4" << QVector<int>{0, 0, 3, 4};
}

void TestDevicelistModel::portText()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, ports);
    QCOMPARE(Model::textToPorts(text), ports);
    QCOMPARE(Model::portsToText({8000, 554, 23, 80}), QStringLiteral("8000,554,23,80"));
    QCOMPARE(Model::portsToText({}), QString());
}

void TestDevicelistModel::configPort()
{
    Model model;
    DeviceInfo info = device(QStringLiteral("127.0.0.1"));
    info.id = 5;
    model.addDevice(info);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // The first argument is the database id, not a row. No row has id 6, so nothing may change and
    // no view may be told to repaint.
    model.onConfigPort(6, {1, 2, 3, 4});
    QCOMPARE(changed.count(), 0);
    model.onConfigPort(5, {8100, 564, 33, 90});
    // How many signals a port change takes is left open; views just need at least one.
    QVERIFY(changed.count() >= 1);
    QCOMPARE(model.deviceInfoAt(0).devicePort, (QVector<int>{8100, 564, 33, 90}));
}

void TestDevicelistModel::proxyModes()
{
    Model model;
    DeviceInfo a = device(QStringLiteral("127.0.0.1"));
    a.deviceName = QStringLiteral("nc-a");
    DeviceInfo b = device(QStringLiteral("127.0.0.2"));
    b.deviceName = QStringLiteral("NC-A");
    b.deviceClass = 102;
    DeviceInfo c = device(QStringLiteral("127.0.0.3"));
    c.deviceName = QStringLiteral("Other");
    c.deviceClass = -1;
    model.addDevice(a);
    model.addDevice(b);
    model.addDevice(c);
    DeviceFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    // The key column does not limit the search: model names and serial numbers, which are in
    // different columns, are both found below.
    proxy.setFilterKeyColumn(0);
    QCOMPARE(proxy.rowCount(), 3);

    proxy.setSearchText(QStringLiteral("NC-A"));
    // The search ignores case, so nc-a and NC-A both match.
    QCOMPARE(proxy.rowCount(), 2);
    proxy.setSearchText(QStringLiteral("SER127.0.0.3"));
    QCOMPARE(proxy.rowCount(), 1);
    proxy.setSearchText(QString());
    QCOMPARE(proxy.rowCount(), 3);

    proxy.setDeviceModelFilter({QStringLiteral("NC-A")});
    // The model filter compares names exactly, so nc-a is left out here although the search found
    // it.
    QCOMPARE(proxy.rowCount(), 1);
    proxy.setSearchText(QStringLiteral("other"));
    // The search replaces the model filter. If the two were combined, no row could be both NC-A
    // and "other", and the count would be 0.
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, Model::ModelColumn).data().toString(), QStringLiteral("Other"));
    proxy.setDeviceModelFilter({QStringLiteral("nc-a"), QStringLiteral("Other")});
    // Setting the model filter drops the search in turn, otherwise nc-a would stay hidden.
    QCOMPARE(proxy.rowCount(), 2);
    proxy.setDeviceModelFilter({});
    // An empty selection means no filter, not an empty table.
    QCOMPARE(proxy.rowCount(), 3);

    // Classes are told apart by number: -1 and class 2 both have an empty name.
    DeviceInfo d = device(QStringLiteral("127.0.0.4"));
    d.deviceClass = 2;
    model.addDevice(d);
    proxy.setDeviceTypeFilter({102});
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, Model::TypeColumn).data().toString(), QStringLiteral("AccessController"));
    proxy.setDeviceTypeFilter({2});
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, Model::IpColumn).data().toString(), QStringLiteral("127.0.0.4"));
    // The fourth device is removed while it is the one row the filter shows, so the proxy also has
    // to cope with losing its visible row.
    QVERIFY(model.removeDeviceRow(3));
    proxy.setDeviceTypeFilter({-1});
    QCOMPARE(proxy.rowCount(), 1);
    QCOMPARE(proxy.index(0, Model::IpColumn).data().toString(), QStringLiteral("127.0.0.3"));
    proxy.setDeviceModelFilter({QStringLiteral("Other")});
    QCOMPARE(proxy.rowCount(), 1);
    proxy.setDeviceModelFilter({QStringLiteral("nc-a")});
    // The nc-a device has class 0. A count of 1 shows that the model filter has replaced the class
    // filter for -1.
    QCOMPARE(proxy.rowCount(), 1);
}

void TestDevicelistModel::viewReportsRoles()
{
    Model model;
    for (int i = 1; i <= 3; ++i)
        model.addDevice(device(QStringLiteral("127.0.0.%1").arg(i)));
    DeviceListView view;
    view.setModel(&model);
    view.resize(1400, 400);
    view.setColumnWidth(Model::OperationColumn, 200);
    view.show();
    // Cell and button rectangles are asked for below, so the layout must be finished first.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicks(&view, &DeviceListView::signalClicked);

    // The toolkit delegate: the third operation button answers with its image role.
    auto *delegate = qobject_cast<kalui::TableDelegate *>(view.itemDelegate());
    QVERIFY(delegate);
    const QModelIndex operations = model.index(1, Model::OperationColumn);
    const QRect cellRect = view.visualRect(operations);
    const QRect preview = delegate->buttonRect(cellRect, operations, kalui::PixmapButtonRole3);
    QVERIFY(!preview.isEmpty());
    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, preview.center());
    // A press alone reports nothing; the click counts on release.
    QCOMPARE(clicks.count(), 0);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, preview.center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toModelIndex(), operations);
    QCOMPARE(clicks.at(0).at(1).toInt(), int(kalui::PixmapButtonRole3));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(model.index(0, Model::IpColumn)).center());
    // A cell without buttons still reports a click, with the role for no hit.
    QCOMPARE(clicks.last().at(1).toInt(), int(kalui::NoneHitRole));

    // A delegate without the method: a release reports a plain click, a double click reports nothing.
    QStyledItemDelegate plain;
    view.setItemDelegate(&plain);
    clicks.clear();
    QMouseEvent press(QEvent::MouseButtonPress, preview.center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &press);
    // Sent by hand because QTest::mouseDClick would add presses and releases of its own, and a
    // release is exactly what reports a click here.
    QMouseEvent dclick(QEvent::MouseButtonDblClick, preview.center(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view.viewport(), &dclick);
    QCOMPARE(clicks.count(), 0);
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, preview.center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.last().at(1).toInt(), int(kalui::NoneHitRole));
}

void TestDevicelistModel::rowButtonsEachAnswer_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("captions");
    // The width decides the button form: at 160 pixels there is room for the images alone, at 600
    // the captions appear beside them.
    QTest::newRow("the page's width: images alone") << 160 << false;
    QTest::newRow("wide: images with captions") << 600 << true;
}

// The row-button delegate of the Operation column: each of the four buttons lies inside the cell, in role order,
// and a click on it reports its own role.
void TestDevicelistModel::rowButtonsEachAnswer()
{
    QFETCH(int, width);
    QFETCH(bool, captions);
    Model model;
    model.addDevice(device(QStringLiteral("127.0.0.1")));
    DeviceListView view;
    view.setModel(&model);
    kalui::MoreRightPixmapDelegate delegate;
    // Set for this column alone; the other columns keep the view's own delegate. The view does not
    // take ownership, so the local object has to outlive its use below.
    view.setItemDelegateForColumn(Model::OperationColumn, &delegate);
    view.resize(1800, 300);
    view.setColumnWidth(Model::OperationColumn, width);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy clicks(&view, &DeviceListView::signalClicked);

    const QModelIndex operations = model.index(0, Model::OperationColumn);
    const QRect cellRect = view.visualRect(operations);
    // Starts at the cell's left edge, so the first button must leave a gap there. Later on it
    // holds the previous button's right edge, which rules out overlap and a wrong order.
    int lastRight = cellRect.left();
    for (int role = kalui::PixmapButtonRole1; role <= kalui::PixmapButtonRole4; ++role) {
        const QRect button = delegate.buttonRect(cellRect, operations, role);
        QVERIFY2(cellRect.contains(button), qPrintable(QString::number(role)));
        QVERIFY(button.left() > lastRight);
        // Tells the two forms apart by shape: a button with a caption is wider than it is high, an
        // image alone is not.
        QCOMPARE(button.width() > button.height(), captions);
        lastRight = button.right();
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, button.center());
        QCOMPARE(clicks.last().at(0).toModelIndex(), operations);
        QCOMPARE(clicks.last().at(1).toInt(), role);
    }
    // Four clicks gave four signals, so none was reported twice.
    QCOMPARE(clicks.count(), 4);
    // A click between the cell's text and its first button hits none.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, QPoint(cellRect.left() + 2, cellRect.center().y()));
    QCOMPARE(clicks.last().at(1).toInt(), int(kalui::NoneHitRole));
}

void TestDevicelistModel::stripesBelowRows_data()
{
    QTest::addColumn<bool>("filterView");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("alternating");
    // Odd and even row counts are both needed, because the first stripe under the rows must carry
    // on from the colour of the last row.
    QTest::newRow("device view, 3 rows") << false << 3 << true;
    QTest::newRow("device view, 2 rows") << false << 2 << true;
    QTest::newRow("device view, plain") << false << 3 << false;
    QTest::newRow("filter view, 3 rows") << true << 3 << true;
    QTest::newRow("filter view, 2 rows") << true << 2 << true;
}

void TestDevicelistModel::stripesBelowRows()
{
    QFETCH(bool, filterView);
    QFETCH(int, rows);
    QFETCH(bool, alternating);
    Model model;
    for (int i = 0; i < rows; ++i)
        model.addDevice(device(QStringLiteral("127.0.0.%1").arg(i + 1)));
    std::unique_ptr<kalui::TableView> view;
    // Both views are handled through their common base, so the same checks run on either; the row
    // height and colours chosen below must match the one created.
    if (filterView)
        view.reset(new DeviceTypeFilterView);
    else
        view.reset(new DeviceListView);
    view->setModel(&model);
    view->setAlternatingRowColors(alternating);
    view->resize(600, 400);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    const int height = filterView ? 36 : 35;
    const QColor even(filterView ? "#FFFFFF" : "#FEFEFE");
    const QColor odd(filterView ? "#F5F5F5" : "#F7F7F7");
    const QImage image = view->viewport()->grab().toImage();
    // The first pixel row below the data, if rows have the height given above. With 3 device rows
    // and no margin it is 105; the samples at 122 and 157 lie in the middle of the empty rows 3
    // and 4.
    const int top = rows * height + view->viewport()->contentsMargins().top();
    const QColor first = image.pixelColor(image.width() / 2, top + height / 2);
    const QColor second = image.pixelColor(image.width() / 2, top + height + height / 2);
    // Without alternating colours the two samples must be the same; which colour it is does not
    // matter.
    if (!alternating) {
        QCOMPARE(first, second);
        return;
    }
    // Empty rows continue the numbering from 0. After 3 rows the next one is number 3, so it is
    // odd and the one after it even; after 2 rows it is the other way round.
    QCOMPARE(first, rows % 2 ? odd : even);
    QCOMPARE(second, rows % 2 ? even : odd);
}

void TestDevicelistModel::pagedViewShowsModel()
{
    Model model;
    for (int i = 1; i <= 30; ++i)
        model.addDevice(device(QStringLiteral("127.0.1.%1").arg(i)));
    DeviceFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    DeviceMultiPageTableView paged;
    paged.SetModel(&proxy);
    paged.SetPageSize(20);
    // 30 rows at 20 per page make one full page and one with 10 rows.
    QCOMPARE(paged.pageCount(), 2);
    // At most 11 of the 30 addresses contain this text, .1 and .10 to .19, so the result fits on
    // one page.
    proxy.setSearchText(QStringLiteral("127.0.1.1"));
    // The page count is read after this call, which makes the view work out its pages again from
    // the filtered proxy.
    paged.UpdatePage();
    QCOMPARE(paged.pageCount(), 1);
}

// The views and pixmaps need the application object that this main creates. The moc include must
// come after the class, whose meta-object code it brings in.
QTEST_MAIN(TestDevicelistModel)
#include "tst_devicelist_model.moc"
