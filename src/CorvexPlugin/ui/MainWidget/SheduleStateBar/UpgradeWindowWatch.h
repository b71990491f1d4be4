#pragma once

#include <Vornith/ThreadManager.h>

#include <QMutex>
#include <QObject>
#include <QTime>
#include <QVector>

#include <functional>

class QTimer;

namespace CorvexPlugin {

// Watches the daily upgrade windows on a thread of its own and reports, once per interval, whether the upgrade
// runs now or when it starts. It never touches a widget: its reports are queued to whoever connects them.
class UpgradeWindowWatch : public QObject
{
    Q_OBJECT

public:
    using Window = Vornith::ThreadManager::UpgradePeriodTime;
    using Clock = std::function<QTime()>;

    // What the strip should say at a time of day: keep its texts, "Upgrading", or the start of the next window.
    struct Verdict
    {
        enum Kind { Keep, Upgrading, StartsAt } kind = Keep;
        QTime start;
    };
    static Verdict evaluate(const QTime &now, const QVector<Window> &windows);

    UpgradeWindowWatch();

    // Both are read by the watch thread at every round.
    void setWindows(const QVector<Window> &windows);
    QVector<Window> windows() const;
    void setClock(const Clock &clock);
    void setInterval(int milliseconds);

public slots:
    // Run on the watch thread (queued): report at once, then once per interval, tagged with the round.
    void start(int round);
    void stop();

signals:
    void signalVerdict(int round, int kind, const QTime &start);

private:
    void report();

    mutable QMutex m_mutex;
    QVector<Window> m_windows;
    Clock m_clock;
    int m_interval = 1000;
    QTimer *m_timer = nullptr;
    int m_round = 0;
};

} // namespace CorvexPlugin
