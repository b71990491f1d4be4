// The page's upgrade run over a plain row list: each row ends once in the figures the strip shows, whatever
// reports follow; a stop ends every waiting row and gives the table back; a local run's transaction lives exactly
// as long as the run; a run interrupted by a restart resumes without counting its ended rows again; the one-key
// step ends the devices it cannot upgrade with the reason. The engines never start a device here: a local run
// waits outside its daily window, and the reports are handed to the run as the engine would send them.
#include "TestProgramFolder.h"

#include "Common/Device/DeviceResult.h"
#include "Common/UpdateTimeConfig.h"
#include "Database/DatabaseHandler.h"
#include "ui/MainWidget/CorvexWidget/PageUpgradeRun.h"
#include "ui/MainWidget/CorvexWidget/UpgradeRowTable.h"

#include "kalui/TargetPath.h"

#include <QSignalSpy>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

enum { Idle = -4, WaitUpgrade = -30, Unknown = -2, Failure = -1, Success = 101, NotNeeded = 102 };
enum { MethodFile = 1, MethodLocal = 4 };

struct FakeRow
{
    DeviceInfo device;
    bool checked = true;
    bool online = true;
    int status = Idle;
    bool cancelShown = false;
};

class FakeRowTable : public UpgradeRowTable
{
public:
    QVector<FakeRow> rows;
    QVector<DeviceInfo> added;
    QVector<int> removed;
    bool locked = false;
    bool toolBarVisible = true;

    int rowCount() const override { return rows.size(); }
    DeviceInfo deviceAt(int row) const override { return rows[row].device; }
    bool isChecked(int row) const override { return rows[row].checked; }
    void uncheck(int row) override { rows[row].checked = false; }
    bool isOnline(int row) const override { return rows[row].online; }
    QString firmwareCode(int row) const override { return rows[row].device.firmwareCode; }
    int firstRowOf(const QString &ip, int port) const override
    {
        for (int row = 0; row < rows.size(); ++row) {
            if (rows[row].device.ip == ip && rows[row].device.port == port)
                return row;
        }
        return -1;
    }
    int upgradeStatus(int row) const override { return rows[row].status; }
    void setUpgradeStatus(int row, int status) override { rows[row].status = status; }
    void setAppUpload(int, bool) override { }
    void showCancelButton(int row) override { rows[row].cancelShown = true; }
    void clearCancelButton(int row) override { rows[row].cancelShown = false; }
    void lockRows(bool on) override { locked = on; }
    void repaint() override { }
    void setToolBarVisible(bool visible) override { toolBarVisible = visible; }
    bool checkForNewFirmware() override { return false; }
    QVector<DeviceInfo> oneKeyDevices() const override { return added; }
    void removeOneKeyDevice(int row) override { removed << row; }
};

DeviceInfo deviceAt(int i)
{
    DeviceInfo device;
    device.ip = QStringLiteral("127.3.0.%1").arg(i + 1);
    device.port = 8000;
    device.userName = QStringLiteral("admin");
    return device;
}

using Figures = QList<QVariant>;
Figures figures(int percent, int total, int succeeded, int failed)
{
    return {1, percent, total, succeeded, failed};
}

} // namespace

class TestPageUpgradeRun : public QObject
{
    Q_OBJECT

private:
    TestProgramFolder m_home;
    FakeRowTable *m_table = nullptr;
    std::unique_ptr<PageUpgradeRun> m_run;
    std::unique_ptr<QSignalSpy> m_figures;

    // A run over `count` rows, all ticked; the local window lies an hour ahead of the run's clock.
    void newRun(int count, const QString &packageServer = QString())
    {
        auto table = std::make_unique<FakeRowTable>();
        for (int i = 0; i < count; ++i)
            table->rows << FakeRow{deviceAt(i)};
        m_table = table.get();
        m_run = std::make_unique<PageUpgradeRun>(std::move(table), packageServer, 4);
        m_run->setUpgradeClock([] { return QTime(12, 0); });
        m_figures = std::make_unique<QSignalSpy>(m_run.get(), &PageUpgradeRun::signalBatchProgressResult);
    }
    void startLocalRun() { m_run->startUpgrade(MethodLocal, QString(), 0, false, false, 4, 0, 0); }
    Figures lastFigures() const { return m_figures->isEmpty() ? Figures() : m_figures->last(); }
    void fail(int row, int code = 20003) { m_run->onUpgradeResult(row, deviceAt(row).ip, deviceAt(row).port, 2, code); }
    void succeed(int row) { m_run->onUpgradeTaskState(row, deviceAt(row).ip, deviceAt(row).port, true); }

private slots:
    void initTestCase()
    {
        QVERIFY(writeUpdateTimeConfig(kalui::GetTargetPathFile(QStringLiteral("UpdateTimeConfig.xml")),
                                      {{1, QTime(13, 0), QTime(14, 0)}}));
        QVERIFY(DatabaseHandler::instance()->openDatabase(kalui::GetTargetPathFile(QStringLiteral("run.db"))));
    }
    void cleanup()
    {
        m_figures.reset();
        m_run.reset();
    }
    void cleanupTestCase() { DatabaseHandler::instance()->closeDatabase(); }

    // Cancelled, then reported failed or succeeded late: the row counts once; rows the run does not hold, or a
    // report naming another device than the row shows, count nothing. The last end sends 100 % and commits.
    void eachRowEndsOnce()
    {
        newRun(4);
        m_table->rows[3].checked = false;
        startLocalRun();
        QVERIFY(m_run->isUpgrading());
        QCOMPARE(lastFigures(), figures(0, 3, 0, 0));
        QVERIFY(m_table->locked && !m_table->toolBarVisible && m_run->hasOpenTransaction());
        for (int row = 0; row < 3; ++row) {
            QCOMPARE(m_table->rows[row].status, int(WaitUpgrade));
            QVERIFY(m_table->rows[row].cancelShown);
        }
        QCOMPARE(m_table->rows[3].status, int(Idle));

        m_run->cancelRow(0);
        QCOMPARE(m_table->rows[0].status, int(Failure));
        QVERIFY(!m_table->rows[0].cancelShown);
        QCOMPARE(lastFigures(), figures(33, 3, 0, 1));
        fail(0);
        succeed(0);
        fail(3);
        m_run->onUpgradeResult(1, QStringLiteral("127.3.9.9"), 8000, 2, 20003);
        QCOMPARE(lastFigures(), figures(33, 3, 0, 1));
        QCOMPARE(m_table->rows[1].status, int(WaitUpgrade));
        QCOMPARE(m_table->rows[3].status, int(Idle));

        succeed(1);
        succeed(1);
        QCOMPARE(lastFigures(), figures(66, 3, 1, 1));
        QVERIFY(m_run->hasOpenTransaction());
        fail(2);
        QCOMPARE(lastFigures(), figures(100, 3, 1, 2));
        QCOMPARE(m_table->rows[1].status, int(Success));
        QCOMPARE(m_table->rows[2].status, int(Failure));
        QVERIFY(!m_run->hasOpenTransaction());
    }

    // The strip's stop: every row still waiting fails, the table, the tool bar and the transaction are given
    // back, and a report arriving afterwards changes nothing.
    void stopEndsWaitingRowsAndLetsGo()
    {
        newRun(3);
        startLocalRun();
        succeed(0);
        QSignalSpy upgrading(m_run.get(), &PageUpgradeRun::signalIsUpgrade);
        m_run->onStopUpgrade();
        QVERIFY(!m_run->isUpgrading());
        QCOMPARE(upgrading.size(), 1);
        QCOMPARE(upgrading.first().first().toBool(), false);
        QCOMPARE(m_table->rows[0].status, int(Success));
        for (int row = 1; row < 3; ++row) {
            QCOMPARE(m_table->rows[row].status, int(Failure));
            QVERIFY(!m_table->rows[row].cancelShown);
        }
        QVERIFY(!m_table->locked && m_table->toolBarVisible && !m_run->hasOpenTransaction());
        const int sent = m_figures->size();
        fail(0);
        QCOMPARE(m_table->rows[0].status, int(Success));
        QCOMPARE(m_figures->size(), sent);
    }

    // Nothing ticked: nothing starts, nothing is held, no transaction stays open.
    void runWithoutDevicesHoldsNothing()
    {
        QFETCH(int, method);
        newRun(2);
        for (FakeRow &row : m_table->rows)
            row.checked = false;
        QSignalSpy upgrading(m_run.get(), &PageUpgradeRun::signalIsUpgrade);
        m_run->startUpgrade(method, method == MethodLocal ? QString() : QStringLiteral("/no/such/image"), 0, false,
                            false, 4, 0, 0);
        QVERIFY(!m_run->isUpgrading());
        QVERIFY(upgrading.isEmpty() && m_figures->isEmpty());
        QVERIFY(!m_table->locked && m_table->toolBarVisible && !m_run->hasOpenTransaction());
    }
    void runWithoutDevicesHoldsNothing_data()
    {
        QTest::addColumn<int>("method");
        QTest::newRow("file") << int(MethodFile);
        QTest::newRow("local") << int(MethodLocal);
    }

    // A local run found unfinished at start-up shows its figures; continued, only its waiting rows run again,
    // and a late report for a row that had ended before the restart counts nothing.
    void interruptedRunResumesWithoutRecounting()
    {
        newRun(5);
        const int stored[] = {WaitUpgrade, WaitUpgrade, Failure, Success, WaitUpgrade};
        for (int row = 0; row < 5; ++row)
            m_table->rows[row].status = stored[row];
        m_table->rows[4].checked = false;
        QSignalSpy continueOffered(m_run.get(), &PageUpgradeRun::signalSetContinueUpgradeBtnVisible);
        m_run->offerInterruptedUpgrade();
        QVERIFY(m_run->isUpgrading() && m_table->locked);
        QCOMPARE(continueOffered.size(), 1);
        QCOMPARE(lastFigures(), figures(50, 4, 1, 1));
        QVERIFY(!m_run->hasOpenTransaction());

        m_run->continueUpgrade();
        QVERIFY(m_run->hasOpenTransaction());
        for (int row = 0; row < 5; ++row)
            QCOMPARE(m_table->rows[row].cancelShown, row < 2);
        succeed(3);
        fail(2);
        QCOMPARE(lastFigures(), figures(50, 4, 1, 1));
        succeed(0);
        fail(1);
        QCOMPARE(lastFigures(), figures(100, 4, 2, 2));
        QVERIFY(!m_run->hasOpenTransaction());
    }

    // A run whose every device had ended is not offered again.
    void endedRunIsNotOffered()
    {
        newRun(2);
        m_table->rows[0].status = Success;
        m_table->rows[1].status = Failure;
        m_run->offerInterruptedUpgrade();
        QVERIFY(!m_run->isUpgrading() && !m_table->locked && m_figures->isEmpty());
    }

    // The one-key step upgrades only the devices the one-key run added; one without a package ends at once, not
    // upgraded, with the one reason the check found (or, when it told none, what the step knows); a device it
    // upgraded and is to delete leaves the table.
    void oneKeyStepEndsDevicesWithoutPackage()
    {
        QFETCH(QString, packageServer);
        QFETCH(int, status);
        QFETCH(int, cause);
        QFETCH(int, kind);
        QFETCH(int, reason);
        newRun(3, packageServer);
        for (FakeRow &row : m_table->rows)
            row.status = status;
        m_table->added = {deviceAt(1)};
        if (cause != 0)
            m_run->setPackageCheckCause(deviceAt(1).ip, deviceAt(1).port, cause);
        QSignalSpy errors(m_run.get(), &PageUpgradeRun::signalShowError);
        QSignalSpy finished(m_run.get(), &PageUpgradeRun::signalFastConfigFinished);
        QVERIFY(m_run->startFastConfigUpgrade(0, QString(), 2, false, 0, 0, 0, true));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().at(0).toString(), deviceAt(1).ip);
        QCOMPARE(errors.first().at(2).toInt(), kind);
        QCOMPARE(errors.first().at(5).toInt(), reason);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first(), (QList<QVariant>{deviceAt(1).ip, deviceAt(1).port, false}));

        m_run->onUpgradeTaskStateInFastConfig(-1, deviceAt(1).ip, deviceAt(1).port, true);
        QCOMPARE(m_table->rows[1].status, int(Success));
        QCOMPARE(m_table->removed, QVector<int>{1});
        QCOMPARE(finished.last(), (QList<QVariant>{deviceAt(1).ip, deviceAt(1).port, true}));
        QVERIFY(!m_run->startFastConfigUpgrade(MethodLocal, QString(), 2, false, 0, 0, 0, false));
    }
    void oneKeyStepEndsDevicesWithoutPackage_data()
    {
        QTest::addColumn<QString>("packageServer");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("cause"); // what the check told, 0 for nothing
        QTest::addColumn<int>("kind");  // 6 the upgrade step, 5 the package check
        QTest::addColumn<int>("reason");
        const QString server = QStringLiteral("127.0.0.1");
        QTest::newRow("nothing newer") << server << int(NotNeeded) << 0 << 6 << int(CodeNoNewerPackage);
        QTest::newRow("not checked") << server << int(Unknown) << 0 << 6 << int(CodePackageNotChecked);
        QTest::newRow("no server") << QString() << int(Unknown) << 0 << 6 << int(CodeNoPackageServer);
        QTest::newRow("code unread") << server << int(Unknown) << int(CodeFirmwareCodeUnread) << 5
                                     << int(CodeFirmwareCodeUnread);
        QTest::newRow("server unreachable")
            << server << int(Unknown) << int(FileStageConnectFailed) << 5 << int(FileStageConnectFailed);
        QTest::newRow("a cause, but nothing newer")
            << server << int(NotNeeded) << int(CodeFirmwareCodeUnread) << 6 << int(CodeNoNewerPackage);
    }
};

QTEST_MAIN(TestPageUpgradeRun)
#include "tst_page_upgrade_run.moc"
