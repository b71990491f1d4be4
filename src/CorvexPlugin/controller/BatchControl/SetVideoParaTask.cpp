#include "controller/BatchControl/SetVideoParaTask.h"

#include "Common/Device/DeviceChannels.h"
#include "Common/Device/DeviceRecord.h"

#include "OvrinNetworkRecords.h"

namespace CorvexPlugin {

namespace {

template <typename Field>
void setIfGiven(Field &field, int value)
{
    if (value != -1)
        field = Field(value);  // 8-bit fields take the low byte
}

void applyVideoPara(OVRIN_COMPRESSION &record, const VideoParaInfo &info)
{
    setIfGiven(record.streamType, info.streamType);
    setIfGiven(record.resolution, info.resolution);
    setIfGiven(record.bitrateType, info.bitrateType);
    setIfGiven(record.picQuality, info.picQuality);
    setIfGiven(record.videoBitrate, info.videoBitrate);
    setIfGiven(record.videoFrameRate, info.videoFrameRate);
    setIfGiven(record.videoEncType, info.videoEncType);
    setIfGiven(record.smartCodec, info.smartCodec);
}

} // namespace

void SetVideoParaTask::execute()
{
    const DeviceLoginGuard login = loginOrReport(KindItemFinished, ItemVideoParameter);
    if (!login)
        return;
    const DeviceChannels channels = DeviceChannels::read(login.userId());
    const bool analogOk = setChannelsVideoPara(login.userId(), channels.analog);
    const bool ipOk = setChannelsVideoPara(login.userId(), channels.ip);
    if (analogOk && ipOk)
        reportItem(ItemVideoParameter, CodeSuccess);
}

bool SetVideoParaTask::setChannelsVideoPara(int userId, const QVector<int> &channels)
{
    bool ok = true;
    for (int channel : channels) {
        OVRIN_COMPRESSION record;
        int error = DeviceRecord::read(userId, OVRIN_GET_COMPRESSION, channel, record);
        if (!error) {
            applyVideoPara(record, m_info);
            error = DeviceRecord::write(userId, OVRIN_SET_COMPRESSION, channel, record);
        }
        if (error) {
            reportItem(ItemVideoParameter, error, channel);
            ok = false;
        }
    }
    return ok;
}

} // namespace CorvexPlugin
