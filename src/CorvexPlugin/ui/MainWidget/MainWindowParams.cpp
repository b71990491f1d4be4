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

// The seven panels are created first because the connections, and all but one of the panel
// commands registered below, use the pointers returned here. Each panel gets its closing signals,
// its confirmation handler and the command that opens it, so a new panel needs all three.
void MainWindow::initParams()
{
    auto *copy = m_panels.create<CorvexDialog>(ParamConfig);
    auto *bin = m_panels.create<BinFileConfigDialog>(BinFileConfig);
    auto *osd = m_panels.create<OsdConfigDialog>(OsdInput);
    auto *video = m_panels.create<SetVideoParaByExcelDialog>(VideoParam);
    auto *plates = m_panels.create<TrafiicPlateListCfgDialog>(TrafficPlateList);
    auto *cgi = m_panels.create<CGIDialog>(CgiConfig);
    auto *onvif = m_panels.create<OnvifSettingDialog>(OnvifConfig);
    // The list type is spelled out because the panels have different classes: a bare braced list
    // of them would give the loop no common type to deduce.
    for (BaseWidget *panel : std::initializer_list<BaseWidget *>{copy, bin, osd, video, plates, cgi, onvif})
        connectPanelClosing(panel);

    CORVEX_CHECK_CONNECT(connect(copy, &CorvexDialog::signalCorvex, this, &MainWindow::onCorvex));
    CORVEX_CHECK_CONNECT(
        connect(bin, &BinFileConfigDialog::signalBinFileConfig, this, &MainWindow::onBinCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(osd, &OsdConfigDialog::signalConfirmOsdConfig, this, &MainWindow::onOsdCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(video, &SetVideoParaByExcelDialog::signalConfirmVideoConfig, this,
                                 &MainWindow::onVideoCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(plates, &TrafiicPlateListCfgDialog::signalConfirmTrafficPlateListConfig, this,
                                 &MainWindow::onTrafficPlatelistCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(cgi, &CGIDialog::signalsConfirmCgiConfig, this, &MainWindow::onCgiCfgConfirmButtonClicked));
    CORVEX_CHECK_CONNECT(connect(onvif, &OnvifSettingDialog::signalOnvifConfig, this, &MainWindow::onOnvifConfig));

    registerCommand(ParamConfig, [this] {
        // The panel goes before the device SDK at teardown: looked up at each run.
        auto *copy = panel<CorvexDialog>(ParamConfig);
        const QVector<DeviceRowInfo> rows = m_corvexWidget->getCheckedDeviceRows();
        copy->setDeviceSameHint(m_corvexWidget->isCheckedSameModel());
        // With nothing ticked the command ends before slideIn, so no cover has been raised and
        // none has to be taken down.
        if (rows.isEmpty())
            return;
        slideIn(copy);
        // The template is read while the panel slides in.
        copy->setDeviceInfoGroup(rows);
    });
    registerCommand(BinFileConfig, [this, bin] { slideIn(bin); });
    // QT_TR_NOOP only marks the questions for translation and leaves plain literals; tr()
    // translates them each time a command runs. Literals live as long as the program, so the
    // lambdas may keep the pointers after this array is gone.
    const QPair<ToolBarOperateType, const char *> alignments[] = {{OsdAlignLeft, QT_TR_NOOP("Osd Left Alignment?")},
                                                                  {OsdAlignRight, QT_TR_NOOP("Osd Right Alignment?")},
                                                                  {OsdAlignGB, QT_TR_NOOP("Osd GB Alignment?")}};
    // The position in the array is the value osdAlign receives: 0 for left, 1 for right, 2 for GB.
    // Reordering the entries would change which alignment a button applies.
    for (int alignment = 0; alignment < 3; ++alignment) {
        const char *question = alignments[alignment].second;
        registerCommand(alignments[alignment].first, [this, alignment, question] {
            // Only an answer of 1 starts the alignment; any other result of the dialog leaves the
            // devices as they are.
            if (TipDialogWithButtom::showConfirm(QStringLiteral(":/CorvexFunc/Public/Image/Public/confirm.png"),
                                                 tr(question), this)
                == 1)
                m_corvexWidget->osdAlign(alignment);
        });
    }
    registerCommand(OsdInput, [this, osd] { slideIn(osd); });
    registerCommand(VideoParam, [this, video] { slideIn(video); });
    registerCommand(TrafficPlateList, [this, plates] { slideIn(plates); });
    // The two UPnP commands differ only in the flag they pass and, unlike the alignments above,
    // run without a question.
    registerCommand(UpnpOpen, [this] { m_corvexWidget->openUpnp(true); });
    registerCommand(UpnpClose, [this] { m_corvexWidget->openUpnp(false); });
    // The state read from the devices is handed to the panel's protocol check before the panel is
    // shown; ONVIF below does the same with its own kind.
    registerCommand(CgiConfig,
                    [this, cgi] { slideInPreset(cgi, kCgiState, [cgi](int state) { cgi->setProtocalCheck(state); }); });
    registerCommand(OnvifConfig, [this, onvif] {
        slideInPreset(onvif, kOnvifState, [onvif](int state) { onvif->setProtocalCheck(state); });
    });
}

// Opens a panel whose first values depend on the ticked devices: it asks the page for the state of
// the given kind, then passes the answer to the preset as part of the slide-in.
void MainWindow::slideInPreset(BaseWidget *panel, int kind, const std::function<void(int)> &preset)
{
    // The window is covered while the ticked devices are asked; a cancelled wait opens nothing.
    setCoverVisible(true);
    const std::optional<int> state = m_corvexWidget->getEnableState(kind);
    // This tests whether there is an answer, not what it is: a state of 0 still opens the panel,
    // and only an empty optional stops here.
    if (!state) {
        // No slide follows on this path, so no animation end would take the cover down or clear
        // the busy flag that setCoverVisible set.
        setCoverVisible(false);
        return;
    }
    // Capturing by reference works only because slideIn calls its presets before it returns. If
    // the function were kept for later, both references would dangle.
    slideIn(panel, [&preset, &state] { preset(*state); });
}

void MainWindow::onCorvex()
{
    // This only starts the slide out and returns, so the panel still exists and can be read below.
    // In a window 1200 wide, a panel of 400 moves from x = 800 to x = 1200; since the start lies
    // left of the end, onAnimationFinishedToHide then hides it and lowers the cover.
    onCancelButtonClicked();
    auto *copy = panel<CorvexDialog>(ParamConfig);
    m_corvexWidget->corvex(copy->getTemplateIndex(), copy->getSelectedCopyers());
}

void MainWindow::onBinCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    auto *bin = panel<BinFileConfigDialog>(BinFileConfig);
    m_corvexWidget->binConfig(bin->getFilePath(), bin->getSecretKey());
    // The key is cleared after binConfig has been called with it; cleared any earlier, the getter
    // above would find nothing to pass on.
    bin->clearSecretKey();
}

void MainWindow::onVideoCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    m_corvexWidget->videoConfig(panel<SetVideoParaByExcelDialog>(VideoParam)->getVideoParaInfo());
}

// Only the path of the list file is handed over here, and the panel keeps it.
void MainWindow::onTrafficPlatelistCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    m_corvexWidget->trafficPlateListConfig(panel<TrafiicPlateListCfgDialog>(TrafficPlateList)->getFilePath());
}

void MainWindow::onOsdCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    auto *osd = panel<OsdConfigDialog>(OsdInput);
    // The list goes to the page even when it is empty, and is cleared from the panel once the call
    // returns, so the next opening does not start with the old rows.
    m_corvexWidget->osdConfig(osd->getTaskInfoList());
    osd->clearTaskInfoList();
}

void MainWindow::onCgiCfgConfirmButtonClicked()
{
    onCancelButtonClicked();
    // The panel fills this local record through a reference, so the page is given one complete set
    // of values.
    CgiSettingInfo setting;
    panel<CGIDialog>(CgiConfig)->getCgiConfig(setting);
    m_corvexWidget->cgiConfig(setting);
}

void MainWindow::onOnvifConfig()
{
    OnvifSettingInfo setting;
    auto *onvif = panel<OnvifSettingDialog>(OnvifConfig);
    // The settings are taken into a local record before anything else happens to the panel. The
    // passwords can then be wiped from it at the end, after the page has been given the record.
    onvif->getOnvifConfig(setting);
    onCancelButtonClicked();
    m_corvexWidget->onvifConfig(setting);
    onvif->clearPasswords();
}

} // namespace CorvexPlugin
