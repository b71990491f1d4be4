// A refresh against the discovery library on loopback: the handler drops exactly the reports gathered before its
// clear-up, those already waiting and one the library is handing over as it clears, and takes every report after it.
#include "QuarnFloodPeer.h"
#include "TestTime.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"

#include "Quarn.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>

using namespace CorvexPlugin;

namespace {

// Hands the library's reports to the handler as its own callback does, except that it holds the first report of
// one device on the library's thread until the test lets it go.
struct Relay
{
    QuarnHandler *handler = nullptr;
    QString heldMac;
    std::atomic<bool> held{false};
    QSemaphore arrived;
    QSemaphore letGo;
};

void relay(const QUARN_DEVICE_INFO_V40 *record, void *user)
{
    auto *state = static_cast<Relay *>(user);
    if (quarnMacKey(*record) == state->heldMac && !state->held.exchange(true)) {
        state->arrived.release();
        // Bounded, so that a failing test cannot hang the library's thread.
        state->letGo.tryAcquire(1, int(TestTime::bound(30000)));
    }
    QuarnHandler::deviceFindCallback(record, state->handler);
}

QString mac(int i)
{
    return QString::fromStdString(QuarnFloodPeer::macOf(i));
}

QStringList macs(const QSignalSpy &spy)
{
    QStringList list;
    for (const QList<QVariant> &arguments : spy)
        list << quarnMacKey(arguments.first().value<QUARN_DEVICE_INFO_V40>());
    return list;
}

} // namespace

class TestDiscoveryRefresh : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void reportHandedOverDuringTheClearupIsDropped();
    void devicesAnsweringRightAfterEachClearupAreReported();

private:
    QuarnFloodPeer m_peer;
    QuarnHandler m_handler;
    Relay m_relay;
};

void TestDiscoveryRefresh::initTestCase()
{
    QuarnHandler::registerMetaTypes();
    QVERIFY(m_peer.open());
    qputenv("CORVEX_QUARN_TARGETS", ("127.0.0.1:" + std::to_string(m_peer.port())).c_str());
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "600000");
    qputenv("CORVEX_QUARN_OFFLINE_MS", "6000000");
    m_relay.handler = &m_handler;
    QCOMPARE(QUARN_Start_V40(relay, 1, &m_relay), 1);
    QVERIFY(m_peer.waitForInquiry(int(TestTime::bound(5000))));
}

void TestDiscoveryRefresh::cleanupTestCase()
{
    m_relay.letGo.release();
    QCOMPARE(QUARN_Stop(), 1);
}

// Device 1 is gathered before the clear-up and handed over after it: the library has forgotten it, so it is not
// reported, while device 2, announced after the clear-up, is. At its next announce device 1 is new again.
void TestDiscoveryRefresh::reportHandedOverDuringTheClearupIsDropped()
{
    QSignalSpy online(&m_handler, &QuarnHandler::signalDeviceOnline);
    m_relay.heldMac = mac(1);
    QVERIFY(m_peer.announce(QuarnFloodPeer::device(1)));
    QVERIFY(m_relay.arrived.tryAcquire(1, int(TestTime::bound(10000))));
    QVERIFY(m_handler.clearup());
    m_relay.letGo.release();
    QVERIFY(m_peer.announce(QuarnFloodPeer::device(2)));
    // Reports come in the order the library gathered them: device 1's would come first.
    QTRY_VERIFY_WITH_TIMEOUT(!online.isEmpty(), TestTime::bound(10000));
    QCOMPARE(macs(online), QStringList{mac(2)});
    QVERIFY(m_peer.announce(QuarnFloodPeer::device(1)));
    QTRY_COMPARE_WITH_TIMEOUT(macs(online), (QStringList{mac(2), mac(1)}), TestTime::bound(10000));
}

// Clear-ups in a row, each followed at once by a device answering: every one of them is reported, exactly once.
void TestDiscoveryRefresh::devicesAnsweringRightAfterEachClearupAreReported()
{
    constexpr int kRounds = 100;
    QSignalSpy online(&m_handler, &QuarnHandler::signalDeviceOnline);
    QStringList expected;
    for (int round = 0; round < kRounds; ++round) {
        QVERIFY(m_handler.clearup());
        QVERIFY(m_peer.announce(QuarnFloodPeer::device(100 + round)));
        expected << mac(100 + round);
        // The next clear-up only once this device is known to the library: a clear-up before that would rightly
        // forget it.
        QTRY_VERIFY_WITH_TIMEOUT(online.size() == round + 1, TestTime::bound(10000));
    }
    QCOMPARE(macs(online), expected);
}

QTEST_GUILESS_MAIN(TestDiscoveryRefresh)
#include "tst_discovery_refresh.moc"
