#pragma once

#include <QMetaType>
#include <QString>

namespace CorvexPlugin {

// One device's repair order: the firmware file to feed the device that asked from its boot loader.
struct UBootUpgradeInfo
{
    QString ip;
    QString filePath;
    int multicast = -1;
    QString mac; // "0a:1b:2c:3d:4e:5f"
};

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::UBootUpgradeInfo)
