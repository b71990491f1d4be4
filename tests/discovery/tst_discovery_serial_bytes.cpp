// Requests by serial number name the serial as discovery received it, byte for byte, through every caller of the
// plug-in: serials with an invisible character, with a byte that is no text, or filling their whole field. A target
// the library would not receive exactly is refused with nothing sent. A request refused because another device
// answers for this one says so, in English and in Chinese, in the error list and in the result dialog.
#include "ProgramLanguage.h"
#include "DialogTestSupport.h"
#include "PageFixture.h"
#include "QuarnLoopbackLan.h"
#include "QuarnSealedAnswer.h"
#include "SimulatorFixture.h"
#include "ShownToolTip.h"
#include "TestTime.h"
#include "areas/discovery/DiscoveryArea.h"
#include "areas/discovery/ResetKey.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"
#include "controller/QuarnHandler/QuarnOperateInfo.h"
#include "controller/QuarnHandler/ResetRequestBlock.h"
#include "controller/QuarnModify/QuarnModifyTask.h"
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"
#include "ui/BaseWidget/RestorePasswordDialog/RestorePasswordDialog.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/Tips/TipMessageItem.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"

#include "QuarnEnvelope.h"
#include "QuarnErrors.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>

using namespace CorvexPlugin;

namespace {

// The order is part of the test: index() and serial() calculate with these values, and callers[]
// in everyCallerNamesTheRecordsBytes_data() lists its rows in the same order. A new caller goes
// before NetworkAndCloud, or kCallers has to follow the new last one. Each form gets one device
// per caller, so the fleet grows with this list too.
enum Caller { Activation, ActivationWithCloud, KeyReset, DefaultRestore, GuidExport, Questions, NetworkAndCloud };
constexpr int kCallers = NetworkAndCloud + 1;

// Serials as a forged or odd record carries them.
enum Form { InvisibleCharacter, ByteWithoutText, WholeField };
// Counts the forms by the last enumerator, as kCallers does, so WholeField has to stay last. With
// 3 forms and 7 callers there are 21 devices with odd serials.
constexpr int kForms = WholeField + 1;

// Admin password of the simulated fleet. The activation callers send another one, Fresh12345, as
// their devices start without being activated.
constexpr char kPassword[] = "Start12345";

// A device on loopback that refuses every request sealed for it with the code given: the discovery library's own
// refusals (another device answers for this one, too many answered), as a panel sees them.
class Refuser
{
public:
    // May be called while the loopback network is answering: the code is atomic because refuse()
    // reads it for each request, on that network's thread.
    void setCode(int code) { m_code = code; }
    explicit Refuser(const QUARN_DEVICE_INFO_V40 &record)
        : m_record(record)
        , m_lan({[this](const QuarnWire::Message &request, const sockaddr_in &from) { refuse(request, from); }, {}, {}})
    {
        // The key pair exists before open() can be called, so announce() has a public key to
        // publish and refuse() has the private one that opens what the library sealed with it.
        m_key.generate();
    }
    bool open() { return m_lan.open(); }
    std::string target() const { return m_lan.target(); }
    bool knowsLibrary() const { return m_lan.knowsLibrary(); }
    // Publishes the record together with the public key. The library seals its requests with that
    // key, and refuse() can answer only those.
    bool announce() { return m_lan.announce(m_record, m_key.publicKey(), 0); }

private:
    // Answers with the current code in place of a result. When answerSealedRequest() returns false
    // nothing is sent, so a message that is not a request sealed for this key stays without a
    // reply.
    void refuse(const QuarnWire::Message &request, const sockaddr_in &from)
    {
        std::string reply;
        if (answerSealedRequest(m_key, request, reply, 0, uint32_t(m_code.load())))
            m_lan.sendTo(from, reply);
    }

    QUARN_DEVICE_INFO_V40 m_record;
    QuarnWire::KeyPair m_key;
    // Starts as the "another device answers" refusal, and each row of
    // anotherDeviceAnswersReadsSo() sets its own code before it sends anything.
    std::atomic<int> m_code{QUARN_ERROR_ANOTHER_ANSWERS};
    QuarnLoopbackLan m_lan; // last: its thread stops before the rest goes
};

} // namespace

// Both enums are data columns, and QTest::addColumn and QFETCH need their types known to the
// meta-type system. The macro specialises a Qt template, so it has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Caller)
Q_DECLARE_METATYPE(Form)

class TestDiscoverySerialBytes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void everyCallerNamesTheRecordsBytes_data();
    void everyCallerNamesTheRecordsBytes();
    void inexactTargetIsRefused_data();
    void inexactTargetIsRefused();
    void anotherDeviceAnswersReadsSo_data();
    void anotherDeviceAnswersReadsSo();

private:
    // Gives each pair of form and caller a device of its own. ByteWithoutText (1) with KeyReset
    // (2) is 1 * 7 + 2 = 9, and 9 / 7 = 1 and 9 % 7 = 2 lead back to the pair, as serial() and
    // initTestCase() rely on.
    static int index(Form form, Caller caller) { return form * kCallers + caller; }
    static QByteArray serial(int i);
    // The last part is the single byte 0xFF, so the MAC too holds a byte that is no UTF-8 text and
    // has to travel unchanged. Device 9 has "02:5b:00:00:09:" and that byte. Two hex digits keep
    // the addresses distinct up to index 255, and the highest one used is 21.
    static QByteArray mac(int i) { return "02:5b:00:00:" + QByteArray::number(i, 16).rightJustified(2, '0') + ":\xff"; }
    static QString address(int i) { return QStringLiteral("127.0.61.%1").arg(i + 1); }
    // The device the refusals are tried on: it would receive what the library makes of them.
    static int plain() { return kForms * kCallers; }

    // The simulator's side of device i, whose command log shows what really arrived. The pointers
    // are not checked, so i has to lie between 0 and plain() and the simulator has to be running.
    devsim::DiscoveryResponder &responder(int i);
    // "activate", "getConfig 2" ... with their targets, in the order the device received them.
    QList<QPair<QString, QByteArray>> received(int i);
    // Reads the record back from the page's model, as discovery delivered it, and not from the
    // fleet entry. Latin-1 turns each byte into one character, 0xFF into U+00FF, which is the form
    // of the model's MAC keys; UTF-8 would not decode that byte.
    QUARN_DEVICE_INFO_V40 listed(int i)
    {
        return m_page->getDevice(m_page->model()->rowOf(QString::fromLatin1(mac(i))));
    }
    void tickOnly(const QString &macKey);
    void perform(Caller caller, const QUARN_DEVICE_INFO_V40 &record);

    TestProgramFolder m_home;
    devsim::Simulator m_simulator;
    std::unique_ptr<Refuser> m_refuser;
    // Zeroed, so the fields that initTestCase() leaves alone are empty and the texts it writes are
    // terminated.
    QUARN_DEVICE_INFO_V40 m_refused{};
    std::unique_ptr<QuarnFuncWidget> m_page;
    QTemporaryDir m_folder;
    // Texts of the dialogs answered during the run. They pile up across rows, so a test that
    // counts them clears the list first.
    QStringList m_tips;
    int m_answer = 0;
};

// Builds the serial from the device's index alone, so the tests can work out the expected bytes
// without asking the device. Index 9 gives "CVX-1009" and the byte 0xFF. plain() divides to 3,
// which no case takes, and would get the bare base, but initTestCase() names that device itself.
QByteArray TestDiscoverySerialBytes::serial(int i)
{
    const QByteArray base = "CVX-" + QByteArray::number(1000 + i);
    switch (static_cast<Form>(i / kCallers)) {
    case InvisibleCharacter:
        return base + "\xe2\x80\x8b"; // U+200B in UTF-8
    case ByteWithoutText:
        return base + "\xff";
    case WholeField:
        // Pads with F up to the size of the record's field, which leaves no room for a closing
        // zero. Code that reads the field as a C string would run on into the next one.
        return (base + '-').leftJustified(int(sizeof(QUARN_DEVICE_INFO_V40::serialNumber)), 'F');
    }
    return base;
}

devsim::DiscoveryResponder &TestDiscoverySerialBytes::responder(int i)
{
    return devsim::DiscoveryArea::station(*m_simulator.device(address(i).toStdString()))->responder();
}

// Turns the log into pairs of operation and target. A configuration command carries its number, so
// number 9 of setConfig reads "setConfig 9"; an entry without one keeps the bare name.
QList<QPair<QString, QByteArray>> TestDiscoverySerialBytes::received(int i)
{
    QList<QPair<QString, QByteArray>> list;
    for (const Json::Value &entry : responder(i).commandLog()) {
        QString operation = QString::fromStdString(entry["operation"].asString());
        if (entry.isMember("number"))
            operation += QStringLiteral(" %1").arg(entry["number"].asInt());
        // Taken over with its length, so bytes that are no text, and zero bytes as well, remain
        // visible to the comparison.
        list << qMakePair(operation, QByteArray::fromStdString(entry["target"].asString()));
    }
    return list;
}

// Brings the parts up in the order they depend on each other: the simulator and the refuser first,
// since their ports go into the library's targets, then the environment, and last the page, whose
// start sets discovery going.
void TestDiscoverySerialBytes::initTestCase()
{
    QVERIFY(m_folder.isValid());
    QVERIFY(PageFixture::prepareHome(m_home));
    PageFixture::answerDialogsKeepingTexts(&m_answer, &m_tips);
    registerQuarnOperateInfoMetaType();
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i <= plain(); ++i) {
        devsim::FleetEntry entry = SimulatorFixture::entry(address(i).toStdString(), "camera", {{"admin", kPassword}});
        // The plain device has an ordinary serial, so in inexactTargetIsRefused() only what the
        // test appends can make the target inexact.
        entry.serial = i == plain() ? "CVX-PLAIN" : serial(i).toStdString();
        entry.mac = mac(i).toStdString();
        const Caller caller = static_cast<Caller>(i % kCallers);
        // Devices meant for the two activation callers start not activated, since they are there
        // to be activated. The others, the plain one included, already take the admin password
        // that the remaining callers send.
        entry.activated = i == plain() || !(caller == Activation || caller == ActivationWithCloud);
        fleet.push_back(entry);
    }
    devsim::DiscoveryArea::setGroup(m_simulator, "127.0.0.1", 0);
    std::string error;
    QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());

    // Record of the device the Refuser plays. It is not part of the simulated fleet, so its serial
    // and MAC are unlike any of those, and it counts as not activated because the page's
    // activation is tried on it.
    std::snprintf(m_refused.serialNumber, sizeof(m_refused.serialNumber), "CVX-COPIED");
    std::snprintf(m_refused.macAddress, sizeof(m_refused.macAddress), "02:5b:00:ff:00:01");
    std::snprintf(m_refused.ipv4Address, sizeof(m_refused.ipv4Address), "127.0.0.1");
    m_refused.notActivated = 1;
    // The Refuser keeps its own copy of the record, so the fields above have to be filled in
    // before this line.
    m_refuser = std::make_unique<Refuser>(m_refused);
    QVERIFY(m_refuser->open());

    // Two targets, separated by a comma: the simulator's group and the refuser. Both ports are
    // known only now, after the simulator has started and the refuser is open.
    qputenv("CORVEX_QUARN_TARGETS",
            ("127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(m_simulator)) + "," + m_refuser->target())
                .c_str());
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "500");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "60000");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(TestTime::bound(2000)));
    m_page = std::make_unique<QuarnFuncWidget>();
    m_page->resize(1400, 600);
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    QVERIFY(m_page->start());
    // The refuser has to have heard from the library before it announces itself, as it needs
    // somebody to announce to. This wait therefore comes after start() and before announce().
    QVERIFY(QTest::qWaitFor([this] { return m_refuser->knowsLibrary(); }, int(TestTime::bound(10000))));
    QVERIFY(m_refuser->announce());
    // One row for each simulated device, 0 to plain(), and one for the refuser: 21 + 2 = 23. From
    // here on listed() finds the record of every device.
    QTRY_COMPARE_WITH_TIMEOUT(m_page->model()->rowCount(), plain() + 2, int(TestTime::bound(20000)));
}

// The page goes first, so that discovery has stopped before the devices it talks to disappear.
void TestDiscoverySerialBytes::cleanupTestCase()
{
    m_page->stop();
    m_page.reset();
    m_simulator.stop();
}

// Qt Test runs this after every data row. The logs are emptied so that received() shows the
// requests of one row only; without it, the check that no other device was addressed would trip
// over the rows before.
void TestDiscoverySerialBytes::cleanup()
{
    for (int i = 0; i <= plain(); ++i)
        responder(i).clearCommandLog();
}

// The page's runs work on ticked rows, and ticks last from one test row to the next. All are taken
// away first, so that exactly one device is addressed.
void TestDiscoverySerialBytes::tickOnly(const QString &macKey)
{
    QuarnFuncModel *model = m_page->model();
    for (int row = 0; row < model->rowCount(); ++row)
        PageFixture::tick(model, row, false);
    PageFixture::tick(model, model->rowOf(macKey));
}

// The caller as the window drives it: the page's own run for the ticked row, or the panel given the row's record.
void TestDiscoverySerialBytes::perform(Caller caller, const QUARN_DEVICE_INFO_V40 &record)
{
    tickOnly(quarnMacKey(record));
    switch (caller) {
    case Activation:
        m_page->active(QStringLiteral("Fresh12345"));
        break;
    case ActivationWithCloud:
        m_page->activeDeviceAndSetTessio(QStringLiteral("Fresh12345"), 1, QStringLiteral("CODE123"));
        break;
    // The order matters: setDeviceInfo() brings the key request, and the key typed in is derived
    // from the text of that request, so it cannot be filled in earlier. The input is cleared
    // before the fields are set, not after.
    case KeyReset: {
        ResetPasswordDialog panel;
        panel.setDeviceInfo(quarnSerial(record), true, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
        panel.clearInput();
        panel.findChild<QRadioButton *>(QStringLiteral("m_radioBtnManualInput"))->setChecked(true);
        panel.findChild<QLineEdit *>(QStringLiteral("inputPathEdit"))
            ->setText(QString::fromStdString(
                devsim::resetKeyFor(devsim::defaultResetSecret(), panel.keyRequestText().toStdString())));
        for (const char *field : {"m_lineEditNewPassword", "m_lineEditConfirmPassword"})
            panel.findChild<QLineEdit *>(QLatin1String(field))->setText(QStringLiteral("Reset12345"));
        // Emitting the signal stands in for the click on the button. The panel is a local object
        // and the caller reads the device's log right after perform(), so the reset has to be over
        // when emit returns.
        emit panel.signalConfirmButtonClicked();
        break;
    }
    case DefaultRestore: {
        RestorePasswordDialog panel;
        panel.setDeviceSerial(quarnSerial(record));
        panel.findChild<QLineEdit *>(QStringLiteral("m_lineEditSecurityCode"))->setText(QStringLiteral("RESET-CODE"));
        emit panel.signalConfirmButtonClicked();
        break;
    }
    case GuidExport:
        m_page->exportGuidFiles(m_folder.path(), QLatin1String(kPassword));
        // The exports have to be over before perform() returns, because the test looks at the
        // device's log at once.
        m_page->waitForExports();
        break;
    case Questions:
        m_page->setSecurityQuestions(
            {{2, QStringLiteral("first")}, {5, QStringLiteral("second")}, {9, QStringLiteral("third")}},
            QLatin1String(kPassword));
        break;
    case NetworkAndCloud: {
        // The task starts from the record's own network values and changes just the HTTP port, so
        // the device keeps its address and can still be reached for the cloud service step that
        // follows. The change itself names the device by MAC, the cloud service by serial.
        QuarnModifyTaskInfo info = QuarnModifyTaskInfo::forDevice(record);
        netParamFromRecord(record, info.netParam);
        info.netParam.httpPort = 8080;
        info.password = QLatin1String(kPassword);
        info.tessioSupported = true;
        info.tessioChecked = true;
        info.verificationCode = QStringLiteral("CODE123");
        m_page->modifyNetParam(info);
        break;
    }
    }
}

// One row for each form and caller, 21 in all. forms[] and callers[] are indexed by the enum
// values, so their order has to match Form and Caller.
void TestDiscoverySerialBytes::everyCallerNamesTheRecordsBytes_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<Caller>("caller");
    QTest::addColumn<QStringList>("operations");
    const char *const forms[] = {"invisible character", "byte 0xFF", "whole field without zero"};
    // The operations each caller is expected to cause, in order and without repeats. The cloud
    // service adds the same two configuration commands after an activation and after a network
    // change.
    const std::pair<const char *, QStringList> callers[] = {
        {"activation", {"activate"}},
        {"activation and cloud service", {"activate", "setConfig 9", "setConfig 8"}},
        {"password reset by key", {"getConfig 2", "resetPassword"}},
        {"restore default", {"resetDefaultPassword"}},
        {"GUID export", {"getConfig 5"}},
        {"security questions", {"setConfig 7"}},
        {"network change by MAC and cloud service", {"modifyNetParam", "setConfig 9", "setConfig 8"}}};
    for (int form = 0; form < kForms; ++form) {
        for (int caller = 0; caller < kCallers; ++caller)
            QTest::addRow("%s, %s", forms[form], callers[caller].first)
                << Form(form) << Caller(caller) << callers[caller].second;
    }
}

// Each caller, given the row's record, sends the device exactly the serial bytes (and MAC bytes) discovery
// received; no other device hears of it.
void TestDiscoverySerialBytes::everyCallerNamesTheRecordsBytes()
{
    QFETCH(Form, form);
    QFETCH(Caller, caller);
    QFETCH(QStringList, operations);
    const int device = index(form, caller);
    const QUARN_DEVICE_INFO_V40 record = listed(device);
    // Makes sure that the record itself holds the exact bytes. Otherwise a serial damaged on its
    // way into the model would look like a fault of the caller.
    QCOMPARE(quarnSerial(record), serial(device));
    perform(caller, record);
    QStringList seen;
    for (const auto &request : received(device)) {
        seen << request.first;
        // The network change is addressed by MAC and the other requests by serial, so the expected
        // target depends on the operation, even within one run such as NetworkAndCloud.
        QCOMPARE(request.second, request.first == QLatin1String("modifyNetParam") ? mac(device) : serial(device));
    }
    seen.removeDuplicates(); // the panel may ask for the key request more than once
    QCOMPARE(seen, operations);
    // The plain device is included, so a request that went to any other simulated device fails the
    // row and names its address.
    for (int other = 0; other <= plain(); ++other)
        QVERIFY2(other == device || received(other).isEmpty(), qPrintable(address(other)));
}

void TestDiscoverySerialBytes::inexactTargetIsRefused_data()
{
    QTest::addColumn<int>("call");
    // The position in this list is the case number in the test's switch. The eighth entry, number
    // 7, is the one that falls to default.
    const char *const calls[] = {
        "activation",          "password reset", "restore default",       "read configuration",
        "write configuration", "cloud service",  "network change by MAC", "network task, MAC key beyond one byte"};
    for (int call = 0; call < 8; ++call)
        QTest::newRow(calls[call]) << call;
}

// A target with a zero byte inside would reach the library cut short, naming this device by a part of it; a MAC key
// holding a character beyond one byte has no MAC bytes at all. Refused as no device, and the device hears nothing.
void TestDiscoverySerialBytes::inexactTargetIsRefused()
{
    QFETCH(int, call);
    const QUARN_DEVICE_INFO_V40 record = listed(plain());
    // "CVX-PLAIN" becomes 11 bytes: its 9, a zero and an X. Read as a C string it ends after the 9
    // and names the real device, so a call that passed it on unchecked would reach that device and
    // show up in its log.
    const QByteArray serial = quarnSerial(record) + '\0' + "X";
    const QByteArray mac = quarnBytes(record.macAddress) + '\0' + "X";
    QuarnHandler handler;
    ResetRequestBlock reset(QUARN_RESET_TYPED_KEY);
    QVERIFY(reset.setNewPassword(QStringLiteral("Reset12345")));
    QuarnNetParam block{};
    netParamFromRecord(record, block);
    char reply[256] = {};
    // Starts as true, so a case that forgot to store its result would fail the check below rather
    // than pass unnoticed.
    bool sent = true;
    int error = 0;
    switch (call) {
    case 0:
        sent = handler.activateDevice(serial, "Fresh12345");
        break;
    case 1:
        sent = handler.resetPasswdV40(serial, reset.param(), reply);
        break;
    case 2:
        sent = handler.resetDefaultPasswd(serial, "RESET-CODE");
        break;
    case 3:
        sent = handler.getDeviceConfig(serial, QUARN_CONFIG_KEY_REQUEST, nullptr, 0, reply, sizeof(reply));
        break;
    case 4:
        sent = handler.setDeviceConfig(serial, QUARN_COMMAND_TESSIO_ENABLE, reply, 0, reply, 128);
        break;
    case 5:
        sent = handler.switchTessio(serial, 1, QStringLiteral("CODE123"), QLatin1String(kPassword));
        break;
    case 6:
        sent = handler.modifyDeviceNetParamV40(mac, kPassword, &block, reply, 128);
        break;
    default: {
        QuarnModifyTaskInfo info = QuarnModifyTaskInfo::forDevice(record);
        // U+2019 lies above 0xFF, while a MAC key has one character for each byte. No byte can
        // stand for it, so the key cannot be turned back into a MAC.
        info.mac += QChar(0x2019);
        info.netParam = block;
        info.password = QLatin1String(kPassword);
        QuarnModifyTask task;
        task.setModifyTaskInfo(info);
        // The spy is attached before execute(), which has to report its result before it returns:
        // the count is checked on the next line, with no event loop in between.
        QSignalSpy failed(&task, &QuarnModifyTask::signalModifyResult);
        task.execute();
        QCOMPARE(failed.count(), 1);
        sent = task.result() == 1;
        error = failed.first().at(4).toInt();
        break;
    }
    }
    QVERIFY(!sent);
    // The seven direct calls leave their error in the handler. The task, number 7, reports it as
    // the fifth argument of its signal, stored in error above.
    QCOMPARE(call < 7 ? handler.getLastError() : error, int(QUARN_ERROR_NO_DEVICE));
    QCOMPARE(received(plain()).size(), 0);
}

// Four rows: two refusal codes, each in two languages. The column text is the refusal itself;
// fetchFailed and exportFailed are the lines the reset panel puts above it when a key request or
// an export does not succeed.
void TestDiscoverySerialBytes::anotherDeviceAnswersReadsSo_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fetchFailed");
    QTest::addColumn<QString>("exportFailed");
    const QString another = QStringLiteral("Another device on the network answers for this one with another key. Check "
                                           "the network for a copy of this device, then press Refresh.");
    const QString anotherZh = QStringLiteral("网络中的另一台设备以不同的密钥代替本设备应答。请检查网络中是否有本设备"
                                             "的副本，然后点击“刷新”。");
    const QString crowded = QStringLiteral(
        "Too many devices answered to tell this one apart, so nothing was sent to it. Stop what floods the "
        "network, then press Refresh and try again. Why: this device's serial or MAC, or a serial or MAC heard "
        "with its key, found no room for a key, or came while the record of those was full. Without Refresh "
        "this ends once that serial or MAC has been silent as long as a device takes to count as offline; while "
        "the record is full, devices that found no room during the flood keep it full by their own answers, so "
        "every device that comes meanwhile stays refused until those too have been silent as long. A device "
        "that answered while there was no room stays refused while it answers. A device is not refused while "
        "every answer with its serial, its MAC or its key found room, a copy of its key under another serial or "
        "MAC included, and so did every answer of a serial or MAC heard with its key.");
    const QString crowdedZh = QStringLiteral(
        "网络中应答的设备过多，无法区分本设备，因此未向其发送任何内容。请制止大量发送应答的来源，然后点击“刷"
        "新”并重试。原因：本设备的序列号或MAC地址，或与其密钥一同出现的序列号或MAC地址，因表已满未能保"
        "留某个密钥，或在其记录已满时出现。不点击“刷新”时，需等该序列号或MAC地址静默到设备被视为离线的时"
        "长后才会恢复；记录已满期间，在大量应答时未能保留的设备会以自身的应答使记录保持已满，因此期间出现的每"
        "台设备都会被拒绝，直到这些设备也静默同样长的时间。在表已满时应答的设备，只要仍在应答便一直被拒绝。只"
        "要带有本设备序列号、MAC地址或密钥的每个应答都已保留（包括以其他序列号或MAC地址出现的其密钥副本"
        "），且与其密钥一同出现的序列号或MAC地址的每个应答也都已保留，本设备就不会被拒绝。");
    const QString fetch = QStringLiteral("The key request could not be fetched.");
    const QString fetchZh = QStringLiteral("无法获取密钥申请。");
    const QString exported = QStringLiteral("Export failed: the key request could not be fetched.");
    const QString exportedZh = QStringLiteral("导出失败：无法获取密钥申请。");
    // Held as int because the column is declared as int, and Qt Test refuses a value whose type
    // differs from its column's.
    const int anotherCode = QUARN_ERROR_ANOTHER_ANSWERS;
    const int crowdedCode = QUARN_ERROR_TOO_MANY_ANSWERS;
    QTest::newRow("another answers, English") << "en" << anotherCode << another << fetch << exported;
    QTest::newRow("another answers, Chinese") << "zh_CN" << anotherCode << anotherZh << fetchZh << exportedZh;
    QTest::newRow("too many answered, English") << "en" << crowdedCode << crowded << fetch << exported;
    QTest::newRow("too many answered, Chinese") << "zh_CN" << crowdedCode << crowdedZh << fetchZh << exportedZh;
}

// The refusal reaches the error list (through the code the page reports) and both result dialogs with its own text.
// The reset panel, moved from a device whose key request it showed to one whose request is refused, takes the old
// code away (a key for it would no longer work) and says why on its tip line, and so does its export.
void TestDiscoverySerialBytes::anotherDeviceAnswersReadsSo()
{
    QFETCH(QString, language);
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(QString, fetchFailed);
    QFETCH(QString, exportFailed);
    // Set up before the error list and the dialogs are made, so they take their texts in the row's
    // language, and kept as a local until the row ends.
    const ProgramLanguage translations(language);
    QVERIFY(translations.loaded());
    m_refuser->setCode(code);

    tickOnly(quarnMacKey(m_refused));
    QSignalSpy failed(m_page.get(), &QuarnFuncWidget::signalActiveResult);
    m_page->active(QStringLiteral("Fresh12345"));
    QCOMPARE(failed.count(), 1);
    const QVariantList failure = failed.first();
    QCOMPARE(failure.at(4).toInt(), code);
    ErrorModel errors;
    // The signal's five arguments go to the error list in the order the page sent them; the last
    // is the code that selects the text.
    errors.addQuarnErrorRow(failure.at(0).toString(), failure.at(1).toInt(), failure.at(2).toInt(),
                            failure.at(3).toInt(), failure.at(4).toInt());
    QCOMPARE(errors.index(0, ErrorModel::DetailsColumn).data().toString(), text);
    QCOMPARE(ShownToolTip::text(errors.index(0, ErrorModel::DetailsColumn).data(Qt::ToolTipRole).toString()),
             text); // cut when narrow

    RestorePasswordDialog restore;
    restore.setDeviceSerial(quarnSerial(m_refused));
    restore.findChild<QLineEdit *>(QStringLiteral("m_lineEditSecurityCode"))->setText(QStringLiteral("RESET-CODE"));
    emit restore.signalConfirmButtonClicked();
    QCOMPARE(restore.lastError(), code);
    QCOMPARE(restore.failureText(), text);

    ResetPasswordDialog reset;
    // A child widget counts as visible only while its window is shown. Without this the later
    // check that the tip line is visible would fail, and the check that it is hidden would prove
    // nothing.
    reset.show();
    auto *qrCode = reset.findChild<QLabel *>(QStringLiteral("m_labelQcCode"));
    auto *tipLine = reset.findChild<TipMessageItem *>(QStringLiteral("keyRequestErrorFrame"));
    QVERIFY(qrCode && tipLine);
    // A device that answers normally comes first, so that a code is on show. Only then does its
    // disappearance for the refused device say anything.
    reset.setDeviceInfo(quarnSerial(listed(plain())), true, false, true, true, false, false, 0, 0,
                        QStringLiteral("admin"));
    QVERIFY(reset.keyRequestText().startsWith(QLatin1String("QRNKEY-CVX-PLAIN-")));
    QVERIFY(!qrCode->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!tipLine->isVisible());
    // An export fetches a new request, the only one the device now takes a key for: the code shows it.
    const QString shownBefore = reset.keyRequestText();
    QDir exports(m_folder.path());
    // Other rows, the GUID export among them, use the same folder. The new file is found by taking
    // the earlier names away from the later list.
    const QStringList before = exports.entryList(QDir::Files);
    // Arranged before the click, because the folder dialog opens during the click and would
    // otherwise wait for somebody to answer it.
    answerNextFolderDialog(this, m_folder.path());
    QTest::mouseClick(reset.findChild<QPushButton *>(QStringLiteral("m_btnExport")), Qt::LeftButton);
    QStringList written = exports.entryList(QDir::Files);
    for (const QString &file : before)
        written.removeOne(file);
    QCOMPARE(written.size(), 1);
    QFile exported(exports.filePath(written.first()));
    QVERIFY(exported.open(QIODevice::ReadOnly));
    QCOMPARE(reset.keyRequestText(), QString::fromUtf8(exported.readAll()));
    QVERIFY(reset.keyRequestText() != shownBefore);
    QVERIFY(QFile::remove(exported.fileName()));
    // The same panel is used again on purpose, without clearInput(): moving to another device must
    // by itself take away the text and the picture of the previous request.
    reset.setDeviceInfo(quarnSerial(m_refused), true, false, true, true, false, false, 0, 0, QStringLiteral("admin"));
    QVERIFY(reset.keyRequestText().isEmpty());
    QVERIFY(qrCode->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(tipLine->isVisible());
    // Two lines: what failed, then the library's reason. The export below changes the first and
    // keeps the second.
    QCOMPARE(tipLine->text(), fetchFailed + QLatin1Char('\n') + text);
    // Counted just before the second export, which has to leave the folder as it is, without even
    // an empty file.
    const int files = QDir(m_folder.path()).entryList(QDir::Files).size();
    answerNextFolderDialog(this, m_folder.path());
    QTest::mouseClick(reset.findChild<QPushButton *>(QStringLiteral("m_btnExport")), Qt::LeftButton);
    QCOMPARE(tipLine->text(), exportFailed + QLatin1Char('\n') + text);
    QCOMPARE(QDir(m_folder.path()).entryList(QDir::Files).size(), files);

    reset.clearInput();
    reset.findChild<QRadioButton *>(QStringLiteral("m_radioBtnManualInput"))->setChecked(true);
    // Any text will do as a key here. There is no request to derive one from, and the refuser
    // answers with its code whatever the request holds.
    reset.findChild<QLineEdit *>(QStringLiteral("inputPathEdit"))->setText(QStringLiteral("0123456789abcdef"));
    for (const char *field : {"m_lineEditNewPassword", "m_lineEditConfirmPassword"})
        reset.findChild<QLineEdit *>(QLatin1String(field))->setText(QStringLiteral("Reset12345"));
    // Emptied so that the count below covers this confirmation alone; activation and restore above
    // may have left texts of their own.
    m_tips.clear();
    emit reset.signalConfirmButtonClicked();
    QCOMPARE(reset.lastError(), code);
    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1Char('\n') + text), qPrintable(m_tips.first()));
}

// The tests show real widgets, so they need the QApplication this macro creates.
QTEST_MAIN(TestDiscoverySerialBytes)
#include "tst_discovery_serial_bytes.moc"
