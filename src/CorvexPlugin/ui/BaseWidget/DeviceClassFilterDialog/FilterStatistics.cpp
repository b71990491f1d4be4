/*
 * Answers each statistics request with one query on the shared database handler, which fills the
 * caller's map.
 */
#include "ui/BaseWidget/DeviceClassFilterDialog/FilterStatistics.h"

#include "Database/DatabaseHandler.h"

#include "kalui/TargetPath.h"

namespace CorvexPlugin {

namespace {
// Each query gets its handler here, so openDatabase has been called before the read, on repeated
// calls too.
DatabaseHandler *openedDatabase()
{
    DatabaseHandler *database = DatabaseHandler::instance();
    database->openDatabase(kalui::GetTargetPathFile(QStringLiteral("DeviceInfoDB.db")));
    return database;
}
} // namespace

void FilterStatistics::deviceClassCount(QMap<int, int> &counts)
{
    openedDatabase()->getDeviceClassCount(counts);
}

void FilterStatistics::deviceNameCount(QMap<QString, int> &counts)
{
    openedDatabase()->getDeviceNameCount(counts);
}

void FilterStatistics::softwareCount(const QString &deviceName, QMap<QString, int> &counts)
{
    openedDatabase()->getSoftwareCount(deviceName, counts);
}

} // namespace CorvexPlugin
