// The pinger: its period logic over a fake echo and clock, real ICMP echo to loopback addresses, a ping that must
// fail (inside a network namespace this test creates), and the "cannot run" result without ICMP permission. The
// group: many hosts over one socket and one thread, answered on loopback and lost in an empty namespace.
#include "Ping.h"
#include "TestTime.h"
#include "PingGroup.h"
#include "EnvironmentSkip.h"

#include <QDir>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <errno.h>
#include <linux/capability.h>
#include <sched.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

Q_DECLARE_METATYPE(ICMP::Ping::EchoResult)

namespace {

// Virtual time: each echo costs its answer time, each pause its length.
struct FakeClock
{
    qint64 now = 0;
};

void useFake(ICMP::Ping &ping, FakeClock &clock, ICMP::Ping::EchoResult result, int echoMs, int *echoes)
{
    ping.setClock([&clock] { return clock.now; });
    ping.setPause([&clock](int ms) { clock.now += ms; });
    ping.setEchoFunction([&clock, result, echoMs, echoes](uint32_t, const QByteArray &payload, int) {
        if (payload.isEmpty() || static_cast<unsigned char>(payload.at(0)) != 0xAA)
            return ICMP::Ping::Failed;
        ++*echoes;
        clock.now += echoMs;
        return result;
    });
}

// Drops CAP_NET_RAW from the calling thread's effective set (capabilities are per thread on Linux).
bool dropRawCapability()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    data[CAP_TO_INDEX(CAP_NET_RAW)].effective &= ~CAP_TO_MASK(CAP_NET_RAW);
    return syscall(SYS_capset, &header, data) == 0;
}

bool pingSocketsAllowed()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, IPPROTO_ICMP);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Runs a pinger against host on its own thread, stopped after stopAfterMs; returns how long start() took.
qint64 pingFor(const char *host, int stopAfterMs, int packetSize, bool &ran, int &lost, int &total)
{
    ICMP::Ping ping;
    ping.setTestPeriod(1);
    ping.setPacketSize(packetSize);
    QByteArray name(host);
    QElapsedTimer timer;
    timer.start();
    std::thread stopper([&ping, stopAfterMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(stopAfterMs));
        ping.stop();
    });
    ran = ping.start(name.data());
    const qint64 took = timer.elapsed();
    stopper.join();
    lost = ping.lostCount();
    total = ping.totalCount();
    return took;
}

int entriesOf(const char *folder)
{
    return QDir(QLatin1String(folder)).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size();
}

struct GroupRun
{
    int finished = 0;
    int failed = 0;
    int lost = 0;
    int total = 0;
    int reports = 0;
    int extraDescriptors = -1;
    int extraThreads = -1;
};

// Tests `count` hosts at once on one group for about two echoes each; the group's descriptors and threads are
// counted while all of them run.
GroupRun pingMany(int count)
{
    GroupRun run;
    std::mutex mutex;
    std::condition_variable wake;
    const int descriptors = entriesOf("/proc/self/fd");
    const int threads = entriesOf("/proc/self/task");
    ICMP::PingGroup group;
    if (!group.open())
        return run;
    ICMP::PingGroup::Test test;
    test.periodMinutes = 1;
    test.packetSize = 56;
    test.timeoutMs = 1000;
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) {
        const QByteArray host = "127.0." + QByteArray::number(10 + i / 250) + "." + QByteArray::number(i % 250 + 1);
        ids.push_back(group.add(
            host, test,
            [&](int, int) {
                std::lock_guard<std::mutex> lock(mutex);
                ++run.reports;
            },
            [&](bool ran, int lost, int total, const QString &) {
                std::lock_guard<std::mutex> lock(mutex);
                ++run.finished;
                run.failed += ran ? 0 : 1;
                run.lost += lost;
                run.total += total;
                wake.notify_all();
            }));
    }
    run.extraDescriptors = entriesOf("/proc/self/fd") - descriptors;
    run.extraThreads = entriesOf("/proc/self/task") - threads;
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    for (int id : ids)
        group.stop(id);
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait_for(lock, std::chrono::seconds(10), [&] { return run.finished == count; });
    return run;
}

// Runs work on a thread of its own inside a new network namespace whose loopback interface is down (Linux answers
// echo for all of 127.0.0.0/8, so nothing answers only there, and nothing leaves it). Empty, or why it could not.
QString inEmptyNamespace(const std::function<void()> &work)
{
    QString reason;
    std::thread worker([&] {
        if (::unshare(CLONE_NEWNET) != 0) {
            reason = QStringLiteral("this sandbox forbids a network namespace (unshare: %1)")
                         .arg(QString::fromLocal8Bit(strerror(errno)));
            return;
        }
        ICMP::PingGroup probe;
        if (!probe.open()) {
            reason = QStringLiteral("ICMP echo is not permitted here (no ping socket group, no CAP_NET_RAW)");
            return;
        }
        work();
    });
    worker.join();
    return reason;
}

} // namespace

class TestStatecheckPing : public QObject
{
    Q_OBJECT

private slots:
    void period_data();
    void period();
    void packetSizeBounds();
    void stopBeforeStartIsKept();
    void unresolvableHost();
    void loopbackAnswers();
    void concurrentPingersKeepTheirReplies();
    void pingInEmptyNamespaceIsLost();
    void cannotRunWithoutPermission();
    void groupPingsManyHostsOverOneSocket();
    void groupInEmptyNamespaceLosesEveryEcho();
};

void TestStatecheckPing::period_data()
{
    QTest::addColumn<ICMP::Ping::EchoResult>("result");
    QTest::addColumn<int>("echoMs");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("lost");
    QTest::addColumn<int>("reports");
    QTest::newRow("answers at once") << ICMP::Ping::Answered << 0 << 61 << 0 << 60;
    QTest::newRow("never answers") << ICMP::Ping::Lost << 4000 << 13 << 13 << 12;
}

void TestStatecheckPing::period()
{
    QFETCH(ICMP::Ping::EchoResult, result);
    QFETCH(int, echoMs);
    QFETCH(int, total);
    QFETCH(int, lost);
    QFETCH(int, reports);
    ICMP::Ping ping;
    FakeClock clock;
    int echoes = 0;
    useFake(ping, clock, result, echoMs, &echoes);
    ping.setTestPeriod(1);
    QSignalSpy spy(&ping, &ICMP::Ping::sendPingResult);
    QByteArray host("127.0.0.1");
    QVERIFY(ping.start(host.data()));
    QCOMPARE(ping.totalCount(), total);
    QCOMPARE(echoes, total);
    QCOMPARE(ping.lostCount(), lost);
    QCOMPARE(spy.size(), reports);
    QCOMPARE(spy.last().at(0).toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(spy.last().at(1).toInt(), lost == 0 ? 0 : lost - 1);
    QCOMPARE(spy.last().at(2).toInt(), total - 1);
}

void TestStatecheckPing::packetSizeBounds()
{
    const struct
    {
        int size;
        bool runs;
    } cases[] = {{0, false}, {65501, false}, {1, true}, {65500, true}};
    for (const auto &c : cases) {
        ICMP::Ping ping;
        FakeClock clock;
        int echoes = 0;
        useFake(ping, clock, ICMP::Ping::Answered, 0, &echoes);
        ping.setTestPeriod(0);
        ping.setPacketSize(c.size);
        QByteArray host("127.0.0.1");
        QCOMPARE(ping.start(host.data()), c.runs);
        QCOMPARE(echoes, c.runs ? 1 : 0);
    }
}

void TestStatecheckPing::stopBeforeStartIsKept()
{
    // A stop that comes before the test begins must not be lost (the caller would wait a whole period).
    ICMP::Ping ping;
    FakeClock clock;
    int echoes = 0;
    useFake(ping, clock, ICMP::Ping::Answered, 0, &echoes);
    ping.setTestPeriod(1440);
    ping.stop();
    QByteArray host("127.0.0.1");
    QVERIFY(ping.start(host.data()));
    QCOMPARE(echoes, 0);
}

void TestStatecheckPing::unresolvableHost()
{
    ICMP::Ping ping;
    FakeClock clock;
    int echoes = 0;
    useFake(ping, clock, ICMP::Ping::Answered, 0, &echoes);
    QByteArray host("no-such-host.invalid");
    QVERIFY(!ping.start(host.data()));
    QVERIFY(!ping.errorString().isEmpty());
    QCOMPARE(echoes, 0);
}

void TestStatecheckPing::loopbackAnswers()
{
    {
        ICMP::Ping probe;
        if (!probe.isReady())
            CORVEX_SKIP_HERE("ICMP echo is not permitted here (no ping socket group, no CAP_NET_RAW)");
    }
    bool ran = false;
    int lost = -1, total = -1;
    const qint64 took = pingFor("127.0.0.3", 2500, 65500, ran, lost, total);
    QVERIFY(ran);
    QVERIFY2(total >= 2, qPrintable(QString::number(total)));
    QCOMPARE(lost, 0);
    // A stop ends the test after the current echo and an interrupted pause, never after the period.
    QVERIFY2(took < TestTime::bound(4500), qPrintable(QString::number(took)));
}

void TestStatecheckPing::concurrentPingersKeepTheirReplies()
{
    {
        ICMP::Ping probe;
        if (!probe.isReady())
            CORVEX_SKIP_HERE("ICMP echo is not permitted here (no ping socket group, no CAP_NET_RAW)");
    }
    // Raw sockets see every ICMP packet of the host: each pinger must count only its own replies.
    const int count = 16;
    std::vector<std::thread> threads;
    std::vector<int> lost(count, -1), total(count, -1);
    std::vector<char> ran(count, 0);
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([i, &lost, &total, &ran] {
            const QByteArray host = QByteArray("127.0.9.") + QByteArray::number(i + 1);
            bool ok = false;
            pingFor(host.constData(), 2200, i % 2 ? 56 : 65500, ok, lost[i], total[i]);
            ran[i] = ok;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    for (int i = 0; i < count; ++i) {
        QVERIFY(ran[i]);
        QVERIFY2(total[i] >= 2, qPrintable(QString::number(total[i])));
        QCOMPARE(lost[i], 0);
    }
}

void TestStatecheckPing::pingInEmptyNamespaceIsLost()
{
    bool ran = false;
    int lost = -1, total = -1;
    const QString skip = inEmptyNamespace([&] { pingFor("127.0.0.1", 2200, 64, ran, lost, total); });
    if (!skip.isEmpty())
        CORVEX_SKIP_HERE(qPrintable(skip));
    QVERIFY(ran);
    QVERIFY2(total >= 2, qPrintable(QString::number(total)));
    QCOMPARE(lost, total);
}

void TestStatecheckPing::cannotRunWithoutPermission()
{
    if (pingSocketsAllowed())
        CORVEX_SKIP_HERE("ping sockets are allowed for this user's group: the pinger can always run");
    bool dropped = false, ready = true, started = true;
    QString error;
    std::thread worker([&] {
        dropped = dropRawCapability();
        if (!dropped)
            return;
        ICMP::Ping ping;
        ready = ping.isReady();
        QByteArray host("127.0.0.1");
        started = ping.start(host.data());
        error = ping.errorString();
    });
    worker.join();
    if (!dropped)
        CORVEX_SKIP_HERE("cannot change this thread's capabilities");
    QVERIFY(!ready);
    QVERIFY(!started);
    QVERIFY(error.contains(QLatin1String("not permitted")));
}

void TestStatecheckPing::groupPingsManyHostsOverOneSocket()
{
    {
        ICMP::Ping probe;
        if (!probe.isReady())
            CORVEX_SKIP_HERE("ICMP echo is not permitted here (no ping socket group, no CAP_NET_RAW)");
    }
    const int count = 300;
    const GroupRun run = pingMany(count);
    QCOMPARE(run.finished, count);
    QCOMPARE(run.failed, 0);
    // Two echoes each (at 0 and 1 s), every one answered and told apart by its sender.
    QVERIFY2(run.total >= 2 * count, qPrintable(QString::number(run.total)));
    QCOMPARE(run.lost, 0);
    QCOMPARE(run.reports, run.total);
    // One socket, one wake-up descriptor and one thread for all of them.
    QVERIFY2(run.extraDescriptors <= 2, qPrintable(QString::number(run.extraDescriptors)));
    QVERIFY2(run.extraThreads <= 1, qPrintable(QString::number(run.extraThreads)));
}

void TestStatecheckPing::groupInEmptyNamespaceLosesEveryEcho()
{
    GroupRun run;
    const QString skip = inEmptyNamespace([&] { run = pingMany(20); });
    if (!skip.isEmpty())
        CORVEX_SKIP_HERE(qPrintable(skip));
    QCOMPARE(run.finished, 20);
    QCOMPARE(run.failed, 0);
    QVERIFY2(run.total >= 2 * 20, qPrintable(QString::number(run.total)));
    QCOMPARE(run.lost, run.total);
}

CORVEX_TEST_GUILESS_MAIN(TestStatecheckPing)
#include "tst_statecheck_ping.moc"
