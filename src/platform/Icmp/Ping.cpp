/*
 * Runs a blocking echo test of one host. start() checks readiness and packet size, then either
 * hands the host to a PingGroup and sleeps until its finish callback arrives, or, with an echo
 * hook set, loops on the calling thread. stop() reaches both paths: it sets a flag that the loop
 * and the pause watch, and passes the stop on to a running group test. m_pauseMutex ties that flag
 * to the id of the running test.
 */
#include "Ping.h"

#include <QElapsedTimer>
#include <QLoggingCategory>

#include <chrono>

namespace ICMP {

namespace {

Q_LOGGING_CATEGORY(lcPing, "corvex.icmp", QtInfoMsg)

constexpr int kMinPacket = 1;
constexpr int kMaxPacket = 65500;
constexpr int kPauseMs = 1000;

} // namespace

Ping::Ping()
{
    initIcmp();
}

Ping::~Ping() = default;

bool Ping::initIcmp()
{
    if (m_ready)
        return true;
    // A retry after a failed open starts over with a fresh group.
    m_group.reset(new PingGroup);
    m_ready = m_group->open();
    if (!m_ready)
        m_error = m_group->errorString();
    return m_ready;
}

void Ping::setEchoFunction(const EchoFunction &echo)
{
    m_echo = echo;
    if (echo)
        m_ready = true;
}

void Ping::setClock(const Clock &clock)
{
    m_clock = clock;
}

void Ping::setPause(const Pause &pause)
{
    m_pause = pause;
}

bool Ping::resolve(const QByteArray &host, uint32_t &address)
{
    return PingGroup::resolve(host, address);
}

bool Ping::fail(const QString &text)
{
    m_error = text;
    return false;
}

void Ping::stop()
{
    {
        // Setting the flag under the mutex keeps pause() from missing the wake-up between its
        // check and its sleep. runOnGroup() holds the same mutex while it adds the test, so a stop
        // is either seen there first or finds the id here.
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_stopRequested = true;
        if (m_runningId != 0)
            m_group->stop(m_runningId);
    }
    m_pauseWake.notify_all();
}

void Ping::pause(int ms)
{
    if (m_pause) {
        m_pause(ms);
        return;
    }
    std::unique_lock<std::mutex> lock(m_pauseMutex);
    m_pauseWake.wait_for(lock, std::chrono::milliseconds(ms), [this] { return m_stopRequested.load(); });
}

bool Ping::start(char *host)
{
    if (!m_ready)
        return fail(m_error.isEmpty() ? QStringLiteral("ICMP echo is not available") : m_error);
    if (m_packetSize > kMaxPacket || m_packetSize < kMinPacket)
        return fail(QStringLiteral("packet size out of range"));
    const QByteArray name(host ? host : "");
    m_error.clear();
    return m_echo ? runHooked(name) : runOnGroup(name);
}

bool Ping::runOnGroup(const QByteArray &name)
{
    const QString hostText = QString::fromLocal8Bit(name);
    std::mutex doneMutex;
    std::condition_variable doneWake;
    bool done = false;
    bool ran = false;
    QString why;
    PingGroup::Test test;
    test.periodMinutes = m_testPeriod;
    test.packetSize = m_packetSize;
    test.timeoutMs = m_timeOut;
    const auto report = [this, hostText](int lost, int total) {
        qCDebug(lcPing) << hostText << "lost" << lost << "of" << total;
        emit sendPingResult(hostText, lost, total);
    };
    // Captures locals by reference, which holds only because runOnGroup() waits for done before it
    // returns. Notifying under the lock keeps the waiter from leaving, and destroying the
    // condition variable, before the call is over.
    const auto finish = [&](bool testRan, int lost, int total, const QString &error) {
        std::lock_guard<std::mutex> lock(doneMutex);
        m_lostCount = lost;
        m_totalCount = total;
        ran = testRan;
        why = error;
        done = true;
        doneWake.notify_all();
    };
    {
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        // A stop that came before the test counts as a test that ran, with no echo sent.
        if (m_stopRequested)
            return true;
        m_runningId = m_group->add(name, test, report, finish);
    }
    {
        std::unique_lock<std::mutex> lock(doneMutex);
        doneWake.wait(lock, [&done] { return done; });
    }
    {
        std::lock_guard<std::mutex> lock(m_pauseMutex);
        m_runningId = 0;
    }
    return ran ? true : fail(why);
}

// The same test over the echo, clock and pause that tests put in.
bool Ping::runHooked(const QByteArray &name)
{
    uint32_t destination = 0;
    if (!resolve(name, destination))
        return fail(QStringLiteral("cannot resolve %1").arg(QString::fromLocal8Bit(name)));
    const QByteArray payload(m_packetSize, static_cast<char>(0xAA));
    const QString hostText = QString::fromLocal8Bit(name);
    QElapsedTimer elapsed;
    elapsed.start();
    // The default clock refers to the local timer, so it must not outlive this call.
    const Clock now = m_clock ? m_clock : Clock([&elapsed] { return elapsed.elapsed(); });
    const qint64 started = now();
    const qint64 periodMs = static_cast<qint64>(m_testPeriod) * 60000;

    while (!m_stopRequested) {
        const EchoResult result = m_echo(destination, payload, m_timeOut);
        ++m_totalCount;
        if (result == Lost)
            ++m_lostCount;
        else if (result == Failed)
            return fail(QStringLiteral("echo failed"));
        // The period is checked after the echo, so even a period of 0 sends one. The echo that
        // reaches the period ends the test without a signal; its result is only in the counters.
        if (now() - started >= periodMs)
            break;
        pause(kPauseMs);
        qCDebug(lcPing) << hostText << "lost" << m_lostCount << "of" << m_totalCount;
        emit sendPingResult(hostText, m_lostCount, m_totalCount);
    }
    return true;
}

} // namespace ICMP
