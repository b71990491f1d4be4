// The page's one way to run work off the GUI thread: continuations queued on the owner's thread in the order the
// runs were started, a stale or cancelled run's result discarded, destruction waiting for the work, and no
// continuation once the owner is gone. The modal run behind the spinner: its end signal, its Cancel, its work.
#include "ui/Common/BackgroundJob.h"
#include "ui/Common/BatchRun.h"

#include "EnvironmentSkip.h"

#include "kalui/ModalAnswer.h"

#include <QPushButton>
#include <QSemaphore>
#include <QTimer>
#include <QWidget>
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

    void runWorkReturnsTheResult_data();
    void runWorkReturnsTheResult();
    void waitEndsWithTheEndSignal();
    void cancelStopsTheWorkerAndEndsTheRun();
    // Qt Test calls this after every test function and data row. An installed answer function may
    // hold references to a case's locals, so it must not outlive that case.
    void cleanup() { kalui::SetModalAnswerFunction(nullptr); }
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
    // The wait turns this thread's event loop, which is what delivers the queued continuation.
    QTRY_COMPARE(got, 42);
    QVERIFY(workThread != QThread::currentThread());
    QCOMPARE(continuationThread, QThread::currentThread());
    QVERIFY(!job.isRunning());
}

void TestPageBackgroundJob::newerStartSupersedesOlderRun()
{
    QObject owner;
    // Holds the first run in its worker until the second has delivered, which fixes the order of
    // the two ends.
    QSemaphore releaseFirst;
    QList<int> discarded;
    QList<int> continued;
    BackgroundJob<int> job([&discarded](int &value) { discarded << value; });
    job.start(
        &owner,
        [&releaseFirst](const JobCancel &cancel) {
            releaseFirst.acquire();
            // The value records whether the run saw a cancel request. Expecting -1 below therefore
            // checks that the second start also cancels the first run, not just that its result is
            // dropped.
            return cancel.requested() ? -1 : 1;
        },
        [&continued](const int &value) { continued << value; });
    job.start(
        &owner, [](const JobCancel &) { return 2; }, [&continued](const int &value) { continued << value; });
    QTRY_COMPARE(continued, QList<int>{2});
    // The older run ends after the newer one: its result is dropped, not handed on.
    releaseFirst.release();
    QTRY_COMPARE(discarded, QList<int>{-1});
    // Delivers whatever is still queued, so a wrongly posted continuation of the first run would
    // show up as a second entry in the list.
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
    // Cancels only once the work is inside its polling loop, so -7 can come only from work that
    // saw the request and returned.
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
        // The inner scope ends the job's life while its work still polls. The flags and the
        // counter live outside it, so they can be read after the destructor and stay valid for the
        // worker.
        BackgroundJob<int> job([&discarded](int &) { ++discarded; });
        job.start(
            &owner,
            [&](const JobCancel &cancel) {
                started = true;
                // Nothing in the case calls cancel(), so the destructor has to request it;
                // otherwise waiting for this loop would never end.
                while (!cancel.requested())
                    QThread::msleep(1);
                // Keeps the work busy for 20 ms after it has seen the request. A destructor that
                // asked for the cancel but did not wait would leave the ended flag false at the
                // check below.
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
    // The work is still blocked on the semaphore here, so its result arrives when the owner is
    // already gone and must go to the discard function, once.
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
    // Blocks this thread without turning its event loop: the work has ended on return, but the
    // continuation is still queued. That is why "waited" comes first in the list.
    job.wait();
    QVERIFY(ended.load());
    order << QStringLiteral("waited");
    QTRY_COMPARE(order, (QStringList{QStringLiteral("waited"), QStringLiteral("continuation")}));

    // The result stays readable once the continuation has run.
    BackgroundJob<QString> answer;
    QString continued;
    answer.start(
        &owner, [](const JobCancel &) { return QStringLiteral("done"); },
        [&continued](const QString &value) { continued = value; });
    // Read straight after start(), with no turn of the event loop in between, so result() itself
    // has to wait for the value.
    QCOMPARE(answer.result(), QStringLiteral("done"));
    QTRY_COMPARE(continued, QStringLiteral("done"));
    QCOMPARE(answer.result(), QStringLiteral("done"));
}

void TestPageBackgroundJob::runWorkReturnsTheResult_data()
{
    QTest::addColumn<bool>("spinnerTurns");
    QTest::newRow("spinner turns") << true;
    QTest::newRow("answered by script") << false;
}

void TestPageBackgroundJob::runWorkReturnsTheResult()
{
    QFETCH(bool, spinnerTurns);
    bool spun = false;
    // With the spinner, exec() runs the dialog's own event loop until the run ends it. The
    // scripted row returns 1 at once without showing the dialog, and runWork must still deliver 5
    // after the 30 ms of work.
    kalui::SetModalAnswerFunction([spinnerTurns, &spun](QDialog *dialog) {
        spun = spinnerTurns;
        return spinnerTurns ? dialog->exec() : 1;
    });
    QWidget parent;
    QThread *workThread = nullptr;
    BatchRun run(&parent, "test", BatchRun::CancelButton::Hidden);
    const int result = run.runWork<int>([&workThread] {
        QThread::msleep(30);
        workThread = QThread::currentThread();
        return 5;
    });
    QCOMPARE(result, 5);
    QCOMPARE(spun, spinnerTurns);
    // Waited for at once, work the pool has not picked up yet may run on the waiting thread.
    QVERIFY(workThread);
    if (spinnerTurns)
        QVERIFY(workThread != QThread::currentThread());

    // The same run object is used a second time, now with work that returns nothing; the counter
    // shows it ran exactly once.
    int counted = 0;
    run.runWork<void>([&counted] { ++counted; });
    QCOMPARE(counted, 1);
}

void TestPageBackgroundJob::waitEndsWithTheEndSignal()
{
    QWidget parent;
    QTimer worker;
    // A single-shot timer is inactive once it has fired, so the check at the end tells that the
    // wait lasted until the timeout.
    worker.setSingleShot(true);
    BatchRun run(&parent, "test");
    run.endOn(&worker, &QTimer::timeout);
    worker.start(20);
    run.waitUnscripted();
    QVERIFY(!worker.isActive());
}

void TestPageBackgroundJob::cancelStopsTheWorkerAndEndsTheRun()
{
    kalui::SetModalAnswerFunction([](QDialog *dialog) {
        // Scheduled before exec(), which blocks until the dialog closes. The click fires 10 ms
        // later from inside the dialog's own loop.
        QTimer::singleShot(10, dialog, [dialog] {
            dialog->findChild<QPushButton *>(QStringLiteral("kaluiChaseImageDialog_CancelBtn"))->click();
        });
        return dialog->exec();
    });
    QWidget parent;
    QTimer worker;
    worker.setSingleShot(true);
    // A minute is far longer than the case takes, so an inactive timer at the end means that
    // Cancel stopped it, not that it ran out.
    worker.start(60000);
    BatchRun run(&parent, "test");
    run.onCancel(&worker, &QTimer::stop);
    // No end signal is connected in this case, and a stopped timer emits no timeout, so the cancel
    // itself has to end the wait.
    run.endOnCancel();
    run.wait();
    QVERIFY(!worker.isActive());
}

CORVEX_TEST_MAIN(TestPageBackgroundJob)
#include "tst_page_background_job.moc"
