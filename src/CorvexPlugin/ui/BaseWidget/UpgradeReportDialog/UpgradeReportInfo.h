#pragma once

#include <QMetaType>
#include <QString>

namespace CorvexPlugin {

// One device's line of the upgrade report. A negative errorCode with succeeded false means "not upgraded", which is
// also what a row says until a stored result is filled in.
struct UpgradeReportInfo
{
    int id = -1;
    QString ip;
    int port = -1;
    QString deviceModel;
    QString softwareVersion;
    bool succeeded = false;
    int errorCode = -1;
};

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::UpgradeReportInfo)
