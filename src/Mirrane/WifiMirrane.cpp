#include "WifiMirrane.h"

namespace Mirrane {

WifiMirrane::WifiMirrane()
{
    setCopyParaInfo(15, tr("Wifi"), tr("Includes working mode,encryption mode param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool WifiMirrane::getParameter(int userId)
{
    return readDevice(userId, OvrinCopy::WifiRead, &m_record, sizeof(m_record));
}

bool WifiMirrane::setParameter(int userId)
{
    return writeDevice(userId, OvrinCopy::WifiWrite, &m_record, sizeof(m_record));
}

} // namespace Mirrane
