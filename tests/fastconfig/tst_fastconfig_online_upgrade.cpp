// A one-key run whose after-add step is the online upgrade, from the wizard to upgraded devices, against the
// simulator's package server: the demo fleet's five new cameras and one more with a newer package are checked,
// downloaded and upgraded; a device the server knows no package for, one whose firmware code cannot be read and one
// that does not answer each end not upgraded with one row naming their one cause; the run's progress reaches its
// end and lets the page's one-key flag go; the discovery page keeps no ticks of the run.
#include "PageFixture.h"
#include "LoopbackSubnets.h"
#include "WindowFixture.h"

#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/TabButton.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/Common/ErrorList/ErrorModel.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"

#include "LoopbackHttpsServer.h"
#include "kalui/PathComboBox.h"
#include "NewDeviceFleet.h"
#include "FleetEntry.h"

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const QString kPassword = QStringLiteral("Online-Run7");
constexpr int kDemoCameras = 5;                   // the first devices: the demo fleet's new cameras
constexpr int kWithPackage = kDemoCameras;        // a camera of the test's own code
constexpr int kWithoutPackage = kDemoCameras + 1; // the server knows no package for its firmware code
constexpr int kCodeUnread = kDemoCameras + 2;     // no firmware-code resource, and no legacy code can be built
constexpr int kSilent = kDemoCameras + 3;         // its SDK port closed: it cannot be added
constexpr int kFleet = kDemoCameras + 4;
const uint32_t kOldVersion = 0x05040005;
const uint32_t kNewVersion = 0x05060000;
const char *const kDemoCode = "CVX-DEMO-NEW";

// The demo fleet's new cameras with a newer package, and its package table.
bool readDemoCameras(std::vector<devsim::FleetEntry> &cameras, std::vector<devsim::FirmwarePackage> &packages,
                     std::string &error)
{
    std::vector<devsim::FleetEntry> fleet;
    const std::string path = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR").toStdString()
        + "/tools/devsim/fleets/demo.json";
    if (!devsim::parseFleetFile(path, fleet, packages, error))
        return false;
    for (const devsim::FleetEntry &entry : fleet) {
        if (entry.firmwareCode == kDemoCode && !entry.activated)
            cameras.push_back(entry);
    }
    if (cameras.size() != size_t(kDemoCameras))
        error = "the demo fleet has " + std::to_string(cameras.size()) + " new cameras of its package";
    return cameras.size() == size_t(kDemoCameras);
}

QString oldAddress(int index)
{
    return LoopbackSubnet::address(index + 1);
}

QString newAddress(int index)
{
    return LoopbackSubnet::address(index + 10, 1);
}

template <typename T>
T *child(const QWidget *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

class TestFastconfigOnlineUpgrade : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void oneKeyRunUpgradesOnline();

private:
    void fillWizard(FastConfigSettingDialog *wizard);
    uint32_t version(int index);
    QStringList errorDetails() const;

    TestProgramFolder m_home;
    NewDeviceFleet m_fleet;
    std::unique_ptr<MainWindow> m_window;
    int m_port = 0;
};

void TestFastconfigOnlineUpgrade::initTestCase()
{
    RequestLimits::roomy();
    qputenv("CORVEX_ROLVANE_POLL_MS", "50");
    qputenv("CORVEX_ROLVANE_RETRY_MS", "100");
    qputenv("CORVEX_ROLVANE_REBOOT_WAIT_MS", "3000");
    qputenv("CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toLocal8Bit());
    QVERIFY(PageFixture::prepareHome(m_home));
    PageFixture::answerDialogs(1); // One Key Operate's question is answered OK
    m_port = NewDeviceFleet::movePort(0);
    QVERIFY(m_port > 0);
    m_fleet.simulator.setPackageServer("127.0.0.1", 0, LoopbackHttpsServer::certificatePath().toStdString(),
                                       LoopbackHttpsServer::keyPath().toStdString());
    std::string error;
    std::vector<devsim::FleetEntry> demo;
    std::vector<devsim::FirmwarePackage> packages;
    QVERIFY2(readDemoCameras(demo, packages, error), error.c_str());
    QVERIFY2(m_fleet.start(kFleet, oldAddress, QStringLiteral("OU"), 0x63, error,
                           [&demo](std::vector<devsim::FleetEntry> &fleet) {
                               for (size_t i = 0; i < fleet.size(); ++i) {
                                   devsim::FleetEntry &entry = fleet[i];
                                   if (i < demo.size()) {
                                       // The demo camera as it is, at the test's address, ports and account.
                                       devsim::FleetEntry camera = demo[i];
                                       camera.address = entry.address;
                                       camera.sdkPort = entry.sdkPort;
                                       camera.httpPort = entry.httpPort;
                                       camera.rtspPort = entry.rtspPort;
                                       camera.telnetPort = entry.telnetPort;
                                       camera.mac = entry.mac;
                                       camera.users = entry.users;
                                       entry = camera;
                                   } else {
                                       entry.firmwareCode = i == kWithoutPackage ? "OU-CAM-OLD" : "OU-CAM";
                                       entry.versionWord = kOldVersion;
                                   }
                                   entry.faults.areaFaults["flashKBps"] = 4096;
                                   entry.faults.areaFaults["rebootMs"] = 200;
                               }
                               // A named code the device cannot report: no resource, a type no reflect table knows.
                               fleet[kCodeUnread].firmwareCode = kDemoCode;
                               fleet[kCodeUnread].firmwareCodeV2 = false;
                               fleet[kCodeUnread].typeName = "OU-UNLISTED-9";
                               std::string ignored;
                               Json::Value closed;
                               closed["closedPorts"].append("sdk");
                               devsim::applyFleetMembers(closed, fleet[kSilent], ignored);
                           }),
             error.c_str());
    const std::string server = "127.0.0.1:" + std::to_string(m_fleet.simulator.packageServerPort());
    for (devsim::FirmwarePackage &package : packages)
        package.packageUrl = "https://" + server + "/fw/demo-new-5.6.0.dav";
    packages.push_back({"OU-CAM", "", "V5.6.0", "https://" + server + "/fw/ou-cam-5.6.0.dav"});
    m_fleet.simulator.setPackages(packages);
    // The package server the program asks, in both languages' settings.
    QVERIFY(m_home.writeFile(QStringLiteral("ConfigTool.xml"),
                             QByteArray("<ConfigTool><UpgradeThread>16</UpgradeThread><Server>") + server.c_str()
                                 + "</Server><OverseasServer>" + server.c_str() + "</OverseasServer></ConfigTool>"));

    QVERIFY(WindowFixture::show(m_window));
    m_window->corvexWidget()->onInitModel();
}

void TestFastconfigOnlineUpgrade::cleanupTestCase()
{
    WindowFixture::close(m_window);
    m_fleet.simulator.stop();
    kalui::SetModalAnswerFunction(nullptr);
}

uint32_t TestFastconfigOnlineUpgrade::version(int index)
{
    devsim::DeviceState &state = m_fleet.simulator.devices()[size_t(index)]->state();
    std::lock_guard<std::mutex> lock(state.mutex());
    return state.entry().versionWord;
}

QStringList TestFastconfigOnlineUpgrade::errorDetails() const
{
    ErrorModel *errors = m_window->errorWidget()->errorModel();
    QStringList rows;
    for (int row = 0; row < errors->rowCount(); ++row)
        rows << errors->index(row, ErrorModel::IpColumn).data().toString() + QLatin1Char('|')
                + errors->index(row, ErrorModel::StatusColumn).data().toString() + QLatin1Char('|')
                + errors->index(row, ErrorModel::DetailsColumn).data().toString();
    return rows;
}

// A password, new addresses from .10 of the second block, and the online upgrade as the one function after adding.
void TestFastconfigOnlineUpgrade::fillWizard(FastConfigSettingDialog *wizard)
{
    auto *next = child<QPushButton>(wizard, "nextBtn");
    wizard->passwordForm()->setPasswords(kPassword, kPassword);
    next->click();
    FastConfigQUARNDialog *network = wizard->networkPage();
    child<QCheckBox>(network, "enableCheckBox")->setChecked(true);
    child<QLineEdit>(network, "m_lineEditStartIp")->setText(newAddress(0));
    child<QLineEdit>(network, "m_lineEditGateway")->setText(LoopbackSubnet::address(254, 1));
    child<QLineEdit>(network, "m_lineEditPort")->setText(QString::number(m_port));
    next->click();
    FastConfigAterAddDialog *afterAdd = wizard->afterAddPage();
    afterAdd->tabButton(FastConfigAterAddDialog::UpgradeTab)->setChecked(true);
    auto *online = child<QRadioButton>(afterAdd, "onLineRadioButton");
    QVERIFY(online);
    online->click();
    // The packages come down into this folder.
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("packages")));
    child<kalui::PathComboBox>(afterAdd, "pathComboBox")->setEditText(m_home.filePath(QStringLiteral("packages")));
    next->click();
    QCOMPARE(wizard->currentStep(), int(FastConfigSettingDialog::FollowUpStep));
    next->click(); // Save
}

void TestFastconfigOnlineUpgrade::oneKeyRunUpgradesOnline()
{
    QuarnFuncWidget *discovery = m_window->quarnFuncWidget();
    QuarnToolBar *bar = discovery->toolBar();
    bar->button(QuarnOperateType::OneKeyConfig)->click();
    auto *wizard = m_window->findChild<FastConfigSettingDialog *>();
    QVERIFY(wizard->isVisible());
    fillWizard(wizard);
    QTRY_VERIFY(wizard->isHidden());
    FastConfigSettings saved;
    wizard->getFastConfigSettings(saved);
    QVERIFY(saved.afterAdd.upgrade.enabled);
    QCOMPARE(saved.afterAdd.upgrade.method, 0);

    QTRY_COMPARE_WITH_TIMEOUT(discovery->model()->rowCount(), kFleet, 20000);
    for (int row = 0; row < kFleet; ++row)
        PageFixture::tick(discovery->model(), row);
    QTRY_VERIFY(bar->button(QuarnOperateType::OneKeyOperate)->isEnabled());
    bar->button(QuarnOperateType::OneKeyOperate)->click();
    QVERIFY(m_window->isFastConfigRunning());
    // The run took the ticked devices: none stays ticked for the next run.
    QCOMPARE(discovery->checkedCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isFastConfigRunning(), 60000);

    // The five demo cameras and the test's own upgraded, the other three ended not upgraded; the run's progress
    // reached its end.
    QCOMPARE(m_window->fastConfigProgress().total(), kFleet);
    QCOMPARE(m_window->fastConfigProgress().succeeded(), kDemoCameras + 1);
    QCOMPARE(m_window->fastConfigProgress().failed(), 3);
    QVERIFY(!m_window->corvexWidget()->fastConfigFlag());
    for (int i = 0; i <= kWithPackage; ++i)
        QCOMPARE(version(i), kNewVersion);
    for (int i = kWithPackage + 1; i < kFleet; ++i)
        QCOMPARE(version(i) == kNewVersion, false);

    // Each device not upgraded has one row naming its one cause; nobody else has a row. The devices answer at
    // whichever new address the run gave them.
    const auto moved = [this](int index) {
        const QString address = QString::fromStdString(m_fleet.simulator.devices()[size_t(index)]->address());
        return address.startsWith(LoopbackSubnet::prefix(1)) ? address : QString();
    };
    QStringList rows = errorDetails();
    rows.sort();
    QStringList expected = {
        moved(kWithoutPackage)
            + QStringLiteral("|Upgrade(no mach package)|No newer package for this device on the package server."),
        moved(kCodeUnread)
            + QStringLiteral("|DownLoad|Not checked for a package: the device's firmware code could not be read."),
        moved(kSilent) + QStringLiteral("|Login|Failed to connect to the device."),
    };
    expected.sort();
    QCOMPARE(rows, expected);
}

QTEST_MAIN(TestFastconfigOnlineUpgrade)
#include "tst_fastconfig_online_upgrade.moc"
