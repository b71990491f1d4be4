// The platform and device-parameter panels of the window: the device-API request, GB28181, network addresses from
// a file, platform access, the application package, the access-control and intercom parameter panels; each confirmation
// hands its values to one run of the page.
#include "MainWindow.h"

#include "ui/BaseWidget/APPissued/APPDownload.h"
#include "ui/BaseWidget/AcsParaCorvex/AcsParamConfig.h"
#include "ui/BaseWidget/AcsParaCorvex/InterComParamDialog.h"
#include "ui/BaseWidget/GB28181ConfigDialog/GB28181ConfigDialog.h"
#include "ui/BaseWidget/IpConfigDialog/IpConfigDialog.h"
#include "ui/BaseWidget/OrdalDialog/OrdalDialog.h"
#include "ui/BaseWidget/ParloConfigDialog/ParloConfigDialog.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

// Creates the platform panels, connects their confirmations and registers their commands. The
// creation must come first, since the loop at the end looks the panels up by the same codes.
void MainWindow::initPlatformPanels()
{
    auto *ordal = m_panels.create<OrdalDialog>(OrdalConfig);
    auto *gb28181 = m_panels.create<GB28181ConfigDialog>(GB28181Config);
    auto *addresses = m_panels.create<IpConfigDialog>(CusIpConfig);
    auto *parlo = m_panels.create<ParloConfigDialog>(ParloConfig);
    auto *app = m_panels.create<APPDownloadDialog>(AppDownload);
    // The class and its tool-bar code share one name, and the code hides the class in plain
    // lookup. The word class picks the type, and the ToolBarOperateType prefix picks the code.
    // Before a double colon, as in the connect below, only types and namespaces are considered, so
    // the bare name works there.
    auto *acs = m_panels.create<class AcsParamConfig>(ToolBarOperateType::AcsParamConfig);
    auto *intercom = m_panels.create<InterComParamDialog>(InterComParamConfig);
    for (BaseWidget *panel : std::initializer_list<BaseWidget *>{ordal, gb28181, addresses, parlo, app, acs, intercom})
        connectPanelClosing(panel);

    CORVEX_CHECK_CONNECT(connect(ordal, &OrdalDialog::signalOrdalConfig, this, &MainWindow::onOrdalConfig));
    CORVEX_CHECK_CONNECT(connect(gb28181, &GB28181ConfigDialog::signalConfirmGB28181Config, this,
                                 &MainWindow::onGB28181CfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(addresses, &IpConfigDialog::signalConfirmIPConfig, this, &MainWindow::onCusIPCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(parlo, &ParloConfigDialog::signalConfirmParloConfig, this,
                                 &MainWindow::onParloCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(app, &APPDownloadDialog::signalAppuploadConfig, this, &MainWindow::onAppUpload));
    // A direct connection runs the handler inside the emit. The handler therefore reads the
    // panel's record before the panel's own code goes on after the signal, and the record types
    // need no registration for queued delivery. The intercom panel is connected the same way.
    CORVEX_CHECK_CONNECT(
        connect(acs, &AcsParamConfig::signalAcsParamConfig, this, &MainWindow::onAcsParamConfig, Qt::DirectConnection));
    CORVEX_CHECK_CONNECT(connect(intercom, &InterComParamDialog::signalInterComParmConfig, this,
                                 &MainWindow::onInterComParmConfig, Qt::DirectConnection));

    // Each of these commands slides its panel in as it stands.
    for (ToolBarOperateType code : {OrdalConfig, GB28181Config, CusIpConfig, ParloConfig, AppDownload,
                                    ToolBarOperateType::AcsParamConfig, InterComParamConfig}) {
        // Looking the panel up as its base class lets one loop serve seven different types. A code
        // added to the list needs its create call above, or there is no panel to slide in.
        BaseWidget *panel = m_panels.panel<BaseWidget>(code);
        registerCommand(code, [this, panel] { slideIn(panel); });
    }
}

void MainWindow::onOrdalConfig()
{
    // The panel is only sliding out at this point and has not been destroyed, so its fields can
    // still be read below.
    onCancelButtonClicked();
    QString body;
    QString requestLine;
    int mode = 0;
    panel<OrdalDialog>(OrdalConfig)->getOrdalConfig(body, requestLine, mode);
    m_corvexWidget->ordalConfig(body, requestLine);
}

void MainWindow::onGB28181CfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    auto *gb28181 = panel<GB28181ConfigDialog>(GB28181Config);
    // The rows are held in a local list, so clearing the panel on the next step does not take them
    // away from the run.
    const QVector<GB28181TaskInfo> rows = gb28181->getTaskInfoList();
    // The rows hold device and SIP passwords: the panel keeps them no longer than the run.
    gb28181->clearTaskInfoList();
    // A confirmation without rows starts no run; the panel has still been closed and its list
    // cleared.
    if (!rows.isEmpty())
        m_corvexWidget->GB28181Config(rows);
}

void MainWindow::onCusIPCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    auto *addresses = panel<IpConfigDialog>(CusIpConfig);
    const QVector<IPTaskInfo> rows = addresses->getTaskInfoList();
    // Clearing comes before the test, so the panel is emptied whether or not a run follows.
    // Reading and clearing must stay in this order, or the rows would be lost.
    addresses->clearTaskInfoList();
    if (!rows.isEmpty())
        m_corvexWidget->customIpConfig(rows);
}

// Follows the same steps as the two handlers above: close, take the rows, clear the panel, then
// run only if there is at least one row.
void MainWindow::onParloCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    auto *parlo = panel<ParloConfigDialog>(ParloConfig);
    const QVector<ParloTaskInfo> rows = parlo->getTaskInfoList();
    parlo->clearTaskInfoList();
    if (!rows.isEmpty())
        m_corvexWidget->parloConfig(rows);
}

// The path the panel remembered on its confirm; the package goes to the ticked devices as an upgrade of its own.
void MainWindow::onAppUpload(const QString &)
{
    // The path comes from the panel because the signal's own argument is left unnamed and unused.
    const QString path = panel<APPDownloadDialog>(AppDownload)->getFilePath();
    onCancelButtonClicked();
    // The state bar gets its mode and loses its continue button before the upgrade starts, so it
    // is already set up when the run first reports to it.
    m_sheduleStateBar->setWorkMode(6);
    m_sheduleStateBar->setContinueVisible(false);
    m_corvexWidget->startUpgrade(6, path, 0, false, false, 7, 5, 0);
}

// The records of the signal carry only the flag of the row sent; the panel's own record of the tab holds the values.
void MainWindow::onAcsParamConfig(int index, const struAcsDevCfgInfo &, const struIntelligentCfg &,
                                  const struInterComCfg &, const struImageCfg &)
{
    auto *acs = panel<class AcsParamConfig>(ToolBarOperateType::AcsParamConfig);
    // The index is the tab that was sent, and only that tab's record goes to the devices: index 2,
    // for example, sends the intercom record and leaves the other three alone. The panel is not
    // closed here, so further tabs can be sent one after another.
    switch (index) {
    case 0:
        m_corvexWidget->setAcsDevConfig(acs->getAcsDevCfgInfo());
        // Only the device tab has this password to wipe, and it is wiped after the record holding
        // it has been handed over.
        acs->clearSuperPassword();
        break;
    case 1:
        m_corvexWidget->setAcsIntellConfig(acs->getIntelligentCfg());
        break;
    case 2:
        m_corvexWidget->setAcsInterComConfig(acs->getInterComCfg());
        break;
    case 3:
        m_corvexWidget->setAcsImageConfig(acs->getImageCfg());
        break;
    // An index outside 0 to 3 sends nothing.
    default:
        return;
    }
}

void MainWindow::onInterComParmConfig(int index, const struPlatformAccessCfg &, const struInterComDisplayCfg &,
                                      const struMobileDetectionCfg &, const struDoorAndLayCfg &,
                                      const struInterComIntellCfg &)
{
    // As with access control, the values are read from the panel and not from the signal's
    // records, and the panel stays open after sending.
    auto *intercom = panel<InterComParamDialog>(InterComParamConfig);
    // There are five tabs here, 0 to 4. The order of the cases has to match the index the panel
    // emits, or one tab's button would send another tab's record.
    switch (index) {
    case 0:
        m_corvexWidget->setInterComPlatfromCfg(intercom->getPlatformAccessCfg());
        // The verification code is dropped from the panel once the platform record has been passed
        // on, so sending this tab again needs the code entered anew.
        intercom->clearVerificationCode();
        break;
    case 1:
        m_corvexWidget->setInterComDisplayCfg(intercom->getInterComDisplayCfg());
        break;
    case 2:
        m_corvexWidget->setIntercomMobileDetectCfg(intercom->getMobileDetectionCfg());
        break;
    case 3:
        m_corvexWidget->setInterComDoorAndLayCfg(intercom->getDoorAndLayCfg());
        break;
    case 4:
        m_corvexWidget->setInterComIntellCfg(intercom->getInterComIntellCfg());
        break;
    default:
        return;
    }
}

} // namespace CorvexPlugin
