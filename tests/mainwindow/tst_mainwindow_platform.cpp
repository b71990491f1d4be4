// The platform and device-parameter commands driven as a user would against simulated devices: a tool-bar command
// opens its panel, the panel is filled and confirmed, the page's run reaches the devices, and the rows and the
// error list show each device's outcome; the certificate download writes its files where the settings say; an
// application package reaches an indoor station through the upgrade engine.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceLoginGuard.h"
#include "Database/IPModifyRecord.h"
#include "ui/BaseWidget/APPissued/APPDownload.h"
#include "ui/BaseWidget/AcsParaCorvex/AcsParamConfig.h"
#include "ui/BaseWidget/AcsParaCorvex/InterComParamDialog.h"
#include "ui/BaseWidget/GB28181ConfigDialog/GB28181ConfigDialog.h"
#include "ui/BaseWidget/IpConfigDialog/IpConfigDialog.h"
#include "ui/BaseWidget/OrdalDialog/OrdalDialog.h"
#include "ui/BaseWidget/ParloConfigDialog/ParloConfigDialog.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/CorvexToolBar.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"

#include "Ovrin.h"
#include "OvrinAcsRecords.h"
#include "OvrinNetworkRecords.h"
#include "areas/upgrade/FirmwareImage.h"
#include "kalui/ComboBox.h"
#include "kalui/CoverWidget.h"
#include "kalui/PathComboBox.h"
#include "kalui/PushButton.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>

#include <memory>
#include <mutex>

using namespace CorvexPlugin;

namespace {

const char *const kUser = "admin";
const char *const kPassword = "Platform-Pass1";
// The fleet is started on these five addresses in this order, and the kinds listed in initTestCase
// line up with them by position, so a new device needs an entry in both lists. The tests identify
// a device by its address and take the SDK port from the simulator.
const char *const kCamera = LoopbackSubnet::text(1);
const char *const kSecondCamera = LoopbackSubnet::text(2);
const char *const kController = LoopbackSubnet::text(3);
const char *const kDoorStation = LoopbackSubnet::text(4);
const char *const kIndoorStation = LoopbackSubnet::text(5);
// The key under which the simulated device keeps this document. It has to match the path in the
// PUT line typed by deviceApiRequestReachesTheTickedDevices, because that test reads the stored
// document back through it.
const char *const kIntegrate = "/ORDAL/System/Network/Integrate";

} // namespace

// The slots share one window and one simulated fleet, and QtTest runs them in declaration order.
// Row states, ticks and device contents therefore carry over from one test to the next; only the
// error list is emptied in between. A test has to tick its own rows, close its panel and undo any
// device change that a later test would trip over.
class TestMainwindowPlatform : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    // Builds login data for a device of the running fleet. The simulator's answer is dereferenced
    // unchecked, so the address must be one passed to startFleet. The default is the password the
    // devices accept, which for the second camera differs from the one in its list row.
    DeviceInfo device(const char *address, const QString &password = QLatin1String(kPassword))
    {
        DeviceInfo info = PageFixture::device(QLatin1String(address), m_simulator.device(address)->sdkPort());
        info.userName = QLatin1String(kUser);
        info.password = password;
        info.offlineAdd = true;
        return info;
    }
    // The row is looked up afresh by address and port on each call, so callers never hold a row
    // number that a change in the list could make stale.
    int row(const char *address)
    {
        return page()->findDeviceRow(QLatin1String(address), m_simulator.device(address)->sdkPort());
    }
    // The qualification is needed: an unqualified call would find this method's own name, which
    // takes an address and not a model and a row.
    int state(const char *address) { return PageFixture::state(model(), row(address)); }
    void tickOnly(const QList<const char *> &addresses)
    {
        // Ticks survive from the previous test, so each row is cleared before the wanted ones are
        // set. Without this a command would also run on devices the test did not choose.
        for (int r = 0; r < model()->rowCount(); ++r)
            PageFixture::tick(model(), r, false);
        for (const char *address : addresses)
            PageFixture::tick(model(), row(address));
    }
    int errorRows() const
    {
        // A view that cannot be found gives -1, not 0, so a test expecting an empty error list
        // fails instead of passing by accident.
        auto *view = m_window->errorWidget()->findChild<QAbstractItemView *>(QStringLiteral("errorView"));
        return view ? view->model()->rowCount() : -1;
    }

    // The tool bar's command: the panel slides in and settles.
    template <typename Panel>
    Panel *open(ToolBarOperateType code)
    {
        // The panel is found by its type among the window's children after the command is raised,
        // so the template argument must be the class that this command opens. Failures come back
        // as null because QVERIFY returns without a value and cannot be used here; callers check
        // the pointer before going on.
        page()->onOperateBtnClickedShowDlg(code);
        auto *panel = m_window->findChild<Panel *>();
        if (!panel)
            return nullptr;
        // Visible alone is not enough, since the panel is already visible while it slides in.
        // Waiting for the animation to stop as well means the test fills and clicks a settled
        // panel. If that does not happen within the default five seconds, the caller gets null.
        if (!QTest::qWaitFor([&] {
                return panel->isVisible() && m_window->panelAnimation()->state() == QAbstractAnimation::Stopped;
            }))
            return nullptr;
        return panel;
    }
    // Waits for both signs of the end, the hidden panel and the window no longer busy, so the next
    // test can open its own panel. A timeout is recorded as a failure but returns only from this
    // helper, not from the calling test.
    void waitClosed(QWidget *panel) { QTRY_VERIFY(panel->isHidden() && !m_window->isBusy()); }

    // The document as the device serves it ("Image/channels/1/WDR").
    QByteArray served(const char *address, const QByteArray &path)
    {
        // Reads through a login session of its own, independent of the page under test. The guard
        // lives to the end of this method, so the session is over before cleanup counts the open
        // ones. A failed request gives an empty document, which makes the caller's contains check
        // fail.
        DeviceInfo target = device(address);
        DeviceLoginGuard login(target);
        const DeviceApiReply reply = DeviceApiRequest::send(login.userId(), "GET /ORDAL/" + path);
        return reply.ok() ? reply.document : QByteArray();
    }
    template <typename Read>
    auto stored(const char *address, Read what)
    {
        // The reader runs while the device's state is locked. The auto return type drops
        // references, so a result is copied out before the lock is released; a reader must not
        // return a pointer into the state, as that would be used unlocked.
        devsim::DeviceState &state = m_simulator.device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return what(state);
    }
    QString writeTemplate(const QString &name, const QStringList &rows)
    {
        // Data rows start on the fourth line, after a title, a column line and an empty line. One
        // row R gives "title\na,b,c\n\nR\n", while an empty list gives only the three leading
        // lines. The result is an empty string when the file cannot be written.
        const QString path = QDir(m_home.path()).filePath(name);
        const QByteArray text = (QStringList{QStringLiteral("title"), QStringLiteral("a,b,c"), QString()} + rows)
                                    .join(QLatin1Char('\n'))
                                    .toUtf8()
            + '\n';
        return TestProgramFolder::writeTo(path, text) ? path : QString();
    }

private slots:
    void initTestCase()
    {
        FleetOptions options;
        options.rows = FleetOptions::Rows::Stored;
        options.kinds = {"camera", "camera", "accessController", "doorStation", "indoorStation"};
        options.environment = {{"CORVEX_ROLVANE_POLL_MS", "50"}, {"CORVEX_ROLVANE_RETRY_MS", "100"}};
        // Several tests have logins refused on purpose, and the same devices must accept a correct
        // login later: the second camera is refused in the API and certificate tests, then must
        // let the address template in. The high limit keeps those refusals from locking a device.
        options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
            for (devsim::FleetEntry &entry : fleet)
                entry.lockAfterFailures = 1000;
        };
        // Only the list row gets the wrong password; the device itself still accepts kPassword.
        // Commands that log in with the row's data fail on the second camera, while a template row
        // carrying the right password succeeds.
        options.adjustRow = [](DeviceInfo &row) {
            if (row.ip == QLatin1String(kSecondCamera))
                row.password = QStringLiteral("Wrong-Pass9");
        };
        QVERIFY2(startFleet({kCamera, kSecondCamera, kController, kDoorStation, kIndoorStation},
                            QLatin1String(kPassword), options),
                 qPrintable(m_fleetError));
    }
    void cleanupTestCase() { stopFleet(); }
    // Empties the error list so that errorRows counts only what the current test produced. Row
    // states are not reset here.
    void init() { m_window->errorWidget()->onClearBtnClicked(); }
    // Runs after each test and each data row, and compares at once without waiting. Every session,
    // whether opened by the page or by a guard in the test, must be closed by the time the test
    // function returns.
    void cleanup() { QCOMPARE(SimulatorFixture::openSessions(m_simulator), 0); }

    // The request line and body typed in go to every ticked device; the one refusing the login fails alone.
    void deviceApiRequestReachesTheTickedDevices()
    {
        tickOnly({kCamera, kSecondCamera});
        auto *panel = open<OrdalDialog>(OrdalConfig);
        QVERIFY(panel);
        const QString body = QStringLiteral(
            "<Integrate><CGI><enable>true</enable><certificateType>digest</certificateType>"
            "</CGI><ONVIF><enable>true</enable></ONVIF></Integrate>");
        panel->setOrdalConfig(body, QStringLiteral("PUT /ORDAL/System/Network/Integrate"), OrdalDialog::TypedXml);
        // The states are compared straight after the click with no waiting, so the test relies on
        // the run being finished when click returns. The other panel tests do the same, except the
        // application package one.
        panel->confirmButton()->click();

        QCOMPARE(state(kCamera), int(CorvexWidget::StateSucceeded));
        QCOMPARE(state(kSecondCamera), int(CorvexWidget::StateFailed));
        // The counter adds up over the device's life, so exactly 1 means the document was written
        // once and not repeated. A test placed earlier that also writes this document would break
        // the comparison.
        QCOMPARE(stored(kCamera, [](devsim::DeviceState &d) { return d.counters["integrateWrites"]; }), 1);
        QVERIFY(stored(kCamera, [](devsim::DeviceState &d) {
                    return QString::fromStdString(*d.document(kIntegrate));
                }).contains(body));
        // The refused login must stop the request before it reaches the document, so nothing was
        // written here. This device also accounts for the single row expected in the error list.
        QCOMPARE(stored(kSecondCamera, [](devsim::DeviceState &d) { return d.counters["integrateWrites"]; }), 0);
        QCOMPARE(state(kController), int(CorvexWidget::StateIdle));
        QCOMPARE(errorRows(), 1);
        waitClosed(panel);
    }

    // The template rows name the devices: the camera is named although its row is not ticked; the ticked
    // controller is only marked.
    void gb28181RowsNameTheDevices()
    {
        tickOnly({kController});
        auto *panel = open<GB28181ConfigDialog>(GB28181Config);
        QVERIFY(panel);
        const QString sdkPort = QString::number(m_simulator.device(kCamera)->sdkPort());
        const QString path = writeTemplate(
            QStringLiteral("gb28181.csv"),
            {QStringLiteral("%1,%2,%3,%4,Enable,5070,0,2,34020000002000000099,3402000099,127.0.9.9,5080,user,note,"
                            "sip-secret,7200,30,2,5,34020000001310000099,")
                 .arg(QLatin1String(kCamera), sdkPort, QLatin1String(kUser), QLatin1String(kPassword))});
        QVERIFY(!path.isEmpty());
        panel->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(path);
        panel->confirmButton()->click();

        QCOMPARE(state(kCamera), int(CorvexWidget::StateSucceeded));
        QCOMPARE(state(kController), int(CorvexWidget::StateIdle));
        QCOMPARE(errorRows(), 0);
        // The record is copied into a byte array while the lock is held. A record that was never
        // written gives an empty array, so the checks below fail cleanly instead of following a
        // null pointer.
        const QByteArray access = stored(kCamera, [](devsim::DeviceState &d) {
            const std::string *record = d.record(OVRIN_GET_GB28181_ACCESS, 1);
            return record ? QByteArray::fromStdString(*record) : QByteArray();
        });
        QVERIFY(access.contains("127.0.9.9"));
        QVERIFY(access.contains("34020000002000000099"));
        // The rows with their passwords are gone from the panel once the run has them.
        QVERIFY(panel->getTaskInfoList().isEmpty());
        waitClosed(panel);
    }

    // A row whose login is refused ends in a failed row and one error row; the panel keeps no rows.
    void parloRowWithRefusedLoginFails()
    {
        tickOnly({kCamera});
        auto *panel = open<ParloConfigDialog>(ParloConfig);
        QVERIFY(panel);
        // The camera's list row holds the right password and only the template row a wrong one.
        // The failure therefore shows that the run logs in with the template's data and does not
        // fall back on the list.
        const QString path = writeTemplate(
            QStringLiteral("parlo.csv"),
            {QStringLiteral("%1,%2,%3,Not-The-Pass1,Yes,127.0.0.9,7661,device-1,key-1")
                 .arg(QLatin1String(kCamera), QString::number(m_simulator.device(kCamera)->sdkPort()),
                      QLatin1String(kUser))});
        panel->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(path);
        panel->confirmButton()->click();

        QCOMPARE(state(kCamera), int(CorvexWidget::StateFailed));
        QCOMPARE(errorRows(), 1);
        QVERIFY(panel->getTaskInfoList().isEmpty());
        waitClosed(panel);
    }

    // Each Set click runs its one group on the ticked controller; the panel stays open for the next.
    void accessControlSetClicksRunOneGroupEach()
    {
        tickOnly({kController});
        // The panel class and the command's enumerator share one name, so the class keyword picks
        // the type and the enum's name picks the command. Without them the name would not resolve
        // to the type here.
        auto *panel = open<class AcsParamConfig>(ToolBarOperateType::AcsParamConfig);
        QVERIFY(panel);
        panel->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(3);
        panel->findChild<QAbstractButton *>(QStringLiteral("wideDynaBtn"))->click(); // "auto" chosen at start

        QCOMPARE(state(kController), int(CorvexWidget::StateSucceeded));
        QVERIFY(served(kController, "Image/channels/1/WDR").contains("<mode>auto</mode>"));
        // The panel stays open, and covered, for the next click.
        QVERIFY(panel->isVisible());
        QVERIFY(m_window->isBusy());
        QVERIFY(m_window->cover()->isVisible());
        // A Set click leaves the window busy, so the panel has to be cancelled explicitly;
        // otherwise the next test would start with this one still open.
        m_window->onCancelButtonClicked();
        waitClosed(panel);
    }

    // The door super password reaches the controller's first door; the panel keeps no copy of it afterwards.
    void accessControlSuperPasswordLeavesNoCopyInThePanel()
    {
        tickOnly({kController});
        auto *panel = open<class AcsParamConfig>(ToolBarOperateType::AcsParamConfig);
        QVERIFY(panel);
        panel->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
        auto *field = panel->findChild<QLineEdit *>(QStringLiteral("superPwdLineEdit"));
        QVERIFY(field);
        field->setText(QStringLiteral("Door1234"));
        panel->findChild<QAbstractButton *>(QStringLiteral("superPwdBtn"))->click();

        QCOMPARE(state(kController), int(CorvexWidget::StateSucceeded));
        // The door is read back through a separate SDK login, so the check rests on what the
        // device holds and not on what the panel says. The guard logs out when the test function
        // ends, ahead of the session count in cleanup.
        DeviceLoginGuard login(device(kController));
        OVRIN_DOOR_CFG door;
        memset(&door, 0, sizeof door);
        uint32_t returned = 0;
        QVERIFY(OVRIN_GetDVRConfig(login.userId(), OVRIN_GET_DOORCFG, 1, &door, sizeof door, &returned));
        // "Door1234" is exactly eight characters, so the comparison takes eight bytes and does not
        // count on a terminating zero. A longer or shorter test password needs this length changed
        // with it.
        QCOMPARE(QByteArray(door.superPassword, 8), QByteArray("Door1234"));
        // The password could remain in two places, the edit field and the settings structure the
        // panel fills from it, so both are checked.
        QVERIFY(field->text().isEmpty());
        QVERIFY(panel->getAcsDevCfgInfo().superPassword.isEmpty());
        m_window->onCancelButtonClicked();
        waitClosed(panel);
    }

    void intercomSetClickReachesTheUnit()
    {
        tickOnly({kDoorStation});
        auto *panel = open<InterComParamDialog>(InterComParamConfig);
        QVERIFY(panel);
        panel->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
        auto *mode = panel->findChild<kalui::ComboBox *>(QStringLiteral("WDRComboBox"));
        QVERIFY(mode);
        // The entry is chosen by its data value and not by its position or visible text, so
        // reordering or translating the list does not break the test. findData gives -1 when the
        // value is missing, which the next check catches.
        const int entry = mode->findData(QStringLiteral("open"));
        QVERIFY(entry >= 0);
        mode->setCurrentIndex(entry);
        panel->findChild<QAbstractButton *>(QStringLiteral("WDRBtn"))->click();

        QCOMPARE(state(kDoorStation), int(CorvexWidget::StateSucceeded));
        QVERIFY(served(kDoorStation, "Image/channels/1/WDR").contains("<mode>open</mode>"));
        QCOMPARE(errorRows(), 0);
        m_window->onCancelButtonClicked();
        waitClosed(panel);
    }

    // The platform verification code reaches the unit; the panel keeps no copy of it afterwards.
    void intercomVerificationCodeLeavesNoCopyInThePanel()
    {
        tickOnly({kDoorStation});
        auto *panel = open<InterComParamDialog>(InterComParamConfig);
        QVERIFY(panel);
        panel->findChild<QTabWidget *>(QStringLiteral("tabWidget"))->setCurrentIndex(0);
        auto *field = panel->findChild<QLineEdit *>(QStringLiteral("VeriSecretLineEdit"));
        QVERIFY(field);
        field->setText(QStringLiteral("Code4321"));
        panel->findChild<QAbstractButton *>(QStringLiteral("VeriSecretBtn"))->click();

        QCOMPARE(state(kDoorStation), int(CorvexWidget::StateSucceeded));
        const QByteArray korrin = "System/Network/Korrin?security=1&iv=" + QByteArray(32, '0');
        QVERIFY(served(kDoorStation, korrin).contains("<verificationCode>Code4321</verificationCode>"));
        QVERIFY(field->text().isEmpty());
        QVERIFY(panel->getPlatformAccessCfg().verificationCode.isEmpty());
        m_window->onCancelButtonClicked();
        waitClosed(panel);
    }

    // The certificate lands in the client's certificate folder when the settings name an installed client, else in
    // the configured certificate folder.
    void certificateDownloadWritesItsFile_data()
    {
        QTest::addColumn<bool>("client");
        QTest::newRow("installed client") << true;
        QTest::newRow("no client") << false;
    }
    void certificateDownloadWritesItsFile()
    {
        QFETCH(bool, client);
        const QString root = m_home.path() + (client ? QStringLiteral("/apps/Velora") : QStringLiteral("/apps/none"));
        // The "Velora Client" folder is created under both roots, so the two data rows differ only
        // in the root's own name: apps/Velora leads to the client's cert folder, apps/none to the
        // configured certificate folder.
        QVERIFY(QDir().mkpath(root + QStringLiteral("/Velora Client")));
        const QString certificates = m_home.path() + QStringLiteral("/certificates");
        // The settings are rewritten while the window is already running, once for each data row.
        // The test therefore relies on the download using the current file and not values kept
        // from startup.
        QVERIFY(m_home.writeFile(QStringLiteral("ConfigTool.xml"),
                                 "<ConfigTool><UpgradeThread>16</UpgradeThread><ClientFolder>" + root.toUtf8()
                                     + "</ClientFolder><CertificateFolder>" + certificates.toUtf8()
                                     + "</CertificateFolder></ConfigTool>"));
        tickOnly({kCamera, kSecondCamera});
        QVERIFY(m_window->isCommandAvailable(DownloadCert));
        // This command opens no panel and needs no confirmation, so it is raised directly instead
        // of through open, and its results are checked as soon as the call returns.
        page()->onOperateBtnClickedShowDlg(DownloadCert);

        const QString folder = client ? root + QStringLiteral("/Velora Client/cert") : certificates;
        // The file is named after the device's address alone, without an extension, and its
        // content must include "SER" followed by that address. This ties the file to the camera it
        // came from.
        QVERIFY(TestProgramFolder::readFrom(folder + QLatin1Char('/') + QLatin1String(kCamera))
                    .contains("SER" + QByteArray(kCamera)));
        QVERIFY(!QFile::exists(folder + QLatin1Char('/') + QLatin1String(kSecondCamera)));
        QCOMPARE(state(kCamera), int(CorvexWidget::StateSucceeded));
        QCOMPARE(state(kSecondCamera), int(CorvexWidget::StateFailed));
        QVERIFY(!m_window->isBusy());
        QDir(certificates).removeRecursively();
    }

    // Network addresses from a template file (command 32, raised by no control): the row's device takes the new
    // address and the change is recorded; the rows ticked are only marked; the panel keeps no rows with passwords.
    void networkAddressTemplateReachesItsDevice()
    {
        tickOnly({kController});
        QVERIFY(m_window->isCommandAvailable(CusIpConfig));
        auto *panel = open<IpConfigDialog>(CusIpConfig);
        QVERIFY(panel);
        // The fields are the current address, port, user and password, then the two new addresses
        // ending in 99 and 254. The password is the one the device accepts although its list row
        // has a wrong one, so success depends on the template's login.
        const QString path = writeTemplate(
            QStringLiteral("addresses.csv"),
            {QStringLiteral("%1,%2,%3,%4,%5,%6,")
                 .arg(QLatin1String(kSecondCamera), QString::number(m_simulator.device(kSecondCamera)->sdkPort()),
                      QLatin1String(kUser), QLatin1String(kPassword), LoopbackSubnet::address(99),
                      LoopbackSubnet::address(254))});
        QVERIFY(!path.isEmpty());
        panel->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(path);
        panel->confirmButton()->click();

        // The row is still looked up by the old address after the change, so the test expects the
        // list to keep showing the device under it.
        QCOMPARE(state(kSecondCamera), int(CorvexWidget::StateSucceeded));
        // The access control tests left this row succeeded when the whole program runs, so idle
        // here means the row was set back and not merely left alone.
        QCOMPARE(state(kController), int(CorvexWidget::StateIdle));
        QCOMPARE(errorRows(), 0);
        const QByteArray network = stored(kSecondCamera, [](devsim::DeviceState &d) {
            const std::string *record = d.record(OVRIN_GET_NETCFG_V30, 0);
            return record ? QByteArray::fromStdString(*record) : QByteArray();
        });
        QVERIFY(network.contains(LoopbackSubnet::address(99).toLatin1()));
        QVERIFY(network.contains(LoopbackSubnet::address(254).toLatin1()));
        // The change is recorded under the old address, with the new one as its value.
        QCOMPARE(IPModifyRecord::instance()->getRecord(QLatin1String(kSecondCamera)), LoopbackSubnet::address(99));
        QVERIFY(panel->getTaskInfoList().isEmpty());
        waitClosed(panel);
        // Both the record, held by a single shared instance, and the changed device outlive this
        // test, so they are put back for whatever runs next.
        IPModifyRecord::instance()->removeRecord(QLatin1String(kSecondCamera));
        m_simulator.resetDevice(*m_simulator.device(kSecondCamera));
    }

    // A template without rows runs nothing: the panel stays open with its error and no device is touched.
    void emptyNetworkAddressTemplateRunsNothing()
    {
        tickOnly({kCamera});
        // Earlier tests may have left the camera succeeded or failed, so the state is captured
        // before the panel opens and compared afterwards, rather than expected to be idle.
        const int before = state(kCamera);
        auto *panel = open<IpConfigDialog>(CusIpConfig);
        QVERIFY(panel);
        const QString path = writeTemplate(QStringLiteral("no-addresses.csv"), {});
        QVERIFY(!path.isEmpty());
        panel->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))->setEditText(path);
        panel->confirmButton()->click();
        // There is no event to wait for when nothing should happen. The short pause gives a run
        // started by mistake time to show itself in the row, the error list or the panel.
        QTest::qWait(200);

        QVERIFY(panel->isVisible());
        QVERIFY(panel->getTaskInfoList().isEmpty());
        QCOMPARE(state(kCamera), before);
        QVERIFY(IPModifyRecord::instance()->getRecord(QLatin1String(kCamera)).isEmpty());
        QCOMPARE(errorRows(), 0);
        m_window->onCancelButtonClicked();
        waitClosed(panel);
    }

    // The application package goes to the ticked indoor station as an upgrade of its own; its row ends final and
    // the strip shows the run until it is closed.
    void appPackageReachesTheIndoorStation()
    {
        const std::string image = devsim::FirmwareImage::build(std::string(), 0x01000000, 5, 16 * 1024);
        // The image is binary, so its length is passed explicitly; building the byte array from
        // the pointer alone would cut it at the first zero byte.
        QVERIFY(m_home.writeFile(QStringLiteral("indoor.app"), QByteArray(image.data(), int(image.size()))));
        tickOnly({kIndoorStation});
        auto *panel = open<APPDownloadDialog>(AppDownload);
        QVERIFY(panel);
        panel->findChild<kalui::PathComboBox *>(QStringLiteral("pathComboBox"))
            ->setEditText(m_home.filePath(QStringLiteral("indoor.app")));
        panel->confirmButton()->click();
        // Unlike the other panels, this one closes while the work is still going on: the upgrade
        // continues in the strip, and its outcome has to be waited for below.
        waitClosed(panel);

        QVERIFY(m_window->sheduleStateBar()->isVisible());
        // Looks up the row and reads its status again on each call, so the polling comparison
        // below sees the current value.
        const auto upgradeStatus = [this] {
            return model()
                ->index(row(kIndoorStation), DeviceListModel::ConfigStatusColumn)
                .data(DeviceListModel::StatusCodeRole)
                .toInt();
        };
        // An upgrade takes longer than a configuration run, so the limit is raised from the
        // default five seconds to twenty.
        QTRY_COMPARE_WITH_TIMEOUT(upgradeStatus(), int(CorvexWidget::StateSucceeded), 20000);
        // The device's counter is polled too, so the test does not assume it is already updated
        // when the row turns final. Exactly 1 means the package was taken once.
        QTRY_COMPARE(stored(kIndoorStation, [](devsim::DeviceState &d) { return d.counters["module5.0"]; }), 1);
        auto *close = m_window->sheduleStateBar()->findChild<QAbstractButton *>(QStringLiteral("closBtn"));
        // The button is looked up once and only its visibility is polled, so it must already exist
        // at this point; the null test keeps a missing button from crashing the check.
        QTRY_VERIFY(close && close->isVisible());
        close->click();
        // Closing the strip has to end the page's upgrading state and leave the tool bar visible,
        // so that commands can be given again.
        QVERIFY(!page()->isUpgrading());
        QVERIFY(page()->toolBar()->isVisible());
    }
};

// Generates main with an application object and runs the slots above. The moc output is included
// after it because a class with Q_OBJECT defined in a source file needs its generated code in the
// same translation unit.
QTEST_MAIN(TestMainwindowPlatform)
#include "tst_mainwindow_platform.moc"
