/*
 * Keeps one table row per device with its port list and the outcome of the last port check.
 * DeviceIdRole has two uses here: in column 0 it holds the device id by which rowOf finds the row,
 * in column 2 the plain comma-separated ports that the edit form starts from. Check results and
 * edits both replace that plain list, while the visible state text is written by onCheckPort alone
 * once the row exists.
 */
#include "ui/CorvexFunctions/PortModel.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/CorvexFunctions/CheckTableItems.h"

#include "kalui/ItemDataRole.h"

#include <QPixmap>
#include <QStandardItem>
#include <QStringList>

namespace CorvexPlugin {

PortModel::PortModel()
{
    initHeader();
}

PortModel::~PortModel() = default;

void PortModel::initHeader()
{
    CheckTableItems::setHeaders(this, {tr("IP Address"), tr("Port"), tr("Port State"), tr("Port Operation")});
}

QString PortModel::joinPorts(const QVector<int> &ports)
{
    QStringList texts;
    for (int port : ports)
        texts << QString::number(port);
    return texts.join(QLatin1Char(','));
}

void PortModel::addDevices(const QVector<DeviceInfo> &devices)
{
    for (const DeviceInfo &device : devices)
        addDevice(device);
}

void PortModel::addDevice(const DeviceInfo &device)
{
    QStandardItem *address = CheckTableItems::plainItem(device.ip);
    address->setData(device.id, CheckTableItems::DeviceIdRole);
    QStandardItem *state = CheckTableItems::plainItem(tr("Not detected"));
    state->setToolTip(tr("Port in the [ ] indicates the port is abnormal."));
    state->setData(joinPorts(device.devicePort), CheckTableItems::DeviceIdRole);
    QStandardItem *operation = CheckTableItems::plainItem(QString());
    // The two button roles match those that PortCheckWidget::onConfigPort tests: Role1 means
    // refresh, Role2 edit. Swapping them here would swap the actions.
    operation->setData(QPixmap(QStringLiteral(":/CorvexFunc/Image/Corvex/ic_refresh_nor.png")),
                       kalui::PixmapButtonRole1);
    operation->setData(tr("Refresh"), kalui::PixmapTextRole1);
    operation->setData(QPixmap(QStringLiteral(":/CorvexFunc/Image/Corvex/ic_edit_nor.png")), kalui::PixmapButtonRole2);
    operation->setData(tr("Edit"), kalui::PixmapTextRole2);
    appendRow({address, CheckTableItems::plainItem(QString::number(device.port)), state, operation});
}

void PortModel::clearModel()
{
    removeRows(0, rowCount());
}

// Gives the first row with this id, or -1 when there is none, for example when a result arrives
// after clearModel.
int PortModel::rowOf(int deviceId) const
{
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, 0)->data(CheckTableItems::DeviceIdRole).toInt() == deviceId)
            return row;
    }
    return -1;
}

void PortModel::onCheckPort(const DeviceInfo &device, const QString &failedPorts, const QString &workingPorts)
{
    if (device.devicePort.size() < 4)
        return;
    const QStringList failed = failedPorts.split(QLatin1Char(','), Qt::SkipEmptyParts);
    const QStringList working = workingPorts.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Failed and working ports must add up to four; any other total counts as an incomplete result
    // and leaves the row as it was.
    if (failed.size() + working.size() != 4)
        return;
    QStringList shown;
    for (int i = 0; i < 4; ++i)
        shown << QString::number(device.devicePort.at(i));
    // Taken before the brackets go in, because the edit form needs bare numbers. With ports
    // 80,443,554,8000 and "443" failed, the cell shows "80,[443],554,8000" while this list stays
    // without brackets.
    const QString plain = shown.join(QLatin1Char(','));
    for (const QString &port : failed) {
        for (QString &entry : shown) {
            // A bracketed entry no longer equals its port, so a port listed twice as failed is not
            // bracketed twice.
            if (entry == port)
                entry = QLatin1Char('[') + entry + QLatin1Char(']');
        }
    }
    const int row = rowOf(device.id);
    if (row < 0)
        return;
    item(row, 2)->setText(shown.join(QLatin1Char(',')));
    item(row, 2)->setData(plain, CheckTableItems::DeviceIdRole);
}

void PortModel::onConfigPort(int deviceId, const QVector<int> &ports)
{
    const int row = rowOf(deviceId);
    // Only the stored list changes; the visible text keeps the last outcome until the next
    // onCheckPort.
    if (row >= 0)
        item(row, 2)->setData(joinPorts(ports), CheckTableItems::DeviceIdRole);
}

} // namespace CorvexPlugin
