// The window driven as a user would against simulated devices: add an address range through the add-device
// panel, tick the rows, reboot them, and read the row states and the error list; add the range again offline.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"

#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/MainWindow.h"

#include "kalui/PushButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace CorvexPlugin;

namespace {

// Runs the main window against four simulated devices that share one port and differ only by
// address. The fleet and the window start once in initTestCase and live until cleanupTestCase, so
// the tests build on each other: the first fills the empty table through the add-device panel and
// reboots the rows, and the second adds the same range again over the rows left behind. Qt Test
// runs them in the order they are declared, which must be kept. Results are read from the table's
// model, the error list and the database.
const char *const kUser = "admin";
const char *const kPassword = "Range-Pass1";
constexpr int kSdkPort = 28093;
constexpr int kDevices = 4;

// Turns a zero-based index into a one-based host number: index 0 gives LoopbackSubnet::address(1),
// and index 3, the last device, gives address(4).
QString address(int index)
{
    return LoopbackSubnet::address(index + 1);
}

} // namespace

// QObject has to stay the first base class, as moc requires with multiple inheritance.
class TestMainwindowFleet : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    // Looks for the field below `page` only, not in the whole panel. A missing field records a
    // failure naming it, but returns from this helper alone, so the calling test runs on.
    void fill(QWidget *page, const char *name, const QString &text)
    {
        auto *edit = page->findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(edit, name);
        edit->setText(text);
    }

private slots:
    void initTestCase()
    {
        // The add-device panel adds the range: the table starts empty.
        FleetOptions options;
        options.rows = FleetOptions::Rows::None;
        // The panel's range form takes a single port for all its addresses, so every simulated
        // device has to use the same one.
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            for (devsim::FleetEntry &entry : fleet)
                entry.sdkPort = kSdkPort;
        };
        QStringList addresses;
        for (int i = 0; i < kDevices; ++i)
            addresses << address(i);
        QVERIFY2(startFleet(addresses, QLatin1String(kPassword), options), qPrintable(m_fleetError));
    }
    void cleanupTestCase() { stopFleet(); }

    void addRangeTickRebootAndReadResults()
    {
        CorvexWidget *page = m_window->corvexWidget();
        // The tool bar's Add button.
        page->onOperateBtnClickedShowDlg(AddDevice);
        auto *panel = m_window->findChild<AddDeviceDialog *>();
        // Waits until the panel has finished sliding in before anything in it is clicked.
        QTRY_VERIFY(panel->isVisible() && m_window->panelAnimation()->state() == QAbstractAnimation::Stopped);

        panel->findChild<QAbstractButton *>(QStringLiteral("radioIPSegment"))->click();
        QWidget *range = panel->findChild<QWidget *>(QStringLiteral("IPSegmentWidget"));
        QVERIFY(range && range->isVisible());
        fill(range, "editStartIP", address(0));
        // Both ends belong to the range: address(0) to address(3) must give exactly kDevices rows.
        fill(range, "editEndIP", address(kDevices - 1));
        fill(range, "editPort", QString::number(kSdkPort));
        fill(range, "editUserName", QLatin1String(kUser));
        fill(range, "editPassword", QLatin1String(kPassword));
        panel->confirmButton()->click();

        DeviceListModel *model = page->deviceModel();
        // A generous limit, because the rows have to come from real logins to the simulators.
        QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), kDevices, 20000);
        QTRY_VERIFY(panel->isHidden() && !m_window->isBusy());
        for (int i = 0; i < kDevices; ++i) {
            // Rows are looked up by address and port, so the test does not depend on the order in
            // which the devices were added.
            const int row = page->findDeviceRow(address(i), kSdkPort);
            QVERIFY(row >= 0);
            QVERIFY2(model->deviceInfoAt(row).online, qPrintable(address(i))); // logged in: not greyed
        }

        // One device stops answering; the others reboot.
        std::string error;
        // Set only after every row was found online, so the third device fails in the reboot and
        // not while it is being added.
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, address(2).toStdString(), R"({"offline": true})", error),
                 error.c_str());
        PageFixture::tickAll(model);
        page->onOperateBtnClickedShowDlg(Reboot);

        for (int i = 0; i < kDevices; ++i) {
            // Read without waiting: the Reboot command must have finished with every row by the
            // time the call above returns.
            const int state = PageFixture::state(model, page->findDeviceRow(address(i), kSdkPort));
            QCOMPARE(state, i == 2 ? int(CorvexWidget::StateFailed) : int(CorvexWidget::StateSucceeded));
        }
        auto *errors = m_window->errorWidget()->findChild<QAbstractItemView *>(QStringLiteral("errorView"));
        QVERIFY(errors);
        QAbstractItemModel *rows = errors->model();
        // Exactly one entry, so the three devices that rebooted must not have left a message. The
        // loop below accepts the failed address in whichever column it stands.
        QCOMPARE(rows->rowCount(), 1);
        bool named = false;
        for (int column = 0; column < rows->columnCount(); ++column)
            named = named || rows->index(0, column).data().toString().contains(address(2));
        QVERIFY(named);
        QVERIFY(!m_window->isBusy());
    }

    // The same range again, "OffLine add" ticked, with other credentials: each row and its database record take
    // the new user, password and offline flag and keep the model, serial and version read from the device.
    void offlineReAddKeepsWhatIsKnown()
    {
        CorvexWidget *page = m_window->corvexWidget();
        DeviceListModel *model = page->deviceModel();
        // A copy taken before the second add, as the reference for both the table and the
        // database.
        QVector<DeviceInfo> known;
        for (int i = 0; i < kDevices; ++i) {
            known.append(model->deviceInfoAt(page->findDeviceRow(address(i), kSdkPort)));
            // Empty values here would let the comparisons below pass without showing that anything
            // was kept.
            QVERIFY(!known.last().deviceName.isEmpty() && !known.last().serialNo.isEmpty()
                    && !known.last().software.isEmpty());
        }

        page->onOperateBtnClickedShowDlg(AddDevice);
        auto *panel = m_window->findChild<AddDeviceDialog *>();
        QTRY_VERIFY(panel->isVisible() && m_window->panelAnimation()->state() == QAbstractAnimation::Stopped);
        panel->findChild<QAbstractButton *>(QStringLiteral("radioIPSegment"))->click();
        QWidget *range = panel->findChild<QWidget *>(QStringLiteral("IPSegmentWidget"));
        fill(range, "editStartIP", address(0));
        fill(range, "editEndIP", address(kDevices - 1));
        fill(range, "editPort", QString::number(kSdkPort));
        fill(range, "editUserName", QStringLiteral("operator"));
        fill(range, "editPassword", QStringLiteral("Other-Pass3"));
        auto *offline = range->findChild<QAbstractButton *>(QStringLiteral("offlineAddCheckBox"));
        QVERIFY(offline && offline->isVisible());
        QTest::mouseClick(offline, Qt::LeftButton);
        QVERIFY(offline->isChecked());
        panel->confirmButton()->click();
        QTRY_VERIFY(panel->isHidden() && !m_window->isBusy());

        // The count stays at four, in the table and in the database: an address and port already
        // known updates its row instead of adding another.
        QCOMPARE(model->rowCount(), kDevices);
        QVector<DeviceInfo> stored;
        QVERIFY(DatabaseHandler::instance()->getSolution(stored));
        QCOMPARE(stored.size(), kDevices);
        for (const DeviceInfo &before : qAsConst(known)) {
            const int row = page->findDeviceRow(before.ip, before.port);
            const DeviceInfo shown = model->deviceInfoAt(row);
            QCOMPARE(shown.userName, QStringLiteral("operator"));
            QCOMPARE(shown.password, QStringLiteral("Other-Pass3"));
            // The same rows were online after the first add, so the offline add must have reset
            // this.
            QVERIFY(!shown.online);
            QCOMPARE(model->index(row, DeviceListModel::ModelColumn).data().toString(), before.deviceName);
            QCOMPARE(model->index(row, DeviceListModel::SerialColumn).data().toString(), before.serialNo);
            QCOMPARE(model->index(row, DeviceListModel::SoftwareColumn).data().toString(), before.software);
            QCOMPARE(shown.deviceClass, before.deviceClass);
            // Address and port together identify a record, so the order in which the database
            // returns them does not matter.
            const auto record = std::find_if(stored.cbegin(), stored.cend(), [&](const DeviceInfo &device) {
                return device.ip == before.ip && device.port == before.port;
            });
            // Ends the test before the iterator is dereferenced when no record matches.
            QVERIFY(record != stored.cend());
            QCOMPARE(record->deviceName, before.deviceName);
            QCOMPARE(record->serialNo, before.serialNo);
            QCOMPARE(record->software, before.software);
            QCOMPARE(record->userName, QStringLiteral("operator"));
            QCOMPARE(record->password, QStringLiteral("Other-Pass3"));
        }
    }
};

QTEST_MAIN(TestMainwindowFleet)
#include "tst_mainwindow_fleet.moc"
