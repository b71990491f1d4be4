// Who may receive a request, after random runs from a hostile LAN: announces, answers, goodbyes, record changes,
// copied public keys, two source addresses, MACs in two letter cases, time passing beyond the offline time, answers
// while a request locates its device, Refresh and a full table. Each request is held against the property itself:
// it is sealed for key K only when K is the only key heard with its serial or MAC, and with every MAC (serial) that K
// was heard with, since the last Refresh, pairs silent for the offline time aside.
#include "QuarnLoopbackLan.h"
#include "QuarnSealedAnswer.h"
#include "TestTime.h"

#include "Quarn.h"
#include "QuarnEnvelope.h"
#include "QuarnErrors.h"
#include "QuarnMessage.h"
#include "QuarnRecordCodec.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <mutex>
#include <random>
#include <set>
#include <thread>
#include <tuple>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKeys = 3;
constexpr int kSockets = 2;
constexpr auto kOffline = std::chrono::milliseconds(1500);
// How far the library's clock may stand from ours when a datagram is heard or a request decided.
constexpr auto kMargin = std::chrono::milliseconds(500);
const char kMarkerMac[] = "02:ee:ee:00:00:01";
const char kMarkerSerial[] = "QTMARKER";

QUARN_DEVICE_INFO_V40 deviceRecord(const std::string &serial, const std::string &mac, int variant, bool dropped)
{
    QUARN_DEVICE_INFO_V40 record{};
    std::snprintf(record.serialNumber, sizeof(record.serialNumber), "%s", serial.c_str());
    std::snprintf(record.macAddress, sizeof(record.macAddress), "%s", mac.c_str());
    std::snprintf(record.ipv4Address, sizeof(record.ipv4Address), "127.0.0.1");
    std::snprintf(record.description, sizeof(record.description), "Camera%d", variant);
    record.acceptanceValue = dropped ? 2 : 0; // a record the plug-in drops: the list forgets it
    record.port = 8000;
    return record;
}

std::string lowerCase(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// An answer a socket gives to the next targeted inquiry.
struct Answer
{
    int socket;
    std::string serial;
    std::string mac;
    int key;
};

// Two loopback sockets that speak for any device with any of a few keys (so a public key is as good as copied).
// Each opens every request sealed for one of the keys and counts it once per key.
class Lan
{
public:
    Lan()
    {
        for (QuarnWire::KeyPair &key : m_keys)
            key.generate();
        for (int s = 0; s < kSockets; ++s) {
            m_sockets[size_t(s)] = std::make_unique<QuarnLoopbackLan>(QuarnLoopbackLan::Handlers{
                [this, s](const QuarnWire::Message &request, const sockaddr_in &from) { answer(s, request, from); },
                [this, s](const QuarnWire::Message &inquiry, const sockaddr_in &from) {
                    answerInquiry(s, inquiry, from);
                },
                nullptr});
        }
    }
    ~Lan()
    {
        for (auto &socket : m_sockets)
            socket.reset(); // their threads stop before the rest goes
    }
    bool open()
    {
        for (auto &socket : m_sockets) {
            if (!socket->open())
                return false;
        }
        return true;
    }
    std::string targets() const { return m_sockets[0]->target() + "," + m_sockets[1]->target(); }
    bool knowsLibrary() const { return m_sockets[0]->knowsLibrary() && m_sockets[1]->knowsLibrary(); }
    void forgetLibrary()
    {
        for (auto &socket : m_sockets)
            socket->forgetLibrary();
    }
    int opened(int key) const { return m_opened[size_t(key)]; }
    bool announce(int socket, const QUARN_DEVICE_INFO_V40 &record, int key, uint16_t flags)
    {
        return m_sockets[size_t(socket)]->announce(record, m_keys[size_t(key)].publicKey(), flags);
    }
    void setAnswers(std::vector<Answer> answers)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers = std::move(answers);
    }
    // The answers given since they were set; those not given are dropped.
    std::vector<Answer> takeGiven()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.clear();
        return std::exchange(m_given, {});
    }

private:
    void answer(int socket, const QuarnWire::Message &request, const sockaddr_in &from)
    {
        const std::string *clientKey = request.find(QuarnWire::TagClientKey);
        for (size_t key = 0; clientKey && key < m_keys.size(); ++key) {
            std::string reply;
            if (!answerSealedRequest(m_keys[key], request, reply))
                continue;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // A request repeated for want of an answer is the same request.
                if (m_seen.insert(*clientKey).second)
                    ++m_opened[key];
            }
            if (!reply.empty())
                m_sockets[size_t(socket)]->sendTo(from, reply);
            return;
        }
    }
    void answerInquiry(int socket, const QuarnWire::Message &inquiry, const sockaddr_in &from)
    {
        if (!inquiry.find(QuarnWire::TagTargetSerial) && !inquiry.find(QuarnWire::TagTargetMac))
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_answers.begin(); it != m_answers.end();) {
            if (it->socket != socket) {
                ++it;
                continue;
            }
            m_sockets[size_t(socket)]->sendTo(
                from,
                QuarnLoopbackLan::announcement(deviceRecord(it->serial, it->mac, 0, false),
                                               m_keys[size_t(it->key)].publicKey(), QuarnWire::FlagAnswer));
            m_given.push_back(*it);
            it = m_answers.erase(it);
        }
    }

    std::array<QuarnWire::KeyPair, kKeys> m_keys;
    std::array<std::atomic<int>, kKeys> m_opened{};
    std::mutex m_mutex;
    std::set<std::string> m_seen; // client keys of the requests opened
    std::vector<Answer> m_answers;
    std::vector<Answer> m_given;
    std::array<std::unique_ptr<QuarnLoopbackLan>, kSockets> m_sockets;
};

// What was heard since the last Refresh: the time each (serial, key) and (MAC in lower case, key) pair was last sent.
class Heard
{
public:
    enum Verdict { Unknown = -2, Refused = -1 }; // else the key trusted
    static constexpr int kUncertain = -3;

    explicit Heard(size_t maxPairs)
        : m_maxPairs(maxPairs)
    {
    }
    void clear()
    {
        m_pairs.clear();
        m_lossAt.reset();
    }
    void hear(const std::string &serial, const std::string &mac, int key, Clock::time_point at)
    {
        m_pairs[{true, serial, key}] = at;
        m_pairs[{false, lowerCase(mac), key}] = at;
        // The library holds at most m_maxPairs besides the marker's two: past that it may have lost one.
        size_t possible = 0;
        for (const auto &pair : m_pairs)
            possible += at - pair.second <= kOffline + kMargin ? 1 : 0;
        if (possible + 2 > m_maxPairs) {
            m_lossAt = at;
            ++m_losses;
        }
    }
    int losses() const { return m_losses; }

    // The property: a request sealed for key is allowed only when no pair surely heard says otherwise.
    bool allows(bool bySerial, const std::string &target, int key, Clock::time_point now, std::string &why) const
    {
        const std::string holder = bySerial ? target : lowerCase(target);
        if (state({bySerial, holder, key}, now) == Gone) {
            why = "sealed for a key never heard with it";
            return false;
        }
        if (otherKeySure(bySerial, holder, key, now)) {
            why = "sealed although another key is heard with it";
            return false;
        }
        for (const auto &pair : m_pairs) {
            const Pair &p = pair.first;
            if (p.isSerial != bySerial && p.key == key && state(p, now) == Sure
                && otherKeySure(p.isSerial, p.holder, key, now)) {
                why = "sealed although its key's " + std::string(p.isSerial ? "serial " : "MAC ") + p.holder
                    + " is heard with another key";
                return false;
            }
        }
        return true;
    }

    // What the library must answer when nothing it may or may not still hold could change it; else kUncertain.
    int expect(bool bySerial, const std::string &target, Clock::time_point now) const
    {
        const int sure = verdict(bySerial, target, now, true);
        const int possible = verdict(bySerial, target, now, false);
        if (sure != possible)
            return kUncertain;
        const bool lossPossible = m_lossAt && now - *m_lossAt <= kOffline + kMargin;
        return lossPossible && sure != Refused ? kUncertain : sure;
    }

private:
    struct Pair
    {
        bool isSerial;
        std::string holder;
        int key;
        bool operator<(const Pair &other) const
        {
            return std::tie(isSerial, holder, key) < std::tie(other.isSerial, other.holder, other.key);
        }
    };
    enum State { Sure, Maybe, Gone };

    State state(const Pair &pair, Clock::time_point now) const
    {
        const auto found = m_pairs.find(pair);
        if (found == m_pairs.end())
            return Gone;
        const auto age = now - found->second;
        return age < kOffline - kMargin ? Sure : age <= kOffline + kMargin ? Maybe : Gone;
    }
    bool holds(const Pair &pair, Clock::time_point now, bool sureOnly) const
    {
        const State s = state(pair, now);
        return s == Sure || (!sureOnly && s == Maybe);
    }
    bool otherKeySure(bool isSerial, const std::string &holder, int key, Clock::time_point now) const
    {
        for (int k = 0; k < kKeys; ++k) {
            if (k != key && state({isSerial, holder, k}, now) == Sure)
                return true;
        }
        return false;
    }
    std::vector<int> keysOf(bool isSerial, const std::string &holder, Clock::time_point now, bool sureOnly) const
    {
        std::vector<int> keys;
        for (int k = 0; k < kKeys; ++k) {
            if (holds({isSerial, holder, k}, now, sureOnly))
                keys.push_back(k);
        }
        return keys;
    }
    // The rule over the pairs held, counting those that may have gone as held or not.
    int verdict(bool bySerial, const std::string &target, Clock::time_point now, bool sureOnly) const
    {
        const std::vector<int> keys = keysOf(bySerial, bySerial ? target : lowerCase(target), now, sureOnly);
        if (keys.empty())
            return Unknown;
        if (keys.size() > 1)
            return Refused;
        for (const auto &pair : m_pairs) {
            const Pair &p = pair.first;
            if (p.isSerial != bySerial && p.key == keys[0] && holds(p, now, sureOnly)
                && keysOf(p.isSerial, p.holder, now, sureOnly).size() > 1)
                return Refused;
        }
        return keys[0];
    }

    size_t m_maxPairs;
    std::map<Pair, Clock::time_point> m_pairs;
    std::optional<Clock::time_point> m_lossAt;
    int m_losses = 0;
};

std::mutex g_mutex;
int g_markerReports = 0;

void onReport(const QUARN_DEVICE_INFO_V40 *record, void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (QuarnWire::fieldText(record->macAddress) == kMarkerMac)
        ++g_markerReports;
}

int markerReports()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_markerReports;
}

} // namespace

class TestDiscoveryTrust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void requestsKeepTheRule_data();
    void requestsKeepTheRule();

private:
    bool startDiscovery(int maxDevices);
    // The marker device changes after what was sent before it: once its report comes, all before it was handled.
    bool settled();
    // A request by serial or MAC, held against what was heard.
    bool ask(bool bySerial, const std::string &target, Heard &heard, std::mt19937 &random);

    Lan m_lan;
    std::map<int, int> m_outcomes; // expected verdict (key, Refused, Unknown, kUncertain) to requests asked
    int m_markerVariant = 0;
    std::array<int, kKeys> m_opened{};
    std::vector<std::string> m_macs{"02:ab:cd:00:00:01", "02:AB:CD:00:00:01", "02:ab:cd:00:00:02", "02:aB:cd:00:00:02",
                                    "02:ab:cd:00:00:03"};
    std::vector<std::string> m_serials{"QT000001", "QT000002", "QT000003"};
};

void TestDiscoveryTrust::initTestCase()
{
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "200");
    qputenv("CORVEX_QUARN_SPREAD_MS", "0");
    qputenv("CORVEX_QUARN_OFFLINE_MS", QByteArray::number(qint64(kOffline.count())));
    qputenv("CORVEX_QUARN_TIMEOUT_MS", "400");
    qputenv("CORVEX_QUARN_ATTEMPTS", "1");
    QVERIFY(m_lan.open());
    qputenv("CORVEX_QUARN_TARGETS", QByteArray::fromStdString(m_lan.targets()));
}

void TestDiscoveryTrust::cleanupTestCase()
{
    QUARN_Stop();
    QUARN_Clearup();
    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
}

bool TestDiscoveryTrust::startDiscovery(int maxDevices)
{
    QUARN_Stop();
    m_lan.forgetLibrary();
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(maxDevices));
    return QUARN_Start_V40(&onReport, 1, nullptr) >= 1
        && QTest::qWaitFor([&] { return m_lan.knowsLibrary(); }, int(TestTime::bound(10000)));
}

bool TestDiscoveryTrust::settled()
{
    const int before = markerReports();
    m_markerVariant ^= 1;
    return m_lan.announce(0, deviceRecord(kMarkerSerial, kMarkerMac, m_markerVariant, false), 0, 0)
        && QTest::qWaitFor([&] { return markerReports() > before; }, int(TestTime::bound(10000)));
}

bool TestDiscoveryTrust::ask(bool bySerial, const std::string &target, Heard &heard, std::mt19937 &random)
{
    const auto pick = [&](int size) { return int(random() % unsigned(size)); };
    const char *how = bySerial ? "serial " : "MAC ";
    int expected = heard.expect(bySerial, target, Clock::now());
    // A device the library has not heard is located: some answer for it, under any MAC or serial and key.
    const bool locating = expected == Heard::Unknown;
    if (locating) {
        std::vector<Answer> answers;
        for (int n = pick(3); n > 0; --n) {
            answers.push_back(Answer{pick(kSockets), bySerial ? target : m_serials[size_t(pick(3))],
                                     bySerial ? m_macs[size_t(pick(int(m_macs.size())))] : target, pick(kKeys)});
        }
        m_lan.setAnswers(answers);
    }
    QuarnNetParam param{};
    std::snprintf(param.ipv4Address, sizeof(param.ipv4Address), "127.0.0.2");
    const int result = bySerial ? QUARN_ActivateDevice(target.c_str(), "Abcd12345")
                                : QUARN_ModifyDeviceNetParam_V40(target.c_str(), "Abcd12345", &param, nullptr, 0);
    const int error = result >= 1 ? 0 : QUARN_GetLastError();
    const Clock::time_point decided = Clock::now();
    if (locating) {
        const std::vector<Answer> given = m_lan.takeGiven();
        for (const Answer &answer : given)
            heard.hear(answer.serial, answer.mac, answer.key, decided);
        expected = given.empty() ? int(Heard::Unknown) : heard.expect(bySerial, target, decided);
    }
    // Whoever opened the request shows it; a refused request shows nothing however long one waits.
    if (error == 0)
        (void)QTest::qWaitFor(
            [&] {
                int sum = 0;
                for (int k = 0; k < kKeys; ++k)
                    sum += m_lan.opened(k) - m_opened[size_t(k)];
                return sum > 0;
            },
            int(TestTime::bound(10000)));
    int openedKey = -1;
    for (int k = 0; k < kKeys; ++k) {
        const int more = m_lan.opened(k) - m_opened[size_t(k)];
        m_opened[size_t(k)] = m_lan.opened(k);
        if (more == 0)
            continue;
        if (more > 1 || openedKey >= 0) {
            qWarning().noquote() << how << target.c_str() << "opened more than once";
            return false;
        }
        openedKey = k;
    }
    std::string why;
    if (openedKey >= 0 && !heard.allows(bySerial, target, openedKey, decided, why)) {
        qWarning().noquote() << how << target.c_str() << why.c_str() << "(key" << openedKey << ")";
        return false;
    }
    ++m_outcomes[expected >= 0 ? 0 : expected];
    const bool asExpected = expected == Heard::kUncertain || (expected >= 0 && openedKey == expected && error == 0)
        || (expected == Heard::Refused && openedKey < 0 && error == QUARN_ERROR_ANOTHER_ANSWERS)
        || (expected == Heard::Unknown && openedKey < 0 && error == QUARN_ERROR_TIMEOUT);
    if (!asExpected)
        qWarning().noquote() << how << target.c_str() << "expected" << expected << "opened" << openedKey << "error"
                             << error;
    return asExpected;
}

void TestDiscoveryTrust::requestsKeepTheRule_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("maxDevices");
    // A table of 2 devices holds 8 pairs: as many as the three devices and the marker send when they keep to their
    // own serial, MAC and key, so any other pair finds no room.
    for (unsigned seed : {1u, 2u})
        QTest::addRow("seed %u, room", seed) << seed << 64;
    for (unsigned seed : {3u, 4u})
        QTest::addRow("seed %u, full table", seed) << seed << 2;
}

void TestDiscoveryTrust::requestsKeepTheRule()
{
    QFETCH(unsigned, seed);
    QFETCH(int, maxDevices);
    QVERIFY(startDiscovery(maxDevices));
    // Longer runs by hand: CORVEX_TRUST_STEPS=2000 (with QTEST_FUNCTION_TIMEOUT raised).
    const int wanted = qEnvironmentVariableIntValue("CORVEX_TRUST_STEPS");
    const int steps = wanted > 0 ? wanted : 120;
    std::mt19937 random(seed);
    const auto pick = [&](int size) { return int(random() % unsigned(size)); };

    Heard heard(4 * size_t(maxDevices));
    m_outcomes.clear();
    QCOMPARE(QUARN_Clearup(), 1);
    QVERIFY(settled());
    for (int k = 0; k < kKeys; ++k)
        m_opened[size_t(k)] = m_lan.opened(k);
    for (int step = 0; step < steps; ++step) {
        const int event = pick(100);
        if (event < 4) {
            QCOMPARE(QUARN_Clearup(), 1);
            heard.clear();
        } else if (event < 8) {
            std::this_thread::sleep_for(kOffline + kMargin + std::chrono::milliseconds(50));
        } else {
            // Device d has serial d, MAC d (in two letter cases for two of them) and key d; a quarter of the
            // datagrams mix serial, MAC and key as impostors and copied keys do.
            const int d = pick(kKeys);
            const bool mixed = pick(4) == 0;
            const std::string mac = m_macs[size_t(mixed ? pick(int(m_macs.size())) : std::min(2 * d + pick(2), 4))];
            const std::string serial = m_serials[size_t(mixed ? pick(int(m_serials.size())) : d)];
            const int key = mixed ? pick(kKeys) : d;
            const uint16_t flags = event < 60 ? 0 : event < 80 ? QuarnWire::FlagAnswer : QuarnWire::FlagGoodbye;
            QVERIFY(m_lan.announce(pick(kSockets), deviceRecord(serial, mac, pick(2), pick(10) == 0), key, flags));
            heard.hear(serial, mac, key, Clock::now());
        }
        QVERIFY(settled());
        for (int query = 0; query < 2; ++query) {
            const bool bySerial = pick(2) == 0;
            const std::string target = bySerial ? m_serials[size_t(pick(int(m_serials.size())))]
                                                : m_macs[size_t(pick(int(m_macs.size())))];
            // Locating costs a request's whole time when nobody answers: ask for unknown devices less often.
            if (heard.expect(bySerial, target, Clock::now()) == Heard::Unknown && pick(4) != 0)
                continue;
            QVERIFY2(ask(bySerial, target, heard, random), qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }
    // How much of the rule the run reached.
    qInfo("requests expected trusted %d, refused %d, unknown %d, either way %d; pairs maybe without room %d",
          m_outcomes[0], m_outcomes[Heard::Refused], m_outcomes[Heard::Unknown], m_outcomes[Heard::kUncertain],
          heard.losses());
}

QTEST_GUILESS_MAIN(TestDiscoveryTrust)
#include "tst_discovery_trust.moc"
