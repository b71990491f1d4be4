#include "FTPMirrane.h"

namespace Mirrane {

FTPMirrane::FTPMirrane()
{
    setCopyParaInfo(5, tr("FTP"), tr("Includes FTP param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool FTPMirrane::getParameter(int userId)
{
    return readDevice(userId, OvrinCopy::FtpRead, &m_record, sizeof(m_record));
}

bool FTPMirrane::setParameter(int userId)
{
    return writeDevice(userId, OvrinCopy::FtpWrite, &m_record, sizeof(m_record));
}

} // namespace Mirrane
