// The window's commands: the dispatch of the tool-bar codes, the side panels sliding in and out over the cover
// with the busy flag, the error panel's raise and lower, and the layout on resize.
#include "MainWindow.h"

#include "ui/BaseWidget/AddDeviceDialog/AddDeviceDialog.h"
#include "ui/BaseWidget/AddIpcDialog/AddIpcDialog.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceClassFilterDialog.h"
#include "ui/BaseWidget/DeviceTypeFilterDialog/DeviceTypeFilterDialog.h"
#include "ui/BaseWidget/FastConfigSettingDialog/FastConfigSettingDialog.h"
#include "ui/CorvexFunctions/DeviceCheckWidget.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/CorvexWidget/ToolBar/ToolBarOperateType.h"
#include "ui/MainWidget/ErrorMessageWidget/ErrorMessageWidget.h"

#include "kalui/CoverWidget.h"
#include "kalui/ShareTools.h"

#include <QResizeEvent>

namespace CorvexPlugin {

void MainWindow::registerCommand(ToolBarOperateType code, CommandHandler handler)
{
    m_corvexWidget->commands().add(code, this, std::move(handler));
}

bool MainWindow::isCommandAvailable(int code) const
{
    return m_corvexWidget->commands().contains(code);
}

void MainWindow::offerCommands()
{
    for (int code = Refresh; code < ToolBarOperateTypeEnd; ++code) {
        if (isRaisedOperateType(code))
            m_corvexWidget->setCommandAvailable(ToolBarOperateType(code), isCommandAvailable(code));
    }
    offerDiscoveryCommands();
}

void MainWindow::setCoverVisible(bool on)
{
    m_busy = on;
    if (on) {
        m_cover->resize(size());
        m_cover->show();
        m_cover->move(0, 0);
        m_cover->raise();
    } else {
        m_cover->hide();
        m_cover->lower();
    }
}

void MainWindow::onEnableCover()
{
    setCoverVisible(true);
}

// The panel shown over the cover; one sliding out does not count.
QWidget *MainWindow::shownPanel() const
{
    auto *panel = qobject_cast<QWidget *>(m_panelAnimation->targetObject());
    if (!panel || !panel->isVisible())
        return nullptr;
    const bool slidingOut = m_panelAnimation->state() == QAbstractAnimation::Running
        && m_panelAnimation->startValue().toPoint().x() < m_panelAnimation->endValue().toPoint().x();
    return slidingOut ? nullptr : panel;
}

void MainWindow::onDisableCover()
{
    // A panel that stays open after its run (access control, intercom) keeps its cover, and stays above it.
    if (QWidget *panel = shownPanel()) {
        panel->raise();
        return;
    }
    setCoverVisible(false);
}

void MainWindow::startPanelAnimation(const QPoint &from, const QPoint &to, QObject *target, int ms)
{
    if (!target || ms < 0)
        return;
    m_panelAnimation->setStartValue(from);
    m_panelAnimation->setEndValue(to);
    m_panelAnimation->setTargetObject(target);
    m_panelAnimation->setDuration(ms);
    m_panelAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void MainWindow::slideIn(BaseWidget *panel, const std::function<void()> &presets)
{
    // A run that ends quickly takes the cover down while its panel still slides out; the next panel first lets
    // that slide end, since a running animation cannot take a new target.
    if (m_panelAnimation->state() == QAbstractAnimation::Running)
        m_panelAnimation->setCurrentTime(m_panelAnimation->totalDuration());
    setCoverVisible(true);
    panel->setFixedHeight(height());
    if (presets)
        presets();
    panel->resetAndShow();
    panel->raise();
    startPanelAnimation(QPoint(width(), 0), QPoint(width() - panel->width(), 0), panel, kPanelSlideMs);
}

void MainWindow::onCancelButtonClicked()
{
    auto *panel = qobject_cast<QWidget *>(m_panelAnimation->targetObject());
    if (!panel)
        return;
    startPanelAnimation(QPoint(width() - panel->width(), 0), QPoint(width(), 0), panel, kPanelSlideMs);
}

void MainWindow::onAnimationFinishedToHide()
{
    const QPoint from = m_panelAnimation->startValue().toPoint();
    const QPoint to = m_panelAnimation->endValue().toPoint();
    auto *panel = qobject_cast<QWidget *>(m_panelAnimation->targetObject());
    if (from.x() >= to.x()) {
        // A panel that changed its width while it slid in (the repair panel follows its serials) ends at the edge.
        if (panel)
            panel->move(width() - panel->width(), 0);
        return;
    }
    if (panel)
        panel->hide();
    setCoverVisible(false);
}

void MainWindow::layoutErrorPanel(const QSize &size, bool immediate)
{
    const QPoint raised(0, size.height() - kErrorPanelHeight);
    const QPoint lowered(0, size.height() - kErrorPanelLowered);
    const bool spread = m_errorWidget->isSpread();
    const QPoint target = spread ? raised : lowered;
    m_errorWidget->setFixedSize(size.width(), kErrorPanelHeight);
    switch (m_errorAnimation.state()) {
    case QAbstractAnimation::Stopped:
        if (immediate) {
            m_errorWidget->move(target);
        } else {
            m_errorAnimation.setStartValue(spread ? lowered : raised);
            m_errorAnimation.setEndValue(target);
            m_errorAnimation.start();
            m_errorWidget->setSpreadBarEnabled(false);
        }
        break;
    case QAbstractAnimation::Running:
        if (immediate) {
            m_errorAnimation.stop();
            m_errorWidget->move(target);
            m_errorWidget->setSpreadBarEnabled(true);
        }
        break;
    case QAbstractAnimation::Paused:
        break;
    }
}

void MainWindow::onErrorPageSpread()
{
    layoutErrorPanel(size(), false);
}

void MainWindow::onAnimationFinished()
{
    if (sender() == &m_errorAnimation)
        m_errorWidget->setSpreadBarEnabled(true);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    layoutErrorPanel(event->size(), true);
    kalui::Widget::resizeEvent(event);
    auto *panel = qobject_cast<QWidget *>(m_panelAnimation->targetObject());
    if (panel && panel->isVisible()) {
        if (panel == m_panels.widget(PanelRegistry::WizardPanel))
            panel->setFixedWidth(event->size().width()); // the one-key wizard covers the whole window
        panel->move(event->size().width() - panel->width(), 0);
        panel->setFixedHeight(event->size().height());
    }
    if (m_cover) {
        m_cover->resize(event->size());
        m_cover->move(0, 0);
    }
}

void MainWindow::initDevicePanels()
{
    registerCommand(Refresh, [this] { m_corvexWidget->refresh(); });
    registerCommand(AddDevice, [this] { slideIn(panel<AddDeviceDialog>(AddDevice)); });
    registerCommand(DeleteDevice, [this] { m_corvexWidget->deleteDevice(); });
    registerCommand(DeviceCheck, [this] {
        const QVector<DeviceInfo> devices = m_corvexWidget->getCheckedDevices();
        auto *check = panel<DeviceCheckWidget>(DeviceCheck);
        if (!devices.isEmpty())
            slideIn(check, [check, devices] { check->setDeviceInfo(devices); });
    });
    registerCommand(AddIpc, [this] {
        // The candidate recorders are set before the panel takes the window's height, the reset after.
        auto *addIpc = panel<AddIpcDialog>(AddIpc);
        setCoverVisible(true);
        addIpc->setDeviceList(m_corvexWidget->getCameraCandidates());
        addIpc->setQuarnDeviceList(discoveredCameras());
        slideIn(addIpc, [addIpc] { addIpc->reset(); });
    });
    registerCommand(DeviceTypeFilter, [this] {
        auto *filter = panel<DeviceTypeFilterDialog>(DeviceTypeFilter);
        slideIn(filter, [filter] { filter->refreshData(); });
    });
    registerCommand(DeviceClassFilter, [this] {
        auto *filter = panel<DeviceClassFilterDialog>(DeviceClassFilter);
        slideIn(filter, [filter] { filter->refreshData(); });
    });
}

void MainWindow::onOperateBtnClickedShowDlg(ToolBarOperateType code)
{
    if (!m_corvexWidget->commands().run(code, this))
        ShareTools::debugMessage(QStringLiteral("MainWindow: command %1 is not available").arg(int(code)));
}

} // namespace CorvexPlugin
