// Who may receive a request, after random runs of announces, changes, goodbyes, second keys, reports the plug-in
// drops, a full list, full pins and clear-ups from a hostile LAN: each answer of the library is compared with a walk
// over a model of the list it should hold. A request reaches a device only when the walk finds it alone.
#include "QuarnLoopbackLan.h"
#include "QuarnSealedAnswer.h"
#include "TestTime.h"

#include "Quarn.h"
#include "QuarnEnvelope.h"
#include "QuarnMessage.h"
#include "QuarnRecordCodec.h"

#include <QtTest>

#include <array>
#include <atomic>
#include <cctype>
#include <cstring>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

namespace {

constexpr int kKeys = 3;
constexpr int kMaxDevices = 4;
const char kMarkerMac[] = "02:ee:ee:00:00:01";
const char kMarkerSerial[] = "QCMARKER";

// One loopback socket speaking for several devices, each announce with one of a few keys: every announce and
// goodbye goes out in order from it. It opens each request with whichever key it was sealed for and counts it once.
class Lan
{
public:
    Lan()
        : m_lan({[this](const QuarnWire::Message &request, const sockaddr_in &from) { answer(request, from); }, nullptr,
                 nullptr})
    {
        for (QuarnWire::KeyPair &key : m_keys)
            key.generate();
    }
    bool open() { return m_lan.open(); }
    std::string target() const { return m_lan.target(); }
    bool knowsLibrary() const { return m_lan.knowsLibrary(); }
    int opened(int key) const { return m_opened[size_t(key)]; }
    bool announce(const QUARN_DEVICE_INFO_V40 &record, int key, bool goodbye)
    {
        return m_lan.announce(record, m_keys[size_t(key)].publicKey(), goodbye ? QuarnWire::FlagGoodbye : 0);
    }

private:
    // On the socket's thread.
    void answer(const QuarnWire::Message &request, const sockaddr_in &from)
    {
        const std::string *clientKey = request.find(QuarnWire::TagClientKey);
        for (size_t key = 0; clientKey && key < m_keys.size(); ++key) {
            std::string reply;
            if (!answerSealedRequest(m_keys[key], request, reply))
                continue;
            // A request repeated for want of an answer is the same request.
            if (m_seen.insert(*clientKey).second)
                ++m_opened[key];
            if (!reply.empty())
                m_lan.sendTo(from, reply);
            return;
        }
    }

    std::array<QuarnWire::KeyPair, kKeys> m_keys;
    std::array<std::atomic<int>, kKeys> m_opened{};
    std::set<std::string> m_seen; // client keys of the requests opened
    QuarnLoopbackLan m_lan;       // last: its thread stops before the rest goes
};

// How an announce's record looks to the plug-in's filter.
enum class Shape { Plain, Dropped, DroppedWhenNew };

QUARN_DEVICE_INFO_V40 deviceRecord(const std::string &serial, const std::string &mac, int variant, Shape shape)
{
    QUARN_DEVICE_INFO_V40 record{};
    std::snprintf(record.serialNumber, sizeof(record.serialNumber), "%s", serial.c_str());
    std::snprintf(record.macAddress, sizeof(record.macAddress), "%s", mac.c_str());
    std::snprintf(record.ipv4Address, sizeof(record.ipv4Address), "127.0.0.1");
    std::snprintf(record.description, sizeof(record.description), "%sCamera%d",
                  shape == Shape::DroppedWhenNew ? "KZP" : "", variant);
    record.acceptanceValue = shape == Shape::Dropped ? 2 : 0;
    record.port = 8000;
    return record;
}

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

bool sameIgnoringCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The list the library should hold, changed as the protocol says, and the walk that decides who gets a request.
class Model
{
public:
    enum Answer { Unknown = -2, InDoubt = -1 }; // else the key of the one device found

    void announce(const std::string &mac, int key, const std::string &serial, const QUARN_DEVICE_INFO_V40 &record,
                  Shape shape, bool goodbye)
    {
        const auto found = m_known.find(mac);
        if (found != m_known.end() && found->second.key != key) {
            found->second.conflict = true;
            return;
        }
        if (goodbye) {
            if (found != m_known.end())
                forget(found);
            return;
        }
        if (found == m_known.end()) {
            // The marker takes one place in the library's list.
            if (shape != Shape::Plain || m_known.size() + 1 >= size_t(kMaxDevices))
                return;
            Known known{serial, key, m_pinLost, record};
            const auto pinned = m_gone.find(mac);
            if (pinned != m_gone.end()) {
                known.conflict = pinned->second.key != key;
                m_gone.erase(pinned);
            }
            m_known[mac] = known;
            return;
        }
        if (std::memcmp(&found->second.record, &record, sizeof(record)) == 0)
            return;
        if (shape == Shape::Dropped) {
            forget(found);
            return;
        }
        found->second.serial = serial;
        found->second.record = record;
    }
    void clear()
    {
        m_known.clear();
        m_gone.clear();
        m_pinLost = false;
    }
    int bySerial(const std::string &serial) const
    {
        int claims = 0;
        const Known *chosen = nullptr;
        for (const auto &item : m_known) {
            if (item.second.serial == serial) {
                ++claims;
                chosen = &item.second;
            }
        }
        for (const auto &item : m_gone)
            claims += item.second.serial == serial;
        if (!chosen)
            return Unknown;
        return claims > 1 || chosen->conflict ? InDoubt : chosen->key;
    }
    int byMac(const std::string &mac) const
    {
        const auto found = m_known.find(mac);
        if (found == m_known.end())
            return Unknown;
        int claims = 1;
        for (const auto &item : m_known)
            claims += item.first != mac && sameIgnoringCase(item.first, mac);
        for (const auto &item : m_gone)
            claims += item.first != mac && sameIgnoringCase(item.first, mac);
        return claims > 1 || found->second.conflict ? InDoubt : found->second.key;
    }

private:
    struct Known
    {
        std::string serial;
        int key;
        bool conflict;
        QUARN_DEVICE_INFO_V40 record;
    };
    struct Pin
    {
        int key;
        std::string serial;
    };
    void forget(std::map<std::string, Known>::iterator found)
    {
        if (m_gone.size() < size_t(kMaxDevices))
            m_gone[found->first] = Pin{found->second.key, found->second.serial};
        else
            m_pinLost = true;
        m_known.erase(found);
    }

    std::map<std::string, Known> m_known;
    std::map<std::string, Pin> m_gone;
    bool m_pinLost = false;
};

} // namespace

class TestDiscoveryClaims : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void requestsFollowTheWalk_data();
    void requestsFollowTheWalk();

private:
    // The marker device changes after what was sent before it: once its report comes, all before it was handled.
    bool settled();
    // A request by serial or MAC: the key of the device that opened it, or the model's InDoubt or Unknown.
    bool ask(bool bySerial, const std::string &key, int expected);

    Lan m_lan;
    int m_markerVariant = 0;
    std::array<int, kKeys> m_opened{};
};

void TestDiscoveryClaims::initTestCase()
{
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "200");
    qputenv("CORVEX_QUARN_SPREAD_MS", "0");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "3600000");
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(kMaxDevices));
    // A device discovery does not know is looked for until the time runs out: nobody here answers. A request that
    // goes out is seen when it is opened, however late its answer comes.
    qputenv("CORVEX_QUARN_TIMEOUT_MS", "150");
    QVERIFY(m_lan.open());
    qputenv("CORVEX_QUARN_TARGETS", QByteArray::fromStdString(m_lan.target()));
    QVERIFY(QUARN_Start_V40(&onReport, 1, nullptr) >= 1);
    QVERIFY(QTest::qWaitFor([&] { return m_lan.knowsLibrary(); }, int(TestTime::bound(10000))));
}

void TestDiscoveryClaims::cleanupTestCase()
{
    QUARN_Stop();
    QUARN_Clearup();
    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
}

bool TestDiscoveryClaims::settled()
{
    const int before = markerReports();
    m_markerVariant ^= 1;
    return m_lan.announce(deviceRecord(kMarkerSerial, kMarkerMac, m_markerVariant, Shape::Plain), 0, false)
        && QTest::qWaitFor([&] { return markerReports() > before; }, int(TestTime::bound(10000)));
}

bool TestDiscoveryClaims::ask(bool bySerial, const std::string &key, int expected)
{
    QuarnNetParam param{};
    std::snprintf(param.ipv4Address, sizeof(param.ipv4Address), "127.0.0.2");
    const int result = bySerial ? QUARN_ActivateDevice(key.c_str(), "Abcd12345")
                                : QUARN_ModifyDeviceNetParam_V40(key.c_str(), "Abcd12345", &param, nullptr, 0);
    const int error = result >= 1 ? 0 : QUARN_GetLastError();
    if (expected >= 0)
        ++m_opened[size_t(expected)];
    // Whoever opened a request shows it, even one whose answer came too late on a loaded machine.
    const bool opened = QTest::qWaitFor(
        [&] {
            for (int k = 0; k < kKeys; ++k) {
                if (m_lan.opened(k) != m_opened[size_t(k)])
                    return false;
            }
            return true;
        },
        expected >= 0 ? int(TestTime::bound(10000)) : 0);
    const char *how = bySerial ? "serial " : "MAC ";
    if (!opened) {
        qWarning().noquote() << how << key.c_str() << "expected" << expected << "opened" << m_lan.opened(0)
                             << m_lan.opened(1) << m_lan.opened(2) << "error" << error;
        return false;
    }
    if (expected == Model::InDoubt && error != QUARN_ERROR_DEVICE_DENY) {
        qWarning().noquote() << how << key.c_str() << "expected refusal, error" << error;
        return false;
    }
    if (expected == Model::Unknown && (error == 0 || error == QUARN_ERROR_DEVICE_DENY)) {
        qWarning().noquote() << how << key.c_str() << "expected unknown, error" << error;
        return false;
    }
    return true;
}

void TestDiscoveryClaims::requestsFollowTheWalk_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {1u, 2u, 3u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestDiscoveryClaims::requestsFollowTheWalk()
{
    QFETCH(unsigned, seed);
    // MACs in two letter cases, serials that move between them.
    const std::vector<std::string> macs{"02:ab:cd:00:00:01", "02:AB:CD:00:00:01", "02:ab:cd:00:00:02",
                                        "02:aB:cd:00:00:02", "02:ab:cd:00:00:03"};
    const std::vector<std::string> serials{"QC000001", "QC000002", "QC000003"};
    // Longer runs by hand: CORVEX_CLAIMS_STEPS=2000 (with QTEST_FUNCTION_TIMEOUT raised).
    const int wanted = qEnvironmentVariableIntValue("CORVEX_CLAIMS_STEPS");
    const int steps = wanted > 0 ? wanted : 150;
    std::mt19937 random(seed);
    const auto pick = [&](int size) { return int(random() % unsigned(size)); };

    Model model;
    QUARN_Clearup();
    QVERIFY(settled());
    for (int k = 0; k < kKeys; ++k)
        m_opened[size_t(k)] = m_lan.opened(k);
    for (int step = 0; step < steps; ++step) {
        const int event = pick(100);
        if (event < 3) {
            QCOMPARE(QUARN_Clearup(), 1);
            model.clear();
        } else {
            const std::string mac = macs[size_t(pick(int(macs.size())))];
            const std::string serial = serials[size_t(pick(int(serials.size())))];
            const int key = pick(kKeys);
            const Shape shape = event < 73 ? Shape::Plain : event < 81 ? Shape::Dropped : Shape::DroppedWhenNew;
            const bool goodbye = event >= 88;
            const QUARN_DEVICE_INFO_V40 record = deviceRecord(serial, mac, pick(2), shape);
            QVERIFY(m_lan.announce(record, key, goodbye));
            model.announce(mac, key, serial, record, shape, goodbye);
        }
        QVERIFY(settled());
        for (int query = 0; query < 2; ++query) {
            const bool bySerial = pick(2) == 0;
            const std::string key = bySerial ? serials[size_t(pick(int(serials.size())))]
                                             : macs[size_t(pick(int(macs.size())))];
            const int expected = bySerial ? model.bySerial(key) : model.byMac(key);
            // A device nobody knows costs the whole request time: ask for those less often.
            if (expected == Model::Unknown && pick(8) != 0)
                continue;
            QVERIFY2(ask(bySerial, key, expected), qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }
}

QTEST_GUILESS_MAIN(TestDiscoveryClaims)
#include "tst_discovery_claims.moc"
