// The platform and device-parameter panels of the window: the device-API request, GB28181, network addresses from
// a file, platform access, the application package, the access-control and intercom parameter panels; each confirmation hands its values to one run of the page.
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

void MainWindow::initPlatformPanels()
{
    m_ordalDialog = new OrdalDialog(this);
    m_gb28181ConfigDialog = new GB28181ConfigDialog(this);
    m_ipConfigDialog = new IpConfigDialog(this);
    m_parloConfigDialog = new ParloConfigDialog(this);
    m_appDownloadDialog = new APPDownloadDialog(this);
    m_acsParamConfig = new class AcsParamConfig(this);
    m_interComParamDialog = new InterComParamDialog(this);
    for (BaseWidget *panel : std::initializer_list<BaseWidget *>{m_ordalDialog, m_gb28181ConfigDialog,
                                                                 m_ipConfigDialog, m_parloConfigDialog,
                                                                 m_appDownloadDialog, m_acsParamConfig,
                                                                 m_interComParamDialog}) {
        panel->hide();
        connectPanelClosing(panel);
    }

    CORVEX_CHECK_CONNECT(connect(m_ordalDialog, &OrdalDialog::signalOrdalConfig, this, &MainWindow::onOrdalConfig));
    CORVEX_CHECK_CONNECT(connect(m_gb28181ConfigDialog, &GB28181ConfigDialog::signalConfirmGB28181Config, this,
                                 &MainWindow::onGB28181CfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_ipConfigDialog, &IpConfigDialog::signalConfirmIPConfig, this,
                                 &MainWindow::onCusIPCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_parloConfigDialog, &ParloConfigDialog::signalConfirmParloConfig, this,
                                 &MainWindow::onParloCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_appDownloadDialog, &APPDownloadDialog::signalAppuploadConfig, this,
                                 &MainWindow::onAppUpload));
    CORVEX_CHECK_CONNECT(connect(m_acsParamConfig, &AcsParamConfig::signalAcsParamConfig, this,
                                 &MainWindow::onAcsParamConfig, Qt::DirectConnection));
    CORVEX_CHECK_CONNECT(connect(m_interComParamDialog, &InterComParamDialog::signalInterComParmConfig, this,
                                 &MainWindow::onInterComParmConfig, Qt::DirectConnection));

    registerCommand(OrdalConfig, [this] { slideIn(m_ordalDialog); });
    registerCommand(GB28181Config, [this] { slideIn(m_gb28181ConfigDialog); });
    registerCommand(CusIpConfig, [this] { slideIn(m_ipConfigDialog); });
    registerCommand(ParloConfig, [this] { slideIn(m_parloConfigDialog); });
    registerCommand(AppDownload, [this] { slideIn(m_appDownloadDialog); });
    registerCommand(ToolBarOperateType::AcsParamConfig, [this] { slideIn(m_acsParamConfig); });
    registerCommand(InterComParamConfig, [this] { slideIn(m_interComParamDialog); });
}

void MainWindow::onOrdalConfig()
{
    onCancelButtonClicked();
    QString body;
    QString requestLine;
    int mode = 0;
    m_ordalDialog->getOrdalConfig(body, requestLine, mode);
    m_corvexWidget->ordalConfig(body, requestLine);
}

void MainWindow::onGB28181CfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    const QVector<GB28181TaskInfo> rows = m_gb28181ConfigDialog->getTaskInfoList();
    // The rows hold device and SIP passwords: the panel keeps them no longer than the run.
    m_gb28181ConfigDialog->clearTaskInfoList();
    if (!rows.isEmpty())
        m_corvexWidget->GB28181Config(rows);
}

void MainWindow::onCusIPCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    const QVector<IPTaskInfo> rows = m_ipConfigDialog->getTaskInfoList();
    m_ipConfigDialog->clearTaskInfoList();
    if (!rows.isEmpty())
        m_corvexWidget->customIpConfig(rows);
}

void MainWindow::onParloCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    const QVector<ParloTaskInfo> rows = m_parloConfigDialog->getTaskInfoList();
    m_parloConfigDialog->clearTaskInfoList();
    if (!rows.isEmpty())
        m_corvexWidget->parloConfig(rows);
}

// The path the panel remembered on its confirm; the package goes to the ticked devices as an upgrade of its own.
void MainWindow::onAppUpload(const QString &)
{
    const QString path = m_appDownloadDialog->getFilePath();
    onCancelButtonClicked();
    m_sheduleStateBar->setWorkMode(6);
    m_sheduleStateBar->setContinueVisible(false);
    m_corvexWidget->startUpgrade(6, path, 0, false, false, 7, 5, 0);
}

// The records of the signal carry only the flag of the row sent; the panel's own record of the tab holds the values.
void MainWindow::onAcsParamConfig(int index, struAcsDevCfgInfo, struIntelligentCfg, struInterComCfg, struImageCfg)
{
    switch (index) {
    case 0:
        m_corvexWidget->setAcsDevConfig(m_acsParamConfig->getAcsDevCfgInfo());
        m_acsParamConfig->clearSuperPassword();
        break;
    case 1:
        m_corvexWidget->setAcsIntellConfig(m_acsParamConfig->getIntelligentCfg());
        break;
    case 2:
        m_corvexWidget->setAcsInterComConfig(m_acsParamConfig->getInterComCfg());
        break;
    case 3:
        m_corvexWidget->setAcsImageConfig(m_acsParamConfig->getImageCfg());
        break;
    default:
        return;
    }
}

void MainWindow::onInterComParmConfig(int index, struPlatformAccessCfg, struInterComDisplayCfg,
                                      struMobileDetectionCfg, struDoorAndLayCfg, struInterComIntellCfg)
{
    switch (index) {
    case 0:
        m_corvexWidget->setInterComPlatfromCfg(m_interComParamDialog->getPlatformAccessCfg());
        m_interComParamDialog->clearVerificationCode();
        break;
    case 1:
        m_corvexWidget->setInterComDisplayCfg(m_interComParamDialog->getInterComDisplayCfg());
        break;
    case 2:
        m_corvexWidget->setIntercomMobileDetectCfg(m_interComParamDialog->getMobileDetectionCfg());
        break;
    case 3:
        m_corvexWidget->setInterComDoorAndLayCfg(m_interComParamDialog->getDoorAndLayCfg());
        break;
    case 4:
        m_corvexWidget->setInterComIntellCfg(m_interComParamDialog->getInterComIntellCfg());
        break;
    default:
        return;
    }
}

} // namespace CorvexPlugin
