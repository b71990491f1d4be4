#include "QuarnFuncModel.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"

#include "kalui/IpStandardItem.h"
#include "kalui/IpTools.h"
#include "kalui/ShareTools.h"

#include <QSignalBlocker>

#include <algorithm>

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
    // However rows go (one device, a refresh, a caller's removeRows), their keys go with them.
    CORVEX_CHECK_CONNECT(connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                 [this](const QModelIndex &parent, int first, int last) {
                                     if (!parent.isValid())
                                         forgetRows(first, last);
                                 }));
    CORVEX_CHECK_CONNECT(connect(this, &QAbstractItemModel::modelReset, this, [this] { m_rows.clear(); }));
}

QuarnFuncModel::~QuarnFuncModel() = default;

void QuarnFuncModel::addDevice(const QUARN_DEVICE_INFO_V40 *record)
{
    if (!record)
        return;
    const QString key = quarnMacKey(*record);
    if (m_rows.contains(key)) {
        updateDevice(record);
        return;
    }
    QVector<QStandardItem *> cells(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column) {
        const bool address = column == IpColumn || column == MaskColumn
            || (column == GatewayColumn && record->ipv6State == 1);
        cells[column] = address ? new kalui::IpStandardItem : new QStandardItem;
        cells[column]->setForeground(kTextColour);
    }
    cells[CheckColumn]->setCheckable(true);
    cells[CheckColumn]->setCheckState(Qt::Unchecked);
    cells[IdColumn]->setText(padded("%03d", rowCount() + 1));
    cells[MacColumn]->setData(key, MacKeyRole);
    writeCells(cells, *record);
    m_rows.insert(key, cells[MacColumn]);
    appendRow(cells.toList());
}

void QuarnFuncModel::removeDevice(const QUARN_DEVICE_INFO_V40 *record)
{
    if (record)
        removeDevices({quarnMacKey(*record)});
}

void QuarnFuncModel::removeDevices(const QVector<QString> &macKeys)
{
    QVector<int> rows;
    for (const QString &key : macKeys) {
        const int row = rowOf(key);
        if (row >= 0)
            rows.append(row);
    }
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end(), std::greater<int>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Bottom up, each run of neighbouring rows in one removal.
    for (int i = 0; i < rows.size();) {
        int j = i + 1;
        while (j < rows.size() && rows[j] == rows[j - 1] - 1)
            ++j;
        removeRows(rows[j - 1], j - i);
        i = j;
    }
    renumberFrom(rows.last());
}

void QuarnFuncModel::updateDevice(const QUARN_DEVICE_INFO_V40 *record)
{
    if (!record)
        return;
    const int row = rowOf(quarnMacKey(*record));
    if (row < 0)
        return;
    QVector<QStandardItem *> cells(ColumnCount);
    for (int column = 0; column < ColumnCount; ++column)
        cells[column] = item(row, column);
    {
        // One change of the row for the views instead of one per cell.
        const QSignalBlocker quiet(this);
        writeCells(cells, *record);
    }
    emit dataChanged(index(row, 2), index(row, ColumnCount - 1));
    emit itemChanged(cells[ActivateColumn]);
}

void QuarnFuncModel::untickAll()
{
    if (rowCount() == 0)
        return;
    {
        const QSignalBlocker quiet(this);
        for (int row = 0; row < rowCount(); ++row)
            item(row, CheckColumn)->setCheckState(Qt::Unchecked);
    }
    emit dataChanged(index(0, CheckColumn), index(rowCount() - 1, CheckColumn), {Qt::CheckStateRole});
}

int QuarnFuncModel::rowOf(const QString &macKey) const
{
    const QStandardItem *cell = m_rows.value(macKey);
    return cell ? cell->row() : -1;
}

QString QuarnFuncModel::macKey(int row) const
{
    const QStandardItem *cell = item(row, MacColumn);
    return cell ? cell->data(MacKeyRole).toString() : QString();
}

void QuarnFuncModel::forgetRows(int first, int last)
{
    for (int row = first; row <= last; ++row)
        m_rows.remove(macKey(row));
}

void QuarnFuncModel::renumberFrom(int row)
{
    if (row >= rowCount())
        return;
    {
        const QSignalBlocker quiet(this);
        for (int r = row; r < rowCount(); ++r)
            item(r, IdColumn)->setText(padded("%03d", r + 1));
    }
    emit dataChanged(index(row, IdColumn), index(rowCount() - 1, IdColumn), {Qt::DisplayRole});
}

void QuarnFuncModel::writeCells(const QVector<QStandardItem *> &cells, const QUARN_DEVICE_INFO_V40 &r)
{
    const QString yes = tr("Yes");
    const QString no = tr("No");
    const auto setText = [&cells](int column, const QString &text) {
        if (cells[column])
            cells[column]->setText(text);
    };
    const auto setAddress = [&cells, &setText](int column, const QString &text) {
        setText(column, text);
        if (cells[column])
            cells[column]->setData(kalui::IPToFullString(text), AddressSortRole);
    };
    setText(2, quarnText(r.description));
    if (QStandardItem *activate = cells[ActivateColumn]) {
        activate->setText(r.notActivated ? tr("Not activated") : tr("Activated"));
        activate->setForeground(r.notActivated ? QColor(Qt::red) : kTextColour);
        activate->setData(r.notActivated ? 1 : 0, NotActivatedRole);
    }
    setAddress(IpColumn, quarnText(r.ipv4Address));
    setText(PortColumn, padded("%5d", r.port));
    setText(6, quarnText(r.softwareVersion));
    setText(HttpPortColumn, r.httpPort >= 1 ? QString::number(r.httpPort) : tr("N/A"));
    setText(SerialColumn, quarnText(r.serialNumber));
    setAddress(MaskColumn, quarnText(r.ipv4SubnetMask));
    setText(MacColumn, quarnText(r.macAddress));
    setText(12, padded("%2d", r.channelCount));
    setText(13, quarnText(r.dspVersion));
    setText(14, quarnText(r.startTime));
    if (r.ipv6State == 1) {
        const QString gateway = quarnText(r.ipv4Gateway);
        setAddress(GatewayColumn, gateway.isEmpty() ? QStringLiteral("0.0.0.0") : gateway);
        setText(15, quarnText(r.ipv6Address));
        setText(16, quarnText(r.ipv6Gateway));
        setText(17, padded("%2d", r.ipv6PrefixLength));
    } else if (r.ipv6State == 0) {
        for (int column : {int(GatewayColumn), 15, 16, 17})
            setText(column, tr(""));
    }
    if (!(r.supportFlags & 0x01))
        setText(18, no);
    else if (r.ipv6State & 0x01)
        setText(18, yes);
    setText(19, (r.supportFlags & 0x02) ? yes : no);
    setText(20, (r.supportFlags & 0x04) ? yes : no);
    setText(21, r.dhcpEnabled == 1 ? tr("ON") : tr("OFF"));
}

} // namespace CorvexPlugin
