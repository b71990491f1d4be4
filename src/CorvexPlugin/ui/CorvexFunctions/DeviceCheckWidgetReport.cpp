// The device-check report: five CSV sections built from what the pages hold.
#include "ui/CorvexFunctions/DeviceCheckWidget.h"

#include "Public/Csv/CSVController.h"
#include "Public/Csv/CsvFileWriter.h"
#include "ui/CorvexFunctions/NetworkCheckWidget.h"
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DetailsWidget.h"

#include "kalui/TextConvert.h"

namespace CorvexPlugin {

namespace {

// Appends one CSV row, joined from its fields and converted from Unicode. No line end is added
// here.
void appendLine(std::vector<std::string> &lines, const QStringList &fields)
{
    lines.push_back(kalui::ConvertFromUnicode(CsvFileWriter::joinFields(fields)).toStdString());
}

} // namespace

void DeviceCheckWidget::buildDeviceInformation(std::vector<std::string> &lines)
{
    appendLine(lines, {tr("Device Information")});
    appendLine(lines, {tr("Device Name"), tr("IP Address"), tr("Port"), tr("Software Version"), tr("Serial No")});
    // One row per selected device, taken from m_devices, so this section is filled even when no
    // check has been run.
    for (const DeviceInfo &device : qAsConst(m_devices))
        appendLine(lines,
                   {device.deviceName, device.ip, QString::number(device.port), device.software, device.serialNo});
}

void DeviceCheckWidget::buildResourceState(std::vector<std::string> &lines)
{
    appendLine(lines, {tr("Resource State")});
    appendLine(lines, {tr("IP Address"), tr("Port"), tr("Device State")});
    // Keyed by device id, which is how the states are matched to the devices below.
    const QMap<int, QString> states = m_details->resourceStateMap();
    for (const DeviceInfo &device : qAsConst(m_devices)) {
        QStringList row{device.ip, QString::number(device.port)};
        // A device without a result keeps its row, with address and port but no state cell, so the
        // section still lists the whole selection.
        if (states.contains(device.id))
            row << states.value(device.id);
        appendLine(lines, row);
    }
}

void DeviceCheckWidget::buildDiskState(std::vector<std::string> &lines)
{
    appendLine(lines, {tr("Disk State")});
    appendLine(lines, {tr("IP Address"), tr("Port"), tr("Disk No."), tr("Volume"), tr("Free Space"), tr("Disk State")});
    // One row per disk rather than per device: a device with three entries in the list appears
    // three times, and one with none is absent.
    for (const HddStateInfo &disk : m_details->hddStateList())
        appendLine(lines,
                   {disk.ip, QString::number(disk.port), QString::number(disk.hddNo), disk.capacity, disk.freeSpace,
                    disk.status});
}

void DeviceCheckWidget::buildChannelState(std::vector<std::string> &lines)
{
    appendLine(lines, {tr("Channel State")});
    appendLine(lines,
               {tr("IP Address"), tr("Port"), tr("Channel No."), tr("Signal"), tr("Record"), tr("Hardware"),
                tr("Bit Rate"), tr("Client Number"), tr("IPC Number"), tr("Exceed Max Number")});
    // The ten values have to stay in the order of the ten headings above, as nothing but position
    // ties them together.
    for (const ChannelStateInfo &channel : m_details->channelStateList())
        appendLine(lines,
                   {channel.ip, QString::number(channel.port), QString::number(channel.channelNo), channel.signalState,
                    channel.recordState, channel.hardwareState, channel.bitRate, QString::number(channel.clientCount),
                    QString::number(channel.ipcLinkCount), channel.exceedMaxConnection});
}

void DeviceCheckWidget::buildNetworkState(std::vector<std::string> &lines)
{
    appendLine(lines, {tr("Network State")});
    appendLine(lines, {tr("IP Address"), tr("Lost Package Number"), tr("Total Package Number"), tr("Proportion")});
    // The page's rows are already "address,lost,total,proportion" of plain numbers and texts.
    for (const QString &row : m_networkPage->getPingResult())
        lines.push_back(kalui::ConvertFromUnicode(row).toStdString());
}

// Puts the five sections in their fixed order with an empty line between neighbours. The data is
// read from the widgets at the time of the call, so a disk or channel list that is empty leaves
// just the section's title and headings.
std::vector<std::string> DeviceCheckWidget::buildReport()
{
    std::vector<std::string> lines;
    buildDeviceInformation(lines);
    lines.emplace_back();
    buildResourceState(lines);
    lines.emplace_back();
    buildDiskState(lines);
    lines.emplace_back();
    buildChannelState(lines);
    lines.emplace_back();
    buildNetworkState(lines);
    return lines;
}

bool DeviceCheckWidget::writeReport(const QString &path)
{
    CSVController writer(this);
    // The report is built in full before exportReport is called with it.
    const bool written = writer.exportReport(path, buildReport());
    setCheckInfoVisible(true);
    if (written)
        setResultState(tr("Export Report Complete"), true);
    else
        setResultState(writer.errorText(), false);
    // Takes back what showRunning locked, after success and failure alike. No signalFinish follows
    // an export, so the tabs, the button and m_checking have to be restored here.
    setConfirmButtonText(tr("Export Report"));
    setConfirmButtonEnabled(true);
    setOtherTabsEnabled(true);
    m_checking = false;
    return true;
}

} // namespace CorvexPlugin
