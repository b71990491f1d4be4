// The batch manager's accounting on the real worker pool, with tasks that count what happens to them: one
// finish per batch, every task deleted exactly once, stop and empty batches, relays and the certificate folder.
#include "Common/Device/DeviceTask.h"
#include "Configure/ConfigToolSettings.h"
#include "controller/BatchControl/BatchControlManager.h"

#include "TestProgramFolder.h"

#include "Ovrin.h"
#include "RowSpy.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

using namespace CorvexPlugin;

namespace {

struct Counters
{
    std::atomic_int created{0};
    std::atomic_int executed{0};
    std::atomic_int destroyed{0};
    void reset()
    {
        created = 0;
        executed = 0;
        destroyed = 0;
    }
};
Counters g_counters;
// Tasks that block wait here until released or stopped.
QSemaphore g_gate;

// How a task waits after its rows: not at all, until released or stopped, or until released (a device call that
// does not notice a stop, then one more row; or a login, then the row only when not stopped meanwhile).
enum Block { NoBlock, UntilStopped, UntilReleased, LoginUntilReleased };

class CountingTask : public DeviceTask
{
public:
    // The device is 127.0.0.1 with the given SDK port.
    explicit CountingTask(int rows = 1, Block block = NoBlock, int port = 1)
        : m_rows(rows)
        , m_block(block)
    {
        ++g_counters.created;
        DeviceInfo device;
        device.ip = QStringLiteral("127.0.0.1");
        device.port = port;
        setDeviceInfo(device);
    }
    ~CountingTask() override { ++g_counters.destroyed; }

    void execute() override
    {
        ++g_counters.executed;
        for (int row = 0; row < m_rows; ++row)
            reportItem(ItemReboot, row);
        while (m_block != NoBlock && !(m_block == UntilStopped && isStopped()) && !g_gate.tryAcquire(1, 5)) { }
        if (m_block == UntilReleased || (m_block == LoginUntilReleased && !isStopped()))
            reportItem(ItemReboot, m_rows);
    }

private:
    int m_rows;
    Block m_block;
};

QVector<DeviceInfo> devices(int count)
{
    QVector<DeviceInfo> list;
    for (int i = 0; i < count; ++i) {
        DeviceInfo device;
        device.ip = QStringLiteral("127.0.0.1");
        device.port = 1; // nothing listens: a login fails at once
        device.userName = QStringLiteral("admin");
        list.append(device);
    }
    return list;
}

} // namespace

class TestTasksBatchManager : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<BatchControlManager> m_manager;

    void queue(int tasks, int rows = 1, Block block = NoBlock, int port = 1)
    {
        for (int i = 0; i < tasks; ++i)
            m_manager->addTask(new CountingTask(rows, block, port), BatchControlManager::RelayResult);
        m_manager->queueBatch();
    }

private slots:
    void initTestCase()
    {
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "300");
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "500");
        QVERIFY(OVRIN_Init());
    }
    void cleanupTestCase() { OVRIN_Cleanup(); }

    void init()
    {
        g_counters.reset();
        g_gate.acquire(g_gate.available());
        m_manager = std::make_unique<BatchControlManager>();
        m_manager->initThreads(8);
        m_manager->setThreadsRunNumber(2);
    }
    void cleanup() { m_manager.reset(); }

    void batchFinishesOnceAfterItsLastTask()
    {
        QSignalSpy finished(m_manager.get(), &BatchControlManager::signalFinished);
        RowSpy rows(m_manager.get(), &BatchControlManager::signalChannelControlResult);
        queue(3);
        QVERIFY(m_manager->startThreads());
        QVERIFY(finished.wait(5000));
        QCOMPARE(rows.count(), 3);
        QCOMPARE(g_counters.executed.load(), 3);
        QCOMPARE(g_counters.destroyed.load(), 3);
        QCOMPARE(m_manager->pendingCount(), 0);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }

    // An empty batch ends by itself, but only once the caller's event loop (its busy dialog) runs.
    void batchWithoutTasksFinishesQueued_data()
    {
        QTest::addColumn<int>("builder");
        QTest::newRow("no devices") << 0;
        QTest::newRow("operation code without a task") << 1;
        QTest::newRow("switch code without a task") << 2;
        QTest::newRow("onvif without devices") << 3;
    }
    void batchWithoutTasksFinishesQueued()
    {
        QFETCH(int, builder);
        QSignalSpy finished(m_manager.get(), &BatchControlManager::signalFinished);
        switch (builder) {
        case 0:
            m_manager->addCgiConfigDevice({}, 1, 0);
            break;
        case 1:
            m_manager->addOperateDevice(devices(2), ItemWiper);
            break;
        case 2:
            m_manager->addSwitchOperateDevice(devices(2), ItemReboot, true);
            break;
        default:
            m_manager->addOnvifConfigDevice({}, 1, 3, 0, 3, QString(), QString());
            break;
        }
        m_manager->startThreads();
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(2000));
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(g_counters.created.load(), 0);
    }

    // Stop: running tasks are stopped and deleted when they come back, tasks that never ran are deleted and their
    // devices named cancelled, the batch ends once; the next batch counts only its own tasks.
    void stopEndsTheBatchOnceAndTheNextBatchCountsItsOwnTasks()
    {
        QSignalSpy finished(m_manager.get(), &BatchControlManager::signalFinished);
        RowSpy rows(m_manager.get(), &BatchControlManager::signalChannelControlResult);
        QSignalSpy cancelled(m_manager.get(), &BatchControlManager::signalDeviceCancelled);
        queue(5, 1, UntilStopped);
        QVERIFY(m_manager->startThreads());
        QTRY_COMPARE(g_counters.executed.load(), 2);
        m_manager->onStop();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(cancelled.count(), 3);
        QCOMPARE(g_counters.destroyed.load() + m_manager->stoppedRunningCount(), 5);
        QCOMPARE(g_counters.executed.load(), 2);
        QCOMPARE(m_manager->pendingCount(), 0);
        QCOMPARE(rows.count(), 2); // the results of the tasks that ran still arrive
        QTRY_COMPARE(g_counters.destroyed.load(), 5);
        QCOMPARE(m_manager->stoppedRunningCount(), 0);
        QCOMPARE(cancelled.count(), 3); // the two that ran had spoken for their devices

        g_counters.reset();
        queue(3, 1, UntilStopped);
        QVERIFY(m_manager->startThreads());
        QTRY_COMPARE(g_counters.executed.load(), 2);
        // A finish notice of a task this batch does not own neither ends the batch nor deletes anything.
        CountingTask stranger;
        m_manager->onFinishTask(&stranger);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(g_counters.destroyed.load(), 0);
        g_gate.release(3);
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(g_counters.destroyed.load(), 3);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 2);
    }

    // A task inside a device call that ignores the stop: the stop returns all the same and the task keeps its
    // device: what it reports when its call comes back is relayed, and it is deleted then.
    void stopDoesNotWaitForTasksInADeviceCall()
    {
        QSignalSpy finished(m_manager.get(), &BatchControlManager::signalFinished);
        RowSpy rows(m_manager.get(), &BatchControlManager::signalChannelControlResult);
        QSignalSpy cancelled(m_manager.get(), &BatchControlManager::signalDeviceCancelled);
        queue(5, 1, UntilReleased);
        QVERIFY(m_manager->startThreads());
        QTRY_COMPARE(g_counters.executed.load(), 2);
        // Ends the calls only once the stop has returned (or, should it wait for them, after a while).
        std::atomic_bool stopReturned{false};
        std::thread devices([&stopReturned] {
            for (int i = 0; i < 1000 && !stopReturned; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            g_gate.release(2);
        });
        m_manager->onStop();
        const int destroyedAtReturn = g_counters.destroyed.load();
        const int stillRunning = m_manager->stoppedRunningCount();
        stopReturned = true;
        devices.join();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(cancelled.count(), 3);
        QCOMPARE(destroyedAtReturn, 3);
        QCOMPARE(stillRunning, 2);
        QTRY_COMPARE(g_counters.destroyed.load(), 5);
        QCOMPARE(m_manager->stoppedRunningCount(), 0);
        QCOMPARE(rows.count(), 4); // each call's own result after the stop
        QTest::qWait(20);
        QCOMPARE(cancelled.count(), 3);
        QCOMPARE(finished.count(), 1);
    }

    // What ends the device of a task stopped in a device call: its own word when it comes back, a cancel when it
    // comes back having done nothing, and nothing at all once a later batch works on the same device (its rows
    // belong to that batch), also after that batch has ended.
    void stoppedTaskEndsItsDeviceWithItsOwnWord_data()
    {
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("nextBatchPort"); // 0: no next batch before the task comes back
        QTest::addColumn<int>("ownRows");
        QTest::addColumn<int>("cancels");
        QTest::newRow("result after the call") << int(UntilReleased) << 0 << 1 << 0;
        QTest::newRow("nothing done") << int(LoginUntilReleased) << 0 << 0 << 1;
        QTest::newRow("nothing done, back during the stop") << int(UntilStopped) << 0 << 0 << 1;
        QTest::newRow("next batch, other device") << int(UntilReleased) << 2 << 1 << 0;
        QTest::newRow("next batch, other device, nothing done") << int(LoginUntilReleased) << 2 << 0 << 1;
        QTest::newRow("next batch, same device") << int(UntilReleased) << 1 << 0 << 0;
        QTest::newRow("next batch, same device, nothing done") << int(LoginUntilReleased) << 1 << 0 << 0;
    }
    void stoppedTaskEndsItsDeviceWithItsOwnWord()
    {
        QFETCH(int, block);
        QFETCH(int, nextBatchPort);
        QFETCH(int, ownRows);
        QFETCH(int, cancels);
        QSignalSpy finished(m_manager.get(), &BatchControlManager::signalFinished);
        RowSpy rows(m_manager.get(), &BatchControlManager::signalChannelControlResult);
        QSignalSpy cancelled(m_manager.get(), &BatchControlManager::signalDeviceCancelled);
        queue(1, 0, Block(block));
        QVERIFY(m_manager->startThreads());
        QTRY_COMPARE(g_counters.executed.load(), 1);
        m_manager->onStop();
        if (nextBatchPort != 0) {
            QCOMPARE(cancelled.count(), 0);
            queue(1, 1, NoBlock, nextBatchPort);
            QVERIFY(m_manager->startThreads());
            QTRY_COMPARE(finished.count(), 2);
            QCOMPARE(m_manager->stoppedRunningCount(), 1);
            rows.clear();
        }
        g_gate.release(1);
        QTRY_COMPARE(m_manager->stoppedRunningCount(), 0);
        QTRY_COMPARE(g_counters.destroyed.load(), g_counters.created.load());
        QTest::qWait(20);
        QCOMPARE(rows.count(), ownRows);
        QCOMPARE(cancelled.count(), cancels);
        for (const QList<QVariant> &device : cancelled)
            QCOMPARE(device.at(1).toInt(), 1);
    }

    void stopWhileIdleStillAnnouncesTheEnd()
    {
        QSignalSpy finished(m_manager.get(), &BatchControlManager::signalFinished);
        m_manager->onStop();
        QCOMPARE(finished.count(), 1);
    }

    void rowsOfOneTaskArriveInOrderOnTheManagersThread()
    {
        QVector<int> codes;
        bool onOwnThread = true;
        connect(m_manager.get(), &BatchControlManager::signalChannelControlResult, this, [&](const ResultRow &row) {
            codes.append(row.code);
            onOwnThread = onOwnThread && QThread::currentThread() == thread();
        });
        QSignalSpy finished(m_manager.get(), &BatchControlManager::signalFinished);
        queue(1, 200);
        m_manager->startThreads();
        QVERIFY(finished.wait(5000));
        QCOMPARE(codes.size(), 200);
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(codes.at(i), i);
        QVERIFY(onOwnThread);
    }

    // The wiper batch relays the seven-argument rows: one failed-login row per device.
    void wiperBatchHasOneTaskPerDevice()
    {
        QSignalSpy finished(m_manager.get(), &BatchControlManager::signalFinished);
        QSignalSpy progress(m_manager.get(), &BatchControlManager::signalChannelConfigProgressResult);
        m_manager->addSwitchOperateDevice(devices(3), ItemWiper, true);
        m_manager->startThreads();
        QVERIFY(finished.wait(10000));
        QCOMPARE(progress.count(), 3);
        for (const QList<QVariant> &row : progress)
            QCOMPARE(row.at(2).toInt(), int(KindLoginFailed));
    }

    void certificateFolderRule()
    {
        TestProgramFolder folder;
        QVERIFY(folder.writeFile(QStringLiteral("ConfigTool.xml"),
                                 "<ConfigTool><DefaultClientFolder>/srv/norv/devices</DefaultClientFolder>"
                                 "</ConfigTool>"));
        m_manager->setCertPath(QStringLiteral("/opt/Velora/client"));
        QCOMPARE(m_manager->certificateFolder(), QStringLiteral("/opt/Velora/client"));
        QCOMPARE(m_manager->certificateFolder(), QStringLiteral("/opt/Velora/client"));
        m_manager->setCertPath(QStringLiteral("/opt/velora/client"));
        QCOMPARE(m_manager->certificateFolder(), QStringLiteral("/srv/norv/devices"));
        // Sticky until the next setCertPath.
        QCOMPARE(m_manager->certificateFolder(), QStringLiteral("/srv/norv/devices"));
        m_manager->setCertPath(QStringLiteral("/home/u/Velora"));
        QCOMPARE(m_manager->certificateFolder(), QStringLiteral("/home/u/Velora"));
    }

    void folderSettingsHaveAbsoluteDefaults()
    {
        TestProgramFolder folder;
        ConfigToolSettings settings;
        settings.load(folder.filePath(QStringLiteral("ConfigTool.xml")));
        QVERIFY(settings.getClientFolder().isEmpty());
        QVERIFY(QDir::isAbsolutePath(settings.getDefaultClientFolder()));
        QVERIFY(QDir::isAbsolutePath(settings.getCertificateFolder()));
        QVERIFY(settings.getDefaultClientFolder() != settings.getCertificateFolder());
    }
};

QTEST_GUILESS_MAIN(TestTasksBatchManager)
#include "tst_tasks_batch_manager.moc"
