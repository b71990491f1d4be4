/*
 * Copies one image record per channel: the read takes it from the first channel that answers, and
 * the write sends that same record unmerged to each target channel.
 */
#include "CCDMirrane.h"

namespace Mirrane {

CCDMirrane::CCDMirrane()
{
    setCopyParaInfo(1, tr("CCD"), tr("Includes video,gain,White Balance,Day/Night Switch param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool CCDMirrane::getParameter(int userId)
{
    return readFirstChannel(userId, OVRIN_GET_CCDCFG, &m_record, sizeof(m_record));
}

bool CCDMirrane::setParameter(int userId)
{
    return writeChannels(userId, OVRIN_SET_CCDCFG, &m_record, sizeof(m_record));
}

int CCDMirrane::getCopyerNumber()
{
    return channelCount();
}

} // namespace Mirrane
