#pragma once

#include "PellixGlobal.h"

#include <QString>

class QPointF;
class QRectF;

namespace ShareTools {

// One line of the program's log (Qt debug output, prefixed with the time).
PELLIX_EXPORT void debugMessage(const QString &message);

// Whether the point lies inside the rectangle (edges included).
PELLIX_EXPORT bool rectIn(const QRectF &rect, const QPointF &point);

// The line written when a signal connection fails: "connect failure! <file>:<line> in <function>".
PELLIX_EXPORT void logConnectFailure(const char *file, int line, const char *function);

} // namespace ShareTools

// Logs a failed QObject::connect result in the common form; usage: CORVEX_CHECK_CONNECT(connect(...));
#define CORVEX_CHECK_CONNECT(result)                                                                                   \
    do {                                                                                                               \
        if (!(result))                                                                                                 \
            ShareTools::logConnectFailure(__FILE__, __LINE__, Q_FUNC_INFO);                                            \
    } while (false)
