/*
 * Turns a device's IP-channel configuration into lists of usable channel numbers. read() fetches
 * the record and fromRecord() does the selection, so a failed read and an all-zero record give the
 * same result.
 */
#include "Common/Device/DeviceChannels.h"

#include "Ovrin.h"

#include <QDebug>

#include <cstring>
#include <memory>

namespace CorvexPlugin {

DeviceChannels DeviceChannels::read(int userId, int channelArgument)
{
    auto record = std::make_unique<OVRIN_IPPARACFG>();
    memset(record.get(), 0, sizeof(OVRIN_IPPARACFG));
    uint32_t returned = 0;
    // On failure the record is cleared again, since a partly filled one could otherwise pass for
    // real counts.
    if (!OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, channelArgument, record.get(), sizeof(OVRIN_IPPARACFG),
                            &returned))
        memset(record.get(), 0, sizeof(OVRIN_IPPARACFG));
    else
        qDebug() << "analog channels" << record->analogChannelCount << "IP channels" << record->ipChannelCount;
    return fromRecord(*record);
}

DeviceChannels DeviceChannels::fromRecord(const OVRIN_IPPARACFG &record)
{
    DeviceChannels channels;
    // Depends on the counts alone: a device that reports channels but has none enabled gets empty
    // lists, not channel 1.
    if (record.analogChannelCount == 0 && record.ipChannelCount == 0) {
        channels.ip.append(1);
        return channels;
    }
    for (int i = 1; i <= record.analogChannelCount && i <= OVRIN_MAX_ANALOG_CHANNELS; ++i) {
        if (record.analogChannelEnable[i - 1] > 0)
            channels.analog.append(i);
    }
    // The record holds 64 entries: a larger count never reads past them.
    for (int j = 0; j < record.ipChannelCount && j < OVRIN_MAX_IP_CHANNELS; ++j) {
        // With a first IP channel of 33, entry 2 in use gives channel 35; unused entries leave
        // gaps in the numbering.
        if (record.streams[j].slotLow != 0)
            channels.ip.append(record.startIpChannel + j);
    }
    return channels;
}

} // namespace CorvexPlugin
