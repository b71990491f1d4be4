// The window's part of the one-key run: the first stage's manager, the devices waiting to be added, the
// hand-over to the page and the run's progress.
#include "MainWindow.h"

#include "controller/BatchControl/FastConfigTask/FastConfigManager.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

namespace {

const char *const kHintIcon = ":/CorvexFunc/Public/Image/Public/hint.png";

} // namespace

void MainWindow::initFastConfig()
{
    m_fastConfigManager = new FastConfigManager;
    CORVEX_CHECK_CONNECT(connect(m_fastConfigManager, &FastConfigManager::signalActiveFailed, m_errorWidget,
                                 &ErrorMessageWidget::onQuarnError));
    CORVEX_CHECK_CONNECT(connect(m_fastConfigManager, &FastConfigManager::signalModifyFailed, m_errorWidget,
                                 &ErrorMessageWidget::onQuarnError));
    CORVEX_CHECK_CONNECT(connect(m_fastConfigManager, &FastConfigManager::signalBatchProgressResult, this,
                                 &MainWindow::onSaveData));
    CORVEX_CHECK_CONNECT(connect(m_fastConfigManager, &FastConfigManager::signalQuarnTaskFinished, this,
                                 &MainWindow::onAddWiatToAdd));
    CORVEX_CHECK_CONNECT(connect(m_fastConfigManager, &FastConfigManager::signalAllTaskFinished, this,
                                 &MainWindow::onAllQuarnTaskFinished));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalFastConfigFinished, this,
                                 &MainWindow::onParaConfigFinished));
}

bool MainWindow::isFastConfigRunning() const
{
    return (m_fastConfigManager && m_fastConfigManager->isRunning()) || m_fastConfigProgress.isRunning()
           || (m_corvexWidget && m_corvexWidget->fastConfigFlag());
}

bool MainWindow::startFastConfig(const FastConfigSettings &settings, const QVector<QUARN_DEVICE_INFO> &devices)
{
    if (!settings.hasPassword()) {
        TipDialogWithButtom::showInfo(QLatin1String(kHintIcon), tr("please config onekey configuration first."),
                                      this);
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
    return m_fastConfigManager->start();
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
    if (m_fastConfigWaiting.isEmpty() || !m_corvexWidget)
        return;
    const QVector<DeviceInfo> devices = m_fastConfigWaiting;
    m_fastConfigWaiting.clear();
    m_corvexWidget->setFastConfigParam(m_fastConfigSettings);
    m_corvexWidget->importDevice(devices);
}

} // namespace CorvexPlugin
