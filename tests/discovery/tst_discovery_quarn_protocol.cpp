// The discovery library against the simulated fleet on loopback: discovery, report kinds, requests, time-outs,
// many threads at once, no secret on the wire in clear, network changes the device carries out or refuses, and what
// floods of inquiries and requests cost the simulator.
#include "LoopbackGuard.h"
#include "LoopbackSubnets.h"
#include "PeakMemory.h"
#include "TestTime.h"
#include "areas/discovery/ResetKey.h"
#include "SimulatorFixture.h"
#include "areas/discovery/DiscoveryArea.h"
#include "areas/discovery/DiscoveryStation.h"

#include "Quarn.h"
#include "QuarnRecordCodec.h"

#include "QuarnEnvelope.h"

#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QTcpServer>
#include <QUdpSocket>
#include <QTcpSocket>
#include <QtTest>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <map>
#include <set>
#include <mutex>
#include <thread>

namespace {

struct Report
{
    int kind;
    std::string serial;
    std::string mac;
    std::string address;
    QUARN_DEVICE_INFO_V40 record;
};

std::mutex g_mutex;
std::vector<Report> g_reports;

void onReport(const QUARN_DEVICE_INFO_V40 *record, void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_reports.push_back(Report{record->resultKind, QuarnWire::fieldText(record->serialNumber),
                               QuarnWire::fieldText(record->macAddress), QuarnWire::fieldText(record->ipv4Address),
                               *record});
}

std::mutex g_wireMutex;
std::string g_wire;

void onDatagram(const void *data, size_t size)
{
    std::lock_guard<std::mutex> lock(g_wireMutex);
    g_wire.append(static_cast<const char *>(data), size);
}

// Answers to inquiries the simulated devices have sent, by MAC.
std::mutex g_answersMutex;
std::map<std::string, int> g_answers;

void onAnswer(const void *data, size_t size)
{
    QuarnWire::Message message;
    QUARN_DEVICE_INFO_V40 record;
    if (!QuarnWire::Message::decode(static_cast<const uint8_t *>(data), size, message)
        || message.type != QuarnWire::MessageType::Announce || !(message.flags & QuarnWire::FlagAnswer)
        || !QuarnWire::messageToRecord(message, record))
        return;
    std::lock_guard<std::mutex> lock(g_answersMutex);
    ++g_answers[QuarnWire::fieldText(record.macAddress)];
}

std::vector<Report> reports()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_reports;
}

void clearReports()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_reports.clear();
}

int count(int kind, const std::string &mac = std::string())
{
    int n = 0;
    for (const Report &report : reports())
        n += report.kind == kind && (mac.empty() || report.mac == mac);
    return n;
}

std::string macOf(int index)
{
    char text[18];
    std::snprintf(text, sizeof(text), "02:51:%02x:%02x:%02x:%02x", (index >> 24) & 0xff, (index >> 16) & 0xff,
                  (index >> 8) & 0xff, index & 0xff);
    return text;
}

std::string addressOf(int index)
{
    return "127.0." + std::to_string(20 + index / 250) + "." + std::to_string(1 + index % 250);
}

// The whole reply to a GET on loopback, empty when nothing answers.
QByteArray httpGet(const QString &address, quint16 port, const QByteArray &path)
{
    QTcpSocket socket;
    socket.connectToHost(address, port);
    if (!socket.waitForConnected(TestTime::bound(2000)))
        return QByteArray();
    socket.write("GET " + path + " HTTP/1.1\r\nHost: " + address.toLatin1() + "\r\nConnection: close\r\n\r\n");
    QByteArray reply;
    while (socket.waitForReadyRead(TestTime::bound(2000)))
        reply += socket.readAll();
    return reply + socket.readAll();
}

// The status of that reply; 0 when nothing answered.
int statusAt(const QString &address, quint16 port, const QByteArray &path)
{
    const QByteArray reply = httpGet(address, port, path);
    return reply.startsWith("HTTP/1.1 ") ? reply.mid(9, 3).toInt() : 0;
}

// Where a network change sends the SDK or HTTP port.
enum class NetPort { Keep, FreeA, FreeB, OwnSdk, OwnHttp, OwnRtsp };

} // namespace

Q_DECLARE_METATYPE(NetPort)

class TestDiscoveryQuarnProtocol : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void discoversEveryDeviceWithItsRecord();
    void reportsChangedGoneAndNewAgain();
    void changeThePlugInDropsIsReportedGone();
    void requestsAnswerOrTimeOut();
    void requestsTakeAnyPortOfTheBoundAddress();
    void requestsFromManyThreads();
    void activatesAndMovesDevice();
    void noSecretCrossesTheWireInClear();
    void resetsProveThemselves();
    void malformedDatagramsChangeNothing();
    void newDevicesPastTheBoundAreTurnedAway();
    void networkChangesOnlyWhatTheDeviceCarriesOut_data();
    void networkChangesOnlyWhatTheDeviceCarriesOut();
    void aFloodOfInquiriesKeepsOneAnswerPerAsker();
    void manyAskersKeepABoundedNumberOfAnswers();
    void theCommandLogKeepsTheLastRequests();

private:
    devsim::Device *device(int index) { return m_simulator.device(m_addresses[index]); }
    bool control(int index, const char *json);
    // Waits until done holds; false once ms (scaled for a busy machine) have passed. The defaults are far above what
    // a step takes on a quiet machine (a device reported gone: the offline time of 1.5 s and an expiry check).
    bool waitFor(const std::function<bool()> &done, int ms = 15000);
    // Waits until each of these devices has answered an inquiry from now on and the library has read the answers:
    // a known device (marker) whose record changes now is reported changed after them.
    bool answerAgain(const std::vector<int> &devices, int marker, const char *change);
    int activate(int index, const char *password);
    // A device's state as the control interface shows it (GET /devices/<address>, or a path below it).
    Json::Value controlled(const QString &address, const QByteArray &below = QByteArray());
    // The most answers to inquiries any device keeps waiting, by the station's count and by the device's timers.
    int mostPendingAnswers();
    // With the library stopped: once the group has handed on every inquiry sent to it, waits until no device keeps
    // an answer waiting.
    bool noAnswerWaiting();

    // Whether an inquiry sent to address:port is answered within ms.
    static bool answersInquiry(const QString &address, quint16 port, int ms);
    // Sends from asker to the device at address:port a request sealed for the key it answers an inquiry with (a
    // configuration it lacks, so it changes nothing); its transaction ID, 0 when it could not be sent.
    static quint32 sendRequest(QUdpSocket &asker, const QString &address, quint16 port, const std::string &serial);
    // Whether the reply to that request arrives at asker from address:port within ms; what else arrives is dropped.
    static bool repliedFrom(QUdpSocket &asker, quint32 transaction, const QString &address, quint16 port, int ms);

    static constexpr int kFleet = 300;
    static constexpr int kLacking = 58;
    devsim::Simulator m_simulator;
    std::vector<std::string> m_addresses;
};

bool TestDiscoveryQuarnProtocol::control(int index, const char *json)
{
    Json::Value body;
    std::string error;
    Json::CharReaderBuilder builder;
    std::istringstream stream(json);
    if (!Json::parseFromStream(builder, stream, &body, &error))
        return false;
    // Live changes and discovery faults are the device's fault "discovery".
    Json::Value faults;
    faults["discovery"] = body;
    return m_simulator.setFaults(*device(index), faults, error);
}

bool TestDiscoveryQuarnProtocol::waitFor(const std::function<bool()> &done, int ms)
{
    return TestTime::pollUntil(done, ms);
}

bool TestDiscoveryQuarnProtocol::answerAgain(const std::vector<int> &devices, int marker, const char *change)
{
    {
        std::lock_guard<std::mutex> lock(g_answersMutex);
        g_answers.clear();
    }
    const bool answered = waitFor([&devices] {
        std::lock_guard<std::mutex> lock(g_answersMutex);
        for (int index : devices) {
            if (!g_answers.count(macOf(index)))
                return false;
        }
        return true;
    });
    const int changes = count(2, macOf(marker));
    return answered && control(marker, change)
        && waitFor([marker, changes] { return count(2, macOf(marker)) > changes; });
}

void TestDiscoveryQuarnProtocol::initTestCase()
{
    std::vector<devsim::FleetEntry> fleet;
    for (int i = 0; i < kFleet; ++i) {
        devsim::FleetEntry entry = SimulatorFixture::entry(addressOf(i), i % 10 == 0 ? "recorder" : "camera",
                                                           {{"admin", "Start12345"}});
        entry.serial = "QS" + std::to_string(100000 + i);
        entry.mac = macOf(i);
        entry.activated = i % 3 != 0;
        if (i == 7) {
            Json::Value odd;
            odd["deviceTypeCode"] = 0x9D42;
            odd["ipv6State"] = 1;
            odd["ipv6Address"] = "::1";
            odd["supportFlags"] = 0xC7;
            odd["acceptanceValue"] = 1;
            odd["description"] = "ODD-KZP-DESCRIPTION"; // at the start, "KZP" keeps a device out
            entry.areaMembers["discovery"] = odd;
        }
        fleet.push_back(entry);
        m_addresses.push_back(entry.address);
    }
    // One device lacks its HTTP and port-23 listeners: their ports are held while it starts.
    QTcpServer heldHttp, heldTelnet;
    const QHostAddress lacking(QString::fromStdString(addressOf(kLacking)));
    QVERIFY(heldHttp.listen(lacking, 0) && heldTelnet.listen(lacking, 0));
    fleet[kLacking].httpPort = heldHttp.serverPort();
    fleet[kLacking].telnetPort = heldTelnet.serverPort();
    devsim::DiscoveryArea::setGroup(m_simulator, "127.0.0.1", 0);
    std::string error;
    if (!SimulatorFixture::start(m_simulator, fleet, 0, error)) {
        QCOMPARE(int(m_simulator.portFailures().size()), 2);
        for (const std::string &failure : m_simulator.portFailures())
            QVERIFY2(failure.find(addressOf(kLacking) + ":") != std::string::npos, failure.c_str());
    }
    QCOMPARE(device(kLacking)->httpPort(), quint16(0));
    QCOMPARE(device(kLacking)->telnetPort(), quint16(0));
    const std::string targets = "127.0.0.1:" + std::to_string(devsim::DiscoveryArea::groupPort(m_simulator));
    qputenv("CORVEX_QUARN_TARGETS", targets.c_str());
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "400");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "1500");
    qputenv("CORVEX_QUARN_SPREAD_MS", "150");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", "1500");
    QCOMPARE(QUARN_Start_V40(onReport, 1, this), 1);
    QCOMPARE(QUARN_Start_V40(onReport, 1, this), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_ALREADY_STARTED));
}

void TestDiscoveryQuarnProtocol::cleanupTestCase()
{
    setDatagramObserver(nullptr);
    QCOMPARE(QUARN_Stop(), 1);
    const size_t before = reports().size();
    QThread::msleep(600);
    QCOMPARE(reports().size(), before); // no report after the stop returned
    QCOMPARE(QUARN_Stop(), -1);
    m_simulator.stop();
}

void TestDiscoveryQuarnProtocol::discoversEveryDeviceWithItsRecord()
{
    QVERIFY(waitFor([] { return count(4) + count(1) >= kFleet; }));
    std::map<std::string, Report> byMac;
    for (const Report &report : reports()) {
        if (report.kind == 4 || report.kind == 1)
            byMac[report.mac] = report;
    }
    QCOMPARE(static_cast<int>(byMac.size()), kFleet);
    const Report &plain = byMac[macOf(4)];
    QCOMPARE(plain.serial, std::string("QS100004"));
    QCOMPARE(plain.address, addressOf(4));
    QCOMPARE(static_cast<int>(plain.record.port), static_cast<int>(device(4)->sdkPort()));
    QCOMPARE(static_cast<int>(plain.record.httpPort), static_cast<int>(device(4)->httpPort()));
    QCOMPARE(static_cast<int>(plain.record.notActivated), 0);
    QCOMPARE(static_cast<int>(byMac[macOf(3)].record.notActivated), 1);
    QCOMPARE(static_cast<int>(byMac[macOf(10)].record.digitalChannelCount), 16);
    const QUARN_DEVICE_INFO_V40 &odd = byMac[macOf(7)].record;
    QCOMPARE(odd.deviceTypeCode, 0x9D42);
    QCOMPARE(static_cast<int>(odd.ipv6State), 1);
    QCOMPARE(static_cast<int>(odd.supportFlags), 0xC7);
    QCOMPARE(odd.acceptanceValue, 1);
    QCOMPARE(QuarnWire::fieldText(odd.description), std::string("ODD-KZP-DESCRIPTION"));
    QCOMPARE(QuarnWire::fieldText(odd.ipv6Address), std::string("::1"));
}

void TestDiscoveryQuarnProtocol::reportsChangedGoneAndNewAgain()
{
    clearReports();
    QVERIFY(control(5, R"({"description": "Renamed Camera"})"));
    QVERIFY(waitFor([] { return count(2, macOf(5)) == 1; }));
    for (const Report &report : reports()) {
        if (report.kind == 2)
            QCOMPARE(QuarnWire::fieldText(report.record.description), std::string("Renamed Camera"));
    }
    QCOMPARE(count(2), 1); // unchanged devices answering again are not reported

    QVERIFY(control(6, R"({"vanished": true})"));
    QVERIFY(waitFor([] { return count(3, macOf(6)) == 1; }));
    QVERIFY(control(6, R"({"vanished": false})"));
    // Back again: it says so itself (new, volunteered) or answers the next inquiry (new, answer).
    QVERIFY(waitFor([] { return count(1, macOf(6)) + count(4, macOf(6)) == 1; }));

    clearReports();
    QCOMPARE(QUARN_Clearup(), 1);
    QCOMPARE(QUARN_SendInquiry(), 1);
    QVERIFY(waitFor([] { return count(4) == kFleet; }));
    QCOMPARE(count(3), 0);
}

// A known device whose record changes to one the plug-in drops (an acceptance value of 2) is forgotten and reported
// gone, with the record last reported; while it answers so it is not known again; once its record is acceptable
// again it is reported new.
void TestDiscoveryQuarnProtocol::changeThePlugInDropsIsReportedGone()
{
    constexpr int kDevice = 8;
    constexpr int kMarker = 16;
    clearReports();
    QVERIFY(control(kDevice, R"({"acceptanceValue": 2})"));
    QVERIFY(waitFor([] { return count(3, macOf(kDevice)) == 1; }));
    for (const Report &report : reports()) {
        if (report.mac == macOf(kDevice))
            QCOMPARE(report.record.acceptanceValue, 0);
    }
    setDatagramObserver(onAnswer);
    QVERIFY(answerAgain({kDevice}, kMarker, R"({"description": "Marker 0"})"));
    setDatagramObserver(nullptr);
    QCOMPARE(count(1, macOf(kDevice)) + count(2, macOf(kDevice)) + count(4, macOf(kDevice)), 0);
    QVERIFY(control(kDevice, R"({"acceptanceValue": 0})"));
    QVERIFY(waitFor([] { return count(1, macOf(kDevice)) + count(4, macOf(kDevice)) == 1; }));
    QCOMPARE(count(3, macOf(kDevice)), 1);
}

int TestDiscoveryQuarnProtocol::activate(int index, const char *password)
{
    return QUARN_ActivateDevice(("QS" + std::to_string(100000 + index)).c_str(), password);
}

void TestDiscoveryQuarnProtocol::requestsAnswerOrTimeOut()
{
    // Activated already; a weak password; a device that drops requests; one that does not exist.
    QCOMPARE(activate(1, "Better12345"), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_ALREADY_ACTIVATED));
    QCOMPARE(activate(9, "short"), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_WEAK_PASSWORD));

    QVERIFY(control(12, R"({"dropRequests": true})"));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(activate(12, "Better12345"), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_TIMEOUT));
    QVERIFY2(timer.elapsed() >= 1400 && timer.elapsed() < TestTime::bound(2500), QByteArray::number(timer.elapsed()));
    // A reply sealed for this request that holds no readable answer ends the call at once, not at the time-out.
    QVERIFY(control(12, R"({"dropRequests": false, "unreadableReplies": true})"));
    timer.restart();
    QCOMPARE(activate(12, "Better12345"), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_BAD_REPLY));
    QVERIFY2(timer.elapsed() < 1400, QByteArray::number(timer.elapsed()));
    QVERIFY(control(12, R"({"unreadableReplies": false, "lateMs": 300})"));
    QCOMPARE(activate(12, "Better12345"), 1);
    QCOMPARE(QUARN_GetLastError(), 0);

    QCOMPARE(QUARN_ActivateDevice("NO-SUCH-SERIAL", "Better12345"), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_TIMEOUT));
    QCOMPARE(QUARN_ActivateDevice(nullptr, "x"), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_PARAMETER));

    // Cloud commands answer their value: 2 is not success for the caller, but the library passes it on.
    QVERIFY(control(13, R"({"commandResult": 2})"));
    QuarnTessioEnableParam enable{};
    enable.size = sizeof(enable);
    enable.enable = 1;
    std::strcpy(enable.password, "Start12345");
    char reply[128] = {};
    QCOMPARE(QUARN_SetDeviceConfig("QS100013", QUARN_COMMAND_TESSIO_ENABLE, &enable, sizeof(enable), reply, 128), 2);

    // Output that does not fit the caller's record.
    QuarnKeyRequest key{};
    QCOMPARE(QUARN_GetDeviceConfig("QS100014", QUARN_CONFIG_KEY_REQUEST, nullptr, 0, &key, 100), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_BUFFER_TOO_SMALL));
    QCOMPARE(QUARN_GetDeviceConfig("QS100014", QUARN_CONFIG_KEY_REQUEST, nullptr, 0, &key, sizeof(key)), 1);
    QVERIFY(key.length > 0 && key.length <= 384);
}

// The bind setting with a port ("127.0.0.1:port"): discovery listens there, and each request takes a free port of
// the same address instead of the one discovery holds.
void TestDiscoveryQuarnProtocol::requestsTakeAnyPortOfTheBoundAddress()
{
    QUdpSocket probe;
    QVERIFY(probe.bind(QHostAddress(QHostAddress::LocalHost), 0));
    const quint16 port = probe.localPort();
    probe.close();
    QCOMPARE(QUARN_Stop(), 1);
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1:" + QByteArray::number(port));
    const int started = QUARN_Start_V40(onReport, 1, this);
    QCOMPARE(activate(1, "Better12345"), -1);
    const int error = QUARN_GetLastError();
    QCOMPARE(QUARN_Stop(), started == 1 ? 1 : -1);
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    QCOMPARE(QUARN_Start_V40(onReport, 1, this), 1);
    QCOMPARE(started, 1);
    QCOMPARE(error, static_cast<int>(QUARN_ERROR_ALREADY_ACTIVATED)); // the device answered
}

void TestDiscoveryQuarnProtocol::requestsFromManyThreads()
{
    // Each thread alternates a wrong and a right password on its own device; the errors must never cross.
    constexpr int kThreads = 12;
    std::atomic<int> mistakes{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &mistakes] {
            const std::string serial = "QS" + std::to_string(100000 + 100 + t * 3 + 1); // activated devices
            for (int round = 0; round < 4; ++round) {
                QuarnGuidExportParam input{};
                QuarnGuidExportReply output{};
                output.size = sizeof(output);
                const bool wrong = (round + t) % 2 == 0;
                std::strcpy(input.password, wrong ? "Wrong12345" : "Start12345");
                const int result = QUARN_GetDeviceConfig(serial.c_str(), QUARN_CONFIG_GUID_EXPORT, &input,
                                                         sizeof(input), &output, sizeof(output));
                const int error = QUARN_GetLastError();
                const bool ok = wrong
                    ? (result == -1 && error == QUARN_ERROR_DEVICE_DENY)
                    : (result == 1 && error == 0 && output.size == 388 && std::memchr(output.data, 0, 128) == nullptr);
                if (!ok)
                    ++mistakes;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(mistakes.load(), 0);
}

void TestDiscoveryQuarnProtocol::activatesAndMovesDevice()
{
    // Device 15 is not activated; once activated it may be re-addressed, and really lives there afterwards.
    devsim::Device *moving = device(15);
    QCOMPARE(activate(15, "Moving12345"), 1);
    QVERIFY(waitFor([] {
        for (const Report &r : reports())
            if (r.kind == 2 && r.mac == macOf(15) && r.record.notActivated == 0)
                return true;
        return false;
    }));
    QuarnNetParam param{};
    std::strcpy(param.ipv4Address, "127.0.99.15");
    std::strcpy(param.ipv4SubnetMask, "255.0.0.0");
    std::strcpy(param.ipv4Gateway, "127.0.0.1");
    char reply[128] = {};
    QCOMPARE(QUARN_ModifyDeviceNetParam_V40(macOf(15).c_str(), "Wrong12345", &param, reply, 128), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
    QCOMPARE(QUARN_ModifyDeviceNetParam_V40(macOf(15).c_str(), "Moving12345", &param, reply, 128), 1);
    QVERIFY(waitFor([] {
        for (const Report &r : reports())
            if (r.kind == 2 && r.mac == macOf(15) && r.address == "127.0.99.15")
                return true;
        return false;
    }));
    QCOMPARE(m_simulator.device("127.0.99.15"), moving);
    QTcpSocket socket;
    socket.connectToHost("127.0.99.15", moving->sdkPort());
    QVERIFY(socket.waitForConnected(2000));
    // Requests follow the device to its new address.
    QuarnGuidExportParam input{};
    std::strcpy(input.password, "Moving12345");
    QuarnGuidExportReply output{};
    output.size = sizeof(output);
    QCOMPARE(
        QUARN_GetDeviceConfig("QS100015", QUARN_CONFIG_GUID_EXPORT, &input, sizeof(input), &output, sizeof(output)), 1);
    // A device never moves off loopback.
    std::strcpy(param.ipv4Address, "192.0.2.10");
    QCOMPARE(QUARN_ModifyDeviceNetParam_V40(macOf(15).c_str(), "Moving12345", &param, reply, 128), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_PARAMETER));
}

void TestDiscoveryQuarnProtocol::noSecretCrossesTheWireInClear()
{
    {
        std::lock_guard<std::mutex> lock(g_wireMutex);
        g_wire.clear();
    }
    setDatagramObserver(onDatagram);
    const char *password = "Wire0Secret9x";
    QCOMPARE(activate(18, password), 1);
    QuarnTessioCodeParam code{};
    code.size = sizeof(code);
    std::memcpy(code.verificationCode, "CODE7Q9ZX2", 10);
    std::strcpy(code.password, password);
    char reply[128] = {};
    QCOMPARE(QUARN_SetDeviceConfig("QS100018", QUARN_COMMAND_TESSIO_CODE, &code, sizeof(code), reply, 128), 1);
    QuarnSecurityQuestionParam questions{};
    questions.size = sizeof(questions);
    const char *answers[] = {"first-answer-mauve", "second-answer-teal", "third-answer-ochre"};
    for (int i = 0; i < 3; ++i) {
        questions.entries[i].questionId = i + 4;
        std::strcpy(questions.entries[i].answer, answers[i]);
        questions.entries[i].isSet = 1;
    }
    std::strcpy(questions.password, password);
    char out[256] = {};
    QCOMPARE(
        QUARN_SetDeviceConfig("QS100018", QUARN_COMMAND_SECURITY_QUESTIONS, &questions, sizeof(questions), out, 256),
        1);
    QuarnGuidExportParam input{};
    std::strcpy(input.password, password);
    QuarnGuidExportReply guid{};
    guid.size = sizeof(guid);
    QCOMPARE(QUARN_GetDeviceConfig("QS100018", QUARN_CONFIG_GUID_EXPORT, &input, sizeof(input), &guid, sizeof(guid)),
             1);
    QuarnSecurityQuestionParam status{};
    status.size = sizeof(status);
    QCOMPARE(QUARN_GetDeviceConfig("QS100018", QUARN_CONFIG_SECURITY_QUESTIONS, nullptr, 0, &status, sizeof(status)),
             1);
    QCOMPARE(status.entries[2].questionId, 6);
    QCOMPARE(static_cast<int>(status.entries[2].isSet), 1);
    QCOMPARE(status.entries[2].answer[0], '\0'); // answers never come back
    setDatagramObserver(nullptr);

    std::lock_guard<std::mutex> lock(g_wireMutex);
    QVERIFY(g_wire.size() > 1000);
    QVERIFY(g_wire.find("QS100018") != std::string::npos); // identities do travel in clear
    QVERIFY(g_wire.find(password) == std::string::npos);
    QVERIFY(g_wire.find("CODE7Q9ZX2") == std::string::npos);
    for (const char *answer : answers)
        QVERIFY(g_wire.find(answer) == std::string::npos);
    QVERIFY(g_wire.find(std::string(reinterpret_cast<const char *>(guid.data), 32)) == std::string::npos);
}

void TestDiscoveryQuarnProtocol::resetsProveThemselves()
{
    const std::string serial = "QS100021"; // not activated in the fleet
    QCOMPARE(activate(21, "First12345"), 1);
    char result[256] = {};

    // By GUID data: the first 128 bytes of what the export returned.
    QuarnGuidExportParam input{};
    std::strcpy(input.password, "First12345");
    QuarnGuidExportReply guid{};
    guid.size = sizeof(guid);
    QCOMPARE(
        QUARN_GetDeviceConfig(serial.c_str(), QUARN_CONFIG_GUID_EXPORT, &input, sizeof(input), &guid, sizeof(guid)), 1);
    auto reset = std::make_unique<QuarnResetParam>();
    std::memset(reset.get(), 0, sizeof(*reset));
    reset->size = sizeof(*reset);
    reset->resetMode = QUARN_RESET_GUID;
    std::memcpy(reset->newPassword, "Second12345", 11);
    std::memcpy(reset->guidData, guid.data, 127);
    QCOMPARE(QUARN_ResetPasswd_V40(serial.c_str(), reset.get(), result), -1); // one byte short
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
    std::memcpy(reset->guidData, guid.data, 128);
    QCOMPARE(QUARN_ResetPasswd_V40(serial.c_str(), reset.get(), result), 1);

    // By answers: every set question answered right.
    QuarnSecurityQuestionParam questions{};
    questions.size = sizeof(questions);
    for (int i = 0; i < 3; ++i) {
        questions.entries[i].questionId = 3 + 4 * i;
        std::snprintf(questions.entries[i].answer, 256, "answer %d", i);
        questions.entries[i].isSet = 1;
    }
    std::strcpy(questions.password, "Second12345");
    char out[256] = {};
    QCOMPARE(QUARN_SetDeviceConfig(serial.c_str(), QUARN_COMMAND_SECURITY_QUESTIONS, &questions, sizeof(questions), out,
                                   256),
             1);
    std::memset(reset.get(), 0, sizeof(*reset));
    reset->size = sizeof(*reset);
    reset->resetMode = QUARN_RESET_QUESTIONS;
    std::memcpy(reset->newPassword, "Third12345", 10);
    for (int i = 0; i < 3; ++i) {
        QuarnSecurityQuestionEntry entry{};
        entry.questionId = 3 + 4 * i;
        std::snprintf(entry.answer, 256, i == 2 ? "wrong %d" : "answer %d", i);
        entry.isSet = 1;
        std::memcpy(reinterpret_cast<char *>(reset.get()) + quarnResetQuestionOffset(entry.questionId), &entry,
                    sizeof(entry));
    }
    QCOMPARE(QUARN_ResetPasswd_V40(serial.c_str(), reset.get(), result), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
    std::strcpy(reinterpret_cast<char *>(reset.get()) + quarnResetQuestionOffset(11) + 4, "answer 2");
    QCOMPARE(QUARN_ResetPasswd_V40(serial.c_str(), reset.get(), result), 1);

    // By a typed key computed from the key request.
    QuarnKeyRequest request{};
    QCOMPARE(QUARN_GetDeviceConfig(serial.c_str(), QUARN_CONFIG_KEY_REQUEST, nullptr, 0, &request, sizeof(request)), 1);
    const std::string key = devsim::resetKeyFor(devsim::defaultResetSecret(),
                                                std::string(request.data, static_cast<size_t>(request.length)));
    QCOMPARE(key.size(), size_t(32));
    std::memset(reset.get(), 0, sizeof(*reset));
    reset->size = sizeof(*reset);
    reset->resetMode = QUARN_RESET_TYPED_KEY;
    std::memcpy(reset->newPassword, "Fourth12345", 11);
    std::memcpy(reset->key, key.data(), 32);
    QCOMPARE(QUARN_ResetPasswd_V40(serial.c_str(), reset.get(), result), 1);
    QCOMPARE(QUARN_ResetPasswd_V40(serial.c_str(), reset.get(), result), -1); // a key works once

    // The default-password restore makes the device factory-new again.
    QCOMPARE(QUARN_ResetDefaultPasswd(serial.c_str(), "WRONG-CODE"), -1);
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_DEVICE_DENY));
    QCOMPARE(QUARN_ResetDefaultPasswd(serial.c_str(), "RESET-CODE"), 1);
    QVERIFY(waitFor([] {
        for (const Report &r : reports())
            if (r.kind == 2 && r.mac == macOf(21) && r.record.notActivated == 1)
                return true;
        return false;
    }));
}

void TestDiscoveryQuarnProtocol::malformedDatagramsChangeNothing()
{
    // Parser: lengths that run past the end, a wrong magic or version, unknown types, too many fields.
    std::string good;
    {
        QuarnWire::Message message;
        message.type = QuarnWire::MessageType::Inquiry;
        message.addU32(QuarnWire::TagSpreadMs, 0);
        good = message.encode();
    }
    std::string tooMany = good.substr(0, QuarnWire::kHeaderSize);
    for (int i = 0; i <= 256; ++i)
        tooMany += std::string("\x01\x00\x00\x00", 4);
    const std::vector<std::string> bad = {std::string(),
                                          good.substr(0, 11),
                                          good.substr(0, good.size() - 1),
                                          "QRN2" + good.substr(4),
                                          good.substr(0, 4) + '\x02' + good.substr(5),
                                          good.substr(0, 5) + '\x09' + good.substr(6),
                                          good + std::string("\x01\x00\xff\xff", 4),
                                          good + '\x01',
                                          tooMany};
    for (const std::string &datagram : bad) {
        QuarnWire::Message message;
        QVERIFY(
            !QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(datagram.data()), datagram.size(), message));
    }
    // A record field wider than its place makes no record; one at an offset that starts no field is an unknown
    // tag: ignored, the rest of the record kept.
    QuarnWire::Message announce;
    announce.type = QuarnWire::MessageType::Announce;
    announce.add(QuarnWire::TagRecordBase + 60, std::string(21, 'm'));
    QUARN_DEVICE_INFO_V40 record;
    QVERIFY(!QuarnWire::messageToRecord(announce, record));
    announce.fields.clear();
    const uint16_t serialTag = QuarnWire::TagRecordBase + offsetof(QUARN_DEVICE_INFO_V40, serialNumber);
    announce.add(serialTag + 1, std::string(1, 'x'));
    announce.add(serialTag, std::string("QS-KEPT"));
    QVERIFY(QuarnWire::messageToRecord(announce, record));
    QCOMPARE(QuarnWire::fieldText(record.serialNumber), std::string("QS-KEPT"));

    // Sent to the group and to a device: garbage, a forged announce and a request sealed for another key are
    // dropped; the device still answers and no report comes of it.
    clearReports();
    QuarnWire::Message forged;
    forged.type = QuarnWire::MessageType::Request;
    forged.transactionId = 7;
    forged.add(QuarnWire::TagTargetSerial, std::string("QS100022"));
    const uint16_t operation = 1;
    forged.add(QuarnWire::TagOperation, &operation, 2);
    QuarnWire::KeyPair stranger;
    QVERIFY(stranger.generate());
    forged.add(QuarnWire::TagClientKey, stranger.publicKey());
    std::array<uint8_t, QuarnWire::kKeySize> wrongKey{};
    QVERIFY(QuarnWire::seal(forged, wrongKey, QuarnWire::encodeFields({{QuarnWire::TagPassword, "Forged12345"}})));
    const std::string forgedBytes = forged.encode();
    QUdpSocket socket;
    QVERIFY(socket.bind(QHostAddress(QStringLiteral("127.0.0.1")), 0));
    const quint16 devicePort = devsim::DiscoveryArea::station(*device(22))->port();
    for (const std::string &datagram : bad) {
        socket.writeDatagram(datagram.data(), static_cast<qint64>(datagram.size()), QHostAddress("127.0.0.1"),
                             devsim::DiscoveryArea::groupPort(m_simulator));
        socket.writeDatagram(datagram.data(), static_cast<qint64>(datagram.size()),
                             QHostAddress(QString::fromStdString(addressOf(22))), devicePort);
    }
    socket.writeDatagram(forgedBytes.data(), static_cast<qint64>(forgedBytes.size()),
                         QHostAddress(QString::fromStdString(addressOf(22))), devicePort);
    QVERIFY(!socket.waitForReadyRead(300));
    QCOMPARE(static_cast<int>(devsim::DiscoveryArea::station(*device(22))->responder().commandLog().size()), 0);
    QCOMPARE(static_cast<int>(device(22)->state().entry().activated), 1);
    QCOMPARE(activate(22, "Real12345x"), -1); // activated already (22 % 3 != 0): the device still answers
    QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_ALREADY_ACTIVATED));
    for (const Report &r : reports())
        if (r.kind == 2 || r.kind == 3)
            qWarning("unexpected report %d of %s", r.kind, r.mac.c_str());
    QCOMPARE(count(2) + count(3), 0);
}

// The library knows at most as many devices as its bound: the rest are not reported (and not kept) until one it
// knows has gone; then the next of them to answer is reported new.
void TestDiscoveryQuarnProtocol::newDevicesPastTheBoundAreTurnedAway()
{
    constexpr int kBound = kFleet - 10;
    QCOMPARE(QUARN_Stop(), 1);
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(kBound));
    QCOMPARE(QUARN_Clearup(), 1);
    clearReports();
    QCOMPARE(QUARN_Start_V40(onReport, 1, this), 1);
    QVERIFY(waitFor([] { return count(1) + count(4) >= kBound; }));
    std::set<std::string> known;
    for (const Report &report : reports())
        known.insert(report.mac);
    const auto turnedAway = [&known] {
        std::vector<int> devices;
        for (int i = 0; i < kFleet; ++i) {
            if (!known.count(macOf(i)))
                devices.push_back(i);
        }
        return devices;
    };
    QCOMPARE(static_cast<int>(turnedAway().size()), kFleet - kBound);
    int marker = 0;
    while (!known.count(macOf(marker)))
        ++marker;
    setDatagramObserver(onAnswer);
    QVERIFY(answerAgain(turnedAway(), marker, R"({"description": "Marker 1"})"));
    QCOMPARE(count(1) + count(4), kBound);

    int leaving = marker + 1;
    while (!known.count(macOf(leaving)))
        ++leaving;
    QVERIFY(control(leaving, R"({"vanished": true})"));
    QVERIFY(waitFor([leaving] { return count(3, macOf(leaving)) == 1; }));
    QVERIFY(waitFor([] { return count(1) + count(4) == kBound + 1; }));
    for (const Report &report : reports())
        known.insert(report.mac);
    QVERIFY(answerAgain(turnedAway(), marker, R"({"description": "Marker 2"})"));
    QCOMPARE(count(1) + count(4), kBound + 1);
    setDatagramObserver(nullptr);
    QVERIFY(control(leaving, R"({"vanished": false})"));

    QCOMPARE(QUARN_Stop(), 1);
    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
    QCOMPARE(QUARN_Clearup(), 1);
    clearReports();
    QCOMPARE(QUARN_Start_V40(onReport, 1, this), 1);
    QVERIFY(waitFor([] { return count(1) + count(4) == kFleet; }));
}

Json::Value TestDiscoveryQuarnProtocol::controlled(const QString &address, const QByteArray &below)
{
    const QByteArray reply = httpGet(QStringLiteral("127.0.0.1"), m_simulator.controlPort(),
                                     "/devices/" + address.toLatin1() + below);
    const int body = reply.indexOf("\r\n\r\n");
    Json::Value value;
    std::string error;
    Json::CharReaderBuilder builder;
    std::istringstream stream(body < 0 ? std::string() : reply.mid(body + 4).toStdString());
    if (!reply.startsWith("HTTP/1.1 200") || !Json::parseFromStream(builder, stream, &value, &error))
        return Json::Value();
    return value;
}

int TestDiscoveryQuarnProtocol::mostPendingAnswers()
{
    size_t most = 0;
    for (const auto &each : m_simulator.devices()) {
        if (const auto station = devsim::DiscoveryArea::station(*each))
            most = std::max({most, station->pendingAnswers(), each->timers().pending()});
    }
    return static_cast<int>(most);
}

bool TestDiscoveryQuarnProtocol::noAnswerWaiting()
{
    QuarnWire::Message message;
    message.type = QuarnWire::MessageType::Inquiry;
    message.add(QuarnWire::TagTargetSerial, std::string("QS100000"));
    const QByteArray mark = QByteArray::fromStdString(message.encode());
    QUdpSocket marker;
    return marker.bind(QHostAddress(QHostAddress::LocalHost), 0)
        && marker.writeDatagram(mark, QHostAddress(QHostAddress::LocalHost),
                                devsim::DiscoveryArea::groupPort(m_simulator))
        == mark.size()
        && marker.waitForReadyRead(TestTime::bound(5000)) && waitFor([this] { return mostPendingAnswers() == 0; });
}

bool TestDiscoveryQuarnProtocol::answersInquiry(const QString &address, quint16 port, int ms)
{
    QuarnWire::Message message;
    message.type = QuarnWire::MessageType::Inquiry;
    const QByteArray inquiry = QByteArray::fromStdString(message.encode());
    QUdpSocket asker;
    return asker.bind(QHostAddress(QHostAddress::LocalHost), 0)
        && asker.writeDatagram(inquiry, QHostAddress(address), port) == inquiry.size() && asker.waitForReadyRead(ms);
}

quint32 TestDiscoveryQuarnProtocol::sendRequest(QUdpSocket &asker, const QString &address, quint16 port,
                                                const std::string &serial)
{
    QuarnWire::Message inquiry;
    inquiry.type = QuarnWire::MessageType::Inquiry;
    const QByteArray asking = QByteArray::fromStdString(inquiry.encode());
    QUdpSocket keyAsker;
    if (!keyAsker.bind(QHostAddress(QHostAddress::LocalHost), 0)
        || keyAsker.writeDatagram(asking, QHostAddress(address), port) != asking.size()
        || !keyAsker.waitForReadyRead(TestTime::bound(2000)))
        return 0;
    const QByteArray answer = keyAsker.receiveDatagram().data();
    QuarnWire::Message answered;
    if (!QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(answer.constData()), size_t(answer.size()),
                                    answered)
        || !answered.find(QuarnWire::TagDeviceKey))
        return 0;
    const std::string deviceKey = *answered.find(QuarnWire::TagDeviceKey);
    QuarnWire::KeyPair ephemeral;
    std::string shared;
    QuarnWire::SessionKeys keys;
    if (!ephemeral.generate() || !ephemeral.agree(deviceKey, shared)
        || !QuarnWire::deriveSessionKeys(shared, ephemeral.publicKey(), deviceKey, keys))
        return 0;
    QuarnWire::Message request;
    request.type = QuarnWire::MessageType::Request;
    request.transactionId = 0x5a5a0001;
    request.add(QuarnWire::TagTargetSerial, serial);
    const uint16_t operation = static_cast<uint16_t>(QuarnWire::Operation::GetConfig);
    request.add(QuarnWire::TagOperation, &operation, sizeof(operation));
    request.add(QuarnWire::TagClientKey, ephemeral.publicKey());
    if (!QuarnWire::seal(request, keys.request,
                         QuarnWire::encodeFields({QuarnWire::u32Field(QuarnWire::TagConfigNumber, 99999)})))
        return 0;
    const QByteArray datagram = QByteArray::fromStdString(request.encode());
    return asker.writeDatagram(datagram, QHostAddress(address), port) == datagram.size() ? request.transactionId : 0;
}

bool TestDiscoveryQuarnProtocol::repliedFrom(QUdpSocket &asker, quint32 transaction, const QString &address,
                                             quint16 port, int ms)
{
    QElapsedTimer timer;
    timer.start();
    do {
        while (asker.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = asker.receiveDatagram();
            QuarnWire::Message message;
            if (datagram.senderAddress() == QHostAddress(address) && datagram.senderPort() == port
                && QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(datagram.data().constData()),
                                              size_t(datagram.data().size()), message)
                && message.type == QuarnWire::MessageType::Reply && message.transactionId == transaction)
                return true;
        }
    } while (asker.waitForReadyRead(std::max(0, ms - int(timer.elapsed()))) || asker.hasPendingDatagrams());
    return false;
}

void TestDiscoveryQuarnProtocol::networkChangesOnlyWhatTheDeviceCarriesOut_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<NetPort>("sdk");
    QTest::addColumn<NetPort>("http");
    QTest::addColumn<bool>("moves");        // to an address of the test's own block
    QTest::addColumn<QByteArray>("held");   // a socket of the test holds the port the change gives this one
    QTest::addColumn<int>("error");         // 0: carried out
    QTest::addColumn<int>("lateMs");        // the reply leaves this long after the request was carried out
    QTest::addColumn<bool>("second");       // a second change, to another address, while the reply waits
    QTest::addColumn<QByteArray>("reason"); // what the refusal's log entry says
    // A request of the test's own to the old discovery port just before the change, its reply this late: the old
    // endpoint still waits for it once the move is complete.
    QTest::addColumn<int>("askLateMs");
    const int refused = QUARN_ERROR_PARAMETER;
    const QByteArray none;
    QTest::newRow("SDK and HTTP port the same") << 40 << NetPort::FreeA << NetPort::FreeA << false << none << refused
                                                << 0 << false << QByteArray("both be") << 0;
    QTest::newRow("HTTP port held by another socket")
        << 41 << NetPort::Keep << NetPort::FreeA << false << QByteArray("http") << refused << 0 << false
        << QByteArray("HTTP port") << 0;
    QTest::newRow("SDK port held by another socket")
        << 43 << NetPort::FreeA << NetPort::Keep << false << QByteArray("sdk") << refused << 0 << false
        << QByteArray("SDK port") << 0;
    QTest::newRow("new address whose SDK port is held")
        << 44 << NetPort::Keep << NetPort::Keep << true << QByteArray("sdk") << refused << 0 << false
        << QByteArray("SDK port") << 0;
    QTest::newRow("new address and ports, the HTTP port held")
        << 46 << NetPort::FreeA << NetPort::FreeB << true << QByteArray("http") << refused << 0 << false
        << QByteArray("HTTP port") << 0;
    QTest::newRow("HTTP port on the device's own SDK port") << 47 << NetPort::Keep << NetPort::OwnSdk << false << none
                                                            << refused << 0 << false << QByteArray("both be") << 0;
    QTest::newRow("SDK port on the device's own RTSP port") << 49 << NetPort::OwnRtsp << NetPort::Keep << false << none
                                                            << refused << 0 << false << QByteArray("both be") << 0;
    QTest::newRow("HTTP port the device lacks") << kLacking << NetPort::Keep << NetPort::FreeA << false << none
                                                << refused << 0 << false << QByteArray("has no HTTP port") << 0;
    QTest::newRow("SDK port of a device that lacks two others")
        << kLacking << NetPort::FreeA << NetPort::Keep << false << none << 0 << 0 << false << none << 0;
    QTest::newRow("SDK and HTTP ports traded")
        << 50 << NetPort::OwnHttp << NetPort::OwnSdk << false << none << 0 << 0 << false << none << 0;
    QTest::newRow("new address and ports, the reply late")
        << 55 << NetPort::FreeA << NetPort::FreeB << true << none << 0 << 300 << false << none << 0;
    // The second is refused: the first new place is the one the device keeps.
    QTest::newRow("a second change while the first waits for its reply")
        << 56 << NetPort::FreeA << NetPort::FreeB << true << none << 0 << 1000 << true << QByteArray("under way") << 0;
    // A request to the old place while the change waits for its reply: past the move, until that reply has left,
    // the old place takes nothing new.
    QTest::newRow("a request at the old place, its reply after the move")
        << 59 << NetPort::FreeA << NetPort::FreeB << true << none << 0 << 1000 << false << none << 8000;
}

// A change the device cannot carry out is refused and leaves it where it was, with nothing open at the place it
// asked for; one it can is carried out, also once a port it was refused is free, and leaves nothing at the old
// place. Either way the device answers where the control interface says it listens.
void TestDiscoveryQuarnProtocol::networkChangesOnlyWhatTheDeviceCarriesOut()
{
    QFETCH(int, index);
    QFETCH(NetPort, sdk);
    QFETCH(NetPort, http);
    QFETCH(bool, moves);
    QFETCH(QByteArray, held);
    QFETCH(int, error);
    QFETCH(int, lateMs);
    QFETCH(bool, second);
    QFETCH(QByteArray, reason);
    QFETCH(int, askLateMs);
    devsim::Device *changing = device(index);
    const std::string serial = "QS" + std::to_string(100000 + index);
    const QString address = QString::fromStdString(addressOf(index));
    const QString target = moves ? LoopbackSubnet::address(index) : address;
    const QString secondTarget = LoopbackSubnet::address(index + 100);
    const quint16 oldSdk = changing->sdkPort();
    const quint16 oldHttp = changing->httpPort();
    const quint16 discovery = devsim::DiscoveryArea::station(*changing)->port();
    const std::set<quint16> owned = {oldSdk, oldHttp, changing->rtspPort(), changing->telnetPort()};
    QCOMPARE(statusAt(address, oldSdk, "/ovrin/v1/status"), 403);
    QCOMPARE(statusAt(address, oldHttp, "/"), oldHttp ? 200 : 0);
    if (lateMs)
        QVERIFY(control(index, ("{\"lateMs\": " + std::to_string(lateMs) + "}").c_str()));
    quint16 free[2] = {};
    {
        QTcpServer first, second;
        QVERIFY(first.listen(QHostAddress(target), 0) && second.listen(QHostAddress(target), 0));
        free[0] = first.serverPort();
        free[1] = second.serverPort();
    }
    const auto portFor = [&](NetPort which) -> quint16 {
        switch (which) {
        case NetPort::Keep:
            return 0;
        case NetPort::FreeA:
            return free[0];
        case NetPort::FreeB:
            return free[1];
        case NetPort::OwnSdk:
            return oldSdk;
        case NetPort::OwnHttp:
            return oldHttp;
        case NetPort::OwnRtsp:
            return changing->rtspPort();
        }
        return 0;
    };
    QuarnNetParam param{};
    std::strcpy(param.ipv4SubnetMask, "255.0.0.0");
    std::strcpy(param.ipv4Gateway, "127.0.0.1");
    param.port = portFor(sdk);
    param.httpPort = portFor(http);
    const quint16 sdkAfter = param.port ? param.port : oldSdk;
    const quint16 httpAfter = param.httpPort ? param.httpPort : oldHttp;
    const auto change = [&](const QString &to) {
        std::strcpy(param.ipv4Address, to.toLatin1().constData());
        char reply[128] = {};
        const int result = QUARN_ModifyDeviceNetParam_V40(macOf(index).c_str(), "Start12345", &param, reply, 128);
        return result == 1 ? 0 : QUARN_GetLastError();
    };
    QTcpServer holder;
    if (!held.isEmpty())
        QVERIFY(holder.listen(QHostAddress(target), held == "sdk" ? sdkAfter : httpAfter));
    // Nothing but what the control interface shows answers at the target: none of its ports and no discovery.
    const auto nothingAtTarget = [&] {
        for (const quint16 port : {sdkAfter, httpAfter}) {
            if (port && holder.serverPort() != port && (target != address || !owned.count(port)))
                QVERIFY2(statusAt(target, port, "/") == 0, qPrintable(QStringLiteral("%1:%2").arg(target).arg(port)));
        }
        if (target != address)
            QVERIFY(!answersInquiry(target, discovery, 300));
    };

    const int attempts = held.isEmpty() ? 1 : 2;
    for (int attempt = 0; attempt < attempts; ++attempt) {
        // Once the held port is free, the same change is carried out.
        const int expected = attempt == 0 ? error : 0;
        if (attempt == 1)
            holder.close();
        devsim::DiscoveryArea::station(*changing)->responder().clearCommandLog();
        int firstError = -1;
        int secondError = -1;
        QUdpSocket asker;
        quint32 asked = 0;
        if (askLateMs) {
            // Carried out before the change is, so its reply is scheduled to leave from the old place.
            const auto station = devsim::DiscoveryArea::station(*changing);
            QVERIFY(control(index, ("{\"lateMs\": " + std::to_string(askLateMs) + "}").c_str()));
            QVERIFY(asker.bind(QHostAddress(QHostAddress::LocalHost), 0));
            asked = sendRequest(asker, address, discovery, serial);
            QVERIFY(asked);
            QVERIFY(waitFor([&] { return station->responder().commandLog().size() == 1; }));
            station->responder().clearCommandLog();
            QVERIFY(control(index, ("{\"lateMs\": " + std::to_string(lateMs) + "}").c_str()));
        }
        if (second) {
            std::thread first([&] { firstError = change(target); });
            const auto station = devsim::DiscoveryArea::station(*changing);
            const bool carriedOut = waitFor([&] { return station->responder().commandLog().size() == 1; });
            if (carriedOut)
                secondError = change(secondTarget);
            first.join();
            QVERIFY(carriedOut);
        } else {
            firstError = change(target);
        }
        QCOMPARE(firstError, expected);
        if (asked) {
            // Once the move is complete (the change's reply leaves just before it does) the old place still waits
            // for that reply: an inquiry there goes unanswered, and the reply still leaves from there afterwards.
            const auto station = devsim::DiscoveryArea::station(*changing);
            QVERIFY(waitFor([&] { return !station->moving(); }));
            QVERIFY(!answersInquiry(address, discovery, TestTime::bound(1000)));
            QVERIFY2(!repliedFrom(asker, asked, address, discovery, 0), "the reply left before the inquiry was asked");
            QVERIFY(repliedFrom(asker, asked, address, discovery, TestTime::bound(askLateMs + 5000)));
        }

        const QString now = expected ? address : target;
        const quint16 sdkNow = expected ? oldSdk : sdkAfter;
        const quint16 httpNow = expected ? oldHttp : httpAfter;
        QCOMPARE(m_simulator.device(now.toStdString()), changing);
        QCOMPARE(statusAt(now, sdkNow, "/ovrin/v1/status"), 403);
        QCOMPARE(statusAt(now, httpNow, "/"), httpNow ? 200 : 0);
        const Json::Value listed = controlled(now);
        QCOMPARE(QString::fromStdString(listed["address"].asString()), now);
        QCOMPARE(listed["sdkPort"].asInt(), int(sdkNow));
        QCOMPARE(listed["httpPort"].asInt(), int(httpNow));
        if (expected) {
            QVERIFY(holder.isListening() || held.isEmpty());
            nothingAtTarget();
        }
        // A place the device gave up answers no more.
        for (const quint16 old : {oldSdk, oldHttp}) {
            if (old && (now != address || (old != sdkNow && old != httpNow)))
                QVERIFY2(statusAt(address, old, "/") == 0, qPrintable(QStringLiteral("%1:%2").arg(address).arg(old)));
        }
        // Another device answers as before.
        QCOMPARE(statusAt(QString::fromStdString(addressOf(0)), device(0)->httpPort(), "/"), 200);
        // Its discovery endpoint goes with it (the device announces itself from the new place once the old one is
        // closed): the device still answers requests and inquiries there, and none where it was.
        QVERIFY(waitFor([&] {
            for (const Report &r : reports())
                if (r.mac == macOf(index) && r.address == now.toStdString())
                    return true;
            return now == address;
        }));
        QVERIFY(answersInquiry(now, discovery, TestTime::bound(2000)));
        // The old endpoint closes once its last late reply has left (a request the library sent again included).
        if (now != address) {
            QVERIFY(waitFor([&] { return !answersInquiry(address, discovery, 300); }, 5000));
            // Closed, not only silent: its port is free again.
            QVERIFY(waitFor(
                [&] {
                    QUdpSocket probe;
                    return probe.bind(QHostAddress(address), discovery, QUdpSocket::DontShareAddress);
                },
                5000));
        }
        if (second) {
            QVERIFY(!answersInquiry(secondTarget, discovery, 300));
            for (const quint16 port : {sdkAfter, httpAfter})
                QCOMPARE(statusAt(secondTarget, port, "/"), 0);
        }
        QCOMPARE(QUARN_GetDeviceConfig(serial.c_str(), 99999, nullptr, 0, nullptr, 0), -1);
        QCOMPARE(QUARN_GetLastError(), static_cast<int>(QUARN_ERROR_NOT_SUPPORTED));
        const Json::Value log = controlled(now, "/discovery/log");
        QCOMPARE(log.size(), second ? 3u : 2u);
        QCOMPARE(QString::fromStdString(log[0]["operation"].asString()), QStringLiteral("modifyNetParam"));
        QCOMPARE(log[0]["error"].asInt(), expected);
        QCOMPARE(log[0].isMember("refused"), expected != 0);
        const Json::Value &refusal = second ? log[1] : log[0];
        if (second)
            QCOMPARE(secondError, static_cast<int>(QUARN_ERROR_PARAMETER));
        if (expected || second)
            QVERIFY2(refusal["refused"].asString().find(reason.toStdString()) != std::string::npos,
                     refusal["refused"].asCString());
    }
}

// Inquiries with a spread from one asker, faster than the answers leave: each device keeps one answer waiting for
// it, not one an inquiry, and still answers.
void TestDiscoveryQuarnProtocol::aFloodOfInquiriesKeepsOneAnswerPerAsker()
{
    constexpr int kInquiries = 1000;
    constexpr int kBatch = 50;
    QCOMPARE(QUARN_Stop(), 1); // the library asks too: the flood's asker is alone
    const auto restart = qScopeGuard([this] { QCOMPARE(QUARN_Start_V40(onReport, 1, this), 1); });
    QVERIFY(noAnswerWaiting());
    QUdpSocket asker, marker;
    QVERIFY(asker.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QVERIFY(marker.bind(QHostAddress(QHostAddress::LocalHost), 0));
    QuarnWire::Message message;
    message.type = QuarnWire::MessageType::Inquiry;
    message.addU32(QuarnWire::TagSpreadMs, 5000);
    const QByteArray inquiry = QByteArray::fromStdString(message.encode());
    // Answered at once, after everything sent before it through the group.
    message.fields.clear();
    message.add(QuarnWire::TagTargetSerial, std::string("QS100000"));
    const QByteArray mark = QByteArray::fromStdString(message.encode());
    const QHostAddress group(QHostAddress::LocalHost);
    const quint16 groupPort = devsim::DiscoveryArea::groupPort(m_simulator);
    std::set<std::string> answered;
    const auto readAnswers = [&] {
        while (asker.hasPendingDatagrams()) {
            const QNetworkDatagram datagram = asker.receiveDatagram();
            QuarnWire::Message answer;
            QUARN_DEVICE_INFO_V40 record;
            if (QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(datagram.data().constData()),
                                           size_t(datagram.data().size()), answer)
                && QuarnWire::messageToRecord(answer, record))
                answered.insert(QuarnWire::fieldText(record.macAddress));
        }
    };
    const bool measured = PeakMemory::resetPeak();
    const qint64 before = PeakMemory::peakKib();
    int most = 0;
    for (int sent = 0; sent < kInquiries; sent += kBatch) {
        for (int i = 0; i < kBatch; ++i)
            QCOMPARE(asker.writeDatagram(inquiry, group, groupPort), qint64(inquiry.size()));
        QCOMPARE(marker.writeDatagram(mark, group, groupPort), qint64(mark.size()));
        QVERIFY(marker.waitForReadyRead(TestTime::bound(5000)));
        while (marker.hasPendingDatagrams())
            marker.receiveDatagram();
        most = std::max(most, mostPendingAnswers());
        readAnswers();
    }
    QCOMPARE(most, 1);
    if (measured)
        QVERIFY2(PeakMemory::peakKib() - before < 32 * 1024, QByteArray::number(PeakMemory::peakKib() - before));
    // Every device answers, and what it kept for the asker is gone once it has.
    QVERIFY(waitFor([&] {
        readAnswers();
        return int(answered.size()) == kFleet && mostPendingAnswers() == 0;
    }));
}

// More askers than a device keeps answers waiting for: those past the bound are answered at once.
void TestDiscoveryQuarnProtocol::manyAskersKeepABoundedNumberOfAnswers()
{
    constexpr int kDevice = 53;
    const int bound = static_cast<int>(devsim::DiscoveryStation::kMaxPendingAnswers);
    const int askers = bound + 44;
    const auto station = devsim::DiscoveryArea::station(*device(kDevice));
    QCOMPARE(QUARN_Stop(), 1);
    const auto restart = qScopeGuard([this] { QCOMPARE(QUARN_Start_V40(onReport, 1, this), 1); });
    QVERIFY(noAnswerWaiting());
    QuarnWire::Message message;
    message.type = QuarnWire::MessageType::Inquiry;
    message.addU32(QuarnWire::TagSpreadMs, 5000);
    const QByteArray inquiry = QByteArray::fromStdString(message.encode());
    message.fields.clear();
    const QByteArray mark = QByteArray::fromStdString(message.encode());
    const QHostAddress address(QString::fromStdString(addressOf(kDevice)));
    std::vector<std::unique_ptr<QUdpSocket>> sockets;
    QUdpSocket marker;
    QVERIFY(marker.bind(QHostAddress(QHostAddress::LocalHost), 0));
    // In batches the device's socket holds, each followed by an inquiry answered at once, after those before it.
    while (static_cast<int>(sockets.size()) < askers) {
        for (int i = 0; i < 50 && static_cast<int>(sockets.size()) < askers; ++i) {
            sockets.push_back(std::make_unique<QUdpSocket>());
            QVERIFY(sockets.back()->bind(QHostAddress(QHostAddress::LocalHost), 0));
            QCOMPARE(sockets.back()->writeDatagram(inquiry, address, station->port()), qint64(inquiry.size()));
        }
        QCOMPARE(marker.writeDatagram(mark, address, station->port()), qint64(mark.size()));
        QVERIFY(marker.waitForReadyRead(TestTime::bound(5000)));
        while (marker.hasPendingDatagrams())
            marker.receiveDatagram();
    }
    QVERIFY(static_cast<int>(station->pendingAnswers()) <= bound);
    QVERIFY(static_cast<int>(device(kDevice)->timers().pending()) <= bound);
    const auto answered = [&sockets] {
        return static_cast<int>(std::count_if(sockets.begin(), sockets.end(),
                                              [](const auto &socket) { return socket->hasPendingDatagrams(); }));
    };
    // Every asker has its answer or one waiting (one that fell due may still be on its way).
    QVERIFY(waitFor([&] { return answered() + static_cast<int>(station->pendingAnswers()) == askers; }));
    QVERIFY(waitFor([&] { return answered() == askers; }));
    QCOMPARE(static_cast<int>(station->pendingAnswers()), 0);
}

// The command log keeps the last requests it opened, oldest first, and no more.
void TestDiscoveryQuarnProtocol::theCommandLogKeepsTheLastRequests()
{
    constexpr int kDevice = 52;
    constexpr int kPast = 7;
    const int kept = static_cast<int>(devsim::DiscoveryResponder::kCommandLogEntries);
    const std::string serial = "QS" + std::to_string(100000 + kDevice);
    devsim::DiscoveryArea::station(*device(kDevice))->responder().clearCommandLog();
    for (int i = 0; i < kept + kPast; ++i) {
        if (QUARN_GetDeviceConfig(serial.c_str(), 100000 + i, nullptr, 0, nullptr, 0) != -1
            || QUARN_GetLastError() != QUARN_ERROR_NOT_SUPPORTED)
            QFAIL(qPrintable(QStringLiteral("request %1 not answered 2008").arg(i)));
    }
    const Json::Value log = controlled(QString::fromStdString(addressOf(kDevice)), "/discovery/log");
    QCOMPARE(int(log.size()), kept);
    for (int i = 0; i < kept; ++i) {
        if (log[i]["number"].asInt() != 100000 + kPast + i)
            QFAIL(qPrintable(QStringLiteral("entry %1 is request %2").arg(i).arg(log[i]["number"].asInt() - 100000)));
    }
}

QTEST_GUILESS_MAIN(TestDiscoveryQuarnProtocol)
#include "tst_discovery_quarn_protocol.moc"
