// Adding devices against the simulator: identification, login failures, offline adds, the importer's
// batches and IP channels of recorders.
#include "LoopbackHttpsServer.h"

#include "controller/AddIpc/DeviceAddTask.h"
#include "controller/AddIpc/DeviceImporter.h"
#include "controller/AddIpc/DeviceReflectTable.h"
#include "controller/AddIpc/IpcImporter.h"
#include "controller/AddIpc/LegacyFirmwareCode.h"

#include "Ovrin.h"
#include "Ovrix.h"
#include "RowSpy.h"
#include "SimulatorFixture.h"
#include "TestProgramFolder.h"

#include <QSignalSpy>
#include <QtTest>

#include <cstring>

using namespace CorvexPlugin;

namespace {

// Each fleet entry accepts this pair, because entry() puts it there, and record() sends it unless
// a test passes another password.
const char *const User = "admin";
const char *const Password = "Good-Pass1";

devsim::FleetEntry entry(const std::string &address, const std::string &kind)
{
    devsim::FleetEntry device = SimulatorFixture::entry(address, kind, {{User, Password}});
    device.serial = "CVX" + address.substr(address.rfind('.') + 1) + "0123456789AB";
    return device;
}

// One result row of the IP-channel adding: "ip port code".
QStringList rows(const QList<QVariantList> &spy)
{
    // Columns 2 to 4 are expected to hold 8, -1 and -1. A row that differs gets a suffix instead
    // of being dropped, so the comparison fails and prints it. The spy is not emptied, so a later
    // call returns the earlier rows as well.
    QStringList list;
    for (const QList<QVariant> &row : spy) {
        const bool rowShape = row.at(2).toInt() == 8 && row.at(3).toInt() == -1 && row.at(4).toInt() == -1;
        list << QStringLiteral("%1 %2 %3%4")
                    .arg(row.at(0).toString())
                    .arg(row.at(1).toInt())
                    .arg(row.at(5).toInt())
                    .arg(rowShape ? QString() : QStringLiteral(" (not kind 8, item -1, channel -1)"));
    }
    return list;
}

} // namespace

class TestImportDevices : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void identification_data();
    void identification();
    void loginFailure_data();
    void loginFailure();
    void offlineAddMakesNoCall();
    void resolveFailure();
    void onlineCheck();
    void legacyCode();
    void legacyProbes_data();
    void legacyProbes();
    void importerSignals();
    void importerAlwaysEnds();
    void importerStop();
    void ipChannelSlots();
    void ipChannelFullRecorder_data();
    void ipChannelFullRecorder();
    void ipChannelRefusedCameras();
    void ipChannelLoginFailure();
    void ipChannelStop();

private:
    DeviceInfo record(const char *address, const char *password = Password) const;
    // Returns a copy, so a test can compare the fields after the lock on the device state is
    // released.
    OVRIN_IPPARACFG block(const char *address);
    // For tests that look only at the resulting device. An error code is printed as a warning and
    // does not fail the test, so the caller's comparisons have to catch it.
    DeviceInfo run(const DeviceInfo &device, bool check = false);

    // record() asks it for the ports, so it has to be started before a test describes a device.
    devsim::Simulator m_simulator;
    // Answers the package queries. Its port goes into ConfigTool.xml, so it has to be started
    // before that file is written.
    LoopbackHttpsServer m_packages;
    TestProgramFolder m_home;
};

void TestImportDevices::initTestCase()
{
    // Set before OVRIN_Init() and OVRIX_Init() below, so the values are in place when the
    // libraries start. The slowest fleet device is set to 300 ms, well below the 2000 given here.
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "2000");
    qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000");
    qputenv("CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toLocal8Bit());
    QVERIFY(m_packages.start());
    QVERIFY(m_home.isValid());
    // Both server elements get this one address, so a query ends at the local server whichever of
    // the two is chosen.
    const QByteArray host = "127.0.0.1:" + QByteArray::number(m_packages.serverPort());
    QVERIFY(m_home.writeFile("ConfigTool.xml",
                             "<ConfigTool><Server>" + host + "</Server><OverseasServer>" + host
                                 + "</OverseasServer></ConfigTool>"));
    // These values come back in the code that legacyCode() expects: Department 3 as 00000003 and
    // DevType 20001 as 00004e21. The device calls itself CVX-D7208-Q1, so the row is found
    // although its name is shorter.
    QVERIFY(m_home.writeFile("DevReflectTable.xml",
                             "<Devices><dev DevTypeName=\"CVX-D7208\" DevType=\"20001\" Department=\"3\" "
                             "PlatformCode=\"00100803\" OperateCode=\"1\"/></Devices>"));

    // fleet.back() changes the entry pushed just before it, so each settings line has to stay
    // below its own push_back().
    std::vector<devsim::FleetEntry> fleet;
    fleet.push_back(entry("127.0.91.1", "camera"));
    fleet.push_back(entry("127.0.91.2", "recorder"));
    // With two slots in use the first free one is slot 3, where ipChannelSlots() looks for its
    // camera.
    fleet.back().ipChannelsUsed = 2;
    fleet.push_back(entry("127.0.91.3", "doorStation"));
    fleet.push_back(entry("127.0.91.4", "radar"));
    fleet.push_back(entry("127.0.91.5", "camera"));
    // This text becomes part of the path under which onlineCheck() registers its reply; the two
    // have to match.
    fleet.back().firmwareCode = "FWCODE-CAM";
    fleet.push_back(entry("127.0.91.6", "dvr"));
    // Without a firmware code of its own the device makes the task build one from the words below;
    // legacyCode() checks the result.
    fleet.back().firmwareCodeV2 = false;
    // The three parts make 0x00100000 + 0x00000800 + 3 = 0x00100803, the same value as
    // PlatformCode in DevReflectTable.xml.
    fleet.back().platformWord = (1u << 20) | (2u << 10) | 3u;
    fleet.back().languageKind = 2;
    fleet.back().webComponents = "norvale";
    // High half 3 and low half 2: identification() expects "V3.2" without a third part.
    fleet.back().versionWord = 0x00030002;
    // One byte each for year, month and day: 0x13, 0x04 and 0x15 are 19, 4 and 21, shown as "build
    // 190421".
    fleet.back().buildWord = 0x00130415;
    fleet.push_back(entry("127.0.91.7", "camera"));
    fleet.back().faults.offline = true;
    fleet.push_back(entry("127.0.91.8", "camera"));
    // This device and the next are slow so that importerStop() can stop a batch while its first
    // device is still being worked on.
    fleet.back().faults.slowMs = 150;
    fleet.push_back(entry("127.0.91.9", "camera"));
    fleet.back().faults.slowMs = 150;
    fleet.push_back(entry("127.0.91.10", "recorder"));
    fleet.back().ipChannels = 1;
    fleet.push_back(entry("127.0.91.11", "decoder"));
    fleet.back().ipChannels = 16;
    fleet.push_back(entry("127.0.92.1", "recorder"));
    fleet.back().ipChannels = 64;
    fleet.push_back(entry("127.0.92.2", "recorder"));
    fleet.back().ipChannels = 64;
    // 63 of 64 slots are taken, so exactly one camera fits.
    fleet.back().ipChannelsUsed = 63;
    fleet.push_back(entry("127.0.92.3", "recorder"));
    fleet.back().ipChannels = 4;
    fleet.push_back(entry("127.0.92.4", "recorder"));
    // Slow enough for ipChannelStop() to call stop() while the first pass over this recorder is
    // under way.
    fleet.back().faults.slowMs = 300;
    fleet.push_back(entry("127.0.92.5", "recorder"));
    fleet.push_back(entry("127.0.92.6", "recorder"));
    fleet.back().ipChannels = 16;
    fleet.back().ipChannelsUsed = 15;
    // Older cameras without a firmware code of their own: web variant and language probes.
    struct Legacy
    {
        // One row per combination to probe; legacyProbes_data() holds the variant and language
        // expected for each address, so a row changed here needs the same change there.
        const char *address, *typeName, *web;
        bool gb28181;
        int languageKind;
        std::vector<std::string> languages;
        const char *files;
    };
    const Legacy legacy[] = {
        {"127.0.93.1", "CVX-L0", "other", false, 2, {"en"}, "both"},
        {"127.0.93.2", "CVX-L0", "dravo", false, 2, {"en"}, "both"},
        {"127.0.93.3", "CVX-L3", "norvale", true, 2, {"en"}, "both"},
        {"127.0.93.4", "CVX-L0", "norvale", true, 2, {"en"}, "both"},
        {"127.0.93.5", "CVX-L0", "norvale", false, 1, {"en", "fr", "de"}, "xml"},
        {"127.0.93.6", "CVX-L0", "norvale", false, 1, {"en", "tr"}, "json"},
        {"127.0.93.7", "CVX-L2", "norvale", false, 1, {"en", "tr"}, "both"},
        {"127.0.93.8", "CVX-L0", "norvale", false, 1, {"zh", "en"}, "both"},
    };
    for (const Legacy &device : legacy) {
        fleet.push_back(entry(device.address, "camera"));
        fleet.back().firmwareCodeV2 = false;
        fleet.back().typeName = device.typeName;
        fleet.back().webComponents = device.web;
        fleet.back().gb28181 = device.gb28181;
        fleet.back().languageKind = device.languageKind;
        fleet.back().languages = device.languages;
        fleet.back().languageFiles = device.files;
    }
    std::string error;
    // The devices have to be up before the lines below, which look one of them up and replace its
    // stored block.
    QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
    QVERIFY(OVRIN_Init());
    QVERIFY(OVRIX_Init());

    // Slots 1, 2 and 5 of the first recorder feed cameras already.
    devsim::DeviceState &state = m_simulator.device("127.0.92.1")->state();
    // Zeroed first, so the slots not filled below read as free: enable 0 and an empty address.
    OVRIN_IPPARACFG initial;
    memset(&initial, 0, sizeof initial);
    initial.size = sizeof initial;
    initial.ipChannelCount = 64;
    // Slots count from 1 and the arrays from 0, hence slot - 1. The gap at 3 and 4 lets
    // ipChannelSlots() see that free slots are found between used ones and not just after the
    // last.
    for (int slot : {1, 2, 5}) {
        initial.devices[slot - 1].enable = 1;
        strcpy(initial.devices[slot - 1].ipv4Address, "127.0.250.1");
        initial.streams[slot - 1].slotLow = uint8_t(slot);
        initial.streams[slot - 1].channel = 1;
    }
    // Held until the function returns, so the stored block is replaced as a whole with respect to
    // others that take this mutex, as block() does.
    std::lock_guard<std::mutex> lock(state.mutex());
    state.setRecord(OVRIN_GET_IPPARACFG, 0, std::string(reinterpret_cast<const char *>(&initial), sizeof initial));
}

void TestImportDevices::cleanupTestCase()
{
    // The libraries are shut down before the devices they may still be connected to.
    OVRIN_Cleanup();
    OVRIX_Fini();
    m_simulator.stop();
}

DeviceInfo TestImportDevices::record(const char *address, const char *password) const
{
    DeviceInfo device;
    device.ip = QString::fromLatin1(address);
    devsim::Device *simulated = m_simulator.device(address);
    // An address that is not in the fleet gets port 9 instead of a null pointer being followed.
    device.port = simulated ? simulated->sdkPort() : 9;
    device.httpPort = simulated ? simulated->httpPort() : 9;
    device.userName = QString::fromLatin1(User);
    device.password = QString::fromLatin1(password);
    return device;
}

OVRIN_IPPARACFG TestImportDevices::block(const char *address)
{
    OVRIN_IPPARACFG config;
    // If the device holds no such record, the caller gets this zeroed block, in which each slot
    // looks free.
    memset(&config, 0, sizeof config);
    devsim::DeviceState &state = m_simulator.device(address)->state();
    std::lock_guard<std::mutex> lock(state.mutex());
    // The length is capped at the structure's size, so a longer record cannot write past it and a
    // shorter one leaves zeros at the end.
    if (const std::string *bytes = state.record(OVRIN_GET_IPPARACFG, 0))
        memcpy(&config, bytes->data(), qMin(bytes->size(), sizeof config));
    return config;
}

DeviceInfo TestImportDevices::run(const DeviceInfo &device, bool check)
{
    DeviceAddTask task;
    task.setCheckOnlineUpgrade(check);
    task.setDeviceInfo(device);
    task.execute();
    if (task.errorCode() != 0)
        qWarning() << "add task error" << task.errorCode();
    return task.deviceInfo();
}

void TestImportDevices::identification_data()
{
    // In these rows recorderType is 2 for the recorders and 1 for the other devices. The tests of
    // failed and offline adds expect 3 for a device that was not identified.
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("software");
    QTest::addColumn<int>("deviceClass");
    QTest::addColumn<int>("recorderType");
    QTest::addColumn<bool>("hasIpChannel");
    QTest::newRow("camera") << "127.0.91.1"
                            << "CVX-C2140-N"
                            << "V5.4.5 build 220325" << 0 << 1 << false;
    QTest::newRow("recorder with cameras") << "127.0.91.2"
                                           << "CVX-N7616-S2"
                                           << "V5.4.5 build 220325" << 0 << 2 << true;
    QTest::newRow("door station") << "127.0.91.3"
                                  << "CVX-V6113-E"
                                  << "V5.4.5 build 220325" << 15 << 1 << false;
    QTest::newRow("radar") << "127.0.91.4"
                           << "CVX-R2120"
                           << "V5.4.5 build 220325" << 106 << 1 << false;
    QTest::newRow("older recorder, two-part version") << "127.0.91.6"
                                                      << "CVX-D7208-Q1"
                                                      << "V3.2 build 190421" << 0 << 2 << false;
    QTest::newRow("encoder with one IP channel") << "127.0.91.10"
                                                 << "CVX-N7616-S2"
                                                 << "V5.4.5 build 220325" << 0 << 1 << false;
    // Sixteen IP channels do not make a decoder a recorder: the device class is 2 and both
    // recorder fields stay as for a camera.
    QTest::newRow("decoder with 16 IP channels") << "127.0.91.11"
                                                 << "CVX-X6904-H"
                                                 << "V5.4.5 build 220325" << 2 << 1 << false;
}

void TestImportDevices::identification()
{
    QFETCH(QString, address);
    QFETCH(QString, typeName);
    QFETCH(QString, software);
    QFETCH(int, deviceClass);
    QFETCH(int, recorderType);
    QFETCH(bool, hasIpChannel);
    // The online check is not switched on, so the firmware code stays empty and the upgrade state
    // stays 1. The package server is known all the same, taken from ConfigTool.xml.
    DeviceAddTask task;
    task.setDeviceInfo(record(address.toLatin1().constData()));
    task.execute();
    QCOMPARE(task.errorCode(), 0);
    QCOMPARE(task.result(), 1);
    const DeviceInfo device = task.deviceInfo();
    QCOMPARE(device.deviceName, typeName);
    QCOMPARE(device.software, software);
    QCOMPARE(device.deviceClass, deviceClass);
    QCOMPARE(device.recorderType, recorderType);
    QCOMPARE(device.hasIpChannel, hasIpChannel);
    QCOMPARE(device.serialNo,
             QString::fromStdString(m_simulator.device(address.toStdString())->state().entry().serial));
    QVERIFY(device.firmwareCode.isEmpty());
    QCOMPARE(device.onlineUpgradeState, 1);
    QCOMPARE(task.packageServer(), QStringLiteral("127.0.0.1:%1").arg(m_packages.serverPort()));
}

void TestImportDevices::loginFailure_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("error");
    QTest::newRow("wrong password") << "127.0.91.1"
                                    << "Bad-Pass" << int(OVRIN_ERROR_WRONG_PASSWORD);
    QTest::newRow("device offline") << "127.0.91.7" << Password << int(OVRIN_ERROR_CONNECT);
}

void TestImportDevices::loginFailure()
{
    QFETCH(QString, address);
    QFETCH(QString, password);
    QFETCH(int, error);
    // The device carries recognisable values into the task, so the test can tell "left alone" from
    // "cleared" after the login fails.
    DeviceInfo sent = record(address.toLatin1().constData(), password.toLatin1().constData());
    sent.deviceName = QStringLiteral("kept model");
    sent.software = QStringLiteral("kept version");
    sent.serialNo = QStringLiteral("kept serial");
    DeviceAddTask task;
    task.setDeviceInfo(sent);
    task.execute();
    QCOMPARE(task.errorCode(), error);
    const DeviceInfo device = task.deviceInfo();
    QCOMPARE(device.deviceName, sent.deviceName);
    QCOMPARE(device.software, sent.software);
    QCOMPARE(device.serialNo, sent.serialNo);
    QCOMPARE(device.recorderType, 3);
}

void TestImportDevices::offlineAddMakesNoCall()
{
    // The wrong password is the probe: any login with it would raise the device's failed-login
    // count, which is read at the end.
    DeviceInfo sent = record("127.0.91.3", "Bad-Pass");
    sent.offlineAdd = true;
    DeviceAddTask task;
    task.setCheckOnlineUpgrade(true);
    task.setDeviceInfo(sent);
    task.execute();
    QCOMPARE(task.errorCode(), 0);
    QCOMPARE(task.deviceInfo().deviceName, QString());
    QCOMPARE(task.deviceInfo().recorderType, 3);
    devsim::DeviceState &state = m_simulator.device("127.0.91.3")->state();
    std::lock_guard<std::mutex> lock(state.mutex());
    // Holds only while no earlier test has logged in to this device with a wrong password;
    // importerSignals() does so and is declared later.
    QCOMPARE(state.failedLogins(), 0);
}

void TestImportDevices::resolveFailure()
{
    // The name-resolution login: a failed lookup reports the SDK's error and carries the name as the address.
    DeviceInfo sent = record("127.0.91.1");
    // In this mode the device name is what gets looked up, and nothing at the server address below
    // resolves it.
    sent.resolveMode = 1;
    sent.resolveServer = QStringLiteral("127.0.0.1");
    sent.deviceName = QStringLiteral("registered-name");
    DeviceAddTask task;
    task.setDeviceInfo(sent);
    task.execute();
    QVERIFY(task.errorCode() != 0);
    // The address that record() filled in is gone: the name has taken its place, although the
    // lookup failed.
    QCOMPARE(task.deviceInfo().ip, sent.deviceName);
    QCOMPARE(task.deviceInfo().recorderType, 3);
    // A successful add reports 1, as identification() checks.
    QCOMPARE(task.result(), 0);
}

void TestImportDevices::onlineCheck()
{
    // Of "CVX50123456789AB" the qualifier keeps "123456789": the prefix, the address part, the
    // leading 0 and the closing "AB" are left out.
    const QString qualifier = DeviceAddTask::serialQualifier(
        QString::fromStdString(m_simulator.device("127.0.91.5")->state().entry().serial));
    QCOMPARE(qualifier, QStringLiteral("123456789"));
    m_packages.setReply("/v3/packages/FWCODE-CAM/" + qualifier.toUtf8(), 200,
                        R"({"version":"V5.7.0","packageUrl":"https://127.0.0.1/fw/cam.dav"})");
    const DeviceInfo device = run(record("127.0.91.5"), true);
    QCOMPARE(device.firmwareCode, QStringLiteral("FWCODE-CAM"));
    // The states seen in these tests are 1 for not checked, 2 for a newer version found and 0 for
    // checked with nothing newer.
    QCOMPARE(device.onlineUpgradeState, 2);
    QCOMPARE(device.newVersion, QStringLiteral("V5.7.0"));
    QCOMPARE(device.packageUrl, QStringLiteral("https://127.0.0.1/fw/cam.dav}"));

    // No version named: checked, nothing newer.
    const DeviceInfo camera = run(record("127.0.91.1"), true);
    QVERIFY(!camera.firmwareCode.isEmpty());
    QCOMPARE(camera.onlineUpgradeState, 0);
    QVERIFY(camera.newVersion.isEmpty());
}

void TestImportDevices::legacyCode()
{
    // The table is static and outlives this test, and 0 means it was loaded. It has to be in place
    // before execute(), which takes the code's Department and DevType from it.
    QCOMPARE(DeviceReflectTable::load(m_home.filePath("DevReflectTable.xml")), 0);
    DeviceAddTask task;
    task.setCheckOnlineUpgrade(true);
    task.setDeviceInfo(record("127.0.91.6"));
    task.execute();
    QCOMPARE(task.errorCode(), 0);
    const LegacyCodeParts &parts = task.legacyParts();
    QCOMPARE(parts.platformWord, (1u << 20) | (2u << 10) | 3u);
    QCOMPARE(parts.languageCode, 2);
    QCOMPARE(parts.variantCode, 2);
    const QString code = task.deviceInfo().firmwareCode;
    QCOMPARE(code.size(), 88);
    // Eleven groups of eight hex digits. The second is Department 3, the fourth the platform word,
    // the fifth the language code 2, the seventh the variant code 2, the ninth and tenth the
    // version and build words, and the last DevType 20001, which is 4e21 in hex. legacyProbes()
    // reads groups five and seven by position.
    QCOMPARE(code,
             QStringLiteral("00000002") + "00000003" + "00000001" + "00100803" + "00000002" + "00000001" + "00000002"
                 + "ffffffff" + "00030002" + "00130415" + "00004e21");
    // Checks that the code was really sent and not just stored. No reply is registered for this
    // path, so the state below is 0.
    QCOMPARE(m_packages.requests().last().path, "/v3/packages/" + code.toUtf8() + "/123456789");
    QCOMPARE(task.deviceInfo().onlineUpgradeState, 0);
}

void TestImportDevices::legacyProbes_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("language");
    QTest::newRow("other web components") << "127.0.93.1" << 1 << 2;
    QTest::newRow("second web component") << "127.0.93.2" << 2 << 2;
    // The service is on and the type CVX-L3 has OperateCode 3 in the test's table, which gives
    // variant 4.
    QTest::newRow("GB28181 service") << "127.0.93.3" << 4 << 2;
    // The service is on here too, but CVX-L0 has an empty OperateCode, so the variant stays what
    // the web component gives.
    QTest::newRow("GB28181 probe not for this type") << "127.0.93.4" << 2 << 2;
    QTest::newRow("language list, xml") << "127.0.93.5" << 2 << 3;
    QTest::newRow("language list, json") << "127.0.93.6" << 2 << 3;
    // The device offers the same languages as the row above, en and tr. Only the type differs:
    // CVX-L2 with OperateCode 2 turns language 3 into 7.
    QTest::newRow("language group") << "127.0.93.7" << 2 << 7;
    QTest::newRow("zh and en only") << "127.0.93.8" << 2 << 1;
}

void TestImportDevices::legacyProbes()
{
    QFETCH(QString, address);
    QFETCH(int, variant);
    QFETCH(int, language);
    // This table replaces the one from legacyCode() for the time of one data row; its OperateCode
    // values select the probes and the language group.
    QVERIFY(m_home.writeFile("LegacyReflect.xml",
                             "<?xml version=\"1.0\"?>\r\n<Devices>\r\n"
                             "<dev DevTypeName=\"CVX-L0\" DevType=\"10\" Department=\"1\" OperateCode=\"\"/>\r\n"
                             "<dev DevTypeName=\"CVX-L2\" DevType=\"20\" Department=\"1\" OperateCode=\"2\"/>\r\n"
                             "<dev DevTypeName=\"CVX-L3\" DevType=\"30\" Department=\"1\" OperateCode=\"3\"/>\r\n"
                             "</Devices>\r\n"));
    // The destructor puts the usual table back on every way out, including the early return a
    // failed QCOMPARE makes, so the small table cannot leak into later tests.
    struct Restore
    {
        QString path;
        ~Restore() { DeviceReflectTable::load(path); }
    } restore{m_home.filePath("DevReflectTable.xml")};
    QCOMPARE(DeviceReflectTable::load(m_home.filePath("LegacyReflect.xml")), 0);

    DeviceAddTask task;
    task.setCheckOnlineUpgrade(true);
    task.setDeviceInfo(record(address.toLatin1().constData()));
    task.execute();
    QCOMPARE(task.errorCode(), 0);
    QCOMPARE(task.legacyParts().variantCode, variant);
    QCOMPARE(task.legacyParts().languageCode, language);
    const QString code = task.deviceInfo().firmwareCode;
    QCOMPARE(code.size(), 88);
    // Characters 48 to 55 are the seventh group, the variant, and 32 to 39 the fifth, the
    // language. Variant 4 is expected as "00000004".
    QCOMPARE(code.mid(48, 8), QStringLiteral("%1").arg(variant, 8, 16, QLatin1Char('0')));
    QCOMPARE(code.mid(32, 8), QStringLiteral("%1").arg(language, 8, 16, QLatin1Char('0')));
}

void TestImportDevices::importerSignals()
{
    DeviceImporter importer;
    importer.initThreads(4);
    QSignalSpy added(&importer, &DeviceImporter::signalDeviceAdd);
    QSignalSpy finished(&importer, &DeviceImporter::signalDevicesAddFinished);
    // An offline add makes no login, so this device is expected to succeed in spite of its wrong
    // password.
    DeviceInfo offline = record("127.0.91.4", "Bad-Pass");
    offline.offlineAdd = true;
    const DeviceInfo wrong = record("127.0.91.3", "Bad-Pass");
    QVERIFY(importer.add({record("127.0.91.1"), offline, wrong}));
    QVERIFY(finished.wait(10000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(added.count(), 3);
    // Four threads may finish in any order, so results are looked up by address. The default of -1
    // below keeps a missing result apart from error code 0.
    QMap<QString, int> errors;
    for (const QList<QVariant> &signal : added) {
        const DeviceInfo device = signal.at(0).value<DeviceInfo>();
        errors.insert(device.ip, signal.at(1).toInt());
        if (device.ip == wrong.ip) {
            // The device comes back with the password it was sent with, so the caller can show or
            // retry the entry.
            QCOMPARE(device.password, wrong.password);
            QCOMPARE(device.recorderType, 3);
        }
    }
    QCOMPARE(errors.value("127.0.91.1", -1), 0);
    QCOMPARE(errors.value("127.0.91.4", -1), 0);
    QCOMPARE(errors.value("127.0.91.3", -1), int(OVRIN_ERROR_WRONG_PASSWORD));
    // Leaves the event loop time to deliver a second end signal, which would be a mistake.
    QTest::qWait(50);
    QCOMPARE(finished.count(), 1);
}

void TestImportDevices::importerAlwaysEnds()
{
    DeviceImporter importer;
    QSignalSpy finished(&importer, &DeviceImporter::signalDevicesAddFinished);
    QSignalSpy added(&importer, &DeviceImporter::signalDeviceAdd);
    // A pool without threads cannot run the batch; the batch still ends.
    QVERIFY(!importer.add({record("127.0.91.1")}));
    QCOMPARE(finished.count(), 0); // after the caller's progress dialog is up
    QVERIFY(finished.wait(2000));
    QCOMPARE(added.count(), 0);

    importer.initThreads(2);
    // An empty batch is accepted and has no device whose result could end it, yet the end signal
    // is still expected. The count of 2 below includes the first batch.
    QVERIFY(importer.add({}));
    QVERIFY(finished.wait(2000));
    QCOMPARE(finished.count(), 2);
}

void TestImportDevices::importerStop()
{
    DeviceImporter importer;
    importer.initThreads(1);
    QSignalSpy added(&importer, &DeviceImporter::signalDeviceAdd);
    QSignalSpy finished(&importer, &DeviceImporter::signalDevicesAddFinished);
    // One worker, slow devices: the first runs while the others wait in the queue.
    QVERIFY(importer.add({record("127.0.91.8"), record("127.0.91.9"), record("127.0.91.8"), record("127.0.91.9")}));
    // Shorter than the 150 ms of the first device, so stop() arrives while that one is running.
    QTest::qWait(100);
    importer.stop();
    // Time for the running device to finish. A stopped batch reports nothing: neither the late
    // result nor the end.
    QTest::qWait(600);
    QCOMPARE(finished.count(), 0);
    QCOMPARE(added.count(), 0);

    // The next batch ends on its own results only.
    QVERIFY(importer.add({record("127.0.91.1"), record("127.0.91.2")}));
    QVERIFY(finished.wait(10000));
    // Two results, not three or more: what was left of the stopped batch is not counted towards
    // this one.
    QCOMPARE(added.count(), 2);
    QTest::qWait(100);
    QCOMPARE(finished.count(), 1);
}

void TestImportDevices::ipChannelSlots()
{
    IpcImporter importer;
    RowSpy results(&importer, &IpcImporter::signalChannelControlResult);
    QSignalSpy finished(&importer, &IpcImporter::signalDevicesAddFinished);
    QVector<DeviceInfo> cameras;
    // No simulated device has these addresses and none is needed: the cameras are only written
    // into the recorder's block.
    for (int i = 1; i <= 3; ++i) {
        DeviceInfo camera;
        camera.ip = QStringLiteral("127.0.240.%1").arg(i);
        camera.port = 8000 + i;
        camera.userName = QStringLiteral("admin");
        camera.password = QStringLiteral("Cam-Pass%1").arg(i);
        cameras << camera;
    }
    QVERIFY(importer.add({record("127.0.92.1")}, cameras, 0));
    QVERIFY(finished.wait(10000));
    // Only failures produce rows, so an empty list means that all three cameras were taken.
    QCOMPARE(rows(results), QStringList());
    const OVRIN_IPPARACFG config = block("127.0.92.1");
    // Slots 1, 2 and 5 were filled in initTestCase(), so the cameras go to 3, 4 and 6 in the order
    // they were given.
    const int expected[3] = {3, 4, 6};
    for (int i = 0; i < 3; ++i) {
        const int slot = expected[i];
        const OVRIN_IPDEVINFO &entry = config.devices[slot - 1];
        QCOMPARE(int(entry.enable), 1);
        QCOMPARE(QString::fromLatin1(entry.ipv4Address), cameras[i].ip);
        QCOMPARE(int(entry.port), cameras[i].port);
        QCOMPARE(QString::fromLatin1(entry.userName), QStringLiteral("admin"));
        QCOMPARE(QString::fromLatin1(entry.password), cameras[i].password);
        const OVRIN_IPCHANNEL_STREAM &stream = config.streams[slot - 1];
        QCOMPARE(int(stream.online), 0); // the recorder tells, not the tool
        // The stream entry has to name its own slot: for slot 6 that is low part 6, high part 0
        // and channel 1 of the camera.
        QCOMPARE(int(stream.slotLow), slot);
        QCOMPARE(int(stream.channel), 1);
        QCOMPARE(int(stream.slotHigh), 0);
    }
    // Slot 5 still has its old camera, and slot 7 was not touched.
    QCOMPARE(QString::fromLatin1(config.devices[4].ipv4Address), QStringLiteral("127.0.250.1"));
    QCOMPARE(int(config.devices[6].enable), 0);

    // Two recorders and one camera: each recorder takes it into its first free slot.
    QVERIFY(importer.add({record("127.0.92.1"), record("127.0.91.2")}, {cameras.first()}, 0));
    QVERIFY(finished.wait(10000));
    QCOMPARE(rows(results), QStringList());
    // Slot 7, index 6, is now the first free one. The same camera already sits in slot 3 and is
    // added again, so the address is not checked for duplicates.
    QCOMPARE(QString::fromLatin1(block("127.0.92.1").devices[6].ipv4Address), cameras.first().ip);
    QCOMPARE(QString::fromLatin1(block("127.0.91.2").devices[2].ipv4Address), cameras.first().ip);
}

void TestImportDevices::ipChannelFullRecorder_data()
{
    QTest::addColumn<QString>("recorder");
    QTest::addColumn<int>("slotCount");
    QTest::newRow("64 slots") << "127.0.92.2" << 64;
    // The block has 64 entries; those past the recorder's own slots are not free.
    QTest::newRow("16 slots") << "127.0.92.6" << 16;
}

void TestImportDevices::ipChannelFullRecorder()
{
    QFETCH(QString, recorder);
    QFETCH(int, slotCount);
    // Kept in a variable because record() and block() take a plain pointer into these bytes.
    const QByteArray address = recorder.toLatin1();
    IpcImporter importer;
    RowSpy results(&importer, &IpcImporter::signalChannelControlResult);
    QSignalSpy finished(&importer, &IpcImporter::signalDevicesAddFinished);
    QVector<DeviceInfo> cameras;
    for (int i = 1; i <= 3; ++i) {
        DeviceInfo camera;
        // Only the address is set; the 8000 in the expected rows is the port a new DeviceInfo
        // starts with.
        camera.ip = QStringLiteral("127.0.241.%1").arg(i);
        cameras << camera;
    }
    QVERIFY(importer.add({record(address.constData())}, cameras, 0));
    QVERIFY(finished.wait(10000));
    // The first camera takes the last free slot. The other two get one row each with 8004, and the
    // batch still ends.
    QCOMPARE(rows(results), (QStringList{"127.0.241.2 8000 8004", "127.0.241.3 8000 8004"}));
    QCOMPARE(QString::fromLatin1(block(address.constData()).devices[slotCount - 1].ipv4Address),
             QStringLiteral("127.0.241.1"));
}

void TestImportDevices::ipChannelRefusedCameras()
{
    // The device refuses a camera without an address; a password longer than its field is refused here. Neither
    // keeps a slot, so the cameras after them take the first free slots.
    IpcImporter importer;
    RowSpy results(&importer, &IpcImporter::signalChannelControlResult);
    QSignalSpy finished(&importer, &IpcImporter::signalDevicesAddFinished);
    // With no address its row starts with the blank after an empty first column, and the port 7001
    // identifies it.
    DeviceInfo noAddress;
    noAddress.port = 7001;
    DeviceInfo first;
    first.ip = QStringLiteral("127.0.242.1");
    DeviceInfo longPassword;
    longPassword.ip = QStringLiteral("127.0.242.2");
    longPassword.password = QStringLiteral("0123456789abcdef"); // 16 characters: no room for the end mark
    DeviceInfo longUser;
    longUser.ip = QStringLiteral("127.0.242.3");
    longUser.userName = QString(32, 'u');
    // Fifteen characters plus the end mark just fit, one fewer than the password refused above.
    DeviceInfo second;
    second.ip = QStringLiteral("127.0.242.4");
    second.password = QStringLiteral("0123456789abcde");
    QVERIFY(importer.add({record("127.0.92.3")}, {noAddress, first, longPassword, longUser, second}, 0));
    QVERIFY(finished.wait(10000));
    // Three of the five cameras are refused, with one row each in the order they were given.
    QCOMPARE(rows(results),
             (QStringList{" 7001 " + QString::number(OVRIN_ERROR_PARAMETER),
                          "127.0.242.2 8000 " + QString::number(OVRIN_ERROR_PARAMETER),
                          "127.0.242.3 8000 " + QString::number(OVRIN_ERROR_PARAMETER)}));
    const OVRIN_IPPARACFG config = block("127.0.92.3");
    QCOMPARE(QString::fromLatin1(config.devices[0].ipv4Address), first.ip);
    QCOMPARE(QString::fromLatin1(config.devices[1].ipv4Address), second.ip);
    QCOMPARE(QString::fromLatin1(config.devices[1].password), second.password);
    // Slot 3 of four is still free, so the refused cameras left nothing behind.
    QCOMPARE(int(config.devices[2].enable), 0);
}

void TestImportDevices::ipChannelLoginFailure()
{
    IpcImporter importer;
    RowSpy results(&importer, &IpcImporter::signalChannelControlResult);
    QSignalSpy finished(&importer, &IpcImporter::signalDevicesAddFinished);
    const DeviceInfo recorder = record("127.0.92.5", "Bad-Pass");
    DeviceInfo camera;
    camera.ip = QStringLiteral("127.0.243.1");
    QVERIFY(importer.add({recorder}, {camera}, 0));
    QVERIFY(finished.wait(10000));
    // The row names the recorder and its port, not the camera: without a login no camera was
    // tried.
    QCOMPARE(rows(results),
             QStringList{QStringLiteral("127.0.92.5 %1 %2").arg(recorder.port).arg(OVRIN_ERROR_WRONG_PASSWORD)});
}

void TestImportDevices::ipChannelStop()
{
    IpcImporter importer;
    QSignalSpy finished(&importer, &IpcImporter::signalDevicesAddFinished);
    DeviceInfo camera;
    camera.ip = QStringLiteral("127.0.244.1");
    // The same recorder three times, so each pass that runs leaves one more copy of the camera in
    // its block and the copies can be counted.
    QVERIFY(importer.add({record("127.0.92.4"), record("127.0.92.4"), record("127.0.92.4")}, {camera}, 0));
    QTest::qWait(150);
    importer.stop();
    // No end signal follows a stop, so the wait is expected to run out.
    QVERIFY(!finished.wait(1500));
    const OVRIN_IPPARACFG config = block("127.0.92.4");
    // One copy means that the pass under way was completed and the two waiting ones did not start.
    int written = 0;
    for (const OVRIN_IPDEVINFO &entry : config.devices)
        written += QString::fromLatin1(entry.ipv4Address) == camera.ip;
    QCOMPARE(written, 1);

    // The importer can be used again after stop(), and a batch without cameras ends too.
    QVERIFY(importer.add({record("127.0.92.5")}, {}, 0));
    QVERIFY(finished.wait(10000));
}

QTEST_GUILESS_MAIN(TestImportDevices)
#include "tst_import_devices.moc"
