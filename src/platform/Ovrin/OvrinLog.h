#ifndef OVRIN_LOG_H
#define OVRIN_LOG_H

#include "PlatformLog.h"

// The SDK's own log file.
struct OvrinLog
{
    static PlatformLog &instance()
    {
        static PlatformLog *log = new PlatformLog("Ovrin");   // never freed, so writes during process exit stay safe
        return *log;
    }
};

#define OVRIN_LOG(level, text) OvrinLog::instance().write(level, text)

#endif
