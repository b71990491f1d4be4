#pragma once

#include <QMetaType>
#include <QTime>
#include <QVector>

namespace CorvexPlugin {

// One daily upgrade period: number 1 to 3 (0 when the file gives none) and its start and end, both inside it.
struct UpdateTimeConfigItem
{
    int id = 0;
    QTime beginTime;
    QTime endTime;
};

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::UpdateTimeConfigItem)
