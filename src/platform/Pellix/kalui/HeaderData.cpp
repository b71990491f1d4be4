/*
 * Reads and writes both pass through effectiveRole, so a value set under Qt::EditRole is found
 * under Qt::DisplayRole; an unset entry reads as an invalid QVariant.
 */
#include "HeaderData.h"

namespace kalui {

QVariant HeaderData::value(int section, int role) const
{
    return m_values.value(section).value(effectiveRole(role));
}

bool HeaderData::set(int section, int role, const QVariant &value)
{
    if (section < 0)
        return false;
    m_values[section][effectiveRole(role)] = value;
    return true;
}

int HeaderData::effectiveRole(int role)
{
    return role == Qt::EditRole ? int(Qt::DisplayRole) : role;
}

} // namespace kalui
