/*
 * Keeps the ping results as table rows and turns them into text lines. addDevice creates a row of
 * placeholder texts, and later results or errors overwrite columns 1 to 3 through setRowTexts.
 * Rows are found by the text of column 0, because sorting moves them and a row number does not
 * stay valid.
 */
#include "ui/CorvexFunctions/PingModel.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/CorvexFunctions/CheckTableItems.h"

#include <QStandardItem>

namespace CorvexPlugin {

PingModel::PingModel()
{
    initHeader();
}

PingModel::~PingModel() = default;

void PingModel::initHeader()
{
    CheckTableItems::setHeaders(
        this, {tr("IP Address"), tr("Lost packet number"), tr("Total packet number"), tr("Proportion")});
}

void PingModel::addDevices(const QVector<DeviceInfo> &devices)
{
    for (const DeviceInfo &device : devices)
        addDevice(device);
}

void PingModel::addDevice(const DeviceInfo &device)
{
    QStandardItem *address = CheckTableItems::plainItem(device.ip);
    address->setData(device.id, CheckTableItems::DeviceIdRole);
    // Every column gets an item, even before a result exists: getPingResult and setRowTexts use
    // item(row, column) without a null check.
    const QString pending = tr("To be detected");
    appendRow({address, CheckTableItems::plainItem(pending), CheckTableItems::plainItem(pending),
               CheckTableItems::plainItem(pending)});
}

void PingModel::clearModel()
{
    removeRows(0, rowCount());
}

QStringList PingModel::getPingResult() const
{
    QStringList lines;
    for (int row = 0; row < rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << item(row, column)->text();
        lines << cells.join(QLatin1Char(','));
    }
    return lines;
}

QString PingModel::proportionText(int lost, int total)
{
    // The cast comes before the division, as two ints would give 0 for any loss below 100%. With 1
    // lost of 8, p is 0.125 and the text "12.50%".
    const double p = total == 0 ? 0.0 : static_cast<double>(lost) / total;
    return QString::number(p * 100, 'f', 2) + QLatin1Char('%');
}

void PingModel::setRowTexts(const QString &address, const QStringList &texts, const QString &toolTip)
{
    // There is no break after a match, so devices that share an address all get the same result.
    // An address without a row changes nothing. The texts list must hold three entries, for
    // columns 1 to 3.
    for (int row = 0; row < rowCount(); ++row) {
        if (item(row, 0)->text() != address)
            continue;
        for (int column = 1; column <= 3; ++column) {
            item(row, column)->setText(texts.at(column - 1));
            item(row, column)->setToolTip(toolTip);
        }
    }
}

void PingModel::onShowResult(const DeviceInfo &device, int lost, int total)
{
    onShowResult(device.ip, lost, total);
}

void PingModel::onShowResult(const QString &address, int lost, int total)
{
    // The empty tooltip removes the error text that an earlier onShowError may have left on the
    // row.
    setRowTexts(address, {QString::number(lost), QString::number(total), proportionText(lost, total)}, QString());
}

void PingModel::onShowError(const DeviceInfo &device, const QString &error)
{
    const QString failed = tr("Detection failed");
    setRowTexts(device.ip, {failed, failed, failed}, error);
}

} // namespace CorvexPlugin
