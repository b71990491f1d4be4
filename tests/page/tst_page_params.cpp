// The page's general parameter runs where they differ from the common run: OSD texts whose devices come from the
// template rows, the rows those runs read again, a template without rows, and the template copy's row marks and
// targets.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"
#include "TestTime.h"

#include "Common/DeviceCategory.h"
#include "controller/BatchControl/BatchTaskInfo.h"
#include "ui/Common/DeviceList/DeviceRowInfo.h"

#include "Ovrin.h"
#include "RowSpy.h"
#include "SimulatorFixture.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <mutex>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Params-Pass1";
const char *const kNamed = LoopbackSubnet::text(1);    // in the table, ticked and named by the template
const char *const kTicked = LoopbackSubnet::text(2);   // in the table, ticked, not named
const char *const kNewcomer = LoopbackSubnet::text(3); // named by the template, not in the table

} // namespace

class TestPageParams : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    DeviceListModel *model() const { return m_page->deviceModel(); }
    int port(const char *address) { return m_simulator.device(address)->sdkPort(); }
    int rowOf(const char *address) { return m_page->findDeviceRow(QLatin1String(address), port(address)); }
    void tickOnly(const QVector<int> &rows)
    {
        for (int row = 0; row < model()->rowCount(); ++row)
            PageFixture::tick(model(), row, rows.contains(row));
    }
    bool stepFlag(int row) const
    {
        return model()->index(row, DeviceListModel::DeviceStatusColumn).data(DeviceListModel::CopyRunRole).toBool();
    }
    // A template row naming the device with its credentials.
    template <typename Row>
    Row templateRow(const char *address)
    {
        Row row;
        row.ip = QLatin1String(address);
        row.port = port(address);
        row.userName = QLatin1String(kUser);
        row.password = QLatin1String(kPassword);
        return row;
    }
    OsdTaskInfo osdRow(const char *address)
    {
        OsdTaskInfo row = templateRow<OsdTaskInfo>(address);
        row.configOsd = 1;
        row.line[0] = QStringLiteral("North");
        return row;
    }

private slots:
    void initTestCase()
    {
        // Two of the three stored without a login; the template names the third.
        FleetOptions options;
        options.host = FleetOptions::Host::Page;
        options.rows = FleetOptions::Rows::Stored;
        options.tableRows = 2;
        QVERIFY2(startFleet({kNamed, kTicked, kNewcomer}, QLatin1String(kPassword), options), qPrintable(m_fleetError));
        QCOMPARE(model()->rowCount(), 2);
    }
    void cleanupTestCase() { stopFleet(); }

    // Only the named devices are written; every ticked row is set idle; a named device missing from the table
    // becomes a row of its own with its outcome.
    void osdTextsGoToTheTemplatesDevices()
    {
        tickOnly({rowOf(kNamed), rowOf(kTicked)});
        RowSpy errors(m_page.get(), &CorvexWidget::signalShowError);
        m_page->osdConfig({osdRow(kNamed), osdRow(kNewcomer)});
        QCOMPARE(PageFixture::state(model(), rowOf(kNamed)), int(CorvexWidget::StateSucceeded));
        QCOMPARE(PageFixture::state(model(), rowOf(kTicked)), int(CorvexWidget::StateIdle));
        QVERIFY(rowOf(kNewcomer) >= 0);
        QCOMPARE(PageFixture::state(model(), rowOf(kNewcomer)), int(CorvexWidget::StateSucceeded));
        QVERIFY(DatabaseHandler::instance()->isDeviceExist(QLatin1String(kNewcomer), port(kNewcomer)));
        QCOMPARE(errors.count(), 0);
        devsim::DeviceState &ticked = m_simulator.device(kTicked)->state();
        std::lock_guard<std::mutex> lock(ticked.mutex());
        QCOMPARE(ticked.counters["overlayWrites"], 0);
    }

    void templateRunKeepsTheRowsKind_data()
    {
        QTest::addColumn<QString>("run");
        QTest::newRow("OSD texts") << "osd";
        QTest::newRow("GB28181") << "gb28181";
        QTest::newRow("platform access") << "parlo";
    }
    // A template run reads the device again after its login; its record names no class and no ports. The row keeps
    // what it knew (the menus follow the class), takes what was read and shows the device on line.
    void templateRunKeepsTheRowsKind()
    {
        QFETCH(QString, run);
        DeviceInfo known = model()->deviceInfoAt(rowOf(kNamed));
        known.deviceClass = DeviceCategoryEncoding;
        known.recorderType = 1;
        known.devicePort = {port(kNamed), 554, 23, 8080};
        known.serialNo = QStringLiteral("stale");
        known.online = true; // the recorder type is taken from on-line records only
        model()->updateDevice(known);
        known.online = false;
        model()->updateDevice(known);
        tickOnly({rowOf(kNamed)});
        if (run == QLatin1String("osd"))
            m_page->osdConfig({osdRow(kNamed)});
        else if (run == QLatin1String("gb28181"))
            m_page->GB28181Config({templateRow<GB28181TaskInfo>(kNamed)});
        else
            m_page->parloConfig({templateRow<ParloTaskInfo>(kNamed)});
        const int row = rowOf(kNamed);
        QCOMPARE(model()->index(row, DeviceListModel::TypeColumn).data(DeviceListModel::DeviceClassRole).toInt(),
                 int(DeviceCategoryEncoding));
        QCOMPARE(model()->index(row, DeviceListModel::SerialColumn).data(DeviceListModel::OfflineRole).toInt(), 0);
        const DeviceInfo shown = model()->deviceInfoAt(row);
        QVERIFY(shown.online);
        QCOMPARE(shown.recorderType, 1);
        QCOMPARE(shown.devicePort, known.devicePort);
        devsim::DeviceState &named = m_simulator.device(kNamed)->state();
        std::lock_guard<std::mutex> lock(named.mutex());
        QCOMPARE(shown.serialNo, QString::fromStdString(named.entry().serial));
    }

    // A template without rows starts no task and does not leave the spinner waiting.
    void emptyOsdTemplateEndsAtOnce()
    {
        tickOnly({rowOf(kNamed)});
        QElapsedTimer timer;
        timer.start();
        m_page->osdConfig({});
        QVERIFY(timer.elapsed() < TestTime::bound(5000));
        QCOMPARE(PageFixture::state(model(), rowOf(kNamed)), int(CorvexWidget::StateIdle));
    }

    // The template's row keeps its step flag and shows its on-line state; the other ticked rows wait; unticked
    // rows are left alone. The targets are the other ticked rows, in row order.
    void templateCopyMarksAndTargets()
    {
        while (model()->rowCount() < 4) {
            DeviceInfo extra = PageFixture::device(LoopbackSubnet::address(10 + model()->rowCount()), 1);
            extra.offlineAdd = true;
            m_page->importDevice({extra});
        }
        tickOnly({0, 2, 3});
        QCOMPARE(model()->rowCount(), 4);
        for (int row = 0; row < 4; ++row) {
            const QModelIndex status = model()->index(row, DeviceListModel::DeviceStatusColumn);
            model()->setData(status, 101, DeviceListModel::StatusCodeRole);
            model()->setData(status, false, DeviceListModel::CopyRunRole);
        }
        m_page->markTemplateRows(2);
        QCOMPARE(PageFixture::state(model(), 0), int(CorvexWidget::StateWaiting));
        QVERIFY(stepFlag(0));
        QCOMPARE(PageFixture::state(model(), 1), 101);
        QCOMPARE(PageFixture::state(model(), 2), int(CorvexWidget::StateIdle));
        QVERIFY(!stepFlag(2));
        QCOMPARE(PageFixture::state(model(), 3), int(CorvexWidget::StateWaiting));

        const QVector<DeviceRowInfo> rows = m_page->getCheckedDeviceRows();
        const QVector<DeviceInfo> targets = CorvexWidget::collectTemplateTargets(rows, 2);
        QCOMPARE(targets.size(), 2);
        QCOMPARE(targets[0].ip, rows[0].device.ip);
        QCOMPARE(targets[1].ip, rows[2].device.ip);
    }

    // Only the template ticked: nothing to copy to, and the run ends at once.
    void templateCopyWithoutTargetsEndsAtOnce()
    {
        tickOnly({rowOf(kNamed)});
        QElapsedTimer timer;
        timer.start();
        m_page->corvex(rowOf(kNamed), {});
        QVERIFY(timer.elapsed() < TestTime::bound(5000));
        QCOMPARE(PageFixture::state(model(), rowOf(kNamed)), int(CorvexWidget::StateIdle));
    }
};

QTEST_MAIN(TestPageParams)
#include "tst_page_params.moc"
