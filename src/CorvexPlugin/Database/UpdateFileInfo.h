#pragma once

#include <QDate>
#include <QString>

namespace CorvexPlugin {

// One row of UpdateFileInfo_Table (a known firmware package file), the texts in column order.
struct UpdateFileInfo
{
    QString firmWareCode;
    QString deviceType;
    QString deviceTypeIndex;
    QString devicePlatformIndex;
    QString departmentNo;
    QString languageType;
    QString property;
    QString firmWareVersion;
    QString frimWareBuildTime;
    QString customCode;
    QString updateType;
    QString codeVersion;
    QString flag;
    QString path;
    QDate packageDate; // build date from the package file name; not stored
};

} // namespace CorvexPlugin
