// The discovery page in the main window: below the device list in the splitter, discovering as soon as the window
// is built, its commands dispatched by registration, its cover and results reaching the window, and discovered
// devices taken into the device list with the login typed on the discovery tool bar.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"

#include "Database/DatabaseHandler.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/DeviceListModel.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/MainWidget/Splitter/Splitter.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

// Starts six simulated devices and one main window, then checks the discovery page through the
// signals it emits and the models the window fills. Every slot works on that same window, so
// ticks, list rows and registered commands left by one slot are still there for the next. Qt Test
// runs the slots in the order they are declared, with the fleet started before the first and
// stopped after the last. Results are read from the page's model, the error list and the device
// list.
class TestMainwindowDiscovery : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    static constexpr int kDevices = 6;
    // Indexes count from 0 but the subnet helper is asked from 1, so address(0) is
    // LoopbackSubnet::address(1) and address(5) is LoopbackSubnet::address(6).
    static QString address(int i) { return LoopbackSubnet::address(i + 1); }

    QuarnFuncWidget *page() const { return m_window->quarnFuncWidget(); }
    void tickRow(int row) { PageFixture::tick(page()->model(), row); }

private slots:
    void initTestCase()
    {
        FleetOptions options;
        // The device list has to start empty: addsTickedDevicesToTheDeviceList expects exactly the
        // two devices it adds.
        options.rows = FleetOptions::Rows::None;
        options.discovery = true;
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            // Each device gets its own MAC, its index padded to two decimal digits: index 5 ends
            // in :05.
            for (size_t i = 0; i < fleet.size(); ++i)
                fleet[i].mac = QStringLiteral("02:90:00:00:00:%1").arg(i, 2, 10, QLatin1Char('0')).toStdString();
        };
        QStringList addresses;
        for (int i = 0; i < kDevices; ++i)
            addresses << address(i);
        QVERIFY2(startFleet(addresses, QStringLiteral("Start12345"), options), qPrintable(m_fleetError));
    }
    void cleanupTestCase() { stopFleet(); }

    void pageSitsBelowTheDeviceListAndDiscovers()
    {
        auto *splitter = m_window->findChild<Splitter *>(QStringLiteral("m_splitter"));
        QVERIFY(splitter);
        QCOMPARE(splitter->count(), 2);
        // QCOMPARE wants both sides of one type, hence the casts to QWidget.
        QCOMPARE(splitter->widget(0), static_cast<QWidget *>(m_window->corvexWidget()));
        QCOMPARE(splitter->widget(1), static_cast<QWidget *>(page()));
        QVERIFY(page()->isVisible());
        // Devices arrive while the event loop runs, so the count is polled for up to 15 seconds;
        // nothing here asks for a search.
        QTRY_COMPARE_WITH_TIMEOUT(page()->model()->rowCount(), kDevices, 15000);
        // Both are children of the splitter, so their geometries share its coordinates.
        // QRect::bottom() is top + height - 1: a list 300 high at 0 ends at 299, and a page
        // starting at 300 passes.
        QVERIFY(page()->geometry().top() > m_window->corvexWidget()->geometry().bottom());
    }

    void commandsAreDispatchedOrWithdrawn()
    {
        QVERIFY(m_window->isQuarnCommandAvailable(QuarnOperateType::Refresh));
        // A handler registered for a command is what the page's command runs.
        int runs = 0;
        m_window->registerQuarnCommand(QuarnOperateType::OneKeyConfig, [&runs] { ++runs; });
        QVERIFY(m_window->isQuarnCommandAvailable(QuarnOperateType::OneKeyConfig));
        emit page()->signalQuarnOperateBtnClickedShowDlg(QuarnOperateType::OneKeyConfig);
        QCOMPARE(runs, 1);
        // Codes nobody handles do nothing.
        for (QuarnOperateType code : {QuarnOperateType::ModifyNetwork, QuarnOperateType::Active,
                                      QuarnOperateType::ResetPassword, QuarnOperateType::OneKeyOperate}) {
            // Codes that do have a handler are skipped, so the loop emits only commands with none
            // and expects their buttons disabled.
            if (!m_window->isQuarnCommandAvailable(code)) {
                emit page()->signalQuarnOperateBtnClickedShowDlg(code);
                QVERIFY(!page()->toolBar()->button(code)->isEnabled());
            }
        }
        // Still 1: none of the unhandled codes reached the OneKeyConfig handler.
        QCOMPARE(runs, 1);
    }

    void coverAndResultsReachTheWindow()
    {
        emit page()->signalNeedCover();
        QVERIFY(m_window->isBusy());
        emit page()->signalDisCover();
        QVERIFY(!m_window->isBusy());

        ErrorModel *errors = m_window->errorWidget()->errorModel();
        // Counted relative to what is already listed; each of the three result signals must add
        // one row, whatever its codes.
        const int before = errors->rowCount();
        emit page()->signalActiveResult(address(0), 8000, 0, 0, 2009);
        emit page()->signalModifyResult(address(1), 8000, 3, 0, 2011);
        emit page()->signalExportGuidFileResult(address(2), 8000, 1, 0, 8000);
        QCOMPARE(errors->rowCount(), before + 3);
    }

    void addsTickedDevicesToTheDeviceList()
    {
        QTRY_COMPARE_WITH_TIMEOUT(page()->model()->rowCount(), kDevices, 15000);
        tickRow(0);
        tickRow(2);
        QSet<QString> expected;
        // Rows 0 and 2 may hold any two devices, so the expected addresses are taken from the
        // ticked records before the add is requested.
        for (const QUARN_DEVICE_INFO_V40 &record : page()->getCheckedDevices())
            expected.insert(QString::fromLatin1(record.ipv4Address)); // NUL-terminated on loopback
        // The same password the fleet was started with, so the logins can succeed.
        emit page()->signalAddToDeviceList(QStringLiteral("admin"), QStringLiteral("Start12345"));
        DeviceListModel *list = m_window->corvexWidget()->deviceModel();
        QTRY_COMPARE_WITH_TIMEOUT(list->rowCount(), 2, 15000);
        QSet<QString> added;
        for (int row = 0; row < list->rowCount(); ++row) {
            added.insert(list->deviceInfoAt(row).ip);
            // Logged in just now: on line, not greyed.
            QVERIFY(list->deviceInfoAt(row).online);
            QCOMPARE(
                list->index(row, DeviceListModel::DeviceStatusColumn).data(DeviceListModel::OfflineShownRole).toInt(),
                0);
        }
        // Compared as sets, since the devices may be added in either order; one device listed
        // twice would leave a single address and fail.
        QCOMPARE(added, expected);
    }
};

QTEST_MAIN(TestMainwindowDiscovery)
#include "tst_mainwindow_discovery.moc"
