/*
 * Copies one Wi-Fi record per device from m_record as read, so the target ends up with the
 * template's mode and encryption settings together.
 */
#include "WifiMirrane.h"

namespace Mirrane {

WifiMirrane::WifiMirrane()
{
    setCopyParaInfo(15, tr("Wifi"), tr("Includes working mode,encryption mode param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool WifiMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_WIFICFG, &m_record, sizeof(m_record));
}

bool WifiMirrane::setParameter(int userId)
{
    return writeDevice(userId, OVRIN_SET_WIFICFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
