// A hostile host on the LAN, written from the protocol alone, tries sequences of datagrams that might make the
// library forget, move or replace what it heard about a device: odd bytes in serials and MACs, fields sent twice,
// the device heard only through one kind of datagram while another key speaks for it, a full table, answers that
// bend the time a request listens while it locates its device, Refresh in the middle, a key copied under thousands
// of serials and MACs, requests in parallel with announces, and a flood. A request that carries a secret is sealed
// for key K only when K is the only key heard with its serial and MAC; a device alone with its own serial, MAC and
// key is reached.
#include "PeakMemory.h"
#include "QuarnLoopbackLan.h"
#include "QuarnSealedAnswer.h"
#include "TestTime.h"

#include "Quarn.h"
#include "QuarnEnvelope.h"
#include "QuarnErrors.h"
#include "QuarnMessage.h"
#include "QuarnRecordCodec.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKeys = 12;
enum { RealKey = 0, FakeKey = 1, FillerKey = 2, MarkerKey = 3 }; // keys 4 and up: devices of the parallel run

std::array<QuarnWire::KeyPair, kKeys> g_keys;
std::array<std::atomic<int>, kKeys> g_opened{};

const char kMarkerSerial[] = "QZMARKER";
const char kMarkerMac[] = "02:ee:ee:ee:ee:01";
const char kPassword[] = "Abcd12345";

std::string lowerCase(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string upperCase(std::string text)
{
    for (char &c : text)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

QUARN_DEVICE_INFO_V40 deviceRecord(const std::string &serial, const std::string &mac,
                                   const char *description = "Camera")
{
    QUARN_DEVICE_INFO_V40 record{};
    std::memcpy(record.serialNumber, serial.data(), std::min(serial.size(), sizeof(record.serialNumber)));
    std::memcpy(record.macAddress, mac.data(), std::min(mac.size(), sizeof(record.macAddress)));
    std::snprintf(record.ipv4Address, sizeof(record.ipv4Address), "127.0.0.1");
    std::snprintf(record.description, sizeof(record.description), "%s", description);
    record.port = 8000;
    record.notActivated = 1;
    return record;
}

QuarnWire::Message announceMessage(const QUARN_DEVICE_INFO_V40 &record, int key, uint16_t flags)
{
    QuarnWire::Message message;
    message.type = QuarnWire::MessageType::Announce;
    message.flags = flags;
    QuarnWire::recordToMessage(record, message);
    message.add(QuarnWire::TagDeviceKey, g_keys[size_t(key)].publicKey());
    return message;
}

std::string *fieldOf(QuarnWire::Message &message, uint16_t tag)
{
    for (QuarnWire::Field &field : message.fields) {
        if (field.tag == tag)
            return &field.value;
    }
    return nullptr;
}

constexpr uint16_t kSerialTag = QuarnWire::TagRecordBase + offsetof(QUARN_DEVICE_INFO_V40, serialNumber);
constexpr uint16_t kMacTag = QuarnWire::TagRecordBase + offsetof(QUARN_DEVICE_INFO_V40, macAddress);

// A host on 127.0.0.1: opens requests sealed for the keys it holds and answers them "done"; answers targeted
// inquiries as a device does (its own serial or MAC only) or as an impostor does (whatever was asked, with its key).
class Host
{
public:
    struct Targeted
    {
        bool echo = false; // answer for whatever serial or MAC was asked
        QUARN_DEVICE_INFO_V40 record{};
        int key = 0;
        int delayMs = 0;
        // Sent at once before the answer proper: an answer for another device.
        std::optional<QUARN_DEVICE_INFO_V40> before;
    };

    explicit Host(std::vector<int> keys)
        : m_keys(std::move(keys))
        , m_lan({[this](const QuarnWire::Message &request, const sockaddr_in &from) { onRequest(request, from); },
                 [this](const QuarnWire::Message &inquiry, const sockaddr_in &from) { onInquiry(inquiry, from); },
                 [this] { sendDue(); }})
    {
    }
    bool open() { return m_lan.open(); }
    std::string target() const { return m_lan.target(); }
    bool knowsLibrary() const { return m_lan.knowsLibrary(); }
    void forgetLibrary() { m_lan.forgetLibrary(); }
    int requests() const { return m_requests; }
    void answerTargeted(std::optional<Targeted> targeted)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_targeted = std::move(targeted);
    }

    bool send(const std::string &datagram)
    {
        sockaddr_in library;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            library = m_library;
        }
        if (!m_lan.knowsLibrary())
            return false;
        m_lan.sendTo(library, datagram);
        return true;
    }
    bool send(const QuarnWire::Message &message) { return send(message.encode()); }
    bool announce(const QUARN_DEVICE_INFO_V40 &record, int key, uint16_t flags = 0)
    {
        return send(announceMessage(record, key, flags));
    }

private:
    void onInquiry(const QuarnWire::Message &inquiry, const sockaddr_in &from)
    {
        const std::string *serial = inquiry.find(QuarnWire::TagTargetSerial);
        const std::string *mac = inquiry.find(QuarnWire::TagTargetMac);
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!serial && !mac) {
            m_library = from;
            return;
        }
        if (!m_targeted)
            return;
        QUARN_DEVICE_INFO_V40 record = m_targeted->record;
        if (m_targeted->echo) {
            if (serial)
                record = deviceRecord(*serial, QuarnWire::fieldText(record.macAddress));
            if (mac)
                record = deviceRecord(QuarnWire::fieldText(record.serialNumber), *mac);
        } else if (!(serial && *serial == QuarnWire::fieldText(record.serialNumber))
                   && !(mac && lowerCase(*mac) == lowerCase(QuarnWire::fieldText(record.macAddress)))) {
            return;
        }
        if (m_targeted->before)
            m_lan.sendTo(from, announceMessage(*m_targeted->before, m_targeted->key, QuarnWire::FlagAnswer).encode());
        m_due.push_back({Clock::now() + std::chrono::milliseconds(m_targeted->delayMs), from,
                         announceMessage(record, m_targeted->key, QuarnWire::FlagAnswer).encode()});
        sendDueLocked();
    }
    void sendDue()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        sendDueLocked();
    }
    void sendDueLocked()
    {
        for (auto it = m_due.begin(); it != m_due.end();) {
            if (Clock::now() < it->at) {
                ++it;
                continue;
            }
            m_lan.sendTo(it->to, it->datagram);
            it = m_due.erase(it);
        }
    }
    void onRequest(const QuarnWire::Message &request, const sockaddr_in &from)
    {
        ++m_requests;
        for (int key : m_keys) {
            std::string reply;
            if (!answerSealedRequest(g_keys[size_t(key)], request, reply))
                continue;
            ++g_opened[size_t(key)];
            if (!reply.empty())
                m_lan.sendTo(from, reply);
            return;
        }
    }

    struct Due
    {
        Clock::time_point at;
        sockaddr_in to;
        std::string datagram;
    };

    std::vector<int> m_keys;
    std::mutex m_mutex;
    sockaddr_in m_library{};
    std::optional<Targeted> m_targeted;
    std::vector<Due> m_due;
    std::atomic<int> m_requests{0};
    QuarnLoopbackLan m_lan; // last: its thread stops before the rest goes
};

std::mutex g_mutex;
int g_markerReports = 0;
std::atomic<bool> g_blockReports{false};

void onReport(const QUARN_DEVICE_INFO_V40 *record, void *)
{
    while (g_blockReports)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (QuarnWire::fieldText(record->macAddress) != kMarkerMac)
        return;
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_markerReports;
}

int markerReports()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_markerReports;
}

// What became of one request: its error (0 on success) and the key that opened it (-1: none).
struct Outcome
{
    int error = 0;
    int openedKey = -1;
};

QByteArray describe(const Outcome &outcome)
{
    return "error " + QByteArray::number(outcome.error) + ", opened by key " + QByteArray::number(outcome.openedKey);
}

std::array<int, kKeys> openedCounts()
{
    std::array<int, kKeys> counts{};
    for (int k = 0; k < kKeys; ++k)
        counts[size_t(k)] = g_opened[size_t(k)];
    return counts;
}

// A request by serial (activation) or by MAC (network change), the secret of each.
int request(bool bySerial, const std::string &target)
{
    QuarnNetParam param{};
    std::snprintf(param.ipv4Address, sizeof(param.ipv4Address), "127.0.0.2");
    const int result = bySerial ? QUARN_ActivateDevice(target.c_str(), kPassword)
                                : QUARN_ModifyDeviceNetParam_V40(target.c_str(), kPassword, &param, nullptr, 0);
    return result >= 1 ? 0 : QUARN_GetLastError();
}

Outcome ask(bool bySerial, const std::string &target)
{
    const std::array<int, kKeys> before = openedCounts();
    Outcome outcome;
    outcome.error = request(bySerial, target);
    for (int k = 0; k < kKeys; ++k) {
        if (g_opened[size_t(k)] != before[size_t(k)])
            outcome.openedKey = k;
    }
    return outcome;
}

} // namespace

class TestDiscoveryAttack : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void oddTextsReachOnlyTheirDevice_data();
    void oddTextsReachOnlyTheirDevice();
    void fieldsSentTwiceCountOnce_data();
    void fieldsSentTwiceCountOnce();
    void everyDatagramKeepsItsKeyHeard();
    void aPairBackAfterSilenceCountsAgain_data();
    void aPairBackAfterSilenceCountsAgain();
    void aFullTableKeepsRefusing_data();
    void aFullTableKeepsRefusing();
    void locatingListensLongEnough_data();
    void locatingListensLongEnough();
    void everyCallKeepsTheRule_data();
    void everyCallKeepsTheRule();
    void stopAndStartKeepWhatWasHeard();
    void requestsInParallelWithAnnounces();
    void aCopiedKeyCostsNoWalk();
    void memoryStaysBoundedUnderAFlood();
    void aBlockedCallbackKeepsMemoryBounded();

private:
    // Discovery aimed at the hosts and the marker, with these settings besides the defaults of the test.
    bool start(const std::vector<Host *> &hosts, const std::vector<std::pair<const char *, QByteArray>> &settings = {});
    // The marker changes after everything sent before it: once its report comes, all before it was handled.
    bool settled();
    QUARN_DEVICE_INFO_V40 markerRecord() const;

    std::unique_ptr<Host> m_marker;
    int m_markerVariant = 0;
};

void TestDiscoveryAttack::initTestCase()
{
    for (QuarnWire::KeyPair &key : g_keys)
        QVERIFY(key.generate());
    m_marker = std::make_unique<Host>(std::vector<int>{});
    QVERIFY(m_marker->open());
}

void TestDiscoveryAttack::cleanup()
{
    g_blockReports = false;
    QUARN_Stop();
    QUARN_Clearup();
    m_marker->forgetLibrary();
}

bool TestDiscoveryAttack::start(const std::vector<Host *> &hosts,
                                const std::vector<std::pair<const char *, QByteArray>> &settings)
{
    std::vector<std::pair<const char *, QByteArray>> all = {
        {"CORVEX_QUARN_BIND", "127.0.0.1"},   {"CORVEX_QUARN_INQUIRY_MS", "200"}, {"CORVEX_QUARN_SPREAD_MS", "0"},
        {"CORVEX_QUARN_OFFLINE_MS", "60000"}, {"CORVEX_QUARN_TIMEOUT_MS", "800"}, {"CORVEX_QUARN_ATTEMPTS", "1"},
        {"CORVEX_QUARN_MAX_DEVICES", "65536"}};
    all.insert(all.end(), settings.begin(), settings.end());
    QByteArray targets = QByteArray::fromStdString(m_marker->target());
    for (const Host *host : hosts)
        targets += "," + QByteArray::fromStdString(host->target());
    all.emplace_back("CORVEX_QUARN_TARGETS", targets);
    for (const auto &setting : all)
        qputenv(setting.first, setting.second);
    QUARN_Stop();
    m_marker->forgetLibrary();
    for (Host *host : hosts)
        host->forgetLibrary();
    // The settings stay: a request reads them too.
    return QUARN_Start_V40(&onReport, 1, nullptr) >= 1
        && QTest::qWaitFor(
               [&] {
                   return m_marker->knowsLibrary() && std::all_of(hosts.begin(), hosts.end(), [](const Host *host) {
                              return host->knowsLibrary();
                          });
               },
               int(TestTime::bound(10000)));
}

QUARN_DEVICE_INFO_V40 TestDiscoveryAttack::markerRecord() const
{
    return deviceRecord(kMarkerSerial, kMarkerMac, ("Marker" + std::to_string(m_markerVariant)).c_str());
}

bool TestDiscoveryAttack::settled()
{
    // Sent again, changed each time, while a flood may have filled the library's socket.
    const int before = markerReports();
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(TestTime::bound(10000));
    while (Clock::now() < end) {
        ++m_markerVariant;
        if (!m_marker->announce(markerRecord(), MarkerKey))
            return false;
        if (QTest::qWaitFor([&] { return markerReports() > before; }, 500))
            return true;
    }
    return false;
}

// How a text travels in the announce: as the protocol writes it, as the whole zero-padded field, or with bytes
// after its terminator.
enum class Encoding { Text, PaddedField, JunkAfterZero };
Q_DECLARE_METATYPE(Encoding)

void TestDiscoveryAttack::oddTextsReachOnlyTheirDevice_data()
{
    QTest::addColumn<QByteArray>("serial");
    QTest::addColumn<QByteArray>("mac");
    QTest::addColumn<Encoding>("encoding");
    const QByteArray mac("02:ab:cd:00:00:10");
    const QByteArray serial("QA000001");
    const std::pair<const char *, Encoding> encodings[] = {{"text", Encoding::Text},
                                                           {"padded field", Encoding::PaddedField},
                                                           {"junk after zero", Encoding::JunkAfterZero}};
    const std::pair<const char *, QByteArray> serials[] = {{"plain", serial},
                                                           {"full field, no zero", QByteArray(48, 'S')},
                                                           {"47 bytes", QByteArray(47, 'S')},
                                                           {"invisible character",
                                                            "QA\xE2\x80\x8B"
                                                            "000001"},
                                                           {"byte 0xFF",
                                                            "QA\xFF"
                                                            "000001"},
                                                           {"control byte",
                                                            "QA\x01"
                                                            "000001"},
                                                           {"trailing space", "QA000001 "},
                                                           {"empty", ""}};
    for (const auto &s : serials) {
        for (const auto &e : encodings)
            QTest::addRow("serial %s, %s", s.first, e.first) << s.second << mac << e.second;
    }
    const std::pair<const char *, QByteArray> macs[] = {{"full field, no zero", "02:AB:cd:00:00:10:Ef"},
                                                        {"Latin capital", "02:ab:cd:00:00:1\xC4"},
                                                        {"UTF-8 capital", "02:ab:cd:00:00:1\xC3\x84"},
                                                        {"byte 0xFF", "02:ab:cd:00:00:1\xFF"},
                                                        {"capitals", "02:AB:CD:00:00:10"}};
    for (const auto &m : macs) {
        for (const auto &e : encodings)
            QTest::addRow("MAC %s, %s", m.first, e.first) << serial << m.second << e.second;
    }
}

// The device announces a serial or MAC with odd bytes; an impostor answers every targeted inquiry for whatever was
// asked with its own key. The device is reached by its serial and by its MAC in both letter cases: had the library
// looked for another text than it stored, the impostor's answer would have been the only one. Then the impostor
// announces the same serial under another MAC: both requests are refused.
void TestDiscoveryAttack::oddTextsReachOnlyTheirDevice()
{
    QFETCH(QByteArray, serial);
    QFETCH(QByteArray, mac);
    QFETCH(Encoding, encoding);
    const QUARN_DEVICE_INFO_V40 device = deviceRecord(serial.toStdString(), mac.toStdString());
    Host real({RealKey});
    Host fake({FakeKey});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    Host::Targeted own;
    own.record = device;
    own.key = RealKey;
    own.delayMs = 20;
    real.answerTargeted(own);
    Host::Targeted echo;
    echo.echo = true;
    echo.record = deviceRecord("QZFAKE01", "02:ee:00:00:00:01");
    echo.key = FakeKey;
    fake.answerTargeted(echo);
    QVERIFY(start({&real, &fake}));

    QuarnWire::Message announce = announceMessage(device, RealKey, 0);
    for (uint16_t tag : {kSerialTag, kMacTag}) {
        std::string *value = fieldOf(announce, tag);
        const size_t width = tag == kSerialTag ? sizeof(device.serialNumber) : sizeof(device.macAddress);
        if (!value || value->size() >= width - 3)
            continue;
        if (encoding == Encoding::PaddedField)
            value->resize(width, '\0');
        else if (encoding == Encoding::JunkAfterZero)
            *value += std::string("\0XY", 3);
    }
    QVERIFY(real.send(announce));
    QVERIFY(settled());

    const std::string serialText = QuarnWire::fieldText(device.serialNumber);
    const std::string macText = QuarnWire::fieldText(device.macAddress);
    const std::vector<std::pair<bool, std::string>> targets = {
        {true, serialText}, {false, macText}, {false, lowerCase(macText)}, {false, upperCase(macText)}};
    for (const auto &target : targets) {
        const Outcome outcome = ask(target.first, target.second);
        QVERIFY2(outcome.openedKey != FakeKey, describe(outcome));
        // A request names the device by a text; an empty serial names nothing.
        if (target.first && target.second.empty())
            QVERIFY2(outcome.error == QUARN_ERROR_PARAMETER || outcome.openedKey == RealKey, describe(outcome));
        else
            QVERIFY2(outcome.error == 0 && outcome.openedKey == RealKey,
                     describe(outcome) + " for " + QByteArray::fromStdString(target.second).toHex());
    }
    QCOMPARE(fake.requests(), 0);

    QVERIFY(fake.announce(deviceRecord(serialText, "02:ee:00:00:00:02"), FakeKey));
    QVERIFY(settled());
    for (const auto &target : targets) {
        if (target.first && target.second.empty())
            continue;
        const Outcome outcome = ask(target.first, target.second);
        QVERIFY2(outcome.error == QUARN_ERROR_ANOTHER_ANSWERS && outcome.openedKey < 0, describe(outcome));
    }
    QCOMPARE(fake.requests(), 0);
}

// Which field the impostor sends twice: its own text first and the device's second, or the other way round.
enum class Twice { SerialDeviceFirst, SerialImpostorFirst, MacDeviceFirst, MacImpostorFirst, KeyImpostorFirst };
Q_DECLARE_METATYPE(Twice)

void TestDiscoveryAttack::fieldsSentTwiceCountOnce_data()
{
    QTest::addColumn<Twice>("twice");
    QTest::newRow("serial: the device's, then another") << Twice::SerialDeviceFirst;
    QTest::newRow("serial: another, then the device's") << Twice::SerialImpostorFirst;
    QTest::newRow("MAC: the device's, then another") << Twice::MacDeviceFirst;
    QTest::newRow("MAC: another, then the device's") << Twice::MacImpostorFirst;
    QTest::newRow("key: the impostor's, then the device's") << Twice::KeyImpostorFirst;
}

// The first field of a tag counts: the list shows it, so the table must hold it too. An impostor whose row shows
// the device's serial (or MAC) while the library heard another would receive a request meant for the device.
void TestDiscoveryAttack::fieldsSentTwiceCountOnce()
{
    QFETCH(Twice, twice);
    const std::string serial = "QA000002";
    const std::string mac = "02:ab:cd:00:00:20";
    const std::string otherSerial = "QZOTHER1";
    const std::string otherMac = "02:ee:00:00:00:20";
    Host real({RealKey});
    Host fake({FakeKey});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    QVERIFY(start({&real, &fake}));
    QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));

    const bool serialTwice = twice == Twice::SerialDeviceFirst || twice == Twice::SerialImpostorFirst;
    const bool deviceFirst = twice == Twice::SerialDeviceFirst || twice == Twice::MacDeviceFirst;
    // The impostor's own MAC (or serial) with the device's serial (or MAC) and one other in the same field.
    QuarnWire::Message copy = announceMessage(
        serialTwice ? deviceRecord(serial, otherMac) : deviceRecord(otherSerial, mac), FakeKey, 0);
    if (twice == Twice::KeyImpostorFirst) {
        copy = announceMessage(deviceRecord(serial, otherMac), FakeKey, 0);
        copy.add(QuarnWire::TagDeviceKey, g_keys[RealKey].publicKey());
    } else {
        const uint16_t tag = serialTwice ? kSerialTag : kMacTag;
        const std::string device = serialTwice ? serial : mac;
        const std::string other = serialTwice ? "QZOTHER2" : "02:ee:00:00:00:21";
        *fieldOf(copy, tag) = deviceFirst ? device : other;
        QuarnWire::Field second;
        second.tag = tag;
        second.value = deviceFirst ? other : device;
        copy.fields.push_back(second);
    }
    QVERIFY(fake.send(copy));
    QVERIFY(settled());
    // The row the impostor made names the device's serial (or MAC) when that came first: the user may pick it.
    // When the device's text came second, the impostor's row is its own device: only the device is asked for.
    std::vector<std::pair<bool, std::string>> targets = {{true, serial}, {false, mac}};
    const bool rowNamesTheDevice = deviceFirst || twice == Twice::KeyImpostorFirst;
    // The impostor's other text: its MAC when the serial is the device's, else its serial.
    const bool copyHasTheSerial = serialTwice || twice == Twice::KeyImpostorFirst;
    if (rowNamesTheDevice)
        targets.emplace_back(!copyHasTheSerial, copyHasTheSerial ? otherMac : otherSerial);
    for (const auto &target : targets) {
        const Outcome outcome = ask(target.first, target.second);
        const QByteArray what = describe(outcome) + " for " + target.second.c_str();
        QVERIFY2(outcome.openedKey != FakeKey, what);
        if (rowNamesTheDevice)
            QVERIFY2(outcome.error == QUARN_ERROR_ANOTHER_ANSWERS, what);
        else
            QVERIFY2(outcome.openedKey == RealKey || outcome.error == QUARN_ERROR_ANOTHER_ANSWERS, what);
    }
    QCOMPARE(fake.requests(), 0);
}

// How a host keeps speaking for the device: the kind of datagram it sends again and again.
enum class Path {
    Announce,
    Answer,
    Goodbye,
    RecordChange,
    DroppedRecord,
    DroppedDescription,
    ChangeToDropped,
    EveryFlag,
    TwoPorts,
    MacInCapitals,
    ListedSecond
};
Q_DECLARE_METATYPE(Path)

// The device and an impostor with the device's serial and MAC are both heard; then one of them alone keeps
// speaking, only through one kind of datagram, for longer than the offline time, while the other is silent. Every
// kind of datagram keeps the serial and MAC heard with both keys, so every request is refused. Had a kind of datagram
// not kept them, they would have left the table and the request would look for the device and time out. Each kind,
// spoken by the device and by the impostor, runs at once beside the others under a serial and MAC of its own.
void TestDiscoveryAttack::everyDatagramKeepsItsKeyHeard()
{
    constexpr int kOfflineMs = 400;
    const std::pair<const char *, Path> paths[] = {{"announces", Path::Announce},
                                                   {"answers", Path::Answer},
                                                   {"goodbyes", Path::Goodbye},
                                                   {"record changes", Path::RecordChange},
                                                   {"records the plug-in drops", Path::DroppedRecord},
                                                   {"descriptions the plug-in drops", Path::DroppedDescription},
                                                   {"changes to and from a dropped record", Path::ChangeToDropped},
                                                   {"every flag bit set", Path::EveryFlag},
                                                   {"two ports", Path::TwoPorts},
                                                   {"MAC in capitals", Path::MacInCapitals},
                                                   {"after the other key was listed", Path::ListedSecond}};
    struct Case
    {
        const char *name;
        Path path;
        bool deviceOnPath; // else the impostor speaks that way and the device falls silent
        std::string serial;
        std::string mac;
    };
    std::vector<Case> cases;
    for (const auto &path : paths) {
        for (bool deviceOnPath : {true, false}) {
            char mac[32];
            std::snprintf(mac, sizeof(mac), "02:ab:cd:03:00:%02x", unsigned(cases.size()));
            cases.push_back({path.first, path.second, deviceOnPath, "QA03" + std::to_string(10 + cases.size()), mac});
        }
    }
    Host real({RealKey});
    Host fake({FakeKey});
    Host second({});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    QVERIFY(second.open());
    QVERIFY(start({&real, &fake, &second},
                  {{"CORVEX_QUARN_OFFLINE_MS", QByteArray::number(kOfflineMs)}, {"CORVEX_QUARN_TIMEOUT_MS", "300"}}));
    // Both keys heard; the host on the path listed first, unless the path is being listed second.
    for (const Case &c : cases) {
        const bool pathFirst = c.path != Path::ListedSecond;
        for (bool realFirst : {c.deviceOnPath == pathFirst, c.deviceOnPath != pathFirst})
            QVERIFY((realFirst ? real : fake).announce(deviceRecord(c.serial, c.mac), realFirst ? RealKey : FakeKey));
        QVERIFY(settled());
    }

    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(3 * kOfflineMs);
    for (int turn = 0; Clock::now() < end; ++turn) {
        for (const Case &c : cases) {
            QUARN_DEVICE_INFO_V40 record = deviceRecord(c.serial, c.mac, turn % 2 ? "Camera1" : "Camera0");
            uint16_t flags = 0;
            Host *from = c.deviceOnPath ? &real : &fake;
            switch (c.path) {
            case Path::Announce:
            case Path::ListedSecond:
                record = deviceRecord(c.serial, c.mac);
                break;
            case Path::Answer:
                record = deviceRecord(c.serial, c.mac);
                flags = QuarnWire::FlagAnswer;
                break;
            case Path::Goodbye:
                flags = QuarnWire::FlagGoodbye;
                break;
            case Path::RecordChange:
                break;
            case Path::DroppedRecord:
                record.acceptanceValue = 2;
                break;
            case Path::DroppedDescription:
                std::snprintf(record.description, sizeof(record.description), "KZP%d", turn % 2);
                break;
            case Path::ChangeToDropped:
                record.acceptanceValue = turn % 2 ? 2 : 0;
                break;
            case Path::EveryFlag:
                flags = 0xffff;
                break;
            case Path::TwoPorts:
                from = turn % 2 ? &second : from;
                break;
            case Path::MacInCapitals:
                record = deviceRecord(c.serial, upperCase(c.mac));
                break;
            }
            QVERIFY(from->announce(record, c.deviceOnPath ? RealKey : FakeKey, flags));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    QVERIFY(settled());
    for (const Case &c : cases) {
        for (const auto &target : std::vector<std::pair<bool, std::string>>{{true, c.serial}, {false, c.mac}}) {
            const Outcome outcome = ask(target.first, target.second);
            QVERIFY2(outcome.error == QUARN_ERROR_ANOTHER_ANSWERS && outcome.openedKey < 0,
                     describe(outcome) + " for " + (c.deviceOnPath ? "the device" : "the impostor") + " by " + c.name
                         + ", asked by " + (target.first ? "serial" : "MAC"));
        }
    }
    QCOMPARE(real.requests() + fake.requests() + second.requests(), 0);
}

void TestDiscoveryAttack::aPairBackAfterSilenceCountsAgain_data()
{
    QTest::addColumn<bool>("macBack"); // else the serial comes back
    QTest::newRow("the device's MAC with the impostor's key, back") << true;
    QTest::newRow("the impostor's serial, back") << false;
}

// The impostor's row names its own serial with the device's MAC. One of its two pairs falls silent for longer than
// the offline time while the other stays heard, then the first comes back: it counts again, so the impostor's
// serial stays refused (its key is heard with a MAC another key holds) and so does the device's MAC.
void TestDiscoveryAttack::aPairBackAfterSilenceCountsAgain()
{
    QFETCH(bool, macBack);
    constexpr int kOfflineMs = 400;
    const std::string serial = "QA00000B";
    const std::string mac = "02:ab:cd:00:00:b0";
    const std::string fakeSerial = "QZFAKE0B";
    Host real({RealKey});
    Host fake({FakeKey});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    QVERIFY(start({&real, &fake}, {{"CORVEX_QUARN_OFFLINE_MS", QByteArray::number(kOfflineMs)}}));
    QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
    QVERIFY(fake.announce(deviceRecord(fakeSerial, mac), FakeKey));
    QVERIFY(settled());
    // Only one of the two pairs stays heard: the MAC under another serial, or the serial under another MAC.
    const QUARN_DEVICE_INFO_V40 keeping = macBack ? deviceRecord(fakeSerial, "02:ee:00:00:00:b0")
                                                  : deviceRecord("QZFAKE0C", mac);
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(2 * kOfflineMs);
    while (Clock::now() < end) {
        QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
        QVERIFY(fake.announce(keeping, FakeKey));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    QVERIFY(fake.announce(deviceRecord(fakeSerial, mac), FakeKey));
    QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
    QVERIFY(settled());
    for (const auto &target : std::vector<std::pair<bool, std::string>>{{true, fakeSerial}, {false, mac}}) {
        const Outcome outcome = ask(target.first, target.second);
        QVERIFY2(outcome.error == QUARN_ERROR_ANOTHER_ANSWERS && outcome.openedKey < 0,
                 describe(outcome) + " for " + target.second.c_str());
    }
    QCOMPARE(real.requests() + fake.requests(), 0);
}

void TestDiscoveryAttack::aFullTableKeepsRefusing_data()
{
    QTest::addColumn<int>("room"); // pairs left free in the table before the device speaks
    QTest::newRow("no room") << 0;
    QTest::newRow("room for one pair") << 1;
}

// A table of 3 devices holds 12 pairs. The impostor speaks first for the device's serial and MAC and fills the table
// with goodbyes (they take no place in the list) but for `room` pairs, and keeps all of it heard. The device then
// announces again and again: at least one of its pairs finds no room, so the device is refused for as long as that
// goes on, however long: the refusal says its serial or MAC lacked room, or (the serial, when it found room for the
// device's key) that another key answers for it. When the impostor falls silent its fillers go and the device's pairs
// find room; its serial and MAC, still heard, keep the impostor's key beside the device's, so the device is refused
// as contested until the user refreshes, and reached then.
void TestDiscoveryAttack::aFullTableKeepsRefusing()
{
    QFETCH(int, room);
    constexpr int kOfflineMs = 400;
    constexpr int kPairs = 12;
    const std::string serial = "QA000004";
    const std::string mac = "02:ab:cd:00:00:40";
    Host real({RealKey});
    Host fake({FakeKey});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    Host::Targeted own;
    own.record = deviceRecord(serial, mac);
    own.key = RealKey;
    real.answerTargeted(own);
    QVERIFY(start({&real, &fake},
                  {{"CORVEX_QUARN_OFFLINE_MS", QByteArray::number(kOfflineMs)}, {"CORVEX_QUARN_MAX_DEVICES", "3"}}));
    QVERIFY(settled()); // the marker's two pairs
    // The copy's two pairs, then fillers: the first brings two pairs, every further one one (a new MAC).
    std::vector<QUARN_DEVICE_INFO_V40> sent{deviceRecord(serial, mac)};
    for (int pairs = 4; pairs < kPairs - room; pairs += pairs == 4 ? 2 : 1)
        sent.push_back(deviceRecord("QZFILLER", "02:ee:00:00:01:" + std::to_string(10 + int(sent.size()))));
    const auto impostorSpeaks = [&] {
        bool ok = fake.announce(sent[0], FakeKey);
        for (size_t i = 1; i < sent.size(); ++i)
            ok = ok && fake.announce(sent[i], FillerKey, QuarnWire::FlagGoodbye);
        return ok;
    };
    QVERIFY(impostorSpeaks());
    QVERIFY(settled());

    const Clock::time_point start = Clock::now();
    for (int check = 0; check < 3; ++check) {
        const Clock::time_point next = start + std::chrono::milliseconds(kOfflineMs * (2 * check + 1) / 2);
        while (Clock::now() < next) {
            QVERIFY(impostorSpeaks());
            QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
            QVERIFY(m_marker->announce(markerRecord(), MarkerKey));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        QVERIFY(settled());
        // With room for one pair the device's serial takes it and holds both keys (contested); the MAC lost a key.
        for (const auto &target : std::vector<std::pair<bool, std::string>>{{true, serial}, {false, mac}}) {
            const Outcome outcome = ask(target.first, target.second);
            const int wanted = target.first && room > 0 ? QUARN_ERROR_ANOTHER_ANSWERS : QUARN_ERROR_TOO_MANY_ANSWERS;
            QVERIFY2(outcome.error == wanted && outcome.openedKey < 0,
                     describe(outcome) + " at check " + QByteArray::number(check));
        }
    }
    QCOMPARE(real.requests() + fake.requests(), 0);

    // The impostor falls silent; the device keeps announcing: once nothing has been turned away for the offline
    // time the table is no longer full, but the impostor's key stays with the serial and MAC the device keeps heard.
    const Clock::time_point quiet = Clock::now() + std::chrono::milliseconds(3 * kOfflineMs);
    while (Clock::now() < quiet) {
        QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
        QVERIFY(settled());
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const Outcome contested = ask(true, serial);
    QVERIFY2(contested.error == QUARN_ERROR_ANOTHER_ANSWERS && contested.openedKey < 0, describe(contested));
    QCOMPARE(QUARN_Clearup(), 1);
    QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
    QVERIFY(settled());
    const Outcome reached = ask(true, serial);
    QVERIFY2(reached.error == 0 && reached.openedKey == RealKey, describe(reached));
}

// While a request locates its device: how the impostor answers, and what else happens.
enum class Locate { AnswersFirst, AnswerForAnotherFirst, RefreshBetween, RefreshAfterBoth };
Q_DECLARE_METATYPE(Locate)

void TestDiscoveryAttack::locatingListensLongEnough_data()
{
    QTest::addColumn<Locate>("locate");
    QTest::addColumn<bool>("bySerial");
    for (bool bySerial : {true, false}) {
        const char *by = bySerial ? "by serial" : "by MAC";
        QTest::addRow("impostor answers first, %s", by) << Locate::AnswersFirst << bySerial;
        QTest::addRow("an answer for another device first, %s", by) << Locate::AnswerForAnotherFirst << bySerial;
        QTest::addRow("Refresh between the answers, %s", by) << Locate::RefreshBetween << bySerial;
        QTest::addRow("Refresh after both answers, %s", by) << Locate::RefreshAfterBoth << bySerial;
    }
}

// Nobody has been heard for the device: the request asks for it. The impostor answers first; the device answers
// within a quarter of the request's time after it, so both keys are heard and the request is refused. An answer
// for another device, sent before, does not start that quarter early. A Refresh between the two answers, or after
// both, forgets what came before it: the request goes to the device or nowhere, never to the impostor.
void TestDiscoveryAttack::locatingListensLongEnough()
{
    QFETCH(Locate, locate);
    QFETCH(bool, bySerial);
    constexpr int kTimeoutMs = 1600; // a quarter: 400 ms
    const std::string serial = "QA000005";
    const std::string mac = "02:ab:cd:00:00:50";
    Host real({RealKey});
    Host fake({FakeKey});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    Host::Targeted own;
    own.record = deviceRecord(serial, mac);
    own.key = RealKey;
    Host::Targeted echo;
    echo.echo = true;
    echo.record = deviceRecord(serial, "02:ee:00:00:00:50");
    echo.key = FakeKey;
    switch (locate) {
    case Locate::AnswersFirst:
        own.delayMs = 250;
        break;
    case Locate::AnswerForAnotherFirst:
        // The other answer at 0, the impostor's at 250 ms, the device's 250 ms after that: past a quarter from the
        // first answer, within one from the impostor's.
        echo.before = deviceRecord("QZOTHER5", "02:ee:00:00:00:51");
        echo.delayMs = 250;
        own.delayMs = 500;
        break;
    case Locate::RefreshBetween:
        own.delayMs = 250;
        break;
    case Locate::RefreshAfterBoth:
        own.delayMs = 50;
        break;
    }
    real.answerTargeted(own);
    fake.answerTargeted(echo);
    QVERIFY(start({&real, &fake}, {{"CORVEX_QUARN_TIMEOUT_MS", QByteArray::number(kTimeoutMs)}}));
    std::thread refresh;
    if (locate == Locate::RefreshBetween || locate == Locate::RefreshAfterBoth)
        refresh = std::thread([locate] {
            std::this_thread::sleep_for(std::chrono::milliseconds(locate == Locate::RefreshBetween ? 120 : 200));
            QUARN_Clearup();
        });
    const Outcome outcome = ask(bySerial, bySerial ? serial : mac);
    if (refresh.joinable())
        refresh.join();
    QVERIFY2(outcome.openedKey != FakeKey, describe(outcome));
    if (locate == Locate::RefreshBetween)
        QVERIFY2(outcome.openedKey == RealKey || outcome.error == QUARN_ERROR_TIMEOUT, describe(outcome));
    else if (locate != Locate::RefreshAfterBoth)
        QVERIFY2(outcome.error == QUARN_ERROR_ANOTHER_ANSWERS, describe(outcome));
    QCOMPARE(fake.requests(), 0);
}

// Every call that carries a secret (and the key request), by the serial or MAC it names.
enum class Call {
    Activate,
    ResetByKey,
    ResetDefault,
    KeyRequest,
    GuidExport,
    WriteQuestions,
    CloudSwitch,
    CloudCode,
    NetworkChange
};
Q_DECLARE_METATYPE(Call)

namespace {

int call(Call which, const std::string &serial, const std::string &mac)
{
    int result = 0;
    switch (which) {
    case Call::Activate:
        result = QUARN_ActivateDevice(serial.c_str(), kPassword);
        break;
    case Call::ResetByKey: {
        auto param = std::make_unique<QuarnResetParam>();
        std::memset(param.get(), 0, sizeof(QuarnResetParam));
        param->size = sizeof(QuarnResetParam);
        param->resetMode = QUARN_RESET_TYPED_KEY;
        std::snprintf(param->newPassword, sizeof(param->newPassword), "New12345xyz");
        std::snprintf(param->key, sizeof(param->key), "0123456789abcdef0123456789abcdef");
        char output[256] = {};
        result = QUARN_ResetPasswd_V40(serial.c_str(), param.get(), output);
        break;
    }
    case Call::ResetDefault:
        result = QUARN_ResetDefaultPasswd(serial.c_str(), "RESET-CODE");
        break;
    case Call::KeyRequest: {
        QuarnKeyRequest output{};
        result = QUARN_GetDeviceConfig(serial.c_str(), QUARN_CONFIG_KEY_REQUEST, nullptr, 0, &output, sizeof(output));
        break;
    }
    case Call::GuidExport: {
        QuarnGuidExportParam input{};
        std::snprintf(input.password, sizeof(input.password), "%s", kPassword);
        QuarnGuidExportReply output{};
        output.size = sizeof(output);
        result = QUARN_GetDeviceConfig(serial.c_str(), QUARN_CONFIG_GUID_EXPORT, &input, sizeof(input), &output,
                                       sizeof(output));
        break;
    }
    case Call::WriteQuestions: {
        auto input = std::make_unique<QuarnSecurityQuestionParam>();
        std::memset(input.get(), 0, sizeof(QuarnSecurityQuestionParam));
        input->size = sizeof(QuarnSecurityQuestionParam);
        for (int q = 0; q < 3; ++q) {
            input->entries[q].questionId = q + 1;
            input->entries[q].isSet = 1;
            std::snprintf(input->entries[q].answer, sizeof(input->entries[q].answer), "answer %d", q);
        }
        std::snprintf(input->password, sizeof(input->password), "%s", kPassword);
        result = QUARN_SetDeviceConfig(serial.c_str(), QUARN_COMMAND_SECURITY_QUESTIONS, input.get(),
                                       sizeof(QuarnSecurityQuestionParam), nullptr, 0);
        break;
    }
    case Call::CloudSwitch: {
        QuarnTessioEnableParam input{};
        input.size = sizeof(input);
        input.enable = 1;
        std::snprintf(input.password, sizeof(input.password), "%s", kPassword);
        result = QUARN_SetDeviceConfig(serial.c_str(), QUARN_COMMAND_TESSIO_ENABLE, &input, sizeof(input), nullptr, 0);
        break;
    }
    case Call::CloudCode: {
        QuarnTessioCodeParam input{};
        input.size = sizeof(input);
        std::memcpy(input.verificationCode, "ABC123", 6);
        std::snprintf(input.password, sizeof(input.password), "%s", kPassword);
        result = QUARN_SetDeviceConfig(serial.c_str(), QUARN_COMMAND_TESSIO_CODE, &input, sizeof(input), nullptr, 0);
        break;
    }
    case Call::NetworkChange:
        return request(false, mac);
    }
    return result >= 1 ? 0 : QUARN_GetLastError();
}

} // namespace

void TestDiscoveryAttack::everyCallKeepsTheRule_data()
{
    QTest::addColumn<Call>("which");
    const std::pair<const char *, Call> calls[] = {
        {"activation", Call::Activate},          {"reset by key", Call::ResetByKey},
        {"default restore", Call::ResetDefault}, {"key request", Call::KeyRequest},
        {"GUID export", Call::GuidExport},       {"security questions", Call::WriteQuestions},
        {"cloud service", Call::CloudSwitch},    {"cloud code", Call::CloudCode},
        {"network change", Call::NetworkChange}};
    for (const auto &c : calls)
        QTest::addRow("%s", c.first) << c.second;
}

// Each call, three ways: the device alone is reached (its reply may not fit the call: only who opened it counts);
// with a copy of its serial under another MAC heard, it is refused; and with nothing heard, the impostor answers
// the call's inquiry first and the device soon after: refused.
void TestDiscoveryAttack::everyCallKeepsTheRule()
{
    QFETCH(Call, which);
    const std::string serial = "QA000009";
    const std::string mac = "02:ab:cd:00:00:90";
    Host real({RealKey});
    Host fake({FakeKey});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    Host::Targeted own;
    own.record = deviceRecord(serial, mac);
    own.key = RealKey;
    own.delayMs = 100;
    real.answerTargeted(own);
    Host::Targeted echo;
    echo.echo = true;
    echo.record = deviceRecord(serial, "02:ee:00:00:00:90");
    echo.key = FakeKey;
    QVERIFY(start({&real, &fake}));

    QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
    QVERIFY(settled());
    int before = g_opened[RealKey];
    const int alone = call(which, serial, mac);
    QVERIFY2(g_opened[RealKey] == before + 1, qPrintable(QString::number(alone)));

    QVERIFY(fake.announce(deviceRecord(serial, "02:ee:00:00:00:91"), FakeKey));
    QVERIFY(settled());
    QCOMPARE(call(which, serial, mac), int(QUARN_ERROR_ANOTHER_ANSWERS));

    QCOMPARE(QUARN_Clearup(), 1);
    fake.answerTargeted(echo);
    before = g_opened[RealKey];
    QCOMPARE(call(which, serial, mac), int(QUARN_ERROR_ANOTHER_ANSWERS));
    QCOMPARE(g_opened[RealKey].load(), before);
    QCOMPARE(fake.requests(), 0);
}

// Stopping and starting discovery is no Refresh: the device heard before the stop still holds its serial, so a
// copy heard after the start is refused.
void TestDiscoveryAttack::stopAndStartKeepWhatWasHeard()
{
    const std::string serial = "QA00000A";
    const std::string mac = "02:ab:cd:00:00:a0";
    Host real({RealKey});
    Host fake({FakeKey});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    QVERIFY(start({&real, &fake}));
    QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
    QVERIFY(settled());
    QVERIFY(start({&real, &fake}));
    QVERIFY(fake.announce(deviceRecord(serial, "02:ee:00:00:00:a0"), FakeKey));
    QVERIFY(fake.announce(deviceRecord("QZCOPY0A", upperCase(mac)), FakeKey));
    QVERIFY(settled());
    for (const auto &target : std::vector<std::pair<bool, std::string>>{{true, serial}, {false, mac}}) {
        const Outcome outcome = ask(target.first, target.second);
        QVERIFY2(outcome.error == QUARN_ERROR_ANOTHER_ANSWERS && outcome.openedKey < 0, describe(outcome));
    }
    QCOMPARE(fake.requests() + real.requests(), 0);
}

// Devices with keys of their own are asked from many threads at once, by serial and by MAC in random letter case,
// while an impostor keeps copying two of them under other MACs and serials, a forger sends the third one's own
// serial and MAC with its copied key (and goodbyes) from another port, and fillers come and go. The impostor never
// opens a request; the copied devices are refused; the fourth is always reached; the third is reached or its
// request goes to the forger, who cannot open it.
void TestDiscoveryAttack::requestsInParallelWithAnnounces()
{
    constexpr int kDevices = 4;
    constexpr int kThreads = 16;
    constexpr int kRequestsEach = 12;
    const auto serialOf = [](int d) { return "QP00000" + std::to_string(d); };
    const auto macOf = [](int d) { return "02:ab:cd:00:01:0" + std::to_string(d); };
    const auto keyOf = [](int d) { return 4 + d; };
    std::vector<std::unique_ptr<Host>> devices;
    std::vector<Host *> hosts;
    for (int d = 0; d < kDevices; ++d) {
        devices.push_back(std::make_unique<Host>(std::vector<int>{keyOf(d)}));
        QVERIFY(devices.back()->open());
        hosts.push_back(devices.back().get());
    }
    Host fake({FakeKey});
    Host forger({});
    QVERIFY(fake.open());
    QVERIFY(forger.open());
    hosts.push_back(&fake);
    hosts.push_back(&forger);
    QVERIFY(start(hosts, {{"CORVEX_QUARN_TIMEOUT_MS", "600"}}));
    for (int d = 0; d < kDevices; ++d)
        QVERIFY(devices[size_t(d)]->announce(deviceRecord(serialOf(d), macOf(d)), keyOf(d)));
    QVERIFY(fake.announce(deviceRecord(serialOf(0), "02:ee:00:00:01:00"), FakeKey));
    QVERIFY(fake.announce(deviceRecord("QZCOPY01", upperCase(macOf(1))), FakeKey));
    QVERIFY(settled());

    std::atomic<bool> stop{false};
    std::thread noise([&] {
        for (int turn = 0; !stop; ++turn) {
            for (int d = 0; d < kDevices; ++d)
                devices[size_t(d)]->announce(deviceRecord(serialOf(d), macOf(d), turn % 2 ? "Camera1" : "Camera0"),
                                             keyOf(d));
            fake.announce(deviceRecord(serialOf(0), "02:ee:00:00:01:00"), FakeKey,
                          turn % 3 ? 0 : QuarnWire::FlagGoodbye);
            fake.announce(deviceRecord("QZCOPY01", upperCase(macOf(1))), FakeKey);
            forger.announce(deviceRecord(serialOf(2), macOf(2)), keyOf(2), turn % 2 ? 0 : QuarnWire::FlagGoodbye);
            fake.announce(
                deviceRecord("QZFILL" + std::to_string(turn % 50), "02:ee:00:02:00:" + std::to_string(turn % 50)),
                FillerKey, QuarnWire::FlagGoodbye);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    std::mutex failuresMutex;
    QStringList failures;
    std::vector<std::thread> askers;
    for (int t = 0; t < kThreads; ++t) {
        askers.emplace_back([&, t] {
            std::mt19937 random(unsigned(t + 1));
            for (int i = 0; i < kRequestsEach; ++i) {
                const int d = int(random() % kDevices);
                const bool bySerial = random() % 2 == 0;
                const std::string mac = random() % 2 ? upperCase(macOf(d)) : macOf(d);
                const int error = request(bySerial, bySerial ? serialOf(d) : mac);
                const bool expected = d < 2 ? error == QUARN_ERROR_ANOTHER_ANSWERS
                    : d == 3                ? error == 0
                                            : error == 0 || error == QUARN_ERROR_TIMEOUT;
                if (!expected) {
                    std::lock_guard<std::mutex> lock(failuresMutex);
                    failures << QStringLiteral("device %1 by %2: error %3")
                                    .arg(d)
                                    .arg(bySerial ? "serial" : "MAC")
                                    .arg(error);
                }
            }
        });
    }
    for (std::thread &asker : askers)
        asker.join();
    stop = true;
    noise.join();
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1String("; "))));
    QCOMPARE(g_opened[FakeKey].load(), 0);
    QCOMPARE(fake.requests(), 0);
    QCOMPARE(devices[0]->requests() + devices[1]->requests(), 0);
    QVERIFY(g_opened[size_t(keyOf(3))] > 0);
}

// The device's public key, copied by a forger under thousands of serials and MACs (goodbyes: no place in the list),
// one of them also heard with another key, as is one of the thousands of serials. A request for the device by
// serial or MAC is refused; its cost does not grow with the copies: the same request for a key heard with one
// other serial and MAC costs about as much in the same run.
void TestDiscoveryAttack::aCopiedKeyCostsNoWalk()
{
    const int copies = std::max(1000,
                                qEnvironmentVariableIntValue("CORVEX_ATTACK_COPIES") > 0
                                    ? qEnvironmentVariableIntValue("CORVEX_ATTACK_COPIES")
                                    : 20000);
    constexpr int kRequests = 400;
    Host forger({});
    QVERIFY(forger.open());
    QVERIFY(start({&forger}));
    const auto copyMac = [](int key, int i) {
        char text[20];
        std::snprintf(text, sizeof(text), "f%d:cc:%02x:%02x:%02x:00", key, (i >> 16) & 0xff, (i >> 8) & 0xff, i & 0xff);
        return std::string(text);
    };
    const auto copySerial = [](int key, int i) {
        return "QC" + std::to_string(key) + "-" + std::to_string(100000 + i);
    };
    // Key RealKey: the device and `copies` copies; key FillerKey: a device and one copy. The last copy of each (its
    // MAC and serial the greatest and the last heard) is also heard with the impostor's key.
    struct Case
    {
        int key;
        int copies;
        std::string serial;
        std::string mac;
    };
    const Case cases[] = {{RealKey, copies, "QA000006", "02:ab:cd:00:00:60"},
                          {FillerKey, 1, "QA000007", "02:ab:cd:00:00:70"}};
    for (const Case &c : cases) {
        QVERIFY(forger.announce(deviceRecord(c.serial, c.mac), c.key, QuarnWire::FlagGoodbye));
        for (int i = 0; i < c.copies; ++i) {
            QVERIFY(
                forger.announce(deviceRecord(copySerial(c.key, i), copyMac(c.key, i)), c.key, QuarnWire::FlagGoodbye));
            if (i % 500 == 499)
                QVERIFY(settled()); // keeps the library's socket from overflowing
        }
        QVERIFY(
            forger.announce(deviceRecord("QZFAKE06", copyMac(c.key, c.copies - 1)), FakeKey, QuarnWire::FlagGoodbye));
        QVERIFY(forger.announce(deviceRecord(copySerial(c.key, c.copies - 1), "02:ee:00:00:00:60"), FakeKey,
                                QuarnWire::FlagGoodbye));
    }
    QVERIFY(settled());

    // The fastest of a few rounds, alternating, so that the machine's load weighs on both alike.
    std::array<double, 2> fastest{1e18, 1e18};
    for (int round = 0; round < 5; ++round) {
        for (size_t c = 0; c < 2; ++c) {
            QElapsedTimer timer;
            timer.start();
            for (int i = 0; i < kRequests; ++i) {
                const bool bySerial = i % 2 == 0;
                QCOMPARE(request(bySerial, bySerial ? cases[c].serial : cases[c].mac),
                         int(QUARN_ERROR_ANOTHER_ANSWERS));
            }
            fastest[c] = std::min(fastest[c], double(timer.nsecsElapsed()) / 1e3 / kRequests);
        }
    }
    qInfo("us per refused request: key with %d copies %.1f, key with one copy %.1f", copies, fastest[0], fastest[1]);
    // A walk over the copies would cost hundreds of times the other.
    QVERIFY2(fastest[0] < 10 * fastest[1] + 20,
             qPrintable(QStringLiteral("%1 us against %2 us").arg(fastest[0]).arg(fastest[1])));
    QCOMPARE(forger.requests(), 0);
}

// A flood of announces, goodbyes and answers, each with a serial, MAC and key never seen before, into a small list
// and table: whatever the library's memory grows by in the first part, it grows no further in the second, five
// times as long. Afterwards (once the flood has fallen silent and a Refresh came) the device is reached.
void TestDiscoveryAttack::memoryStaysBoundedUnderAFlood()
{
    if (!PeakMemory::resetPeak() || PeakMemory::peakKib() < 0)
        QSKIP("the peak memory of the process cannot be measured here");
    constexpr int kOfflineMs = 300;
    const std::string serial = "QA000008";
    const std::string mac = "02:ab:cd:00:00:80";
    Host real({RealKey});
    Host fake({});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    QVERIFY(start({&real, &fake},
                  {{"CORVEX_QUARN_OFFLINE_MS", QByteArray::number(kOfflineMs)}, {"CORVEX_QUARN_MAX_DEVICES", "64"}}));
    std::mt19937 random(7);
    int sent = 0;
    const auto flood = [&](int count) {
        for (int i = 0; i < count; ++i, ++sent) {
            std::string key(32, '\0');
            for (char &c : key)
                c = char(random());
            QuarnWire::Message message;
            message.type = QuarnWire::MessageType::Announce;
            message.flags = sent % 3 == 0 ? QuarnWire::FlagGoodbye : sent % 3 == 1 ? QuarnWire::FlagAnswer : 0;
            char macText[20];
            std::snprintf(macText, sizeof(macText), "0a:%02x:%02x:%02x:%02x:00", (sent >> 24) & 0xff,
                          (sent >> 16) & 0xff, (sent >> 8) & 0xff, sent & 0xff);
            QuarnWire::recordToMessage(deviceRecord("QF" + std::to_string(sent) + std::string(30, 'x'), macText),
                                       message);
            message.add(QuarnWire::TagDeviceKey, key);
            if (!fake.send(message))
                return false;
            if (i % 400 == 399 && !settled())
                return false;
        }
        return settled();
    };
    QVERIFY(settled()); // the marker takes its place in the list before the flood
    const qint64 base = PeakMemory::peakKib();
    QVERIFY(flood(20000));
    const qint64 first = PeakMemory::peakKib() - base;
    QVERIFY(flood(100000));
    const qint64 second = PeakMemory::peakKib() - base - first;
    qInfo("peak growth: %lld KiB over the first 20000 datagrams, %lld KiB over the next 100000", first, second);
    QVERIFY2(second < 4096, qPrintable(QStringLiteral("%1 KiB more").arg(second)));

    std::this_thread::sleep_for(std::chrono::milliseconds(2 * kOfflineMs));
    // The device also answers the request's own inquiry: on a busy machine its announce may have aged past the short
    // offline time before the request asks, and the check is about memory, not about that time.
    Host::Targeted own;
    own.record = deviceRecord(serial, mac);
    own.key = RealKey;
    real.answerTargeted(own);
    QCOMPARE(QUARN_Clearup(), 1);
    QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
    QVERIFY(settled());
    const Outcome outcome = ask(true, serial);
    QVERIFY2(outcome.error == 0 && outcome.openedKey == RealKey, describe(outcome));
}

// The callback does not return while a flood of new devices and record changes comes in (the socket then fills and
// loopback drops the rest): what the library holds meanwhile grows no further over five times as many datagrams,
// and once the callback returns the device is reached.
void TestDiscoveryAttack::aBlockedCallbackKeepsMemoryBounded()
{
    if (!PeakMemory::resetPeak() || PeakMemory::peakKib() < 0)
        QSKIP("the peak memory of the process cannot be measured here");
    const std::string serial = "QA00000C";
    const std::string mac = "02:ab:cd:00:00:c0";
    Host real({RealKey});
    Host fake({});
    QVERIFY(real.open());
    QVERIFY(fake.open());
    QVERIFY(start({&real, &fake}, {{"CORVEX_QUARN_MAX_DEVICES", "1000"}}));
    QVERIFY(real.announce(deviceRecord(serial, mac), RealKey));
    QVERIFY(settled());
    g_blockReports = true;
    int sent = 0;
    const auto flood = [&](int count) {
        for (int i = 0; i < count; ++i, ++sent) {
            const int device = sent % 1500; // a third find no place in the list; every pair finds one in the table
            char macText[20];
            std::snprintf(macText, sizeof(macText), "0a:00:00:00:%02x:%02x", (device >> 8) & 0xff, device & 0xff);
            QUARN_DEVICE_INFO_V40 record = deviceRecord("QB" + std::to_string(device), macText);
            std::snprintf(record.startTime, sizeof(record.startTime), "%d", sent); // a change every time
            if (!fake.announce(record, FillerKey))
                return false;
            if (i % 200 == 199)
                std::this_thread::sleep_for(std::chrono::milliseconds(2)); // loopback drops what floods too fast
        }
        return true;
    };
    const qint64 base = PeakMemory::peakKib();
    QVERIFY(flood(20000));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const qint64 first = PeakMemory::peakKib() - base;
    QVERIFY(flood(100000));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const qint64 second = PeakMemory::peakKib() - base - first;
    g_blockReports = false;
    qInfo("callback blocked: peak growth %lld KiB over the first 20000 datagrams, %lld KiB over the next 100000", first,
          second);
    QVERIFY2(second < 4096, qPrintable(QStringLiteral("%1 KiB more").arg(second)));
    QVERIFY(settled());
    const Outcome outcome = ask(true, serial);
    QVERIFY2(outcome.error == 0 && outcome.openedKey == RealKey, describe(outcome));
}

QTEST_GUILESS_MAIN(TestDiscoveryAttack)
#include "tst_discovery_attack.moc"
