/*
 * Takes a single compression record from the first answering channel and writes it unmerged to the
 * target channels, so getCopyerNumber must equal the number of channels written.
 */
#include "CompressMirrane.h"

namespace Mirrane {

CompressMirrane::CompressMirrane()
{
    setCopyParaInfo(2, tr("Compress"), QString());
    addRecord(&m_record, sizeof(m_record));
}

bool CompressMirrane::getParameter(int userId)
{
    return readFirstChannel(userId, OVRIN_GET_COMPRESSCFG, &m_record, sizeof(m_record));
}

bool CompressMirrane::setParameter(int userId)
{
    return writeChannels(userId, OVRIN_SET_COMPRESSCFG, &m_record, sizeof(m_record));
}

int CompressMirrane::getCopyerNumber()
{
    return channelCount();
}

} // namespace Mirrane
