#pragma once

#include "Common/Device/DeviceInfo.h"
#include "Common/Device/PreviewChannelInfo.h"

#include <QVector>

struct OVRIN_IPPARACFG;

namespace CorvexPlugin {

// The IP cameras behind a recorder's channels, as the row's channel button lists them for the live view.
class RecorderChannels
{
public:
    // One short login and the IP-channel record; empty when either fails.
    static QVector<PreviewChannelInfo> read(const DeviceInfo &recorder);
    // Each channel in use whose camera slot is enabled: the camera's address and port, its online state and the
    // recorder's channel number; the recorder is the device to log in to.
    static QVector<PreviewChannelInfo> fromRecord(const DeviceInfo &recorder, const OVRIN_IPPARACFG &record);
};

} // namespace CorvexPlugin
