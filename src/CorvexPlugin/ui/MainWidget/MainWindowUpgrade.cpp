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
    m_upgradeDialog = new UpgradeDialog(this);
    m_upgradeReportDialog = new UpgradeReportDialog(this);
    // Devices calling from their boot loader are collected from start-up on, with the panel hidden.
    m_fixUpdateDialog = new FixUpdateDialog(this);
    for (QWidget *panel : std::initializer_list<QWidget *>{m_upgradeDialog, m_upgradeReportDialog, m_fixUpdateDialog})
        panel->hide();

    connectPanelClosing(m_upgradeDialog);
    CORVEX_CHECK_CONNECT(connect(m_upgradeDialog, &UpgradeDialog::signalStartUpgrade, this,
                                 &MainWindow::onStartUpgrade));
    connectPanelClosing(m_upgradeReportDialog);
    CORVEX_CHECK_CONNECT(connect(m_upgradeReportDialog, &BaseWidget::signalConfirmButtonClicked, this,
                                 &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_upgradeReportDialog, &UpgradeReportDialog::signalClearUpgradeResult,
                                 m_corvexWidget, &CorvexWidget::resetUpgradeState));
    // The repair panel closes itself (it refuses while a repair runs) and then says so.
    CORVEX_CHECK_CONNECT(connect(m_fixUpdateDialog, &FixUpdateDialog::signalCloseWindow, this,
                                 &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_fixUpdateDialog, &BaseWidget::signalCancelButtonClicked, this,
                                 &MainWindow::onCancelButtonClicked));
    CORVEX_CHECK_CONNECT(connect(m_fixUpdateDialog, &FixUpdateDialog::signalStartAlarmTip, this,
                                 &MainWindow::signalStartAlarmTip));
    CORVEX_CHECK_CONNECT(connect(m_fixUpdateDialog, &FixUpdateDialog::signalStopAlarmTip, this,
                                 &MainWindow::signalStopAlarmTip));

    // The strip's buttons during a run of the page (its close also gives the tool bar back, initConnection).
    CORVEX_CHECK_CONNECT(connect(m_sheduleStateBar, &SheduleStateBar::signalCancelClicked, m_corvexWidget,
                                 &CorvexWidget::onStopUpgrade));
    CORVEX_CHECK_CONNECT(connect(m_sheduleStateBar, &SheduleStateBar::signalCloseClicked, m_corvexWidget,
                                 &CorvexWidget::onCloseUpgrade));
    CORVEX_CHECK_CONNECT(connect(m_sheduleStateBar, &SheduleStateBar::signalContinueUpgrade, this,
                                 &MainWindow::onContinueUpgrade));
    CORVEX_CHECK_CONNECT(connect(m_corvexWidget, &CorvexWidget::signalSetContinueUpgradeBtnVisible,
                                 m_sheduleStateBar, &SheduleStateBar::setContinueVisible));

    registerCommand(Upgrade, [this] {
        slideIn(m_upgradeDialog, [this] {
            m_upgradeDialog->updateStartTimeHint();
            m_upgradeDialog->setConfirmButtonEnabled(true);
        });
    });
    registerCommand(UpgradeReport, [this] {
        slideIn(m_upgradeReportDialog, [this] {
            QVector<UpgradeReportInfo> rows;
            m_corvexWidget->getUpgradeResult(&rows);
            m_upgradeReportDialog->setUpgradeResult(rows);
        });
    });
}

void MainWindow::onStartUpgrade()
{
    const int method = m_upgradeDialog->getUpgradeMethod();
    QString path = m_upgradeDialog->getUpgradePath();
    const int restoreType = m_upgradeDialog->getRestoreType();
    const int moduleType = m_upgradeDialog->getModuleType();
    const int moduleNumber = m_upgradeDialog->getModuleNumber();
    const bool reserved = m_upgradeDialog->getReservedFlag();
    const bool deleteAfter = m_upgradeDialog->isDeleteAfterUpgrade();
    const int maxNumber = m_upgradeDialog->getMaxUpgradeNumber();
    onCancelButtonClicked();
    m_sheduleStateBar->setWorkMode(method);
    m_sheduleStateBar->setContinueVisible(false);
    // A local run finds each device's package itself.
    if (method == kLocalMethod)
        path.clear();
    m_corvexWidget->startUpgrade(method, path, restoreType, reserved, deleteAfter, maxNumber, moduleType,
                                 moduleNumber);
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
    slideIn(m_fixUpdateDialog);
}

void MainWindow::showUpdateTimeDialog()
{
    UpdateTimeDialog dialog(this);
    if (kalui::ExecModal(&dialog) != QDialog::Accepted)
        return;
    const QVector<UpdateTimeConfigItem> periods = dialog.getTimePeriods();
    m_corvexWidget->setUpgradeTimePeriod(periods);
    m_sheduleStateBar->setUpgradePeriods(periods);
    m_upgradeDialog->updateStartTimeHint();
}

} // namespace CorvexPlugin
