/*
 * Turns the work state of a device into table rows, one per channel, and keeps the same values as
 * ChannelStateInfo records. onAddChannelInformation walks the channel array and addChannel builds
 * the row, the record and the recording counts in one pass. Rows, records and counts belong
 * together, so clear resets all three. States are appended without looking for earlier rows, so a
 * new check needs a clear first, or a device's channels appear twice.
 */
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ChannelStatusWidgt/ChannelModel.h"

#include "Common/Device/DeviceInfo.h"
#include "controller/QuarnCommon/QuarnRecordMapping.h"
#include "ui/Common/PlainToolTip.h"
#include "ui/CorvexFunctions/CheckTableItems.h"

#include <QStandardItem>

#include <cstring>

namespace CorvexPlugin {

namespace {
// A client slot with exactly this text counts as free: it adds neither to the client number nor to
// the tooltip.
const char kUnusedClient[] = "0.0.0.0";
}

ChannelModel::ChannelModel()
{
    initHeader();
}

ChannelModel::~ChannelModel() = default;

void ChannelModel::initHeader()
{
    CheckTableItems::setHeaders(this,
                                {tr("IP Address"), tr("Port"), tr("Channel No"), tr("Signal"), tr("Record"),
                                 tr("Hardware Status"), tr("BitRate"), tr("Client Number"), tr("IPC Connection Number"),
                                 tr("Exceed Max. Connection")});
}

void ChannelModel::clear()
{
    removeRows(0, rowCount());
    m_channelStateList.clear();
    m_recordingCount = m_notRecordingCount = 0;
}

QString ChannelModel::formatBitRate(int bitsPerSecond)
{
    // The unit is picked before rounding: 1023 stays "1023 bps" and 1536 gives "1.50 Kbps", but
    // 1048575 is still below the Mbps limit and reads "1024.00 Kbps". The largest int gives "2.00
    // Gbps", and a negative value falls into this first branch.
    if (bitsPerSecond < 1024)
        return QString::number(bitsPerSecond) + QStringLiteral(" bps");
    if (bitsPerSecond < 1048576)
        return QString::number(bitsPerSecond / 1024.0, 'f', 2) + QStringLiteral(" Kbps");
    if (bitsPerSecond < 1073741824)
        return QString::number(bitsPerSecond / 1048576.0, 'f', 2) + QStringLiteral(" Mbps");
    return QString::number(bitsPerSecond / 1073741824.0, 'f', 2) + QStringLiteral(" Gbps");
}

QStandardItem *ChannelModel::stateItem(int value, int onValue, const QString &onText, int offValue,
                                       const QString &offText, int extraRole, QString &text)
{
    // The text parameter is also the result for the caller's record, and it must come in empty: a
    // value that matches neither state leaves it alone, and the cell then stays blank, without
    // sort value or extra role.
    if (value == onValue)
        text = onText;
    else if (value == offValue)
        text = offText;
    QStandardItem *item = CheckTableItems::plainItem(text);
    if (!text.isEmpty()) {
        // The sort value follows the meaning, not the raw number: a signalState of 0 is the "on"
        // value "Normal" and sorts as 1, whereas a recordState of 0 sorts as 0.
        item->setData(value == onValue ? 1 : 0, CheckTableItems::SortRole);
        item->setData(text, extraRole);
    }
    return item;
}

void ChannelModel::addChannel(const DeviceInfo &device, const OVRIN_CHANNELSTATE_V40 &channel)
{
    ChannelStateInfo info;
    info.ip = device.ip;
    info.port = device.port;
    info.channelNo = static_cast<int>(channel.channelNo);
    QList<QStandardItem *> row;
    // The cells must be added in the order of the ten headers in initHeader, since appendRow
    // places them by position.
    row << CheckTableItems::deviceItem(info.ip, device.id) << CheckTableItems::portItem(info.port, device.id)
        << CheckTableItems::numberItem(info.channelNo);
    row << stateItem(channel.signalState, 0, tr("Normal"), 1, tr("Signal Loss"), Qt::ToolTipRole, info.signalState);
    row << stateItem(channel.recordState, 1, tr("Recording"), 0, tr("No Recording"), CheckTableItems::StatusTextRole,
                     info.recordState);
    // A recordState other than 0 or 1 is counted on neither side, so the two counts can add up to
    // less than the number of rows.
    if (channel.recordState == 1)
        ++m_recordingCount;
    else if (channel.recordState == 0)
        ++m_notRecordingCount;
    row << stateItem(channel.hardwareState, 0, tr("Normal"), 1, tr("Abnormal"), CheckTableItems::StatusTextRole,
                     info.hardwareState);
    info.bitRate = formatBitRate(channel.bitRate);
    row << CheckTableItems::textItem(info.bitRate);

    // Each client address is read within its own field, whether or not the device ended it, and shown as serials
    // are: a line break or markup in one stays within its own line.
    QStringList clients;
    for (const OVRIN_CHANNEL_CLIENT &client : channel.clients) {
        const QByteArray address = quarnBytes(client.address);
        if (address != kUnusedClient)
            clients << quarnShown(address);
    }
    info.clientCount = clients.size();
    QStandardItem *clientItem = CheckTableItems::plainItem(QString::number(info.clientCount));
    clientItem->setData(info.clientCount, CheckTableItems::ClientCountRole);
    // The addresses, one a line.
    clientItem->setData(PlainToolTip::of(clients.join(QLatin1Char('\n'))), Qt::ToolTipRole);
    row << clientItem;

    info.ipcLinkCount = channel.ipcLinkCount;
    row << CheckTableItems::numberItem(info.ipcLinkCount);
    QStandardItem *exceed = CheckTableItems::plainItem(QString());
    // Values other than 0 and 1 leave the cell and the record's field without a text, as stateItem
    // does for unknown states.
    if (channel.exceedMaxLink == 1 || channel.exceedMaxLink == 0) {
        info.exceedMaxConnection = channel.exceedMaxLink == 1 ? tr("Yes") : tr("No");
        exceed->setText(info.exceedMaxConnection);
        exceed->setData(channel.exceedMaxLink == 1 ? 1 : 0, CheckTableItems::SortRole);
    }
    row << exceed;
    appendRow(row);
    // The list stays in order of arrival and does not follow a sort of the table, so a row number
    // is no index into it.
    m_channelStateList.append(info);
}

void ChannelModel::onAddChannelInformation(const DeviceInfo &device, const OVRIN_WORKSTATE_V40 &state)
{
    for (const OVRIN_CHANNELSTATE_V40 &channel : state.channels) {
        // Either number marks the end of the used entries, so the loop stops instead of skipping:
        // what follows in the array is not read. It also keeps 0xFFFFFFFF from becoming channel -1
        // in addChannel's cast to int.
        if (channel.channelNo == 0 || channel.channelNo == 0xFFFFFFFFu)
            break;
        addChannel(device, channel);
    }
}

} // namespace CorvexPlugin
