// General parameter configuration in the window: the template copy, configuration file, OSD, video parameter,
// licence-plate list, CGI and ONVIF panels, the OSD alignment and UPnP commands, and their confirmations.
#include "MainWindow.h"

#include "ui/BaseWidget/BinFileConfigDialog/BinFileConfigDialog.h"
#include "ui/BaseWidget/CGIDialog/CGIDialog.h"
#include "ui/BaseWidget/CorvexDialog/CorvexDialog.h"
#include "ui/BaseWidget/OnvifSettingDialog/OnvifSettingDialog.h"
#include "ui/BaseWidget/OsdConfigDialog/OsdConfigDialog.h"
#include "ui/BaseWidget/SetVideoParaByExcelDialog/SetVideoParaByExcelDialog.h"
#include "ui/BaseWidget/TrafiicPlateListCfgDialog/TrafiicPlateListCfgDialog.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

namespace {

// What the ONVIF and CGI panels are preset from (CorvexWidget::getEnableState).
constexpr int kOnvifState = 0;
constexpr int kCgiState = 1;

} // namespace

void MainWindow::initParams()
{
    m_corvexDialog = new CorvexDialog(this);
    m_binFileConfigDialog = new BinFileConfigDialog(this);
    m_osdConfigDialog = new OsdConfigDialog(this);
    m_videoParaDialog = new SetVideoParaByExcelDialog(this);
    m_plateListDialog = new TrafiicPlateListCfgDialog(this);
    m_cgiDialog = new CGIDialog(this);
    m_onvifSettingDialog = new OnvifSettingDialog(this);
    for (BaseWidget *panel : std::initializer_list<BaseWidget *>{m_corvexDialog, m_binFileConfigDialog,
                                                                 m_osdConfigDialog, m_videoParaDialog,
                                                                 m_plateListDialog, m_cgiDialog,
                                                                 m_onvifSettingDialog}) {
        panel->hide();
        connectPanelClosing(panel);
    }

    CORVEX_CHECK_CONNECT(connect(m_corvexDialog, &CorvexDialog::signalCorvex, this, &MainWindow::onCorvex));
    CORVEX_CHECK_CONNECT(connect(m_binFileConfigDialog, &BinFileConfigDialog::signalBinFileConfig, this,
                                 &MainWindow::onBinCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_osdConfigDialog, &OsdConfigDialog::signalConfirmOsdConfig, this,
                                 &MainWindow::onOsdCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_videoParaDialog, &SetVideoParaByExcelDialog::signalConfirmVideoConfig, this,
                                 &MainWindow::onVideoCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_plateListDialog, &TrafiicPlateListCfgDialog::signalConfirmTrafficPlateListConfig,
                                 this, &MainWindow::onTrafficPlatelistCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_cgiDialog, &CGIDialog::signalsConfirmCgiConfig, this,
                                 &MainWindow::onCgiCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_onvifSettingDialog, &OnvifSettingDialog::signalOnvifConfig, this,
                                 &MainWindow::onOnvifConfig));

    registerCommand(ParamConfig, [this] {
        const QVector<DeviceRowInfo> rows = m_corvexWidget->getCheckedDeviceRows();
        m_corvexDialog->setDeviceSameHint(m_corvexWidget->isCheckedSameModel());
        if (rows.isEmpty())
            return;
        slideIn(m_corvexDialog);
        // The template is read while the panel slides in.
        m_corvexDialog->setDeviceInfoGroup(rows);
    });
    registerCommand(BinFileConfig, [this] { slideIn(m_binFileConfigDialog); });
    const QPair<ToolBarOperateType, const char *> alignments[] = {{OsdAlignLeft, QT_TR_NOOP("Osd Left Alignment?")},
                                                                  {OsdAlignRight, QT_TR_NOOP("Osd Right Alignment?")},
                                                                  {OsdAlignGB, QT_TR_NOOP("Osd GB Alignment?")}};
    for (int alignment = 0; alignment < 3; ++alignment) {
        const char *question = alignments[alignment].second;
        registerCommand(alignments[alignment].first, [this, alignment, question] {
            if (TipDialogWithButtom::showConfirm(QStringLiteral(":/CorvexFunc/Public/Image/Public/confirm.png"),
                                                 tr(question), this)
                == 1)
                m_corvexWidget->osdAlign(alignment);
        });
    }
    registerCommand(OsdInput, [this] { slideIn(m_osdConfigDialog); });
    registerCommand(VideoParam, [this] { slideIn(m_videoParaDialog); });
    registerCommand(TrafficPlateList, [this] { slideIn(m_plateListDialog); });
    registerCommand(UpnpOpen, [this] { m_corvexWidget->openUpnp(true); });
    registerCommand(UpnpClose, [this] { m_corvexWidget->openUpnp(false); });
    registerCommand(CgiConfig, [this] {
        slideIn(m_cgiDialog, [this] { m_cgiDialog->setProtocalCheck(m_corvexWidget->getEnableState(kCgiState)); });
    });
    registerCommand(OnvifConfig, [this] {
        slideIn(m_onvifSettingDialog, [this] {
            m_onvifSettingDialog->setProtocalCheck(m_corvexWidget->getEnableState(kOnvifState));
        });
    });
}

void MainWindow::onCorvex()
{
    onCancelButtonClicked();
    m_corvexWidget->corvex(m_corvexDialog->getTemplateIndex(), m_corvexDialog->getSelectedCopyers());
}

void MainWindow::onBinCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    m_corvexWidget->binConfig(m_binFileConfigDialog->getFilePath(), m_binFileConfigDialog->getSecretKey());
    m_binFileConfigDialog->clearSecretKey();
}

void MainWindow::onVideoCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    m_corvexWidget->videoConfig(m_videoParaDialog->getVideoParaInfo());
}

void MainWindow::onTrafficPlatelistCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    m_corvexWidget->trafficPlateListConfig(m_plateListDialog->getFilePath());
}

void MainWindow::onOsdCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    m_corvexWidget->osdConfig(m_osdConfigDialog->getTaskInfoList());
    m_osdConfigDialog->clearTaskInfoList();
}

void MainWindow::onCgiCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    CgiSettingInfo setting;
    m_cgiDialog->getCgiConfig(setting);
    m_corvexWidget->cgiConfig(setting);
}

void MainWindow::onOnvifConfig()
{
    OnvifSettingInfo setting;
    m_onvifSettingDialog->getOnvifConfig(setting);
    onCancelButtonClicked();
    m_corvexWidget->onvifConfig(setting);
    m_onvifSettingDialog->clearPasswords();
}

} // namespace CorvexPlugin
