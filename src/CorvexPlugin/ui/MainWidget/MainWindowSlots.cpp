// The window's confirmation slots: each slides its panel out, reads the panel's getters and calls one operation
// of the page. Also the row buttons, the filter hand-over, the progress strip and the one-key progress.
#include "MainWindow.h"

#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/BaseWidget/AddIpcDialog/AddIpcDialog.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceVersionDialog.h"
#include "ui/BaseWidget/PreviewDialog/PreviewDialog.h"
#include "ui/BaseWidget/ShowChannelDevDialog/ShowChannelDevDialog.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"

#include "kalui/ShareTools.h"

namespace CorvexPlugin {

namespace {

// The strip's work mode of a one-key run.
constexpr int kFastConfigMode = 12;

} // namespace

void MainWindow::onImportDevice()
{
    QVector<DeviceInfo> devices;
    panel<AddDeviceDialog>(AddDevice)->getDeviceList(devices);
    if (devices.isEmpty())
        return;
    onCancelButtonClicked();
    m_corvexWidget->setCheckOnlineUpgrade(false);
    m_corvexWidget->importDevice(devices);
}

void MainWindow::onAddIpc()
{
    QVector<DeviceInfo> cameras;
    int count = 0;
    panel<AddIpcDialog>(AddIpc)->getDeviceList(cameras, count);
    if (cameras.isEmpty())
        return;
    onCancelButtonClicked();
    m_corvexWidget->addIpc(cameras, count);
}

void MainWindow::onViewClicked(int code)
{
    switch (code) {
    case 1:
        onOperateBtnClickedShowDlg(Upgrade);
        break;
    case 2: {
        auto *preview = panel<PreviewDialog>(PanelRegistry::PreviewPanel);
        slideIn(preview, [this, preview] { preview->setDeviceInfo(m_corvexWidget->getCurrentDeviceInfo()); });
        break;
    }
    case 3: {
        auto *channels = panel<ShowChannelDevDialog>(PanelRegistry::ChannelsPanel);
        slideIn(channels, [this, channels] {
            channels->setDeviceInfo(m_corvexWidget->getCurrentDeviceInfo());
            channels->setChannelInfos(m_corvexWidget->getPreviewChannelInfos());
        });
        break;
    }
    default:
        break;
    }
}

void MainWindow::onDeviceTypeFilterConfirmClicked()
{
    onCancelButtonClicked();
    const QString name = sender() ? sender()->objectName() : QString();
    auto *typeFilter = panel<DeviceTypeFilterDialog>(DeviceTypeFilter);
    auto *classFilter = panel<DeviceClassFilterDialog>(DeviceClassFilter);
    if (name == typeFilter->objectName()) {
        QVector<QString> models;
        typeFilter->getSelectedTypes(models);
        m_corvexWidget->setDeviceModelFilter(models);
    } else if (name == classFilter->objectName()) {
        m_corvexWidget->setDeviceTypeFilter(classFilter->selectedClassNumbers());
    }
}

void MainWindow::onDeviceVersionClicked(const QString &deviceName)
{
    auto *version = panel<DeviceVersionDialog>(PanelRegistry::VersionPanel);
    panel<DeviceTypeFilterDialog>(DeviceTypeFilter)->hide();
    setCoverVisible(true);
    version->setFixedHeight(height());
    version->refreshData(deviceName);
    version->resetAndShow();
    version->raise();
    version->move(width() - version->width(), 0);
}

void MainWindow::onDeviceVersionCancelButtonClicked()
{
    // The animation's target stays the model filter, so its own closing slides it out as usual.
    auto *typeFilter = panel<DeviceTypeFilterDialog>(DeviceTypeFilter);
    panel<DeviceVersionDialog>(PanelRegistry::VersionPanel)->hide();
    setCoverVisible(true);
    typeFilter->resetAndShow();
    typeFilter->raise();
    typeFilter->move(width() - typeFilter->width(), 0);
}

void MainWindow::onShowHideProgressWidget(bool show)
{
    // The page takes the strip into its layout first: moving a shown widget to another parent hides it.
    m_corvexWidget->replaceToolBar(!show, m_sheduleStateBar);
    m_sheduleStateBar->setVisible(show);
}

void MainWindow::onHideProgressWidget()
{
    onShowHideProgressWidget(false);
    m_corvexWidget->setToolBarVisible(true);
}

void MainWindow::onSaveData(int type, int progress, int total, int succeeded, int failed)
{
    m_sheduleStateBar->onShowResult(type, progress, total, succeeded, failed);
    m_fastConfigProgress.saveData(total, succeeded, failed);
}

void MainWindow::onDeviceAdded(const DeviceInfo &device, int error)
{
    Q_UNUSED(device)
    showFastConfigStep(m_fastConfigProgress.deviceAdded(error));
}

void MainWindow::onParaConfigFinished(const QString &ip, int port, bool ok)
{
    Q_UNUSED(ip)
    Q_UNUSED(port)
    const FastConfigProgress::Step step = m_fastConfigProgress.paraConfigFinished(ok);
    // The run is over only when every device has ended: 99 % leaves the page's run open.
    if (step.show && step.progress == 100)
        m_corvexWidget->setFastConfigFlag(false);
    showFastConfigStep(step);
}

void MainWindow::showFastConfigStep(const FastConfigProgress::Step &step)
{
    if (!step.show)
        return;
    m_sheduleStateBar->onShowResult(kFastConfigMode, step.progress, m_fastConfigProgress.total(),
                                    m_fastConfigProgress.succeeded(), m_fastConfigProgress.failed());
}

} // namespace CorvexPlugin
