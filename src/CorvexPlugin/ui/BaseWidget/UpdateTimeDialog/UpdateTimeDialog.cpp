/*
 * Lets the user tick and edit daily time periods and keeps them in an XML file. The constructor
 * reads the stored list, fills the widgets from it and connects the check boxes last. Confirming
 * rebuilds the list from the ticked periods, checks each for order and overlap, writes the file
 * and then accepts the dialog. The first problem found ends that run and is shown in the dialog,
 * which stays open. Periods are numbered from 1, and the lookup helpers at the end turn a number
 * into its widgets.
 */
#include "ui/BaseWidget/UpdateTimeDialog/UpdateTimeDialog.h"

#include "ui_UpdateTimeDialog.h"

#include "Common/UpdateTimeConfig.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

#include <QDebug>
#include <QPixmap>

namespace CorvexPlugin {

namespace {

const char *const ErrorObjectName = "TimeEditError";

QString configPath()
{
    return kalui::GetTargetPathFile(QStringLiteral("UpdateTimeConfig.xml"));
}

} // namespace

UpdateTimeDialog::UpdateTimeDialog(QWidget *parent)
    : kalui::BaseDialog(false, false, false, false, true, true, true, parent)
    , ui(new Ui::UpdateTimeDialog)
{
    ui->setupUi(getSetupUiWidget());
    // A failed read is only logged: the dialog still opens, and a later OK can write the file.
    if (!getUpdateTimeConfig())
        qDebug() << "UpdateTimeDialog::getUpdateTimeConfig failed! ";
    initUi();
    // Connected last, so ticking boxes while the stored list is loaded does not reach the slot;
    // initUi() sets the enabled states itself.
    initConnection();
}

UpdateTimeDialog::~UpdateTimeDialog()
{
    delete ui;
}

QVector<UpdateTimeConfigItem> UpdateTimeDialog::getTimePeriods() const
{
    return m_periods;
}

bool UpdateTimeDialog::getUpdateTimeConfig()
{
    m_periods.clear();
    return readUpdateTimeConfig(configPath(), m_periods);
}

void UpdateTimeDialog::initUi()
{
    setFixedSize(450, 450);
    setTitle(tr("UpdateTime"));
    setWindowTitle(tr("UpdateTimeConfig"));
    ui->labelText->clear();
    for (int period = 1; period <= 3; ++period) {
        for (QTimeEdit *edit : {startEdit(period), endEdit(period)}) {
            edit->setObjectName(QString());
            edit->setStyleSheet(QString());
        }
    }
    for (const UpdateTimeConfigItem &item : m_periods) {
        // The lookup helpers treat a number other than 1 or 2 as period 3, so a stored id of 0 or
        // 7 would otherwise overwrite the third period.
        if (item.id < 1 || item.id > 3)
            continue;
        periodBox(item.id)->setChecked(true);
        if (item.beginTime.isValid())
            startEdit(item.id)->setTime(item.beginTime);
        if (item.endTime.isValid())
            endEdit(item.id)->setTime(item.endTime);
    }
    for (int period = 1; period <= 3; ++period) {
        const bool enabled = periodBox(period)->isChecked();
        startEdit(period)->setEnabled(enabled);
        endEdit(period)->setEnabled(enabled);
    }
}

void UpdateTimeDialog::initConnection()
{
    for (int period = 1; period <= 3; ++period)
        CORVEX_CHECK_CONNECT(
            connect(periodBox(period), &QCheckBox::stateChanged, this, &UpdateTimeDialog::onCheckBoxStateChanged));
}

void UpdateTimeDialog::onConfirmClicked()
{
    // OK checks and saves first; only a saved list closes the dialog.
    emit signalConfirm();
    setUpdateTimeConfig();
}

void UpdateTimeDialog::onCheckBoxStateChanged(int state)
{
    for (int period = 1; period <= 3; ++period) {
        // The boxes share this slot and sender() tells which one changed, so it has an effect only
        // when called through a signal.
        if (sender() != periodBox(period))
            continue;
        startEdit(period)->setEnabled(state == Qt::Checked);
        endEdit(period)->setEnabled(state == Qt::Checked);
    }
}

// Example: 01:00-02:00 and 02:00-03:00 intersect, since 01:00 > 03:00 and 02:00 < 02:00 are both
// false.
bool UpdateTimeDialog::intersects(const UpdateTimeConfigItem &a, const UpdateTimeConfigItem &b)
{
    // Both ends belong to a period, so periods that share an end point intersect.
    return !(a.beginTime > b.endTime || a.endTime < b.beginTime);
}

void UpdateTimeDialog::setUpdateTimeConfig()
{
    m_periods.clear();
    for (int period = 1; period <= 3; ++period) {
        if (!periodBox(period)->isChecked())
            continue;
        const UpdateTimeConfigItem item{period, startEdit(period)->time(), endEdit(period)->time()};
        // Equal times are refused too, and 23:00 to 01:00 fails because QTime carries no date.
        if (item.beginTime >= item.endTime) {
            showTimeError(Period1Order + period - 1);
            return;
        }
        for (const UpdateTimeConfigItem &stored : m_periods) {
            if (intersects(stored, item)) {
                // Stored periods are in ascending number, so for period 3 a clash with period 1 is
                // reported before one with period 2.
                showTimeError(period == 2 ? Periods12Overlap : stored.id == 1 ? Periods13Overlap : Periods23Overlap);
                return;
            }
        }
        m_periods.append(item);
    }
    // With no box ticked the list is empty, passes the checks and is written as an empty list.
    if (!saveUpdateTimeConfig()) {
        showTimeError(SaveFailed);
        return;
    }
    accept();
}

bool UpdateTimeDialog::saveUpdateTimeConfig()
{
    return writeUpdateTimeConfig(configPath(), m_periods);
}

void UpdateTimeDialog::showTimeError(int error)
{
    ui->labelIcon->setPixmap(
        QPixmap(QStringLiteral(":/CommonSkin/Title/Images/Public/Control/Title/systeminfo_click.png")));
    // Indexed by TimeError, so the rows must keep the enum's order; 0 fills an unused place. Error
    // 4 gives {1, 3} and marks the edits of periods 1 and 3. SaveFailed has no row, hence the
    // bound in the next test.
    static const int marked[][2] = {{1, 0}, {2, 0}, {3, 0}, {1, 2}, {1, 3}, {2, 3}};
    if (error < SaveFailed) {
        for (int period : marked[error]) {
            if (period == 0)
                continue;
            markEdit(startEdit(period));
            markEdit(endEdit(period));
        }
    }
    QString message;
    if (error <= Period3Order)
        message = tr("Start time cannot be greater than end time!");
    else if (error < SaveFailed)
        message = tr("Time period cannot have intersection!");
    else
        message = tr("Failed to save the upgrade time; the previous setting is kept.");
    ui->labelText->setText(message);
    ui->ErrorTipWidget->show();
}

void UpdateTimeDialog::markEdit(QTimeEdit *edit)
{
    // The name is what a style rule can select on, and Qt does not restyle a widget just because
    // its name changes, so the sheet is set after it.
    edit->setObjectName(QString::fromLatin1(ErrorObjectName));
    edit->setStyleSheet(QString());
}

QTimeEdit *UpdateTimeDialog::startEdit(int period) const
{
    // Start edits have the odd numbers and end edits the even ones: period 2 uses timeEdit_3 and
    // timeEdit_4.
    return period == 1 ? ui->timeEdit_1 : period == 2 ? ui->timeEdit_3 : ui->timeEdit_5;
}

QTimeEdit *UpdateTimeDialog::endEdit(int period) const
{
    return period == 1 ? ui->timeEdit_2 : period == 2 ? ui->timeEdit_4 : ui->timeEdit_6;
}

QCheckBox *UpdateTimeDialog::periodBox(int period) const
{
    return period == 1 ? ui->checkBox : period == 2 ? ui->checkBox_1 : ui->checkBox_2;
}

} // namespace CorvexPlugin
