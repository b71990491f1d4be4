#pragma once

#include "Common/Device/DeviceInfo.h"

#include <QMetaType>
#include <QString>

namespace CorvexPlugin {

// One channel that can be played live: the device to log in to (for a recorder's IP channel, the
// recorder), the address and port shown for the channel, whether it is online, and the channel number
// given to the live view.
struct PreviewChannelInfo
{
    DeviceInfo deviceInfo;
    QString ipAddress;
    int port = 0;
    bool online = false;
    int channelNo = 0;
};

} // namespace CorvexPlugin

Q_DECLARE_METATYPE(CorvexPlugin::PreviewChannelInfo)
