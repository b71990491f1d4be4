/*
 * Carries one FTP record from template to target; the target's own record is not consulted, so
 * none of its values survive the write.
 */
#include "FTPMirrane.h"

namespace Mirrane {

FTPMirrane::FTPMirrane()
{
    setCopyParaInfo(5, tr("FTP"), tr("Includes FTP param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool FTPMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_FTPCFG, &m_record, sizeof(m_record));
}

bool FTPMirrane::setParameter(int userId)
{
    return writeDevice(userId, OVRIN_SET_FTPCFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
