#pragma once

#include "Configure/UpdateTimeConfigItem.h"

#include "Vornith/ThreadManager.h"

#include <QString>

namespace CorvexPlugin {

// Turns the periods of "UpdateTimeConfig.xml" into the engine's upgrade windows.
class UpgradeWindows
{
public:
    // A period with an invalid time, or whose start is not before its end, is left out (and logged): the engine's
    // check never holds such a window, and the dialog never writes one.
    static QVector<Vornith::ThreadManager::UpgradePeriodTime> toPeriods(const QVector<UpdateTimeConfigItem> &items);
    // The windows of the file; none when it cannot be read.
    static QVector<Vornith::ThreadManager::UpgradePeriodTime> readPeriods(const QString &path);
};

} // namespace CorvexPlugin
