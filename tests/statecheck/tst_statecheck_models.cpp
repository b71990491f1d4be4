// The check tables: disks, resource use, channels, ping and port rows, and the tiles' figures.
#include "StateRecords.h"
#include "ShownToolTip.h"

#include "Public/DeviceStateManage/PortChecker.h"
#include "ui/CorvexFunctions/CheckTableItems.h"
#include "ui/CorvexFunctions/PingModel.h"
#include "ui/CorvexFunctions/PortModel.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelModel.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/HDDModel.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ResourceStatusWidget/ResoureceUsageModel.h"

#include "kalui/ItemDataRole.h"

#include <QtTest>

using namespace CorvexPlugin;
using namespace StateRecords;

// Feeds hand-built records and plain values straight into the models and the port helpers, then
// compares the cell texts, roles and counters. Only the name lookup at the end reaches beyond the
// process.
class TestStatecheckModels : public QObject
{
    Q_OBJECT

private slots:
    void capacityText_data();
    void capacityText();
    void bitRateText_data();
    void bitRateText();
    void proportionText_data();
    void proportionText();
    void disksSkipEmptySlotsAndCountByState();
    void diskCountIsBoundedByTheRecord();
    void resourceStatesAndFirstRowWins();
    void channelsEndAtMarkerAndReadClientsWithinFields();
    void channelSortByClientCount();
    void pingRowsByAddress();
    void portMarking_data();
    void portMarking();
    void portEditKeepsShownState();
    void addressLiterals_data();
    void addressLiterals();
    void nameLookup();
};

void TestStatecheckModels::capacityText_data()
{
    QTest::addColumn<int>("megabytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("1536") << 1536 << "1.50 GB";
    // 1048576 MB is 1024 GB and still shown in GB, so the change to TB comes only above this
    // value. 3145728 / 1048576 then gives 3.00 TB.
    QTest::newRow("exactly 1 TB") << 1048576 << "1024.00 GB";
    QTest::newRow("3 TB") << 3145728 << "3.00 TB";
    QTest::newRow("empty") << 0 << "0.00 GB";
}

void TestStatecheckModels::capacityText()
{
    QFETCH(int, megabytes);
    QFETCH(QString, text);
    QCOMPARE(HDDModel::formatCapacity(megabytes), text);
}

void TestStatecheckModels::bitRateText_data()
{
    QTest::addColumn<int>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("512") << 512 << "512 bps";
    // A negative rate fits no larger unit and is printed unchanged.
    QTest::newRow("negative") << -5 << "-5 bps";
    QTest::newRow("2048") << 2048 << "2.00 Kbps";
    // The unit is chosen from the raw value, before rounding. 1048575 is one short of the Mbps
    // step, and 1048575 / 1024 = 1023.999 is then rounded to 1024.00 Kbps.
    QTest::newRow("rounds up") << 1048575 << "1024.00 Kbps";
    QTest::newRow("4 Mbps") << 4194304 << "4.00 Mbps";
    QTest::newRow("1 Gbps") << 1073741824 << "1.00 Gbps";
}

void TestStatecheckModels::bitRateText()
{
    QFETCH(int, rate);
    QFETCH(QString, text);
    QCOMPARE(ChannelModel::formatBitRate(rate), text);
}

void TestStatecheckModels::proportionText_data()
{
    QTest::addColumn<int>("lost");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("text");
    QTest::newRow("1/3") << 1 << 3 << "33.33%";
    QTest::newRow("2/3") << 2 << 3 << "66.67%";
    // No echo sent yet gives zero for both counts. The text must come out as a plain 0.00% and not
    // from a division by zero.
    QTest::newRow("0/0") << 0 << 0 << "0.00%";
    QTest::newRow("5/5") << 5 << 5 << "100.00%";
    QTest::newRow("1/8") << 1 << 8 << "12.50%";
}

void TestStatecheckModels::proportionText()
{
    QFETCH(int, lost);
    QFETCH(int, total);
    QFETCH(QString, text);
    QCOMPARE(PingModel::proportionText(lost, total), text);
}

void TestStatecheckModels::disksSkipEmptySlotsAndCountByState()
{
    HDDModel model;
    // Six slots are claimed, but slots 0 and 1 keep capacity 0 and status 0 and are skipped. The
    // disk number is the slot index plus 1, so skipping does not renumber the rest.
    auto first = disks(6);
    setDisk(*first, 2, 1536, 512, 0); // entries 0 and 1 are empty slots: the first disk shown is number 3
    setDisk(*first, 3, 0, 0, 2);      // no capacity but a state: listed
    setDisk(*first, 4, 2048, 0, 5);
    setDisk(*first, 5, 4096, 10, 1);
    model.onAddHddInformation(device(7, "127.0.0.7", 8001), *first);
    auto second = disks(1);
    setDisk(*second, 0, 3145728, 1048576, 0);
    model.onAddHddInformation(device(8, "127.0.0.8"), *second);

    // Four disks of the first device and one of the second. A second device adds rows and does not
    // replace those of the first.
    QCOMPARE(model.rowCount(), 5);
    const QVector<HddStateInfo> rows = model.hddStateList();
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows.at(0).hddNo, 3);
    QCOMPARE(rows.at(0).capacity, QStringLiteral("1.50 GB"));
    // Sizes are in megabytes: 512 / 1024 = 0.50 GB.
    QCOMPARE(rows.at(0).freeSpace, QStringLiteral("0.50 GB"));
    QCOMPARE(rows.at(0).status, QStringLiteral("Normal"));
    QCOMPARE(rows.at(1).capacity, QStringLiteral("0.00 GB"));
    QCOMPARE(rows.at(1).status, QStringLiteral("Exception"));
    // Status 5 is none of normal, unformatted or exception, so it is listed with a general text
    // and goes into the last counter.
    QCOMPARE(rows.at(2).status, QStringLiteral("Other state"));
    QCOMPARE(rows.at(3).status, QStringLiteral("Unformat"));
    QCOMPARE(rows.at(4).ip, QStringLiteral("127.0.0.8"));
    QCOMPARE(rows.at(4).capacity, QStringLiteral("3.00 TB"));
    // Slot 2 of the first device and the single disk of the second. The four counters add up to
    // the five rows.
    QCOMPARE(model.normalCount(), 2);
    QCOMPARE(model.unformattedCount(), 1);
    QCOMPARE(model.exceptionCount(), 1);
    QCOMPARE(model.otherCount(), 1);
    // The port is kept as a number under the sort role, so ports do not sort as text.
    QCOMPARE(model.item(0, 1)->data(CheckTableItems::SortRole).toInt(), 8001);
    QCOMPARE(model.item(0, 0)->data(CheckTableItems::DeviceIdRole).toInt(), 7);

    // The rows, the four counters and the exported list have to go together, or the tiles would
    // show figures for an empty table. The columns must survive.
    model.clear();
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.normalCount() + model.unformattedCount() + model.exceptionCount() + model.otherCount(), 0);
    QVERIFY(model.hddStateList().isEmpty());
    QCOMPARE(model.columnCount(), 6);
}

void TestStatecheckModels::diskCountIsBoundedByTheRecord()
{
    // A device claiming more disks than the record holds must not make us read past it.
    HDDModel model;
    // The largest 32-bit count. Taken as a signed int it would become -1 and list nothing, so the
    // limit has to be applied in a way that copes with this value too.
    auto record = disks(0xFFFFFFFFu);
    // Fills each slot the record has, so that the row count equals the limit exactly and no slot
    // is left out as empty.
    for (int i = 0; i < OVRIN_MAX_DISKS; ++i)
        setDisk(*record, i, 1024, 0, 0);
    model.onAddHddInformation(device(1, "127.0.0.1"), *record);
    QCOMPARE(model.rowCount(), OVRIN_MAX_DISKS);
    QCOMPARE(model.normalCount(), OVRIN_MAX_DISKS);
}

void TestStatecheckModels::resourceStatesAndFirstRowWins()
{
    ResoureceUsageModel model;
    const uint32_t states[] = {0, 1, 2, 7};
    for (int i = 0; i < 4; ++i)
        model.onAddResourceInformation(device(i, "127.0.0.1"), *workState(states[i]));
    // Device 0 is added a second time with another state. The table keeps both rows, while the map
    // by device id keeps the first.
    model.onAddResourceInformation(device(0, "127.0.0.1"), *workState(2));
    QCOMPARE(model.rowCount(), 5);
    QCOMPARE(model.normalCount(), 1);
    QCOMPARE(model.cpuAbnormalCount(), 1);
    // These are the two rows with state 2. State 7 is in no counter, so the three add up to 4 of
    // the 5 rows.
    QCOMPARE(model.hardwareErrorCount(), 2);
    QCOMPARE(model.deviceCount(), 5);
    const QMap<int, QString> map = model.deviceStateMap();
    QCOMPARE(map.size(), 4);
    QCOMPARE(map.value(0), QStringLiteral("Normal"));
    QCOMPARE(map.value(1), QStringLiteral("CPU Abnormal"));
    QCOMPARE(map.value(2), QStringLiteral("Hardware error"));
    // The unknown state 7 has an entry with an empty text. The map size of 4 shows that the entry
    // exists.
    QCOMPARE(map.value(3), QString());
    model.clear();
    QCOMPARE(model.deviceCount(), 0);
    QVERIFY(model.deviceStateMap().isEmpty());
}

void TestStatecheckModels::channelsEndAtMarkerAndReadClientsWithinFields()
{
    ChannelModel model;
    auto record = workState(0);
    // The helper sets record state 1 and leaves the signal state at 0, which read as "Recording"
    // and "Normal" below.
    channel(*record, 0, 1).bitRate = 2048;
    OVRIN_CHANNELSTATE_V40 &second = channel(*record, 1, 2);
    second.recordState = 2; // no text, no count
    second.signalState = 3;
    std::strcpy(second.clients[0].address, "<b>10.0.0.5</b>"); // shown as the device wrote it
    second.clients[1].address[0] = '\0';                       // empty: a client
    std::strcpy(second.clients[2].address, "10.0.0.7");
    // Fills the whole field without a terminating zero. Reading has to stop at the field's width,
    // or it would run on into the next client's address.
    std::memset(second.clients[3].address, 'A', sizeof second.clients[3].address); // no end in its field
    std::strcpy(second.clients[4].address, "10.0.0.9");                            // right after the one without an end
    OVRIN_CHANNELSTATE_V40 &third = channel(*record, 2, 33);
    third.recordState = 0;
    third.signalState = 1;
    third.hardwareState = 1;
    third.exceedMaxLink = 1;
    third.ipcLinkCount = 3;
    // This channel number ends the list, whatever follows it in the record.
    record->channels[3].channelNo = 0xFFFFFFFFu;
    channel(*record, 4, 5); // after the end marker: never read
    model.onAddChannelInformation(device(4, "127.0.0.4"), *record);

    QCOMPARE(model.rowCount(), 3);
    const QVector<ChannelStateInfo> rows = model.channelStateList();
    QCOMPARE(rows.at(0).channelNo, 1);
    QCOMPARE(rows.at(0).recordState, QStringLiteral("Recording"));
    QCOMPARE(rows.at(0).signalState, QStringLiteral("Normal"));
    QCOMPARE(rows.at(0).bitRate, QStringLiteral("2.00 Kbps"));
    QCOMPARE(rows.at(0).clientCount, 0);
    QCOMPARE(rows.at(1).channelNo, 2);
    QCOMPARE(rows.at(1).recordState, QString());
    QCOMPARE(rows.at(1).signalState, QString());
    QCOMPARE(rows.at(1).clientCount, 5);
    // The addresses come from the device, so markup in them must appear as typed characters. The
    // unterminated address shows as exactly the 144 characters of its field.
    const QString tip = ShownToolTip::text(model.item(1, 7)->toolTip());
    QCOMPARE(tip.split(QLatin1Char('\n')),
             QStringList({"<b>10.0.0.5</b>", QString(), "10.0.0.7", QString(144, QLatin1Char('A')), "10.0.0.9"}));
    QCOMPARE(rows.at(2).channelNo, 33);
    QCOMPARE(rows.at(2).recordState, QStringLiteral("No Recording"));
    QCOMPARE(rows.at(2).signalState, QStringLiteral("Signal Loss"));
    QCOMPARE(rows.at(2).hardwareState, QStringLiteral("Abnormal"));
    QCOMPARE(rows.at(2).exceedMaxConnection, QStringLiteral("Yes"));
    QCOMPARE(rows.at(2).ipcLinkCount, 3);
    // The channels have record states 1, 2 and 0. State 2 is in neither counter, so the sum is 2
    // for three rows.
    QCOMPARE(model.recordingCount(), 1);
    QCOMPARE(model.notRecordingCount(), 1);

    ChannelModel empty;
    // No channel is filled in, so the numbers are 0 instead of the end marker. Such a record must
    // give no rows either.
    auto none = workState(0);
    empty.onAddChannelInformation(device(1, "127.0.0.1"), *none);
    QCOMPARE(empty.rowCount(), 0);
}

void TestStatecheckModels::channelSortByClientCount()
{
    ChannelModel model;
    auto record = workState(0);
    const int clients[] = {10, 2, 0};
    for (int i = 0; i < 3; ++i) {
        OVRIN_CHANNELSTATE_V40 &entry = channel(*record, i, static_cast<uint32_t>(i + 1));
        // The second condition keeps the writes to the first six address fields, so the 10 asked
        // for becomes 6 and the last row below reads "6".
        for (int c = 0; c < clients[i] && c < 6; ++c)
            std::strcpy(entry.clients[c].address, "127.0.0.2");
    }
    model.onAddChannelInformation(device(1, "127.0.0.1"), *record);
    model.setSortRole(CheckTableItems::ClientCountRole);
    model.sort(7, Qt::AscendingOrder);
    QCOMPARE(model.item(0, 7)->text(), QStringLiteral("0"));
    QCOMPARE(model.item(1, 7)->text(), QStringLiteral("2"));
    QCOMPARE(model.item(2, 7)->text(), QStringLiteral("6"));
}

void TestStatecheckModels::pingRowsByAddress()
{
    PingModel model;
    DeviceInfo a = device(1, "127.0.0.1", 8000);
    // Two devices can share an address and differ only in port. Ping results carry an address, so
    // both rows have to take the same figures.
    DeviceInfo twin = device(2, "127.0.0.1", 8001);
    model.addDevices({a, twin, device(3, "127.0.0.3")});
    QCOMPARE(model.getPingResult().at(2), QStringLiteral("127.0.0.3,To be detected,To be detected,To be detected"));
    // Each report holds running totals and replaces the one before. The rows end at 2 of 4, or
    // 50.00%, and not at the sum of all reports.
    for (const auto &counts : {qMakePair(0, 1), qMakePair(1, 2), qMakePair(1, 3), qMakePair(2, 4)})
        model.onShowResult(QStringLiteral("127.0.0.1"), counts.first, counts.second);
    // An address that is not in the table changes no row.
    model.onShowResult(QStringLiteral("127.0.0.99"), 1, 1);
    QCOMPARE(model.getPingResult().mid(0, 2), QStringList({"127.0.0.1,2,4,50.00%", "127.0.0.1,2,4,50.00%"}));
    // Id 9 is not in the table, yet the row changes: the match is made on the address even when a
    // whole device is passed.
    model.onShowResult(device(9, "127.0.0.3"), 0, 0);
    QCOMPARE(model.getPingResult().at(2), QStringLiteral("127.0.0.3,0,0,0.00%"));
    // An error replaces the figures of an earlier result in all three columns, and its reason goes
    // into the tooltip.
    model.onShowError(device(9, "127.0.0.3"), QStringLiteral("ICMP echo is not permitted"));
    QCOMPARE(model.getPingResult().at(2),
             QStringLiteral("127.0.0.3,Detection failed,Detection failed,Detection failed"));
    QCOMPARE(model.item(2, 1)->toolTip(), QStringLiteral("ICMP echo is not permitted"));
}

void TestStatecheckModels::portMarking_data()
{
    QTest::addColumn<QVector<int>>("ports");
    QTest::addColumn<QString>("failed");
    QTest::addColumn<QString>("working");
    QTest::addColumn<QString>("shown");
    const QVector<int> normal{8000, 554, 23, 80};
    QTest::newRow("one failed") << normal << "554"
                                << "8000,23,80"
                                << "8000,[554],23,80";
    QTest::newRow("all failed") << normal << "8000,554,23,80"
                                << ""
                                << "[8000],[554],[23],[80]";
    QTest::newRow("none failed") << normal << ""
                                 << "8000,554,23,80"
                                 << "8000,554,23,80";
    // Marking goes by port number, so a port that appears twice in the list is bracketed in both
    // places.
    QTest::newRow("same port twice") << QVector<int>{8000, 80, 23, 80} << "80,80"
                                     << "8000,23"
                                     << "8000,[80],23,[80]";
    // Failed and working ports must come to four entries together. Here 1 + 2 = 3, so the result
    // is not shown at all, and the next row fails with 2 + 3 = 5.
    QTest::newRow("three entries") << normal << "554"
                                   << "8000,23"
                                   << "Not detected";
    QTest::newRow("five entries") << normal << "554,1"
                                  << "8000,23,80"
                                  << "Not detected";
    // Four entries are not enough if the device itself lists only three ports.
    QTest::newRow("three ports") << QVector<int>{8000, 554, 23} << "554"
                                 << "8000,23,80"
                                 << "Not detected";
}

void TestStatecheckModels::portMarking()
{
    QFETCH(QVector<int>, ports);
    QFETCH(QString, failed);
    QFETCH(QString, working);
    QFETCH(QString, shown);
    PortModel model;
    DeviceInfo first = device(5, "127.0.0.5");
    first.devicePort = ports;
    // Has the same id as the first device but another address, and its row must stay untouched.
    DeviceInfo sameId = device(5, "127.0.0.6");
    model.addDevices({first, sameId});
    model.onCheckPort(first, failed, working);
    QCOMPARE(model.item(0, 2)->text(), shown);
    QCOMPARE(model.item(1, 2)->text(), QStringLiteral("Not detected"));
    if (shown != QLatin1String("Not detected"))
        QCOMPARE(model.item(0, 2)->data(CheckTableItems::DeviceIdRole).toString(), PortModel::joinPorts(ports));
    QVERIFY(!model.item(0, 3)->data(kalui::PixmapButtonRole1).isNull());
    QCOMPARE(model.item(0, 3)->data(kalui::PixmapTextRole2).toString(), QStringLiteral("Edit"));
}

void TestStatecheckModels::portEditKeepsShownState()
{
    PortModel model;
    DeviceInfo a = device(5, "127.0.0.5");
    model.addDevice(a);
    model.onCheckPort(a, QStringLiteral("554"), QStringLiteral("8000,23,80"));
    // New ports change the stored list only. The visible text still describes the last check,
    // which was made on the old ports.
    model.onConfigPort(5, {9000, 554, 23, 8080});
    // An unknown id must leave the one row as it is.
    model.onConfigPort(77, {1, 2, 3, 4});
    QCOMPARE(model.item(0, 2)->data(CheckTableItems::DeviceIdRole).toString(), QStringLiteral("9000,554,23,8080"));
    QCOMPARE(model.item(0, 2)->text(), QStringLiteral("8000,[554],23,80"));
}

void TestStatecheckModels::addressLiterals_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ipv4");
    QTest::addColumn<bool>("ipv6");
    QTest::newRow("dotted") << "192.168.1.64" << true << false;
    QTest::newRow("three parts") << "192.168.1" << false << false;
    QTest::newRow("above 255") << "192.168.1.256" << false << false;
    QTest::newRow("empty part") << "192.168..1" << false << false;
    QTest::newRow("full IPv6") << "1:2:3:4:5:6:7:8" << false << true;
    // Six groups and an IPv4 tail, which takes the place of the last two groups.
    QTest::newRow("IPv4 tail") << "1:2:3:4:5:6:1.2.3.4" << false << true;
    // The shortened form with a double colon is not recognised, so this and the next row are
    // neither IPv4 nor IPv6 here.
    QTest::newRow("compressed") << "fe80::1" << false << false;
    QTest::newRow("loopback v6") << "::1" << false << false;
    QTest::newRow("seven groups") << "1:2:3:4:5:6:7" << false << false;
    // The zone after the percent sign is left out of the test, and the eight groups before it
    // decide.
    QTest::newRow("zone cut") << "fe80:0:0:0:211:22ff:fe33:4455%3" << false << true;
    // A group holds at most four hex digits, and 10000 has five.
    QTest::newRow("group too big") << "1:2:3:4:5:6:7:10000" << false << false;
}

void TestStatecheckModels::addressLiterals()
{
    QFETCH(QString, text);
    QFETCH(bool, ipv4);
    QFETCH(bool, ipv6);
    QCOMPARE(PortChecker::IsIPv4(text), ipv4);
    QCOMPARE(PortChecker::IsIPv6(text), ipv6);
}

void TestStatecheckModels::nameLookup()
{
    QString address;
    QVERIFY(PortChecker::GetAddressByName(QStringLiteral("localhost"), address));
    // Either family is accepted because what localhost resolves to depends on the host.
    QVERIFY2(PortChecker::IsIPv4(address) || PortChecker::IsIPv6(address), qPrintable(address));
    QString unchanged = QStringLiteral("kept");
    // The top-level name "invalid" is reserved and does not resolve. The output must keep its old
    // value on failure, so callers may fill in a default beforehand.
    QVERIFY(!PortChecker::GetAddressByName(QStringLiteral("no-such-host.invalid"), unchanged));
    QCOMPARE(unchanged, QStringLiteral("kept"));
    // A name that does not resolve is a failed port, without any connection attempt.
    QVERIFY(!PortChecker::CheckPort(QStringLiteral("no-such-host.invalid"), 80));
    QVERIFY(!PortChecker::CheckPort(QStringLiteral("127.0.0.1"), 0));
}

QTEST_MAIN(TestStatecheckModels)
#include "tst_statecheck_models.moc"
