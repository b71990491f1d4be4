#include "ExceptionMirrane.h"

namespace Mirrane {

ExceptionMirrane::ExceptionMirrane()
{
    setCopyParaInfo(4, tr("Exception"), tr("Includes exception param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool ExceptionMirrane::getParameter(int userId)
{
    return readDevice(userId, OvrinCopy::ExceptionRead, &m_record, sizeof(m_record));
}

bool ExceptionMirrane::setParameter(int userId)
{
    return writeDevice(userId, OvrinCopy::ExceptionWrite, &m_record, sizeof(m_record));
}

} // namespace Mirrane
