#include "DecoderMirrane.h"

namespace Mirrane {

DecoderMirrane::DecoderMirrane()
{
    setCopyParaInfo(10, tr("Decoder"), tr("Includes BaudRate,DataBit,StopBit param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool DecoderMirrane::getParameter(int userId)
{
    return readFirstChannel(userId, OvrinCopy::DecoderRead, &m_record, sizeof(m_record));
}

bool DecoderMirrane::setParameter(int userId)
{
    return writeChannels(userId, OvrinCopy::DecoderWrite, &m_record, sizeof(m_record));
}

int DecoderMirrane::getCopyerNumber()
{
    return channelCount();
}

} // namespace Mirrane
