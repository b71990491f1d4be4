/*
 * Spreads one recording record over the target channels: the first channel that answers supplies
 * it, and each target channel gets the same arming and times, with one result per channel.
 */
#include "RecordMirrane.h"

namespace Mirrane {

RecordMirrane::RecordMirrane()
{
    setCopyParaInfo(11, tr("Record"), tr("Includes Recording Arming,Recording time param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool RecordMirrane::getParameter(int userId)
{
    return readFirstChannel(userId, OVRIN_GET_RECORDCFG, &m_record, sizeof(m_record));
}

bool RecordMirrane::setParameter(int userId)
{
    return writeChannels(userId, OVRIN_SET_RECORDCFG, &m_record, sizeof(m_record));
}

int RecordMirrane::getCopyerNumber()
{
    return channelCount();
}

} // namespace Mirrane
