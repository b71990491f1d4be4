#pragma once

#include <QVector>

struct OVRIN_IPPARACFG;

namespace CorvexPlugin {

// The channels a device task works on, read from the device's IP-channel configuration.
struct DeviceChannels
{
    QVector<int> analog; // enabled analog channels, from 1
    QVector<int> ip;     // IP channels in use, from the first IP channel number

    int count() const { return analog.size() + ip.size(); }
    // Analog channels first, then IP channels.
    QVector<int> all() const { return analog + ip; }

    // Reads command 1062 with the given channel argument (0, or -1 for the wiper) and applies fromRecord; a read
    // that fails counts as a device without channel counts.
    static DeviceChannels read(int userId, int channelArgument = 0);
    // Enabled analog channels i (1..analog count) and IP channels (first + j) whose entry j is in use, j below the
    // IP count and the 64 entries of the record; when both counts are 0 the single channel 1.
    static DeviceChannels fromRecord(const OVRIN_IPPARACFG &record);
};

} // namespace CorvexPlugin
