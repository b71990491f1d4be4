#pragma once

#include <QString>
#include <QTime>
#include <QVector>

namespace CorvexPlugin {

// One daily upgrade window of "UpdateTimeConfig.xml" as the upgrade-time dialog edits it.
struct UpdateTimeConfigItem
{
    int id = 0;
    QTime beginTime;
    QTime endTime;
};

// Every TimeConfig of the file in file order; a missing BeginTime or EndTime leaves that end null; a missing or
// unreadable file, or one without the root UpdateTimeConfig, gives an empty list.
QVector<UpdateTimeConfigItem> readUpdateTimeConfig(const QString &path);

} // namespace CorvexPlugin
