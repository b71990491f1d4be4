/*
 * Implements the handle-based HTTP client and the counted start and end of the library. A caller
 * creates a client and sets parameters on it; an exchange turns the stored values into a request
 * for HttpTransfer::perform, then keeps the reply in the client so the returned pointer stays
 * valid. One global mutex covers the handle table, while each client's own mutex serialises the
 * work done on it. Failures leave their reason in a per-thread error number.
 */
#include "Ovrix.h"

#include "HttpTransfer.h"
#include "OvrixInternal.h"

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

thread_local int t_lastError = 0;

constexpr long kConnectTimeoutMs = 3000;
constexpr long kDefaultTimeoutMs = 15000;
constexpr long kMinTimeoutMs = 500;
constexpr long kMaxTimeoutMs = 120000;
constexpr size_t kMaxUrl = 8192;
constexpr size_t kMaxHeaders = 64;

// The mutex guards the other members and is held for a whole exchange, because the share in
// connection is meant for one transfer at a time.
struct Client
{
    std::mutex mutex;
    HttpShare connection; // name and TLS session caches between this client's exchanges
    std::string caFile;
    std::string userName;
    std::string password;
    bool hasCredentials = false;
    std::string body;
    // Tells an empty body that was set from no body at all, which matters for GET: only a set body
    // is passed on with it.
    bool hasBody = false;
    std::vector<std::string> headers;
    long timeoutMs = kDefaultTimeoutMs;
    std::string reply;

    ~Client()
    {
        // The password does not outlive the handle in readable memory.
        std::fill(password.begin(), password.end(), '\0');
    }
};

// Guards the three variables below. It is released before a client's mutex is taken, so a long
// exchange on one handle does not hold up calls on others.
std::mutex g_mutex;
std::map<int, std::shared_ptr<Client>> g_clients;
int g_nextHandle = 0;
int g_initCount = 0;

int fail(int error)
{
    t_lastError = error;
    return 0;
}

// Hands out a shared reference, so a client found here stays alive while in use even if another
// thread removes its handle meanwhile.
std::shared_ptr<Client> findClient(int handle)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    const auto it = g_clients.find(handle);
    return it == g_clients.end() ? nullptr : it->second;
}

// TooLarge shares the bad-reply number, and a value without its own case becomes a receive error.
// Call it only after a failure, since Ok would land there too.
int errorOf(int transfer)
{
    switch (transfer) {
    case HttpTransfer::Connect:
        return OVRIX_ERROR_CONNECT;
    case HttpTransfer::Send:
        return OVRIX_ERROR_SEND;
    case HttpTransfer::Timeout:
        return OVRIX_ERROR_TIMEOUT;
    case HttpTransfer::BadReply:
    case HttpTransfer::TooLarge:
        return OVRIX_ERROR_BAD_REPLY;
    case HttpTransfer::Tls:
        return OVRIX_ERROR_TLS;
    case HttpTransfer::Resource:
        return OVRIX_ERROR_RESOURCE;
    default:
        return OVRIX_ERROR_RECEIVE;
    }
}

bool hasHeaderBreak(const std::string &text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

} // namespace

void ovrixSetLastError(int error)
{
    t_lastError = error;
}

// Init and Fini are counted: the main window and the repair engine each hold the utilities.
OVRIX_API int OVRIX_Init(void)
{
    HttpTransfer::globalInit();
    std::lock_guard<std::mutex> lock(g_mutex);
    ++g_initCount;
    return 1;
}

OVRIX_API int OVRIX_Fini(void)
{
    std::map<int, std::shared_ptr<Client>> clients;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        // After two Inits the first Fini only takes the count from 2 to 1 and returns; the second
        // goes on to the teardown.
        if (g_initCount > 1) {
            --g_initCount;
            return 1;
        }
        g_initCount = 0;
        // The swap empties the table under the lock, but the clients are released later, outside
        // it. One still running an exchange lives until that call drops its reference.
        clients.swap(g_clients);
    }
    ovrixStopServers();
    return 1;
}

OVRIX_API int OVRIX_GetLastError(void)
{
    return t_lastError;
}

OVRIX_API int OVRIXWEB_Create(void)
{
    auto client = std::make_shared<Client>();
    if (!client->connection.isValid()) {
        t_lastError = OVRIX_ERROR_RESOURCE;
        return -1;
    }
    if (const char *caFile = std::getenv("CORVEX_OVRIX_CA_FILE"))
        client->caFile = caFile;
    std::lock_guard<std::mutex> lock(g_mutex);
    if (g_nextHandle == INT32_MAX)
        g_nextHandle = 0;
    // Numbering starts at 0, so 0 is a valid handle and only negative values mean failure.
    const int handle = g_nextHandle++;
    g_clients[handle] = client;
    return handle;
}

OVRIX_API int OVRIXWEB_SetParam(int handle, int kind, const void *name, uint32_t nameLength, const void *value,
                                uint32_t valueLength)
{
    const auto client = findClient(handle);
    if (!client)
        return fail(OVRIX_ERROR_BAD_HANDLE);
    std::lock_guard<std::mutex> lock(client->mutex);
    const std::string first = name ? std::string(static_cast<const char *>(name), nameLength) : std::string();
    switch (kind) {
    case OVRIXWEB_PARAM_CREDENTIALS: {
        if (!name || !value || nameLength == 0)
            return fail(OVRIX_ERROR_PARAMETER);
        client->userName = first;
        client->password.assign(static_cast<const char *>(value), valueLength);
        client->hasCredentials = true;
        return 1;
    }
    case OVRIXWEB_PARAM_BODY:
        if (!value && valueLength > 0)
            return fail(OVRIX_ERROR_PARAMETER);
        if (valueLength > OVRIXWEB_MAX_REPLY)
            return fail(OVRIX_ERROR_PARAMETER);
        client->body.assign(value ? static_cast<const char *>(value) : "", valueLength);
        client->hasBody = true;
        return 1;
    case OVRIXWEB_PARAM_HEADER: {
        if (!name || nameLength == 0 || (!value && valueLength > 0))
            return fail(OVRIX_ERROR_PARAMETER);
        const std::string text = value ? std::string(static_cast<const char *>(value), valueLength) : std::string();
        // A line break would let one value add further header lines, and a colon in the name would
        // move the point where name and value split.
        if (hasHeaderBreak(first) || hasHeaderBreak(text) || first.find(':') != std::string::npos
            || client->headers.size() >= kMaxHeaders)
            return fail(OVRIX_ERROR_PARAMETER);
        client->headers.push_back(first + ": " + text);
        return 1;
    }
    case OVRIXWEB_PARAM_TIMEOUT: {
        if (!value || valueLength != 4)
            return fail(OVRIX_ERROR_PARAMETER);
        int32_t timeout = 0;
        std::memcpy(&timeout, value, 4);
        // Out-of-range values are clamped, not refused: 100 becomes 500 and 200000 becomes 120000.
        client->timeoutMs = std::min(kMaxTimeoutMs, std::max(kMinTimeoutMs, static_cast<long>(timeout)));
        return 1;
    }
    default:
        return fail(OVRIX_ERROR_PARAMETER);
    }
}

OVRIX_API int OVRIXWEB_ShortLinkExchange(int handle, OVRIXWEB_EXCHANGE_PARAM *exchange)
{
    if (!exchange || !exchange->url)
        return fail(OVRIX_ERROR_PARAMETER);
    const auto client = findClient(handle);
    if (!client)
        return fail(OVRIX_ERROR_BAD_HANDLE);
    std::lock_guard<std::mutex> lock(client->mutex);
    // Length 0 means a zero-terminated URL. Scanning one byte past the limit lets an overlong one
    // show up as 8193 and be refused without reading further.
    const size_t urlLength = exchange->urlLength ? exchange->urlLength : strnlen(exchange->url, kMaxUrl + 1);
    if (urlLength == 0 || urlLength > kMaxUrl)
        return fail(OVRIX_ERROR_PARAMETER);
    std::string url(exchange->url, strnlen(exchange->url, urlLength));

    HttpTransfer::Request request;
    static const char *const methods[] = {"GET", "PUT", "POST", "DELETE"};
    request.method = exchange->method < 4 ? methods[exchange->method] : "GET";
    request.url = url;
    request.headers = client->headers;
    // The connect limit never exceeds the total: a time-out of 15000 gives 3000, but 500 gives
    // 500.
    request.connectTimeoutMs = std::min(kConnectTimeoutMs, client->timeoutMs);
    request.totalTimeoutMs = client->timeoutMs;
    request.maxReply = OVRIXWEB_MAX_REPLY;
    if (client->hasBody || request.method != "GET") {
        request.body = client->body.data();
        request.bodyLength = client->body.size();
    }
    // Short links: a new connection per exchange.
    request.forbidReuse = true;
    request.caFile = client->caFile.empty() ? nullptr : client->caFile.c_str();
    if (client->hasCredentials) {
        request.authMethods = CURLAUTH_BASIC | CURLAUTH_DIGEST;
        request.userName = client->userName.c_str();
        request.password = client->password.c_str();
    }
    HttpTransfer::Reply reply;
    const int error = HttpTransfer::perform(client->connection, request, reply);
    // Body and headers belong to one exchange.
    client->body.clear();
    client->hasBody = false;
    // The clearing also follows a failed exchange, so a retry has to set body and headers again;
    // credentials and time-out stay.
    client->headers.clear();
    if (error != HttpTransfer::Ok) {
        client->reply.clear();
        exchange->reply = nullptr;
        exchange->replyLength = 0;
        exchange->status = 0;
        return fail(errorOf(error));
    }
    client->reply = std::move(reply.body);
    exchange->reply = client->reply.data(); // std::string keeps a terminating zero
    exchange->replyLength = static_cast<uint32_t>(client->reply.size());
    // An HTTP error status such as 404 still counts as a successful exchange; callers must check
    // this field.
    exchange->status = static_cast<uint32_t>(reply.status);
    t_lastError = OVRIX_ERROR_NONE;
    return 1;
}

OVRIX_API int OVRIXWEB_Destroy(int handle)
{
    std::shared_ptr<Client> client;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        const auto it = g_clients.find(handle);
        if (it == g_clients.end())
            return fail(OVRIX_ERROR_BAD_HANDLE);
        client = it->second;
        g_clients.erase(it);
    }
    // Declared after client, the lock is released before the last reference can delete the mutex
    // it holds.
    std::lock_guard<std::mutex> lock(client->mutex); // waits for an exchange still running on another thread
    return 1;
}
