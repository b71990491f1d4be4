#pragma once

namespace Rolvane {

// Timings of the engine, read once from the environment (tests shorten them).
struct EngineSettings
{
    int pollMs = 1000;         // CORVEX_ROLVANE_POLL_MS: upgrade-state polls
    int rebootWaitMs = 300000; // CORVEX_ROLVANE_REBOOT_WAIT_MS: how long a rebooting device may stay away
    int retryMs = 2000;        // CORVEX_ROLVANE_RETRY_MS: pause between logins while waiting for it
    int downloadThreads = 4;   // CORVEX_ROLVANE_DOWNLOAD_THREADS

    static const EngineSettings &get();
};

} // namespace Rolvane
