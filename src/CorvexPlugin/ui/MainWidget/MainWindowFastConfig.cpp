// The window's part of the one-key run: the wizard and its two commands, the first stage's manager, the devices
// waiting to be added, the hand-over to the page and the run's progress.
#include "MainWindow.h"

#include "controller/BatchControl/FastConfigTask/FastConfigManager.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncWidget.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"

#include <cstring>

namespace CorvexPlugin {

namespace {

const char *const kHintIcon = ":/CorvexFunc/Public/Image/Public/hint.png";
constexpr int kOnlineUpgradeMethod = 0;

// The run takes the first 500 bytes of each ticked discovery record, in row order.
QVector<QUARN_DEVICE_INFO> baseRecords(const QVector<QUARN_DEVICE_INFO_V40> &records)
{
    QVector<QUARN_DEVICE_INFO> base(records.size());
    for (int i = 0; i < records.size(); ++i)
        std::memcpy(&base[i], &records[i], sizeof(QUARN_DEVICE_INFO));
    return base;
}

} // namespace

void MainWindow::initFastConfig()
{
    m_fastConfigManager = new FastConfigManager;
    CORVEX_CHECK_CONNECT(connect(m_fastConfigManager, &FastConfigManager::signalActiveFailed, m_errorWidget,
                                 &ErrorMessageWidget::onQuarnError));
    CORVEX_CHECK_CONNECT(connect(m_fastConfigManager, &FastConfigManager::signalModifyFailed, m_errorWidget,
                                 &ErrorMessageWidget::onQuarnError));
    CORVEX_CHECK_CONNECT(
        connect(m_fastConfigManager, &FastConfigManager::signalBatchProgressResult, this, &MainWindow::onSaveData));
    CORVEX_CHECK_CONNECT(
        connect(m_fastConfigManager, &FastConfigManager::signalQuarnTaskFinished, this, &MainWindow::onAddWiatToAdd));
    CORVEX_CHECK_CONNECT(connect(m_fastConfigManager, &FastConfigManager::signalAllTaskFinished, this,
                                 &MainWindow::onAllQuarnTaskFinished));
    CORVEX_CHECK_CONNECT(
        connect(m_corvexWidget, &CorvexWidget::signalFastConfigFinished, this, &MainWindow::onParaConfigFinished));

    auto *wizard = m_panels.create<FastConfigSettingDialog>(PanelRegistry::WizardPanel);
    // Save ends like Cancel: the wizard only keeps its settings, One Key Operate starts the run.
    for (auto closing :
         {&FastConfigSettingDialog::signalCancelButtonClicked, &FastConfigSettingDialog::signalCloseButtonClicked,
          &FastConfigSettingDialog::signalCofirmButtonClicked})
        CORVEX_CHECK_CONNECT(connect(wizard, closing, this, &MainWindow::onCancelButtonClicked));
    registerQuarnCommand(QuarnOperateType::OneKeyConfig, [this] { showFastConfigDialog(); });
    registerQuarnCommand(QuarnOperateType::OneKeyOperate, [this] {
        if (confirmTickedDevices())
            operateFastConfig(baseRecords(m_quarnFuncWidget->getCheckedDevices()));
    });
}

void MainWindow::showFastConfigDialog()
{
    auto *wizard = panel<FastConfigSettingDialog>(PanelRegistry::WizardPanel);
    setCoverVisible(true);
    wizard->setFixedSize(size());
    wizard->resetSteps();
    wizard->show();
    wizard->raise();
    startPanelAnimation(QPoint(width(), 0), QPoint(0, 0), wizard, kPanelSlideMs);
}

void MainWindow::operateFastConfig(const QVector<QUARN_DEVICE_INFO> &devices)
{
    auto *wizard = panel<FastConfigSettingDialog>(PanelRegistry::WizardPanel);
    if (!wizard->hasPassword()) {
        if (TipDialogWithButtom::showConfirmWithButtonText(
                QLatin1String(kHintIcon), tr("please config onekey configuration first."), tr("One Key Config"), this)
            == 1)
            showFastConfigDialog();
        return;
    }
    if (TipDialogWithButtom::showConfirm(QLatin1String(kHintIcon), tr("Do you want to one key config?"), this) != 1)
        return;
    FastConfigSettings settings;
    wizard->getFastConfigSettings(settings);
    startFastConfig(settings, devices);
}

bool MainWindow::isFastConfigRunning() const
{
    return (m_fastConfigManager && m_fastConfigManager->isRunning()) || m_fastConfigProgress.isRunning()
        || (m_corvexWidget && m_corvexWidget->fastConfigFlag());
}

bool MainWindow::startFastConfig(const FastConfigSettings &settings, const QVector<QUARN_DEVICE_INFO> &devices)
{
    if (!settings.hasPassword()) {
        TipDialogWithButtom::showInfo(QLatin1String(kHintIcon), tr("please config onekey configuration first."), this);
        return false;
    }
    if (isFastConfigRunning()) {
        TipDialogWithButtom::showInfo(QLatin1String(kHintIcon),
                                      tr("A one-key configuration is running. Please wait until it has finished."),
                                      this);
        return false;
    }
    m_fastConfigSettings = settings;
    m_fastConfigWaiting.clear();
    if (!m_fastConfigManager->setFastConfigSettings(settings) || !m_fastConfigManager->addDevice(devices))
        return false;
    onShowHideProgressWidget(true);
    if (!m_fastConfigManager->start())
        return false;
    // The run has taken the ticked devices: their ticks would otherwise stay, out of sight, for the next run.
    m_quarnFuncWidget->uncheckAll();
    return true;
}

void MainWindow::onAddWiatToAdd(QString ip, int port)
{
    DeviceInfo device;
    device.ip = ip;
    device.port = port;
    device.userName = QStringLiteral("admin");
    device.password = m_fastConfigSettings.adminPassword;
    m_fastConfigWaiting.append(device);
}

void MainWindow::onAllQuarnTaskFinished()
{
    // With nothing to add the page's one-key flag is never set, so a later run is not blocked.
    if (m_fastConfigWaiting.isEmpty() || !m_corvexWidget)
        return;
    const QVector<DeviceInfo> devices = m_fastConfigWaiting;
    m_fastConfigWaiting.clear();
    m_corvexWidget->setFastConfigParam(m_fastConfigSettings);
    // The online method needs each device's package known when it is added.
    const FastConfigUpgradeSettings &upgrade = m_fastConfigSettings.afterAdd.upgrade;
    m_corvexWidget->setCheckOnlineUpgrade(upgrade.enabled && upgrade.method == kOnlineUpgradeMethod);
    m_corvexWidget->importDevice(devices);
}

} // namespace CorvexPlugin
