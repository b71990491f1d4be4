/*
 * Lets the user tick devices from a table and returns the ticked ones with the login stored in the
 * model. The model holds rows and tick states, the view displays them, and this page adds the
 * "nothing selected" message, raised by checkInput() and taken away by the next tick.
 */
#include "ui/BaseWidget/AddIpcDialog/DeviceListWidget.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/BaseWidget/AddIpcDialog/IpcDeviceListModel.h"
#include "kalui/ShareTools.h"
#include "ui/Common/DeviceList/DeviceListView.h"
#include "ui_DeviceListWidget.h"

namespace CorvexPlugin {

DeviceListWidget::DeviceListWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::DeviceListWidget)
    , m_model(new IpcDeviceListModel(this))
    , m_view(new DeviceListView(this))
{
    ui->setupUi(this);
    m_view->setModel(m_model);
    ui->deviceListViewLayout->addWidget(m_view);
    ui->frame_4->hide();
    CORVEX_CHECK_CONNECT(
        connect(m_model, &QStandardItemModel::itemChanged, this, &DeviceListWidget::onItemCheckChanged));
}

DeviceListWidget::~DeviceListWidget()
{
    delete ui;
}

void DeviceListWidget::setDeviceList(const QVector<DeviceInfo> &devices)
{
    m_model->setDeviceList(devices);
}

bool DeviceListWidget::getDeviceList(QVector<DeviceInfo> &devices)
{
    // Walking backwards undoes the reversed delivery: a table A, B, C arrives as C, B, A, and with
    // A and C ticked the result is A, C.
    for (int row = m_model->rowCount() - 1; row >= 0; --row) {
        if (m_model->item(row, IpcDeviceListModel::CheckColumn)->checkState() == Qt::Checked)
            devices.append(m_model->deviceAt(row));
    }
    return true;
}

bool DeviceListWidget::checkInput()
{
    if (!m_model->checkedRows().isEmpty())
        return true;
    ui->selectedErrorFrame->setText(tr("Please select a device at least."));
    ui->frame_4->show();
    return false;
}

void DeviceListWidget::resetTips()
{
    ui->frame_4->hide();
}

// Runs for a change to any cell, so it looks at the whole table. It only hides the message;
// unticking the last row does not bring it back.
void DeviceListWidget::onItemCheckChanged(QStandardItem *item)
{
    Q_UNUSED(item)
    if (!m_model->checkedRows().isEmpty())
        ui->frame_4->hide();
}

} // namespace CorvexPlugin
