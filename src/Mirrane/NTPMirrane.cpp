/*
 * Copies one NTP record per device through m_record, which the read fills and the write sends as
 * it is, without merging target values.
 */
#include "NTPMirrane.h"

namespace Mirrane {

NTPMirrane::NTPMirrane()
{
    setCopyParaInfo(8, tr("NTP"), tr("Includes NTP Server Name and IP param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool NTPMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_NTPCFG, &m_record, sizeof(m_record));
}

bool NTPMirrane::setParameter(int userId)
{
    return writeDevice(userId, OVRIN_SET_NTPCFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
