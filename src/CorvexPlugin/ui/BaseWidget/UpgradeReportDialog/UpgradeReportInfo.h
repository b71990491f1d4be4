#pragma once

#include <QMetaType>
#include <QString>

namespace CorvexPlugin {

// One device's line of the upgrade report. A negative errorCode with succeeded false means "not upgraded".
struct UpgradeReportInfo
{
    int id = -1;
    QString ip;
    int port = -1;
    QString deviceModel;
    QString softwareVersion;
    bool succeeded = true;
    int errorCode = 0;
};

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::UpgradeReportInfo)
