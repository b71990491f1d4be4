/*
 * Drives the repair panel: a search server calls back for devices waiting in their boot loader,
 * the table lists them, and the ticked rows go to a repair manager together with one firmware
 * file. Requests arrive on another thread in fixDeviceCallback and are queued to the GUI thread,
 * where addFixDevice fills the model. One button both starts and stops the repairs; the upgrading
 * flag picks the branch, and setIdleState is the common way back from success, failure and stop.
 * Progress and results find their row by its MAC text. Apart from that, fitWidth widens the panel
 * when the table's columns need more room.
 */
#include "ui/BaseWidget/FixUpdateDialog/FixUpdateDialog.h"

#include "ui_FixUpdateDialog.h"

#include "Configure/ConfigToolSettings.h"
#include "Public/UBootUpgrade/UBootUpgrade.h"
#include "Public/UBootUpgrade/UBootUpgradeManager.h"
#include "ui/BaseWidget/FixUpdateDialog/RepairModel.h"
#include "ui/Common/Buttons/BaseConfigButon.h"
#include "ui/Common/ErrorList/ErrorMessage.h"
#include "ui/Tips/TipDialogWithButtom.h"

#include "Rolvane/DownloadInfo.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"
#include "kalui/WholeTextColumn.h"

#include "RegularFile.h"

#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QFile>
#include <QHeaderView>
#include <QScrollBar>

namespace CorvexPlugin {

namespace {

// Passed to the manager's init. The number the user picks goes through setRunNumber instead, and
// the list offers values up to 60.
const int PoolThreads = 10;
const int MaxPathLength = 260;
const char *const HintIcon = ":/CorvexFunc/Public/Image/Public/hint.png";
// The designed widths of the columns shown (the last one, the state, takes the rest of the panel's width).
const int kColumnWidths[][2] = {{0, 45}, {1, 55}, {3, 110}, {4, 125}, {5, 95}, {6, 80}, {7, 90}};

// A column missing from kColumnWidths yields 0, so fitWidth counts its whole width as growth
// beyond the design.
int designedWidth(int column)
{
    for (const auto &width : kColumnWidths) {
        if (width[0] == column)
            return width[1];
    }
    return 0;
}

} // namespace

// The order counts: initData reads runNumber, which initUi selects in the number box, and initUi
// creates the model and widgets that the connections and the first search use. Calling
// onSetMaximumTaskVisible flips maxTaskVisible from its initial true, so the panel starts with the
// settings frame folded away.
FixUpdateDialog::FixUpdateDialog(QWidget *parent)
    : BaseWidget(parent)
{
    initData();
    initUi();
    initConnection();
    applyRunNumber();
    onSearchFixDevice();
    onSetMaximumTaskVisible();
    ui->pathComboBox->installEventFilter(this);
}

FixUpdateDialog::~FixUpdateDialog()
{
    // No request may reach this panel once it is gone: end the repairs and the search first.
    repairManager->stop();
    // The search server is reached through a singleton and was given this panel as its callback
    // argument, so it is stopped here but not deleted.
    kalui::UiSingleton<UBootUpgrade>::instance()->stop();
    delete repairModel;
    delete repairManager;
    delete errorMessage;
    delete ui;
}

void FixUpdateDialog::initData()
{
    repairManager = new UBootUpgradeManager;
    repairManager->init(PoolThreads);
    ConfigToolSettings settings;
    runNumber = settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml")))
        ? settings.getFixUpgradeThread()
        : 10;
}

void FixUpdateDialog::initUi()
{
    ui = new Ui::FixUpdateDialog;
    ui->setupUi(contentWidget());
    repairModel = new RepairModel;
    ui->deviceListView->setModel(repairModel);
    CORVEX_CHECK_CONNECT(connect(repairModel, &RepairModel::itemChanged, this, &FixUpdateDialog::onItemCheckChanged));
    errorMessage = new ErrorMessage(this);

    ui->devErrorFrame->hide();
    ui->errorFrame->hide();
    setTitle(tr("Fix Update"));
    setCancelButtonVisible(false);
    setRefreshButtonVisible(false);
    refreshButton = new BaseConfigButon(tr("Refresh"), QStringLiteral(":/CorvexFunc/Image/Corvex/ic_refresh_nor.png"),
                                        QString(), this);
    refreshButton->setDisabledStyle(QStringLiteral("#666666"),
                                    QStringLiteral(":/CorvexFunc/Image/Corvex/ic_refresh_dis.png"), QString());
    ui->refreshLayout->addWidget(refreshButton);
    settingsButton = new BaseConfigButon(tr("Settings"), QStringLiteral(":/CorvexFunc/Image/Corvex/ic_next_nor.png"),
                                         QString(), this);
    ui->settingsLayout->insertWidget(0, settingsButton);
    // Has to follow the creation of refreshButton, which it enables.
    setIdleState();
    onUpdateMethodChanged();

    for (int count : {1, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 55, 60})
        ui->numberBox->addItem(QString::number(count), count);
    // A stored number that is not in the list, such as 12, gives index -1: the box stays blank
    // while runNumber keeps 12. The signal is connected later, in initConnection, so neither
    // filling the box nor this selection writes to the settings file.
    ui->numberBox->setCurrentIndex(ui->numberBox->findData(runNumber));

    FixUpdateView *view = ui->deviceListView;
    for (int column : {RepairModel::NameColumn, RepairModel::DownloadStateColumn, RepairModel::CodeColumn,
                       RepairModel::MulticastColumn, RepairModel::ManualPathColumn, RepairModel::FilePathColumn})
        view->setColumnHidden(column, true);
    for (const auto &width : kColumnWidths)
        view->setColumnWidth(width[0], width[1]);
    // The device to flash is picked by its serial and MAC: both read whole, and the panel grows with them, so that
    // the state beside them stays in sight.
    m_designedWidth = width();
    // m_designedWidth is taken before these columns can grow. Measured later it could include
    // their growth, and fitWidth would then treat the wider panel as its lower bound.
    for (int column : {RepairModel::MacColumn, RepairModel::SerialColumn})
        new kalui::WholeTextColumn(view, column, repairModel);
    CORVEX_CHECK_CONNECT(
        connect(view->horizontalHeader(), &QHeaderView::sectionResized, this, &FixUpdateDialog::onColumnResized));
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    view->setSortingEnabled(true);
    view->sortByColumn(RepairModel::IdColumn, Qt::AscendingOrder);

    ui->inforLogoLabel->setPixmap(QPixmap(QStringLiteral(":/CorvexFunc/Public/Image/Public/ic_remind_nor.png")));
    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (style.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(style.readAll()));
}

void FixUpdateDialog::initConnection()
{
    // The batch page's download signals carry this record across threads.
    Rolvane::registerDownloadInfo();
    CORVEX_CHECK_CONNECT(connect(refreshButton, &QToolButton::clicked, this, &FixUpdateDialog::onSearchFixDevice));
    CORVEX_CHECK_CONNECT(
        connect(settingsButton, &QToolButton::clicked, this, &FixUpdateDialog::onSetMaximumTaskVisible));
    CORVEX_CHECK_CONNECT(connect(ui->numberBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 &FixUpdateDialog::onMaximumTaskChanged));
    CORVEX_CHECK_CONNECT(connect(this, &BaseWidget::signalCloseButtonClicked, this, &FixUpdateDialog::onClose));
    CORVEX_CHECK_CONNECT(
        connect(this, &BaseWidget::signalConfirmButtonClicked, this, &FixUpdateDialog::onStartOrStopUpgrade));
    CORVEX_CHECK_CONNECT(
        connect(repairManager, &UBootUpgradeManager::signalUpgradeProgress, this, &FixUpdateDialog::onUpgradeProgress));
    CORVEX_CHECK_CONNECT(
        connect(repairManager, &UBootUpgradeManager::signalResult, this, &FixUpdateDialog::onUpgradeResult));
    CORVEX_CHECK_CONNECT(
        connect(repairManager, &UBootUpgradeManager::signalFinish, this, &FixUpdateDialog::onUpgradeFinish));
}

void FixUpdateDialog::applyRunNumber()
{
    repairManager->setRunNumber(runNumber);
}

void FixUpdateDialog::resetTips()
{
    ui->devErrorFrame->hide();
    ui->errorFrame->hide();
    ui->pathComboBox->setErrorState(false);
}

bool FixUpdateDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The window's width bounds the panel's.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitWidth();
    // Entering the path box takes back the mark that showPathError left on it.
    if (watched == ui->pathComboBox && event->type() == QEvent::FocusIn) {
        ui->errorFrame->hide();
        ui->pathComboBox->setErrorState(false);
    }
    return BaseWidget::eventFilter(watched, event);
}

// Column changes are ignored by fitWidth while the panel is hidden, so the width is caught up
// here. Qt marks a widget visible before it delivers this event, which lets fitWidth pass its own
// visibility test.
void FixUpdateDialog::showEvent(QShowEvent *event)
{
    fitWidth();
    BaseWidget::showEvent(event);
}

// fitWidth can trigger this slot itself by resizing the last section. The nested run finds that
// section already wide enough and does not resize it again.
void FixUpdateDialog::onColumnResized()
{
    // A column the user drags does not move the panel under the hand.
    if (QApplication::mouseButtons() == Qt::NoButton)
        fitWidth();
}

void FixUpdateDialog::fitWidth()
{
    if (!isVisible())
        return;
    // Brings pending layout changes into effect, so that the widths of the panel and the view read
    // below belong together.
    if (layout())
        layout()->activate();
    const FixUpdateView *view = ui->deviceListView;
    QHeaderView *header = view->horizontalHeader();
    // Every column at its width, and the last one shown (the state) with the room the designed panel gives it (its
    // title at least): the panel grows by what the other columns take beyond their design.
    int others = 0;
    int designedOthers = 0;
    int last = -1;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        // A column is added once a further visible one turns up, which keeps the last visible one
        // out of both sums. At the designed widths both come to 45 + 55 + 110 + 125 + 95 = 430.
        if (last >= 0) {
            others += header->sectionSize(last);
            designedOthers += designedWidth(last);
        }
        last = column;
    }
    // What the panel needs besides the columns: the margins around the view, its two frame edges
    // and the vertical scroll bar, counted even while it is not shown so that its appearance does
    // not cover a column.
    const int around = this->width() - view->width() + 2 * view->frameWidth()
        + view->verticalScrollBar()->sizeHint().width();
    // For example, with a designed panel of 600, 40 around the columns and 430 for the others, the
    // state gets 130. If the MAC column then grows from 125 to 145, the panel needs 40 + 450 + 130
    // = 620.
    const int stateRoom = qMax(m_designedWidth - around - designedOthers, header->sectionSizeHint(last));
    // The header stretches its last section to the edge, but never below the width last given to it.
    if (header->sectionSize(last) < stateRoom)
        header->resizeSection(last, stateRoom);
    int width = qMax(m_designedWidth, around + others + stateRoom);
    // The design wins over a narrower window: with a design of 600, a needed 620 becomes 610 in a
    // window of 610, but 600 in one of 500.
    if (const QWidget *window = parentWidget())
        width = qMax(m_designedWidth, qMin(width, window->width()));
    if (width == this->width())
        return;
    // The panel keeps its right edge, at the window's.
    const int right = x() + this->width();
    // The right edge was read before this resize. With x at 400 and a width going from 600 to 620
    // it is 1000, so the panel moves to x 380.
    resize(width, height());
    move(right - width, y());
}

// Starts the search afresh: the alarm is taken back and may be raised again, the table is emptied,
// and the server is restarted. If the server cannot be stopped, the table is already empty and no
// new search is started.
void FixUpdateDialog::onSearchFixDevice()
{
    if (alarmRaised) {
        alarmRaised = false;
        emit signalStopAlarmTip();
    }
    repairModel->removeRows(0, repairModel->rowCount());
    UBootUpgrade *server = kalui::UiSingleton<UBootUpgrade>::instance();
    if (!server->stop()) {
        TipDialogWithButtom::showInfo(QLatin1String(HintIcon), tr("Failed to stop."), this);
        return;
    }
    server->startServer(&FixUpdateDialog::fixDeviceCallback, this);
}

int FixUpdateDialog::fixDeviceCallback(int, const UBootRequest *request, void *user)
{
    if (!request || !user)
        return 0;
    // Runs on the utilities' thread: copy the request and let the GUI thread list it.
    FixUpdateDialog *panel = static_cast<FixUpdateDialog *>(user);
    const UBootRequest copy = *request;
    // With the panel as context object, Qt runs the lambda in the panel's thread and drops it if
    // the panel is destroyed first.
    QMetaObject::invokeMethod(
        panel, [panel, copy] { panel->addFixDevice(copy); }, Qt::QueuedConnection);
    return 1;
}

// addDevice stands first in the condition so that a device is listed even when the alarm is
// already raised. The flag is set also while the panel is visible, without a signal, so one search
// raises the alarm at most once; onSearchFixDevice resets it.
void FixUpdateDialog::addFixDevice(const UBootRequest &request)
{
    if (!repairModel->addDevice(request) || alarmRaised)
        return;
    alarmRaised = true;
    if (!isVisible())
        emit signalStartAlarmTip();
}

void FixUpdateDialog::onUpdateMethodChanged(int)
{
    ui->pathLabel->setText(tr("Select Path"));
    ui->pathComboBox->clearEditText();
    ui->pathComboBox->clear();
    // One firmware file for every ticked device.
    ui->pathComboBox->SetFileMode(QFileDialog::ExistingFile);
}

void FixUpdateDialog::onSetMaximumTaskVisible()
{
    maxTaskVisible = !maxTaskVisible;
    ui->maxTaskFrame->setVisible(maxTaskVisible);
    settingsButton->setExpanded(maxTaskVisible);
}

// Goes by the text shown, not the index; a blank box converts to 0 and is ignored. When the
// settings file cannot be loaded, the number still applies to the manager but is not stored.
void FixUpdateDialog::onMaximumTaskChanged(int)
{
    const int count = ui->numberBox->currentText().toInt();
    if (count < 1)
        return;
    runNumber = count;
    ConfigToolSettings settings;
    if (settings.load(kalui::GetTargetPathFile(QStringLiteral("ConfigTool.xml"))))
        settings.setFixUpgradeThread(runNumber);
    applyRunNumber();
}

// Refused while repairs run. Otherwise the search restarts although the panel is closing: the old
// list is dropped, and a device that calls while the panel is hidden can raise the alarm again.
void FixUpdateDialog::onClose()
{
    if (upgrading) {
        TipDialogWithButtom::showInfo(QLatin1String(HintIcon), tr("please stop update at first."), this);
        return;
    }
    emit signalCloseWindow();
    onSearchFixDevice();
}

void FixUpdateDialog::showPathError(const QString &text)
{
    ui->pathErrorFrame->setText(text);
    ui->errorFrame->show();
    ui->pathComboBox->setErrorState(true);
}

// Reports the first problem found and stops there, the path before the device selection, so one
// message shows per click.
bool FixUpdateDialog::checkInput()
{
    const QString path = ui->pathComboBox->currentText();
    if (path.isEmpty()) {
        showPathError(tr("Path can not be empty."));
        return false;
    }
    // A path of exactly 260 characters passes, one of 261 is refused.
    if (path.size() > MaxPathLength) {
        showPathError(tr("The file path is too long."));
        return false;
    }
    // Each device's TFTP server would refuse it: say why before any device is answered.
    uint64_t size = 0;
    // Just the TooLarge outcome ends the check here; size is filled in for the message.
    if (FileGuard::RegularFile::check(QFile::encodeName(path).toStdString(), OVRIX_TFTP_MAX_FILE_BYTES, &size)
        == FileGuard::FileCheck::TooLarge) {
        showPathError(tr("The image has %1 bytes; a repair image may have at most %2 bytes (%3 MiB).")
                          .arg(size)
                          .arg(OVRIX_TFTP_MAX_FILE_BYTES)
                          .arg(OVRIX_TFTP_MAX_FILE_BYTES / (1024 * 1024)));
        return false;
    }
    if (checkedCount() == 0) {
        ui->devErrorTextFrame->setText(tr("Please select the device first."));
        ui->devErrorFrame->show();
        return false;
    }
    return true;
}

int FixUpdateDialog::checkedCount() const
{
    int count = 0;
    for (int row = 0; row < repairModel->rowCount(); ++row) {
        if (repairModel->item(row, RepairModel::CheckColumn)->checkState() == Qt::Checked)
            ++count;
    }
    return count;
}

// Unticked rows keep the outcome of an earlier run, since they take no part in the new one.
void FixUpdateDialog::clearRowStates()
{
    for (int row = 0; row < repairModel->rowCount(); ++row) {
        if (repairModel->item(row, RepairModel::CheckColumn)->checkState() != Qt::Checked)
            continue;
        repairModel->item(row, RepairModel::UpgradeStateColumn)->setText(QString());
        repairModel->item(row, RepairModel::DownloadStateColumn)->setText(QString());
    }
}

// The confirm button's slot for both directions. Stopping needs the user's consent, because a
// device cut off in mid-repair may not start; any answer other than 1 leaves the repairs running.
void FixUpdateDialog::onStartOrStopUpgrade()
{
    if (upgrading) {
        if (TipDialogWithButtom::showConfirm(
                QStringLiteral(":/CorvexFunc/Public/Image/Public/confirm.png"),
                tr("The device might fail to start correctly because of stopping upgrading. Continue?"), this)
            != 1)
            return;
        clearRowStates();
        upgrading = false;
        stopRepair();
        setIdleState();
        return;
    }
    if (!checkInput())
        return;
    clearRowStates();
    upgrading = true;
    // The number of failures stateControl can count down before the panel goes idle; it equals the
    // number of tasks that startFileUpgrade adds.
    upgradeNumber = checkedCount();
    setConfirmButtonText(tr("Stop upgrading"));
    refreshButton->setEnabled(false);
    startFileUpgrade();
    // If the manager does not start, no finish signal is relied on: the button and the refresh are
    // restored at once.
    if (!repairManager->start())
        setIdleState();
}

void FixUpdateDialog::startFileUpgrade()
{
    const QString path = ui->pathComboBox->currentText();
    for (int row = 0; row < repairModel->rowCount(); ++row) {
        if (repairModel->item(row, RepairModel::CheckColumn)->checkState() != Qt::Checked)
            continue;
        UBootUpgradeInfo info;
        // The address cell is the one the model leaves editable, so this takes what the user typed
        // over the address the device reported.
        info.ip = repairModel->item(row, RepairModel::IpColumn)->text();
        info.filePath = path;
        info.multicast = repairModel->item(row, RepairModel::MulticastColumn)->text().toInt();
        info.mac = repairModel->item(row, RepairModel::MacColumn)->text();
        repairManager->addUpgradeInfo(info);
    }
}

void FixUpdateDialog::stopRepair()
{
    repairManager->stop();
    repairManager->waitFinish();
}

// The state 1 or a progress of 100 replaces the percentage with the message that the file was
// sent, also as a tooltip because it is longer than the column. The panel goes idle here once the
// manager has no task left, since a success does not pass through stateControl.
void FixUpdateDialog::onUpgradeProgress(QString mac, QString, int state, int progress)
{
    for (int row = 0; row < repairModel->rowCount(); ++row) {
        if (repairModel->item(row, RepairModel::MacColumn)->text() != mac)
            continue;
        QStandardItem *cell = repairModel->item(row, RepairModel::UpgradeStateColumn);
        cell->setText(QStringLiteral("%1%").arg(progress));
        if (state == 1 || progress == 100) {
            const QString sent = tr("Upgrade file downloaded. Please wait and the device will reboot automatically "
                                    "after upgrading completed.");
            cell->setText(sent);
            cell->setToolTip(sent);
            if (repairManager->taskCount() == 0)
                setIdleState();
        }
    }
}

// Reports a failure in the device's row. Code 1000 is shown as a bare number without a looked-up
// text. stateControl runs even if the row is gone, for example after the list was emptied, so the
// count stays right.
void FixUpdateDialog::onUpgradeResult(QString mac, QString, int code)
{
    for (int row = 0; row < repairModel->rowCount(); ++row) {
        if (repairModel->item(row, RepairModel::MacColumn)->text() != mac)
            continue;
        QString text = tr("Upgrade failed! Error code: %1 ").arg(code);
        const QString detail = code == 1000 ? QString() : errorMessage->getErrorMessage(code);
        text += detail;
        repairModel->item(row, RepairModel::UpgradeStateColumn)->setText(text);
        break;
    }
    stateControl();
}

// Called once per failure. With three ticked devices, three failures bring the count from 3 to 0;
// if two succeed and one fails, the count stops at 2 and the manager's empty task list ends the
// run instead.
void FixUpdateDialog::stateControl()
{
    qDebug() << "repairs left to report:" << upgradeNumber;
    --upgradeNumber;
    if (upgradeNumber <= 0 || repairManager->taskCount() == 0)
        setIdleState();
}

void FixUpdateDialog::onUpgradeFinish()
{
    setIdleState();
}

// Reached from several signals that can follow one another for the same run, so it has to stay
// harmless when repeated. The row texts are left alone for the user to read.
void FixUpdateDialog::setIdleState()
{
    upgrading = false;
    setConfirmButtonText(tr("Upgrade"));
    refreshButton->setEnabled(true);
}

// The model emits itemChanged for text changes as well as ticks, so the ticks are counted anew and
// the item passed in is ignored.
void FixUpdateDialog::onItemCheckChanged(QStandardItem *)
{
    if (checkedCount() > 0)
        ui->devErrorFrame->hide();
}

} // namespace CorvexPlugin
