// Requests that carry secrets reach only the device they name. Impostors on loopback, written from the protocol
// alone: a copy of a device's announce under a MAC one lower or in capitals with its own key, the device's own MAC
// with another key, a second answer for a device discovery does not know. Each operation that carries a password,
// key, code or answer, through the plug-in's own callers, and an activation through the real window.
#include "DiscoveryWindowDriver.h"
#include "FleetFixture.h"
#include "LoopbackGuard.h"
#include "LoopbackSubnets.h"
#include "QuarnDevicePeer.h"
#include "TestTime.h"
#include "areas/discovery/DiscoveryArea.h"
#include "areas/discovery/DiscoveryResponder.h"
#include "areas/discovery/DiscoveryStation.h"

#include "controller/QuarnActive/QuarnActiveTask.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"
#include "controller/QuarnHandler/QuarnOperateInfo.h"
#include "controller/QuarnHandler/QuarnPasswordReset.h"
#include "controller/QuarnHandler/ResetRequestBlock.h"
#include "controller/QuarnModify/QuarnModifyTask.h"
#include "controller/QuarnSecurity/QuarnGuidExporter.h"
#include "controller/QuarnSecurity/QuarnQuestionWriter.h"
#include "ui/BaseWidget/ActiveDialog/ActiveDialog.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"

#include "Quarn.h"
#include "QuarnEnvelope.h"
#include "QuarnMessage.h"
#include "QuarnRecordCodec.h"

#include "kalui/PushButton.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <netinet/in.h>

#include <array>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <functional>
#include <thread>

using namespace CorvexPlugin;
using Clock = std::chrono::steady_clock;

namespace {

using Peer = QuarnDevicePeer;

QUARN_DEVICE_INFO_V40 deviceRecord(const char *serial, const char *mac)
{
    QUARN_DEVICE_INFO_V40 record{};
    std::snprintf(record.serialNumber, sizeof(record.serialNumber), "%s", serial);
    std::snprintf(record.macAddress, sizeof(record.macAddress), "%s", mac);
    std::snprintf(record.ipv4Address, sizeof(record.ipv4Address), "127.0.0.1");
    std::snprintf(record.description, sizeof(record.description), "Camera");
    record.port = 8000;
    record.notActivated = 1;
    record.resetModes = 0x0d;
    record.tessioSupported = 1;
    record.tessioState = 2;
    return record;
}

// The discovery callback: what was reported, by MAC and kind.
std::mutex g_mutex;
std::vector<std::pair<std::string, int>> g_reports;

void onReport(const QUARN_DEVICE_INFO_V40 *record, void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_reports.emplace_back(QuarnWire::fieldText(record->macAddress), record->resultKind);
}

// Kind 1 stands for both reports of a new device (1 volunteered, 4 answering an inquiry).
int reportsOf(const std::string &mac, int kind)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return int(std::count_if(g_reports.begin(), g_reports.end(), [&](const std::pair<std::string, int> &report) {
        return report.first == mac && (report.second == kind || (kind == 1 && report.second == 4));
    }));
}

const char kSerial[] = "QI880010";
const char kMac[] = "02:ab:cd:00:00:10";
const char kMacOneLower[] = "02:ab:cd:00:00:0f";
const char kMacInCapitals[] = "02:AB:CD:00:00:10";
const char kMarkerMac[] = "02:ab:cd:00:ff:ff";
const char kPassword[] = "Abcd12345";

enum Operation {
    Activation,
    ActivationWithCloud,
    KeyReset,
    DefaultRestore,
    GuidExport,
    Questions,
    CloudSwitch,
    NetworkChange
};
// How the impostor speaks for the device: a copy of its announce under another MAC text, its own MAC with
// another key (after the device was heard), or a quicker answer for a device discovery does not know.
enum Impostor { MacOneLower, MacInCapitals, SameMacOtherKey, FirstToAnswer };
// Sequences that once made the library forget, move or replace what it heard, played against the window.
enum Route { GoodbyeSequence, GoodbyeThenCopy, MovedSerial, InvisibleCharacter, ByteFF };

const char kMacCopy[] = "02:ab:cd:00:00:33";
const char kMacLookalike[] = "02:ab:cd:00:00:44";
const char kAnotherAnswers[] = "Another device on the network answers for this one with another key. Check the network "
                               "for a copy of this device, then press Refresh.";
const char kTimeOut[] = "Time out.";

// Requests that time out sooner while it lives: for cases that wait for a time-out which nothing can change.
class ShortRequests
{
public:
    ShortRequests()
        : m_before(qgetenv("CORVEX_QUARN_TIMEOUT_MS"))
    {
        qputenv("CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(TestTime::bound(600)));
    }
    ~ShortRequests() { qputenv("CORVEX_QUARN_TIMEOUT_MS", m_before); }

private:
    QByteArray m_before;
};

// The peer announces every 100 ms for that long, as an impostor that keeps a device's serial alive.
bool keepAnnouncing(Peer &peer, int ms)
{
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < until) {
        if (!peer.announce())
            return false;
        QTest::qWait(100);
    }
    return true;
}

// Discovery's inquiries without target, while a gate is shut: their sends fail, or they are held on their way out.
enum class InquiryGate { Open, Failing, Holding };
std::atomic<InquiryGate> g_inquiryGate{InquiryGate::Open};
std::atomic<int> g_inquiriesStopped{0}; // at the gate, since it was last shut

bool isDiscoveryInquiry(const void *data, size_t size)
{
    QuarnWire::Message message;
    return QuarnWire::Message::decode(static_cast<const uint8_t *>(data), size, message)
        && message.type == QuarnWire::MessageType::Inquiry && !message.find(QuarnWire::TagTargetSerial)
        && !message.find(QuarnWire::TagTargetMac);
}

bool passInquiry(const void *data, size_t size)
{
    if (g_inquiryGate == InquiryGate::Open || !isDiscoveryInquiry(data, size))
        return true;
    ++g_inquiriesStopped;
    while (g_inquiryGate == InquiryGate::Holding)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return g_inquiryGate == InquiryGate::Open;
}

// Shuts the gate while it lives, unless opened before.
class ShutInquiries
{
public:
    explicit ShutInquiries(InquiryGate how)
    {
        g_inquiriesStopped = 0;
        g_inquiryGate = how;
        setDatagramGate(&passInquiry);
    }
    ~ShutInquiries()
    {
        open();
        setDatagramGate(nullptr);
    }
    void open() { g_inquiryGate = InquiryGate::Open; }
};

// Once armed, right after discovery's next inquiry has left: a Refresh, and the gate shut so that no inquiry leaves
// after it.
std::atomic<bool> g_refreshArmed{false};
std::atomic<bool> g_refreshedAfterInquiry{false};

void refreshAfterInquiry(const void *data, size_t size)
{
    if (!isDiscoveryInquiry(data, size) || !g_refreshArmed.exchange(false))
        return;
    g_inquiryGate = InquiryGate::Failing;
    QUARN_Clearup();
    g_refreshedAfterInquiry = true;
}

} // namespace

Q_DECLARE_METATYPE(InquiryGate)
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Impostor)
Q_DECLARE_METATYPE(Route)

class TestDiscoveryImpostor : public QObject, public FleetFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void secretsReachOnlyTheNamedDevice_data();
    void secretsReachOnlyTheNamedDevice();
    void aDeviceThatMovesIsFollowed();
    void aSerialLeftIsHeldUntilRefresh();
    void goodbyeDoesNotForgetTheKey_data();
    void goodbyeDoesNotForgetTheKey();
    void refusedUntilRefreshWhileTheDeviceSpeaks();
    void theDeviceSilenceKeepsTheDoubt_data();
    void theDeviceSilenceKeepsTheDoubt();
    void aQuickerAnswerAfterRefreshWinsNothing_data();
    void aQuickerAnswerAfterRefreshWinsNothing();
    void aMacInCapitalsLocatesItsDevice();
    void goodbyeThenCopyUnderAnotherMac_data();
    void goodbyeThenCopyUnderAnotherMac();
    void impostorRoutes_data();
    void impostorRoutes();
    void aFullTableRefusesTheDeviceThatLostAKey();
    void aKeyWithoutRoomKeepsItsDeviceRefused_data();
    void aKeyWithoutRoomKeepsItsDeviceRefused();
    void theSettlingCountsFromTheInquiry_data();
    void theSettlingCountsFromTheInquiry();
    void theSettlingAwaitsAnInquiryThatLeft_data();
    void theSettlingAwaitsAnInquiryThatLeft();
    void anInquiryBeforeARefreshEndsNoWindow();
    void theLogShowsSerialsAsThePageDoes();
    void deviceHeardWhileLocatingIsNotPassedOver();
    void aSecondRequestWaitsForTheLocate();
    void aClearupWhileLocatingWinsNothing();
    void pageNeverCountsARefusedActivation_data();
    void pageNeverCountsARefusedActivation();
    void windowRefusesEveryRoute_data();
    void windowRefusesEveryRoute();

private:
    bool startDiscovery(const std::vector<Peer *> &peers);
    // Both peers open and discovery aimed at them; then the real device (MAC kMac) announces and is listed.
    bool listed(Peer &real, Peer &fake);
    // Sends the impostor's announce, then a marker of its own from the same socket: once the marker is reported,
    // the announce before it has been handled.
    bool handled(Peer &impostor, const QUARN_DEVICE_INFO_V40 &announce, bool goodbye = false);
    // The operation through the plug-in's own caller: whether it reported success, and the error it reported.
    bool perform(Operation operation, const QUARN_DEVICE_INFO_V40 &device, int &error);
    // The error the operation failed with; -1 when it succeeded.
    int failure(Operation operation, const QUARN_DEVICE_INFO_V40 &device);
    // An activation of device still waits after waitMs; release then lets it decide: refused as another device
    // answers, nothing sent to either peer. Puts the request time back.
    void waitsThenRefused(const QUARN_DEVICE_INFO_V40 &device, qint64 waitMs, const std::function<void()> &release,
                          const Peer &real, const Peer &fake);

    // The window's page and its impostor, started by the first end-to-end row.
    bool startWindow();
    int errorRowsOf(const QString &address, const QString &details = QString()) const
    {
        return DiscoveryWindowDriver::errorRows(m_window.get(), address, details);
    }
    // The peer sends the record (or its goodbye); true once the window lists a row of the MAC, or none.
    bool windowHears(Peer &peer, const QUARN_DEVICE_INFO_V40 &record, bool goodbye = false);
    QString activateFromToolBar(const QString &mac)
    {
        return DiscoveryWindowDriver::activateFromToolBar(m_window.get(), mac, QLatin1String(kPassword), m_tips);
    }

    std::unique_ptr<Peer> m_windowImpostor;
    std::unique_ptr<Peer> m_windowForger; // announces with the real device's public key
    std::unique_ptr<Peer> m_windowLookalike;
    QTemporaryDir m_folder;
    QStringList m_tips;
    int m_answer = 1;
};

void TestDiscoveryImpostor::initTestCase()
{
    QVERIFY(m_folder.isValid());
    registerQuarnOperateInfoMetaType();
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "200");
    qputenv("CORVEX_QUARN_SPREAD_MS", "0");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "60000");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(TestTime::bound(2000)));
    PageFixture::answerDialogsKeepingTexts(&m_answer, &m_tips);
}

void TestDiscoveryImpostor::cleanupTestCase()
{
    if (m_window)
        stopFleet();
}

void TestDiscoveryImpostor::cleanup()
{
    // The window's discovery is the page's own.
    if (m_window)
        return;
    QUARN_Stop();
    QUARN_Clearup();
    std::lock_guard<std::mutex> lock(g_mutex);
    g_reports.clear();
}

bool TestDiscoveryImpostor::startDiscovery(const std::vector<Peer *> &peers)
{
    QByteArray targets;
    for (const Peer *peer : peers)
        targets += (targets.isEmpty() ? "" : ",") + QByteArray::fromStdString(peer->target());
    qputenv("CORVEX_QUARN_TARGETS", targets);
    return QUARN_Start_V40(&onReport, 1, nullptr) >= 1
        && QTest::qWaitFor(
               [&] {
                   return std::all_of(peers.begin(), peers.end(),
                                      [](const Peer *peer) { return peer->knowsLibrary(); });
               },
               int(TestTime::bound(10000)));
}

bool TestDiscoveryImpostor::listed(Peer &real, Peer &fake)
{
    return real.open() && fake.open() && startDiscovery({&real, &fake}) && real.announce()
        && QTest::qWaitFor([] { return reportsOf(kMac, 1) == 1; }, int(TestTime::bound(10000)));
}

bool TestDiscoveryImpostor::handled(Peer &impostor, const QUARN_DEVICE_INFO_V40 &announce, bool goodbye)
{
    const int before = reportsOf(kMarkerMac, 1);
    return impostor.announce(announce, goodbye) && impostor.announce(deviceRecord("QI889999", kMarkerMac))
        && QTest::qWaitFor([&] { return reportsOf(kMarkerMac, 1) > before; }, int(TestTime::bound(10000)))
        && impostor.announce(deviceRecord("QI889999", kMarkerMac), true)
        && QTest::qWaitFor([&] { return reportsOf(kMarkerMac, 3) > before; }, int(TestTime::bound(10000)));
}

void TestDiscoveryImpostor::waitsThenRefused(const QUARN_DEVICE_INFO_V40 &device, qint64 waitMs,
                                             const std::function<void()> &release, const Peer &real, const Peer &fake)
{
    std::atomic<bool> done{false};
    bool succeeded = true;
    int error = 0;
    std::thread request([&] {
        succeeded = perform(Activation, device, error);
        done = true;
    });
    const bool waited = !QTest::qWaitFor([&] { return done.load(); }, int(waitMs));
    release();
    request.join();
    qputenv("CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(TestTime::bound(2000)));
    QVERIFY(waited);
    QVERIFY(!succeeded);
    QCOMPARE(error, int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
}

bool TestDiscoveryImpostor::perform(Operation operation, const QUARN_DEVICE_INFO_V40 &device, int &error)
{
    const QByteArray serial = quarnSerial(device);
    const QString password = QLatin1String(kPassword);
    error = 0;
    switch (operation) {
    case Activation:
    case ActivationWithCloud: {
        QuarnActiveTask task;
        QuarnActiveTaskInfo info;
        info.serial = serial;
        info.ip = quarnText(device.ipv4Address);
        info.port = device.port;
        info.password = password;
        if (operation == ActivationWithCloud) {
            info.tessioValue = 1;
            info.verificationCode = QStringLiteral("ABC123");
        }
        task.setActiveTaskInfo(info);
        QSignalSpy failed(&task, &QuarnActiveTask::signalActiveResult);
        QSignalSpy done(&task, &QuarnActiveTask::signalActiveSuccess);
        task.execute();
        error = failed.isEmpty() ? 0 : failed.first().at(4).toInt();
        return !done.isEmpty();
    }
    case KeyReset: {
        QuarnPasswordReset reset(serial);
        ResetRequestBlock block(QUARN_RESET_TYPED_KEY);
        block.setNewPassword(QStringLiteral("New12345xyz"));
        block.setTypedKey(QStringLiteral("0123456789abcdef0123456789abcdef"));
        const bool succeeded = reset.reset(block);
        error = reset.lastError();
        return succeeded;
    }
    case DefaultRestore: {
        QuarnHandler handler;
        const bool succeeded = handler.resetDefaultPasswd(serial, "RESET-CODE");
        error = succeeded ? 0 : handler.getLastError();
        return succeeded;
    }
    case GuidExport: {
        QuarnGuidExporter exporter;
        QSignalSpy failed(&exporter, &QuarnGuidExporter::signalExportGuidFileResult);
        QUARN_DEVICE_INFO_V40 activated = device;
        activated.notActivated = 0;
        const int files = QDir(m_folder.path()).entryList(QDir::Files).size();
        exporter.run({activated}, m_folder.path(), password);
        error = failed.isEmpty() ? 0 : failed.first().at(4).toInt();
        return QDir(m_folder.path()).entryList(QDir::Files).size() > files;
    }
    case Questions: {
        QuarnQuestionWriter writer;
        QSignalSpy failed(&writer, &QuarnQuestionWriter::signalExportGuidFileResult);
        QVector<QuestionInfo> questions(3);
        for (int i = 0; i < 3; ++i) {
            questions[i].questionId = i + 1;
            questions[i].answer = QStringLiteral("answer %1").arg(i);
        }
        writer.run({device}, questions, password);
        error = failed.isEmpty() ? 0 : failed.first().at(4).toInt();
        return failed.isEmpty();
    }
    case CloudSwitch: {
        QuarnHandler handler;
        const bool succeeded = handler.switchTessio(serial, 1, QStringLiteral("ABC123"), password);
        error = succeeded ? 0 : handler.getLastError();
        return succeeded;
    }
    case NetworkChange: {
        QuarnModifyTask task;
        QuarnModifyTaskInfo info;
        info.ip = quarnText(device.ipv4Address);
        info.port = device.port;
        info.mac = quarnText(device.macAddress);
        info.password = password;
        info.serial = serial;
        std::memset(&info.netParam, 0, sizeof(info.netParam));
        std::snprintf(info.netParam.ipv4Address, sizeof(info.netParam.ipv4Address), "127.0.0.1");
        task.setModifyTaskInfo(info);
        QSignalSpy failed(&task, &QuarnModifyTask::signalModifyResult);
        QSignalSpy done(&task, &QuarnModifyTask::signalModifySuccess);
        task.execute();
        error = failed.isEmpty() ? 0 : failed.first().at(4).toInt();
        return !done.isEmpty();
    }
    }
    return false;
}

void TestDiscoveryImpostor::secretsReachOnlyTheNamedDevice_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Impostor>("impostor");
    const std::pair<const char *, Operation> operations[] = {
        {"activation", Activation},     {"activation and cloud service", ActivationWithCloud},
        {"password reset", KeyReset},   {"restore default", DefaultRestore},
        {"GUID export", GuidExport},    {"security questions", Questions},
        {"cloud service", CloudSwitch}, {"network change by MAC", NetworkChange}};
    const std::pair<const char *, Impostor> impostors[] = {{"MAC one lower", MacOneLower},
                                                           {"MAC in capitals", MacInCapitals},
                                                           {"same MAC, other key", SameMacOtherKey},
                                                           {"first to answer", FirstToAnswer}};
    for (const auto &operation : operations) {
        for (const auto &impostor : impostors)
            QTest::addRow("%s, %s", operation.first, impostor.first) << operation.second << impostor.second;
    }
}

// The impostor copies the device's announce: another key answers for its serial or MAC, so nothing is sent at all
// and the caller reports the refusal (2015), never a success. By MAC too: the key of the MAC named answers for a
// serial that another key answers for.
void TestDiscoveryImpostor::secretsReachOnlyTheNamedDevice()
{
    QFETCH(Operation, operation);
    QFETCH(Impostor, impostor);
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    QUARN_DEVICE_INFO_V40 copy = device;
    if (impostor == MacOneLower || impostor == MacInCapitals)
        std::snprintf(copy.macAddress, sizeof(copy.macAddress), "%s",
                      impostor == MacOneLower ? kMacOneLower : kMacInCapitals);
    Peer real(device);
    Peer fake(copy);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    if (impostor == FirstToAnswer) {
        // Discovery knows neither: the request looks for the device and both answer, the impostor first.
        qputenv("CORVEX_QUARN_TARGETS", QByteArray::fromStdString(real.target() + "," + fake.target()));
        fake.answerTargeted(0);
        real.answerTargeted(50);
    } else {
        QVERIFY(startDiscovery({&real, &fake}));
        QVERIFY(real.announce());
        QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 1, int(TestTime::bound(10000)));
        if (impostor == SameMacOtherKey) {
            std::snprintf(copy.description, sizeof(copy.description), "Camera at the impostor's");
            QVERIFY(handled(fake, copy));
            QCOMPARE(reportsOf(kMac, 2), 0); // it changed nothing
        } else {
            QVERIFY(fake.announce());
            QTRY_COMPARE_WITH_TIMEOUT(reportsOf(QuarnWire::fieldText(copy.macAddress), 1), 1,
                                      int(TestTime::bound(10000)));
        }
    }
    int error = 0;
    const bool succeeded = perform(operation, device, error);
    QCOMPARE(fake.requests(), 0);
    QVERIFY(!succeeded);
    QCOMPARE(error, int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(real.requests(), 0);
}

// The same key from another address is the same device, moved: requests follow it there.
void TestDiscoveryImpostor::aDeviceThatMovesIsFollowed()
{
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer before(device);
    Peer after(device, before.key());
    QVERIFY(before.open());
    QVERIFY(after.open());
    QVERIFY(startDiscovery({&before, &after}));
    QVERIFY(before.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 1, int(TestTime::bound(10000)));
    QVERIFY(handled(after, device));
    for (Operation operation : {Activation, NetworkChange}) {
        int error = 0;
        QVERIFY(perform(operation, device, error));
    }
    QCOMPARE(after.opened(), 2);
    QCOMPARE(before.requests(), 0);
}

int TestDiscoveryImpostor::failure(Operation operation, const QUARN_DEVICE_INFO_V40 &device)
{
    int error = 0;
    return perform(operation, device, error) ? -1 : error;
}

// What a device once answered holds until it falls silent or the user refreshes: a device back after its goodbye
// with its own key and a device whose serial changes are trusted, but another device taking up the serial it left
// is refused (the serial was heard with two keys) until Refresh.
void TestDiscoveryImpostor::aSerialLeftIsHeldUntilRefresh()
{
    const char kOtherMac[] = "02:ab:cd:00:00:20";
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    QUARN_DEVICE_INFO_V40 renamed = deviceRecord("QI880011", kMac);
    Peer real(device);
    Peer other(deviceRecord(kSerial, kOtherMac));
    QVERIFY(real.open());
    QVERIFY(other.open());
    QVERIFY(startDiscovery({&real, &other}));
    QVERIFY(real.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 1, int(TestTime::bound(10000)));
    QVERIFY(real.announce(true));
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 3), 1, int(TestTime::bound(10000)));
    QVERIFY(real.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 2, int(TestTime::bound(10000)));
    int error = 0;
    QVERIFY2(perform(Activation, device, error), qPrintable(QString::number(error)));
    QCOMPARE(real.opened(), 1);

    real.setRecord(renamed);
    QVERIFY(real.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 2), 1, int(TestTime::bound(10000)));
    QVERIFY2(perform(Activation, renamed, error), qPrintable(QString::number(error)));
    QCOMPARE(real.opened(), 2);
    QVERIFY(other.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kOtherMac, 1), 1, int(TestTime::bound(10000)));
    QCOMPARE(failure(Activation, device), int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(other.requests(), 0);

    QCOMPARE(QUARN_Clearup(), 1);
    QVERIFY(real.announce());
    QVERIFY(other.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kOtherMac, 1), 2, int(TestTime::bound(10000)));
    QVERIFY2(perform(Activation, device, error), qPrintable(QString::number(error)));
    QVERIFY2(perform(Activation, renamed, error), qPrintable(QString::number(error)));
    QCOMPARE(other.opened(), 1);
    QCOMPARE(real.opened(), 3);
    QCOMPARE(real.targetedInquiries() + other.targetedInquiries(), 0);
}

void TestDiscoveryImpostor::goodbyeDoesNotForgetTheKey_data()
{
    QTest::addColumn<bool>("goodbye"); // else a change the plug-in drops makes the list forget the device
    QTest::newRow("goodbye") << true;
    QTest::newRow("change the plug-in drops") << false;
}

// Anyone can send a goodbye (or a dropped change) with the device's public key: the device leaves the list, but
// what it answered stays heard, so another key for the MAC afterwards refuses requests.
void TestDiscoveryImpostor::goodbyeDoesNotForgetTheKey()
{
    QFETCH(bool, goodbye);
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    QVERIFY(listed(real, fake));
    // The same datagram a forger with the copied public key sends.
    QUARN_DEVICE_INFO_V40 dropped = device;
    dropped.acceptanceValue = 2;
    QVERIFY(goodbye ? real.announce(true) : real.announce(dropped));
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 3), 1, int(TestTime::bound(10000)));
    QVERIFY(fake.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 2, int(TestTime::bound(10000)));
    QCOMPARE(failure(Activation, device), int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(fake.requests(), 0);
}

// Another key for the device's MAC (an announce, then a goodbye) refuses requests. The other key then falls silent
// for longer than the offline time while the device goes on answering: the MAC and serial were never silent, so
// the doubt stays until the user refreshes.
void TestDiscoveryImpostor::refusedUntilRefreshWhileTheDeviceSpeaks()
{
    constexpr int kOfflineMs = 600;
    qputenv("CORVEX_QUARN_OFFLINE_MS", QByteArray::number(kOfflineMs));
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    real.answerInquiries(true); // heard every inquiry period
    const bool started = startDiscovery({&real, &fake});
    qputenv("CORVEX_QUARN_OFFLINE_MS", "60000");
    QVERIFY(started);
    QVERIFY(real.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 1, int(TestTime::bound(10000)));
    QVERIFY(handled(fake, device));
    QVERIFY(handled(fake, device, true));
    QCOMPARE(reportsOf(kMac, 3), 0); // the goodbye with another key did not remove the device
    QCOMPARE(failure(Activation, device), int(QUARN_ERROR_ANOTHER_ANSWERS));

    QTest::qWait(kOfflineMs * 3 / 2);
    QCOMPARE(reportsOf(kMac, 3), 0); // the device kept answering
    QCOMPARE(failure(Activation, device), int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(failure(NetworkChange, device), int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(real.requests(), 0);

    QCOMPARE(QUARN_Clearup(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 2, int(TestTime::bound(10000))); // heard again
    QCOMPARE(failure(Activation, device), -1);
    QCOMPARE(real.opened(), 1);
    QCOMPARE(fake.requests(), 0);
}

void TestDiscoveryImpostor::theDeviceSilenceKeepsTheDoubt_data()
{
    QTest::addColumn<bool>("realMac"); // the impostor's copy has the device's MAC, else a MAC one lower
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("expected");
    QTest::newRow("own MAC, activation") << false << Activation << int(QUARN_ERROR_ANOTHER_ANSWERS);
    QTest::newRow("own MAC, GUID export") << false << GuidExport << int(QUARN_ERROR_ANOTHER_ANSWERS);
    // Nothing speaks for the device's MAC any more: it has left the table and nobody answers the locate.
    QTest::newRow("own MAC, network change by the device's MAC") << false << NetworkChange << int(QUARN_ERROR_TIMEOUT);
    QTest::newRow("device's MAC, activation") << true << Activation << int(QUARN_ERROR_ANOTHER_ANSWERS);
    QTest::newRow("device's MAC, network change by MAC") << true << NetworkChange << int(QUARN_ERROR_ANOTHER_ANSWERS);
}

// An impostor announces the device's serial with its own key every 100 ms: requests are refused. The device then
// falls silent for longer than the offline time (the user power-cycles it, or it reboots after a change) while the
// impostor goes on: what the impostor keeps sending keeps the device's key heard beside its own, so requests stay
// refused and nothing reaches the impostor.
void TestDiscoveryImpostor::theDeviceSilenceKeepsTheDoubt()
{
    QFETCH(bool, realMac);
    QFETCH(Operation, operation);
    QFETCH(int, expected);
    constexpr int kOfflineMs = 600;
    qputenv("CORVEX_QUARN_OFFLINE_MS", QByteArray::number(kOfflineMs));
    const ShortRequests shortRequests;
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    QUARN_DEVICE_INFO_V40 copy = device;
    if (!realMac)
        std::snprintf(copy.macAddress, sizeof(copy.macAddress), "%s", kMacOneLower);
    Peer real(device);
    Peer fake(copy);
    const bool listedBoth = listed(real, fake) && handled(fake, copy);
    qputenv("CORVEX_QUARN_OFFLINE_MS", "60000");
    QVERIFY(listedBoth);
    QCOMPARE(failure(operation, device), int(QUARN_ERROR_ANOTHER_ANSWERS));

    QVERIFY(keepAnnouncing(fake, kOfflineMs * 2));
    QVERIFY(handled(fake, copy));
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 3), 1, int(TestTime::bound(10000))); // the device has gone
    QCOMPARE(failure(operation, device), expected);
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
}

void TestDiscoveryImpostor::aQuickerAnswerAfterRefreshWinsNothing_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::newRow("activation") << Activation;
    QTest::newRow("network change by MAC") << NetworkChange;
}

// After a Refresh the impostor answers the inquiry at once with the device's serial and MAC and its own key, the
// device within its spread (300 ms of 1000). A request made 30 ms after the Refresh, when only the impostor has been
// heard, waits until every device has had the spread to answer, hears both and is refused.
void TestDiscoveryImpostor::aQuickerAnswerAfterRefreshWinsNothing()
{
    QFETCH(Operation, operation);
    qputenv("CORVEX_QUARN_SPREAD_MS", "1000");
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    const bool started = listed(real, fake);
    qputenv("CORVEX_QUARN_SPREAD_MS", "0");
    QVERIFY(started);
    real.answerInquiriesAfter(300);
    fake.answerInquiries(true);
    QCOMPARE(QUARN_Clearup(), 1);
    QCOMPARE(QUARN_SendInquiry(), 1);
    QTest::qWait(30);
    QCOMPARE(failure(operation, device), int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
}

// A request by the MAC in capitals for a device discovery has not heard: the device answers the targeted inquiry
// with its MAC in lower case, which is the same MAC, so the request is sealed for it and reaches it.
void TestDiscoveryImpostor::aMacInCapitalsLocatesItsDevice()
{
    Peer real(deviceRecord(kSerial, kMac));
    QVERIFY(real.open());
    qputenv("CORVEX_QUARN_TARGETS", QByteArray::fromStdString(real.target()));
    real.answerTargeted(0);
    QUARN_DEVICE_INFO_V40 asked = deviceRecord(kSerial, kMacInCapitals);
    QCOMPARE(failure(NetworkChange, asked), -1);
    QCOMPARE(real.opened(), 1);
}

void TestDiscoveryImpostor::goodbyeThenCopyUnderAnotherMac_data()
{
    QTest::addColumn<Impostor>("impostor");
    QTest::addColumn<Operation>("operation");
    QTest::newRow("MAC one lower, by serial") << MacOneLower << Activation;
    QTest::newRow("MAC in capitals, by serial") << MacInCapitals << Activation;
    QTest::newRow("MAC in capitals, by MAC") << MacInCapitals << NetworkChange;
}

// A forged goodbye (the device's public key is no secret) takes the device off the list; the impostor then copies
// its announce under another MAC text with its own key. The serial and the MAC were heard with the device's key:
// the copy is refused, whichever row the user picks.
void TestDiscoveryImpostor::goodbyeThenCopyUnderAnotherMac()
{
    QFETCH(Impostor, impostor);
    QFETCH(Operation, operation);
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    QUARN_DEVICE_INFO_V40 copy = device;
    std::snprintf(copy.macAddress, sizeof(copy.macAddress), "%s",
                  impostor == MacOneLower ? kMacOneLower : kMacInCapitals);
    Peer real(device);
    Peer fake(copy);
    QVERIFY(listed(real, fake));
    QVERIFY(real.announce(true)); // the same datagram a forger with the copied public key sends
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 3), 1, int(TestTime::bound(10000)));
    QVERIFY(fake.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(QuarnWire::fieldText(copy.macAddress), 1), 1, int(TestTime::bound(10000)));
    // The only row left is the copy's: the user picks it.
    QCOMPARE(failure(operation, copy), int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
}

void TestDiscoveryImpostor::impostorRoutes_data()
{
    QTest::addColumn<int>("route");
    QTest::addColumn<Operation>("operation");
    const std::pair<const char *, Operation> operations[] = {
        {"activation", Activation}, {"GUID export", GuidExport}, {"network change by MAC", NetworkChange}};
    const char *routes[] = {"goodbyes around the impostor's key", "goodbye, then the impostor answers a locate",
                            "goodbye, then a copy under another MAC answers a locate", "a copied key moves the serial"};
    for (int route = 0; route < 4; ++route) {
        for (const auto &operation : operations)
            QTest::addRow("%s, %s", routes[route], operation.first) << route << operation.second;
    }
}

// Sequences of datagrams that once made the library forget, move or replace what it heard. Whatever the order,
// nothing reaches the impostor: the request is refused, or sealed for the real device's key alone.
void TestDiscoveryImpostor::impostorRoutes()
{
    QFETCH(int, route);
    QFETCH(Operation, operation);
    const ShortRequests shortRequests; // some end in a time-out
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    QUARN_DEVICE_INFO_V40 copy = device;
    if (route == 2)
        std::snprintf(copy.macAddress, sizeof(copy.macAddress), "%s", kMacOneLower);
    Peer real(device);
    Peer fake(copy);
    Peer forger(deviceRecord("QI880099", kMac)); // has the real device's public key only
    forger.forgeKey(real.key()->publicKey());
    QVERIFY(real.open());
    QVERIFY(fake.open());
    QVERIFY(forger.open());
    QVERIFY(startDiscovery({&real, &fake, &forger}));
    QVERIFY(real.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 1, int(TestTime::bound(10000)));
    switch (route) {
    case 0: // the device's goodbye forged, the impostor's key, its own goodbye, its key again
        QVERIFY(handled(forger, device, true));
        QVERIFY(handled(fake, device));
        QVERIFY(handled(fake, device, true));
        QVERIFY(handled(fake, device));
        break;
    case 1:
    case 2: // the device's goodbye forged; while the device is silent the impostor answers for it
        QVERIFY(handled(forger, device, true));
        fake.answerTargeted(0);
        break;
    case 3: // the device's key from another address with another serial, then its serial under another MAC and key
        QVERIFY(handled(forger, deviceRecord("QI880099", kMac)));
        copy = deviceRecord(kSerial, "02:ab:cd:00:00:33");
        QVERIFY(handled(fake, copy));
        break;
    }
    // The serial and MAC stay heard with the device's key after the forged goodbye: a request for them is sealed
    // for that key and goes where it was last heard (the forger, who cannot open it). A copy under another MAC
    // answers for the device's serial: refused.
    const bool sealedForTheDevice = (route == 1 || route == 2) && !(route == 2 && operation == NetworkChange);
    const QUARN_DEVICE_INFO_V40 &target = operation == NetworkChange && route == 2 ? copy : device;
    QCOMPARE(failure(operation, target), int(sealedForTheDevice ? QUARN_ERROR_TIMEOUT : QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
    QCOMPARE(forger.opened(), 0);
    if (!sealedForTheDevice)
        QCOMPARE(forger.requests(), 0);
}

// The table is bounded (four pairs a device of the list's bound): a peer floods it with devices of its own, then
// sends the device's serial and MAC with its own key, which find no room. The real device is refused for a cause of
// its own (its serial and MAC lost a key), not as contested. After a Refresh, once the flood has stopped, the device
// is trusted again.
void TestDiscoveryImpostor::aFullTableRefusesTheDeviceThatLostAKey()
{
    constexpr int kBound = 4;
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(kBound));
    const bool started = startDiscovery({&real, &fake});
    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
    QVERIFY(started);
    QVERIFY(real.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 1, int(TestTime::bound(10000)));
    // Goodbyes only: they fill the table but not the list, where the marker below needs a place.
    for (int i = 0; i < 4 * kBound; ++i) {
        const std::string mac = "02:ab:cd:00:01:" + std::to_string(10 + i);
        QVERIFY(fake.announce(deviceRecord(("QI8810" + std::to_string(10 + i)).c_str(), mac.c_str()), true));
    }
    // Forged goodbye, the impostor's own key, then a marker: the same loopback queue keeps them in order.
    QVERIFY(fake.announce(device, true));
    QVERIFY(fake.announce());
    QVERIFY(handled(fake, deviceRecord("QI889998", "02:ab:cd:00:ff:fe")));
    QCOMPARE(failure(Activation, device), int(QUARN_ERROR_TOO_MANY_ANSWERS));
    QCOMPARE(failure(NetworkChange, device), int(QUARN_ERROR_TOO_MANY_ANSWERS));
    QCOMPARE(fake.requests() + real.requests(), 0);

    QCOMPARE(QUARN_Clearup(), 1);
    QVERIFY(handled(real, device));
    QCOMPARE(failure(Activation, device), -1);
    QCOMPARE(real.opened(), 1);
    QCOMPARE(fake.requests(), 0);
}

// Discovery does not know the device: the request looks for it, and only the impostor answers (the device's answer
// is lost). Meanwhile discovery hears the device itself: the located impostor is not the device discovery knows.
void TestDiscoveryImpostor::aKeyWithoutRoomKeepsItsDeviceRefused_data()
{
    QTest::addColumn<bool>("ownMac"); // the impostor sends a MAC of its own, else the device's
    QTest::addColumn<Operation>("operation");
    QTest::newRow("device's MAC, activation") << false << Activation;
    QTest::newRow("device's MAC, network change by MAC") << false << NetworkChange;
    QTest::newRow("own MAC, activation") << true << Activation;
    QTest::newRow("own MAC, network change by its MAC") << true << NetworkChange;
}

// The impostor announces the device's serial with its own key and fills the table (its bound: 12 pairs) with goodbyes
// of other devices; the device's key then finds no room. The device falls silent past the offline time while the
// impostor keeps sending: whichever row the user picks, nothing is sent, and the table's want of room is the reason.
void TestDiscoveryImpostor::aKeyWithoutRoomKeepsItsDeviceRefused()
{
    QFETCH(bool, ownMac);
    QFETCH(Operation, operation);
    constexpr int kOfflineMs = 600;
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    const QUARN_DEVICE_INFO_V40 copy = deviceRecord(kSerial, ownMac ? kMacOneLower : kMac);
    Peer real(device);
    Peer fake(copy);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    qputenv("CORVEX_QUARN_MAX_DEVICES", "3");
    qputenv("CORVEX_QUARN_OFFLINE_MS", QByteArray::number(kOfflineMs));
    const ShortRequests shortRequests;
    const bool started = startDiscovery({&real, &fake});
    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "60000");
    QVERIFY(started);
    QVERIFY(fake.announce());
    for (int i = 0; i < 5; ++i) {
        const std::string mac = "02:ab:cd:00:01:" + std::to_string(10 + i);
        QVERIFY(fake.announce(deviceRecord(("QI8810" + std::to_string(10 + i)).c_str(), mac.c_str()), true));
    }
    QVERIFY(handled(real, device));
    QVERIFY(keepAnnouncing(fake, kOfflineMs * 2));
    QCOMPARE(failure(operation, operation == NetworkChange ? copy : device), int(QUARN_ERROR_TOO_MANY_ANSWERS));
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
}

void TestDiscoveryImpostor::theSettlingCountsFromTheInquiry_data()
{
    QTest::addColumn<bool>("refresh"); // else discovery's start
    QTest::addColumn<int>("gapMs");    // between the clear-up and the inquiry after it
    QTest::newRow("start") << false << 0;
    QTest::newRow("Refresh, inquiry at once") << true << 0;
    QTest::newRow("Refresh, inquiry 1200 ms later") << true << 1200;
}

// The impostor answers every inquiry at once with the device's serial and MAC and its own key, the device 400 ms
// later (its spread is 1000 ms). The first inquiry after a start, or after a Refresh however long after it, leaves;
// the moment the impostor's answer has been heard, an activation is asked: it waits until every device has had the
// spread to answer, hears both and is refused.
void TestDiscoveryImpostor::theSettlingCountsFromTheInquiry()
{
    QFETCH(bool, refresh);
    QFETCH(int, gapMs);
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    real.answerInquiriesAfter(400);
    fake.answerInquiries(true);
    // Only the inquiries asked for here: none on the period.
    qputenv("CORVEX_QUARN_INQUIRY_MS", "600000");
    qputenv("CORVEX_QUARN_SPREAD_MS", "1000");
    int before = reportsOf(kMac, 1);
    const bool started = startDiscovery({&real, &fake});
    qputenv("CORVEX_QUARN_SPREAD_MS", "0");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "200");
    QVERIFY(started);
    if (refresh) {
        QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 1, int(TestTime::bound(10000)));
        QTest::qWait(1200); // the start's answers are all in
        before = reportsOf(kMac, 1);
        QCOMPARE(QUARN_Clearup(), 1);
        QTest::qWait(gapMs);
        QCOMPARE(QUARN_SendInquiry(), 1);
    }
    QVERIFY(QTest::qWaitFor([&] { return reportsOf(kMac, 1) > before; }, int(TestTime::bound(10000))));
    QCOMPARE(failure(Activation, device), int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
}

void TestDiscoveryImpostor::theSettlingAwaitsAnInquiryThatLeft_data()
{
    QTest::addColumn<InquiryGate>("gate");
    QTest::newRow("the first inquiries fail") << InquiryGate::Failing;
    QTest::newRow("the first inquiry leaves late") << InquiryGate::Holding;
}

// After a Refresh no inquiry leaves for a long while: the sends fail, or the first one is held on its way out. The
// impostor volunteers the device's serial and MAC with its own key once a window counted from the Refresh would have
// ended, and answers at once when a request locates the device; the device answers only inquiries, 150 ms after they
// come. A request made then waits as long as no inquiry leaves; once one has, it hears both answers and is refused
// within its time (else it would time out). Nothing reaches either peer.
void TestDiscoveryImpostor::theSettlingAwaitsAnInquiryThatLeft()
{
    QFETCH(InquiryGate, gate);
    constexpr int kPeriodMs = 400;
    constexpr int kSpreadMs = 300;
    const qint64 timeoutMs = TestTime::bound(4000);
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    real.answerInquiriesAfter(150);
    fake.answerInquiries(true);
    fake.answerTargeted(0);
    qputenv("CORVEX_QUARN_INQUIRY_MS", QByteArray::number(kPeriodMs));
    qputenv("CORVEX_QUARN_SPREAD_MS", QByteArray::number(kSpreadMs));
    qputenv("CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(timeoutMs));
    const bool started = startDiscovery({&real, &fake});
    qputenv("CORVEX_QUARN_SPREAD_MS", "0");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "200");
    QVERIFY(started);
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 1, int(TestTime::bound(10000)));

    // Once the gate has stopped an inquiry, the last that left went a period before: the device answered it since.
    ShutInquiries shut(gate);
    QTRY_VERIFY_WITH_TIMEOUT(g_inquiriesStopped > 0, int(TestTime::bound(10000)));
    const Clock::time_point cleared = Clock::now();
    QCOMPARE(QUARN_Clearup(), 1);
    // A window counted from the Refresh (spread and 100 ms) has ended; the gate has stopped an inquiry since.
    const int stopped = g_inquiriesStopped;
    std::this_thread::sleep_until(cleared + std::chrono::milliseconds(kSpreadMs + 100 + 100));
    QTRY_VERIFY_WITH_TIMEOUT(gate == InquiryGate::Holding || g_inquiriesStopped > stopped, int(TestTime::bound(10000)));
    QVERIFY(fake.announce());
    // Discovery lists the impostor anew once it has heard it; while an inquiry is held, it hears nothing.
    if (gate == InquiryGate::Failing)
        QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 2, int(TestTime::bound(10000)));
    // It waits while no inquiry leaves, however long (short of its time).
    waitsThenRefused(
        device, timeoutMs / 4 + 300, [&] { shut.open(); }, real, fake);
}

// An inquiry that left just before a Refresh is counted by discovery after it: it must not end the window the
// Refresh opened, as no device answers it for the new round. The device stays silent from then on, no inquiry leaves
// after the Refresh, and the impostor announces the device's serial and MAC with its own key once a window counted
// from that inquiry would have ended: a request waits; once an inquiry leaves and the device answers, it is refused.
void TestDiscoveryImpostor::anInquiryBeforeARefreshEndsNoWindow()
{
    const qint64 timeoutMs = TestTime::bound(4000);
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    real.answerInquiries(true);
    fake.answerInquiries(false);
    fake.answerTargeted(0);
    qputenv("CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(timeoutMs));
    QVERIFY(startDiscovery({&real, &fake}));
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 1, int(TestTime::bound(10000)));

    real.answerInquiries(false);
    ShutInquiries shut(InquiryGate::Open);
    g_refreshedAfterInquiry = false;
    g_refreshArmed = true;
    setDatagramSentObserver(&refreshAfterInquiry);
    QTRY_VERIFY_WITH_TIMEOUT(g_refreshedAfterInquiry.load(), int(TestTime::bound(10000)));
    setDatagramSentObserver(nullptr);
    const Clock::time_point refreshed = Clock::now();
    QVERIFY(fake.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(kMac, 1), 2, int(TestTime::bound(10000)));
    // Past the spread (0) and 100 ms after that inquiry.
    std::this_thread::sleep_until(refreshed + std::chrono::milliseconds(200));
    waitsThenRefused(
        device, timeoutMs / 4,
        [&] {
            real.answerInquiries(true);
            shut.open();
        },
        real, fake);
}

void TestDiscoveryImpostor::theLogShowsSerialsAsThePageDoes()
{
    const char forged[] = "2026-01-01 00:00:00 [1] Forged";
    const QByteArray serial = QByteArray("QI88\n") + forged;
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QCOMPARE(QUARN_SetLogToFile(3, QFile::encodeName(folder.path()).constData(), 0), 1);
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(serial.constData(), "02:ab:cd:00:00:1\xe2\x80\x8b");
    Peer real(device);
    Peer fake(device);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    QVERIFY(startDiscovery({&real, &fake}));
    QVERIFY(real.announce());
    QTRY_COMPARE_WITH_TIMEOUT(reportsOf(QuarnWire::fieldText(device.macAddress), 1), 1, int(TestTime::bound(10000)));
    QVERIFY(handled(fake, device));
    // The library's own call: the plug-in's callers point the log at the program folder.
    QCOMPARE(QUARN_ActivateDevice(serial.constData(), kPassword), -1);
    QCOMPARE(QUARN_GetLastError(), int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(QUARN_SetLogToFile(0, nullptr, 0), 1);

    QByteArray log;
    for (const QString &name : QDir(folder.path()).entryList(QDir::Files)) {
        QFile file(folder.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        log += file.readAll();
    }
    const QRegularExpression ownLine(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[\\d\\] "));
    for (const QByteArray &line : log.split('\n')) {
        if (!line.isEmpty())
            QVERIFY2(ownLine.match(QString::fromUtf8(line)).hasMatch(), line.constData());
        QVERIFY2(!line.startsWith(forged), line.constData());
    }
    const QByteArray shownSerial = QByteArray("QI88\\x0A") + forged;
    QVERIFY2(log.contains("Serial " + shownSerial + " or MAC 02:ab:cd:00:00:1\\u200B answered"), log.constData());
    QVERIFY2(log.contains("Request refused: serial " + shownSerial), log.constData());
    QVERIFY2(log.contains("serial=" + shownSerial + " result=-1 error=2015"), log.constData());
}

void TestDiscoveryImpostor::deviceHeardWhileLocatingIsNotPassedOver()
{
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    QVERIFY(startDiscovery({&real, &fake}));
    fake.answerTargeted(int(TestTime::bound(1000)));
    bool succeeded = true;
    int error = 0;
    std::thread request([&] { succeeded = perform(Activation, device, error); });
    const bool heard = QTest::qWaitFor([&] { return real.targetedInquiries() > 0; }, int(TestTime::bound(10000)))
        && real.announce() && QTest::qWaitFor([&] { return reportsOf(kMac, 1) == 1; }, int(TestTime::bound(10000)));
    request.join();
    QVERIFY(heard);
    QVERIFY(!succeeded);
    QCOMPARE(error, int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
}

// Two requests for a device discovery has not heard: the first locates it, the impostor answers at once and the
// device a little later. The second request, begun while the first still listens, must not take the impostor's early
// answer as the only one: it waits for the same listening, and both are refused.
void TestDiscoveryImpostor::aSecondRequestWaitsForTheLocate()
{
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    qputenv("CORVEX_QUARN_TARGETS", QByteArray::fromStdString(real.target() + "," + fake.target()));
    fake.answerTargeted(0);
    real.answerTargeted(250);
    std::array<int, 2> errors{};
    std::array<int, 2> results{};
    std::vector<std::thread> requests;
    for (int i = 0; i < 2; ++i) {
        requests.emplace_back([&, i] {
            results[size_t(i)] = QUARN_ActivateDevice(kSerial, kPassword);
            errors[size_t(i)] = QUARN_GetLastError();
        });
        if (i == 0)
            QVERIFY(QTest::qWaitFor([&] { return fake.targetedInquiries() > 0; }, int(TestTime::bound(10000))));
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
    }
    for (std::thread &request : requests)
        request.join();
    for (int i = 0; i < 2; ++i) {
        QVERIFY(results[size_t(i)] < 1);
        QCOMPARE(errors[size_t(i)], int(QUARN_ERROR_ANOTHER_ANSWERS));
    }
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
}

// Discovery does not run. A request locates a device: the device answers at once, the impostor 300 ms later, and a
// clear-up comes between the two. The device's answer went with the clear-up and no inquiry follows it, so the
// impostor's answer alone must not count: neither this request nor the next one reaches it.
void TestDiscoveryImpostor::aClearupWhileLocatingWinsNothing()
{
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(kSerial, kMac);
    Peer real(device);
    Peer fake(device);
    QVERIFY(real.open());
    QVERIFY(fake.open());
    qputenv("CORVEX_QUARN_TARGETS", QByteArray::fromStdString(real.target() + "," + fake.target()));
    real.answerTargeted(0);
    fake.answerTargeted(300);
    int result = 0;
    std::thread request([&] { result = QUARN_ActivateDevice(kSerial, kPassword); });
    const bool asked = QTest::qWaitFor([&] { return real.targetedInquiries() > 0; }, int(TestTime::bound(10000)));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const int cleared = QUARN_Clearup();
    request.join();
    QVERIFY(asked);
    QCOMPARE(cleared, 1);
    QVERIFY(result < 1);
    QVERIFY(QUARN_ActivateDevice(kSerial, kPassword) < 1);
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(real.requests(), 0);
}

void TestDiscoveryImpostor::pageNeverCountsARefusedActivation_data()
{
    QTest::addColumn<Impostor>("impostor");
    QTest::newRow("MAC one lower") << MacOneLower;
    QTest::newRow("MAC in capitals") << MacInCapitals;
    QTest::newRow("same MAC, other key") << SameMacOtherKey;
}

// The real window: the user ticks the real device's row and activates it from the tool bar while an impostor
// speaks for it. The impostor gets nothing, neither does the device, the row is not "Activated", the run counts
// no success and the error list names the device.
bool TestDiscoveryImpostor::startWindow()
{
    if (m_window)
        return true;
    FleetOptions options;
    options.rows = FleetOptions::Rows::None;
    options.discovery = true;
    options.answerDialogs = false;
    options.environment = {{"CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(TestTime::bound(1500))}};
    options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
        fleet[0].serial = kSerial;
        fleet[0].mac = kMac;
        fleet[0].activated = false;
    };
    // The impostors hear the page's inquiries too, as hosts on the LAN would.
    options.beforeHost = [this] {
        // Inquiries only at Refresh: between two, what the page shows is what the peers last said.
        qputenv("CORVEX_QUARN_INQUIRY_MS", "600000");
        m_windowImpostor = std::make_unique<Peer>(deviceRecord(kSerial, kMac));
        m_windowForger = std::make_unique<Peer>(deviceRecord(kSerial, kMac));
        m_windowLookalike = std::make_unique<Peer>(deviceRecord(kSerial, kMacLookalike));
        for (Peer *peer : {m_windowImpostor.get(), m_windowForger.get(), m_windowLookalike.get()}) {
            if (peer->open())
                qputenv("CORVEX_QUARN_TARGETS", qgetenv("CORVEX_QUARN_TARGETS") + "," + peer->target().c_str());
        }
    };
    if (!startFleet({LoopbackSubnet::address(1)}, QStringLiteral("Start12345"), options)) {
        qWarning("%s", qPrintable(m_fleetError));
        return false;
    }
    return QTest::qWaitFor(
        [this] {
            return m_windowImpostor->knowsLibrary() && m_windowForger->knowsLibrary()
                && m_windowLookalike->knowsLibrary();
        },
        int(TestTime::bound(10000)));
}

bool TestDiscoveryImpostor::windowHears(Peer &peer, const QUARN_DEVICE_INFO_V40 &record, bool goodbye)
{
    QuarnFuncModel *model = m_window->quarnFuncWidget()->model();
    const QString mac = QLatin1String(record.macAddress);
    peer.setRecord(record);
    return peer.announce(goodbye)
        && QTest::qWaitFor([&] { return (model->rowOf(mac) >= 0) != goodbye; }, int(TestTime::bound(10000)));
}

// The real window: the user ticks the real device's row and activates it from the tool bar while an impostor
// speaks for it. The impostor gets nothing, neither does the device, the row is not "Activated", the run counts
// no success and the error list names the device.
void TestDiscoveryImpostor::pageNeverCountsARefusedActivation()
{
    QFETCH(Impostor, impostor);
    QVERIFY(startWindow());
    QuarnFuncWidget *page = m_window->quarnFuncWidget();
    QuarnFuncModel *model = page->model();
    // A fresh list: the real device answers the next inquiry, the impostor only when told.
    page->onManualUpdate();
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 1, int(TestTime::bound(15000)));
    const devsim::Device *real = m_simulator.device(LoopbackSubnet::text(1));
    devsim::DiscoveryArea::station(*real)->responder().clearCommandLog();
    QUARN_DEVICE_INFO_V40 copy = devsim::DiscoveryArea::station(*real)->responder().record();
    if (impostor != SameMacOtherKey)
        std::snprintf(copy.macAddress, sizeof(copy.macAddress), "%s",
                      impostor == MacOneLower ? kMacOneLower : kMacInCapitals);
    Peer &fake = *m_windowImpostor;
    fake.setRecord(copy);
    const int requestsBefore = fake.requests();
    QVERIFY(fake.announce());
    // A marker from the same socket: once it is listed, the announce before it has been handled.
    QVERIFY(fake.announce(deviceRecord("QI889999", kMarkerMac)));
    QTRY_VERIFY_WITH_TIMEOUT(model->rowOf(QLatin1String(kMarkerMac)) >= 0, int(TestTime::bound(10000)));
    QVERIFY(fake.announce(deviceRecord("QI889999", kMarkerMac), true));
    // Another MAC text is a row of its own; the same MAC with another key stays one ordinary row.
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), impostor == SameMacOtherKey ? 1 : 2, int(TestTime::bound(10000)));

    const int row = model->rowOf(QLatin1String(kMac));
    QVERIFY(row >= 0);
    for (int r = 0; r < model->rowCount(); ++r)
        PageFixture::tick(model, r, r == row);
    BaseConfigButon *activate = page->toolBar()->button(QuarnOperateType::Active);
    QVERIFY(activate && activate->isEnabled());
    QTest::mouseClick(activate, Qt::LeftButton);
    auto *panel = m_window->findChild<ActiveDialog *>();
    QVERIFY(panel);
    QTRY_VERIFY(m_window->panelAnimation()->state() == QAbstractAnimation::Stopped);
    panel->findChild<QLineEdit *>(QStringLiteral("m_lineEditNewPassword"))->setText(QLatin1String(kPassword));
    panel->findChild<QLineEdit *>(QStringLiteral("m_lineEditConfirmPassword"))->setText(QLatin1String(kPassword));
    const int errorsBefore = errorRowsOf(LoopbackSubnet::address(1));
    m_tips.clear();
    QTest::mouseClick(panel->confirmButton(), Qt::LeftButton);

    QCOMPARE(m_tips.size(), 1);
    QVERIFY2(m_tips.first().contains(QLatin1String("Activation finished: 0 succeeded, 1 failed.")),
             qPrintable(m_tips.first()));
    QCOMPARE(fake.requests(), requestsBefore);
    QCOMPARE(devsim::DiscoveryArea::station(*real)->responder().commandLog().size(), 0u);
    const QModelIndex state = model->index(model->rowOf(QLatin1String(kMac)), QuarnFuncModel::ActivateColumn);
    QVERIFY(state.data().toString() != QLatin1String("Activated"));
    QCOMPARE(state.data(QuarnFuncModel::NotActivatedRole).toInt(), 1);
    QCOMPARE(errorRowsOf(LoopbackSubnet::address(1)), errorsBefore + 1);

    // The panel slides out; the impostor leaves (a goodbye with the key it announced).
    if (panel->isVisible())
        m_window->onCancelButtonClicked();
    QTRY_VERIFY(m_window->panelAnimation()->state() == QAbstractAnimation::Stopped);
    QVERIFY(fake.announce(true));
}

void TestDiscoveryImpostor::windowRefusesEveryRoute_data()
{
    QTest::addColumn<Route>("route");
    QTest::newRow("goodbyes around the impostor's key") << GoodbyeSequence;
    QTest::newRow("goodbye, then a copy under another MAC") << GoodbyeThenCopy;
    QTest::newRow("a copied key moves the serial") << MovedSerial;
    QTest::newRow("an invisible character in the serial") << InvisibleCharacter;
    QTest::newRow("a byte without a text form in the serial") << ByteFF;
}

// Through the real window, each sequence of datagrams that once talked discovery out of what it heard: the user
// activates the row the sequence leaves, nothing reaches an impostor, the row is not "Activated", the run counts
// one failure and the error list says why.
void TestDiscoveryImpostor::windowRefusesEveryRoute()
{
    QFETCH(Route, route);
    QVERIFY(startWindow());
    QuarnFuncWidget *page = m_window->quarnFuncWidget();
    QuarnFuncModel *model = page->model();
    page->onManualUpdate(); // Refresh: only the real device answers
    QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), 1, int(TestTime::bound(15000)));
    devsim::DiscoveryResponder &responder = devsim::DiscoveryArea::station(*m_simulator.device(LoopbackSubnet::text(1)))
                                                ->responder();
    responder.clearCommandLog();
    const QUARN_DEVICE_INFO_V40 real = responder.record();
    // The device's public key is in every answer it sends: a forger on the LAN has it.
    const std::string answer = responder.answer();
    QuarnWire::Message heard;
    QVERIFY(QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(answer.data()), answer.size(), heard));
    const std::string *realKey = heard.find(QuarnWire::TagDeviceKey);
    QVERIFY(realKey);
    Peer &fake = *m_windowImpostor;
    Peer &forger = *m_windowForger;
    Peer &lookalike = *m_windowLookalike;
    forger.forgeKey(*realKey);
    const int opened = fake.opened() + forger.opened() + lookalike.opened();
    const int fakeRequests = fake.requests();
    const int forgerRequests = forger.requests();
    const int lookalikeRequests = lookalike.requests();

    QString ticked = QLatin1String(kMac);
    std::vector<std::pair<Peer *, QUARN_DEVICE_INFO_V40>> announced; // each says goodbye at the end
    QUARN_DEVICE_INFO_V40 copy = real;
    switch (route) {
    case GoodbyeSequence: // the device's goodbye forged, the impostor's key, its own goodbye, its key again
        QVERIFY(windowHears(forger, real, true));
        QVERIFY(windowHears(fake, copy));
        QVERIFY(windowHears(fake, copy, true));
        QVERIFY(windowHears(fake, copy));
        announced.emplace_back(&fake, copy);
        break;
    case GoodbyeThenCopy: // the device's goodbye forged, then its serial under a MAC one lower and another key
        QVERIFY(windowHears(forger, real, true));
        std::snprintf(copy.macAddress, sizeof(copy.macAddress), "%s", kMacOneLower);
        QVERIFY(windowHears(fake, copy));
        QCOMPARE(model->rowCount(), 1); // the copy's row is the only one
        ticked = QLatin1String(kMacOneLower);
        announced.emplace_back(&fake, copy);
        break;
    case MovedSerial: { // the device's key moves its row to another serial; its serial then comes with another key
        QUARN_DEVICE_INFO_V40 moved = real;
        std::snprintf(moved.serialNumber, sizeof(moved.serialNumber), "QI880099");
        QVERIFY(windowHears(forger, moved));
        QTRY_COMPARE_WITH_TIMEOUT(model->index(model->rowOf(ticked), QuarnFuncModel::SerialColumn).data().toString(),
                                  QStringLiteral("QI880099"), int(TestTime::bound(10000)));
        std::snprintf(copy.macAddress, sizeof(copy.macAddress), "%s", kMacCopy);
        QVERIFY(windowHears(fake, copy));
        ticked = QLatin1String(kMacCopy);
        QCOMPARE(model->index(model->rowOf(ticked), QuarnFuncModel::SerialColumn).data().toString(),
                 QLatin1String(kSerial));
        announced.emplace_back(&forger, moved);
        announced.emplace_back(&fake, copy);
        break;
    }
    case InvisibleCharacter:
    case ByteFF: {
        // The device's key renames its row: the serial ends in U+200B, or in a byte that is no text. Latin-1 has
        // neither character; the lookalike announces the serial that the row's text once turned into.
        const QByteArray serial = QByteArray(kSerial) + (route == InvisibleCharacter ? "\xE2\x80\x8B" : "\xFF");
        QUARN_DEVICE_INFO_V40 renamed = real;
        std::snprintf(renamed.serialNumber, sizeof(renamed.serialNumber), "%s", serial.constData());
        QVERIFY(windowHears(forger, renamed));
        // The row shows the odd character for what it is.
        const QString shownSerial = QLatin1String(kSerial)
            + QLatin1String(route == InvisibleCharacter ? "\\u200B" : "\\xFF");
        QTRY_COMPARE_WITH_TIMEOUT(model->index(model->rowOf(ticked), QuarnFuncModel::SerialColumn).data().toString(),
                                  shownSerial, int(TestTime::bound(10000)));
        QUARN_DEVICE_INFO_V40 shown = real;
        std::snprintf(shown.serialNumber, sizeof(shown.serialNumber), "%s",
                      QString::fromUtf8(serial).toLatin1().constData());
        QCOMPARE(QByteArray(shown.serialNumber), QByteArray(kSerial) + '?');
        std::snprintf(shown.macAddress, sizeof(shown.macAddress), "%s", kMacLookalike);
        QVERIFY(windowHears(lookalike, shown));
        announced.emplace_back(&forger, renamed);
        announced.emplace_back(&lookalike, shown);
        break;
    }
    }

    const int row = model->rowOf(ticked);
    QVERIFY(row >= 0);
    const QString address = model->index(row, QuarnFuncModel::IpColumn).data().toString();
    // Only the real device's key was heard with the renamed serial: the request is sealed for it and goes where
    // that key last spoke, the forger, who cannot open it; it times out. Otherwise another key answers: refused.
    const QString reason = QLatin1String(route == InvisibleCharacter || route == ByteFF ? kTimeOut : kAnotherAnswers);
    const int errors = errorRowsOf(address);
    const int reasons = errorRowsOf(address, reason);
    const QString tip = activateFromToolBar(ticked);

    QVERIFY2(tip.contains(QLatin1String("Activation finished: 0 succeeded, 1 failed.")), qPrintable(tip));
    QCOMPARE(fake.opened() + forger.opened() + lookalike.opened(), opened);
    QCOMPARE(fake.requests(), fakeRequests);
    QCOMPARE(lookalike.requests(), lookalikeRequests);
    if (route != InvisibleCharacter && route != ByteFF)
        QCOMPARE(forger.requests(), forgerRequests);
    else
        QVERIFY(forger.requests() > forgerRequests); // sealed for the real key, sent where it last spoke
    QCOMPARE(responder.commandLog().size(), 0u);
    const QModelIndex state = model->index(model->rowOf(ticked), QuarnFuncModel::ActivateColumn);
    QVERIFY(state.data().toString() != QLatin1String("Activated"));
    QCOMPARE(state.data(QuarnFuncModel::NotActivatedRole).toInt(), 1);
    QCOMPARE(errorRowsOf(address), errors + 1);
    QCOMPARE(errorRowsOf(address, reason), reasons + 1);

    // The peers leave, so that nothing of theirs is still on its way at the next Refresh.
    for (auto &peer : announced)
        QVERIFY(windowHears(*peer.first, peer.second, true));
}

QTEST_MAIN(TestDiscoveryImpostor)
#include "tst_discovery_impostor.moc"
