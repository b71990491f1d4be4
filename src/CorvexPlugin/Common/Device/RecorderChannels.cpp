/*
 * Lists the cameras behind a recorder's IP channels. read logs in for the length of the call,
 * fetches the channel record and hands it to fromRecord, which needs no connection and pairs each
 * channel with its camera.
 */
#include "Common/Device/RecorderChannels.h"

#include "Common/Device/DeviceLoginGuard.h"

#include "Ovrin.h"
#include "OvrinIpChannelRecords.h"

#include <cstring>
#include <memory>

namespace CorvexPlugin {

QVector<PreviewChannelInfo> RecorderChannels::fromRecord(const DeviceInfo &recorder, const OVRIN_IPPARACFG &record)
{
    // Each channel in use names its camera by slot (from 1), so gaps in the camera list pair up right.
    QVector<PreviewChannelInfo> channels;
    for (int k = 0; k < OVRIN_MAX_IP_CHANNELS; ++k) {
        const OVRIN_IPCHANNEL_STREAM &stream = record.streams[k];
        // The slot is split over two bytes: high 1 and low 2 give 258. It must be checked against
        // 0 and the upper limit before slot - 1 may index the camera list.
        const int slot = (stream.slotHigh << 8) | stream.slotLow;
        if (slot == 0 || slot > OVRIN_MAX_IP_DEVICES || record.devices[slot - 1].enable == 0)
            continue;
        const OVRIN_IPDEVINFO &camera = record.devices[slot - 1];
        PreviewChannelInfo channel;
        channel.deviceInfo = recorder;
        // Bounded by the field's size, so an address that fills it without a closing zero is not
        // read past its end.
        channel.ipAddress = QString::fromLatin1(camera.ipv4Address,
                                                int(qstrnlen(camera.ipv4Address, sizeof camera.ipv4Address)));
        channel.port = camera.port;
        channel.online = stream.online != 0;
        // Counts from the channel's place in the record, skipped ones included: with a start of
        // 33, k = 2 is channel 35 even if k = 1 is unused.
        channel.channelNo = record.startIpChannel + k;
        channels.append(channel);
    }
    return channels;
}

QVector<PreviewChannelInfo> RecorderChannels::read(const DeviceInfo &recorder)
{
    const DeviceLoginGuard login(recorder);
    if (!login)
        return {};
    auto record = std::make_unique<OVRIN_IPPARACFG>();
    memset(record.get(), 0, sizeof(OVRIN_IPPARACFG));
    uint32_t returned = 0;
    if (!OVRIN_GetDVRConfig(login.userId(), OVRIN_GET_IPPARACFG, 0, record.get(), sizeof(OVRIN_IPPARACFG), &returned))
        return {};
    return fromRecord(recorder, *record);
}

} // namespace CorvexPlugin
