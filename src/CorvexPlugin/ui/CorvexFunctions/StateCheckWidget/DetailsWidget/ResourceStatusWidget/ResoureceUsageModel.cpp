/*
 * Adds one row per received work state and counts the devices by state. The table itself is the
 * store: deviceStateMap reads ids and texts back from the items, so the column order and item
 * roles used when adding must match those used when reading.
 */
#include "ui/CorvexFunctions/StateCheckWidget/DetailsWidget/ResourceStatusWidget/ResoureceUsageModel.h"

#include "Common/Device/DeviceInfo.h"
#include "ui/CorvexFunctions/CheckTableItems.h"

#include <QMutexLocker>

namespace CorvexPlugin {

ResoureceUsageModel::ResoureceUsageModel()
{
    initHeader();
}

ResoureceUsageModel::~ResoureceUsageModel() = default;

void ResoureceUsageModel::initHeader()
{
    CheckTableItems::setHeaders(this, {tr("IP Address"), tr("Port"), tr("Device State")});
}

void ResoureceUsageModel::clear()
{
    // Takes out the rows but keeps the headers, which are set only in the constructor.
    removeRows(0, rowCount());
    m_hardwareErrorCount = m_cpuAbnormalCount = m_normalCount = m_deviceCount = 0;
}

void ResoureceUsageModel::onAddResourceInformation(const DeviceInfo &device, const OVRIN_WORKSTATE_V40 &state)
{
    QMutexLocker locker(&m_mutex);
    ++m_deviceCount;
    QString text;
    switch (state.deviceState) {
    case OVRIN_DEVICE_NORMAL:
        text = tr("Normal");
        ++m_normalCount;
        break;
    case OVRIN_DEVICE_CPU_ABNORMAL:
        text = tr("CPU Abnormal");
        ++m_cpuAbnormalCount;
        break;
    case OVRIN_DEVICE_HARDWARE_ERROR:
        text = tr("Hardware error");
        ++m_hardwareErrorCount;
        break;
    // Any other state leaves the text empty and counts only as a device: one normal, one CPU
    // abnormal and one other give a device count of 3 and state counts adding up to 2.
    default:
        break;
    }
    QStandardItem *stateItem = CheckTableItems::textItem(text);
    // The address and port items are given the id when built; the state item gets it here, so it
    // can also be traced to its device.
    stateItem->setData(device.id, CheckTableItems::DeviceIdRole);
    appendRow({CheckTableItems::deviceItem(device.ip, device.id), CheckTableItems::portItem(device.port, device.id),
               stateItem});
}

QMap<int, QString> ResoureceUsageModel::deviceStateMap() const
{
    QMap<int, QString> map;
    for (int row = 0; row < rowCount(); ++row) {
        // The id is taken from the address item in column 0 and the text from column 2.
        const int id = item(row, 0)->data(CheckTableItems::DeviceIdRole).toInt();
        if (!map.contains(id))
            map.insert(id, item(row, 2)->data(CheckTableItems::SortRole).toString());
    }
    return map;
}

} // namespace CorvexPlugin
