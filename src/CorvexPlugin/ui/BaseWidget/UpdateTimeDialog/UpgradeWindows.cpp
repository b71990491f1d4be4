/*
 * Converts the configured upgrade periods to the engine's type, keeping their order and dropping
 * their numbers. Reading a file goes through the same filter as a list already in memory.
 */
#include "ui/BaseWidget/UpdateTimeDialog/UpgradeWindows.h"

#include "Configure/UpdateTimeConfigFile.h"

#include <QDebug>

namespace CorvexPlugin {

QVector<Vornith::ThreadManager::UpgradePeriodTime> UpgradeWindows::toPeriods(const QVector<UpdateTimeConfigItem> &items)
{
    QVector<Vornith::ThreadManager::UpgradePeriodTime> periods;
    for (const UpdateTimeConfigItem &item : items) {
        // Equal times are dropped as well, and so is 23:00 to 01:00, because QTime compares
        // without a date.
        if (!item.beginTime.isValid() || !item.endTime.isValid() || item.beginTime >= item.endTime) {
            qDebug() << "upgrade window" << item.id << "left out:" << item.beginTime << item.endTime;
            continue;
        }
        periods.append({item.beginTime, item.endTime});
    }
    return periods;
}

QVector<Vornith::ThreadManager::UpgradePeriodTime> UpgradeWindows::readPeriods(const QString &path)
{
    QVector<UpdateTimeConfigItem> items;
    UpdateTimeConfigFile::read(path, items);
    return toPeriods(items);
}

} // namespace CorvexPlugin
