// The C entry points of the U-Boot and TFTP servers, their handle tables and the library log.
#include "HandleTable.h"
#include "Ovrix.h"
#include "OvrixInternal.h"
#include "TftpServer.h"
#include "UBootServer.h"

#include "PlatformLog.h"

#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

namespace {

HandleTable<UBootServer> g_uboot;
HandleTable<TftpServer> g_tftp;
// Held from the emptiness check until the new server is in the table, so two starts at once cannot
// both find it empty.
std::mutex g_ubootStart;

// Reads a whole number from the environment. Unset, empty, malformed or out-of-range text gives
// the fallback; nothing is clamped, so for the U-Boot port both "9110x" and "70000" give 9110.
int setting(const char *name, int fallback, int low, int high)
{
    const char *text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return *end == '\0' && value >= low && value <= high ? static_cast<int>(value) : fallback;
}

int failed(int error)
{
    ovrixSetLastError(error);
    return 0;
}

// For the Start calls, which report failure as a negative handle; the other calls use failed and
// its 0.
int failedHandle(int error)
{
    ovrixSetLastError(error);
    return -1;
}

int succeeded()
{
    ovrixSetLastError(OVRIX_ERROR_NONE);
    return 1;
}

} // namespace

// Stops the TFTP servers first, then the U-Boot one. OVRIX_Fini calls this after releasing its own
// mutex, so slow stops do not block the client table.
void ovrixStopServers()
{
    for (auto &entry : g_tftp.takeAll())
        entry.second->stop();
    for (auto &entry : g_uboot.takeAll())
        entry.second->stop();
}

void ovrixLog(int level, const std::string &line)
{
    PlatformLog::named("Ovrix").write(level, line);
}

OVRIX_API int OVRIX_SetLogToFile(int level, const char *path, int autoDelete)
{
    // An empty path is the program folder's log/Ovrix, like every platform library's log.
    return PlatformLog::named("Ovrix").open(level, path, autoDelete != 0) ? succeeded() : failed(OVRIX_ERROR_FILE);
}

OVRIX_API int OVRIX_StartUBootServer(const UBootServerParam *param)
{
    // strnlen returns the full array size when it finds no terminator, so an address that fills
    // the array unterminated is refused before start sees it.
    if (!param || !param->callback
        || strnlen(param->localAddress, sizeof(param->localAddress)) >= sizeof(param->localAddress))
        return failedHandle(OVRIX_ERROR_PARAMETER);
    std::lock_guard<std::mutex> lock(g_ubootStart);
    if (!g_uboot.empty())
        return failedHandle(OVRIX_ERROR_RUNNING);
    auto server = std::make_shared<UBootServer>();
    const int port = setting("CORVEX_OVRIX_UBOOT_PORT", 9110, 1, 65535);
    // The server joins the table only after a successful start, so a failed one never gets a
    // handle.
    const int error = server->start(*param, static_cast<uint16_t>(port));
    if (error != OVRIX_ERROR_NONE) {
        ovrixLog(1, "U-Boot server on port " + std::to_string(port) + " failed, error " + std::to_string(error));
        return failedHandle(error);
    }
    ovrixLog(2, "U-Boot server listening on port " + std::to_string(port));
    ovrixSetLastError(OVRIX_ERROR_NONE);
    return g_uboot.add(server);
}

OVRIX_API int OVRIX_StopUBootServer(int handle)
{
    const auto server = g_uboot.take(handle);
    if (!server)
        return failed(OVRIX_ERROR_BAD_HANDLE);
    server->stop();
    return succeeded();
}

OVRIX_API int OVRIX_ReplyUBoot(int handle, const UBootReply *reply)
{
    const auto server = g_uboot.find(handle);
    if (!server)
        return failed(OVRIX_ERROR_BAD_HANDLE);
    if (!reply)
        return failed(OVRIX_ERROR_PARAMETER);
    const int error = server->reply(*reply);
    return error == OVRIX_ERROR_NONE ? succeeded() : failed(error);
}

OVRIX_API int OVRIX_StartTFTPServer(const char *localAddress, uint16_t port, const char *filePath)
{
    // An empty local address is passed on to start and only null is refused, whereas the path must
    // also be non-empty.
    if (!localAddress || !filePath || !*filePath)
        return failedHandle(OVRIX_ERROR_PARAMETER);
    // The defaults of Timing double as fallbacks, so an unset variable leaves the server's own
    // value in place.
    TftpServer::Timing timing;
    timing.idleMs = setting("CORVEX_OVRIX_TFTP_IDLE_MS", timing.idleMs, 100, 3600000);
    timing.retryMs = setting("CORVEX_OVRIX_TFTP_RETRY_MS", timing.retryMs, 20, 10000);
    auto server = std::make_shared<TftpServer>();
    const int error = server->start(localAddress, port, filePath, timing);
    if (error != OVRIX_ERROR_NONE) {
        ovrixLog(1,
                 std::string("TFTP server ") + localAddress + ":" + std::to_string(port) + " failed, error "
                     + std::to_string(error));
        return failedHandle(error);
    }
    ovrixLog(2, std::string("TFTP server ") + localAddress + ":" + std::to_string(port) + " started");
    ovrixSetLastError(OVRIX_ERROR_NONE);
    // No earlier server is checked for here, so several TFTP servers can be held at once, each
    // under its own handle.
    return g_tftp.add(server);
}

OVRIX_API int OVRIX_GetSendFileProgress(int handle, int *progress, int *state)
{
    const auto server = g_tftp.find(handle);
    if (!server)
        return failed(OVRIX_ERROR_BAD_HANDLE);
    if (!progress || !state)
        return failed(OVRIX_ERROR_PARAMETER);
    server->progress(*progress, *state);
    // A failed transfer tells why through the last error.
    ovrixSetLastError(*state == OVRIX_SEND_FAILED ? server->error() : OVRIX_ERROR_NONE);
    // Reports that the query worked, not the transfer: a failed transfer also returns 1, and the
    // caller sees it in state.
    return 1;
}

OVRIX_API int OVRIX_StopTFTPServer(int handle)
{
    const auto server = g_tftp.take(handle);
    if (!server)
        return failed(OVRIX_ERROR_BAD_HANDLE);
    server->stop();
    return succeeded();
}
