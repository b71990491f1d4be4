/*
 * Turns a device's disk configuration into table rows, report entries and counts by state. Each
 * accepted disk is added to all three in the same loop pass, so they stay in step, and clear
 * resets them together. Results accumulate over devices until then.
 */
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/DiskStatusWidget/HDDModel.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/CorvexFunctions/CheckTableItems.h"

#include <QMutexLocker>

#include <algorithm>

namespace CorvexPlugin {

HDDModel::HDDModel()
{
    initHeader();
}

HDDModel::~HDDModel() = default;

void HDDModel::initHeader()
{
    CheckTableItems::setHeaders(
        this, {tr("IP Address"), tr("Port"), tr("HDD No."), tr("Capacity"), tr("Free Space"), tr("Status")});
}

void HDDModel::clear()
{
    // Removing the rows leaves the column headers in place, so initHeader need not run again.
    removeRows(0, rowCount());
    m_hddStateList.clear();
    m_normalCount = m_unformattedCount = m_exceptionCount = m_otherCount = 0;
}

QString HDDModel::formatCapacity(int megabytes)
{
    // The divisors are floating point to keep the fraction: 2621440 gives "2.50 TB", where integer
    // division would give 2.
    if (megabytes > 1048576)
        return QString::number(megabytes / 1048576.0, 'f', 2) + QStringLiteral(" TB");
    return QString::number(megabytes / 1024.0, 'f', 2) + QStringLiteral(" GB");
}

// Counts the disk as well as naming its state, so it must be called exactly once per row; a second
// call for display would count the disk twice.
QString HDDModel::statusText(int status)
{
    switch (status) {
    case OVRIN_DISK_NORMAL:
        ++m_normalCount;
        return tr("Normal");
    case OVRIN_DISK_UNFORMATTED:
        ++m_unformattedCount;
        return tr("Unformat");
    case OVRIN_DISK_ABNORMAL:
        ++m_exceptionCount;
        return tr("Exception");
    default:
        ++m_otherCount;
        return tr("Other state");
    }
}

void HDDModel::onAddHddInformation(const DeviceInfo &device, const OVRIN_HDCFG_V50 &config)
{
    QMutexLocker locker(&m_mutex);
    // The count comes from the device: never read past the entries the record has room for.
    const uint32_t count = std::min<uint32_t>(config.diskCount, OVRIN_MAX_DISKS);
    for (uint32_t i = 0; i < count; ++i) {
        const OVRIN_SINGLE_HD &disk = config.disks[i];
        // A slot with neither state nor capacity gets no row and is not counted.
        if (disk.status == 0 && disk.capacity == 0)
            continue;
        HddStateInfo info;
        info.ip = device.ip;
        info.port = device.port;
        // The number is the slot position plus one, not a running count: with slots 0 and 2 filled
        // and slot 1 skipped, the disks are 1 and 3.
        info.hddNo = static_cast<int>(i) + 1;
        info.capacity = formatCapacity(disk.capacity);
        info.freeSpace = formatCapacity(disk.freeSpace);
        info.status = statusText(disk.status);
        QList<QStandardItem *> row;
        row << CheckTableItems::deviceItem(info.ip, device.id) << CheckTableItems::portItem(info.port, device.id)
            << CheckTableItems::numberItem(info.hddNo) << CheckTableItems::textItem(info.capacity)
            << CheckTableItems::textItem(info.freeSpace) << CheckTableItems::textItem(info.status);
        appendRow(row);
        m_hddStateList.append(info);
    }
}

} // namespace CorvexPlugin
