#include "QuarnFuncModel.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"

#include "kalui/IpStandardItem.h"
#include "kalui/IpTools.h"

namespace CorvexPlugin {

namespace {

const QColor kTextColour("#666666");

QString padded(const char *format, int value)
{
    return QString::asprintf(format, value);
}

} // namespace

QuarnFuncModel::QuarnFuncModel(QObject *parent)
    : QStandardItemModel(0, ColumnCount, parent)
{
    const QStringList headers = {QString(),
                                 tr("ID"),
                                 tr("Device Type"),
                                 tr("Activate"),
                                 tr("IPv4 Address"),
                                 tr("Port"),
                                 tr("Soft Vision"),
                                 tr("IPv4 GateWay"),
                                 tr("HttpPort"),
                                 tr("Serial Number"),
                                 tr("IPv4 Mask"),
                                 tr("MAC"),
                                 tr("Channel NO"),
                                 tr("DSP Vision"),
                                 tr("Start Time"),
                                 tr("IPv6 Address"),
                                 tr("IPv6 GateWay"),
                                 tr("IPv6 Prefix Length"),
                                 tr("Is Support IPv6"),
                                 tr("Is Support Mod IPv6"),
                                 tr("Is Support DHCP"),
                                 tr("IPv4 DHCP")};
    for (int column = 0; column < ColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, QVariant(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
        if (column > 0)
            setHeaderData(column, Qt::Horizontal, headers[column], Qt::DisplayRole);
    }
    setHeaderData(0, Qt::Horizontal, tr(""), Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, Qt::UserRole + 130);
}

QuarnFuncModel::~QuarnFuncModel() = default;

void QuarnFuncModel::addDevice(const QUARN_DEVICE_INFO_V40 *record)
{
    if (!record)
        return;
    const int row = rowCount();
    QList<QStandardItem *> items;
    for (int column = 0; column < ColumnCount; ++column) {
        auto *item = new QStandardItem;
        item->setForeground(kTextColour);
        items.append(item);
    }
    items[CheckColumn]->setCheckable(true);
    items[CheckColumn]->setCheckState(Qt::Unchecked);
    items[IdColumn]->setText(padded("%03d", row + 1));
    appendRow(items);
    writeCells(row, *record, true);
}

void QuarnFuncModel::removeDevice(const QUARN_DEVICE_INFO_V40 *record)
{
    if (!record)
        return;
    const int row = rowOf(quarnText(record->serialNumber), quarnText(record->macAddress));
    if (row >= 0)
        removeRow(row);
    renumberFrom(row < 0 ? 0 : row);
}

void QuarnFuncModel::updateDevice(const QUARN_DEVICE_INFO_V40 *record)
{
    if (!record)
        return;
    const int row = rowOf(quarnText(record->serialNumber), quarnText(record->macAddress));
    if (row >= 0)
        writeCells(row, *record, false);
}

int QuarnFuncModel::rowOf(const QString &serial, const QString &mac) const
{
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem *serialItem = item(row, SerialColumn);
        const QStandardItem *macItem = item(row, MacColumn);
        if (serialItem && macItem && serialItem->text() == serial && macItem->text() == mac)
            return row;
    }
    return -1;
}

void QuarnFuncModel::renumberFrom(int row)
{
    for (int r = row; r < rowCount(); ++r)
        setText(r, IdColumn, padded("%03d", r + 1));
}

void QuarnFuncModel::setText(int row, int column, const QString &text)
{
    if (QStandardItem *cell = item(row, column))
        cell->setText(text);
}

void QuarnFuncModel::setAddress(int row, int column, const QString &text, bool newRow)
{
    if (newRow) {
        auto *cell = new kalui::IpStandardItem(text);
        cell->setForeground(kTextColour);
        setItem(row, column, cell);
    } else {
        setText(row, column, text);
    }
    item(row, column)->setData(kalui::IPToFullString(text), AddressSortRole);
}

void QuarnFuncModel::writeCells(int row, const QUARN_DEVICE_INFO_V40 &r, bool newRow)
{
    const QString yes = tr("Yes");
    const QString no = tr("No");
    setText(row, 2, quarnText(r.description));
    QStandardItem *activate = item(row, ActivateColumn);
    activate->setText(r.notActivated ? tr("Not activated") : tr("Activated"));
    activate->setForeground(r.notActivated ? QColor(Qt::red) : kTextColour);
    activate->setData(r.notActivated ? 1 : 0, NotActivatedRole);
    setAddress(row, IpColumn, quarnText(r.ipv4Address), newRow);
    setText(row, PortColumn, padded("%5d", r.port));
    setText(row, 6, quarnText(r.softwareVersion));
    setText(row, HttpPortColumn, r.httpPort >= 1 ? QString::number(r.httpPort) : tr("N/A"));
    setText(row, SerialColumn, quarnText(r.serialNumber));
    setAddress(row, MaskColumn, quarnText(r.ipv4SubnetMask), newRow);
    setText(row, MacColumn, quarnText(r.macAddress));
    setText(row, 12, padded("%2d", r.channelCount));
    setText(row, 13, quarnText(r.dspVersion));
    setText(row, 14, quarnText(r.startTime));
    if (r.ipv6State == 1) {
        const QString gateway = quarnText(r.ipv4Gateway);
        setAddress(row, GatewayColumn, gateway.isEmpty() ? QStringLiteral("0.0.0.0") : gateway, newRow);
        setText(row, 15, quarnText(r.ipv6Address));
        setText(row, 16, quarnText(r.ipv6Gateway));
        setText(row, 17, padded("%2d", r.ipv6PrefixLength));
    } else if (r.ipv6State == 0) {
        for (int column : {int(GatewayColumn), 15, 16, 17})
            setText(row, column, tr(""));
    }
    if (!(r.supportFlags & 0x01))
        setText(row, 18, no);
    else if (r.ipv6State & 0x01)
        setText(row, 18, yes);
    setText(row, 19, (r.supportFlags & 0x02) ? yes : no);
    setText(row, 20, (r.supportFlags & 0x04) ? yes : no);
    setText(row, 21, r.dhcpEnabled == 1 ? tr("ON") : tr("OFF"));
}

} // namespace CorvexPlugin
