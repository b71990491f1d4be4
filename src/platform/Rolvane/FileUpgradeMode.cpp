/*
 * Turns a list of device records into one UpgradeTask each, without a shared download. The lookup
 * is read while the tasks are built, so it has to be set before the manager starts.
 */
#include "FileUpgradeMode.h"

#include "UpgradeTask.h"

namespace Rolvane {

FileUpgradeMode::FileUpgradeMode(QObject *parent)
    : UpgradeMode(parent)
{
}

FileUpgradeMode::~FileUpgradeMode() = default;

void FileUpgradeMode::setDeviceInfo(const QVector<FileUpgradeInfo> &devices)
{
    m_devices = devices;
}

void FileUpgradeMode::setLocalLookup(const LocalLookup &lookup)
{
    m_lookup = lookup;
}

QVector<UpgradeTask *> FileUpgradeMode::takeTasks()
{
    QVector<UpgradeTask *> tasks;
    for (const FileUpgradeInfo &device : qAsConst(m_devices)) {
        DeviceOrder order = orderOf(device);
        order.filePath = device.filePath;
        order.moduleType = device.moduleType;
        order.moduleNumber = device.moduleNumber;
        UpgradeTask::LocalLookup lookup;
        if (device.filePath.isEmpty() && m_lookup) {
            // The task calls this on a worker thread, so it holds its own copies of the lookup and
            // the record.
            const LocalLookup find = m_lookup;
            lookup = [find, device] { return find(device); };
        }
        tasks.append(new UpgradeTask(order, nullptr, lookup));
    }
    // A later start must not run the same devices again.
    m_devices.clear();
    return tasks;
}

} // namespace Rolvane
