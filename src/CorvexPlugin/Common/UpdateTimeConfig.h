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
// The same, appending to items; false when the file cannot be loaded or has no root UpdateTimeConfig.
bool readUpdateTimeConfig(const QString &path, QVector<UpdateTimeConfigItem> &items);
// Replaces the file whole, written to a temporary name first: false leaves the old file as it was.
bool writeUpdateTimeConfig(const QString &path, const QVector<UpdateTimeConfigItem> &items);

} // namespace CorvexPlugin
