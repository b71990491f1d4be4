/*
 * Compares the time of day with the daily upgrade windows and emits the outcome at each timer
 * tick. The setters may be called from another thread and share m_mutex with report(), while
 * m_timer and m_round are used only by the slots and report() on the watch thread.
 */
#include "ui/MainWidget/SheduleStateBar/UpgradeWindowWatch.h"

#include "kalui/ShareTools.h"

#include <QMutexLocker>
#include <QTimer>

namespace CorvexPlugin {

namespace {
constexpr int kDayMs = 86400000;
}

// A window includes both its ends, and the first one containing now wins. Otherwise the nearest
// start still ahead today is taken, and failing that the earliest start, meaning tomorrow's. With
// windows 08:00-09:00 and 22:00-23:00, 10:00 gives 22:00 and 23:30 gives 08:00.
UpgradeWindowWatch::Verdict UpgradeWindowWatch::evaluate(const QTime &now, const QVector<Window> &windows)
{
    Verdict verdict;
    if (windows.isEmpty()) {
        verdict.kind = Verdict::Upgrading;
        return verdict;
    }
    int nextDistance = kDayMs;
    int earliestDistance = 0;
    QTime nextToday;
    QTime earliest;
    for (const Window &window : windows) {
        if (window.startTime <= now && now <= window.endTime) {
            verdict.kind = Verdict::Upgrading;
            return verdict;
        }
        const int distance = now.msecsTo(window.startTime);
        if (distance > 0 && distance < nextDistance) {
            nextDistance = distance;
            nextToday = window.startTime;
        } else if (distance < 0 && distance < earliestDistance) {
            earliestDistance = distance;
            earliest = window.startTime;
        }
    }
    if (nextToday.isValid()) {
        verdict.kind = Verdict::StartsAt;
        verdict.start = nextToday;
    } else if (earliest.isValid()) {
        verdict.kind = Verdict::StartsAt;
        verdict.start = earliest;
    }
    return verdict;
}

UpgradeWindowWatch::UpgradeWindowWatch()
    : m_clock([] { return QTime::currentTime(); })
{
}

void UpgradeWindowWatch::setWindows(const QVector<Window> &windows)
{
    QMutexLocker lock(&m_mutex);
    m_windows = windows;
}

QVector<UpgradeWindowWatch::Window> UpgradeWindowWatch::windows() const
{
    QMutexLocker lock(&m_mutex);
    return m_windows;
}

void UpgradeWindowWatch::setClock(const Clock &clock)
{
    QMutexLocker lock(&m_mutex);
    m_clock = clock;
}

// Only start() reads the interval, so a running timer keeps its old one until the next start.
void UpgradeWindowWatch::setInterval(int milliseconds)
{
    QMutexLocker lock(&m_mutex);
    m_interval = milliseconds;
}

void UpgradeWindowWatch::start(int round)
{
    m_round = round;
    if (!m_timer) {
        // The timer is a child of this object and must be created in the object's own thread,
        // hence here, at the first start.
        m_timer = new QTimer(this);
        CORVEX_CHECK_CONNECT(connect(m_timer, &QTimer::timeout, this, &UpgradeWindowWatch::report));
    }
    {
        QMutexLocker lock(&m_mutex);
        m_timer->setInterval(m_interval);
    }
    report();
    m_timer->start();
}

void UpgradeWindowWatch::stop()
{
    // There is no timer yet if the thread ends before any start.
    if (m_timer)
        m_timer->stop();
}

void UpgradeWindowWatch::report()
{
    QVector<Window> windows;
    Clock clock;
    {
        // Copied under the lock but used after it is released, so a clock that takes long or calls
        // a setter does not block on m_mutex.
        QMutexLocker lock(&m_mutex);
        windows = m_windows;
        clock = m_clock;
    }
    const Verdict verdict = evaluate(clock(), windows);
    emit signalVerdict(m_round, verdict.kind, verdict.start);
}

} // namespace CorvexPlugin
