#include "CCDMirrane.h"

namespace Mirrane {

CCDMirrane::CCDMirrane()
{
    setCopyParaInfo(1, tr("CCD"), tr("Includes video,gain,White Balance,Day/Night Switch param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool CCDMirrane::getParameter(int userId)
{
    return readFirstChannel(userId, OvrinCopy::CcdRead, &m_record, sizeof(m_record));
}

bool CCDMirrane::setParameter(int userId)
{
    return writeChannels(userId, OvrinCopy::CcdWrite, &m_record, sizeof(m_record));
}

int CCDMirrane::getCopyerNumber()
{
    return channelCount();
}

} // namespace Mirrane
