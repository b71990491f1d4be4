// Typical use of the window against simulated devices, then a search for the passwords it was given in every file
// the program wrote (program folder, home, temporary and runtime folders), in everything it logged and in the
// process's environment and command line: devices added with their password, a batch run, an access-control
// super password, a password reset by key and a one-key run with a new admin password, then exports.
#include "FleetFixture.h"
#include "LoopbackSubnets.h"
#include "areas/discovery/ResetKey.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/BaseWidget/AcsParaCorvex/AcsParamConfig.h"
#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.h"
#include "ui/BaseWidget/ResetPasswordDialog/ResetPasswordDialog.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"

#include "Ovrin.h"
#include "kalui/PushButton.h"

#include <QAbstractButton>
#include <QDirIterator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const char kUser[] = "admin";
const char kDevicePassword[] = "Known-Pass71"; // the fleet's, typed when adding
const char kSuperPassword[] = "Door9731";      // the access controller's door
const char kResetPassword[] = "Reset-Pass72";  // given by the password reset
const char kAdminPassword[] = "OneKey-Pass73"; // the one-key run's admin password for new devices
const char kSecret[] = "secrets-secret";
// The address-range form takes one port for the whole range, so the first three fleet devices must
// all listen on this one; their addresses differ, which lets them share it.
constexpr int kSdkPort = 28095;

// The two cameras and the controller are numbered 1, 2 and 3 so that one range from the first
// camera to the controller covers exactly these three. The camera for the reset is numbered 31,
// outside that range.
const char *const kCameras[] = {LoopbackSubnet::text(1), LoopbackSubnet::text(2)};
const char *const kController = LoopbackSubnet::text(3);
const char *const kResetCamera = LoopbackSubnet::text(31);
const char kResetSerial[] = "QS950031";
// The last digit, at index 7, also yields the device's address in initTestCase, so the serials
// must stay eight characters long and end in different digits.
const char *const kNewSerials[] = {"QS950011", "QS950012"};

QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

// Keeps each message for the search and passes it on to the handler that was there before, so the
// test's own output still appears.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_log.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// The forms in which a password could lie in a file: as typed, in UTF-16, in hex and in Base64 at each of the three
// byte alignments (the part of the encoding that does not depend on its neighbours).
QList<QByteArray> clearForms(const QByteArray &password)
{
    // Hex is looked for in both cases because the search compares bytes exactly: "Known" may stand
    // as 4b6e6f776e or as 4B6E6F776E.
    QList<QByteArray> forms{password, QString::fromLatin1(password).toUtf8().toHex(),
                            QString::fromLatin1(password).toUtf8().toHex().toUpper()};
    // Little-endian UTF-16: each character's byte followed by a zero byte. This holds only while
    // the passwords are plain ASCII.
    QByteArray utf16;
    for (char c : password)
        utf16.append(c).append('\0');
    forms << utf16;
    for (int shift = 0; shift < 3; ++shift) {
        // The filler bytes stand for whatever precedes the password in its group of three, which
        // shifts how its bits spread over the Base64 characters.
        const QByteArray encoded = (QByteArray(shift, 'x') + password).toBase64();
        // With a shift, the first four characters mix filler and password, so they are left out.
        const int skip = shift ? 4 : 0;
        // Only whole groups of three bytes are kept, since a last partial group depends on what
        // follows or on padding. For the 12 bytes of kDevicePassword, shift 0 keeps 16 characters;
        // shift 1 gives (13 / 3) * 4 - 4 = 12, and shift 2 also 12.
        const int keep = ((shift + password.size()) / 3) * 4 - skip;
        forms << encoded.mid(skip, keep);
    }
    return forms;
}

} // namespace

// One long scenario on a window and simulator inherited from FleetFixture. initTestCase redirects
// the user's folders before anything of the program starts, the single test uses the window and
// then searches, and cleanupTestCase also has to work when the test stopped halfway.
class TestMainwindowSecrets : public QObject, public FleetFixture
{
    Q_OBJECT

private:
    // Declared before m_home so that it is destroyed after it: the program folder lies inside this
    // one.
    QTemporaryDir m_outside; // home, configuration, data, cache, runtime and temporary folders of the run
    std::unique_ptr<TestProgramFolder> m_home; // made once the folders above stand in for the user's
    QStringList m_asked;

    QuarnFuncWidget *discovery() const { return m_window->quarnFuncWidget(); }
    // Panels slide in and out, so being visible or hidden is not enough; the steps also wait for
    // this before they go on.
    bool settled() const { return m_window->panelAnimation()->state() == QAbstractAnimation::Stopped; }
    // Looks only for rows on kSdkPort, the port given to the first three devices of the fleet.
    int deviceRow(const char *address) { return page()->findDeviceRow(QLatin1String(address), kSdkPort); }
    // Finds the row by serial at each use, so no step depends on the order in which devices were
    // discovered. Gives -1 when no row has the serial.
    int discoveryRow(const char *serial)
    {
        for (int row = 0; row < discovery()->model()->rowCount(); ++row) {
            if (quarnText(discovery()->getDevice(row).serialNumber) == QLatin1String(serial))
                return row;
        }
        return -1;
    }
    // Clears every tick first, so that a device ticked for an earlier step does not join the next
    // one: the camera ticked for the reset must not take part in the one-key run.
    void tickDiscovered(std::initializer_list<const char *> serials)
    {
        QuarnFuncModel *model = discovery()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            PageFixture::tick(model, row, false);
        for (const char *serial : serials)
            PageFixture::tick(model, discoveryRow(serial));
    }
    // The same for the device table: the cameras of the batch run are unticked before the
    // controller's panel is opened.
    void tickDevices(std::initializer_list<const char *> addresses)
    {
        DeviceListModel *model = page()->deviceModel();
        for (int row = 0; row < model->rowCount(); ++row)
            PageFixture::tick(model, row, false);
        for (const char *address : addresses)
            PageFixture::tick(model, deviceRow(address));
    }
    // Opens a panel through the toolbar's handler and waits until it is visible and at rest.
    // Returns null if the panel does not exist or does not get there within QTest's default
    // time-out, so the caller must check.
    template <typename Panel>
    Panel *openDevicePanel(ToolBarOperateType code)
    {
        page()->onOperateBtnClickedShowDlg(code);
        auto *panel = m_window->findChild<Panel *>();
        if (!panel || !QTest::qWaitFor([&] { return panel->isVisible() && settled(); }))
            return nullptr;
        return panel;
    }
    // Searches the whole tree below the parent by object name and type; a widget of another type
    // with that name gives null.
    template <typename T = QLineEdit>
    static T *field(QObject *parent, const char *name)
    {
        return parent->findChild<T *>(QLatin1String(name));
    }
    // Asks the device itself through the device library, past the window, so a password counts as
    // changed only if the device accepts it. The session is closed at once. 0 is a valid login,
    // hence the comparison with 0.
    bool logsIn(const char *address, const char *password)
    {
        const int user = OVRIN_Login_V30(address, m_simulator.device(address)->sdkPort(), kUser, password, nullptr);
        if (user >= 0)
            OVRIN_Logout(user);
        return user >= 0;
    }
    // Where each password lies in clear: "where: password" lines.
    QStringList findClearPasswords(const QList<QPair<QString, QByteArray>> &places) const
    {
        QStringList found;
        for (const char *password : {kDevicePassword, kSuperPassword, kResetPassword, kAdminPassword}) {
            const QList<QByteArray> forms = clearForms(password);
            for (const auto &place : places) {
                for (const QByteArray &form : forms) {
                    if (place.second.contains(form)) {
                        found << place.first + QStringLiteral(": ") + QLatin1String(password);
                        // One line per place and password is enough, even if several forms match;
                        // the probe at the end of the test counts on this.
                        break;
                    }
                }
            }
        }
        return found;
    }
    // Appends the whole content of every file that opens, subfolders included. The hidden flag
    // matters because settings and caches often lie in dot files.
    static void addFolder(const QString &folder, QList<QPair<QString, QByteArray>> &places)
    {
        QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                places.append({file.fileName(), file.readAll()});
        }
    }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void typicalUseLeavesNoClearPassword();
};

// The order matters: the environment first, then the program folder, then the log handler, and the
// fleet last, so that the program starts with everything already redirected and its first messages
// are kept.
void TestMainwindowSecrets::initTestCase()
{
    QVERIFY(m_outside.isValid());
    for (const char *name :
         {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const QString folder = m_outside.filePath(QLatin1String(name));
        QVERIFY(QDir().mkpath(folder));
        // The runtime folder must be open to its owner only; Qt warns about other permissions.
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(name, QFile::encodeName(folder));
    }
    // Made only now, so that it is created under the new TMPDIR, within the folder that is
    // searched.
    m_home = std::make_unique<TestProgramFolder>();
    g_previousHandler = qInstallMessageHandler(keepMessage);
    FleetOptions options;
    // The table starts empty, so the test can add the devices with their password itself and count
    // the rows from zero.
    options.rows = FleetOptions::Rows::None;
    options.discovery = true;
    options.home = m_home.get();
    options.asked = &m_asked;
    // The order is relied on by index below: 0 and 1 are the cameras, 2 the controller, 3 the
    // camera to reset, 4 and 5 the new devices.
    QStringList addresses{QLatin1String(kCameras[0]), QLatin1String(kCameras[1]), QLatin1String(kController),
                          QLatin1String(kResetCamera)};
    // QS950011 ends in 1 and gets 10 + 1 = 11; QS950012 gets 12.
    for (const char *serial : kNewSerials)
        addresses << LoopbackSubnet::address(10 + (serial[7] - '0'));
    options.kinds = {"camera", "camera", "accessController"};
    options.adjust = [](std::vector<devsim::FleetEntry> &fleet) {
        for (size_t i = 0; i < 3; ++i)
            fleet[i].sdkPort = kSdkPort;
        fleet[3].serial = kResetSerial;
        for (size_t i = 0; i < std::size(kNewSerials); ++i) {
            devsim::FleetEntry &entry = fleet[4 + i];
            // This password is none of those given later, so a login with kAdminPassword shows
            // that the one-key run set it.
            entry.users = {{kUser, "Unset-1"}};
            entry.serial = kNewSerials[i];
            entry.activated = false;
        }
        for (devsim::FleetEntry &entry : fleet) {
            // A MAC of its own for each device, from the last part of its address: one ending in
            // .31 gives 02:95:00:00:00:31.
            entry.mac = "02:95:00:00:00:" + entry.address.substr(entry.address.rfind('.') + 1);
            Json::Value discovery;
            // The test computes the reset key from the same secret, so the two must agree.
            discovery["resetKeySecret"] = kSecret;
            entry.areaMembers["discovery"] = discovery;
        }
    };
    QVERIFY2(startFleet(addresses, QLatin1String(kDevicePassword), options), qPrintable(m_fleetError));
    // All six devices must be listed before the test starts, as it later ticks discovered devices
    // by serial without waiting for them.
    QTRY_COMPARE_WITH_TIMEOUT(discovery()->model()->rowCount(), addresses.size(), 15000);
}

void TestMainwindowSecrets::cleanupTestCase()
{
    // Already empty if the test ran to its end; otherwise the window goes here, while its folders,
    // the log handler and the simulated devices are still there for it to close against.
    m_window.reset();
    DatabaseHandler::instance()->closeDatabase();
    qInstallMessageHandler(g_previousHandler);
    m_simulator.stop();
}

// The steps build on one another: the rows added first serve the batch run and the controller's
// panel, and the search at the end covers what all of them left behind.
void TestMainwindowSecrets::typicalUseLeavesNoClearPassword()
{
    // Add an address range with its password.
    page()->onOperateBtnClickedShowDlg(AddDevice);
    auto *add = m_window->findChild<AddDeviceDialog *>();
    QTRY_VERIFY(add->isVisible() && settled());
    field<QAbstractButton>(add, "radioIPSegment")->click();
    // The fields are looked up inside the range form, so that one of the same name elsewhere in
    // the dialog is not taken.
    QWidget *range = field<QWidget>(add, "IPSegmentWidget");
    field(range, "editStartIP")->setText(QLatin1String(kCameras[0]));
    field(range, "editEndIP")->setText(QLatin1String(kController));
    field(range, "editPort")->setText(QString::number(kSdkPort));
    field(range, "editUserName")->setText(QLatin1String(kUser));
    field(range, "editPassword")->setText(QLatin1String(kDevicePassword));
    add->confirmButton()->click();
    // One row for each address from 1 to 3.
    QTRY_COMPARE_WITH_TIMEOUT(page()->deviceModel()->rowCount(), 3, 20000);
    QTRY_VERIFY(add->isHidden() && !m_window->isBusy());

    // A batch run over them.
    tickDevices({kCameras[0], kCameras[1]});
    // The states are read straight after this call without waiting, so it must return only once
    // the run has ended.
    page()->onOperateBtnClickedShowDlg(Reboot);
    for (const char *address : kCameras)
        QCOMPARE(PageFixture::state(page()->deviceModel(), deviceRow(address)), int(CorvexWidget::StateSucceeded));

    // The access controller's door super password.
    tickDevices({kController});
    // The toolbar code and the panel share the name AcsParamConfig; the word "class" selects the
    // type.
    auto *acs = openDevicePanel<class AcsParamConfig>(ToolBarOperateType::AcsParamConfig);
    QVERIFY(acs);
    field<QTabWidget>(acs, "tabWidget")->setCurrentIndex(0);
    field(acs, "superPwdLineEdit")->setText(QLatin1String(kSuperPassword));
    field<QAbstractButton>(acs, "superPwdBtn")->click();
    QCOMPARE(PageFixture::state(page()->deviceModel(), deviceRow(kController)), int(CorvexWidget::StateSucceeded));
    m_window->onCancelButtonClicked();
    QTRY_VERIFY(acs->isHidden() && !m_window->isBusy());

    // A password reset by the key of the QR request.
    tickDiscovered({kResetSerial});
    emit discovery()->signalQuarnOperateBtnClickedShowDlg(QuarnOperateType::ResetPassword);
    auto *reset = m_window->findChild<ResetPasswordDialog *>();
    QTRY_VERIFY(reset->isVisible() && settled());
    // The key answers this very request, so the text is read from the open dialog and not made up
    // by the test.
    const QString request = reset->keyRequestText();
    field<QRadioButton>(reset, "m_radioBtnManualInput")->setChecked(true);
    field(reset, "inputPathEdit")->setText(QString::fromStdString(devsim::resetKeyFor(kSecret, request.toStdString())));
    field(reset, "m_lineEditNewPassword")->setText(QLatin1String(kResetPassword));
    field(reset, "m_lineEditConfirmPassword")->setText(QLatin1String(kResetPassword));
    emit reset->signalConfirmButtonClicked();
    // Read without waiting: the signal's handlers run within the emit, so the result must be there
    // when it returns.
    QVERIFY2(reset->lastResetSucceeded(), qPrintable(reset->lastResultText()));
    QTRY_VERIFY(reset->isHidden() && settled());
    QVERIFY(logsIn(kResetCamera, kResetPassword));

    // A one-key run: the new devices get the admin password and join the device table.
    m_window->showFastConfigDialog();
    auto *wizard = m_window->findChild<FastConfigSettingDialog *>();
    QTRY_VERIFY(wizard->isVisible() && settled());
    wizard->passwordForm()->setPasswords(QLatin1String(kAdminPassword), QLatin1String(kAdminPassword));
    auto *next = field<QPushButton>(wizard, "nextBtn");
    // Four clicks take the wizard through to its end, where it hides. The run itself starts only
    // with the one-key operation below.
    for (int step = 0; step < 4; ++step)
        next->click();
    QTRY_VERIFY(wizard->isHidden() && settled());
    tickDiscovered({kNewSerials[0], kNewSerials[1]});
    const int rowsBefore = page()->deviceModel()->rowCount();
    m_window->onQuarnOperateBtnClickedShowDlg(QuarnOperateType::OneKeyOperate);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isFastConfigRunning(), 30000);
    // The run may end before its devices reach the table, so the two new rows get a wait of their
    // own.
    QTRY_COMPARE_WITH_TIMEOUT(page()->deviceModel()->rowCount(), rowsBefore + 2, 10000);
    for (const char *serial : kNewSerials)
        QVERIFY(
            logsIn(qPrintable(quarnText(discovery()->getDevice(discoveryRow(serial)).ipv4Address)), kAdminPassword));

    // Exports.
    PageFixture::tickAll(page()->deviceModel());
    // Written under the redirected HOME, so the search covers the exported file too.
    QVERIFY(page()->exportCsvTo(m_outside.filePath(QStringLiteral("HOME/devices.csv"))));

    // The window closes; everything it wrote is searched.
    m_window.reset();
    // Closed before the files are read, so that whatever is written on closing is searched as
    // well.
    DatabaseHandler::instance()->closeDatabase();
    // The program folder lies in the run's temporary folder.
    QVERIFY(m_home->path().startsWith(m_outside.path()));
    QList<QPair<QString, QByteArray>> places;
    addFolder(m_outside.path(), places);
    // The devices are stored (so their passwords were written somewhere).
    QVERIFY(QFileInfo(m_home->filePath(QStringLiteral("DeviceInfoDB.db"))).size() > 0);
    places.append({QStringLiteral("the log"), g_log.join(QLatin1Char('\n')).toUtf8()});
    for (const char *name : {"/proc/self/environ", "/proc/self/cmdline"}) {
        QFile file{QString::fromLatin1(name)};
        QVERIFY(file.open(QIODevice::ReadOnly));
        places.append({QLatin1String(name), file.readAll()});
    }
    const QStringList found = findClearPasswords(places);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
    // The search itself finds a password where one lies in clear.
    QCOMPARE(
        findClearPasswords({{QStringLiteral("probe"), QByteArray("x") + QByteArray(kAdminPassword).toBase64()}}).size(),
        1);
}

QTEST_MAIN(TestMainwindowSecrets)
#include "tst_mainwindow_secrets.moc"
