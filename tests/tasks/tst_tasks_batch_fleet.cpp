// Batches through the manager over a fleet of simulated devices: exactly one final row per device, and no login
// left open on any device, after a whole run and after a run stopped half-way.
#include "Common/Device/DeviceResult.h"
#include "controller/BatchControl/BatchControlManager.h"

#include "Ovrin.h"
#include "RowSpy.h"
#include "SimulatorFixture.h"

#include <QSignalSpy>
#include <QtTest>

#include <mutex>

using namespace CorvexPlugin;

namespace {

constexpr int DeviceCount = 200;
const char *const kUser = "admin";
const char *const kPassword = "Fleet-Pass1";

} // namespace

class TestTasksBatchFleet : public QObject
{
    Q_OBJECT

private:
    devsim::Simulator m_simulator;
    QVector<DeviceInfo> m_devices;

    int openSessions() { return SimulatorFixture::openSessions(m_simulator); }
    void setSlow(int milliseconds)
    {
        const std::string faults = "{\"slowMs\": " + std::to_string(milliseconds) + "}";
        for (const auto &device : m_simulator.devices()) {
            std::string error;
            QVERIFY2(SimulatorFixture::setFaults(m_simulator, device->address(), faults.c_str(), error), error.c_str());
        }
    }

private slots:
    void initTestCase()
    {
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "2000");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "500");
        devsim::Simulator::raiseOpenFileLimit();
        std::vector<devsim::FleetEntry> fleet;
        for (int i = 0; i < DeviceCount; ++i)
            fleet.push_back(
                SimulatorFixture::entry("127.0.82." + std::to_string(i + 1), "camera", {{kUser, kPassword}}));
        std::string error;
        QVERIFY2(SimulatorFixture::start(m_simulator, fleet, -1, error), error.c_str());
        QVERIFY(OVRIN_Init());
        for (const auto &device : m_simulator.devices()) {
            DeviceInfo info;
            info.ip = QString::fromStdString(device->address());
            info.port = device->sdkPort();
            info.userName = QString::fromLatin1(kUser);
            info.password = QString::fromLatin1(kPassword);
            m_devices.append(info);
        }
    }
    void cleanupTestCase()
    {
        OVRIN_Cleanup();
        m_simulator.stop();
    }

    void everyDeviceGetsExactlyOneRow_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("time set") << int(ItemTimeCorrection);
        QTest::newRow("reboot") << int(ItemReboot);
    }
    void everyDeviceGetsExactlyOneRow()
    {
        QFETCH(int, code);
        BatchControlManager manager;
        manager.initThreads(64);
        manager.setThreadsRunNumber(64);
        QSignalSpy finished(&manager, &BatchControlManager::signalFinished);
        QMap<QString, int> rows;
        int failures = 0;
        connect(&manager, &BatchControlManager::signalChannelControlResult, this, [&](const ResultRow &row) {
            ++rows[row.ip];
            failures += row.kind != KindItemFinished || row.item != code || row.code != 0;
        });
        manager.addOperateDevice(m_devices, code);
        QVERIFY(manager.startThreads());
        QVERIFY(finished.wait(30000));
        QCOMPARE(rows.size(), DeviceCount);
        for (int count : rows)
            QCOMPARE(count, 1);
        QCOMPARE(failures, 0);
        QCOMPARE(openSessions(), 0);
        QTest::qWait(50);
        QCOMPARE(finished.count(), 1);
    }

    // Cancel half-way: the batch ends at once, the devices already worked on keep their rows, those whose call was
    // on its way get its outcome when it comes back, the others are cancelled: one ending per device. No login
    // stays open, and a new batch afterwards runs to its own end.
    void stoppedBatchLeavesNothingOpen()
    {
        setSlow(30);
        BatchControlManager manager;
        manager.initThreads(64);
        manager.setThreadsRunNumber(16);
        QSignalSpy finished(&manager, &BatchControlManager::signalFinished);
        RowSpy rows(&manager, &BatchControlManager::signalChannelControlResult);
        QSignalSpy cancelled(&manager, &BatchControlManager::signalDeviceCancelled);
        manager.addOperateDevice(m_devices, ItemTimeCorrection);
        QVERIFY(manager.startThreads());
        QTRY_VERIFY_WITH_TIMEOUT(rows.count() >= 20, 20000);
        manager.onStop();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(manager.pendingCount(), 0);
        QVERIFY(rows.count() < DeviceCount);
        // Tasks stopped inside a device call log out when the call comes back.
        QTRY_COMPARE_WITH_TIMEOUT(manager.stoppedRunningCount(), 0, 10000);
        QCOMPARE(openSessions(), 0);
        QTest::qWait(200);
        QMap<QString, int> endings;
        const QList<QVariantList> *spies[] = {&rows, &cancelled};
        for (const QList<QVariantList> *spy : spies) {
            for (const QList<QVariant> &ending : *spy)
                ++endings[ending.at(0).toString()];
        }
        QCOMPARE(endings.size(), DeviceCount);
        for (int count : endings)
            QCOMPARE(count, 1);
        QCOMPARE(finished.count(), 1);
        const int done = rows.count();

        setSlow(0);
        manager.addOperateDevice(m_devices.mid(0, 10), ItemReboot);
        QVERIFY(manager.startThreads());
        QVERIFY(finished.wait(20000));
        QCOMPARE(rows.count(), done + 10);
        QCOMPARE(openSessions(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTasksBatchFleet)
#include "tst_tasks_batch_fleet.moc"
