/*
 * Reads the engine's timings from the environment at first use and hands out that one copy for the
 * rest of the process.
 */
#include "EngineSettings.h"

#include <QtGlobal>

#include <algorithm>

namespace Rolvane {

namespace {

// Unset or non-integer text gives the fallback; numbers are clamped, so a poll setting of 5
// becomes 10 and 20000 becomes 10000.
int readSetting(const char *name, int fallback, int low, int high)
{
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? std::min(high, std::max(low, value)) : fallback;
}

} // namespace

const EngineSettings &EngineSettings::get()
{
    static const EngineSettings settings = [] {
        EngineSettings s;
        s.pollMs = readSetting("CORVEX_ROLVANE_POLL_MS", s.pollMs, 10, 10000);
        s.rebootWaitMs = readSetting("CORVEX_ROLVANE_REBOOT_WAIT_MS", s.rebootWaitMs, 100, 3600000);
        s.retryMs = readSetting("CORVEX_ROLVANE_RETRY_MS", s.retryMs, 10, 60000);
        s.downloadThreads = readSetting("CORVEX_ROLVANE_DOWNLOAD_THREADS", s.downloadThreads, 1, 16);
        return s;
    }();
    return settings;
}

} // namespace Rolvane
