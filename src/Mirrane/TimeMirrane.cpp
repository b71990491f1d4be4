/*
 * Sends the time record captured by getParameter; m_record does not advance in between, so the
 * target receives the value as read.
 */
#include "TimeMirrane.h"

namespace Mirrane {

TimeMirrane::TimeMirrane()
{
    setCopyParaInfo(16, tr("Time"), tr("Includes Time param."));
    addRecord(&m_record, sizeof(m_record));
}

bool TimeMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_TIMECFG, &m_record, sizeof(m_record));
}

bool TimeMirrane::setParameter(int userId)
{
    return writeDevice(userId, OVRIN_SET_TIMECFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
