#ifndef OVRIN_LOG_H
#define OVRIN_LOG_H

#include "PlatformLog.h"

// The SDK's own log file.
#define OVRIN_LOG(level, text) PlatformLog::named("Ovrin").write(level, text)

#endif
