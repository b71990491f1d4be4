/*
 * Supplies the intercom platform settings, reading the environment on each call and falling back
 * to built-in defaults.
 */
#include "controller/BatchControl/InterComSettings.h"

#include "controller/BatchControl/InterComSettingsRecords.h"

#include <QRegularExpression>

namespace CorvexPlugin {

QString InterComSettings::platformHost()
{
    const QString host = qEnvironmentVariable("CORVEX_PLATFORM_HOST").trimmed();
    return host.isEmpty() ? QStringLiteral("dev.korrin-cloud.example") : host;
}

QString InterComSettings::platformIv()
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    const QString iv = qEnvironmentVariable("CORVEX_PLATFORM_IV").trimmed();
    // A malformed value is dropped without notice: 31 digits or a single upper-case letter is
    // enough to bring back the default.
    return hex.match(iv).hasMatch() ? iv : QStringLiteral("7c01e9a3b55d42f08e6b1d97c2a4f630");
}

} // namespace CorvexPlugin

QString struPlatformAccessCfg::defaultHostName()
{
    return CorvexPlugin::InterComSettings::platformHost();
}
