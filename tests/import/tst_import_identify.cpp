// Identification rules of the add task, the legacy firmware code, the reflect tables and the package reply.
#include "Public/UpgradePackageQuery/UpgradePackageQuery.h"
#include "Common/Device/DeviceFacts.h"
#include "controller/AddIpc/DeviceAddTask.h"
#include "controller/AddIpc/DeviceReflectTable.h"
#include "controller/AddIpc/LegacyFirmwareCode.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

// Opening with WriteOnly truncates an existing file, so a path can be written again. The result is
// true only when the open succeeded and the full byte count was accepted. The QFile closes on
// return, which flushes the data before a caller hands the path to a loader.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Builds the expected value for the language tests. Since the result is a set, the order and
// repeats in the list do not matter: "vi,en" and "en,vi" compare equal. SkipEmptyParts makes an
// empty list an empty set instead of a set holding one empty string.
std::set<std::string> languageSet(const QString &list)
{
    std::set<std::string> set;
    for (const QString &item : list.split(',', Qt::SkipEmptyParts))
        set.insert(item.toStdString());
    return set;
}

// Each entry serves a case in reflectTableLoader or legacyLookup_data: the two with OperateCode 1
// are found by platform code plus name, CD-500 appears twice to test duplicates, EF-7 has a code
// the lookup refuses, GH-9 lacks PlatformCode, and JK-2 has a DevType that is not a number.
// Changing an entry means changing the expectations there.
const QByteArray ReflectTable = R"(<?xml version="1.0"?>
<Devices>
  <dev DevTypeName="XY-100" DevType="77" Department="9" PlatformCode="0000abcd" OperateCode="1"/>
  <dev DevTypeName="AB-1234" DevType="20001" Department="3" PlatformCode="00a1b2c3" OperateCode="1"/>
  <dev DevTypeName="CD-500" DevType="5" Department="2" PlatformCode="" OperateCode="2"/>
  <dev DevTypeName="CD-500" DevType="6" Department="4" PlatformCode="" OperateCode="2"/>
  <dev DevTypeName="EF-7" DevType="8" Department="1" PlatformCode="" OperateCode="5"/>
  <dev DevTypeName="GH-9" DevType="11" Department="12" OperateCode=""/>
  <dev DevTypeName="JK-2" DevType="x" PlatformCode="00000001" OperateCode="4"/>
</Devices>
)";

// Sends records by queued connections made by name, under both names of the record's type.
class Relay : public QObject
{
    Q_OBJECT

public:
    // Filled only by onDeviceAdd, in order of delivery; the int is the error code sent with the
    // record.
    QList<QPair<DeviceInfo, int>> received;

signals:
    // A connection made by name works from the type's spelling in the signature, so this signal
    // and the next one exercise the two registered names separately.
    void signalDeviceAdd(const DeviceInfo &device, int errorCode);
    void signalQualified(const CorvexPlugin::DeviceInfo &device, int errorCode);

public slots:
    void onDeviceAdd(const DeviceInfo &device, int errorCode) { received.append({device, errorCode}); }
};

} // namespace

// QtTest runs the private slots in declaration order, initTestCase first, and calls each _data
// function to supply the rows of the test it is named after. The reflect table is state shared
// through DeviceReflectTable: initTestCase loads it, reflectTableLoader replaces it several times
// and puts it back, and legacyLookup then reads it. Keep that order when adding slots.
class TestImportIdentify : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void deviceRecordDefaults();
    void recordCrossesThreads();
    void versionText_data();
    void versionText();
    void classTable_data();
    void classTable();
    void serialQualifier_data();
    void serialQualifier();
    void firmwareCodeReply_data();
    void firmwareCodeReply();
    void reflectTableLoader();
    void legacyCode();
    void legacyLookup_data();
    void legacyLookup();
    void languageLists_data();
    void languageLists();
    void languageGroups_data();
    void languageGroups();
    void packageReply_data();
    void packageReply();

private:
    // Lives as long as the test object, so DevReflectTable.xml written in initTestCase is still
    // there when reflectTableLoader loads it again. The directory is removed on destruction.
    QTemporaryDir m_dir;
};

// Loads the table that the later tests query. A failure here makes QtTest skip the remaining test
// functions, so they do not report misleading errors about an empty table.
void TestImportIdentify::initTestCase()
{
    const QString path = m_dir.filePath("DevReflectTable.xml");
    QVERIFY(writeFile(path, ReflectTable));
    QCOMPARE(DeviceReflectTable::load(path), 0);
}

// Pins the values of a freshly built record, then checks that copies are independent and that the
// type is registered under both spellings.
void TestImportIdentify::deviceRecordDefaults()
{
    DeviceInfo device;
    QCOMPARE(device.id, -1);
    QCOMPARE(device.recorderType, 3);
    QCOMPARE(device.deviceClass, -1);
    QCOMPARE(device.port, 8000);
    QCOMPARE(device.httpPort, 80);
    QCOMPARE(device.onlineUpgradeState, 1);
    QCOMPARE(device.upgradeState, 4);
    QCOMPARE(device.rowIndex, -1);
    QCOMPARE(device.devicePort, (QVector<int>{8000, 554, 23, 80}));
    DeviceInfo copy = device;
    // QVector shares its data between copies until one is written. This write must detach the
    // copy, leaving 8000 in the original.
    copy.devicePort[0] = 1;
    QCOMPARE(device.devicePort.first(), 8000);
    // Both spellings must resolve to this one id; recordCrossesThreads depends on it.
    const int id = registerDeviceInfoMetaType();
    QCOMPARE(QMetaType::type("CorvexPlugin::DeviceInfo"), id);
    QCOMPARE(QMetaType::type("DeviceInfo"), id);
}

// Checks that a record survives a queued call from another thread, where Qt has to copy the
// arguments by their registered type.
void TestImportIdentify::recordCrossesThreads()
{
    // Has to come before the connects, because a queued connection made by name looks up its
    // argument types when it is set up.
    registerDeviceInfoMetaType();
    Relay relay;
    QVERIFY(QObject::connect(&relay, SIGNAL(signalDeviceAdd(const DeviceInfo &, int)), &relay,
                             SLOT(onDeviceAdd(DeviceInfo, int)), Qt::QueuedConnection));
    // Signal and slot spell the record type differently here. They match only because both names
    // stand for the same registered type.
    QVERIFY(QObject::connect(&relay, SIGNAL(signalQualified(CorvexPlugin::DeviceInfo, int)), &relay,
                             SLOT(onDeviceAdd(DeviceInfo, int)), Qt::QueuedConnection));
    // The numbers and the port list differ from the defaults checked in deviceRecordDefaults, for
    // example recorderType 2 against 3 and onlineUpgradeState 2 against 1. A default-built record
    // arriving in place of the copy would therefore fail the comparisons.
    DeviceInfo device;
    device.id = 7;
    device.recorderType = 2;
    device.deviceClass = 0;
    device.hasIpChannel = true;
    device.ip = QStringLiteral("127.0.0.9");
    device.userName = QStringLiteral("admin");
    device.software = QStringLiteral("V5.4.5 build 220325");
    device.firmwareCode = QStringLiteral("CODE");
    device.onlineUpgradeState = 2;
    device.offlineAdd = true;
    device.devicePort = {1, 2};
    device.rowIndex = 3;
    device.packageUrl = QStringLiteral("https://127.0.0.1/fw.dav");
    device.newVersion = QStringLiteral("V5.5.0");
    // The lambda captures relay and device by reference, so both must outlive the thread. The wait
    // below ensures that on the normal path.
    QThread *sender = QThread::create([&] {
        emit relay.signalDeviceAdd(device, 5);
        emit relay.signalQualified(device, 6);
    });
    sender->start();
    // The thread must have finished before it is deleted, as destroying a running QThread is
    // fatal. Waiting does not run this thread's event loop, so nothing has been delivered yet.
    QVERIFY(sender->wait(5000));
    delete sender;
    // Relay lives in the test's thread, so its queued calls run only while events are processed
    // here. QTRY_COMPARE does that until both have arrived; a plain QCOMPARE would see 0.
    QTRY_COMPARE(relay.received.size(), 2);
    for (const auto &item : relay.received) {
        const DeviceInfo &got = item.first;
        QCOMPARE(got.id, 7);
        QCOMPARE(got.recorderType, 2);
        QCOMPARE(got.deviceClass, 0);
        QVERIFY(got.hasIpChannel);
        QCOMPARE(got.ip, device.ip);
        QCOMPARE(got.userName, device.userName);
        QCOMPARE(got.software, device.software);
        QCOMPARE(got.firmwareCode, device.firmwareCode);
        QCOMPARE(got.onlineUpgradeState, 2);
        QVERIFY(got.offlineAdd);
        QCOMPARE(got.devicePort, device.devicePort);
        QCOMPARE(got.rowIndex, 3);
        QCOMPARE(got.packageUrl, device.packageUrl);
        QCOMPARE(got.newVersion, device.newVersion);
    }
    // Events posted from one thread to one receiver keep their order, so the unqualified signal's
    // 5 comes before the qualified one's 6.
    QCOMPARE(relay.received.at(0).second, 5);
    QCOMPARE(relay.received.at(1).second, 6);
}

void TestImportIdentify::versionText_data()
{
    QTest::addColumn<uint>("version");
    QTest::addColumn<uint>("build");
    QTest::addColumn<QString>("text");
    // The version splits into top byte 5, next byte 4 and low word 5. The build word is read byte
    // by byte: 0x16, 0x03, 0x19 give 22, 03, 25, each padded to two digits.
    QTest::newRow("three parts") << 0x05040005u << 0x00160319u << "V5.4.5 build 220325";
    // With a zero top byte the text has two parts, high word 3 and low word 2. Build bytes 0x0F,
    // 0x0A, 0x05 become 15, 10, 05.
    QTest::newRow("two parts") << 0x00030002u << 0x000F0A05u << "V3.2 build 151005";
    // The last part is the whole low word, not one byte: 0x0304 is 3 * 256 + 4 = 772. A zero build
    // still prints six digits.
    QTest::newRow("wide minor") << 0x01020304u << 0x00000000u << "V1.2.772 build 000000";
}

void TestImportIdentify::versionText()
{
    QFETCH(uint, version);
    QFETCH(uint, build);
    QFETCH(QString, text);
    QCOMPARE(DeviceFacts::versionText(version, build), text);
}

// The class word picks the rule, and the type word matters only for some class words. An expected
// -1 means that no class was assigned.
void TestImportIdentify::classTable_data()
{
    QTest::addColumn<int>("classWord");
    QTest::addColumn<int>("typeWord");
    QTest::addColumn<int>("deviceClass");
    QTest::newRow("camera") << 31 << 31 << 0;
    // Type word 202 overrides the class: 150 would otherwise be expected to follow the camera
    // row's 0, and 272 in the next row behaves the same way.
    QTest::newRow("1..200 type 202") << 150 << 202 << 2;
    QTest::newRow("272 type 202") << 272 << 202 << 2;
    QTest::newRow("273") << 273 << 1 << 0;
    QTest::newRow("500") << 500 << 1 << 0;
    QTest::newRow("201..250") << 230 << 1 << 2;
    QTest::newRow("253") << 253 << 1 << 1;
    QTest::newRow("257") << 257 << 1 << 101;
    // A gap between accepted values: 273 and 320 both yield a class, 300 does not.
    QTest::newRow("300") << 300 << 1 << -1;
    QTest::newRow("320") << 320 << 1 << 101;
    QTest::newRow("258") << 258 << 1 << 103;
    QTest::newRow("360") << 360 << 1 << 102;
    // For class word 420 the type word decides: 603 and 605 share 15, 602 gives 16, 604 gives 14,
    // and other types, such as 1 below, give -1.
    QTest::newRow("420 door") << 420 << 603 << 15;
    QTest::newRow("420 door 605") << 420 << 605 << 15;
    QTest::newRow("420 indoor") << 420 << 602 << 16;
    QTest::newRow("420 master") << 420 << 604 << 14;
    QTest::newRow("420 other") << 420 << 1 << -1;
    QTest::newRow("65534 panel") << 65534 << 153 << 101;
    QTest::newRow("65534 radar") << 65534 << 13551 << 106;
    // Unlike 420, class word 65534 with an unlisted type falls back to 0 and not to -1.
    QTest::newRow("65534 other") << 65534 << 7 << 0;
    QTest::newRow("0") << 0 << 0 << -1;
    QTest::newRow("700") << 700 << 0 << -1;
}

void TestImportIdentify::classTable()
{
    QFETCH(int, classWord);
    QFETCH(int, typeWord);
    QFETCH(int, deviceClass);
    QCOMPARE(DeviceAddTask::deviceClassFromType(classWord, typeWord), deviceClass);
}

void TestImportIdentify::serialQualifier_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("qualifier");
    // The run holds ten digits, 0123456789, and the last nine are kept. The letters on both sides
    // are dropped.
    QTest::newRow("long") << "ABC0123456789XYZ"
                          << "123456789";
    // With fewer than nine digits the serial comes back whole, letters included, as it does with
    // none at all.
    QTest::newRow("short") << "AB12CD"
                           << "AB12CD";
    QTest::newRow("no digits") << "ABCDEFGHIJKL"
                               << "ABCDEFGHIJKL";
    QTest::newRow("exactly nine") << "123456789"
                                  << "123456789";
    QTest::newRow("empty") << ""
                           << "";
}

void TestImportIdentify::serialQualifier()
{
    QFETCH(QString, serial);
    QFETCH(QString, qualifier);
    QCOMPARE(DeviceAddTask::serialQualifier(serial), qualifier);
}

void TestImportIdentify::firmwareCodeReply_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("code");
    // The entry with a channel comes first but belongs to that channel, so it is passed over and
    // the code comes from the entry without one.
    QTest::newRow("channel entry first") << QByteArray(
        "<FirmwareCodeList><FirmwareCode><channel>1</channel><code>C1</code></FirmwareCode>"
        "<FirmwareCode><code>DEV</code></FirmwareCode></FirmwareCodeList>")
                                         << true << "DEV";
    // The entry without a channel has no code. C1 must not be used in its place, so the parse
    // reports failure.
    QTest::newRow("no device-level code")
        << QByteArray("<FirmwareCodeList><FirmwareCode><channel>1</channel><code>C1</code></FirmwareCode>"
                      "<FirmwareCode><name>x</name></FirmwareCode></FirmwareCodeList>")
        << false << "";
    QTest::newRow("other root") << QByteArray("<List><FirmwareCode><code>X</code></FirmwareCode></List>") << false
                                << "";
    QTest::newRow("not XML") << QByteArray("<<<") << false << "";
    // Device replies are read tolerantly: faults around the code do not hide it.
    QTest::newRow("stray end tag after the code")
        << QByteArray("<?xml version=\"1.0\"?>\r\n<FirmwareCodeList version=\"2.0\"><FirmwareCode><code>DEV</code>"
                      "</FirmwareCode></Firmware></FirmwareCodeList>")
        << true << "DEV";
    // The reference is kept as literal text; it is neither dropped nor turned into a space.
    QTest::newRow("undeclared entity") << QByteArray(
        "<FirmwareCodeList><FirmwareCode><code>A&nbsp;B</code></FirmwareCode></FirmwareCodeList>")
                                       << true << "A&nbsp;B";
}

void TestImportIdentify::firmwareCodeReply()
{
    QFETCH(QByteArray, reply);
    QFETCH(bool, found);
    QFETCH(QString, code);
    QString result;
    QCOMPARE(DeviceAddTask::parseFirmwareCode(reply, result), found);
    // Compared for failing rows too: after a failed parse the output has to be empty.
    QCOMPARE(result, code);
}

// Checks what a successful load stores and that a failed one leaves no entries behind. Every load
// replaces the shared table, so the good fixture must be loaded again before this function ends.
void TestImportIdentify::reflectTableLoader()
{
    const auto &exact = DeviceReflectTable::exactTable();
    const auto &names = DeviceReflectTable::typeNameTable();
    QCOMPARE(int(exact.size()), 2);
    // An exact key is the eight-digit platform code followed directly by the device name.
    QVERIFY(exact.count("0000abcdXY-100"));
    QCOMPARE(exact.at("0000abcdXY-100").department, 9u);
    QCOMPARE(names.at("CD-500").devType, 5u); // the first of two entries wins
    QCOMPARE(names.at("JK-2").devType, 0u);   // non-numeric reads as 0
    // GH-9 has no PlatformCode attribute at all, which reads the same as an empty one.
    QCOMPARE(names.at("GH-9").platformCode, std::string());

    const QString wrongRoot = m_dir.filePath("wrong.xml");
    QVERIFY(writeFile(wrongRoot, "<Device><dev DevTypeName=\"A\"/></Device>"));
    QCOMPARE(DeviceReflectTable::load(wrongRoot), -1);
    // The table was full before this load, so a failed load must also discard the earlier entries.
    QVERIFY(DeviceReflectTable::typeNameTable().empty());
    QCOMPARE(DeviceReflectTable::load(m_dir.filePath("missing.xml")), -1);
    const QString broken = m_dir.filePath("broken.xml");
    // The first entry is complete and the text breaks off in the second. The load must not keep
    // the entry it read before the error.
    QVERIFY(writeFile(broken, "<Devices><dev DevTypeName=\"A\" OperateCode=\"2\"/><dev"));
    QCOMPARE(DeviceReflectTable::load(broken), -1);
    QVERIFY(DeviceReflectTable::typeNameTable().empty());

    QCOMPARE(DeviceReflectTable::load(m_dir.filePath("DevReflectTable.xml")), 0);
    // The variable has to name the source root. If the file cannot be read, the lambda returns an
    // empty array, which writeFile still writes successfully, so a wrong path only shows up in the
    // checks on the copy.
    const QString shipped = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + "/data/DevReflectTable.xml";
    QVERIFY(writeFile(m_dir.filePath("copy.xml"), [&] {
        QFile file(shipped);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }()));
    QCOMPARE(DeviceReflectTable::load(m_dir.filePath("copy.xml")), 0);
    QVERIFY(!DeviceReflectTable::typeNameTable().empty());
    // Restores the fixture for legacyLookup, which runs later and would otherwise query the
    // shipped table.
    QCOMPARE(DeviceReflectTable::load(m_dir.filePath("DevReflectTable.xml")), 0);
}

void TestImportIdentify::legacyCode()
{
    LegacyCodeParts parts;
    parts.platformWord = 0xA1B2C3;
    parts.languageCode = 2;
    parts.variantCode = 2;
    parts.versionWord = 0x05040005;
    parts.buildWord = 0x00160319;
    const QString code = LegacyFirmwareCode::assemble(3, parts, 20001);
    // Eleven 32-bit words of eight hex digits each: 11 * 8 = 88.
    QCOMPARE(code.size(), 88);
    // Every word is zero-padded lowercase hex. The department 3 is the second word, the platform
    // word the fourth, version and build the ninth and tenth, and the device type 20001 closes the
    // code as 00004e21.
    QCOMPARE(code,
             QStringLiteral("00000002000000030000000100a1b2c3000000020000000100000002ffffffff05040005001603190"
                            "0004e21"));
}

void TestImportIdentify::legacyLookup_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<uint>("platform");
    QTest::addColumn<bool>("found");
    QTest::addColumn<uint>("department");
    QTest::addColumn<uint>("type");
    // Platform 0xabcd is padded to 0000abcd, which with the name forms the key 0000abcdXY-100.
    QTest::newRow("exact") << "XY-100" << 0xabcdu << true << 9u << 77u;
    QTest::newRow("exact, suffix trimmed by one") << "AB-1234X" << 0xa1b2c3u << true << 3u << 20001u;
    QTest::newRow("exact, suffix trimmed by three") << "AB-1234XYZ" << 0xa1b2c3u << true << 3u << 20001u;
    // No exact key exists for platform 1, so the search goes on by name alone. The first of the
    // two CD-500 entries wins: department 2, type 5.
    QTest::newRow("other platform falls to names") << "CD-500" << 0x1u << true << 2u << 5u;
    // Removing the three characters of "-EU" leaves CD-500, so trimming applies to the name search
    // as well.
    QTest::newRow("names, suffix trimmed") << "CD-500-EU" << 0x1u << true << 2u << 5u;
    QTest::newRow("names, empty code") << "GH-9" << 0u << true << 12u << 11u;
    // The name matches an entry, but its OperateCode 5 is not accepted, whereas the empty one of
    // GH-9 above is.
    QTest::newRow("names, code not accepted") << "EF-7" << 0u << false << 0u << 0u;
    // Only the requested name is shortened. XY-1 therefore does not reach the longer entry XY-100,
    // even though the platform agrees.
    QTest::newRow("never trimmed into the prefix") << "XY-1" << 0xabcdu << false << 0u << 0u;
    QTest::newRow("unknown") << "ZZ-1" << 0u << false << 0u << 0u;
}

void TestImportIdentify::legacyLookup()
{
    QFETCH(QString, name);
    QFETCH(uint, platform);
    QFETCH(bool, found);
    QFETCH(uint, department);
    QFETCH(uint, type);
    // Both start at 0, the value expected in the rows where nothing is found.
    uint32_t gotDepartment = 0, gotType = 0;
    QCOMPARE(LegacyFirmwareCode::lookup(name.toStdString(), platform, gotDepartment, gotType), found);
    QCOMPARE(gotDepartment, department);
    QCOMPARE(gotType, type);
}

void TestImportIdentify::languageLists_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("json");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("languages");
    QTest::newRow("xml en fr de") << QByteArray("<Languages><Language><value>en</value></Language><Language><value>fr"
                                                "</value></Language><Language><value>de</value></Language></Languages>")
                                  << false << true << "de,en,fr";
    // A list holding nothing beyond zh and en is refused, and the output set stays empty although
    // both values were readable.
    QTest::newRow("xml zh en only") << QByteArray("<Languages><Language><value>zh</value></Language><Language><value>"
                                                  "en</value></Language></Languages>")
                                    << false << false << "";
    QTest::newRow("xml with a stray end tag")
        << QByteArray("<Languages><Language><value>fr</value></Language></Lang><Language><value>en</value>"
                      "</Language></Languages>")
        << false << true << "en,fr";
    QTest::newRow("xml other root") << QByteArray("<Langs><Language><value>fr</value></Language></Langs>") << false
                                    << false << "";
    QTest::newRow("json with a prefix") << QByteArray("var x = {\"Languages\":[{\"value\":\"tr\"},{\"value\":\"en\"}]}")
                                        << true << true << "en,tr";
    // Read from the first value: a page that wraps the list in script, or holds more after it.
    QTest::newRow("json in script, a semicolon after it")
        << QByteArray("var x = {\"Languages\":[{\"value\":\"tr\"},{\"value\":\"en\"}]};\n") << true << true << "en,tr";
    // Only the first document counts, so de from the second must not appear in the set.
    QTest::newRow("json, a second document after it")
        << QByteArray("{\"Languages\":[{\"value\":\"tr\"}]}{\"Languages\":[{\"value\":\"de\"}]}") << true << true
        << "tr";
    // The deep nesting lies after the list, so it must not affect the result. The last row puts
    // the same nesting inside the list, where the parse has to fail cleanly.
    QTest::newRow("json, script nested 1,000 deep after it")
        << "{\"Languages\":[{\"value\":\"tr\"}]};f(" + QByteArray(1000, '[') + QByteArray(1000, ']') + ");" << true
        << true << "tr";
    // Text before the opening brace is skipped only up to a limit. The 8 characters of "var x = "
    // pass; 40 spaces do not.
    QTest::newRow("json brace too late") << QByteArray(40, ' ') + "{\"Languages\":[{\"value\":\"tr\"}]}" << true
                                         << false << "";
    QTest::newRow("json without member") << QByteArray("{\"Langs\":[]}") << true << false << "";
    QTest::newRow("json broken") << QByteArray("{\"Languages\":[") << true << false << "";
    QTest::newRow("json nested 1,000 deep")
        << "{\"Languages\":[" + QByteArray(1000, '[') + QByteArray(1000, ']') + "]}" << true << false << "";
}

void TestImportIdentify::languageLists()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, json);
    QFETCH(bool, ok);
    QFETCH(QString, languages);
    std::set<std::string> set;
    QCOMPARE(json ? LegacyFirmwareCode::parseJsonLanguages(body, set)
                  : LegacyFirmwareCode::parseXmlLanguages(body, set),
             ok);
    // Also checked when parsing fails, so a parser may not leave a partial list in the set.
    QCOMPARE(set, languageSet(languages));
}

void TestImportIdentify::languageGroups_data()
{
    QTest::addColumn<QString>("languages");
    QTest::addColumn<int>("code");
    QTest::newRow("tr en") << "tr,en" << 7;
    // Given out of order on purpose, since the group is matched as a set.
    QTest::newRow("en ja ko th vi zh_TW") << "vi,zh_TW,en,ja,ko,th" << 4;
    QTest::newRow("group 2") << "es,pt,nl,pl,fr,sk,cs,it,de,el,hu,bg,en" << 5;
    // Both languages also belong to the group with code 4, yet the pair has a code of its own.
    QTest::newRow("vi en") << "en,vi" << 12;
    QTest::newRow("en alone") << "en" << 0;
    // Part of the group with code 4, but without th, vi and zh_TW it does not count as that group
    // and gives 0.
    QTest::newRow("en ja ko") << "en,ja,ko" << 0;
}

void TestImportIdentify::languageGroups()
{
    QFETCH(QString, languages);
    QFETCH(int, code);
    QCOMPARE(LegacyFirmwareCode::languageGroupCode(languageSet(languages)), code);
}

void TestImportIdentify::packageReply_data()
{
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("version");
    QTest::newRow("both") << R"({"version":"V1","packageUrl":"https://127.0.0.1/p/fw.dav"})"
                          << "https://127.0.0.1/p/fw.dav}"
                          << "V1";
    QTest::newRow("version with a colon") << R"("version":"V1:2")"
                                          << "old-url"
                                          << "old-version";
    // A reply with neither member leaves the caller's values as they were.
    QTest::newRow("neither") << R"({"status":"none"})"
                             << "old-url"
                             << "old-version";
    // Parts are applied in order, so a repeated member overwrites the earlier value.
    QTest::newRow("later part wins") << R"("version":"V1","version":"V2")"
                                     << "old-url"
                                     << "V2";
}

void TestImportIdentify::packageReply()
{
    QFETCH(QString, reply);
    QFETCH(QString, url);
    QFETCH(QString, version);
    // The starting values are not empty so that the rows can tell an output left untouched from
    // one that was cleared.
    QString gotUrl = QStringLiteral("old-url");
    QString gotVersion = QStringLiteral("old-version");
    UpgradePackageQuery::parseReply(reply, gotUrl, gotVersion);
    QCOMPARE(gotUrl, url);
    QCOMPARE(gotVersion, version);
}

// Creates a QCoreApplication, so the tests need no display but still have the event loop that
// recordCrossesThreads relies on. The moc include after it is required because the Q_OBJECT
// classes are defined in this source file.
QTEST_GUILESS_MAIN(TestImportIdentify)
#include "tst_import_identify.moc"
