/*
 * Checks when a ThreadManager lets queued tasks start: its dispatcher holds them back by run
 * number, by a login count shared across the process, and by time windows. A case initialises a
 * manager, sets its limits, adds probe tasks and calls start(), then polls the probes' counters
 * while a semaphore or a sleep keeps tasks running. Since the login count is global, cases preset
 * it to imitate other users and compare it afterwards. Time comes from a clock the test sets, so
 * window cases do not depend on the time of day.
 */
#include "ProbeTask.h"
#include "TestTime.h"

#include <Vornith/ThreadManager.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using Vornith::Task;
using Vornith::ThreadManager;
using Period = Vornith::ThreadManager::UpgradePeriodTime;

namespace {

// Takes the mutex that belongs to the count, because running managers change it while a test looks
// at it.
int usedLogins()
{
    QMutexLocker locker(&Vornith::gNumUsedUserIdCountMutex);
    return Vornith::gNumUsedUserIdCount;
}

// Wakes the waiters while still holding the mutex, so a dispatcher waiting for a free login looks
// again and finds the new count.
void setUsedLogins(int count)
{
    QMutexLocker locker(&Vornith::gNumUsedUserIdCountMutex);
    Vornith::gNumUsedUserIdCount = count;
    Vornith::gUserIdEmpty.wakeAll();
}

// The text needs all parts down to three digits of milliseconds; anything else yields an invalid
// QTime.
QTime at(const char *text)
{
    return QTime::fromString(QString::fromLatin1(text), QStringLiteral("HH:mm:ss.zzz"));
}

// A clock the test moves by hand.
struct ManualClock
{
    // Atomic because the test moves the time while a manager's thread may be reading it. 10:30 is
    // stored as 37800000.
    std::atomic<int> msecs{0};
    void set(const QTime &time) { msecs = time.msecsSinceStartOfDay(); }
    // The returned function keeps a pointer to this clock, so the clock must outlive the manager
    // using it. The cases declare it before the manager, which destroys it later.
    ThreadManager::Clock source()
    {
        return [this] { return QTime::fromMSecsSinceStartOfDay(msecs.load()); };
    }
};

// One pass of the window check is 500 ms; this is comfortably longer.
const int kCheckSettleMs = 700;

} // namespace

class TestPoolThreadManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void startRefusals();
    void nullAndClearedTasksNeverRun();
    void dispatchBounds_data();
    void dispatchBounds();
    void runNumberZeroStartsNothingUntilStop();
    void oneFinishReleasesExactlyOneStart();
    void stopGivesBackOnlyItsOwnLogins();
    void windowBounds_data();
    void windowBounds();
    void windowOpensAndCloses();
    void stopWhileWaitingAtAGate_data();
    void stopWhileWaitingAtAGate();
};

// QtTest calls this after each test function and data row, even when a check failed halfway, so a
// preset login count cannot leak into the next case.
void TestPoolThreadManager::cleanup()
{
    setUsedLogins(0);
}

void TestPoolThreadManager::startRefusals()
{
    ThreadManager manager;
    QVERIFY(!manager.start()); // not initialised
    manager.init(1);

    // An empty queue: the dispatcher ends after its first pause.
    QVERIFY(manager.start());
    QTRY_VERIFY_WITH_TIMEOUT(manager.isFinished(), 2000);

    QSignalSpy finished(&manager, &ThreadManager::signalOneTaskFinished);
    QSemaphore hold;
    ProbeTask first(1, nullptr, &hold);
    ProbeTask late(2, nullptr);
    manager.addTask(&first);
    QVERIFY(manager.start());
    QTRY_COMPARE(first.executions.load(), 1);
    QTest::qWait(400); // the queue has run empty; the dispatcher waits for its worker
    // With its queue empty the manager still counts as running until the held task returns, so
    // start() is refused, and adding another task does not change that.
    QVERIFY(!manager.start());
    manager.addTask(&late);
    QVERIFY(!manager.start());
    hold.release();
    QTRY_VERIFY(manager.isFinished());
    QCOMPARE(late.executions.load(), 0); // waits for a later start()

    QVERIFY(manager.start());
    QTRY_COMPARE(late.executions.load(), 1);
    QTRY_COMPARE(finished.count(), 2);
    manager.waitFinish();
    QCOMPARE(usedLogins(), 0);
}

void TestPoolThreadManager::nullAndClearedTasksNeverRun()
{
    ThreadManager manager;
    manager.init(1);
    ProbeTask cleared(1, nullptr);
    // The same task is queued twice, so clearTask() has to drop every entry and not just the front
    // one.
    manager.addTask(QVector<Task *>{&cleared, &cleared});
    manager.clearTask();

    // A null task is refused, so it cannot stall the queue ahead of real ones.
    ProbeTask task(2, nullptr);
    manager.addTask(static_cast<Task *>(nullptr));
    manager.addTask(QVector<Task *>{nullptr, &task});
    QSignalSpy finished(&manager, &ThreadManager::signalOneTaskFinished);
    QVERIFY(manager.start());
    QTRY_COMPARE(finished.count(), 1);
    QTRY_VERIFY(manager.isFinished());
    QCOMPARE(task.executions.load(), 1);
    QCOMPARE(cleared.executions.load(), 0);
}

void TestPoolThreadManager::dispatchBounds_data()
{
    QTest::addColumn<QList<int>>("inits");
    QTest::addColumn<int>("runNumber");
    QTest::addColumn<int>("expectedMax");

    QTest::newRow("run number 3 of 10") << QList<int>{10} << 3 << 3;
    // A run number of -1 means setRunNumber() is not called, so the limit comes from init() alone:
    // after 10 and then 4, four tasks run at once.
    QTest::newRow("second init: its count, on the front workers") << QList<int>{10, 4} << -1 << 4;
    QTest::newRow("run number cut to the thread count") << QList<int>{2} << 20 << 2;
}

// Follows six 450 ms tasks whose starts are about 100 ms apart. With a limit of 3 they start near
// 0, 100 and 200 ms, and the fourth has to wait until the first ends near 450 ms.
void TestPoolThreadManager::dispatchBounds()
{
    QFETCH(QList<int>, inits);
    QFETCH(int, runNumber);
    QFETCH(int, expectedMax);

    ThreadManager manager;
    for (int n : inits) {
        manager.init(n);
    }
    if (runNumber >= 0) {
        manager.setRunNumber(runNumber);
    }
    QSignalSpy finished(&manager, &ThreadManager::signalOneTaskFinished);

    // Each task outlasts four start pauses, so without a bound five would run at once.
    ProbeLog log;
    // Probe tasks are QObjects and cannot be copied or moved, so the vector holds pointers and the
    // addresses given to the manager stay valid as it grows.
    std::vector<std::unique_ptr<ProbeTask>> tasks;
    QList<int> expectedOrder;
    for (int i = 0; i < 6; ++i) {
        tasks.push_back(std::make_unique<ProbeTask>(i, &log));
        tasks.back()->setSleepMs(450);
        manager.addTask(tasks.back().get());
        expectedOrder.append(i);
    }
    QVERIFY(manager.start());
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 6, 10000);
    manager.waitFinish();

    QCOMPARE(log.maxRunning.load(), expectedMax);
    QCOMPARE(log.startOrder(), expectedOrder);
    // Starts are seen from inside the tasks, so each gap carries thread start-up jitter; the span does not.
    const QList<qint64> times = log.startTimes();
    for (int i = 1; i < times.size(); ++i) {
        QVERIFY2(times.at(i) - times.at(i - 1) >= 60, qPrintable(QString::number(times.at(i) - times.at(i - 1))));
    }
    // Six starts have five pauses between them, so the span must be at least 5 * 100 - 30 = 470
    // ms, while a single gap may shrink to 60 ms.
    QVERIFY(times.last() - times.first() >= 100 * (times.size() - 1) - 30);
    QCOMPARE(usedLogins(), 0);
}

// Zero is kept as a real limit: start() succeeds but the task stays queued. The dispatcher is
// still alive then, so stop() comes before waitFinish().
void TestPoolThreadManager::runNumberZeroStartsNothingUntilStop()
{
    ThreadManager manager;
    manager.init(2);
    manager.setRunNumber(0);
    ProbeTask task(1, nullptr);
    manager.addTask(&task);
    QVERIFY(manager.start());
    QTest::qWait(300);
    QCOMPARE(task.executions.load(), 0);
    manager.stop();
    manager.waitFinish();
    QCOMPARE(task.executions.load(), 0);
}

// Three managers compete for one free login. The count goes to the maximum when the first task
// starts, drops by one when it ends, and is taken again by one of the two waiting managers.
void TestPoolThreadManager::oneFinishReleasesExactlyOneStart()
{
    // The rest of the process holds all but one login.
    setUsedLogins(Vornith::cNetSdkMaxConnectedNum - 1);

    ThreadManager first;
    ThreadManager second;
    ThreadManager third;
    for (ThreadManager *manager : {&first, &second, &third}) {
        manager->init(1);
    }
    // The first task has its own semaphore, so letting it finish does not also let a waiting task
    // run through and free a second login.
    QSemaphore holdFirst;
    QSemaphore holdOthers;
    ProbeTask taking(1, nullptr, &holdFirst);
    ProbeTask waitingA(2, nullptr, &holdOthers);
    ProbeTask waitingB(3, nullptr, &holdOthers);
    QSignalSpy firstDone(&first, &ThreadManager::signalOneTaskFinished);
    QSignalSpy secondDone(&second, &ThreadManager::signalOneTaskFinished);
    QSignalSpy thirdDone(&third, &ThreadManager::signalOneTaskFinished);

    first.addTask(&taking);
    QVERIFY(first.start());
    QTRY_COMPARE(taking.executions.load(), 1);
    QCOMPARE(usedLogins(), Vornith::cNetSdkMaxConnectedNum);

    second.addTask(&waitingA);
    third.addTask(&waitingB);
    QVERIFY(second.start());
    QVERIFY(third.start());
    QTest::qWait(300);
    QCOMPARE(waitingA.executions + waitingB.executions, 0);

    holdFirst.release();
    QTRY_COMPARE(firstDone.count(), 1);
    // Either waiting manager may win the login, so the sum is compared. The 300 ms that follow
    // would reveal a second start from the same release.
    QTRY_COMPARE(waitingA.executions + waitingB.executions, 1);
    QTest::qWait(300);
    QCOMPARE(waitingA.executions + waitingB.executions, 1);
    QCOMPARE(usedLogins(), Vornith::cNetSdkMaxConnectedNum);

    // One permit ends the winner, whose login then lets the other task start; the second permit
    // ends that one.
    holdOthers.release();
    QTRY_COMPARE(waitingA.executions + waitingB.executions, 2);
    holdOthers.release();
    QTRY_COMPARE(secondDone.count() + thirdDone.count(), 2);

    for (ThreadManager *manager : {&first, &second, &third}) {
        manager->stop();
        manager->waitFinish();
    }
    // Each manager gave back exactly what it took; the logins held elsewhere are untouched.
    QCOMPARE(usedLogins(), Vornith::cNetSdkMaxConnectedNum - 1);
}

// Begins with 5 logins held elsewhere; two running tasks make it 7, and stop() must bring it back
// to exactly 5, not to zero.
void TestPoolThreadManager::stopGivesBackOnlyItsOwnLogins()
{
    setUsedLogins(5);
    ThreadManager manager;
    manager.init(2);
    QSignalSpy finished(&manager, &ThreadManager::signalOneTaskFinished);
    QSemaphore hold;
    ProbeTask runningA(1, nullptr, &hold);
    ProbeTask runningB(2, nullptr, &hold);
    ProbeTask queued(3, nullptr);
    manager.addTask(QVector<Task *>{&runningA, &runningB, &queued});
    QVERIFY(manager.start());
    QTRY_COMPARE(runningA.executions + runningB.executions, 2);
    QCOMPARE(usedLogins(), 7);

    manager.stop();
    // Checked with no waiting in between: stop() must not return before both tasks have left
    // execute(). The semaphore was not released, so the stop flag ended them.
    QVERIFY(runningA.returned && runningB.returned);
    QCOMPARE(runningA.stopCalls + runningB.stopCalls, 2);
    QCOMPARE(usedLogins(), 5);
    manager.waitFinish();
    QCOMPARE(queued.executions.load(), 0);

    // The stopped tasks' finish notices still come, once each, and give nothing back twice.
    QTRY_COMPARE(finished.count(), 2);
    QTest::qWait(50);
    QCOMPARE(usedLogins(), 5);

    // Someone else lowered the count meanwhile: it never goes below zero.
    manager.clearTask();
    // This task ignores stop(), so it runs until hold is released, which leaves time to change the
    // count underneath it.
    ProbeTask late(4, nullptr, &hold, false);
    manager.addTask(&late);
    QVERIFY(manager.start());
    QTRY_COMPARE(late.executions.load(), 1);
    // The late task took a login, raising 5 to 6. With the count forced to 0, giving that login
    // back would make -1 without a lower limit.
    setUsedLogins(0);
    hold.release();
    QTRY_COMPARE(finished.count(), 3);
    manager.waitFinish();
    QCOMPARE(usedLogins(), 0);
}

void TestPoolThreadManager::windowBounds_data()
{
    QTest::addColumn<QTime>("start");
    QTest::addColumn<QTime>("end");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("runs");

    const QTime ten = at("10:00:00.000");
    const QTime eleven = at("11:00:00.000");
    // Both ends belong to the window: 10:00:00.000 and 11:00:00.000 run, while one millisecond
    // outside either end does not.
    QTest::newRow("exactly at the start") << ten << eleven << ten << true;
    QTest::newRow("exactly at the end") << ten << eleven << eleven << true;
    QTest::newRow("just before the start") << ten << eleven << at("09:59:59.999") << false;
    QTest::newRow("just after the end") << ten << eleven << at("11:00:00.001") << false;
    // A window whose start lies after its end does not wrap past midnight, so 22:00 to 06:00
    // admits neither 23:00 nor 05:00.
    QTest::newRow("start after end, late evening")
        << at("22:00:00.000") << at("06:00:00.000") << at("23:00:00.000") << false;
    QTest::newRow("start after end, early morning")
        << at("22:00:00.000") << at("06:00:00.000") << at("05:00:00.000") << false;
}

void TestPoolThreadManager::windowBounds()
{
    QFETCH(QTime, start);
    QFETCH(QTime, end);
    QFETCH(QTime, now);
    QFETCH(bool, runs);

    ManualClock clock;
    clock.set(now);
    ThreadManager manager;
    manager.init(1);
    manager.setClock(clock.source());
    manager.setUpgradePeriodTime({Period{start, end}});
    ProbeTask task(1, nullptr);
    manager.addTask(&task);
    QVERIFY(manager.start());
    if (runs) {
        QTRY_COMPARE_WITH_TIMEOUT(task.executions.load(), 1, 3000);
    } else {
        // Waits for longer than one pass of the check, so a count of zero means the gate was
        // looked at and stayed shut.
        QTest::qWait(kCheckSettleMs);
        QCOMPARE(task.executions.load(), 0);
    }
    // In the rows that stay shut the dispatcher is still waiting for its window, so it has to be
    // stopped before it can be waited for.
    manager.stop();
    manager.waitFinish();
}

void TestPoolThreadManager::windowOpensAndCloses()
{
    const Period morning{at("10:00:00.000"), at("11:00:00.000")};
    ManualClock clock;
    clock.set(at("08:00:00.000"));
    ThreadManager manager;
    manager.init(1);
    manager.setClock(clock.source());
    manager.setUpgradePeriodTime({morning});

    QSemaphore hold;
    ProbeTask first(1, nullptr, &hold);
    ProbeTask second(2, nullptr);
    manager.addTask(QVector<Task *>{&first, &second});
    QVERIFY(manager.start());
    QTest::qWait(kCheckSettleMs);
    QCOMPARE(first.executions.load(), 0);

    // New windows wake the dispatcher, but none holds the time: it waits again.
    manager.setUpgradePeriodTime({Period{at("12:00:00.000"), at("13:00:00.000")}});
    QTest::qWait(kCheckSettleMs);
    QCOMPARE(first.executions.load(), 0);

    // One matching window is enough, wherever it stands in the list. The clock moves after the
    // windows are set, so the opening may be noticed on a later pass, which the 2 second limit
    // allows for.
    manager.setUpgradePeriodTime({Period{at("12:00:00.000"), at("13:00:00.000")}, morning});
    clock.set(at("10:30:00.000"));
    QTRY_COMPARE_WITH_TIMEOUT(first.executions.load(), 1, 2000);

    // The window closes while the first task runs: it finishes, the next waits.
    clock.set(at("11:30:00.000"));
    QTest::qWait(kCheckSettleMs);
    hold.release();
    QTRY_VERIFY(first.returned);
    // The worker is free again by now, so the closed window is what keeps the second task back.
    QTest::qWait(400);
    QCOMPARE(second.executions.load(), 0);

    // No windows at all opens the gate at once.
    manager.setUpgradePeriodTime({});
    // The limit is shorter than the 500 ms pass, so the dispatcher must be woken by the change and
    // cannot sleep out a full pass first.
    QTRY_COMPARE_WITH_TIMEOUT(second.executions.load(), 1, 400);
    manager.waitFinish();
}

void TestPoolThreadManager::stopWhileWaitingAtAGate_data()
{
    QTest::addColumn<bool>("atWindowGate");
    QTest::newRow("window gate") << true;
    QTest::newRow("budget gate") << false;
}

// Parks the dispatcher at one gate, either a window that is shut at 08:00 or a used-up login
// count, and checks that stop() gets it out promptly without starting the task.
void TestPoolThreadManager::stopWhileWaitingAtAGate()
{
    QFETCH(bool, atWindowGate);

    ManualClock clock;
    clock.set(at("08:00:00.000"));
    ThreadManager manager;
    manager.init(1);
    if (atWindowGate) {
        manager.setClock(clock.source());
        manager.setUpgradePeriodTime({Period{at("10:00:00.000"), at("11:00:00.000")}});
    } else {
        setUsedLogins(Vornith::cNetSdkMaxConnectedNum);
    }
    ProbeTask task(1, nullptr);
    manager.addTask(&task);
    QVERIFY(manager.start());
    // Gives the dispatcher time to get past its first pause and reach the gate, so that stop()
    // interrupts a real wait.
    QTest::qWait(300);

    QElapsedTimer timer;
    timer.start();
    manager.stop();
    manager.waitFinish();
    QVERIFY2(timer.elapsed() < TestTime::bound(1500), qPrintable(QString::number(timer.elapsed())));
    QCOMPARE(task.executions.load(), 0);
    if (!atWindowGate) {
        // The task took no login, so the stop must give none back and the count stays at the
        // maximum.
        QCOMPARE(usedLogins(), Vornith::cNetSdkMaxConnectedNum);
    }
}

QTEST_GUILESS_MAIN(TestPoolThreadManager)
#include "tst_pool_thread_manager.moc"
