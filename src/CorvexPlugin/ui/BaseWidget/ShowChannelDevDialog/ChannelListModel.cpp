/*
 * Turns a list of channels into table rows and a row back into the data a preview needs.
 * setChannelInfos() replaces the rows and hides the device and channel number in roles of the
 * Operation cell, with the address in a role of the IP cell. channelInfoAt() reads those same
 * roles, so both methods must change together.
 */
#include "ui/BaseWidget/ShowChannelDevDialog/ChannelListModel.h"

#include "kalui/IpStandardItem.h"
#include "kalui/IpTools.h"
#include "kalui/ItemDataRole.h"
#include "Common/Device/PreviewChannelInfo.h"

#include <QPixmap>

namespace CorvexPlugin {

namespace {
// Role of the address as IPToFullString() writes it, kept beside the plain address in
// Qt::UserRole.
constexpr int kFullAddressRole = 3266;

QStandardItem *readOnly(QStandardItem *item)
{
    item->setEditable(false);
    return item;
}
} // namespace

ChannelListModel::ChannelListModel(QObject *parent)
    : QStandardItemModel(parent)
{
    initHeader();
}

void ChannelListModel::initHeader()
{
    // The columns must exist first, because QStandardItemModel refuses header data for a section
    // it does not have.
    insertColumns(0, ColumnCount);
    // The order has to follow the Column enum, since the loop uses the column number as index: 4
    // gives "Operation", 5 gives "Status".
    const QStringList headers = {tr("Device Type"),      tr("IP Address"), tr("Port"),
                                 tr("Software Version"), tr("Operation"),  tr("Status")};
    for (int column = 0; column < ColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        setHeaderData(column, Qt::Horizontal, headers.at(column), Qt::DisplayRole);
    }
}

void ChannelListModel::setChannelInfos(const QVector<PreviewChannelInfo> &channels)
{
    // Removes only the rows; clear() would take the columns and headers along.
    removeRows(0, rowCount());
    const QPixmap play(QStringLiteral(":/CorvexFunc/Image/Corvex/ic_play nor.png"));
    for (int row = 0; row < channels.size(); ++row) {
        const PreviewChannelInfo &channel = channels.at(row);
        auto *address = readOnly(new kalui::IpStandardItem(channel.ipAddress));
        address->setData(channel.ipAddress, Qt::UserRole);
        address->setData(kalui::IPToFullString(channel.ipAddress), kFullAddressRole);
        auto *operation = readOnly(new QStandardItem);
        // An offline channel gets an invalid QVariant, so its cell has the "Preview" text but no
        // image.
        operation->setData(channel.online ? QVariant(play) : QVariant(), kalui::PixmapButtonRole1);
        operation->setData(tr("Preview"), kalui::PixmapTextRole1);
        operation->setData(QVariant::fromValue(channel.deviceInfo), DeviceInfoRole);
        operation->setData(channel.channelNo, ChannelNoRole);
        // setItem() extends the model when the row does not exist yet and takes ownership of the
        // item.
        setItem(row, TypeColumn, readOnly(new QStandardItem));
        setItem(row, IpColumn, address);
        setItem(row, PortColumn, readOnly(new QStandardItem(QString::number(channel.port))));
        setItem(row, SoftwareColumn, readOnly(new QStandardItem));
        setItem(row, StatusColumn, readOnly(new QStandardItem(channel.online ? tr("Online") : tr("OffLine"))));
        setItem(row, OperationColumn, operation);
    }
}

PreviewChannelInfo ChannelListModel::channelInfoAt(int row) const
{
    PreviewChannelInfo channel;
    // A row outside the model gives a default-constructed entry instead of reading an invalid
    // index.
    if (row < 0 || row >= rowCount())
        return channel;
    channel.deviceInfo = index(row, OperationColumn).data(DeviceInfoRole).value<DeviceInfo>();
    // The address is read from the role it is stored in.
    channel.ipAddress = index(row, IpColumn).data(Qt::UserRole).toString();
    channel.channelNo = index(row, OperationColumn).data(ChannelNoRole).toInt();
    return channel;
}

} // namespace CorvexPlugin
