// The pinger: its period logic over a fake echo and clock, real ICMP echo to loopback addresses, a ping that must
// fail (inside a network namespace this test creates), and the "cannot run" result without ICMP permission. The
// group: its period, time-out and send failures on simulated echo and virtual time, many hosts over one socket and
// one thread, answered on loopback and lost in an empty namespace.
#include "EchoSimulation.h"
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
#include <cstring>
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

// One host's test on a group, with the virtual time of every report and of the end.
struct HostRun
{
    bool ended = false;
    bool ran = false;
    int lost = -1;
    int total = -1;
    QString error;
    qint64 endedAt = -1;
    std::vector<qint64> reportedAt;
    std::vector<std::pair<int, int>> reports;
};

HostRun testHost(ICMP::PingGroup &group, const char *host, const ICMP::PingGroup::Test &test)
{
    HostRun run;
    std::mutex mutex;
    std::condition_variable wake;
    group.add(
        host, test,
        [&](int lost, int total) {
            std::lock_guard<std::mutex> lock(mutex);
            run.reportedAt.push_back(group.now());
            run.reports.emplace_back(lost, total);
        },
        [&](bool ran, int lost, int total, const QString &error) {
            std::lock_guard<std::mutex> lock(mutex);
            run.ended = true;
            run.ran = ran;
            run.lost = lost;
            run.total = total;
            run.error = error;
            run.endedAt = group.now();
            wake.notify_all();
        });
    std::unique_lock<std::mutex> lock(mutex);
    wake.wait_for(lock, std::chrono::seconds(20), [&] { return run.ended; });
    return run;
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
    void groupPeriodAndTimeOut_data();
    void groupPeriodAndTimeOut();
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

void TestStatecheckPing::groupPeriodAndTimeOut_data()
{
    QTest::addColumn<bool>("silent");
    QTest::addColumn<int>("sendError");
    QTest::addColumn<bool>("ran");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("lost");
    QTest::addColumn<int>("echoMs"); // from an echo's start to its result
    QTest::addColumn<int>("spacingMs");
    // One minute: the last echo starts at 60 s and ends the test without a report.
    QTest::newRow("answers at once") << false << 0 << true << 61 << 0 << 0 << 1000;
    // Each echo waits out the 4 s time-out, then the 1 s pause.
    QTest::newRow("never answers") << true << 0 << true << 13 << 13 << 4000 << 5000;
    QTest::newRow("unreachable") << false << int(EHOSTUNREACH) << true << 61 << 61 << 0 << 1000;
    // A send that fails here is no lost echo: the test ends with the error, that echo counted as sent.
    QTest::newRow("no buffer space") << false << int(ENOBUFS) << false << 1 << 0 << 0 << 0;
    QTest::newRow("send queue full") << false << int(EAGAIN) << false << 1 << 0 << 0 << 0;
}

void TestStatecheckPing::groupPeriodAndTimeOut()
{
    QFETCH(bool, silent);
    QFETCH(int, sendError);
    QFETCH(bool, ran);
    QFETCH(int, total);
    QFETCH(int, lost);
    QFETCH(int, echoMs);
    QFETCH(int, spacingMs);
    const char *const host = "127.0.0.7";
    EchoSimulation echo;
    if (silent)
        echo.silent.insert(EchoSimulation::address(host));
    if (sendError != 0)
        echo.sendErrors[EchoSimulation::address(host)] = sendError;
    ICMP::PingGroup group;
    QVERIFY(echo.open(group));
    ICMP::PingGroup::Test test;
    test.periodMinutes = 1;
    const HostRun run = testHost(group, host, test);
    QVERIFY(run.ended);
    QCOMPARE(run.ran, ran);
    QCOMPARE(run.total, total);
    QCOMPARE(run.lost, lost);
    QCOMPARE(run.error.isEmpty(), ran);
    if (!ran)
        QVERIFY2(run.error.contains(QString::fromLocal8Bit(strerror(sendError))), qPrintable(run.error));
    const std::vector<qint64> sends = echo.sendsTo(host);
    QCOMPARE(int(sends.size()), total);
    for (size_t i = 0; i < sends.size(); ++i)
        QCOMPARE(sends[i], sends[0] + qint64(i) * spacingMs);
    QCOMPARE(run.endedAt, sends.back() + echoMs);
    // A report after every echo but the last, when the echo's result is known.
    QCOMPARE(int(run.reports.size()), total - 1);
    for (size_t i = 0; i < run.reports.size(); ++i) {
        QCOMPARE(run.reportedAt[i], sends[i] + echoMs);
        QCOMPARE(run.reports[i], std::make_pair(lost == 0 ? 0 : int(i) + 1, int(i) + 1));
    }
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
