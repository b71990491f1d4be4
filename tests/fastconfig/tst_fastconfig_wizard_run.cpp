// From the wizard to configured devices: the technician opens the wizard from the discovery page, fills and saves
// it, ticks three factory-new simulated devices and One Key Operate brings them into service at the addresses and
// with the settings chosen.
#include "PageFixture.h"
#include "LoopbackSubnets.h"
#include "TestTime.h"
#include "WindowFixture.h"

#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigAterAddDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigQUARNDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/TabButton.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/MainWidget/MainWindow.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnToolBar.h"
#include "ui/SimpleWidget/ActiveWidget/ActiveWidget.h"

#include "NewDeviceFleet.h"

#include "OvrinCopyRecords.h"
#include "OvrinNetworkRecords.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <memory>

using namespace CorvexPlugin;

namespace {

const QString kPassword = QStringLiteral("Wizard-Run7");
constexpr int kFleet = 3;
// Every wait below ends as soon as its state is there; its bound only ends a run that will never get there, so it
// is far beyond what a step takes on a busy machine (a slide of the wizard, a start of the window).
const int kStepBound = int(TestTime::bound(20000));
const int kRunBound = int(TestTime::bound(40000));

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

class TestFastconfigWizardRun : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void wizardThenOneKeyOperate();

private:
    void fillWizard(FastConfigSettingDialog *wizard);

    TestProgramFolder m_home;
    NewDeviceFleet m_fleet;
    std::unique_ptr<MainWindow> m_window;
    int m_port = 0;
    int m_httpPort = 0;
};

void TestFastconfigWizardRun::initTestCase()
{
    // The libraries' own time-outs: nothing here is meant to time out, and shortened ones fail a loaded machine's
    // requests (a connection attempt cut before a lost SYN is sent again).
    QVERIFY(PageFixture::prepareHome(m_home));
    PageFixture::answerDialogs(1); // One Key Operate's question is answered OK
    m_port = NewDeviceFleet::movePort(0);
    m_httpPort = NewDeviceFleet::movePort(1);
    QVERIFY(m_port > 0 && m_httpPort > 0 && m_port != m_httpPort);
    std::string error;
    QVERIFY2(m_fleet.start(kFleet, oldAddress, QStringLiteral("WZ"), 0x62, error), error.c_str());

    QVERIFY(WindowFixture::show(m_window));
    m_window->corvexWidget()->onInitModel();
}

void TestFastconfigWizardRun::cleanupTestCase()
{
    WindowFixture::close(m_window);
    m_fleet.simulator.stop();
    kalui::SetModalAnswerFunction(nullptr);
}

// As the technician would: a password, new addresses from .10 of the second block, CGI with digest/basic and UPnP on.
void TestFastconfigWizardRun::fillWizard(FastConfigSettingDialog *wizard)
{
    auto *next = child<QPushButton>(wizard, "nextBtn");
    wizard->passwordForm()->setPasswords(kPassword, kPassword);
    next->click();
    FastConfigQUARNDialog *network = wizard->networkPage();
    child<QCheckBox>(network, "enableCheckBox")->setChecked(true);
    child<QLineEdit>(network, "m_lineEditStartIp")->setText(newAddress(0));
    child<QLineEdit>(network, "m_lineEditGateway")->setText(LoopbackSubnet::address(254, 1));
    child<QLineEdit>(network, "m_lineEditPort")->setText(QString::number(m_port));
    child<QLineEdit>(network, "m_lineEditHttpPort")->setText(QString::number(m_httpPort));
    next->click();
    FastConfigAterAddDialog *afterAdd = wizard->afterAddPage();
    afterAdd->tabButton(FastConfigAterAddDialog::CgiTab)->setChecked(true);
    child<QCheckBox>(afterAdd, "cgiCheckBox")->setChecked(true);
    child<QRadioButton>(afterAdd, "digesrAndBaiscRadioButton")->setChecked(true);
    afterAdd->tabButton(FastConfigAterAddDialog::UpnpTab)->setChecked(true);
    child<QRadioButton>(afterAdd, "upnpOpenRadioButton")->setChecked(true);
    next->click();
    QCOMPARE(wizard->currentStep(), int(FastConfigSettingDialog::FollowUpStep));
    next->click(); // Save
}

void TestFastconfigWizardRun::wizardThenOneKeyOperate()
{
    QuarnFuncWidget *discovery = m_window->quarnFuncWidget();
    QuarnToolBar *bar = discovery->toolBar();
    bar->button(QuarnOperateType::OneKeyConfig)->click();
    auto *wizard = m_window->findChild<FastConfigSettingDialog *>();
    QVERIFY(wizard->isVisible());
    fillWizard(wizard);
    QTRY_VERIFY_WITH_TIMEOUT(wizard->isHidden(), kStepBound);

    QTRY_COMPARE_WITH_TIMEOUT(discovery->model()->rowCount(), kFleet, kStepBound);
    for (int row = 0; row < kFleet; ++row)
        PageFixture::tick(discovery->model(), row);
    QTRY_VERIFY_WITH_TIMEOUT(bar->button(QuarnOperateType::OneKeyOperate)->isEnabled(), kStepBound);
    bar->button(QuarnOperateType::OneKeyOperate)->click();
    QVERIFY(m_window->isFastConfigRunning());
    QTRY_VERIFY_WITH_TIMEOUT(!m_window->isFastConfigRunning(), kRunBound);
    QCOMPARE(m_window->fastConfigProgress().succeeded(), kFleet);

    CorvexWidget *page = m_window->corvexWidget();
    for (int i = 0; i < kFleet; ++i) {
        QCOMPARE(int(m_fleet.responder(i).record().notActivated), 0);
        const int row = page->findDeviceRow(newAddress(i), m_port);
        QVERIFY2(row >= 0, qPrintable(newAddress(i)));
        QCOMPARE(PageFixture::state(page->deviceModel(), row), int(CorvexWidget::StateSucceeded));
        const QByteArray integrate = m_fleet.document(i, "/ORDAL/System/Network/Integrate");
        QVERIFY2(
            integrate.contains("<CGI>\r\n<enable>true</enable>\r\n<certificateType>digest/basic</certificateType>"),
            integrate.constData());
        OVRIN_PORT_MAPPING nat{};
        QVERIFY(m_fleet.storedRecord(i, OVRIN_GET_NATCFG, 0, &nat, sizeof nat));
        QCOMPARE(int(nat.upnpEnabled), 1);
    }
}

QTEST_MAIN(TestFastconfigWizardRun)
#include "tst_fastconfig_wizard_run.moc"
