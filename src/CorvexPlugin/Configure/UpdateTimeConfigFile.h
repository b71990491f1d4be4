#pragma once

#include "Configure/UpdateTimeConfigItem.h"

#include <QString>
#include <QVector>

namespace CorvexPlugin {

// "UpdateTimeConfig.xml": the daily upgrade periods, read the same way by every reader.
class UpdateTimeConfigFile
{
public:
    // The file in the program's folder.
    static QString defaultPath();
    // Appends one item per TimeConfig in file order; false when the file cannot be loaded or has no root.
    static bool read(const QString &path, QVector<UpdateTimeConfigItem> &items);
    // Replaces the file whole (written to a temporary name first); false leaves the old file as it was.
    static bool write(const QString &path, const QVector<UpdateTimeConfigItem> &items);
};

} // namespace CorvexPlugin
