/*
 * Copies descriptions member by member; the default constructor sets type, which would otherwise
 * be indeterminate.
 */
#include "CopyParaInfo.h"

namespace Mirrane {

CopyParaInfo::CopyParaInfo()
    : type(1)
{
}

CopyParaInfo::CopyParaInfo(const CopyParaInfo &other) = default;

CopyParaInfo::~CopyParaInfo() = default;

CopyParaInfo &CopyParaInfo::operator=(const CopyParaInfo &other) = default;

} // namespace Mirrane
