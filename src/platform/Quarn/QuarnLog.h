#pragma once

#include "PlatformLog.h"

// The library's own log file: call names, serials, MACs and result codes; never a secret.
#define QUARN_LOG(level, text) PlatformLog::named("Quarn").write(level, text)
