/*
 * Drives one TaskThread through runs with no task, a null task, two tasks in turn and a stop, and
 * checks which Task pointer each run reports. The main thread sets the task, starts the thread and
 * waits for it to end, then reads the probes' counters and the pointers caught from
 * signalTaskFinished. The last case sends that signal through the event loop instead, to receivers
 * in the main thread.
 */
#include "ProbeTask.h"

#include <Vornith/TaskThread.h>

#include <QSignalSpy>
#include <QtTest>

using Vornith::Task;
using Vornith::TaskThread;

// The slots do the same work and differ in how the parameter type is spelled, because string-based
// connect looks at the signature text.
class FinishReceiver : public QObject
{
    Q_OBJECT

public slots:
    void onFinished(Task *task) { received.append(task); }
    void onFinishedFull(Vornith::Task *task) { received.append(task); }

public:
    QList<Task *> received;
};

class TestPoolTaskThread : public QObject
{
    Q_OBJECT

private slots:
    void startedWithoutTaskReportsNull();
    void nullTaskKeepsThePreviousOne();
    void runsTasksOneAfterAnother();
    void stopReachesTheRunningTaskOnly();
    void taskPointerCrossesThreadsQueued();
};

void TestPoolTaskThread::startedWithoutTaskReportsNull()
{
    TaskThread thread;
    QSignalSpy spy(&thread, &TaskThread::signalTaskFinished);
    thread.start();
    QVERIFY(thread.wait(5000));
    // The spy is connected directly, so the notice is recorded in the emitting thread and can be
    // read after wait() without running an event loop.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Task *>(), static_cast<Task *>(nullptr));
}

void TestPoolTaskThread::nullTaskKeepsThePreviousOne()
{
    ProbeTask task(1, nullptr);
    TaskThread thread;
    QSignalSpy spy(&thread, &TaskThread::signalTaskFinished);
    thread.setTask(&task);
    thread.setTask(nullptr);
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(task.executions.load(), 1);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<Task *>(), static_cast<Task *>(&task));
}

void TestPoolTaskThread::runsTasksOneAfterAnother()
{
    ProbeLog log;
    ProbeTask first(1, &log);
    ProbeTask second(2, &log);
    TaskThread thread;
    QSignalSpy spy(&thread, &TaskThread::signalTaskFinished);

    thread.setTask(&first);
    thread.start();
    QVERIFY(thread.wait(5000));
    thread.setTask(&second);
    thread.start();
    QVERIFY(thread.wait(5000));

    QCOMPARE(first.executions.load(), 1);
    QCOMPARE(second.executions.load(), 1);
    QCOMPARE(log.startOrder(), QList<int>({1, 2}));
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).value<Task *>(), static_cast<Task *>(&first));
    QCOMPARE(spy.at(1).at(0).value<Task *>(), static_cast<Task *>(&second));

    // The thread forgot the task once it ran: starting again runs nothing.
    thread.start();
    QVERIFY(thread.wait(5000));
    QCOMPARE(second.executions.load(), 1);
    QCOMPARE(spy.at(2).at(0).value<Task *>(), static_cast<Task *>(nullptr));
}

void TestPoolTaskThread::stopReachesTheRunningTaskOnly()
{
    TaskThread thread;
    thread.stop(); // idle, no task: nothing happens

    QSemaphore hold;
    ProbeTask task(1, nullptr, &hold);
    thread.setTask(&task);
    thread.start();
    // executions goes up on entry to execute(), so stop() below meets a running task. Nothing
    // releases hold; the stopped flag, looked at between 5 ms tries, is what ends the run.
    QTRY_COMPARE(task.executions.load(), 1);
    thread.stop();
    QVERIFY(thread.wait(5000));
    QCOMPARE(task.stopCalls.load(), 1);
    QVERIFY(task.returned);

    // After the run the thread has no task, so a late stop() reaches nobody.
    thread.stop();
    QCOMPARE(task.stopCalls.load(), 1);
}

void TestPoolTaskThread::taskPointerCrossesThreadsQueued()
{
    ProbeTask task(1, nullptr);
    TaskThread thread;
    FinishReceiver shortName;
    FinishReceiver fullName;
    // By name, as the plug-in subscribes; queued delivery needs both spellings of the type registered.
    QVERIFY(connect(&thread, SIGNAL(signalTaskFinished(Task *)), &shortName, SLOT(onFinished(Task *)),
                    Qt::QueuedConnection));
    QVERIFY(connect(&thread, SIGNAL(signalTaskFinished(Task *)), &fullName, SLOT(onFinishedFull(Vornith::Task *)),
                    Qt::QueuedConnection));
    thread.setTask(&task);
    thread.start();
    QVERIFY(thread.wait(5000));
    // wait() blocked this thread without handling events, so the queued slot calls are delivered
    // while QTRY_COMPARE spins the event loop.
    QTRY_COMPARE(shortName.received.size(), 1);
    QTRY_COMPARE(fullName.received.size(), 1);
    QCOMPARE(shortName.received.first(), static_cast<Task *>(&task));
    QCOMPARE(fullName.received.first(), static_cast<Task *>(&task));
}

QTEST_GUILESS_MAIN(TestPoolTaskThread)
#include "tst_pool_task_thread.moc"
