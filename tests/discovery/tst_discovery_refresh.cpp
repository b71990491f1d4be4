// A refresh against the discovery library on loopback: the handler drops exactly the reports gathered before its
// clear-up, those already waiting and one the library is handing over as it clears, and takes every report after it,
// one the library hands over while the clear-up is still running included.
#include "QuarnFloodPeer.h"
#include "TestTime.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "controller/QuarnHandler/QuarnHandler.h"

#include "Quarn.h"

#include <QDate>
#include <QDir>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <thread>

using namespace CorvexPlugin;

namespace {

QString mac(int i)
{
    return QString::fromStdString(QuarnFloodPeer::macOf(i));
}

// Hands the library's reports to the handler as its own callback does, except that it holds the first report of
// one device on the library's thread until the test lets it go, and tells when a report of another device, gathered
// after the last clear-up, is about to be handed over.
struct Relay
{
    QuarnHandler *handler = nullptr;
    QString heldMac;
    std::atomic<bool> held{false};
    QSemaphore arrived;
    QSemaphore letGo;
    std::atomic<int> watched{-1};
    QSemaphore watchedArrived;
};

void relay(const QUARN_DEVICE_INFO_V40 *record, void *user)
{
    auto *state = static_cast<Relay *>(user);
    if (quarnMacKey(*record) == state->heldMac && !state->held.exchange(true)) {
        state->arrived.release();
        // Bounded, so that a failing test cannot hang the library's thread.
        state->letGo.tryAcquire(1, int(TestTime::bound(30000)));
    }
    const int watched = state->watched;
    if (watched >= 0 && quarnMacKey(*record) == mac(watched) && QUARN_IsReportCurrent() == 1)
        state->watchedArrived.release();
    QuarnHandler::deviceFindCallback(record, state->handler);
}

// The library's log file, made a pipe that the test fills: the library logs a clear-up once it has cleared, so a
// clear-up then holds there, the library cleared and the call not returned, until the test reads the pipe.
class LogPipe
{
public:
    ~LogPipe()
    {
        QUARN_SetLogToFile(0, nullptr, 0);
        for (int fd : {m_write, m_read}) {
            if (fd >= 0)
                ::close(fd);
        }
    }
    // The log goes to the pipe from here on; false when it does not.
    bool open()
    {
        if (!m_folder.isValid())
            return false;
        // The library names its file by the day; tried again should the day turn meanwhile.
        for (int attempt = 0; attempt < 2 && m_write < 0; ++attempt) {
            const QString day = QDate::currentDate().toString(QStringLiteral("yyyyMMdd"));
            const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("Quarn_%1.log").arg(day)));
            if (mkfifo(path.constData(), 0600) != 0)
                return false;
            // Read end first: the library's open would wait for a reader.
            m_read = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (m_read < 0 || QUARN_SetLogToFile(3, QFile::encodeName(m_folder.path()).constData(), 0) != 1)
                return false;
            if (QDir(m_folder.path()).entryList(QDir::Files | QDir::System).size() == 1)
                m_write = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        }
        return m_write >= 0;
    }
    // The next line logged waits until drain().
    void fill()
    {
        const QByteArray chunk(4096, 'x');
        while (::write(m_write, chunk.constData(), size_t(chunk.size())) > 0) { }
        while (::write(m_write, "x", 1) > 0) { }
    }
    void drain()
    {
        char buffer[65536];
        while (::read(m_read, buffer, sizeof(buffer)) > 0) { }
    }

private:
    QTemporaryDir m_folder;
    int m_read = -1;
    int m_write = -1;
};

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

// Clear-ups in a row, each raced by a device the library knows, answering over and over: the library takes an answer
// while the clear-up is still running, after it has cleared and before the handler's call returns. The device is
// reported anew after every clear-up, exactly once.
void TestDiscoveryRefresh::devicesAnsweringRightAfterEachClearupAreReported()
{
    constexpr int kRounds = 20;
    constexpr int kDevice = 100;
    LogPipe log;
    QVERIFY(log.open());
    QSignalSpy online(&m_handler, &QuarnHandler::signalDeviceOnline);
    QVERIFY(m_peer.announce(QuarnFloodPeer::device(kDevice)));
    QTRY_COMPARE_WITH_TIMEOUT(online.size(), 1, TestTime::bound(10000));
    m_relay.watched = kDevice;
    for (int round = 1; round <= kRounds; ++round) {
        log.fill();
        std::atomic<bool> cleared{false};
        std::thread clearing([this, &cleared] { cleared = m_handler.clearup(); });
        // Known until the library clears, the device is new to it only after that: its first answer then is taken
        // while the clear-up holds at its log line.
        bool raced = false;
        QElapsedTimer waited;
        waited.start();
        while (!raced && waited.elapsed() < TestTime::bound(10000)) {
            m_peer.announce(QuarnFloodPeer::device(kDevice));
            raced = m_relay.watchedArrived.tryAcquire(1, 1);
        }
        log.drain();
        clearing.join();
        QVERIFY(raced);
        QVERIFY(cleared);
        QTRY_VERIFY2_WITH_TIMEOUT(online.size() == round + 1,
                                  qPrintable(QStringLiteral("after clear-up %1").arg(round)), TestTime::bound(10000));
    }
    m_relay.watched = -1;
    QCOMPARE(macs(online), QStringList(QVector<QString>(kRounds + 1, mac(kDevice)).toList()));
}

QTEST_GUILESS_MAIN(TestDiscoveryRefresh)
#include "tst_discovery_refresh.moc"
