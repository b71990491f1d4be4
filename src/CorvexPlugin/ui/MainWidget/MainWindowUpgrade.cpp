// The window's upgrade entries: the options panel (command 4 and a row's upgrade button), the report (command 5),
// the boot-loader repair panel and the upgrade-time dialog the host calls, and the progress strip's stop, close and
// continue during a run of the page.
#include "MainWindow.h"

#include "ui/BaseWidget/FixUpdateDialog/FixUpdateDialog.h"
#include "ui/BaseWidget/UpdateTimeDialog/UpdateTimeDialog.h"
#include "ui/BaseWidget/UpgradeDialog/UpgradeDialog.h"
#include "ui/BaseWidget/UpgradeReportDialog/UpgradeReportDialog.h"
#include "ui/MainWidget/CorvexWidget/CorvexWidget.h"
#include "ui/MainWidget/SheduleStateBar/SheduleStateBar.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "kalui/ModalAnswer.h"
#include "kalui/ShareTools.h"

namespace CorvexPlugin {

namespace {

constexpr int kLocalMethod = 4;

} // namespace

void MainWindow::initUpgradePanels()
{
    auto *upgrade = m_panels.create<UpgradeDialog>(Upgrade);
    auto *report = m_panels.create<UpgradeReportDialog>(UpgradeReport);
    // Devices calling from their boot loader are collected from start-up on, with the panel hidden.
    auto *repair = m_panels.create<FixUpdateDialog>(PanelRegistry::RepairPanel);

    connectPanelClosing(upgrade);
    CORVEX_CHECK_CONNECT(connect(upgrade, &UpgradeDialog::signalStartUpgrade, this, &MainWindow::onStartUpgrade));
    connectPanelClosing(report);
    CORVEX_CHECK_CONNECT(
        connect(report, &BaseWidget::signalConfirmButtonClicked, this, &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(connect(report, &UpgradeReportDialog::signalClearUpgradeResult, m_corvexWidget,
                                 &CorvexWidget::resetUpgradeState));
    // The repair panel closes itself (it refuses while a repair runs) and then says so.
    CORVEX_CHECK_CONNECT(
        connect(repair, &FixUpdateDialog::signalCloseWindow, this, &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(repair, &BaseWidget::signalCancelButtonClicked, this, &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(
        connect(repair, &FixUpdateDialog::signalStartAlarmTip, this, &MainWindow::signalStartAlarmTip));
    CORVEX_CHECK_CONNECT(connect(repair, &FixUpdateDialog::signalStopAlarmTip, this, &MainWindow::signalStopAlarmTip));

    // The strip's buttons during a run of the page.
    CORVEX_CHECK_CONNECT(connect(m_sheduleStateBar, &SheduleStateBar::signalCancelClicked, m_corvexWidget,
                                 &CorvexWidget::onStopUpgrade));
    CORVEX_CHECK_CONNECT(connect(m_sheduleStateBar, &SheduleStateBar::signalCloseClicked, m_corvexWidget,
                                 &CorvexWidget::onCloseUpgrade));
    // The run ends before the strip gives the tool bar back.
    CORVEX_CHECK_CONNECT(
        connect(m_sheduleStateBar, &SheduleStateBar::signalCloseClicked, this, &MainWindow::onHideProgressWidget));
    CORVEX_CHECK_CONNECT(
        connect(m_sheduleStateBar, &SheduleStateBar::signalContinueUpgrade, this, &MainWindow::onContinueUpgrade));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalSetContinueUpgradeBtnVisible, m_sheduleStateBar,
                                 &SheduleStateBar::setContinueVisible));

    registerCommand(Upgrade, [this, upgrade] {
        slideIn(upgrade, [upgrade] {
            upgrade->updateStartTimeHint();
            upgrade->setConfirmButtonEnabled(true);
        });
    });
    registerCommand(UpgradeReport, [this, report] {
        slideIn(report, [this, report] {
            QVector<UpgradeReportInfo> rows;
            m_corvexWidget->getUpgradeResult(&rows);
            report->setUpgradeResult(rows);
        });
    });
}

void MainWindow::onStartUpgrade()
{
    auto *options = panel<UpgradeDialog>(Upgrade);
    const int method = options->getUpgradeMethod();
    QString path = options->getUpgradePath();
    const int restoreType = options->getRestoreType();
    const int moduleType = options->getModuleType();
    const int moduleNumber = options->getModuleNumber();
    const bool reserved = options->getReservedFlag();
    const bool deleteAfter = options->isDeleteAfterUpgrade();
    const int maxNumber = options->getMaxUpgradeNumber();
    onCancelButtonClicked();
    m_sheduleStateBar->setWorkMode(method);
    m_sheduleStateBar->setContinueVisible(false);
    // A local run finds each device's package itself.
    if (method == kLocalMethod)
        path.clear();
    m_corvexWidget->startUpgrade(method, path, restoreType, reserved, deleteAfter, maxNumber, moduleType, moduleNumber);
}

void MainWindow::onContinueUpgrade()
{
    m_corvexWidget->continueUpgrade();
    m_sheduleStateBar->setWorkMode(kLocalMethod);
}

void MainWindow::showFixUpdateDialog()
{
    if (m_busy) {
        TipDialogWithButtom::showInfo(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"),
                                      tr("Another dialog box has been popped or some action has been taken."), this);
        return;
    }
    slideIn(panel<FixUpdateDialog>(PanelRegistry::RepairPanel));
}

void MainWindow::showUpdateTimeDialog()
{
    UpdateTimeDialog dialog(this);
    if (kalui::ExecModal(&dialog) != QDialog::Accepted)
        return;
    const QVector<UpdateTimeConfigItem> periods = dialog.getTimePeriods();
    m_corvexWidget->setUpgradeTimePeriod(periods);
    m_sheduleStateBar->setUpgradePeriods(periods);
    panel<UpgradeDialog>(Upgrade)->updateStartTimeHint();
}

} // namespace CorvexPlugin
