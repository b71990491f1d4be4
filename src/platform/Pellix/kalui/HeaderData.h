#pragma once

#include "PellixGlobal.h"

#include <QMap>
#include <QVariant>

namespace kalui {

// The horizontal header's values of a flat model, by section and role. The edit role is the display role, as
// for items.
class PELLIX_EXPORT HeaderData
{
public:
    QVariant value(int section, int role) const;
    // False for a section below 0.
    bool set(int section, int role, const QVariant &value);

private:
    static int effectiveRole(int role);

    QMap<int, QMap<int, QVariant>> m_values; // section -> role -> value
};

} // namespace kalui
