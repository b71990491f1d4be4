/*
 * Changes the compression settings channel by channel, with a read, an edit and a write for each.
 * execute gets the channel lists and passes the analog and the IP channels through the same loop.
 * Failing channels report their own rows on the way, and the success row follows only if there
 * were none.
 */
#include "controller/BatchControl/SetVideoParaTask.h"

#include "Common/Device/DeviceChannels.h"
#include "Common/Device/DeviceRecord.h"
#include "Common/Device/RecordField.h"

#include "OvrinCopyRecords.h"
#include "OvrinNetworkRecords.h"

namespace CorvexPlugin {

namespace {

// The record must already hold the channel's current values, because settings that are not given
// stay as they were read.
void applyVideoPara(OVRIN_COMPRESSION &record, const VideoParaInfo &info)
{
    RecordField::setIfGiven(record.streamType, info.streamType);
    RecordField::setIfGiven(record.resolution, info.resolution);
    RecordField::setIfGiven(record.bitrateType, info.bitrateType);
    RecordField::setIfGiven(record.picQuality, info.picQuality);
    RecordField::setIfGiven(record.videoBitrate, info.videoBitrate);
    RecordField::setIfGiven(record.videoFrameRate, info.videoFrameRate);
    RecordField::setIfGiven(record.videoEncType, info.videoEncType);
    RecordField::setIfGiven(record.smartCodec, info.smartCodec);
}

} // namespace

void SetVideoParaTask::execute()
{
    const DeviceLoginGuard login = loginOrReport(KindItemFinished, ItemVideoParameter);
    if (!login)
        return;
    const DeviceChannels channels = DeviceChannels::read(login.userId());
    // Both results are stored before they are combined; calling the second inside the && would
    // skip the IP channels after an analog failure.
    const bool analogOk = setChannelsVideoPara(login.userId(), channels.analog);
    const bool ipOk = setChannelsVideoPara(login.userId(), channels.ip);
    if (analogOk && ipOk)
        reportItem(ItemVideoParameter, CodeSuccess);
}

bool SetVideoParaTask::setChannelsVideoPara(int userId, const QVector<int> &channels)
{
    bool ok = true;
    // A failing channel does not end the loop. If the second of four fails, the other three are
    // still tried and one row names the failing channel. An empty list counts as success.
    for (int channel : channels) {
        bool readFailed = false;
        if (const int error = setChannelVideoPara(userId, channel, m_info, readFailed)) {
            reportItem(ItemVideoParameter, error, channel);
            ok = false;
        }
    }
    return ok;
}

int SetVideoParaTask::setChannelVideoPara(int userId, int channel, const VideoParaInfo &info, bool &readFailed)
{
    OVRIN_COMPRESSION record;
    const int error = DeviceRecord::read(userId, OVRIN_GET_COMPRESSCFG, channel, record);
    readFailed = error != 0;
    if (readFailed)
        return error;
    applyVideoPara(record, info);
    // The whole record goes back, not just the changed fields, which is why a failed read must
    // return before this.
    return DeviceRecord::write(userId, OVRIN_SET_COMPRESSCFG, channel, record);
}

} // namespace CorvexPlugin
