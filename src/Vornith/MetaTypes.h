#pragma once

#include "VornithGlobal.h"

namespace Vornith {

// Registers Task* under the names the signals are written with ("Task*" and "Vornith::Task*"), so it can travel
// through queued connections. Runs once when the library is loaded; calling it again is harmless.
VORNITH_EXPORT void registerMetaTypes();

} // namespace Vornith
