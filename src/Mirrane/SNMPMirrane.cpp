/*
 * Copies one SNMP record per device without a merge step; the inherited result count applies, as
 * there is no channel loop.
 */
#include "SNMPMirrane.h"

namespace Mirrane {

SNMPMirrane::SNMPMirrane()
{
    setCopyParaInfo(13, tr("SNMP"), tr("Includes SNMP param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool SNMPMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_SNMPCFG, &m_record, sizeof(m_record));
}

bool SNMPMirrane::setParameter(int userId)
{
    return writeDevice(userId, OVRIN_SET_SNMPCFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
