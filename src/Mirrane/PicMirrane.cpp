/*
 * Writes the template's picture settings to each target channel but leaves the channel what
 * belongs to its own scene. For each channel setParameter reads the target's record, mergeTarget
 * puts the channel's own fields into m_record, and m_record is written.
 */
#include "PicMirrane.h"

#include <cstring>
#include <memory>

namespace Mirrane {

PicMirrane::PicMirrane()
{
    setCopyParaInfo(9, tr("Pic"), tr("Includes video format,video loss detection,motion detection, OSD param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool PicMirrane::getParameter(int userId)
{
    return readFirstChannel(userId, OVRIN_GET_PICCFG, &m_record, sizeof(m_record));
}

bool PicMirrane::setParameter(int userId)
{
    if (rejectUnreadChannels())
        return false;
    auto target = std::make_unique<OVRIN_PICCFG>();
    writeEachChannel([&](int channel) {
        // One buffer serves all channels; clearing it keeps the previous channel's values out of
        // this read.
        std::memset(target.get(), 0, sizeof(*target));
        int error = 0;
        // A channel whose own record cannot be read is left as it is.
        if (!sdkGet(userId, OVRIN_GET_PICCFG, channel, target.get(), sizeof(*target), &error))
            return error;
        mergeTarget(*target);
        sdkSet(userId, OVRIN_SET_PICCFG, channel, &m_record, sizeof(m_record), &error);
        return error;
    });
    // Reached even if single channels failed; their errors are in the reported results.
    return true;
}

int PicMirrane::getCopyerNumber()
{
    return channelCount();
}

// m_record is reused from channel to channel, so each field here must be overwritten
// unconditionally, or one channel's value would reach the next.
void PicMirrane::mergeTarget(const OVRIN_PICCFG &target)
{
    std::memcpy(m_record.channelName, target.channelName, sizeof(m_record.channelName));
    m_record.nameX = target.nameX;
    m_record.nameY = target.nameY;
    std::memcpy(m_record.motionGrid, target.motionGrid, sizeof(m_record.motionGrid));
    std::memcpy(m_record.motionRecordChannels, target.motionRecordChannels, sizeof(m_record.motionRecordChannels));
    m_record.tamperX = target.tamperX;
    m_record.tamperY = target.tamperY;
    m_record.tamperWidth = target.tamperWidth;
    m_record.tamperHeight = target.tamperHeight;
    std::memcpy(m_record.masks, target.masks, sizeof(m_record.masks));
    m_record.timeX = target.timeX;
    m_record.timeY = target.timeY;
}

} // namespace Mirrane
