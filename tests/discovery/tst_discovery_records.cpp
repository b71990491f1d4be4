// The plug-in's discovery side without a network: password strength, the device cache, the table model, the
// handler's report filter and clear-up, and the batch plan.
#include "Common/PasswordLevel.h"
#include "controller/QuarnCommon/QuarnExportFile.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"
#include "controller/QuarnModify/QuarnBatchPlan.h"
#include "controller/QuarnSecurity/QuarnQuestionWriter.h"
#include "controller/QuarnCommon/QuarnDeviceCache.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncProxyModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnSortKeys.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <set>
#include <thread>

using namespace CorvexPlugin;

namespace {

QUARN_DEVICE_INFO_V40 record(const char *serial, const char *mac, const char *ip)
{
    QUARN_DEVICE_INFO_V40 r{};
    std::strcpy(r.serialNumber, serial);
    std::strcpy(r.macAddress, mac);
    std::strcpy(r.ipv4Address, ip);
    std::strcpy(r.ipv4SubnetMask, "255.255.255.0");
    std::strcpy(r.ipv4Gateway, "10.0.0.1");
    std::strcpy(r.description, "Network Camera");
    r.port = 8000;
    r.httpPort = 80;
    r.channelCount = 4;
    r.resultKind = 4;
    r.passThroughValue = 77;
    return r;
}

// What a view sorted by `column` under `role` shows, as a sort of the whole table gives it: each row's sort value
// (data() under the role; none after all others), compared as texts, ties in the model's order either way round.
QVector<int> sortedRows(const QAbstractItemModel &model, const QVector<int> &rows, int column, int role,
                        Qt::SortOrder order, Qt::CaseSensitivity sensitivity)
{
    const auto compare = [&](int a, int b) {
        const QVariant left = model.index(a, column).data(role);
        const QVariant right = model.index(b, column).data(role);
        if (!left.isValid() || !right.isValid())
            return int(!left.isValid()) - int(!right.isValid());
        return left.toString().compare(right.toString(), sensitivity);
    };
    QVector<int> sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int a, int b) { return order == Qt::AscendingOrder ? compare(a, b) < 0 : compare(b, a) < 0; });
    return sorted;
}

// The model rows a view shows, top to bottom.
QVector<int> rowsInSight(const QSortFilterProxyModel &view)
{
    QVector<int> rows;
    for (int row = 0; row < view.rowCount(); ++row)
        rows.append(view.mapToSource(view.index(row, 0)).row());
    return rows;
}

// Device i of a table whose texts tie and do not follow the devices' order: serials in two letter cases and each
// twice, four device types (one empty), addresses shared by several devices and some that are none (too short, an
// IPv6 text, empty), gateways on two of three devices.
QUARN_DEVICE_INFO_V40 tyingRecord(int i)
{
    static const char *const kTypes[] = {"Camera B", "camera a", "Camera A", ""};
    const int spot = i * 37 % 200;
    QUARN_DEVICE_INFO_V40 r = record(qPrintable(QString::asprintf("%s-NC4120-%04d", i % 5 == 0 ? "qn" : "QN", spot)),
                                     qPrintable(QString::asprintf("02:00:00:00:%02x:%02x", i >> 8, i & 0xff)),
                                     qPrintable(QString::asprintf("10.0.%d.%d", i * 13 % 50, i % 8)));
    if (i % 50 == 7)
        std::strcpy(r.ipv4Address, "10.0.0");
    else if (i % 50 == 11)
        r.ipv4Address[0] = '\0';
    else if (i % 50 == 13)
        std::strcpy(r.ipv4Address, "fe80::1");
    std::strcpy(r.description, kTypes[i % 4]);
    r.ipv6State = i % 3 == 0 ? 0 : 1;
    std::snprintf(r.ipv4Gateway, sizeof(r.ipv4Gateway), i % 6 == 1 ? "" : "10.0.0.%d", i % 5);
    r.notActivated = i % 2;
    return r;
}

} // namespace

class TestDiscoveryRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QuarnHandler::registerMetaTypes(); }
    void passwordLevel_data();
    void passwordLevel();
    void passwordFieldRefusesInsteadOfCutting();
    void cacheKeysAndNetParams();
    void cacheHoldsNoMoreThanItsLimit();
    void modelRowsFormatAndRenumber();
    void modelRemovalKeepsOrderPlacesAndTicks_data();
    void modelRemovalKeepsOrderPlacesAndTicks();
    void searchSeesEveryChangeOfARow();
    void sortKeysOrderRowsAsTheirTexts();
    void rowsRemovedTogetherTakeTheirSortKeys();
    void lookalikeTextsReadApart_data();
    void lookalikeTextsReadApart();
    void shownTextsNeverCoincide();
    void lookalikeRowsReadApart();
    void sortedViewShowsTheOrderOfANewSort_data();
    void sortedViewShowsTheOrderOfANewSort();
    void rowBroughtIntoSightTakesItsSortedPlace_data();
    void rowBroughtIntoSightTakesItsSortedPlace();
    void reportFilter_data();
    void reportFilter();
    void reportsReachTheHandlerInPortions();
    void clearupDropsWaitingReports();
    void batchAddressesAre32BitAndStayInTheSubnet_data();
    void batchAddressesAre32BitAndStayInTheSubnet();
    void batchKeepsDeviceValuesAndReportsMissingRecords();
    void exportFileNames_data();
    void exportFileNames();
    void exportFileNamesNeverCoincide();
    void questionBlock();
};

void TestDiscoveryRecords::passwordLevel_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("fourClassLevel");
    QTest::newRow("one class") << "admin"
                               << "abcdefgh" << 0 << 0;
    QTest::newRow("seven bytes") << "admin"
                                 << "aB3$xY7" << 0 << 0;
    QTest::newRow("lower+digits") << "admin"
                                  << "abcd1234" << 1 << 1;
    QTest::newRow("upper+digits") << "admin"
                                  << "ABCD1234" << 1 << 1;
    QTest::newRow("lower+other") << "admin"
                                 << "abcdefg!" << 2 << 2;
    QTest::newRow("digits+other") << "admin"
                                  << "1234567!" << 2 << 2;
    QTest::newRow("upper+lower") << "admin"
                                 << "Abcdefgh" << 2 << 2;
    QTest::newRow("blank is other") << "admin"
                                    << "abcdefg " << 2 << 2;
    QTest::newRow("three") << "admin"
                           << "abcd123!" << 3 << 3;
    QTest::newRow("four") << "admin"
                          << "Abcd123!" << 3 << 4;
    QTest::newRow("non-ASCII is other") << "admin" << QString::fromUtf8("abcdef\xc3\xa9") << 2 << 2;
    QTest::newRow("user name") << "operator1"
                               << "operator1" << 0 << 0;
    QTest::newRow("user name reversed") << "operator1"
                                        << "1rotarepo" << 0 << 0;
    QTest::newRow("case matters") << "operator1"
                                  << "Operator1" << 3 << 3;
}

void TestDiscoveryRecords::passwordLevel()
{
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(int, level);
    QFETCH(int, fourClassLevel);
    QCOMPARE(static_cast<int>(checkPasswordLevel(user, password)), level);
    QCOMPARE(static_cast<int>(checkPasswordLevel(user, password, true)), fourClassLevel);
}

void TestDiscoveryRecords::passwordFieldRefusesInsteadOfCutting()
{
    QVERIFY(fitsDevicePasswordField(QStringLiteral("Abcdefgh12345678")));
    QVERIFY(!fitsDevicePasswordField(QStringLiteral("Abcdefgh123456789")));
    // 15 characters, 17 bytes in UTF-8: the device would get something else than typed.
    QVERIFY(!fitsDevicePasswordField(QString::fromUtf8("Abcdefgh12345\xc3\xa9\xc3\xa9")));

    // A cloud command with a password too long for its field is refused before anything is sent.
    QuarnHandler handler;
    char reply[128] = {};
    QVERIFY(!handler.setTessioEnable("SER1", 1, QString(145, QLatin1Char('p')), reply));
    QCOMPARE(handler.getLastError(), static_cast<int>(QUARN_ERROR_PARAMETER));
    QVERIFY(!handler.setTessioVerificationCode("SER1", QStringLiteral("ABCDEFGHIJKLM"), QStringLiteral("pw"), reply));
    QCOMPARE(handler.getLastError(), static_cast<int>(QUARN_ERROR_PARAMETER));
}

void TestDiscoveryRecords::cacheKeysAndNetParams()
{
    QuarnDeviceCache cache;
    QUARN_DEVICE_INFO_V40 first = record("S1", "aa:bb", "10.0.0.5");
    cache.append(first);
    QVERIFY(cache.containsMac(QStringLiteral("aa:bb")));
    QVERIFY(!cache.containsMac(QStringLiteral("AA:BB")));

    // The MAC is the key, as in the discovery library: a known MAC reporting a new serial is the same device.
    QUARN_DEVICE_INFO_V40 renamed = record("S1-NEW", "aa:bb", "10.0.0.6");
    cache.replace(renamed);
    QUARN_DEVICE_INFO_V40 out{};
    QVERIFY(cache.getDevice(QStringLiteral("aa:bb"), out));
    QCOMPARE(quarnText(out.serialNumber), QStringLiteral("S1-NEW"));
    QCOMPARE(quarnText(out.ipv4Address), QStringLiteral("10.0.0.6"));
    cache.append(first); // one record per key: the later takes the place of the earlier
    QVERIFY(cache.getDevice(QStringLiteral("aa:bb"), out));
    QCOMPARE(quarnText(out.serialNumber), QStringLiteral("S1"));
    // Serial matches, MAC does not: another device, nothing removed.
    cache.remove(record("S1", "aa:bc", "10.0.0.5"));
    QVERIFY(cache.getDevice(QStringLiteral("aa:bb"), out));
    cache.remove(renamed);
    QVERIFY(!cache.containsMac(QStringLiteral("aa:bb")));

    // MAC bytes that are no UTF-8 stay different keys (both would read as the same replacement character).
    const QUARN_DEVICE_INFO_V40 oddOne = record("S7", "\xfe\x01", "10.0.0.7");
    const QUARN_DEVICE_INFO_V40 oddTwo = record("S8", "\xff\x01", "10.0.0.8");
    cache.append(oddOne);
    cache.append(oddTwo);
    QVERIFY(cache.getDevice(quarnMacKey(oddOne), out));
    QCOMPARE(quarnText(out.serialNumber), QStringLiteral("S7"));
    QVERIFY(cache.getDevice(quarnMacKey(oddTwo), out));
    QCOMPARE(quarnText(out.serialNumber), QStringLiteral("S8"));

    // A missing key leaves the caller's block as it was.
    QuarnNetParam block;
    std::memset(&block, 0x5a, sizeof(block));
    QVERIFY(!cache.getNetParam(QStringLiteral("aa:bb"), block));
    QCOMPARE(static_cast<unsigned char>(reinterpret_cast<char *>(&block)[100]), 0x5a);

    QUARN_DEVICE_INFO_V40 wide = record("S2", "cc:dd", "10.0.0.7");
    wide.port = 70000;
    cache.append(wide);
    std::memset(&block, 0, sizeof(block));
    QVERIFY(cache.getNetParam(QStringLiteral("cc:dd"), block));
    QCOMPARE(static_cast<int>(block.port), 4464);
    QCOMPARE(block.passThroughValue, 77);
    QCOMPARE(QString::fromLatin1(block.ipv4Gateway), QStringLiteral("10.0.0.1"));
    block.port = 8000;
    std::strcpy(block.ipv4Address, "10.0.0.70");
    QVERIFY(cache.setNetParam(QStringLiteral("cc:dd"), block));
    QVERIFY(cache.getDevice(QStringLiteral("cc:dd"), out));
    QCOMPARE(out.port, 8000);
    QCOMPARE(quarnText(out.ipv4Address), QStringLiteral("10.0.0.70"));
    QVERIFY(cache.setActivateState(QStringLiteral("cc:dd"), 0x100));
    QVERIFY(cache.getDevice(QStringLiteral("cc:dd"), out));
    QCOMPARE(static_cast<int>(out.notActivated), 0);

    // The 500-byte record leaves the pass-through value alone.
    QUARN_DEVICE_INFO shortRecord{};
    std::memcpy(&shortRecord, &wide, sizeof(shortRecord));
    std::memset(&block, 0, sizeof(block));
    netParamFromRecord(shortRecord, block);
    QCOMPARE(block.passThroughValue, 0);

    cache.clear();
    QVERIFY(!cache.containsMac(QStringLiteral("cc:dd")));
    QVERIFY(!cache.getDevice(QStringLiteral("cc:dd"), out));
}

void TestDiscoveryRecords::cacheHoldsNoMoreThanItsLimit()
{
    QuarnDeviceCache cache(3);
    for (const char *mac : {"m1", "m2", "m3"})
        QVERIFY(cache.append(record("S", mac, "10.0.0.1")));
    QVERIFY(cache.isFull());
    QVERIFY(!cache.append(record("S4", "m4", "10.0.0.4")));
    QVERIFY(!cache.containsMac(QStringLiteral("m4")));
    QCOMPARE(cache.size(), 3);
    // A device it holds is still rewritten; one that goes makes room.
    QVERIFY(cache.append(record("S2-NEW", "m2", "10.0.0.2")));
    QUARN_DEVICE_INFO_V40 out{};
    QVERIFY(cache.getDevice(QStringLiteral("m2"), out));
    QCOMPARE(quarnText(out.serialNumber), QStringLiteral("S2-NEW"));
    cache.remove(QStringLiteral("m1"));
    QVERIFY(!cache.isFull());
    QVERIFY(cache.append(record("S4", "m4", "10.0.0.4")));
    QVERIFY(cache.isFull());
    cache.clear();
    QCOMPARE(cache.size(), 0);
}

void TestDiscoveryRecords::modelRowsFormatAndRenumber()
{
    QuarnFuncModel model;
    QCOMPARE(model.columnCount(), 22);
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("IPv4 Address"));
    QUARN_DEVICE_INFO_V40 a = record("S1", "m1", "10.0.0.9");
    QUARN_DEVICE_INFO_V40 b = record("S2", "m2", "10.0.0.10");
    QUARN_DEVICE_INFO_V40 c = record("S3", "m3", "10.0.0.11");
    b.notActivated = 1;
    b.httpPort = 0;
    c.ipv6State = 1;
    c.ipv4Gateway[0] = '\0';
    c.supportFlags = 0x01;
    model.addDevice(&a);
    model.addDevice(&b);
    model.addDevice(&c);
    model.addDevice(nullptr);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.text(2, 1), QStringLiteral("003"));
    QCOMPARE(model.text(0, 5), QStringLiteral(" 8000"));
    QCOMPARE(model.text(0, 12), QStringLiteral(" 4"));
    QCOMPARE(model.text(1, 8), QStringLiteral("N/A"));
    QCOMPARE(model.text(1, 3), QStringLiteral("Not activated"));
    QCOMPARE(model.index(1, 3).data(QuarnFuncModel::NotActivatedRole).toInt(), 1);
    QCOMPARE(model.text(0, 7), QString());                 // ipv6State 0
    QCOMPARE(model.text(2, 7), QStringLiteral("0.0.0.0")); // ipv6State 1, no gateway
    QCOMPARE(model.text(2, 18), QStringLiteral("Yes"));
    QCOMPARE(model.index(0, 4).data(QuarnFuncModel::AddressSortRole).toString(), QStringLiteral("010.000.000.009"));

    // An update rewrites the row in place, activation mark included; an unknown device adds nothing.
    b.notActivated = 0;
    std::strcpy(b.ipv4Address, "10.0.0.99");
    model.updateDevice(&b);
    QCOMPARE(model.index(1, 3).data(QuarnFuncModel::NotActivatedRole).toInt(), 0);
    QCOMPARE(model.index(1, 4).data(QuarnFuncModel::AddressSortRole).toString(), QStringLiteral("010.000.000.099"));
    QUARN_DEVICE_INFO_V40 stranger = record("S9", "m9", "10.0.0.1");
    model.updateDevice(&stranger);
    QCOMPARE(model.rowCount(), 3);

    QUARN_DEVICE_INFO_V40 wrongMac = record("S2", "zz", "10.0.0.10");
    model.removeDevice(&wrongMac);
    QCOMPARE(model.rowCount(), 3);
    model.removeDevice(&b);
    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.text(1, 9), QStringLiteral("S3"));
    QCOMPARE(model.text(1, 1), QStringLiteral("002"));
}

void TestDiscoveryRecords::modelRemovalKeepsOrderPlacesAndTicks_data()
{
    QTest::addColumn<QVector<int>>("gone");
    const auto range = [](int from, int to, int step = 1) {
        QVector<int> devices;
        for (int i = from; i < to; i += step)
            devices.append(i);
        return devices;
    };
    QTest::newRow("first row") << QVector<int>{0};
    QTest::newRow("last row") << QVector<int>{1199};
    QTest::newRow("block at the top") << range(0, 400);
    QTest::newRow("block in the middle") << range(500, 900);
    QTest::newRow("every third, reported bottom up") << [&range] {
        QVector<int> devices = range(0, 1200, 3);
        std::reverse(devices.begin(), devices.end());
        return devices;
    }();
    QTest::newRow("all but two") << [&range] {
        QVector<int> devices = range(0, 1200);
        devices.removeAll(7);
        devices.removeAll(1100);
        return devices;
    }();
    QTest::newRow("all, some twice, some unknown") << range(0, 1200) + QVector<int>{5, 5, 1199, 5000};
    // Around the number of runs removed one by one.
    constexpr int kRuns = QuarnFuncModel::kRunsRemovedApart;
    QTest::newRow("one run fewer than removed apart") << range(0, (kRuns - 1) * 30, 30);
    QTest::newRow("as many runs as removed apart") << range(0, kRuns * 30, 30);
    QTest::newRow("one run more than removed apart") << range(0, (kRuns + 1) * 30, 30);
    QTest::newRow("every other") << range(1, 1200, 2);
}

// Rows leave wherever they stand: the others keep their order, their places (ID column and lookups) follow, the tick
// counts lose exactly the ticked rows that went, and what views hold on to (persistent indexes, a selection) follows
// its row or goes with it. A view sorted by ID that searches for an ID shows exactly the rows whose texts hold it
// now, the new IDs included, and a view sorted by address shows the rows as a new sort would.
void TestDiscoveryRecords::modelRemovalKeepsOrderPlacesAndTicks()
{
    QFETCH(QVector<int>, gone);
    const auto mac = [](int i) { return QString::asprintf("02:00:00:00:%02x:%02x", i >> 8, i & 0xff); };
    QuarnFuncModel model;
    // Two views sorted by ID as the page's is: one selects, one searches.
    QuarnFuncProxyModel view(&model);
    QuarnFuncProxyModel searching(&model);
    for (QuarnFuncProxyModel *proxy : {&view, &searching}) {
        proxy->setSortRole(QuarnFuncModel::RowNumberRole);
        proxy->sort(QuarnFuncModel::IdColumn);
    }
    // A third sorted by address, descending: the addresses do not follow the rows.
    QuarnFuncProxyModel byAddress(&model);
    byAddress.setSortRole(QuarnFuncModel::AddressSortRole);
    byAddress.sort(QuarnFuncModel::IpColumn, Qt::DescendingOrder);
    QVector<QUARN_DEVICE_INFO_V40> records;
    for (int i = 0; i < 1200; ++i) {
        const int spot = i * 7 % 1200;
        const QString address = QString::asprintf("10.%d.%d.%d", spot / 250, spot % 250, i % 3 + 1);
        records.append(record(qPrintable(QString::asprintf("R%04d", i)), qPrintable(mac(i)), qPrintable(address)));
        records.last().notActivated = i % 2;
    }
    model.addDevices(records);
    QCOMPARE(model.rowCount(), 1200);
    QSet<int> ticked;
    for (int i = 0; i < 1200; i += 7) {
        QVERIFY(model.setData(model.index(i, QuarnFuncModel::CheckColumn), Qt::Checked, Qt::CheckStateRole));
        ticked.insert(i);
    }
    QVector<QPersistentModelIndex> held;
    for (int i = 0; i < 1200; i += 5)
        held.append(QPersistentModelIndex(model.index(i, i % QuarnFuncModel::ColumnCount)));
    // Selected in the view: devices 600 to 649.
    QItemSelectionModel selection(&view);
    selection.select(QItemSelection(view.mapFromSource(model.index(600, 0)), view.mapFromSource(model.index(649, 0))),
                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Searching for "0" plus a place: the device there now and those whose places hold it.
    const QString search = QStringLiteral("0%1").arg(gone.isEmpty() ? 1 : std::min(gone.first(), 1199) % 100 + 10);
    searching.setSearchText(search);
    // As the page's view does, each has looked at every row before any goes.
    QVERIFY(searching.rowCount() > 0);
    QCOMPARE(byAddress.rowCount(), 1200);
    // Held as a view holds its current row: the sort after a change of the layout happens within it.
    const QPersistentModelIndex current(byAddress.index(600, QuarnFuncModel::IpColumn));
    QVector<QString> keys;
    for (int i : gone)
        keys.append(mac(i));
    model.removeDevices(keys);

    const QSet<int> goneSet(gone.begin(), gone.end());
    QVector<int> kept;
    for (int i = 0; i < 1200; ++i) {
        if (!goneSet.contains(i))
            kept.append(i);
    }
    QCOMPARE(model.rowCount(), kept.size());
    int checked = 0;
    int checkedNotActivated = 0;
    for (int row = 0; row < kept.size(); ++row) {
        const int i = kept[row];
        QCOMPARE(model.text(row, QuarnFuncModel::SerialColumn), QString::asprintf("R%04d", i));
        QCOMPARE(model.text(row, QuarnFuncModel::IdColumn), QString::asprintf("%03d", row + 1));
        QCOMPARE(model.data(model.index(row, QuarnFuncModel::IdColumn), QuarnFuncModel::RowNumberRole).toInt(),
                 row + 1);
        QCOMPARE(model.rowOf(mac(i)), row);
        QCOMPARE(model.isChecked(row), ticked.contains(i));
        checked += ticked.contains(i);
        checkedNotActivated += ticked.contains(i) && i % 2;
    }
    for (int i : gone)
        QCOMPARE(model.rowOf(mac(i)), -1);
    QCOMPARE(model.checkedCount(), checked);
    QCOMPARE(model.checkedNotActivatedCount(), checkedNotActivated);
    for (int n = 0; n < held.size(); ++n) {
        const int i = n * 5;
        QCOMPARE(held[n].isValid(), !goneSet.contains(i));
        if (held[n].isValid()) {
            QCOMPARE(held[n].row(), model.rowOf(mac(i)));
            QCOMPARE(held[n].column(), i % QuarnFuncModel::ColumnCount);
        }
    }
    QList<int> selected;
    for (const QModelIndex &index : selection.selectedRows(QuarnFuncModel::SerialColumn))
        selected << index.data().toString().mid(1).toInt();
    std::sort(selected.begin(), selected.end());
    QList<int> stillSelected;
    for (int i = 600; i < 650; ++i) {
        if (!goneSet.contains(i))
            stillSelected << i;
    }
    QCOMPARE(selected, stillSelected);
    // In sight: the rows whose texts (read one by one) hold the search, in ID order.
    QStringList inSight;
    for (int row = 0; row < searching.rowCount(); ++row)
        inSight << searching.index(row, QuarnFuncModel::IdColumn).data().toString();
    QStringList holding;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < QuarnFuncModel::ColumnCount; ++column) {
            if (model.text(row, column).contains(search, Qt::CaseInsensitive)) {
                holding << model.text(row, QuarnFuncModel::IdColumn);
                break;
            }
        }
    }
    QCOMPARE(inSight, holding);
    searching.setSearchText(QString());
    QCOMPARE(searching.rowCount(), model.rowCount());
    // In the order a view sorting them now would show.
    QuarnFuncProxyModel sortedNow(&model);
    sortedNow.setSortRole(QuarnFuncModel::AddressSortRole);
    sortedNow.sort(QuarnFuncModel::IpColumn, Qt::DescendingOrder);
    QCOMPARE(byAddress.rowCount(), model.rowCount());
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(byAddress.index(row, QuarnFuncModel::MacColumn).data(QuarnFuncModel::MacKeyRole).toString(),
                 sortedNow.index(row, QuarnFuncModel::MacColumn).data(QuarnFuncModel::MacKeyRole).toString());

    // A device that went comes back at the end.
    if (!gone.isEmpty()) {
        model.addDevice(&records[gone.first()]);
        QCOMPARE(model.rowOf(mac(gone.first())), kept.size());
        QVERIFY(!model.isChecked(kept.size()));
    }
}

// The search shows what the rows hold now: a rewritten address, a fresh activation mark, an ID taken over by the
// row below when a row goes, and a new row.
void TestDiscoveryRecords::searchSeesEveryChangeOfARow()
{
    QuarnFuncModel model;
    QuarnFuncProxyModel view(&model);
    const auto inSight = [&view] {
        QStringList serials;
        for (int row = 0; row < view.rowCount(); ++row)
            serials << view.index(row, QuarnFuncModel::SerialColumn).data().toString();
        return serials;
    };
    QUARN_DEVICE_INFO_V40 a = record("S1", "m1", "10.0.0.9");
    QUARN_DEVICE_INFO_V40 b = record("S2", "m2", "10.0.0.10");
    model.addDevices({a, b});
    view.setSearchText(QStringLiteral("10.0.0.99"));
    QCOMPARE(inSight(), QStringList());
    std::strcpy(b.ipv4Address, "10.0.0.99");
    model.updateDevice(&b);
    QCOMPARE(inSight(), QStringList{QStringLiteral("S2")});
    std::strcpy(b.ipv4Address, "10.0.0.10");
    model.updateDevice(&b);
    QCOMPARE(inSight(), QStringList());

    view.setSearchText(QStringLiteral("JUST NOW"));
    QCOMPARE(inSight(), QStringList());
    model.markActivated(1, QStringLiteral("Activated just now"));
    QCOMPARE(inSight(), QStringList{QStringLiteral("S2")});

    view.setSearchText(QStringLiteral("002"));
    QCOMPARE(inSight(), QStringList{QStringLiteral("S2")});
    model.removeDevice(&a);
    QCOMPARE(inSight(), QStringList());
    const QUARN_DEVICE_INFO_V40 c = record("S3", "m3", "10.0.0.11");
    model.addDevice(&c);
    QCOMPARE(inSight(), QStringList{QStringLiteral("S3")});
    view.setSearchText(QString());
    QCOMPARE(inSight(), (QStringList{QStringLiteral("S2"), QStringLiteral("S3")}));
}

// Whatever comes and goes, the keys order the rows as their texts do: equal texts equal keys, a row without a text
// after all others. Texts that always land in the same gap between two others make the keys be numbered again.
void TestDiscoveryRecords::sortKeysOrderRowsAsTheirTexts()
{
    QStringList pool = {QString(),           QStringLiteral(""),  QStringLiteral("A"),           QStringLiteral("a"),
                        QStringLiteral("B"), QStringLiteral("b"), QString::fromUtf8("\xc3\x84"), QStringLiteral("A ")};
    for (int n = 0; n < 20; ++n)
        pool << QStringLiteral("x%1").arg(n * 7919 % 1000);
    QuarnSortKeys keys;
    std::vector<const QString *> shadow; // each row's text; null: none
    std::vector<std::unique_ptr<QString>> texts;
    const auto text = [&texts](const QString &value) {
        texts.push_back(std::make_unique<QString>(value));
        return texts.back().get();
    };
    const auto check = [&keys, &shadow](const char *step) {
        QCOMPARE(keys.size(), int(shadow.size()));
        // Every text of a row that went is forgotten with it, however the row went.
        std::set<QString> distinct;
        for (const QString *text : shadow) {
            if (text)
                distinct.insert(*text);
        }
        QCOMPARE(keys.textCount(), int(distinct.size()));
        std::vector<int> order(shadow.size());
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&shadow](int a, int b) {
            if (!shadow[a] || !shadow[b])
                return !shadow[b] && shadow[a];
            return *shadow[a] < *shadow[b];
        });
        for (size_t n = 0; n < order.size(); ++n) {
            const QString *here = shadow[order[n]];
            if (!here)
                QVERIFY2(keys.key(order[n]) == QuarnSortKeys::kNoText, step);
            if (n == 0)
                continue;
            const QString *before = shadow[order[n - 1]];
            const bool tie = here && before ? *here == *before : !here && !before;
            const quint64 a = keys.key(order[n - 1]);
            const quint64 b = keys.key(order[n]);
            QVERIFY2(tie ? a == b : a < b, step);
        }
    };
    // Each text between the last one and "B": the gap halves every time.
    for (int n = 0; n < 100; ++n) {
        shadow.push_back(text(QStringLiteral("A") + QString(n + 1, QLatin1Char('M'))));
        keys.append(shadow.back());
        if (n == 0) {
            shadow.push_back(text(QStringLiteral("B")));
            keys.append(shadow.back());
        }
        check("one gap");
        if (QTest::currentTestFailed())
            return;
    }
    QRandomGenerator random(48);
    const auto anyText = [&]() -> const QString * {
        const int pick = int(random.bounded(pool.size() + 1));
        return pick == pool.size() ? nullptr : text(pool[pick]);
    };
    for (int step = 0; step < 600; ++step) {
        const int size = int(shadow.size());
        const int what = int(random.bounded(10));
        if (what < 4 || size == 0) {
            shadow.push_back(anyText());
            keys.append(shadow.back());
        } else if (what < 7) {
            const int row = int(random.bounded(size));
            shadow[row] = anyText();
            keys.replace(row, shadow[row]);
        } else if (what < 9) {
            const int first = int(random.bounded(size));
            const int last = std::min(size - 1, first + int(random.bounded(3)));
            shadow.erase(shadow.begin() + first, shadow.begin() + last + 1);
            keys.erase(first, last);
        } else {
            QVector<int> gone;
            for (int row = int(random.bounded(3)); row < size; row += 3)
                gone.append(row);
            for (int n = gone.size() - 1; n >= 0; --n)
                shadow.erase(shadow.begin() + gone[n]);
            keys.erase(gone);
        }
        check("random");
        if (QTest::currentTestFailed())
            return;
    }
    std::vector<const QString *> all(shadow);
    keys.assign(all);
    check("assigned");
    if (QTest::currentTestFailed())
        return;
}

// Sorted by serial, rows come and go in crowds (goodbyes of many devices at once, scattered and in runs), with
// serials never seen again: the numbers kept for the sort hold the texts of the rows there are, so the page's memory
// does not grow with the churn.
void TestDiscoveryRecords::rowsRemovedTogetherTakeTheirSortKeys()
{
    QuarnFuncModel model;
    int order = 0;
    int serial = 0;
    for (int round = 0; round < 4; ++round) {
        QVector<QUARN_DEVICE_INFO_V40> records;
        for (int n = 0; n < 300; ++n, ++serial) {
            const QByteArray text = "SK" + QByteArray::number(serial);
            const QByteArray mac = "02:5c:00:" + QByteArray::number(serial, 16).rightJustified(6, '0');
            records.append(record(text.constData(), mac.constData(), "10.0.0.1"));
        }
        model.addDevices(records);
        QVERIFY(model.compareRows(0, 1, QuarnFuncModel::SerialColumn, Qt::DisplayRole, Qt::CaseSensitive, order));
        QVector<QString> scattered; // more runs than are removed one by one
        QVector<QString> run;
        for (int row = 0; row < model.rowCount(); ++row) {
            if (row % 3 == 0)
                scattered.append(model.macKey(row));
            else if (row > model.rowCount() - 40)
                run.append(model.macKey(row));
        }
        model.removeDevices(scattered);
        model.removeDevices(run);
        std::set<QString> left;
        for (int row = 0; row < model.rowCount(); ++row)
            left.insert(model.text(row, QuarnFuncModel::SerialColumn));
        QCOMPARE(model.sortKeys().size(), model.rowCount());
        QCOMPARE(model.sortKeys().textCount(), int(left.size()));
    }
    QVector<QString> all;
    for (int row = 0; row < model.rowCount(); ++row)
        all.append(model.macKey(row));
    model.removeDevices(all);
    QCOMPARE(model.sortKeys().textCount(), 0);
}

void TestDiscoveryRecords::lookalikeTextsReadApart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    // Ordinary serials and MACs read as they are.
    QTest::newRow("serial") << QByteArray("DS-2CD2043G2-I20230101AACH123456789")
                            << "DS-2CD2043G2-I20230101AACH123456789";
    QTest::newRow("MAC") << QByteArray("02:ab:cd:00:00:10") << "02:ab:cd:00:00:10";
    QTest::newRow("MAC in capitals") << QByteArray("02:AB:CD:00:00:10") << "02:AB:CD:00:00:10";
    QTest::newRow("space inside") << QByteArray("AB 12") << "AB 12";
    QTest::newRow("empty") << QByteArray() << "";
    // What a look-alike adds.
    QTest::newRow("zero-width space") << QByteArray("QI880010\xe2\x80\x8b") << "QI880010\\u200B";
    QTest::newRow("space at the end") << QByteArray("QI880010 ") << "QI880010\\x20";
    QTest::newRow("space at the start") << QByteArray(" QI880010") << "\\x20QI880010";
    QTest::newRow("a space alone") << QByteArray(" ") << "\\x20";
    QTest::newRow("no-break space") << QByteArray("QI\xc2\xa0"
                                                  "880010")
                                    << "QI\\u00A0880010";
    QTest::newRow("byte without text") << QByteArray("QI880010\xff") << "QI880010\\xFF";
    QTest::newRow("half a character") << QByteArray("QI\xe2\x80") << "QI\\xE2\\x80";
    QTest::newRow("overlong slash") << QByteArray("QI\xc0\xaf") << "QI\\xC0\\xAF";
    // "A" in three and in four bytes: no character, or either would read as the other and as "\u0041".
    QTest::newRow("overlong A, three bytes") << QByteArray("QI\xe0\x81\x81") << "QI\\xE0\\x81\\x81";
    QTest::newRow("overlong A, four bytes") << QByteArray("QI\xf0\x80\x81\x81") << "QI\\xF0\\x80\\x81\\x81";
    QTest::newRow("encoded surrogate") << QByteArray("QI\xed\xa0\x80") << "QI\\xED\\xA0\\x80";
    QTest::newRow("tab and escape") << QByteArray("QI\t\x1b") << "QI\\x09\\x1B";
    QTest::newRow("delete") << QByteArray("QI\x7f") << "QI\\x7F";
    QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbfQI") << "\\uFEFFQI";
    QTest::newRow("Cyrillic A") << QByteArray("\xd0\x90"
                                              "B12")
                                << "\\u0410B12";
    QTest::newRow("beyond the basic plane") << QByteArray("QI\xf0\x9f\x9a\xaa") << "QI\\U0001F6AA";
    // A backslash is escaped too, so that the text of an escape names itself and nothing else.
    QTest::newRow("backslash") << QByteArray("QI\\u200B") << "QI\\\\u200B";
}

// The serial and MAC of a look-alike read differently from the device's wherever the page shows them.
void TestDiscoveryRecords::lookalikeTextsReadApart()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    QCOMPARE(quarnShown(bytes), shown);
}

// Any two different serials read differently: random byte strings drawn mostly from what makes texts look alike.
void TestDiscoveryRecords::shownTextsNeverCoincide()
{
    const QByteArray pieces[] = {"A",
                                 "1",
                                 " ",
                                 "\\",
                                 "x",
                                 "u",
                                 "2",
                                 "0",
                                 "B",
                                 "\\x20",
                                 "\\u200B",
                                 "\xe2\x80\x8b",
                                 "\xff",
                                 "\xc2\xa0",
                                 "\xe2",
                                 "\x80",
                                 "\xef\xbb\xbf",
                                 "\xf0\x9f\x9a\xaa",
                                 "\t"};
    QRandomGenerator random(53);
    std::map<QString, QByteArray> seen;
    for (int n = 0; n < 200000; ++n) {
        QByteArray bytes;
        for (int count = int(random.bounded(5)); count > 0; --count)
            bytes += pieces[random.bounded(int(std::size(pieces)))];
        const auto found = seen.emplace(quarnShown(bytes), bytes);
        if (!found.second && found.first->second != bytes)
            QFAIL(qPrintable(QStringLiteral("%1 and %2 both read %3")
                                 .arg(QString::fromLatin1(bytes.toHex()),
                                      QString::fromLatin1(found.first->second.toHex()), found.first->first)));
    }
}

// The device and an impostor whose serial and MAC end in U+200B (or in a space), at the same address: two rows whose
// serial and MAC cells differ, and the look-alike's name what it carries.
void TestDiscoveryRecords::lookalikeRowsReadApart()
{
    for (const char *added : {"\xe2\x80\x8b", " "}) {
        QuarnFuncModel model;
        QUARN_DEVICE_INFO_V40 real = record("QI880010", "02:ab:cd:00:00:10", "10.0.0.9");
        const QByteArray serial = QByteArray("QI880010") + added;
        const QByteArray mac = QByteArray("02:ab:cd:00:00:10") + added;
        QUARN_DEVICE_INFO_V40 lookalike = record(serial.constData(), mac.constData(), "10.0.0.9");
        model.addDevice(&real);
        model.addDevice(&lookalike);
        QCOMPARE(model.rowCount(), 2);
        const QString ending = QLatin1String(*added == ' ' ? "\\x20" : "\\u200B");
        QCOMPARE(model.text(0, QuarnFuncModel::SerialColumn), QStringLiteral("QI880010"));
        QCOMPARE(model.text(0, QuarnFuncModel::MacColumn), QStringLiteral("02:ab:cd:00:00:10"));
        QCOMPARE(model.text(1, QuarnFuncModel::SerialColumn), QStringLiteral("QI880010") + ending);
        QCOMPARE(model.text(1, QuarnFuncModel::MacColumn), QStringLiteral("02:ab:cd:00:00:10") + ending);
        QCOMPARE(model.text(0, QuarnFuncModel::IpColumn), model.text(1, QuarnFuncModel::IpColumn));
    }
}

void TestDiscoveryRecords::sortedViewShowsTheOrderOfANewSort_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<Qt::CaseSensitivity>("sensitivity");
    const int display = Qt::DisplayRole;
    const int address = QuarnFuncModel::AddressSortRole;
    for (Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        const char *way = order == Qt::AscendingOrder ? "ascending" : "descending";
        QTest::addRow("device type, %s", way) << 2 << display << order << Qt::CaseSensitive;
        QTest::addRow("activation, %s", way)
            << int(QuarnFuncModel::ActivateColumn) << display << order << Qt::CaseSensitive;
        QTest::addRow("address, %s", way) << int(QuarnFuncModel::IpColumn) << address << order << Qt::CaseSensitive;
        QTest::addRow("gateway, %s", way)
            << int(QuarnFuncModel::GatewayColumn) << address << order << Qt::CaseSensitive;
        QTest::addRow("serial, %s", way) << int(QuarnFuncModel::SerialColumn) << display << order << Qt::CaseSensitive;
        QTest::addRow("serial, case aside, %s", way)
            << int(QuarnFuncModel::SerialColumn) << display << order << Qt::CaseInsensitive;
    }
    QTest::newRow("address as text") << int(QuarnFuncModel::IpColumn) << display << Qt::AscendingOrder
                                     << Qt::CaseSensitive;
}

// A sorted view shows its rows as a sort of the whole table would, ties in the model's order, after every kind of
// change: rows listed piece by piece, rows spread over the table going at once (a change of the layout) or a few
// runs of them (removals), rows rewritten to tie with others, activation marks, new rows, the top rows going.
void TestDiscoveryRecords::sortedViewShowsTheOrderOfANewSort()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(Qt::SortOrder, order);
    QFETCH(Qt::CaseSensitivity, sensitivity);
    QuarnFuncModel model;
    QuarnFuncProxyModel view(&model);
    view.setSortRole(role);
    view.setSortCaseSensitivity(sensitivity);
    view.sort(column, order);
    const auto check = [&](const char *step) {
        QVector<int> all(model.rowCount());
        std::iota(all.begin(), all.end(), 0);
        const QVector<int> shown = rowsInSight(view);
        const QVector<int> expected = sortedRows(model, all, column, role, order, sensitivity);
        for (int n = 0; n < std::min(shown.size(), expected.size()); ++n)
            QVERIFY2(shown[n] == expected[n], qPrintable(QStringLiteral("%1: place %2").arg(step).arg(n)));
        QVERIFY2(shown.size() == expected.size(), step);
    };
    const auto macs = [](const QVector<int> &devices) {
        QVector<QString> keys;
        for (int i : devices)
            keys.append(quarnMacKey(tyingRecord(i)));
        return keys;
    };
    for (int piece = 0; piece < 4; ++piece) {
        QVector<QUARN_DEVICE_INFO_V40> records;
        for (int i = piece * 100; i < piece * 100 + 100; ++i)
            records.append(tyingRecord(i));
        model.addDevices(records);
    }
    check("listed");
    if (QTest::currentTestFailed())
        return;
    // Held as a view holds its current row: the proxy then sorts within each change of the layout, not after it.
    const QPersistentModelIndex current(view.index(view.rowCount() / 2, column));
    QVector<int> spread;
    for (int i = 3; i < 400; i += 7)
        spread.append(i);
    QVERIFY(spread.size() > QuarnFuncModel::kRunsRemovedApart);
    model.removeDevices(macs(spread));
    check("rows spread over the table gone");
    if (QTest::currentTestFailed())
        return;
    model.removeDevices(macs({100, 101, 102, 250}));
    check("two runs gone");
    if (QTest::currentTestFailed())
        return;
    // Each takes the texts of the device after it: keys it now shares with others.
    for (int i = 20; i < 40; ++i) {
        QUARN_DEVICE_INFO_V40 rewritten = tyingRecord(i + 1);
        std::strcpy(rewritten.macAddress, tyingRecord(i).macAddress);
        model.updateDevice(&rewritten);
    }
    check("rewritten");
    if (QTest::currentTestFailed())
        return;
    for (int row = 0; row < model.rowCount(); row += 9)
        model.markActivated(row, QStringLiteral("Activated"));
    check("activated");
    if (QTest::currentTestFailed())
        return;
    QVector<QUARN_DEVICE_INFO_V40> fresh;
    for (int i = 400; i < 460; ++i)
        fresh.append(tyingRecord(i));
    model.addDevices(fresh);
    check("new rows");
    if (QTest::currentTestFailed())
        return;
    model.removeDevices(macs({0, 1, 2, 4, 5, 6}));
    check("top rows gone");
    if (QTest::currentTestFailed())
        return;
}

void TestDiscoveryRecords::rowBroughtIntoSightTakesItsSortedPlace_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<Qt::SortOrder>("order");
    QTest::addColumn<QVector<int>>("gone");
    QVector<int> spread;
    for (int i = 0; i < 300; i += 5)
        spread.append(i);
    const QVector<int> top = {0, 1, 2};
    const int display = Qt::DisplayRole;
    const int address = QuarnFuncModel::AddressSortRole;
    const int serial = QuarnFuncModel::SerialColumn;
    const int ip = QuarnFuncModel::IpColumn;
    QTest::newRow("serial, top rows gone") << serial << display << Qt::AscendingOrder << top;
    QTest::newRow("serial, descending, rows spread gone") << serial << display << Qt::DescendingOrder << spread;
    QTest::newRow("address, rows spread gone") << ip << address << Qt::AscendingOrder << spread;
    QTest::newRow("address, descending, top rows gone") << ip << address << Qt::DescendingOrder << top;
    QTest::newRow("device type, rows spread gone") << 2 << display << Qt::AscendingOrder << spread;
}

// Rows leave, the rows after them take new IDs, and a search by ID lets in rows it kept out: each comes into sight at
// its sorted place among the others, whether the rows left as removals or in one change of the layout.
void TestDiscoveryRecords::rowBroughtIntoSightTakesItsSortedPlace()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(Qt::SortOrder, order);
    QFETCH(QVector<int>, gone);
    QuarnFuncModel model;
    QVector<QUARN_DEVICE_INFO_V40> records;
    for (int i = 0; i < 300; ++i)
        records.append(tyingRecord(i));
    model.addDevices(records);
    QuarnFuncProxyModel view(&model);
    view.setSortRole(role);
    view.sort(column, order);
    const QString search = QStringLiteral("07");
    view.setSearchText(search);
    const auto inSightByMac = [&view, &model] {
        QSet<QString> macs;
        for (int row : rowsInSight(view))
            macs.insert(model.macKey(row));
        return macs;
    };
    const QSet<QString> before = inSightByMac();
    // Held as a view holds its current row: the proxy then sorts within the change of the layout, not after it.
    const QPersistentModelIndex current(view.index(view.rowCount() / 2, column));
    QVector<QString> keys;
    for (int i : gone)
        keys.append(quarnMacKey(records[i]));
    model.removeDevices(keys);

    QVector<int> holding;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int c = QuarnFuncModel::IdColumn; c < QuarnFuncModel::ColumnCount; ++c) {
            if (model.text(row, c).contains(search, Qt::CaseInsensitive)) {
                holding.append(row);
                break;
            }
        }
    }
    QCOMPARE(rowsInSight(view), sortedRows(model, holding, column, role, order, Qt::CaseSensitive));
    const QSet<QString> entered = inSightByMac() - before;
    QVERIFY2(!entered.isEmpty(), "no row came into sight");
}

void TestDiscoveryRecords::reportFilter_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("acceptance");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("unterminated");
    QTest::addColumn<QString>("signal");
    QTest::newRow("present") << 1 << 0 << "Camera" << false << "online";
    QTest::newRow("answer") << 4 << 1 << "Camera" << false << "online";
    QTest::newRow("changed") << 2 << 0 << "Camera" << false << "update";
    QTest::newRow("gone") << 3 << 0 << "Camera" << false << "offline";
    QTest::newRow("kind 0") << 0 << 0 << "Camera" << false << "";
    QTest::newRow("kind 5") << 5 << 0 << "Camera" << false << "";
    QTest::newRow("kind -1") << -1 << 0 << "Camera" << false << "";
    QTest::newRow("acceptance 2") << 1 << 2 << "Camera" << false << "";
    QTest::newRow("acceptance -1") << 2 << -1 << "Camera" << false << "";
    QTest::newRow("KZP present") << 1 << 0 << "KZP-100" << false << "";
    QTest::newRow("kzp present") << 1 << 0 << "kzp-100" << false << "online";
    QTest::newRow("xKZP present") << 4 << 0 << "xKZP" << false << "online";
    QTest::newRow("KZP gone") << 3 << 0 << "KZP-100" << false << "offline";
    // A gone device goes from the page whatever its record says: the library has forgotten it.
    QTest::newRow("gone, acceptance 2") << 3 << 2 << "Camera" << false << "offline";
    QTest::newRow("gone, acceptance -1") << 3 << -1 << "KZP-100" << false << "offline";
    // The library forgets a device whose change says so, and reports it gone instead.
    QTest::newRow("changed, acceptance 2") << 2 << 2 << "Camera" << false << "";
    QTest::newRow("KZP changed") << 2 << 0 << "KZP-100" << false << "update";
    QTest::newRow("no text ends") << 1 << 0 << "Camera" << true << "";
}

void TestDiscoveryRecords::reportFilter()
{
    QFETCH(int, kind);
    QFETCH(int, acceptance);
    QFETCH(QString, description);
    QFETCH(bool, unterminated);
    QFETCH(QString, signal);
    QuarnHandler handler;
    QSignalSpy online(&handler, &QuarnHandler::signalDeviceOnline);
    QSignalSpy offline(&handler, &QuarnHandler::signalDeviceOffline);
    QSignalSpy update(&handler, &QuarnHandler::signalDeviceUpdate);
    QUARN_DEVICE_INFO_V40 r = record("S1", "m1", "10.0.0.1");
    r.resultKind = kind;
    r.acceptanceValue = acceptance;
    std::memset(r.description, 0, sizeof(r.description));
    std::strcpy(r.description, description.toUtf8().constData());
    if (unterminated)
        std::memset(&r, 'x', 288); // no zero byte within 64 bytes of any of the eight texts
    QuarnHandler::deviceFindCallback(&r, &handler);
    QuarnHandler::deviceFindCallback(nullptr, &handler);
    QuarnHandler::deviceFindCallback(&r, nullptr);
    QCoreApplication::processEvents(); // reports reach the handler's thread at its next turn
    QCOMPARE(online.count(), signal == "online" ? 1 : 0);
    QCOMPARE(offline.count(), signal == "offline" ? 1 : 0);
    QCOMPARE(update.count(), signal == "update" ? 1 : 0);
    if (unterminated) {
        r.serialNumber[5] = '\0'; // one terminated text is enough
        r.resultKind = 1;
        r.acceptanceValue = 0;
        QuarnHandler::deviceFindCallback(&r, &handler);
        QCoreApplication::processEvents();
        QCOMPARE(online.count(), 1);
    }
}

// However many reports the library delivers at once, one turn of the handler's thread emits no more than a portion
// of them, in the order they came.
void TestDiscoveryRecords::reportsReachTheHandlerInPortions()
{
    QuarnHandler handler;
    QSignalSpy online(&handler, &QuarnHandler::signalDeviceOnline);
    QSignalSpy offline(&handler, &QuarnHandler::signalDeviceOffline);
    const int reports = QuarnHandler::kReportsPerTurn * 2 + 100;
    std::thread library([reports, &handler] {
        for (int i = 0; i < reports; ++i) {
            QUARN_DEVICE_INFO_V40 r = record(qPrintable(QString::number(i)), "m1", "10.0.0.1");
            r.resultKind = i % 2 ? 3 : 1;
            QuarnHandler::deviceFindCallback(&r, &handler);
        }
    });
    library.join();
    QCoreApplication::sendPostedEvents(&handler, QEvent::MetaCall);
    QCOMPARE(online.count() + offline.count(), int(QuarnHandler::kReportsPerTurn));
    QTRY_COMPARE(online.count() + offline.count(), reports);
    for (int n = 0; n < online.count(); ++n)
        QCOMPARE(quarnText(online.at(n).first().value<QUARN_DEVICE_INFO_V40>().serialNumber), QString::number(2 * n));
    for (int n = 0; n < offline.count(); ++n)
        QCOMPARE(quarnText(offline.at(n).first().value<QUARN_DEVICE_INFO_V40>().serialNumber),
                 QString::number(2 * n + 1));
}

// The refresh forgets every device: reports still waiting to be emitted are dropped with them, and later ones come.
void TestDiscoveryRecords::clearupDropsWaitingReports()
{
    QuarnHandler handler;
    QSignalSpy online(&handler, &QuarnHandler::signalDeviceOnline);
    const QUARN_DEVICE_INFO_V40 stale = record("S1", "m1", "10.0.0.1");
    QuarnHandler::deviceFindCallback(&stale, &handler);
    handler.clearup();
    QCoreApplication::processEvents();
    QCOMPARE(online.count(), 0);
    const QUARN_DEVICE_INFO_V40 fresh = record("S2", "m2", "10.0.0.2");
    QuarnHandler::deviceFindCallback(&fresh, &handler);
    QCoreApplication::processEvents();
    QCOMPARE(online.count(), 1);
    QCOMPARE(quarnText(online.first().first().value<QUARN_DEVICE_INFO_V40>().serialNumber), QStringLiteral("S2"));
}

void TestDiscoveryRecords::batchAddressesAre32BitAndStayInTheSubnet_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<int>("devices");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("fits") << "10.0.0.5"
                          << "255.255.255.0" << 3 << true;
    QTest::newRow("crosses .255 inside a /16") << "10.0.0.250"
                                               << "255.255.0.0" << 10 << true;
    QTest::newRow("leaves a /24") << "10.0.0.250"
                                  << "255.255.255.0" << 10 << false;
    QTest::newRow("hits broadcast") << "10.0.0.253"
                                    << "255.255.255.0" << 3 << false;
    QTest::newRow("starts at network") << "10.0.0.0"
                                       << "255.255.255.0" << 1 << false;
    QTest::newRow("device mask used") << "10.0.0.254"
                                      << "" << 2 << false;
    QTest::newRow("bad start") << "10.0.0"
                               << "255.255.255.0" << 1 << false;
    QTest::newRow("bad mask") << "10.0.0.5"
                              << "255.0.255.0" << 1 << false;
}

void TestDiscoveryRecords::batchAddressesAre32BitAndStayInTheSubnet()
{
    QFETCH(QString, start);
    QFETCH(QString, mask);
    QFETCH(int, devices);
    QFETCH(bool, accepted);
    QVector<QUARN_DEVICE_INFO_V40> list;
    for (int i = 0; i < devices; ++i)
        list.append(
            record(qPrintable(QStringLiteral("S%1").arg(i)), qPrintable(QStringLiteral("m%1").arg(i)), "10.0.0.2"));
    QuarnBatchValues values;
    values.startIp = start;
    values.mask = mask;
    QString error;
    QCOMPARE(QuarnBatchPlan::check(values, list, error), accepted);
    QCOMPARE(error.isEmpty(), accepted);

    QString address;
    QVERIFY(QuarnBatchPlan::nextIp(QStringLiteral("10.0.0.250"), 10, address));
    QCOMPARE(address, QStringLiteral("10.0.1.4"));
    QVERIFY(!QuarnBatchPlan::nextIp(QStringLiteral("255.255.255.255"), 1, address));
    QVERIFY(!QuarnBatchPlan::nextIp(QString(), 0, address));
}

void TestDiscoveryRecords::batchKeepsDeviceValuesAndReportsMissingRecords()
{
    QuarnDeviceCache cache;
    QVector<QUARN_DEVICE_INFO_V40> ticked{record("S1", "m1", "10.0.0.21"), record("S2", "m2", "10.0.0.22"),
                                          record("S3", "m3", "10.0.0.23")};
    cache.append(ticked[0]);
    cache.append(ticked[2]); // S2 went missing from the cache
    QVector<QuarnModifyTaskInfo> requests;
    QVector<QuarnBatchFailure> failures;
    QString error;

    // Static, everything given: consecutive addresses, the ports where given.
    QuarnBatchValues values;
    values.password = QStringLiteral("Admin12345");
    values.startIp = QStringLiteral("10.0.0.5");
    values.mask = QStringLiteral("255.255.255.0");
    values.gateway = QStringLiteral("10.0.0.254");
    values.port = 8100;
    QVERIFY(QuarnBatchPlan::plan(values, ticked, cache, requests, failures, error));
    QCOMPARE(requests.size(), 2);
    QCOMPARE(QString::fromLatin1(requests[0].netParam.ipv4Address), QStringLiteral("10.0.0.5"));
    QCOMPARE(QString::fromLatin1(requests[1].netParam.ipv4Address), QStringLiteral("10.0.0.7"));
    QCOMPARE(QString::fromLatin1(requests[1].netParam.ipv4Gateway), QStringLiteral("10.0.0.254"));
    QCOMPARE(static_cast<int>(requests[0].netParam.port), 8100);
    QCOMPARE(static_cast<int>(requests[0].netParam.httpPort), 80);
    QCOMPARE(requests[0].netParam.passThroughValue, 77);
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures[0].ip, QStringLiteral("10.0.0.22"));
    QCOMPARE(failures[0].error, static_cast<int>(QUARN_ERROR_NO_DEVICE));

    // Empty (disabled) start, mask and gateway keep each device's own, and never crash.
    values = QuarnBatchValues();
    values.password = QStringLiteral("Admin12345");
    QVERIFY(QuarnBatchPlan::plan(values, ticked, cache, requests, failures, error));
    QCOMPARE(QString::fromLatin1(requests[1].netParam.ipv4Address), QStringLiteral("10.0.0.23"));
    QCOMPARE(QString::fromLatin1(requests[1].netParam.ipv4SubnetMask), QStringLiteral("255.255.255.0"));
    QCOMPARE(QString::fromLatin1(requests[1].netParam.ipv4Gateway), QStringLiteral("10.0.0.1"));
    QCOMPARE(static_cast<int>(requests[1].netParam.port), 8000);
    QCOMPARE(static_cast<int>(requests[1].netParam.dhcpEnabled), 0);

    // DHCP keeps addresses and switches DHCP on.
    values.staticIp = false;
    values.startIp = QStringLiteral("10.0.0.5");
    QVERIFY(QuarnBatchPlan::plan(values, ticked, cache, requests, failures, error));
    QCOMPARE(QString::fromLatin1(requests[0].netParam.ipv4Address), QStringLiteral("10.0.0.21"));
    QCOMPARE(static_cast<int>(requests[0].netParam.dhcpEnabled), 1);

    // A refused batch plans nothing.
    values.staticIp = true;
    values.startIp = QStringLiteral("10.0.0.254");
    QVERIFY(!QuarnBatchPlan::plan(values, ticked, cache, requests, failures, error));
    QVERIFY(requests.isEmpty() && failures.isEmpty());
}

void TestDiscoveryRecords::exportFileNames_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QString>("name");
    QTest::newRow("ordinary") << QByteArray("QI880010") << "QI880010-202612160905.xml";
    QTest::newRow("underscore") << QByteArray("QS-0001_u200B") << "QS-0001_u200B-202612160905.xml";
    QTest::newRow("invisible character") << QByteArray("QS-0001\xe2\x80\x8b") << "QS-0001\\u200B-202612160905.xml";
    QTest::newRow("backslash") << QByteArray("QS-0001\\u200B") << "QS-0001\\\\u200B-202612160905.xml";
    QTest::newRow("slash") << QByteArray("QS-0001/u200B") << "QS-0001\\x2Fu200B-202612160905.xml";
    QTest::newRow("slash and backslash") << QByteArray("AB/CD\\EF") << "AB\\x2FCD\\\\EF-202612160905.xml";
}

// Export files are named from the serial as the page shows it; ordinary serials keep the name they always had.
void TestDiscoveryRecords::exportFileNames()
{
    QFETCH(QByteArray, serial);
    QFETCH(QString, name);
    QCOMPARE(QuarnExportFile::name(serial, QDateTime(QDate(2026, 12, 16), QTime(9, 5))), name);
}

// Any two different serials give different names, each a name within the folder: random byte strings drawn mostly
// from what makes names alike.
void TestDiscoveryRecords::exportFileNamesNeverCoincide()
{
    const QByteArray pieces[] = {"A",    "_",    "/",     "\\",           "x",    "2", "F", "\\x2F",
                                 "/x2F", "_x2F", "u200B", "\xe2\x80\x8b", "\xff", " ", ".", ".."};
    const QDateTime when(QDate(2026, 12, 16), QTime(9, 5));
    QRandomGenerator random(71);
    std::map<QString, QByteArray> seen;
    for (int n = 0; n < 200000; ++n) {
        QByteArray bytes;
        for (int count = 1 + int(random.bounded(5)); count > 0; --count)
            bytes += pieces[random.bounded(int(std::size(pieces)))];
        const QString name = QuarnExportFile::name(bytes, when);
        QVERIFY2(!name.contains(QLatin1Char('/')) && !name.contains(QChar()), qPrintable(name));
        const auto found = seen.emplace(name, bytes);
        if (!found.second && found.first->second != bytes)
            QFAIL(qPrintable(
                QStringLiteral("%1 and %2 both name %3")
                    .arg(QString::fromLatin1(bytes.toHex()), QString::fromLatin1(found.first->second.toHex()), name)));
    }
}

void TestDiscoveryRecords::questionBlock()
{
    QuarnSecurityQuestionParam block;
    QVector<QuestionInfo> questions{{3, QStringLiteral("red")}, {7, QStringLiteral("blue")}, {11, QString(256, 'a')}};
    QVERIFY(QuarnQuestionWriter::buildBlock(questions, QStringLiteral("Admin12345"), block));
    QCOMPARE(block.size, 13076);
    QCOMPARE(block.entries[1].questionId, 7);
    QCOMPARE(static_cast<int>(block.entries[2].isSet), 1);
    QCOMPARE(QString::fromLatin1(block.password), QStringLiteral("Admin12345"));
    questions[2].answer = QString(257, 'a'); // refused, not cut
    QVERIFY(!QuarnQuestionWriter::buildBlock(questions, QStringLiteral("Admin12345"), block));
}

QTEST_MAIN(TestDiscoveryRecords)
#include "tst_discovery_records.moc"
