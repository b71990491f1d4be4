/*
 * Copies the NAT record as one block per device; the router address in it goes to the target too,
 * as nothing is merged.
 */
#include "NATMirrane.h"

namespace Mirrane {

NATMirrane::NATMirrane()
{
    setCopyParaInfo(6, tr("NAT"), tr("Includes Router address, http port param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool NATMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_NATCFG, &m_record, sizeof(m_record));
}

bool NATMirrane::setParameter(int userId)
{
    return writeDevice(userId, OVRIN_SET_NATCFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
