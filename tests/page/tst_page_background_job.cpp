// The page's one way to run work off the GUI thread: continuations queued on the owner's thread in the order the
// runs were started, a stale or cancelled run's result discarded, destruction waiting for the work, and no
// continuation once the owner is gone.
#include "ui/Common/BackgroundJob.h"

#include "EnvironmentSkip.h"

#include <QSemaphore>
#include <QThread>
#include <QtTest>

#include <atomic>

using namespace CorvexPlugin;

class TestPageBackgroundJob : public QObject
{
    Q_OBJECT

private slots:
    void continuationRunsQueuedOnOwnersThread();
    void newerStartSupersedesOlderRun();
    void cancelStopsPollingWorkAndDropsContinuation();
    void destructionWaitsForWork();
    void noContinuationAfterOwnerDeleted();
    void waitBlocksWithoutRunningContinuation();
};

void TestPageBackgroundJob::continuationRunsQueuedOnOwnersThread()
{
    QObject owner;
    BackgroundJob<int> job;
    QThread *workThread = nullptr;
    QThread *continuationThread = nullptr;
    int got = 0;
    job.start(
        &owner,
        [&workThread](const JobCancel &) {
            workThread = QThread::currentThread();
            return 42;
        },
        [&](const int &value) {
            continuationThread = QThread::currentThread();
            got = value;
        });
    // Never run from within start(), even for work that is done at once.
    QCOMPARE(got, 0);
    QTRY_COMPARE(got, 42);
    QVERIFY(workThread != QThread::currentThread());
    QCOMPARE(continuationThread, QThread::currentThread());
    QVERIFY(!job.isRunning());
}

void TestPageBackgroundJob::newerStartSupersedesOlderRun()
{
    QObject owner;
    QSemaphore releaseFirst;
    QList<int> discarded;
    QList<int> continued;
    BackgroundJob<int> job([&discarded](int &value) { discarded << value; });
    job.start(
        &owner,
        [&releaseFirst](const JobCancel &cancel) {
            releaseFirst.acquire();
            return cancel.requested() ? -1 : 1;
        },
        [&continued](const int &value) { continued << value; });
    job.start(&owner, [](const JobCancel &) { return 2; }, [&continued](const int &value) { continued << value; });
    QTRY_COMPARE(continued, QList<int>{2});
    // The older run ends after the newer one: its result is dropped, not handed on.
    releaseFirst.release();
    QTRY_COMPARE(discarded, QList<int>{-1});
    QCoreApplication::sendPostedEvents();
    QCOMPARE(continued, QList<int>{2});
}

void TestPageBackgroundJob::cancelStopsPollingWorkAndDropsContinuation()
{
    QObject owner;
    QList<int> discarded;
    bool continued = false;
    std::atomic_bool started{false};
    BackgroundJob<int> job([&discarded](int &value) { discarded << value; });
    job.start(
        &owner,
        [&started](const JobCancel &cancel) {
            started = true;
            while (!cancel.requested())
                QThread::msleep(1);
            return -7;
        },
        [&continued](const int &) { continued = true; });
    QTRY_VERIFY(started.load());
    job.cancel();
    QTRY_COMPARE(discarded, QList<int>{-7});
    QVERIFY(!continued);
    QVERIFY(!job.isRunning());
}

void TestPageBackgroundJob::destructionWaitsForWork()
{
    QObject owner;
    std::atomic_bool started{false};
    std::atomic_bool ended{false};
    int discarded = 0;
    bool continued = false;
    {
        BackgroundJob<int> job([&discarded](int &) { ++discarded; });
        job.start(
            &owner,
            [&](const JobCancel &cancel) {
                started = true;
                while (!cancel.requested())
                    QThread::msleep(1);
                QThread::msleep(20);
                ended = true;
                return 1;
            },
            [&continued](const int &) { continued = true; });
        QTRY_VERIFY(started.load());
    }
    QVERIFY(ended.load());
    QCOMPARE(discarded, 1);
    QCoreApplication::sendPostedEvents();
    QVERIFY(!continued);
}

void TestPageBackgroundJob::noContinuationAfterOwnerDeleted()
{
    auto *owner = new QObject;
    QSemaphore release;
    int discarded = 0;
    bool continued = false;
    BackgroundJob<int> job([&discarded](int &) { ++discarded; });
    job.start(
        owner,
        [&release](const JobCancel &) {
            release.acquire();
            return 3;
        },
        [&continued](const int &) { continued = true; });
    delete owner;
    release.release();
    QTRY_COMPARE(discarded, 1);
    QVERIFY(!continued);
}

void TestPageBackgroundJob::waitBlocksWithoutRunningContinuation()
{
    QObject owner;
    std::atomic_bool ended{false};
    QStringList order;
    BackgroundJob<void> job;
    job.start(
        &owner,
        [&ended](const JobCancel &) {
            QThread::msleep(30);
            ended = true;
        },
        [&order] { order << QStringLiteral("continuation"); });
    job.wait();
    QVERIFY(ended.load());
    order << QStringLiteral("waited");
    QTRY_COMPARE(order, (QStringList{QStringLiteral("waited"), QStringLiteral("continuation")}));

    BackgroundJob<QString> answer;
    answer.start(&owner, [](const JobCancel &) { return QStringLiteral("done"); });
    QCOMPARE(answer.result(), QStringLiteral("done"));
}

CORVEX_TEST_MAIN(TestPageBackgroundJob)
#include "tst_page_background_job.moc"
