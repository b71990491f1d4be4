/*
 * Moves one device-wide record as a whole: readDevice fills m_record and writeDevice sends it on
 * unchanged, with one result each way.
 */
#include "DSTMirrane.h"

namespace Mirrane {

DSTMirrane::DSTMirrane()
{
    setCopyParaInfo(3, tr("DST"), tr("Includes DST param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool DSTMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_DSTCFG, &m_record, sizeof(m_record));
}

bool DSTMirrane::setParameter(int userId)
{
    return writeDevice(userId, OVRIN_SET_DSTCFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
