// The window's construction, connections and teardown.
#include "MainWindow.h"
#include "ui_MainWindow.h"

#include "Configure/ConfigureManager.h"
#include "controller/BatchControl/FastConfigTask/FastConfigManager.h"
#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/BaseWidget/AddIpcDialog/AddIpcDialog.h"
#include "ui/BaseWidget/CorvexDialog/CorvexDialog.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionDialog.h"
#include "ui/BaseWidget/PreviewDialog/PreviewDialog.h"
#include "ui/BaseWidget/ShowChannelDevDialog/ShowChannelDevDialog.h"
#include "ui/CorvexFunctions/DeviceCheckWidget.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"
#include "ui/MainWidget/Splitter/Splitter.h"

#include "Ovrin.h"
#include "Ovrix.h"
#include "Sorvik.h"
#include "Tulm.h"
#include "kal/ToolApplicationHull.h"
#include "kalui/CoverWidget.h"
#include "kalui/ShareTools.h"
#include "kalui/WidgetStyle.h"
#include "kalui/TargetPath.h"

namespace CorvexPlugin {

namespace {

// The callback sits in a function-local static, so it is built on first use and setStepTrace can
// be called before any window exists. It belongs to the class, not to one window: all windows
// report to the same callback, and a new one replaces the last.
MainWindow::StepTrace &stepTrace()
{
    static MainWindow::StepTrace instance;
    return instance;
}

} // namespace

void MainWindow::setStepTrace(StepTrace trace)
{
    stepTrace() = std::move(trace);
}

void MainWindow::trace(const char *step)
{
    // With no callback set the std::function is empty and tests false. The check is needed because
    // calling an empty one throws std::bad_function_call.
    if (stepTrace())
        stepTrace()(step);
}

// The order of the steps is fixed. Settings are loaded before the pages are built, setupUi comes
// before initUi because initUi puts the splitter into the form's batchWidgetLayout, and initUi
// comes before initConnection because that looks up the panels and pages created there.
MainWindow::MainWindow(QWidget *parent)
    : kalui::Widget(parent)
{
    registerDeviceInfoMetaType();
    // The settings file is found whatever the case of its name, as every other reader finds it.
    ConfigureManager::instance()->load(kalui::GetTargetPathFile(QStringLiteral("setup.xml")));
    // The plug-in's style sheet addresses the window by this name; the form keeps a name already set.
    setObjectName(QStringLiteral("CorvexPlugin_MainWindow"));
    m_ui = new Ui::MainWindow;
    m_ui->setupUi(this);
    // The platform libraries are started before initUi constructs the first page or panel.
    initPlatform();
    initUi();
    initConnection();
    // The remote-configuration library is started afresh once every page exists; the language stays as set.
    SORVIK_Cleanup();
    trace("SORVIK_Cleanup");
    SORVIK_Init();
    trace("SORVIK_Init");
    OVRIX_Init();
    trace("OVRIX_Init");
    // Discovery last: every connection exists before the first device is reported.
    m_quarnFuncWidget->start();
}

// Discovery is stopped first, then the device work, and only then is the SDK cleaned up, so that
// no worker is left calling into it. The splitter, the error panel and the other child widgets
// live longer: they go with the QWidget base after this body has run.
MainWindow::~MainWindow()
{
    m_quarnFuncWidget->stop();
    stopDeviceWork();
    OVRIN_Cleanup();
    trace("OVRIN_Cleanup");
    // Frees only the structure of pointers that setupUi filled. The form's widgets are children of
    // the window and are deleted with it.
    delete m_ui;
}

void MainWindow::initPlatform()
{
    TULM_Init();
    trace("TULM_Init");
    OVRIN_Init();
    trace("OVRIN_Init");
    OVRIN_SetLogToFile(1, nullptr, 1);
    trace("OVRIN_SetLogToFile");
    SORVIK_Init();
    trace("SORVIK_Init");
    // Only language 1 is passed on as 1; every other value becomes 0.
    SORVIK_SetLanguageType(kal::ToolApplicationHull::instance()->language() == 1 ? 1 : 0);
    trace("SORVIK_SetLanguageType");
}

// Everything that may still call the device SDK goes before it is cleaned up: the page with its worker pools
// (each stopped and waited for), the state checks and any live view.
void MainWindow::stopDeviceWork()
{
    m_panels.destroy(PanelRegistry::PreviewPanel);
    m_panels.destroy(PanelRegistry::ChannelsPanel);
    m_panels.destroy(DeviceCheck);
    // Its template read runs on a thread of its own.
    m_panels.destroy(ParamConfig);
    delete m_fastConfigManager; // ends its run's worker before discovery is cleaned up
    // The pointer is cleared because the window outlives this call and fastConfigManager() still
    // hands it out; the same goes for m_corvexWidget and corvexWidget() below.
    m_fastConfigManager = nullptr;
    // A child deleted directly takes itself out of its parent's list, so the splitter does not
    // delete the page a second time.
    delete m_corvexWidget;
    m_corvexWidget = nullptr;
    trace("device work stopped");
}

// Only creates and arranges widgets and connects nothing, since initConnection needs both ends of
// each connection to exist. The discovery page is built here too, but the constructor starts it
// later.
void MainWindow::initUi()
{
    // Takes the tool bar's place on the page while an upgrade runs.
    m_sheduleStateBar = new SheduleStateBar(this);
    m_sheduleStateBar->hide();

    m_splitter = new Splitter(this);
    ShareTools::reloadStyle(m_splitter);
    m_splitter->setHandleWidth(17);
    m_splitter->setObjectName(QStringLiteral("m_splitter"));
    m_splitter->setOrientation(Qt::Vertical);
    m_splitter->setChildrenCollapsible(true);
    m_corvexWidget = new CorvexWidget(m_splitter);
    m_corvexWidget->setMinimumHeight(100);
    // The page is already the splitter's child through its constructor. Adding the two pages in
    // this order puts the batch page above the discovery page.
    m_splitter->addWidget(m_corvexWidget);
    m_quarnFuncWidget = new QuarnFuncWidget(m_splitter);
    m_splitter->addWidget(m_quarnFuncWidget);
    m_ui->batchWidgetLayout->addWidget(m_splitter);

    m_errorWidget = new ErrorMessageWidget(this);
    m_errorWidget->show();
    m_errorAnimation.setTargetObject(m_errorWidget);
    m_errorAnimation.setPropertyName("pos");
    m_errorAnimation.setDuration(kErrorSlideMs);

    // A new child is stacked above its older siblings, here the splitter and the error panel, so
    // the cover is hidden and also lowered beneath them while it is not in use.
    m_cover = new kalui::CoverWidget(this);
    m_cover->hide();
    m_cover->lower();

    // Unlike m_errorAnimation, which keeps one target and one duration, this animation gets
    // neither here: the sliding panel changes from run to run, and startPanelAnimation takes both
    // as arguments.
    m_panelAnimation = new QPropertyAnimation(this);
    m_panelAnimation->setPropertyName("pos");

    // initConnection fetches each of these eight panels by the same key and class and connects it
    // at once. A key or class changed here has to be changed there as well.
    m_panels.create<AddDeviceDialog>(AddDevice);
    m_panels.create<AddIpcDialog>(AddIpc);
    m_panels.create<DeviceCheckWidget>(DeviceCheck);
    m_panels.create<ShowChannelDevDialog>(PanelRegistry::ChannelsPanel);
    m_panels.create<PreviewDialog>(PanelRegistry::PreviewPanel);
    m_panels.create<DeviceTypeFilterDialog>(DeviceTypeFilter);
    m_panels.create<DeviceClassFilterDialog>(DeviceClassFilter);
    m_panels.create<DeviceVersionDialog>(PanelRegistry::VersionPanel);
    trace("initUi");
}

// Cancel and close lead to the same slot, so a panel leaves in the same way whichever button was
// used. The channel, preview and state-check panels are connected separately because they report
// closing through signalCloseWindow.
void MainWindow::connectPanelClosing(BaseWidget *panel)
{
    CORVEX_CHECK_CONNECT(
        connect(panel, &BaseWidget::signalCancelButtonClicked, this, &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(panel, &BaseWidget::signalCloseButtonClicked, this, &MainWindow::onCancelButtonClicked));
}

// Has to run exactly once. The connections are plain ones, so a second call would double them and
// each slot would then run twice for one signal. The panels from initUi are connected first; after
// that each area sets up its own.
void MainWindow::initConnection()
{
    auto *addDevice = panel<AddDeviceDialog>(AddDevice);
    auto *addIpc = panel<AddIpcDialog>(AddIpc);
    auto *channels = panel<ShowChannelDevDialog>(PanelRegistry::ChannelsPanel);
    auto *preview = panel<PreviewDialog>(PanelRegistry::PreviewPanel);
    auto *check = panel<DeviceCheckWidget>(DeviceCheck);
    auto *typeFilter = panel<DeviceTypeFilterDialog>(DeviceTypeFilter);
    auto *classFilter = panel<DeviceClassFilterDialog>(DeviceClassFilter);
    auto *version = panel<DeviceVersionDialog>(PanelRegistry::VersionPanel);

    // Pages, error panel and animations.
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalNeedCover, this, &MainWindow::onEnableCover));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalDisCover, this, &MainWindow::onDisableCover));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalOperateBtnClickedShowDlg, this,
                                 &MainWindow::onOperateBtnClickedShowDlg));
    CORVEX_CHECK_CONNECT(connect(typeFilter, &DeviceTypeFilterDialog::signalDeviceVersionBtnClicked, this,
                                 &MainWindow::onDeviceVersionClicked));
    CORVEX_CHECK_CONNECT(
        connect(m_panelAnimation, &QPropertyAnimation::finished, this, &MainWindow::onAnimationFinishedToHide));
    CORVEX_CHECK_CONNECT(
        connect(m_errorWidget, &ErrorMessageWidget::signalSpreadChanged, this, &MainWindow::onErrorPageSpread));
    CORVEX_CHECK_CONNECT(
        connect(&m_errorAnimation, &QPropertyAnimation::finished, this, &MainWindow::onAnimationFinished));
    // The page's rows come with their reasons.
    CORVEX_CHECK_CONNECT(
        connect(m_corvexWidget, &CorvexWidget::signalShowError, m_errorWidget, &ErrorMessageWidget::onResultRow));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalDeviceAdded, this, &MainWindow::onDeviceAdded));

    // Side panels: closing slides out, confirming goes to the panel's own slot.
    connectPanelClosing(addDevice);
    CORVEX_CHECK_CONNECT(connect(addDevice, &AddDeviceDialog::signalImportDevice, this, &MainWindow::onImportDevice));
    connectPanelClosing(addIpc);
    CORVEX_CHECK_CONNECT(connect(addIpc, &AddIpcDialog::signalImportDevice, this, &MainWindow::onAddIpc));
    CORVEX_CHECK_CONNECT(
        connect(channels, &ShowChannelDevDialog::signalCloseWindow, this, &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(connect(preview, &PreviewDialog::signalCloseWindow, this, &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(preview, &PreviewDialog::signalChannelControlResult, m_errorWidget, &ErrorMessageWidget::onError));

    // The page's own signals.
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalShowInquiryIfDialog, this,
                                 &MainWindow::signalShowInquiryIfDialog));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalShowHideProgressWidget, this,
                                 &MainWindow::onShowHideProgressWidget));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalBatchProgressResult, m_sheduleStateBar,
                                 &SheduleStateBar::onShowResult));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalViewClicked, this, &MainWindow::onViewClicked));

    // The state checks: closing, and the port lists they find relayed to the page, which stores them.
    CORVEX_CHECK_CONNECT(
        connect(check, &DeviceCheckWidget::signalCloseWindow, this, &MainWindow::onCancelButtonClicked));
    // Connects a signal to a signal: the page emits signalConfigPort as if it were its own, so a
    // receiver needs to know only the page and not the check panel.
    CORVEX_CHECK_CONNECT(
        connect(check, &DeviceCheckWidget::signalConfigPort, m_corvexWidget, &CorvexWidget::signalConfigPort));

    // Filters.
    connectPanelClosing(typeFilter);
    // Both filters confirm into the same slot, and the slot takes no argument that tells them
    // apart.
    CORVEX_CHECK_CONNECT(connect(typeFilter, &BaseWidget::signalConfirmButtonClicked, this,
                                 &MainWindow::onDeviceTypeFilterConfirmClicked));
    connectPanelClosing(classFilter);
    CORVEX_CHECK_CONNECT(connect(classFilter, &BaseWidget::signalConfirmButtonClicked, this,
                                 &MainWindow::onDeviceTypeFilterConfirmClicked));
    // The version panel is asked for from the type filter, not by a tool-bar command. Its back and
    // close buttons therefore lead to a slot of its own instead of the common closing slot that
    // connectPanelClosing uses.
    CORVEX_CHECK_CONNECT(
        connect(version, &BaseWidget::signalBackButtonClicked, this, &MainWindow::onDeviceVersionCancelButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(version, &BaseWidget::signalCloseButtonClicked, this, &MainWindow::onDeviceVersionCancelButtonClicked));

    // The areas' panels and commands.
    initDevicePanels();
    initDiscovery();
    initParams();
    initFastConfig();
    initPlatformPanels();
    initDiscoveryPanels();
    initUpgradePanels();
    // Comes after all areas have registered their handlers, because a command without a handler is
    // withdrawn from the tool bar and menus. Called earlier, it would also withdraw commands whose
    // handlers were still to come.
    offerCommands();
    trace("initConnection");
}

} // namespace CorvexPlugin
