#pragma once

#include <QMap>
#include <QString>

namespace CorvexPlugin {

// The device-database statistics the filter panels show, read on the GUI thread from the database in
// the program folder (opened on first use). A database that cannot be opened or read gives no entries.
namespace FilterStatistics {

void deviceClassCount(QMap<int, int> &counts);
void deviceNameCount(QMap<QString, int> &counts);
void softwareCount(const QString &deviceName, QMap<QString, int> &counts);

} // namespace FilterStatistics

} // namespace CorvexPlugin
