/*
 * Runs the inspection of the selected devices and shows progress and results on four tabs.
 * setDeviceInfo supplies the devices; the confirm button then starts the current tab's run, which
 * queues them in m_stateManage and calls startRun. Results travel by signal from m_stateManage to
 * the details, network and port widgets, and signalFinish leads to onCheckFinished, which unlocks
 * the panel. While m_checking is set the tab cannot change, so m_currentTab still names the tab
 * that began the run when it ends. A report export uses the same button and flag, but not
 * m_stateManage.
 */
#include "ui/CorvexFunctions/DeviceCheckWidget.h"

#include "ui_DeviceCheckWidget.h"
#include "Public/DeviceStateManage/DeviceCheckType.h"
#include "Public/DeviceStateManage/DeviceStateManage.h"
#include "ui/CorvexFunctions/NetworkCheckWidget.h"
#include "ui/CorvexFunctions/PortCheckWidget.h"
#include "ui/CorvexFunctions/ReportWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DetailsWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/StateCheckWidget.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/PushButton.h"
#include "kalui/ShareTools.h"

#include <QButtonGroup>
#include <QFile>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

namespace CorvexPlugin {

namespace {
constexpr int kSlideMs = 250;
const char kHintIcon[] = ":/CorvexFunc/Public/Image/Public/hint.png";
} // namespace

DeviceCheckWidget::DeviceCheckWidget(QWidget *parent)
    : BaseWidget(parent)
    , ui(new Ui::DeviceCheckWidget)
{
    setTitle(tr("Device Inspection"));
    setConfirmButtonText(tr("Check"));
    setDeviceInfoVisible(true);
    setCancelButtonVisible(false);
    ui->setupUi(contentWidget());
    // The manager and the pages must exist before initConnection, which connects their signals.
    createStateManage();
    initUi();
    initConnection();
}

DeviceCheckWidget::~DeviceCheckWidget()
{
    delete ui;
    delete m_statePage;
    delete m_networkPage;
    delete m_portPage;
    delete m_details;
    // Tasks still pending are stopped before their manager is deleted.
    if (m_stateManage->pendingTaskCount() > 0)
        m_stateManage->stop();
    delete m_stateManage;
    // After the first slide the group owns m_animation. Deleting the animation first takes it out
    // of the group, so the group does not delete it a second time.
    delete m_animation;
    delete m_animationGroup;
}

void DeviceCheckWidget::createStateManage()
{
    m_stateManage = new DeviceStateManage;
    // Ten is just a starting value: setDeviceInfo calls init again with the number of selected
    // devices.
    m_stateManage->init(10);
}

void DeviceCheckWidget::initUi()
{
    m_statePage = new StateCheckWidget(this);
    ui->stateCheckLayout->addWidget(m_statePage);
    m_networkPage = new NetworkCheckWidget(this);
    ui->networkCheckLayout->addWidget(m_networkPage);
    m_portPage = new PortCheckWidget(this);
    ui->portCheckLayout->addWidget(m_portPage);
    m_reportPage = new ReportWidget(this);
    ui->reportLayout->addWidget(m_reportPage);

    // The button ids are the tab numbers used throughout: 0 state, 1 network, 2 port, 3 report.
    // onCheckPageChanged, onCheckButtonClicked and the loop in setOtherTabsEnabled depend on them.
    m_tabButtons = new QButtonGroup(this);
    m_tabButtons->addButton(ui->stateCheckBtn, 0);
    m_tabButtons->addButton(ui->networkCheckBtn, 1);
    m_tabButtons->addButton(ui->portCheckBtn, 2);
    m_tabButtons->addButton(ui->reoprtBtn, 3);
    CORVEX_CHECK_CONNECT(connect(m_tabButtons, &QButtonGroup::idClicked, this, &DeviceCheckWidget::onCheckPageChanged));

    m_animation = new QPropertyAnimation(this);
    m_animationGroup = new QParallelAnimationGroup;
    m_details = new DetailsWidget(this);
    // It slides in over the panel: it must hide what lies beneath it.
    m_details->setAutoFillBackground(true);
    m_details->hide();

    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
}

void DeviceCheckWidget::initConnection()
{
    CORVEX_CHECK_CONNECT(connect(m_statePage, &StateCheckWidget::signalShowDetailsWidget, this,
                                 &DeviceCheckWidget::onShowStateCheckDetails));
    CORVEX_CHECK_CONNECT(
        connect(m_details, &BaseWidget::signalBackButtonClicked, this, &DeviceCheckWidget::onCloseDetailsWidget));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalCloseButtonClicked, this, &DeviceCheckWidget::onCloseDeviceCheckWidget));
    CORVEX_CHECK_CONNECT(connect(this, &DeviceCheckWidget::signalCheckingStateChanged, m_details,
                                 &DetailsWidget::signalCheckingStateChanged));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &DeviceCheckWidget::onCheckButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(m_details, &DetailsWidget::signalStateCheck, this, &DeviceCheckWidget::onCheckButtonClicked));
    // Here and below, signals are connected to signals: the manager's results are re-emitted by
    // the widget that shows them, without passing through a slot of this panel.
    CORVEX_CHECK_CONNECT(connect(m_stateManage, &DeviceStateManage::signalCheckStateSuccess, m_details,
                                 &DetailsWidget::signalCheckStateSuccess));
    CORVEX_CHECK_CONNECT(connect(m_stateManage, &DeviceStateManage::signalCheckStateError, m_details,
                                 &DetailsWidget::signalCheckStateError));
    CORVEX_CHECK_CONNECT(connect(m_stateManage, &DeviceStateManage::signalHddStateSuccess, m_details,
                                 &DetailsWidget::signalHddStateSuccess));
    CORVEX_CHECK_CONNECT(connect(m_stateManage, &DeviceStateManage::signalCheckNetworkSuccess, m_networkPage,
                                 &NetworkCheckWidget::signalCheckNetworkSuccess));
    CORVEX_CHECK_CONNECT(connect(m_stateManage, &DeviceStateManage::signalCheckNetworkError, m_networkPage,
                                 &NetworkCheckWidget::signalCheckNetworkError));
    CORVEX_CHECK_CONNECT(connect(m_stateManage, &DeviceStateManage::signalSendPingResult, m_networkPage,
                                 &NetworkCheckWidget::signalSendPingResult));
    CORVEX_CHECK_CONNECT(
        connect(m_stateManage, &DeviceStateManage::signalCheckPort, m_portPage, &PortCheckWidget::signalCheckPort));
    CORVEX_CHECK_CONNECT(
        connect(m_portPage, &PortCheckWidget::signalRefreshDevice, this, &DeviceCheckWidget::onCheckPort));
    CORVEX_CHECK_CONNECT(
        connect(m_portPage, &PortCheckWidget::signalConfigPort, this, &DeviceCheckWidget::onConfigPort));
    // The normal end of a run that m_stateManage carries out; without this connection the tabs
    // would stay locked.
    CORVEX_CHECK_CONNECT(
        connect(m_stateManage, &DeviceStateManage::signalFinish, this, &DeviceCheckWidget::onCheckFinished));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmBtnFocusOut, this, &DeviceCheckWidget::onSetFirstFocus));
}

void DeviceCheckWidget::resetPages()
{
    m_details->clearDetails();
    m_statePage->resetState();
    m_networkPage->resetPage();
    m_portPage->resetPage();
    m_reportPage->resetPage();
    setDeviceCount(-1, -1);
}

// Starts the panel over for a new selection. Old results are cleared and the state tab is shown
// before the new devices are stored and passed to the network and port pages.
void DeviceCheckWidget::setDeviceInfo(const QVector<DeviceInfo> &devices)
{
    resetPages();
    ui->stateCheckBtn->setChecked(true);
    m_currentTab = 0;
    onCheckPageChanged(0);
    m_devices = devices;
    m_networkPage->setDeviceInfo(devices);
    m_portPage->setDeviceInfo(devices);
    m_stateManage->init(devices.size());
}

QPushButton *DeviceCheckWidget::tabButton(int id) const
{
    return qobject_cast<QPushButton *>(m_tabButtons->button(id));
}

// Leaves the current tab's button alone: with m_currentTab at 1, buttons 0, 2 and 3 change.
// Locking and unlocking reach the same three buttons because the tab cannot change during a run.
void DeviceCheckWidget::setOtherTabsEnabled(bool enabled)
{
    for (int id = 0; id < 4; ++id) {
        if (id != m_currentTab)
            tabButton(id)->setEnabled(enabled);
    }
}

// Makes the confirm button follow the page's last field in the tab order; onSetFirstFocus covers
// the way back to the first field.
void DeviceCheckWidget::setTabOrderAfter(QWidget *last)
{
    if (last)
        QWidget::setTabOrder(last, confirmButton());
}

void DeviceCheckWidget::onCheckPageChanged(int id)
{
    if (m_checking)
        return;
    // The result line of the previous tab is hidden and the button text goes back to the default,
    // which the report tab replaces further down.
    setCheckInfoVisible(false);
    setConfirmButtonText(tr("Check"));
    m_currentTab = id;
    switch (id) {
    case 0:
        ui->stackedWidget->setCurrentWidget(ui->stateCheckPage);
        ui->stateCheckBtn->setChecked(true);
        setDeviceInfoVisible(true);
        break;
    case 1:
        ui->stackedWidget->setCurrentWidget(ui->networkCheckPage);
        ui->networkCheckBtn->setChecked(true);
        setDeviceInfoVisible(false);
        setTabOrderAfter(m_networkPage->lastFocusWidget());
        break;
    case 2:
        ui->stackedWidget->setCurrentWidget(ui->portCheckPage);
        ui->portCheckBtn->setChecked(true);
        setDeviceInfoVisible(false);
        break;
    case 3:
        ui->stackedWidget->setCurrentWidget(ui->reportPage);
        ui->reoprtBtn->setChecked(true);
        setConfirmButtonText(tr("Export Report"));
        setDeviceInfoVisible(false);
        setTabOrderAfter(m_reportPage->lastFocusWidget());
        break;
    default:
        break;
    }
}

void DeviceCheckWidget::onCheckButtonClicked()
{
    // Only a network check is ended by the button; other runs end by themselves.
    if (m_checking && m_currentTab != 1)
        return;
    // The flag is flipped before the dispatch, so the methods below read it as the wanted state:
    // for the network tab, false now means stop. A method that finds it cannot begin has to set it
    // back to false, or the panel would stay locked.
    m_checking = !m_checking;
    switch (m_currentTab) {
    case 0:
        startStateCheck();
        break;
    case 1:
        toggleNetworkCheck();
        break;
    case 2:
        startPortCheck();
        break;
    case 3:
        startExportReport();
        break;
    default:
        m_checking = false;
        break;
    }
}

void DeviceCheckWidget::startRun()
{
    if (m_stateManage->start())
        return;
    // Runs first because the finishing methods set or hide the result line themselves; the failure
    // message must come after them to remain visible.
    onCheckFinished();
    setCheckInfoVisible(true);
    setResultState(tr("The check could not be started."), false);
}

void DeviceCheckWidget::showRunning(const QString &confirmText, const QString &waitingText)
{
    setOtherTabsEnabled(false);
    if (!confirmText.isEmpty())
        setConfirmButtonText(confirmText);
    setConfirmButtonEnabled(false);
    setDeviceInfoVisible(false);
    setCheckInfoVisible(true);
    setWaitingState(waitingText);
}

void DeviceCheckWidget::startStateCheck()
{
    emit signalCheckingStateChanged(true);
    showRunning(tr("Checking"), tr("Detecting"));
    // stateCheckFinished takes its counts from m_details, so the previous run's details are
    // cleared before the new run is started.
    m_details->clearDetails();
    m_stateManage->addDeviceInformation(m_devices, StateCheck);
    startRun();
}

void DeviceCheckWidget::toggleNetworkCheck()
{
    const int period = m_networkPage->getTestTime();
    const int packetSize = m_networkPage->getPacketSize();
    // onCheckButtonClicked has already flipped the flag, so false means the user pressed the
    // button during a run. The panel is then returned to idle here, without waiting for
    // signalFinish.
    if (!m_checking) {
        m_networkPage->setChecking(false);
        setOtherTabsEnabled(false);
        m_stateManage->stop();
        networkCheckFinished();
        return;
    }
    // A negative value from the page means there is no usable input. Nothing has been locked or
    // queued yet, so taking back the flag is enough.
    if (period < 0 || packetSize < 0) {
        m_checking = false;
        return;
    }
    m_networkPage->setChecking(true);
    setOtherTabsEnabled(false);
    setCheckInfoVisible(true);
    setWaitingState(
        tr("Testing equipment loss rate and packet loss ratio, a total of %1 units selected").arg(m_devices.size()));
    m_stateManage->addDeviceInformation(m_devices, NetworkCheck);
    m_stateManage->setPingParameters(period, packetSize);
    // Unlike in showRunning, the button stays enabled, because here it is what stops the run.
    setConfirmButtonEnabled(true);
    setConfirmButtonText(tr("Stop Check"));
    startRun();
}

void DeviceCheckWidget::startPortCheck()
{
    m_portPage->setChecking(true);
    showRunning(tr("Checking"), tr("Detecting"));
    m_stateManage->addDeviceInformation(m_devices, PortCheck);
    startRun();
}

// Checks a single device at the port page's request. An id that is not in m_devices does nothing.
void DeviceCheckWidget::onCheckPort(int deviceId)
{
    if (m_checking)
        return;
    for (const DeviceInfo &device : qAsConst(m_devices)) {
        if (device.id != deviceId)
            continue;
        // This path bypasses onCheckButtonClicked, so it sets the flag itself. The empty text
        // passed below leaves the confirm button's caption as it is.
        m_checking = true;
        m_portPage->setChecking(true);
        showRunning(QString(), tr("Detecting"));
        m_stateManage->addDeviceInformation({device}, PortCheck);
        startRun();
        return;
    }
}

void DeviceCheckWidget::startExportReport()
{
    const QString path = m_reportPage->getReportPath();
    // Without a path nothing is exported, and the flag set by onCheckButtonClicked is taken back.
    if (path.isEmpty()) {
        m_checking = false;
        return;
    }
    showRunning(tr("Exporting"), tr("Exporting"));
    // Writes the file before returning and unlocks the panel itself, which is why onCheckFinished
    // has no case for the report tab.
    writeReport(path);
}

// Clears the flag and lets the current tab's method restore the panel. Reached from signalFinish
// and, when a run is refused, from startRun.
void DeviceCheckWidget::onCheckFinished()
{
    m_checking = false;
    switch (m_currentTab) {
    case 0:
        stateCheckFinished();
        break;
    case 1:
        networkCheckFinished();
        break;
    case 2:
        portCheckFinished();
        break;
    default:
        break;
    }
}

void DeviceCheckWidget::stateCheckFinished()
{
    setOtherTabsEnabled(true);
    setConfirmButtonText(tr("Check"));
    setConfirmButtonEnabled(true);
    setDeviceInfoVisible(true);
    setCheckInfoVisible(false);
    emit signalCheckingStateChanged(false);
    m_statePage->setHddState(m_details->hddNormalCount(), m_details->hddUnformattedCount(),
                             m_details->hddExceptionCount(), m_details->hddOtherCount());
    m_statePage->setResourceState(m_details->resourceHardwareErrorCount(), m_details->resourceCpuAbnormalCount(),
                                  m_details->resourceNormalCount());
    m_statePage->setChannelState(m_details->channelRecordingCount(), m_details->channelNotRecordingCount());
    // Devices without a resource result count as failed: with 10 selected and 8 results, the panel
    // shows 8 and 2.
    const int succeeded = m_details->resourceDeviceCount();
    setDeviceCount(succeeded, m_devices.size() - succeeded);
}

void DeviceCheckWidget::networkCheckFinished()
{
    setOtherTabsEnabled(true);
    setCheckInfoVisible(true);
    setResultState(tr("%1 device detection complete").arg(m_devices.size()), true);
    setConfirmButtonText(tr("Check"));
    setConfirmButtonEnabled(true);
    m_networkPage->setChecking(false);
}

void DeviceCheckWidget::portCheckFinished()
{
    setOtherTabsEnabled(true);
    setConfirmButtonText(tr("Check"));
    setConfirmButtonEnabled(true);
    setCheckInfoVisible(true);
    setResultState(tr("Detection complete"), true);
    m_portPage->setChecking(false);
}

void DeviceCheckWidget::onConfigPort(int deviceId, const QVector<int> &ports)
{
    // Keeps the stored copy in step, so the next port check queues the device with its new ports.
    // The signal below goes out even if no stored device has this id.
    for (DeviceInfo &device : m_devices) {
        if (device.id == deviceId) {
            device.devicePort = ports;
            break;
        }
    }
    emit signalConfigPort(deviceId, ports);
}

void DeviceCheckWidget::onShowStateCheckDetails(StateItem item)
{
    if (!m_details)
        return;
    if (m_details->isHidden())
        m_details->resetAndShow();
    m_details->showDetailsPage(item);
    // The details widget is in no layout here, so it is given the panel's size by hand before it
    // slides in from the right edge.
    m_details->setFixedSize(width(), height());
    m_details->raise();
    slideWidget(QPoint(width(), 0), QPoint(0, 0), m_details, kSlideMs);
}

// Moves the widget out past the right edge but does not hide it, so isHidden() does not turn true
// through this and the next opening can skip resetAndShow.
void DeviceCheckWidget::onCloseDetailsWidget()
{
    slideWidget(QPoint(0, 0), QPoint(width(), 0), m_details, kSlideMs);
}

void DeviceCheckWidget::slideWidget(const QPoint &from, const QPoint &to, QWidget *target, int ms)
{
    if (!target || ms < 0)
        return;
    // Target and property of an animation can be changed only while it is stopped, so a slide
    // still in progress is ended first.
    m_animationGroup->stop();
    m_animation->setPropertyName("pos");
    m_animation->setDuration(ms);
    m_animation->setEndValue(to);
    m_animation->setStartValue(from);
    m_animation->setTargetObject(target);
    // Added on the first slide only; later slides reuse the same animation in the same group.
    if (m_animationGroup->indexOfAnimation(m_animation) < 0)
        m_animationGroup->addAnimation(m_animation);
    m_animationGroup->start();
}

void DeviceCheckWidget::onCloseDeviceCheckWidget()
{
    // Closing is refused during a run: the user gets a hint and signalCloseWindow is not emitted.
    if (m_checking) {
        TipDialogWithButtom::showInfo(QString::fromLatin1(kHintIcon), tr("Check in progress."), this);
        return;
    }
    emit signalCloseWindow();
}

// Called when the confirm button loses focus. On the network and report tabs focus wraps round to
// the page's first field; the other two tabs leave it where it went.
void DeviceCheckWidget::onSetFirstFocus()
{
    if (m_currentTab == 1)
        m_networkPage->firstFocusWidget()->setFocus();
    else if (m_currentTab == 3)
        m_reportPage->firstFocusWidget()->setFocus();
}

void DeviceCheckWidget::resizeEvent(QResizeEvent *event)
{
    // Only the height follows a resize; the width is set again the next time the details are
    // opened.
    if (m_details)
        m_details->setFixedHeight(height());
    BaseWidget::resizeEvent(event);
}

} // namespace CorvexPlugin
