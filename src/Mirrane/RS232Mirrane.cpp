/*
 * Copies the RS232 record once per device, read into m_record and written from it whole, so the
 * target's previous port settings are replaced.
 */
#include "RS232Mirrane.h"

namespace Mirrane {

RS232Mirrane::RS232Mirrane()
{
    setCopyParaInfo(12, tr("RS232"), tr("Includes PPP, serial param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool RS232Mirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_RS232CFG, &m_record, sizeof(m_record));
}

bool RS232Mirrane::setParameter(int userId)
{
    return writeDevice(userId, OVRIN_SET_RS232CFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
