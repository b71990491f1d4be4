/*
 * Turns boot loader requests into table rows, with the device's MAC text as the key that keeps a
 * repeating caller from being listed twice. addDevice reads the request's fixed-size fields,
 * builds a full row of items and appends it ticked. The cells hold all that the panel later needs
 * to start a repair, the hidden columns included.
 */
#include "ui/BaseWidget/FixUpdateDialog/RepairModel.h"

#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/Common/PlainToolTip.h"

#include "kalui/IpStandardItem.h"
#include "kalui/IpTools.h"
#include "kalui/ItemDataRole.h"

#include <cstring>

namespace CorvexPlugin {

namespace {

// A NUL-terminated text field of the request, bounded by its size.
template <std::size_t N>
QString fieldText(const char (&field)[N])
{
    // strnlen stops at the array's end, so a field filled to its last byte without a terminator is
    // still read within bounds.
    return QString::fromUtf8(field, static_cast<int>(strnlen(field, N)));
}

} // namespace

RepairModel::RepairModel()
{
    initHeader();
}

void RepairModel::initHeader()
{
    setColumnCount(ColumnCount);
    // The order has to follow the Column enum, and the list needs one entry per column up to
    // ColumnCount, because the loop below indexes it without a check.
    const QStringList headers{QString(),
                              tr("ID"),
                              tr("Name"),
                              tr("IP Address"),
                              tr("Mac"),
                              tr("Device Serial No."),
                              tr("Upgrade State"),
                              tr("Download State"),
                              tr("Code"),
                              tr("Support Multi Cast"),
                              tr("Manual Config Path"),
                              tr("File Path")};
    for (int column = 0; column < ColumnCount; ++column) {
        setHeaderData(column, Qt::Horizontal, headers[column]);
        setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    }
    setHeaderData(CheckColumn, Qt::Horizontal, QString(), Qt::CheckStateRole);
    setHeaderData(CheckColumn, Qt::Horizontal, true, kalui::HeaderCheckBoxRole);
}

// Reads six bytes and writes them as lower-case pairs, so 0A 1B 2C 3D 4E 5F becomes
// 0a:1b:2c:3d:4e:5f. Duplicates, progress and results are matched on this exact text, so a change
// of format has to apply everywhere.
QString RepairModel::macText(const uint8_t *mac)
{
    return QString::asprintf("%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

bool RepairModel::addDevice(const UBootRequest &request)
{
    const QString mac = macText(request.mac);
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, MacColumn)->text() == mac)
            return false;
    }
    QString ip = fieldText(request.ip);
    // A device without an address is shown with a placeholder that the user can overwrite, the
    // address being the one editable cell.
    if (ip.isEmpty())
        ip = QStringLiteral("0.0.0.0");
    const QString code = fieldText(request.deviceCode);
    const bool manualPath = code.contains(QLatin1String("ZZZZZZZZZZZ"));
    const QBrush foreground(QColor(QStringLiteral("#666666")));

    QList<QStandardItem *> items;
    for (int column = 0; column < ColumnCount; ++column) {
        QStandardItem *cell = column == IpColumn ? new kalui::IpStandardItem(ip) : new QStandardItem;
        cell->setForeground(foreground);
        cell->setEditable(column == IpColumn);
        items << cell;
    }
    items[CheckColumn]->setCheckable(true);
    // Padded with zeros because the column sorts as text: 002 comes before 010, whereas 2 would
    // come after 10. The order holds up to 999.
    items[IdColumn]->setText(QString::asprintf("%03d", rowCount() + 1));
    items[NameColumn]->setText(fieldText(request.deviceName));
    items[IpColumn]->setData(kalui::IPToFullString(ip), FullWidthIpRole);
    items[MacColumn]->setText(mac);
    items[SerialColumn]->setText(quarnShown(quarnBytes(request.serialNumber)));
    for (int column : {MacColumn, SerialColumn})
        items[column]->setData(PlainToolTip::of(items[column]->text()), Qt::ToolTipRole);
    items[CodeColumn]->setText(code);
    items[MulticastColumn]->setText(request.multicast == 1 ? QStringLiteral("1") : QStringLiteral("0"));
    items[ManualPathColumn]->setText(manualPath ? tr("Yes, double click here") : tr("No"));
    items[ManualPathColumn]->setData(manualPath ? 1 : 0, ManualPathRole);
    appendRow(items);
    // Ticked once the row is in: the panel hears of the new ticked device through itemChanged.
    items[CheckColumn]->setCheckState(Qt::Checked);
    return true;
}

} // namespace CorvexPlugin
