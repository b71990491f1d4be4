#pragma once

#include <QLoggingCategory>
#include <QString>

// Debug lines off for the whole run: a refused document logs its reason, and a line for nearly every input would
// drown the fuzzer's own output.
inline void quietDebugLog()
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        return true;
    }();
    (void)quiet;
}
