/*
 * Reads the decoder record of the first channel that answers and repeats it on the target
 * channels, with nothing of a target's own record kept; the result count follows the channel
 * lists.
 */
#include "DecoderMirrane.h"

namespace Mirrane {

DecoderMirrane::DecoderMirrane()
{
    setCopyParaInfo(10, tr("Decoder"), tr("Includes BaudRate,DataBit,StopBit param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool DecoderMirrane::getParameter(int userId)
{
    return readFirstChannel(userId, OVRIN_GET_DECODERCFG, &m_record, sizeof(m_record));
}

bool DecoderMirrane::setParameter(int userId)
{
    return writeChannels(userId, OVRIN_SET_DECODERCFG, &m_record, sizeof(m_record));
}

int DecoderMirrane::getCopyerNumber()
{
    return channelCount();
}

} // namespace Mirrane
