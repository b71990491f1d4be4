/*
 * Implements the C entry points of a device-control library as HTTP requests. A login stores an
 * OvrinSession under an integer handle; later calls find it by that handle and hold its mutex for
 * the whole request, so requests on one login run one after another. Uploads, upgrades and
 * previews have their own handle tables and keep the user id to reach the device again. Yes-or-no
 * functions return 1 or 0, those yielding a handle or a state return -1 on failure, with the error
 * kept for OVRIN_GetLastError. After OVRIN_Cleanup, device calls are refused until the next
 * OVRIN_Init.
 */
#include "Ovrin.h"

#include "HandleTable.h"
#include "OvrinLog.h"
#include "OvrinPreviewPump.h"
#include "OvrinSession.h"
#include "RegularFile.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Kept per thread, so a failure on one thread does not overwrite the code another thread is about
// to read. The caller must ask on the thread that made the failing call.
thread_local int t_lastError = 0;

// 268435456 bytes. The limit holds both for files read whole through readFile and for the upgrade
// image that is streamed from its descriptor.
constexpr size_t kMaxUploadBytes = 256u * 1024u * 1024u;
// Upper bound for the wait a caller may ask for in OVRIN_STDXMLConfig. The login's mutex is held
// during that wait, so the bound also limits how long other calls on the same login are held up by
// it.
constexpr long kMaxReceiveTimeoutMs = 120000;

// State of one file transfer, shared between threads that ask for it by handle. The mutex guards
// state and progress; userId and deviceId are filled in before the handle is handed out and stay
// unchanged afterwards, so they can be read without it.
struct Upload
{
    std::mutex mutex;
    int state = OVRIN_UPLOAD_FAILED;
    uint32_t progress = 0;
    int userId = -1;
    std::string deviceId; // non-empty: the device reports the state while the upload runs
};

// One running or ended upgrade. As with Upload, the mutex guards state and progress while userId
// is fixed before the job enters its table. There is no job id: the state request names the login
// alone.
struct UpgradeJob
{
    int userId = -1;
    std::mutex mutex;
    int state = OVRIN_UPGRADE_RUNNING;
    uint32_t progress = 0;
};

// Has no mutex: the fields are set before the preview enters its table, and the pump is reset
// after OVRIN_StopRealPlay has taken the entry out again.
struct Preview
{
    int userId = -1;
    int channel = 0;
    // Sole owner of the pump; the frame callback given to it refers to the login by user id and
    // does not hold the session itself.
    std::unique_ptr<OvrinPreviewPump> pump;
};

// These tables are destroyed in reverse order of definition at exit, so previews, whose pumps look
// logins up in g_sessions, go before the sessions. Keep g_sessions first.
HandleTable<OvrinSession> g_sessions;
HandleTable<Upload> g_uploads;
HandleTable<UpgradeJob> g_upgrades;
HandleTable<Preview> g_previews;

// Failure path of the functions that answer 1 or 0. Returning the result directly lets a caller
// write the check and the error in one statement.
int failWith(int error)
{
    t_lastError = error;
    return 0;
}

// Failure path of the functions that return a handle or a state. These need -1 because 0 counts as
// a valid user id: the logins test for userId >= 0.
int failHandle(int error)
{
    t_lastError = error;
    return -1;
}

// Set by OVRIN_Cleanup until the next OVRIN_Init: calls in between (a task that outlived the window) are refused.
std::atomic<bool> g_cleanedUp{false};

// The entry points that talk to a device or look up a handle ask this first; the helpers below
// them do not repeat the test. A new entry point has to do it too.
bool cleanedUp()
{
    return g_cleanedUp.load();
}

// Clears the thread's error as well, so a code left by an earlier failure is not read as the
// result of this call.
int succeed()
{
    t_lastError = OVRIN_ERROR_NONE;
    return 1;
}

std::string describe(const OvrinSession &session)
{
    return session.address + ":" + std::to_string(session.port);
}

// Runs one call on an open login. Returns the SDK error (0 on success).
int sessionCall(int userId, OvrinCall call, HttpTransfer::Reply &reply, const char *what)
{
    // The local reference keeps the session alive through the request even if another thread logs
    // out or cleans up meanwhile. It is declared before the lock, so the mutex is released before
    // the reference is dropped.
    const auto session = g_sessions.find(userId);
    if (!session)
        return OVRIN_ERROR_NO_USER;
    // Held across the network exchange, because the connection belongs to the login and serves one
    // request at a time. A slow request therefore delays the other calls on this login, not those
    // on other logins.
    std::lock_guard<std::mutex> lock(session->mutex);
    const int error = OvrinTransport::call(session->connection, session->baseUrl, session->token, call, reply);
    if (error != OVRIN_ERROR_NONE)
        OVRIN_LOG(1, std::string(what) + " " + describe(*session) + " failed, error " + std::to_string(error));
    else
        OVRIN_LOG(3, std::string(what) + " " + describe(*session) + " ok");
    return error;
}

// For requests whose reply body does not matter: runs the call through sessionCall and turns its
// error into the 1 or 0 of the public functions, setting the thread's error either way. The body
// is passed by pointer and must stay valid until this returns.
int simpleCall(int userId, const std::string &method, const std::string &path, const void *body, size_t length,
               const char *what)
{
    OvrinCall call;
    call.method = method;
    call.path = path;
    call.body = body;
    call.bodyLength = length;
    HttpTransfer::Reply reply;
    const int error = sessionCall(userId, call, reply, what);
    return error == OVRIN_ERROR_NONE ? succeed() : failWith(error);
}

// Percent-encodes byte by byte, so that a name containing '&', '#' or a space cannot end or split
// the query. "a b&c" becomes "a%20b%26c"; a multi-byte character yields one group per byte.
std::string encodeQueryValue(const std::string &text)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    // The unsigned type matters: with a signed char, a byte such as 0xE9 would be negative, which
    // isalnum does not accept and which would give a negative index into hex. As 233 it gives
    // hex[14] and hex[9], that is "%E9".
    for (unsigned char c : text) {
        if (isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// Only a regular file within the upload limit: a pipe or a device would hold the caller for ever.
bool readFile(const char *fileName, std::string &content)
{
    FileGuard::RegularFile file;
    return file.open(fileName, kMaxUploadBytes) == FileGuard::FileCheck::Ok && file.readAll(content);
}

// True when the terminating zero lies inside the field: with a field of 64, text of 63 characters
// passes and 64 fails. strnlen stops at the field's size, so an unterminated array is not read
// past its end. A null pointer fails.
bool fitsField(const char *text, size_t field)
{
    return text && strnlen(text, field) < field;
}

// What the log says of a failed login. A time-out is named as such: a slow device needs two round trips (the
// digest challenge and the answer to it) within the one time limit.
std::string loginFailure(int error)
{
    const std::string code = " (error " + std::to_string(error) + ")";
    switch (error) {
    case OVRIN_ERROR_TIMEOUT:
        return "timed out: no answer to the challenge and the login within "
            + std::to_string(OvrinTransport::totalTimeoutMs()) + " ms" + code;
    case OVRIN_ERROR_CONNECT:
        return "failed: cannot connect" + code;
    case OVRIN_ERROR_WRONG_PASSWORD:
        return "refused: wrong user name or password" + code;
    case OVRIN_ERROR_USER_LOCKED:
        return "refused: user locked" + code;
    case OVRIN_ERROR_MAX_USERS:
        return "refused: the device's session limit is reached" + code;
    default:
        return "failed, error " + std::to_string(error);
    }
}

// loginMode: the V40 record's mode, told to the device; -1 (the older logins) sends none.
int login(const std::string &address, uint16_t port, const std::string &user, const std::string &password,
          OVRIN_DEVICEINFO_V40 &result, int loginMode = -1)
{
    // The cleaned-up flag starts as false, so a login can arrive without OVRIN_Init having run;
    // configuring here covers that case.
    OvrinTransport::configure();
    if (address.empty() || port == 0 || user.empty())
        return failHandle(OVRIN_ERROR_PARAMETER);
    auto session = std::make_shared<OvrinSession>();
    if (!session->connection.isValid())
        return failHandle(OVRIN_ERROR_RESOURCE);
    session->address = address;
    session->port = port;
    session->baseUrl = OvrinTransport::baseUrl(address, port);

    // Digest authentication: the password never travels; afterwards the session token identifies the login.
    OvrinCall call;
    call.method = "POST";
    call.path = "/ovrin/v1/login";
    // The expected body is one fixed-size record, so a small limit is enough.
    call.maxReply = 4096;
    // The call keeps plain pointers into user and password; both strings belong to the caller of
    // this function and outlive the request.
    call.digestUser = user.c_str();
    call.digestPassword = password.c_str();
    if (loginMode >= 0)
        call.headers.push_back("X-Ovrin-Login-Mode: " + std::to_string(loginMode));
    HttpTransfer::Reply reply;
    // No mutex is needed yet: the session is not in the table, so no other thread can reach it.
    // The token argument is empty because the device issues the token with this very reply.
    int error = OvrinTransport::call(session->connection, session->baseUrl, std::string(), call, reply);
    if (error == OVRIN_ERROR_NONE) {
        session->token = reply.header("x-ovrin-session");
        // A reply counts as a login if it brings a token of 1 to 128 characters and a body of
        // exactly the V40 record's size. The size test is what makes the memcpy below valid.
        if (session->token.empty() || session->token.size() > 128 || reply.body.size() != sizeof(result))
            error = OVRIN_ERROR_BAD_REPLY;
    }
    if (error != OVRIN_ERROR_NONE) {
        OVRIN_LOG(1, "login " + describe(*session) + " " + loginFailure(error));
        return failHandle(error);
    }
    std::memcpy(&result, reply.body.data(), sizeof(result));
    // Published last, when address, base URL and token are all set; from here on other threads may
    // find the session and use it.
    const int userId = g_sessions.add(session);
    OVRIN_LOG(2, "login " + describe(*session) + " user id " + std::to_string(userId));
    t_lastError = OVRIN_ERROR_NONE;
    return userId;
}

// Taking the session out of the table first makes the user id invalid for new calls at once, and a
// second logout with the same id gets OVRIN_ERROR_NO_USER.
int logout(int userId)
{
    const auto session = g_sessions.take(userId);
    if (!session)
        return failWith(OVRIN_ERROR_NO_USER);
    // Waits for a request already running on this login to end before the logout is sent over the
    // same connection.
    std::lock_guard<std::mutex> lock(session->mutex);
    OvrinCall call;
    call.method = "POST";
    call.path = "/ovrin/v1/logout";
    HttpTransfer::Reply reply;
    // The login is released here whatever the device answers; a device that missed it lets the session expire.
    const int error = OvrinTransport::call(session->connection, session->baseUrl, session->token, call, reply);
    OVRIN_LOG(
        2, "logout " + describe(*session) + " user id " + std::to_string(userId) + " error " + std::to_string(error));
    return succeed();
}

// Used for reading and writing alike; the HTTP method tells the two apart. Command 5 on channel 1
// gives "/ovrin/v1/config?command=5&channel=1". A negative channel is passed on with its sign.
std::string configPath(uint32_t command, int channel)
{
    return "/ovrin/v1/config?command=" + std::to_string(command) + "&channel=" + std::to_string(channel);
}

} // namespace

OVRIN_API int OVRIN_Init(void)
{
    g_cleanedUp = false;
    OvrinTransport::configure();
    return succeed();
}

OVRIN_API int OVRIN_Cleanup(void)
{
    // Set before the tables are emptied, so that calls arriving meanwhile are turned away and do
    // not add new entries behind the clean-up.
    g_cleanedUp = true;
    // No logout request is sent here. The sessions leave the table before the previews do, so a
    // preview frame requested in between finds no login and ends with OVRIN_ERROR_NO_USER.
    for (auto &entry : g_sessions.takeAll())
        (void)entry; // sessions close their handles; devices expire them
    g_uploads.takeAll();
    g_upgrades.takeAll();
    g_previews.takeAll();
    PlatformLog::named("Ovrin").close();
    return succeed();
}

// Works before OVRIN_Init and after OVRIN_Cleanup too, as it does not look at the cleaned-up flag.
OVRIN_API int OVRIN_SetLogToFile(int logLevel, const char *logDirectory, int autoDelete)
{
    return PlatformLog::named("Ovrin").open(logLevel, logDirectory, autoDelete != 0) ? succeed()
                                                                                     : failWith(OVRIN_ERROR_OPEN_FILE);
}

// Reading the error does not clear it. It needs no initialised library, so the reason for a
// refused call can still be asked after OVRIN_Cleanup.
OVRIN_API int OVRIN_GetLastError(void)
{
    return t_lastError;
}

OVRIN_API int OVRIN_Login_V30(const char *deviceAddress, uint16_t port, const char *userName, const char *password,
                              OVRIN_DEVICEINFO_V30 *deviceInfo)
{
    if (cleanedUp())
        return failHandle(OVRIN_ERROR_NOT_INITIALISED);
    // Bounds the plain pointers to 128 characters of address and 63 of user name and password. A
    // null password is taken as an empty one, whereas a null address or user name is refused.
    if (!fitsField(deviceAddress, 129) || !fitsField(userName, 64) || !fitsField(password ? password : "", 64))
        return failHandle(OVRIN_ERROR_PARAMETER);
    OVRIN_DEVICEINFO_V40 result{};
    const int userId = login(deviceAddress, port, userName, password ? password : "", result);
    // The device always answers with the V40 record; the V30 caller gets the older record embedded
    // in it. deviceInfo may be null when just the user id is wanted.
    if (userId >= 0 && deviceInfo)
        *deviceInfo = result.device;
    return userId;
}

OVRIN_API int OVRIN_Login_V40(OVRIN_USER_LOGIN_INFO *loginInfo, OVRIN_DEVICEINFO_V40 *deviceInfo)
{
    if (cleanedUp())
        return failHandle(OVRIN_ERROR_NOT_INITIALISED);
    // The texts are fixed arrays in the caller's record, so each must have its terminating zero
    // within its own array before it may be used as a string.
    if (!loginInfo || !fitsField(loginInfo->deviceAddress, sizeof(loginInfo->deviceAddress))
        || !fitsField(loginInfo->userName, sizeof(loginInfo->userName))
        || !fitsField(loginInfo->password, sizeof(loginInfo->password)))
        return failHandle(OVRIN_ERROR_PARAMETER);
    OVRIN_DEVICEINFO_V40 result{};
    const int userId = login(loginInfo->deviceAddress, loginInfo->port, loginInfo->userName, loginInfo->password,
                             result, loginInfo->loginMode);
    if (userId >= 0 && deviceInfo)
        *deviceInfo = result;
    return userId;
}

OVRIN_API int OVRIN_Logout_V30(int userId)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    return logout(userId);
}

OVRIN_API int OVRIN_Logout(int userId)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    return logout(userId);
}

// Reads one configuration record into the caller's buffer. Nothing is written to outBuffer or
// bytesReturned on failure, and a reply shorter than the buffer leaves the remaining bytes
// untouched, so the caller should go by bytesReturned.
OVRIN_API int OVRIN_GetDVRConfig(int userId, uint32_t command, int channel, void *outBuffer, uint32_t outBufferSize,
                                 uint32_t *bytesReturned)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    if (!outBuffer || outBufferSize == 0)
        return failWith(OVRIN_ERROR_PARAMETER);
    OvrinCall call;
    call.path = configPath(command, channel);
    call.headers.push_back("X-Ovrin-Buffer-Size: " + std::to_string(outBufferSize));
    // One byte more than the buffer holds, so an oversized reply can be recognised: with a buffer
    // of 100 the limit is 101, and a body of 101 bytes fails the size test below. The cast comes
    // first so that the addition is done in size_t.
    call.maxReply = static_cast<size_t>(outBufferSize) + 1;
    HttpTransfer::Reply reply;
    int error = sessionCall(userId, call, reply, "get config");
    if (error == OVRIN_ERROR_NONE && reply.body.size() > outBufferSize)
        error = OVRIN_ERROR_BUFFER_TOO_SMALL;
    if (error != OVRIN_ERROR_NONE)
        return failWith(error);
    std::memcpy(outBuffer, reply.body.data(), reply.body.size());
    if (bytesReturned)
        *bytesReturned = static_cast<uint32_t>(reply.body.size());
    return succeed();
}

OVRIN_API int OVRIN_SetDVRConfig(int userId, uint32_t command, int channel, const void *inBuffer, uint32_t inBufferSize)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    if (!inBuffer || inBufferSize == 0)
        return failWith(OVRIN_ERROR_PARAMETER);
    return simpleCall(userId, "PUT", configPath(command, channel), inBuffer, inBufferSize, "set config");
}

namespace {

// Common part of the two device-config functions. The request body is the condition block followed
// directly by the input data, with the condition's size in a header so the receiver can find the
// border. The reply is a list of 4-byte status words followed by the output data.
int deviceConfig(bool get, int userId, uint32_t command, uint32_t count, const void *condition, uint32_t conditionSize,
                 void *statusList, const void *inBuffer, uint32_t inSize, void *outBuffer, uint32_t outSize)
{
    // A null pointer is accepted where its size is zero. Reading also needs an output buffer,
    // while a write passes none and expects status words alone.
    if ((!condition && conditionSize) || (!inBuffer && inSize) || (get && (!outBuffer || !outSize)))
        return failWith(OVRIN_ERROR_PARAMETER);
    // A count of 0 still brings one status word. A statusList given by the caller must therefore
    // hold 4 bytes for count 0 and 12 bytes for count 3.
    const uint32_t statusWords = count == 0 ? 1 : count;
    if (count > 65536)
        return failWith(OVRIN_ERROR_PARAMETER);
    std::string body;
    body.append(static_cast<const char *>(condition ? condition : ""), conditionSize);
    body.append(static_cast<const char *>(inBuffer ? inBuffer : ""), inSize);
    OvrinCall call;
    call.method = "POST";
    call.path = std::string("/ovrin/v1/device-config?direction=") + (get ? "get" : "set")
        + "&command=" + std::to_string(command) + "&count=" + std::to_string(count);
    call.headers.push_back("X-Ovrin-Condition-Size: " + std::to_string(conditionSize));
    call.headers.push_back("X-Ovrin-Buffer-Size: " + std::to_string(outSize));
    call.body = body.data();
    call.bodyLength = body.size();
    call.maxReply = statusWords * 4u + outSize + 1;
    HttpTransfer::Reply reply;
    int error = sessionCall(userId, call, reply, get ? "get device config" : "set device config");
    // The lower bound is tested first so that the subtraction cannot wrap around. With count 3 and
    // outSize 100, bodies of 12 to 112 bytes are accepted; with outSize 0 the body must be exactly
    // 12.
    if (error == OVRIN_ERROR_NONE
        && (reply.body.size() < statusWords * 4u || reply.body.size() - statusWords * 4u > outSize))
        error = OVRIN_ERROR_BAD_REPLY;
    if (error != OVRIN_ERROR_NONE)
        return failWith(error);
    if (statusList)
        std::memcpy(statusList, reply.body.data(), statusWords * 4u);
    // The output data starts right behind the status words. How many bytes were copied is not
    // reported, so the caller has to know the record's size from the command.
    if (outBuffer && reply.body.size() > statusWords * 4u)
        std::memcpy(outBuffer, reply.body.data() + statusWords * 4u, reply.body.size() - statusWords * 4u);
    return succeed();
}

} // namespace

OVRIN_API int OVRIN_GetDeviceConfig(int userId, uint32_t command, uint32_t count, const void *condition,
                                    uint32_t conditionSize, void *statusList, void *outBuffer, uint32_t outBufferSize)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    return deviceConfig(true, userId, command, count, condition, conditionSize, statusList, nullptr, 0, outBuffer,
                        outBufferSize);
}

OVRIN_API int OVRIN_SetDeviceConfig(int userId, uint32_t command, uint32_t count, const void *condition,
                                    uint32_t conditionSize, void *statusList, const void *inBuffer,
                                    uint32_t inBufferSize)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    return deviceConfig(false, userId, command, count, condition, conditionSize, statusList, inBuffer, inBufferSize,
                        nullptr, 0);
}

// Like the device-config read, but with all buffers described in one record and no status words:
// the whole reply body is output data. An absent buffer is accepted when its size is zero.
OVRIN_API int OVRIN_GetSTDConfig(int userId, uint32_t command, OVRIN_STD_CONFIG *config)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    if (!config || (!config->condBuffer && config->condBufferSize) || (!config->inBuffer && config->inBufferSize)
        || (!config->outBuffer && config->outBufferSize))
        return failWith(OVRIN_ERROR_PARAMETER);
    std::string body;
    body.append(static_cast<const char *>(config->condBuffer ? config->condBuffer : ""), config->condBufferSize);
    body.append(static_cast<const char *>(config->inBuffer ? config->inBuffer : ""), config->inBufferSize);
    OvrinCall call;
    call.method = "POST";
    call.path = "/ovrin/v1/std-config?command=" + std::to_string(command);
    call.headers.push_back("X-Ovrin-Condition-Size: " + std::to_string(config->condBufferSize));
    call.headers.push_back("X-Ovrin-Buffer-Size: " + std::to_string(config->outBufferSize));
    call.body = body.data();
    call.bodyLength = body.size();
    call.maxReply = static_cast<size_t>(config->outBufferSize) + 1;
    HttpTransfer::Reply reply;
    int error = sessionCall(userId, call, reply, "get std config");
    // With no output buffer outBufferSize is 0, so a reply that carries data fails here and is not
    // silently dropped.
    if (error == OVRIN_ERROR_NONE && reply.body.size() > config->outBufferSize)
        error = OVRIN_ERROR_BUFFER_TOO_SMALL;
    if (error != OVRIN_ERROR_NONE)
        return failWith(error);
    if (config->outBuffer)
        std::memcpy(config->outBuffer, reply.body.data(), reply.body.size());
    return succeed();
}

namespace {

// Copies text into a caller's buffer with a terminating zero when it fits. Returns false when it does not fit.
bool copyOut(const std::string &text, void *buffer, uint32_t size)
{
    // A caller without a buffer did not ask for the text, which counts as success.
    if (!buffer || size == 0)
        return true;
    if (text.size() > size)
        return false;
    std::memcpy(buffer, text.data(), text.size());
    // Text that fills the buffer exactly is copied without a terminating zero: 9 characters in a
    // buffer of 10 are terminated, 10 are not. A caller has to go by the returned length in that
    // case.
    if (text.size() < size)
        static_cast<char *>(buffer)[text.size()] = '\0';
    return true;
}

} // namespace

// Passes a request of the device's own API through the login. The body sent is the request line, a
// line break, then the optional input text. Both records must carry their exact size in the size
// member, which rejects a caller built with a different layout.
OVRIN_API int OVRIN_STDXMLConfig(int userId, const OVRIN_XML_CONFIG_INPUT *input, OVRIN_XML_CONFIG_OUTPUT *output)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    if (!input || !output || input->size != sizeof(OVRIN_XML_CONFIG_INPUT)
        || output->size != sizeof(OVRIN_XML_CONFIG_OUTPUT) || !input->requestUrl || input->requestUrlLength == 0
        || input->requestUrlLength > 8192 || (!input->inBuffer && input->inBufferSize)
        || input->inBufferSize > 16u * 1024u * 1024u)
        return failWith(OVRIN_ERROR_PARAMETER);
    std::string body(static_cast<const char *>(input->requestUrl), input->requestUrlLength);
    // Whatever follows the first line break in the request is cut off, so just one line precedes
    // the input: "GET /a\r\nxyz" has its break at 6 and is cut to 8 characters. A request without
    // a break gets one appended.
    const size_t lineEnd = body.find("\r\n");
    if (lineEnd == std::string::npos)
        body += "\r\n";
    else
        body.resize(lineEnd + 2);
    if (input->inBuffer && input->inBufferSize) {
        // A body given with its whole buffer size ends at its first zero byte.
        const char *in = static_cast<const char *>(input->inBuffer);
        body.append(in, strnlen(in, input->inBufferSize));
    }
    OvrinCall call;
    call.method = "POST";
    call.path = "/ovrin/v1/ordal";
    call.body = body.data();
    call.bodyLength = body.size();
    // A receive time-out may lengthen the wait for slow requests, never shorten it below the library's own.
    if (input->receiveTimeout > 0)
        call.timeoutMs = std::min(kMaxReceiveTimeoutMs,
                                  std::max(OvrinTransport::totalTimeoutMs(), static_cast<long>(input->receiveTimeout)));
    // Sized for the larger buffer, since the reply may end up in either: the output buffer on
    // success, the status buffer on refusal or when no output buffer was given.
    call.maxReply = std::max<size_t>(output->outBufferSize, output->statusBufferSize) + 1;
    HttpTransfer::Reply reply;
    const int error = sessionCall(userId, call, reply, "device-API request");
    // Reset before the outcome is looked at, so a failed request does not leave an old size in the
    // caller's record.
    output->returnedXmlSize = 0;
    if (error != OVRIN_ERROR_NONE) {
        // The device's status document of a refused request goes to the status buffer when it fits.
        if (!reply.body.empty())
            copyOut(reply.body, output->statusBuffer, output->statusBufferSize);
        return failWith(error);
    }
    // Both pointer and size must be set for the output buffer to be used; otherwise a successful
    // reply goes to the status buffer.
    const bool hasOut = output->outBuffer && output->outBufferSize;
    if (!copyOut(reply.body, hasOut ? output->outBuffer : output->statusBuffer,
                 hasOut ? output->outBufferSize : output->statusBufferSize))
        return failWith(OVRIN_ERROR_BUFFER_TOO_SMALL);
    output->returnedXmlSize = static_cast<uint32_t>(reply.body.size());
    return succeed();
}

// Sends the file in one request and returns an upload handle, which is to be released with
// OVRIN_UploadClose. A failed transfer returns -1 and creates no handle.
OVRIN_API int OVRIN_UploadFile(int userId, uint32_t uploadType, const void *inBuffer, uint32_t inBufferSize,
                               const char *fileName)
{
    if (cleanedUp())
        return failHandle(OVRIN_ERROR_NOT_INITIALISED);
    if (!fileName || !*fileName || (!inBuffer && inBufferSize) || inBufferSize > 65536)
        return failHandle(OVRIN_ERROR_PARAMETER);
    // Checked before the file is read, so a wrong user id does not cost reading up to the size
    // limit. sessionCall looks the login up again, as it may be gone by then.
    if (!g_sessions.find(userId))
        return failHandle(OVRIN_ERROR_NO_USER);
    std::string body(static_cast<const char *>(inBuffer ? inBuffer : ""), inBufferSize);
    std::string content;
    if (!readFile(fileName, content))
        return failHandle(OVRIN_ERROR_OPEN_FILE);
    // The caller's record comes first and the file's bytes follow without a separator;
    // X-Ovrin-Record-Size gives the border.
    body += content;
    std::string baseName = fileName;
    // Both kinds of slash count as separators, so the device is told the bare file name whichever
    // style of path the caller used: "fw/a b.bin" is sent as "a%20b.bin".
    const size_t slash = baseName.find_last_of("/\\");
    if (slash != std::string::npos)
        baseName = baseName.substr(slash + 1);
    OvrinCall call;
    call.method = "POST";
    call.path = "/ovrin/v1/upload?type=" + std::to_string(uploadType) + "&name=" + encodeQueryValue(baseName);
    call.headers.push_back("X-Ovrin-Record-Size: " + std::to_string(inBufferSize));
    call.body = body.data();
    call.bodyLength = body.size();
    // At least 60 seconds, since a large body needs longer than an ordinary request; a longer
    // general limit is kept.
    call.timeoutMs = std::max<long>(OvrinTransport::totalTimeoutMs(), 60000);
    HttpTransfer::Reply reply;
    const int error = sessionCall(userId, call, reply, "upload");
    if (error != OVRIN_ERROR_NONE)
        return failHandle(error);
    auto upload = std::make_shared<Upload>();
    const std::string state = reply.header("x-ovrin-upload-state");
    const std::string progress = reply.header("x-ovrin-upload-progress");
    // A device that names no state has finished with the reply itself, so the upload counts as
    // done with progress 100. For another state without a progress value, 0 is taken.
    upload->state = state.empty() ? OVRIN_UPLOAD_DONE : std::atoi(state.c_str());
    upload->progress = progress.empty() ? (upload->state == OVRIN_UPLOAD_DONE ? 100 : 0)
                                        : static_cast<uint32_t>(std::atoi(progress.c_str()));
    upload->userId = userId;
    upload->deviceId = reply.header("x-ovrin-upload-id");
    t_lastError = OVRIN_ERROR_NONE;
    return g_uploads.add(upload);
}

namespace {

// Asks the device how a running upload stands; a device that cannot be asked has broken the connection.
void pollUpload(Upload &upload)
{
    OvrinCall call;
    call.method = "GET";
    call.path = "/ovrin/v1/upload-state?id=" + encodeQueryValue(upload.deviceId);
    HttpTransfer::Reply reply;
    if (sessionCall(upload.userId, call, reply, "upload state") != OVRIN_ERROR_NONE) {
        upload.state = OVRIN_UPLOAD_DISCONNECTED;
        return;
    }
    const std::string state = reply.header("x-ovrin-upload-state");
    const std::string progress = reply.header("x-ovrin-upload-progress");
    // Here a missing state means the answer cannot be used, unlike in OVRIN_UploadFile, where it
    // means done.
    upload.state = state.empty() ? OVRIN_UPLOAD_DISCONNECTED : std::atoi(state.c_str());
    // Without a progress value the last known one stays. Otherwise it is held to 0 to 100, so 130
    // is reported as 100.
    if (!progress.empty())
        upload.progress = static_cast<uint32_t>(std::min(100, std::max(0, std::atoi(progress.c_str()))));
}

} // namespace

// Returns the state, or -1 for an unknown handle. A lost device is reported through the state
// OVRIN_UPLOAD_DISCONNECTED, with the thread's error still cleared.
OVRIN_API int OVRIN_GetUploadState(int uploadHandle, uint32_t *progress)
{
    if (cleanedUp())
        return failHandle(OVRIN_ERROR_NOT_INITIALISED);
    const auto upload = g_uploads.find(uploadHandle);
    if (!upload)
        return failHandle(OVRIN_ERROR_ORDER);
    std::lock_guard<std::mutex> lock(upload->mutex);
    // Polls while the upload runs and the device gave an id for it. Once another state is reached,
    // it is kept and later calls answer from memory.
    if (!upload->deviceId.empty() && upload->state == OVRIN_UPLOAD_RUNNING)
        pollUpload(*upload);
    if (progress)
        *progress = upload->progress;
    t_lastError = OVRIN_ERROR_NONE;
    return upload->state;
}

// Drops the local record and sends nothing to the device, so closing the handle does not cancel a
// transfer.
OVRIN_API int OVRIN_UploadClose(int uploadHandle)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    return g_uploads.take(uploadHandle) ? succeed() : failWith(OVRIN_ERROR_ORDER);
}

OVRIN_API int OVRIN_SetConfigFile(int userId, const char *fileName)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    if (!fileName || !*fileName)
        return failWith(OVRIN_ERROR_PARAMETER);
    if (!g_sessions.find(userId))
        return failWith(OVRIN_ERROR_NO_USER);
    std::string content;
    if (!readFile(fileName, content))
        return failWith(OVRIN_ERROR_OPEN_FILE);
    return simpleCall(userId, "POST", "/ovrin/v1/config-file", content.data(), content.size(), "config file");
}

// Starts an upgrade and returns a handle for OVRIN_GetUpgradeState. The handle is given even when
// the device's reply names a failed state, so the caller has to ask for the state to learn the
// outcome.
OVRIN_API int OVRIN_Upgrade(int userId, uint32_t moduleType, uint32_t moduleNumber, const char *fileName)
{
    if (cleanedUp())
        return failHandle(OVRIN_ERROR_NOT_INITIALISED);
    if (!fileName || !*fileName || moduleType > OVRIN_MODULE_APP_PACKAGE)
        return failHandle(OVRIN_ERROR_PARAMETER);
    if (!g_sessions.find(userId))
        return failHandle(OVRIN_ERROR_NO_USER);
    // The image is streamed from the file: parallel upgrades of one large image each hold a descriptor, not a copy.
    FileGuard::RegularFile image;
    if (image.open(fileName, kMaxUploadBytes) != FileGuard::FileCheck::Ok)
        return failHandle(OVRIN_ERROR_OPEN_FILE);
    OvrinCall call;
    call.method = "POST";
    call.path = "/ovrin/v1/upgrade?module=" + std::to_string(moduleType) + "&number=" + std::to_string(moduleNumber);
    // The descriptor still belongs to image, which must therefore stay in scope until sessionCall
    // has returned.
    call.bodyFile = image.descriptor();
    call.bodyLength = static_cast<size_t>(image.size());
    call.timeoutMs = std::max<long>(OvrinTransport::totalTimeoutMs(), 60000);
    HttpTransfer::Reply reply;
    const int error = sessionCall(userId, call, reply, "upgrade");
    if (error != OVRIN_ERROR_NONE)
        return failHandle(error);
    auto job = std::make_shared<UpgradeJob>();
    job->userId = userId;
    const std::string state = reply.header("x-ovrin-upgrade-state");
    // A reply without a state counts as a failure: an upgrade is not assumed to be running or done
    // unless the device says so.
    job->state = state.empty() ? OVRIN_UPGRADE_FAILED : std::atoi(state.c_str());
    t_lastError = OVRIN_ERROR_NONE;
    return g_upgrades.add(job);
}

OVRIN_API int OVRIN_GetUpgradeState(int upgradeHandle, uint32_t *progress)
{
    if (cleanedUp())
        return failHandle(OVRIN_ERROR_NOT_INITIALISED);
    const auto job = g_upgrades.find(upgradeHandle);
    if (!job)
        return failHandle(OVRIN_ERROR_ORDER);
    // Held while the device is asked, so two threads polling one handle do not overwrite each
    // other's result.
    std::lock_guard<std::mutex> lock(job->mutex);
    // Any state other than running is final and is answered from memory, which also spares
    // requests to a device that may be restarting.
    if (job->state == OVRIN_UPGRADE_RUNNING) {
        OvrinCall call;
        call.path = "/ovrin/v1/upgrade-state";
        call.maxReply = 1024;
        HttpTransfer::Reply reply;
        const int error = sessionCall(job->userId, call, reply, "upgrade state");
        if (error != OVRIN_ERROR_NONE) {
            // The device went away while writing: that ends the upgrade.
            job->state = OVRIN_UPGRADE_NETWORK_DISCONNECT;
            // Here a state is returned although the thread's error is set, so the caller can see
            // the cause of the disconnect. A later call finds the state final and clears the
            // error. The last progress is still reported.
            t_lastError = error;
            if (progress)
                *progress = job->progress;
            return job->state;
        }
        const std::string state = reply.header("x-ovrin-upgrade-state");
        const std::string percent = reply.header("x-ovrin-upgrade-progress");
        job->state = state.empty() ? OVRIN_UPGRADE_FAILED : std::atoi(state.c_str());
        // A missing percentage reads as 0, since atoi gives 0 for an empty text; the limits hold
        // other values to 0 to 100.
        job->progress = static_cast<uint32_t>(std::min(100, std::max(0, std::atoi(percent.c_str()))));
    }
    // A finished upgrade shows 100 whatever percentage came with the last reply, including one
    // that was already done when it started.
    if (job->state == OVRIN_UPGRADE_DONE)
        job->progress = 100;
    if (progress)
        *progress = job->progress;
    t_lastError = OVRIN_ERROR_NONE;
    return job->state;
}

OVRIN_API int OVRIN_CloseUpgradeHandle(int upgradeHandle)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    return g_upgrades.take(upgradeHandle) ? succeed() : failWith(OVRIN_ERROR_ORDER);
}

// Success means the request was answered without error. The login stays in the table, so the
// caller still has to log out.
OVRIN_API int OVRIN_RebootDVR(int userId)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    return simpleCall(userId, "POST", "/ovrin/v1/reboot", nullptr, 0, "reboot");
}

OVRIN_API int OVRIN_RestoreConfig(int userId)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    return simpleCall(userId, "POST", "/ovrin/v1/restore", nullptr, 0, "restore");
}

OVRIN_API int OVRIN_RemoteControl(int userId, uint32_t command, const void *inBuffer, uint32_t inBufferSize)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    // Up to 1 MiB of command data. A command without data passes a null pointer and size 0.
    if ((!inBuffer && inBufferSize) || inBufferSize > 1024 * 1024)
        return failWith(OVRIN_ERROR_PARAMETER);
    return simpleCall(userId, "POST", "/ovrin/v1/remote-control?command=" + std::to_string(command), inBuffer,
                      inBufferSize, "remote control");
}

OVRIN_API int OVRIN_PTZControl_Other(int userId, int channel, uint32_t command, uint32_t stop)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    return simpleCall(userId, "POST",
                      "/ovrin/v1/ptz?channel=" + std::to_string(channel) + "&command=" + std::to_string(command)
                          + "&stop=" + std::to_string(stop),
                      nullptr, 0, "ptz");
}

// Tells the device to start a preview, then starts a pump that fetches single pictures for the
// given window. Frames are requested through the same login, so they take turns with its other
// calls.
OVRIN_API int OVRIN_RealPlay_V40(int userId, const OVRIN_PREVIEWINFO *previewInfo, OVRIN_RealDataCallBack callback,
                                 void *user)
{
    if (cleanedUp())
        return failHandle(OVRIN_ERROR_NOT_INITIALISED);
    (void)callback;
    (void)user;
    if (!previewInfo)
        return failHandle(OVRIN_ERROR_PARAMETER);
    // simpleCall has already set the thread's error; its 0 only has to become the -1 that a handle
    // function returns.
    if (!simpleCall(userId, "POST", "/ovrin/v1/preview?channel=" + std::to_string(previewInfo->channel), nullptr, 0,
                    "preview"))
        return -1;
    auto preview = std::make_shared<Preview>();
    preview->userId = userId;
    preview->channel = previewInfo->channel;
    // The device serves the channel's picture as a device-API resource over the login's own connection.
    const std::string request = "GET /ORDAL/Streaming/channels/" + std::to_string(previewInfo->channel)
        + "/picture\r\n";
    // userId and request are captured by value because the callback is used after this function
    // has returned. The body pointer refers to the captured string, which lives as long as the
    // callback.
    preview->pump = OvrinPreviewPump::start(previewInfo->playWindow, [userId, request](std::string &frame) {
        OvrinCall call;
        call.method = "POST";
        call.path = "/ovrin/v1/ordal";
        call.body = request.data();
        call.bodyLength = request.size();
        // Kept short because the login's mutex is held meanwhile: a stalled picture holds up other
        // calls on this login for a limited time.
        call.timeoutMs = 2000;
        HttpTransfer::Reply reply;
        const int error = sessionCall(userId, call, reply, "preview frame");
        // On failure frame is left as it was and the error goes to the pump. The move avoids
        // copying a whole picture.
        if (error == OVRIN_ERROR_NONE)
            frame = std::move(reply.body);
        return error;
    });
    return g_previews.add(preview);
}

OVRIN_API int OVRIN_StopRealPlay(int playHandle)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    const auto preview = g_previews.take(playHandle);
    if (!preview)
        return failWith(OVRIN_ERROR_ORDER);
    // The pump goes first, so it is no longer there to request pictures when the device is told to
    // stop the preview.
    preview->pump.reset();
    // The device may already be gone; stopping the view locally is what counts.
    simpleCall(preview->userId, "POST", "/ovrin/v1/preview-stop?channel=" + std::to_string(preview->channel), nullptr,
               0, "preview stop");
    // Replaces the error that a failed stop request may have left, since simpleCall sets it.
    return succeed();
}

namespace {

// "address=...\nport=..." as the resolution server answers; false on anything else.
bool readResolveReply(const std::string &body, std::string &address, long &port)
{
    address.clear();
    port = 0;
    size_t start = 0;
    while (start < body.size()) {
        size_t end = body.find('\n', start);
        if (end == std::string::npos)
            end = body.size();
        const std::string line = body.substr(start, end - start);
        if (line.compare(0, 8, "address=") == 0) {
            address = line.substr(8);
        } else if (line.compare(0, 5, "port=") == 0) {
            char *rest = nullptr;
            port = std::strtol(line.c_str() + 5, &rest, 10);
            // Anything behind the digits makes the port invalid, so "port=8000\r" or "port=80a"
            // ends as 0 and the reply is refused below.
            if (*rest != '\0')
                port = 0;
        }
        // Steps over the line break; after a last line without one, start lies past the end and
        // the loop stops.
        start = end + 1;
    }
    // Refuses characters that would change the meaning of a URL built from the address, such as
    // '/' or '@'. The limit of 64 characters is also what lets the text and its zero fit the
    // caller's 65 bytes.
    const bool plain = address.find_first_of(" \t\r/?#@") == std::string::npos;
    return !address.empty() && address.size() <= 64 && plain && port > 0 && port <= 65535;
}

// Takes at most length bytes and stops at an earlier zero, so the text needs no terminating zero.
// Null or length 0 gives an empty query value.
std::string escaped(const char *text, uint16_t length)
{
    return text && length ? encodeQueryValue(std::string(text, strnlen(text, length))) : std::string();
}

} // namespace

// Asks a resolution server for a device's address and port by name, serial number or both. It
// needs no login and returns 1 or 0; the two outputs are written on success alone.
OVRIN_API int OVRIN_GetDVRIPByResolveSvr_EX(const char *serverAddress, uint16_t serverPort, const char *deviceName,
                                            uint16_t deviceNameLength, const char *serialNumber, uint16_t serialLength,
                                            char *deviceAddress, uint32_t *devicePort)
{
    if (cleanedUp())
        return failWith(OVRIN_ERROR_NOT_INITIALISED);
    OvrinTransport::configure();
    // The length is tested before the first character is read, so a pointer given with length 0 is
    // not followed.
    const bool byName = deviceName && deviceNameLength > 0 && deviceName[0] != '\0';
    const bool bySerial = serialNumber && serialLength > 0 && serialNumber[0] != '\0';
    if (!serverAddress || !*serverAddress || serverPort == 0 || (!byName && !bySerial) || !deviceAddress || !devicePort)
        return failWith(OVRIN_ERROR_PARAMETER);
    // A connection of its own for the one exchange, closed when it ends.
    HttpShare connection;
    if (!connection.isValid())
        return failWith(OVRIN_ERROR_RESOURCE);
    OvrinCall call;
    // Both keys are sent in any case; the one not given has an empty value, as in
    // "/resolve?name=cam1&serial=".
    call.path = "/resolve?name=" + escaped(deviceName, byName ? deviceNameLength : 0)
        + "&serial=" + escaped(serialNumber, bySerial ? serialLength : 0);
    call.maxReply = 1024;
    HttpTransfer::Reply reply;
    int error = OvrinTransport::call(connection, OvrinTransport::baseUrl(serverAddress, serverPort), std::string(),
                                     call, reply);
    std::string address;
    long port = 0;
    if (error == OVRIN_ERROR_NONE && !readResolveReply(reply.body, address, port))
        error = OVRIN_ERROR_BAD_REPLY;
    OVRIN_LOG(2,
              std::string("resolve through ") + serverAddress + ":" + std::to_string(serverPort) + " error "
                  + std::to_string(error));
    if (error != OVRIN_ERROR_NONE)
        return failWith(error);
    // The caller's buffer holds 65 bytes.
    std::memcpy(deviceAddress, address.c_str(), address.size() + 1);
    *devicePort = static_cast<uint32_t>(port);
    return succeed();
}
