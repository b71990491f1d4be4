#pragma once

#include "kalui/ShareTools.h"

#include <QString>

namespace CorvexPlugin {

// The one log line for a QObject::connect that did not take.
inline void logConnectFailure(const char *function, const char *file, int line)
{
    ShareTools::debugMessage(QStringLiteral("%1 %2:%3 connect failure! ")
                                 .arg(QLatin1String(function), QLatin1String(file))
                                 .arg(line));
}

} // namespace CorvexPlugin

// Tests a connect result and logs a failure with the calling function and source location.
#define CORVEX_CHECK_CONNECT(connected)                                            \
    do {                                                                           \
        if (!(connected))                                                          \
            ::CorvexPlugin::logConnectFailure(Q_FUNC_INFO, __FILE__, __LINE__);    \
    } while (false)
