// A one-key run whose after-add step is the online upgrade, from the wizard to upgraded devices, against the
// simulator's package server: the devices with a newer package are checked, downloaded and upgraded; the one the
// server knows no package for ends not upgraded with a row that says so; the run's progress reaches its end and
// lets the page's one-key flag go; the discovery page keeps no ticks of the run.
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

#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItem>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const QString kPassword = QStringLiteral("Online-Run7");
constexpr int kFleet = 3;
constexpr int kWithoutPackage = 2; // the server knows no package for its firmware code
const uint32_t kOldVersion = 0x05040005;
const uint32_t kNewVersion = 0x05060000;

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
    NewDeviceFleet::shortTimeouts();
    qputenv("CORVEX_ROLVANE_POLL_MS", "50");
    qputenv("CORVEX_ROLVANE_RETRY_MS", "100");
    qputenv("CORVEX_ROLVANE_REBOOT_WAIT_MS", "3000");
    qputenv("CORVEX_OVRIX_CA_FILE", LoopbackHttpsServer::certificatePath().toLocal8Bit());
    QVERIFY(PageFixture::prepareHome(m_home));
    PageFixture::answerDialogs(1); // One Key Operate's question is answered OK
    m_port = NewDeviceFleet::freePort();
    QVERIFY(m_port > 0);
    m_fleet.simulator.setPackageServer("127.0.0.1", 0, LoopbackHttpsServer::certificatePath().toStdString(),
                                       LoopbackHttpsServer::keyPath().toStdString());
    std::string error;
    QVERIFY2(m_fleet.start(kFleet, oldAddress, QStringLiteral("OU"), 0x63, error,
                           [](std::vector<devsim::FleetEntry> &fleet) {
                               for (size_t i = 0; i < fleet.size(); ++i) {
                                   fleet[i].firmwareCode = i == kWithoutPackage ? "OU-CAM-OLD" : "OU-CAM";
                                   fleet[i].versionWord = kOldVersion;
                                   fleet[i].faults.areaFaults["flashKBps"] = 4096;
                                   fleet[i].faults.areaFaults["rebootMs"] = 200;
                               }
                           }),
             error.c_str());
    const std::string server = "127.0.0.1:" + std::to_string(m_fleet.simulator.packageServerPort());
    m_fleet.simulator.setPackages({{"OU-CAM", "", "V5.6.0", "https://" + server + "/fw/ou-cam-5.6.0.dav"}});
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
        discovery->model()->item(row, QuarnFuncModel::CheckColumn)->setCheckState(Qt::Checked);
    QTRY_VERIFY(bar->button(QuarnOperateType::OneKeyOperate)->isEnabled());
    bar->button(QuarnOperateType::OneKeyOperate)->click();
    QVERIFY(m_window->isFastConfigRunning());
    // The run took the ticked devices: none stays ticked for the next run.
    QCOMPARE(discovery->checkedCount(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isFastConfigRunning(), 60000);

    // Two devices upgraded, the third ended not upgraded; the run's progress reached its end.
    QCOMPARE(m_window->fastConfigProgress().total(), kFleet);
    QCOMPARE(m_window->fastConfigProgress().succeeded(), kFleet - 1);
    QCOMPARE(m_window->fastConfigProgress().failed(), 1);
    QVERIFY(!m_window->corvexWidget()->fastConfigFlag());
    for (int i = 0; i < kFleet; ++i)
        QCOMPARE(version(i), i == kWithoutPackage ? kOldVersion : kNewVersion);

    // The device without a package says why; nobody else has a row.
    const QStringList rows = errorDetails();
    QCOMPARE(rows.size(), 1);
    // The device now answers at whichever new address the run gave it.
    const QString moved = QString::fromStdString(m_fleet.simulator.devices()[size_t(kWithoutPackage)]->address());
    QVERIFY(moved.startsWith(LoopbackSubnet::prefix(1)));
    QCOMPARE(rows.first(),
             moved
                 + QStringLiteral("|Upgrade(no mach package)|No newer package for this device on the "
                                  "package server."));
}

QTEST_MAIN(TestFastconfigOnlineUpgrade)
#include "tst_fastconfig_online_upgrade.moc"
