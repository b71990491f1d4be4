#include "ProbeTask.h"

#include <Yselt/TasksManage.h>

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using Vornith::Task;
using Yselt::TasksManage;

namespace {

// What the owner's thread saw, in arrival order: "r<id>" for a task's own result, "f<id>" for its finish notice.
class Recorder : public QObject
{
    Q_OBJECT

public:
    void watch(TasksManage *pool)
    {
        // By name and spelling, as the managers of the plug-in connect it.
        QVERIFY(connect(pool, SIGNAL(siganlTaskFinished(Task *)), this, SLOT(onTaskFinished(Task *))));
        QVERIFY(
            connect(pool, &TasksManage::signalTasksFinished, this, [this] { events.append(QStringLiteral("end")); }));
    }
    void watch(ProbeTask *task)
    {
        QVERIFY(connect(task, &ProbeTask::signalResult, this,
                        [this](int id) { events.append(QStringLiteral("r%1").arg(id)); }));
    }

    int count(const QString &event) const { return events.count(event); }
    int finishes() const
    {
        int total = 0;
        for (const QString &event : events) {
            total += event.startsWith(QLatin1Char('f')) ? 1 : 0;
        }
        return total;
    }

    QStringList events;

public slots:
    void onTaskFinished(Task *task) { events.append(QStringLiteral("f%1").arg(static_cast<ProbeTask *>(task)->id())); }
};

struct Batch
{
    Batch(int count, Recorder *recorder, QSemaphore *hold = nullptr, int sleepMs = 0)
    {
        for (int i = 0; i < count; ++i) {
            tasks.push_back(std::make_unique<ProbeTask>(i, &log, hold));
            tasks.back()->setSleepMs(sleepMs);
            recorder->watch(tasks.back().get());
            list.append(tasks.back().get());
        }
    }
    int executions() const
    {
        int total = 0;
        for (const auto &task : tasks) {
            total += task->executions;
        }
        return total;
    }

    ProbeLog log;
    std::vector<std::unique_ptr<ProbeTask>> tasks;
    QVector<Task *> list;
};

} // namespace

class TestPoolTasksManage : public QObject
{
    Q_OBJECT

private slots:
    void refusals();
    void runsEachTaskOnceInOrder_data();
    void runsEachTaskOnceInOrder();
    void laterTasksWaitForTheNextStart();
    void stopEndsTheRunAndReportsWhatRan();
    void stopWaitsForATaskThatIgnoresIt();
    void clearDropsOnlyWhatIsQueued();
    void stopFromTheFinishSlot();
    void stopAgainWhileStopping();
    void destroyWhileRunning();
};

void TestPoolTasksManage::refusals()
{
    TasksManage pool;
    QVERIFY(!pool.isThreadsInit());
    QVERIFY(!pool.startThreads());
    pool.initThreads(0);
    QVERIFY(!pool.isThreadsInit());
    pool.initThreads(2);
    QVERIFY(pool.isThreadsInit());

    // Null entries are skipped; a run with nothing to do is over at once.
    Recorder recorder;
    recorder.watch(&pool);
    pool.addTask(QVector<Task *>{nullptr});
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(recorder.count(QStringLiteral("end")), 1);
    QCOMPARE(recorder.finishes(), 0);
}

void TestPoolTasksManage::runsEachTaskOnceInOrder_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("runNumber");
    QTest::addColumn<int>("expectedMax");

    QTest::newRow("one at a time") << 4 << 1 << 1;
    QTest::newRow("run number 3 of 8") << 8 << 3 << 3;
    QTest::newRow("run number cut to the threads") << 2 << 10 << 2;
}

void TestPoolTasksManage::runsEachTaskOnceInOrder()
{
    QFETCH(int, threads);
    QFETCH(int, runNumber);
    QFETCH(int, expectedMax);

    TasksManage pool;
    Recorder recorder;
    recorder.watch(&pool);
    pool.initThreads(threads);
    pool.setThreadsRunNumber(runNumber);
    // The first tasks hold until the pool has started as many as it may, however slowly its threads come up; each
    // task then runs long enough for the order of starts to show.
    QSemaphore hold;
    Batch batch(12, &recorder, &hold, 30);
    pool.addTask(batch.list);
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(batch.log.running.load(), expectedMax);
    QTest::qWait(50);
    QCOMPARE(batch.log.running.load(), expectedMax);
    hold.release(12);
    QTRY_COMPARE(recorder.count(QStringLiteral("end")), 1);

    QCOMPARE(batch.log.maxRunning.load(), expectedMax);
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(batch.tasks[i]->executions.load(), 1);
        const int result = recorder.events.indexOf(QStringLiteral("r%1").arg(i));
        const int finish = recorder.events.indexOf(QStringLiteral("f%1").arg(i));
        QVERIFY(result >= 0 && result < finish);
        QCOMPARE(recorder.count(QStringLiteral("f%1").arg(i)), 1);
    }
    // Tasks leave the queue in order, but workers taking them at nearly the same time may note their start in
    // either order: a task starts at most one place per other running task away from its queue place.
    const QList<int> started = batch.log.startOrder();
    QCOMPARE(started.size(), 12);
    for (int place = 0; place < started.size(); ++place) {
        QVERIFY2(qAbs(started.at(place) - place) < expectedMax,
                 qPrintable(QStringLiteral("task %1 started at place %2").arg(started.at(place)).arg(place)));
    }
    QCOMPARE(recorder.events.last(), QStringLiteral("end"));
}

void TestPoolTasksManage::laterTasksWaitForTheNextStart()
{
    TasksManage pool;
    Recorder recorder;
    recorder.watch(&pool);
    pool.initThreads(2);
    Batch first(2, &recorder);
    pool.addTask(first.list);
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(recorder.count(QStringLiteral("end")), 1);

    Batch second(2, &recorder);
    pool.addTask(second.list);
    QTest::qWait(100);
    QCOMPARE(second.executions(), 0);
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(recorder.count(QStringLiteral("end")), 2);
    QCOMPARE(second.executions(), 2);
    QCOMPARE(recorder.finishes(), 4);
}

void TestPoolTasksManage::stopEndsTheRunAndReportsWhatRan()
{
    TasksManage pool;
    Recorder recorder;
    recorder.watch(&pool);
    pool.initThreads(2);
    QSemaphore hold;
    Batch batch(6, &recorder, &hold);
    pool.addTask(batch.list);
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(batch.log.running.load(), 2);

    pool.stopThreads();
    // On return nothing executes, and both stopped tasks have been reported, each after its result.
    QCOMPARE(batch.tasks[0]->stopCalls.load() + batch.tasks[1]->stopCalls.load(), 2);
    QVERIFY(batch.tasks[0]->returned && batch.tasks[1]->returned);
    QCOMPARE(recorder.finishes(), 2);
    for (int i = 0; i < 2; ++i) {
        QVERIFY(recorder.events.indexOf(QStringLiteral("r%1").arg(i))
                < recorder.events.indexOf(QStringLiteral("f%1").arg(i)));
    }
    QTest::qWait(100);
    QCOMPARE(recorder.finishes(), 2);
    QCOMPARE(recorder.count(QStringLiteral("end")), 0);
    QCOMPARE(batch.executions(), 2);

    // The pool runs again afterwards; the dropped tasks are not part of it.
    Batch next(3, &recorder);
    pool.addTask(next.list);
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(recorder.count(QStringLiteral("end")), 1);
    QCOMPARE(next.executions(), 3);
    QCOMPARE(batch.executions(), 2);
    QCOMPARE(recorder.finishes(), 5);
}

void TestPoolTasksManage::stopWaitsForATaskThatIgnoresIt()
{
    TasksManage pool;
    Recorder recorder;
    recorder.watch(&pool);
    pool.initThreads(1);
    ProbeLog log;
    ProbeTask slow(7, &log, nullptr, false);
    slow.setSleepMs(200);
    recorder.watch(&slow);
    pool.addTask(QVector<Task *>{&slow});
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(slow.executions.load(), 1);
    pool.stopThreads();
    QVERIFY(slow.returned);
    QCOMPARE(recorder.events, QStringList({QStringLiteral("r7"), QStringLiteral("f7")}));
}

void TestPoolTasksManage::clearDropsOnlyWhatIsQueued()
{
    TasksManage pool;
    Recorder recorder;
    recorder.watch(&pool);
    pool.initThreads(2);
    QSemaphore hold;
    Batch batch(6, &recorder, &hold);
    pool.addTask(batch.list);
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(batch.log.running.load(), 2);
    pool.clearTask();
    hold.release(2);
    QTRY_COMPARE(recorder.count(QStringLiteral("end")), 1);
    QCOMPARE(recorder.finishes(), 2);
    QCOMPARE(batch.executions(), 2);
}

void TestPoolTasksManage::stopFromTheFinishSlot()
{
    // As the device importer does: the last notice of a batch stops the pool from inside the finish slot.
    TasksManage pool;
    pool.initThreads(3);
    Recorder recorder;
    Batch batch(5, &recorder);
    int notices = 0;
    QVERIFY(connect(&pool, &TasksManage::siganlTaskFinished, this, [&pool, &notices](Task *) {
        if (++notices == 5) {
            pool.stopThreads();
        }
    }));
    pool.addTask(batch.list);
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(notices, 5);
    QTest::qWait(50);
    QCOMPARE(notices, 5);
    QCOMPARE(batch.executions(), 5);
}

void TestPoolTasksManage::stopAgainWhileStopping()
{
    // A receiver that stops the pool on every notice, also on those that the outer stop delivers.
    TasksManage pool;
    pool.initThreads(2);
    QSemaphore hold;
    Recorder recorder;
    Batch batch(4, &recorder, &hold);
    int notices = 0;
    QVERIFY(connect(&pool, &TasksManage::siganlTaskFinished, this, [&pool, &notices](Task *) {
        ++notices;
        pool.stopThreads();
    }));
    pool.addTask(batch.list);
    QVERIFY(pool.startThreads());
    QTRY_COMPARE(batch.log.running.load(), 2);
    pool.stopThreads();
    QCOMPARE(notices, 2);
    QTest::qWait(50);
    QCOMPARE(notices, 2);
    QCOMPARE(batch.executions(), 2);
}

void TestPoolTasksManage::destroyWhileRunning()
{
    QSemaphore hold;
    Recorder recorder;
    Batch batch(4, &recorder, &hold);
    int notices = 0;
    {
        TasksManage pool;
        QVERIFY(connect(&pool, &TasksManage::siganlTaskFinished, this, [&notices](Task *) { ++notices; }));
        pool.initThreads(2);
        pool.addTask(batch.list);
        QVERIFY(pool.startThreads());
        QTRY_COMPARE(batch.log.running.load(), 2);
    }
    QCOMPARE(batch.executions(), 2);
    QVERIFY(batch.tasks[0]->returned && batch.tasks[1]->returned);
    QTest::qWait(50);
    QCOMPARE(notices, 0);
}

QTEST_GUILESS_MAIN(TestPoolTasksManage)
#include "tst_pool_tasks_manage.moc"
