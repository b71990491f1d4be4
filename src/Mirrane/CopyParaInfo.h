#pragma once

#include "MirraneGlobal.h"

#include <QString>

namespace Mirrane {

// Description of one parameter group: its copyer type (the group's stable key), its label and its tool tip.
class MIRRANE_EXPORT CopyParaInfo
{
public:
    // Type 1 with empty texts.
    CopyParaInfo();
    CopyParaInfo(const CopyParaInfo &other);
    ~CopyParaInfo();
    CopyParaInfo &operator=(const CopyParaInfo &other);

    int type;
    QString name;
    QString description;
};

} // namespace Mirrane
