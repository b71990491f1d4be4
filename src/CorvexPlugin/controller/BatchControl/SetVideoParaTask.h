#pragma once

#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/VideoParaInfo.h"

#include <QVector>

namespace CorvexPlugin {

// Writes the set compression values to every channel of the device: a row per failing channel, or one success
// row for the device (item 14; a failed login too).
class SetVideoParaTask : public DeviceTask
{
    Q_OBJECT

public:
    void setVideoParaInfo(const VideoParaInfo &info) { m_info = info; }
    void execute() override;
    // Reads one channel's compression record, sets the given values and writes it back; a channel whose read
    // failed is not written (readFailed tells which step failed). 0 or the SDK's error.
    static int setChannelVideoPara(int userId, int channel, const VideoParaInfo &info, bool &readFailed);

private:
    bool setChannelsVideoPara(int userId, const QVector<int> &channels);

    VideoParaInfo m_info;
};

} // namespace CorvexPlugin
