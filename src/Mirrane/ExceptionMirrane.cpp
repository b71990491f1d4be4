/*
 * Transfers the exception record of a device in one piece, without reading the target first, so
 * the whole record on the target is replaced by the template's.
 */
#include "ExceptionMirrane.h"

namespace Mirrane {

ExceptionMirrane::ExceptionMirrane()
{
    setCopyParaInfo(4, tr("Exception"), tr("Includes exception param,etc."));
    addRecord(&m_record, sizeof(m_record));
}

bool ExceptionMirrane::getParameter(int userId)
{
    return readDevice(userId, OVRIN_GET_EXCEPTIONCFG, &m_record, sizeof(m_record));
}

bool ExceptionMirrane::setParameter(int userId)
{
    return writeDevice(userId, OVRIN_SET_EXCEPTIONCFG, &m_record, sizeof(m_record));
}

} // namespace Mirrane
