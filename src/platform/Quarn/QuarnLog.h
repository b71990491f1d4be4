#pragma once

#include "PlatformLog.h"

// The library's own log file: call names, serials, MACs and result codes; never a secret.
struct QuarnLog
{
    static PlatformLog &instance()
    {
        static PlatformLog *log = new PlatformLog("Quarn");   // never freed, so writes during process exit stay safe
        return *log;
    }
};

#define QUARN_LOG(level, text) QuarnLog::instance().write(level, text)
