/*
 * Lets the user tick discovered devices and type one user name and password for all of them. Rows
 * and ticks live in the model, while the login lives only in the two edits and is joined to each
 * record in getDeviceList(). checkInput() raises a message for the first thing that is wanting; a
 * tick or a click into the field concerned takes it away again.
 */
#include "ui/BaseWidget/AddIpcDialog/QuarnListWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/AddDeviceDialog/AddPageInputRules.h"
#include "ui/BaseWidget/AddDeviceDialog/FieldErrorDisplay.h"
#include "ui/BaseWidget/AddIpcDialog/IpcDeviceListModel.h"
#include "ui/BaseWidget/AddIpcDialog/IpcQuarnListModel.h"
#include "kalui/ShareTools.h"
#include "ui/Common/DeviceList/DeviceListView.h"
#include "ui_QuarnListWidget.h"

#include <QEvent>

namespace CorvexPlugin {

QuarnListWidget::QuarnListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::QuarnListWidget)
    , m_model(new IpcQuarnListModel(this))
    , m_view(new DeviceListView(this))
{
    ui->setupUi(this);
    m_view->setModel(m_model);
    ui->deviceListViewLayout->addWidget(m_view);

    AddPageInputRules::installUserNameRule(ui->usernameLineEdit);
    AddPageInputRules::installPasswordRule(ui->pswLineEdit);
    ui->usernameErrorFrame->hide();
    ui->pwdErrorFrame->hide();
    ui->frame_4->hide();
    // Both edits report their events to eventFilter() below, which clears a field's error on a
    // click.
    ui->usernameLineEdit->installEventFilter(this);
    ui->pswLineEdit->installEventFilter(this);
    CORVEX_CHECK_CONNECT(
        connect(m_model, &QStandardItemModel::itemChanged, this, &QuarnListWidget::onItemCheckChanged));
}

QuarnListWidget::~QuarnListWidget()
{
    delete ui;
}

void QuarnListWidget::setDeviceList(const QVector<DeviceInfo> &devices)
{
    m_model->setDeviceList(devices);
}

// Reads the login from the edits for each ticked row and does not check it; an empty login would
// be copied as it is, so checkInput() has to come first.
bool QuarnListWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (m_model->item(row, IpcDeviceListModel::CheckColumn)->checkState() != Qt::Checked)
            continue;
        DeviceInfo device = m_model->deviceAt(row);
        device.userName = ui->usernameLineEdit->text();
        device.password = ui->pswLineEdit->text();
        devices.append(device);
    }
    return true;
}

// Tests the selection, then the user name, then the password, and stops at the first failure, so
// one call raises at most one message.
bool QuarnListWidget::checkInput()
{
    if (m_model->checkedRows().isEmpty()) {
        ui->selectedErrorFrame->setText(tr("Please select a device at least."));
        ui->frame_4->show();
        return false;
    }
    // A null picture, passed because these fields have no status label either; hence the nullptr
    // in each FieldErrorDisplay of this page.
    const QPixmap noStatusPicture;
    if (ui->usernameLineEdit->text().isEmpty()) {
        FieldErrorDisplay(ui->usernameLineEdit, nullptr, ui->usernameErrorFrame)
            .show(tr("User name cannot be empty."), noStatusPicture);
        return false;
    }
    if (ui->pswLineEdit->text().isEmpty()) {
        FieldErrorDisplay(ui->pswLineEdit, nullptr, ui->pwdErrorFrame)
            .show(tr("Password cannot be empty."), noStatusPicture);
        return false;
    }
    return true;
}

// Covers both login fields and the selection message, whichever of them is showing.
void QuarnListWidget::resetTips()
{
    FieldErrorDisplay(ui->usernameLineEdit, nullptr, ui->usernameErrorFrame).reset();
    FieldErrorDisplay(ui->pswLineEdit, nullptr, ui->pwdErrorFrame).reset();
    ui->frame_4->hide();
}

// Empties the login only; rows and their ticks stay.
void QuarnListWidget::clearInput()
{
    ui->usernameLineEdit->clear();
    ui->pswLineEdit->clear();
}

void QuarnListWidget::onItemCheckChanged(QStandardItem *item)
{
    Q_UNUSED(item)
    if (!m_model->checkedRows().isEmpty())
        ui->frame_4->hide();
}

bool QuarnListWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Reacts to the mouse press alone, so reaching a field with the Tab key leaves its error in
    // place.
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == ui->usernameLineEdit)
            FieldErrorDisplay(ui->usernameLineEdit, nullptr, ui->usernameErrorFrame).clear();
        else if (watched == ui->pswLineEdit)
            FieldErrorDisplay(ui->pswLineEdit, nullptr, ui->pwdErrorFrame).clear();
    }
    // The press is passed on, so the edit still takes the focus and places its cursor.
    return QWidget::eventFilter(watched, event);
}

} // namespace CorvexPlugin
