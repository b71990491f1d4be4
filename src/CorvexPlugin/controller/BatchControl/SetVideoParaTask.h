#pragma once

#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/BatchTaskInfo.h"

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

private:
    bool setChannelsVideoPara(int userId, const QVector<int> &channels);

    VideoParaInfo m_info;
};

} // namespace CorvexPlugin
