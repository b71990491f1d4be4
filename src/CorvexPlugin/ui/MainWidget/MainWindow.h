#pragma once

#include "Common/Device/DeviceInfo.h"
#include "controller/BatchControl/FastConfigTask/FastConfigSettings.h"
#include "ui/MainWidget/CommandTable.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/FastConfigProgress.h"
#include "ui/MainWidget/PanelRegistry.h"
#include "ui/MainWidget/QuarnFuncWidget/ToolBar/QuarnOperateType.h"

#include "kalui/Widget.h"

#include <QPoint>
#include <QPropertyAnimation>
#include <QVector>

#include <functional>

struct QUARN_DEVICE_INFO;
struct struAcsDevCfgInfo;
struct struImageCfg;
struct struInterComCfg;
struct struIntelligentCfg;
struct struDoorAndLayCfg;
struct struInterComDisplayCfg;
struct struInterComIntellCfg;
struct struMobileDetectionCfg;
struct struPlatformAccessCfg;

namespace Ui {
class MainWindow;
}
namespace kalui {
class CoverWidget;
}

namespace CorvexPlugin {

class BaseWidget;
class CorvexWidget;
class ErrorMessageWidget;
class FastConfigManager;
class QuarnFuncWidget;
class SheduleStateBar;
class Splitter;

// The plug-in's top-level widget, embedded by the host in its framed window: the batch page in a splitter, the
// error panel floating over the bottom edge, the progress strip, a grey cover and the side panels that slide in
// from the right. The side panels live in a registry keyed by the command that opens them; each command's handler
// goes into the page's command table. Split by concern: MainWindow.cpp (construction and teardown),
// MainWindowDispatch.cpp (commands, panels, cover, error panel, resize), MainWindowSlots.cpp (confirmations and
// progress).
class MainWindow : public kalui::Widget
{
    Q_OBJECT
public:
    static constexpr int kPanelSlideMs = 250;
    static constexpr int kErrorSlideMs = 200;
    static constexpr int kErrorPanelHeight = 360;
    static constexpr int kErrorPanelLowered = 35;

    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // Slides the firmware-repair panel in (the host's Repair Upgrade button).
    void showFixUpdateDialog();
    // Runs the upgrade-time dialog (the host's Set upgrade time button).
    void showUpdateTimeDialog();

    using CommandHandler = CommandTable::Handler;
    // True when the page's command table has a handler for the code, the page's own or the window's; a code
    // without one is withdrawn from the tool bar and menus.
    bool isCommandAvailable(int code) const;
    // Receives each platform start-up and clean-up step as it happens (tests follow the order with it).
    using StepTrace = std::function<void(const char *step)>;
    static void setStepTrace(StepTrace trace);

    bool isBusy() const { return m_busy; }
    CorvexWidget *corvexWidget() const { return m_corvexWidget; }
    ErrorMessageWidget *errorWidget() const { return m_errorWidget; }
    SheduleStateBar *sheduleStateBar() const { return m_sheduleStateBar; }
    kalui::CoverWidget *cover() const { return m_cover; }
    QPropertyAnimation *panelAnimation() const { return m_panelAnimation; }
    const FastConfigProgress &fastConfigProgress() const { return m_fastConfigProgress; }

    // Discovery (MainWindowDiscovery.cpp): what a discovery-page command does in the window; a command with no
    // handler is withdrawn from the discovery tool bar.
    void registerQuarnCommand(QuarnOperateType code, CommandHandler handler);
    // True when every ticked discovery row is in sight or the user agrees to go on with the hidden ones too.
    bool confirmTickedDevices();
    bool isQuarnCommandAvailable(QuarnOperateType code) const;
    QuarnFuncWidget *quarnFuncWidget() const { return m_quarnFuncWidget; }

signals:
    void signalStartAlarmTip();
    void signalStopAlarmTip();
    void signalShowInquiryIfDialog();

public slots:
    // Commands, panels, cover and the error panel.
    void onErrorPageSpread();
    void onAnimationFinished();
    void onCancelButtonClicked();
    void onAnimationFinishedToHide();
    void onEnableCover();
    void onDisableCover();
    void onOperateBtnClickedShowDlg(CorvexPlugin::ToolBarOperateType code);
    // Confirmations and progress.
    void onShowHideProgressWidget(bool show);
    void onHideProgressWidget();
    void onImportDevice();
    void onAddIpc();
    void onViewClicked(int code);
    void onDeviceAdded(const CorvexPlugin::DeviceInfo &device, int error);
    void onSaveData(int type, int progress, int total, int succeeded, int failed);
    void onParaConfigFinished(const QString &ip, int port, bool ok);
    void onDeviceTypeFilterConfirmClicked();
    void onDeviceVersionClicked(const QString &deviceName);
    void onDeviceVersionCancelButtonClicked();
    // Upgrades (MainWindowUpgrade.cpp): the options panel's confirmation and the strip's continue button.
    void onStartUpgrade();
    void onContinueUpgrade();
    // Discovery.
    void onQuarnOperateBtnClickedShowDlg(CorvexPlugin::QuarnOperateType code);
    void onAddToDeviceList(const QString &userName, const QString &password);
    // General parameter configuration (MainWindowParams.cpp).
    void onCorvex();
    void onBinCfgConfirmButtonClicked();
    void onVideoCfgConfirmButtonClicked();
    void onTrafficPlatelistCfgConfirmButtonClicked();
    void onOsdCfgConfirmButtonClicked();
    void onCgiCfgConfirmButtonClicked();
    void onOnvifConfig();
    // Platform and device-parameter panels (MainWindowPlatform.cpp).
    void onOrdalConfig();
    void onGB28181CfgConfirmButtonClicked();
    void onCusIPCfgConfirmButtonClicked();
    void onParloCfgConfirmButtonClicked();
    void onAppUpload(const QString &path);
    void onAcsParamConfig(int index, const struAcsDevCfgInfo &devFlags, const struIntelligentCfg &intelligentFlags,
                          const struInterComCfg &interComFlags, const struImageCfg &imageFlags);
    void onInterComParmConfig(int index, const struPlatformAccessCfg &platformFlags,
                              const struInterComDisplayCfg &displayFlags, const struMobileDetectionCfg &motionFlags,
                              const struDoorAndLayCfg &doorFlags, const struInterComIntellCfg &intellFlags);
    // Discovery panels (MainWindowDiscoveryPanels.cpp): activation, network parameters, password reset and restore.
    void onModifyNetParam();
    void onActive();
    void onSetGuidAndQuestionWhenActive(bool guid, bool question, bool email);
    void onResetPsw();
    void onRestorePasswordSucceed();
    void onRestorePasswordFailed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // Construction.
    void initPlatform();
    void initUi();
    void initConnection();
    void connectPanelClosing(BaseWidget *panel);
    // Each area creates its panels hidden, connects them and registers its commands in its own file.
    // The window's handler of a tool-bar code, in the page's command table.
    void registerCommand(ToolBarOperateType code, CommandHandler handler);
    void initDevicePanels();  // MainWindowDispatch.cpp
    void initUpgradePanels(); // MainWindowUpgrade.cpp
    void initDiscovery();     // MainWindowDiscovery.cpp
    void offerDiscoveryCommands();
    void initDiscoveryPanels(); // MainWindowDiscoveryPanels.cpp
    void showModifyNetParamPanel();
    void showActivePanel();
    void showResetPanel();
    QVector<DeviceInfo> discoveredCameras();
    void initParams();         // MainWindowParams.cpp
    void initPlatformPanels(); // MainWindowPlatform.cpp
    void offerCommands();
    void stopDeviceWork();
    static void trace(const char *step);
    // Panels and cover.
    void setCoverVisible(bool on);
    QWidget *shownPanel() const;
    void startPanelAnimation(const QPoint &from, const QPoint &to, QObject *target, int ms);
    void layoutErrorPanel(const QSize &size, bool immediate);
    // The registry's panel of that key (a command code or a plain key) as its own class.
    template <typename Panel>
    Panel *panel(int key) const
    {
        return m_panels.panel<Panel>(key);
    }
    // The common slide-in; presets run after the cover is up and the panel has the window's height.
    void slideIn(BaseWidget *panel, const std::function<void()> &presets = {});
    // The CGI or ONVIF panel, preset with the ticked devices' common switch state (kind as getEnableState takes it).
    void slideInPreset(BaseWidget *panel, int kind, const std::function<void(int)> &preset);
    void showFastConfigStep(const FastConfigProgress::Step &step);

    Ui::MainWindow *m_ui = nullptr;
    SheduleStateBar *m_sheduleStateBar = nullptr;
    Splitter *m_splitter = nullptr;
    CorvexWidget *m_corvexWidget = nullptr;
    ErrorMessageWidget *m_errorWidget = nullptr;
    QPropertyAnimation m_errorAnimation;
    kalui::CoverWidget *m_cover = nullptr;
    QPropertyAnimation *m_panelAnimation = nullptr;

    // The side panels, by the command that opens them.
    PanelRegistry m_panels{this};
    // Discovery.
    QuarnFuncWidget *m_quarnFuncWidget = nullptr;
    CommandTable m_quarnCommands{QStringLiteral("MainWindow discovery"), int(QuarnOperateType::End)};
    FastConfigProgress m_fastConfigProgress;
    bool m_busy = false;

    // Fast configuration: the one-key run (MainWindowFastConfig.cpp).
public:
    // Starts a one-key run over these discovery records. Refused, and the user told why, when the settings hold
    // no password or a run is still going on.
    bool startFastConfig(const FastConfigSettings &settings, const QVector<QUARN_DEVICE_INFO> &devices);
    // From activation to the last device's after-add steps.
    bool isFastConfigRunning() const;
    FastConfigManager *fastConfigManager() const { return m_fastConfigManager; }
    // The one-key wizard (One Key Config): slides in over the whole window, starting at its first step.
    void showFastConfigDialog();
    // One Key Operate over these discovery records: without saved wizard settings it offers the wizard; otherwise
    // it asks, then runs with the wizard's saved settings.
    void operateFastConfig(const QVector<QUARN_DEVICE_INFO> &devices);

public slots:
    void onAddWiatToAdd(QString ip, int port);
    void onAllQuarnTaskFinished();

private:
    void initFastConfig();

    FastConfigManager *m_fastConfigManager = nullptr;
    FastConfigSettings m_fastConfigSettings;
    // Devices ready after activation and re-addressing, added together when the first stage ends.
    QVector<DeviceInfo> m_fastConfigWaiting;
};

} // namespace CorvexPlugin
