#include "NATMirrane.h"

namespace Mirrane {

NATMirrane::NATMirrane()
{
    setCopyParaInfo(6, tr("NAT"), tr("Includes Router address, http port param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool NATMirrane::getParameter(int userId)
{
    return readDevice(userId, OvrinCopy::NatRead, &m_record, sizeof(m_record));
}

bool NATMirrane::setParameter(int userId)
{
    return writeDevice(userId, OvrinCopy::NatWrite, &m_record, sizeof(m_record));
}

} // namespace Mirrane
