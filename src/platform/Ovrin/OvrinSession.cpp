/*
 * Turns one device call into an HTTP request, runs it on the given connection and reduces the
 * outcome to a single SDK error number. Transport failures are mapped first; only a completed
 * exchange has its status and error header examined. The time-outs are shared by all calls and are
 * written once, by configure(), which therefore belongs before the first call.
 */
#include "OvrinSession.h"

#include "OvrinErrors.h"

#include <cstdlib>
#include <mutex>

namespace OvrinTransport {

namespace {

long g_connectTimeoutMs = 2500;
long g_totalTimeoutMs = 8000;

// Accepts a whole decimal number within low and high, both included. Unset, empty, out-of-range or
// trailing text such as "2500ms" gives the fallback; a number too big for long is clamped by
// strtol and then fails the range test.
long readSetting(const char *name, long fallback, long low, long high)
{
    const char *text = std::getenv(name);
    if (!text || !*text)
        return fallback;
    char *end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (*end != '\0' || value < low || value > high)
        return fallback;
    return value;
}

// The device's own error number wins over the HTTP status. A header of "7" returns 7, while "0",
// "7x" or "100000" is ignored and the status decides.
int errorFromReply(const HttpTransfer::Reply &reply)
{
    const std::string text = reply.header("x-ovrin-error");
    if (!text.empty()) {
        char *end = nullptr;
        const long value = std::strtol(text.c_str(), &end, 10);
        if (*end == '\0' && value > 0 && value < 100000)
            return static_cast<int>(value);
    }
    if (reply.status == 401)
        return OVRIN_ERROR_WRONG_PASSWORD;
    return OVRIN_ERROR_BAD_REPLY;
}

} // namespace

void configure()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Tests shorten these; a dead device must cost seconds, never minutes.
        g_connectTimeoutMs = readSetting("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", 2500, 100, 10000);
        g_totalTimeoutMs = readSetting("CORVEX_OVRIN_TIMEOUT_MS", 8000, 200, 120000);
        HttpTransfer::globalInit();
    });
}

long connectTimeoutMs()
{
    return g_connectTimeoutMs;
}

long totalTimeoutMs()
{
    return g_totalTimeoutMs;
}

std::string baseUrl(const std::string &address, int port)
{
    const bool ipv6 = address.find(':') != std::string::npos;
    return std::string("http://") + (ipv6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

int call(HttpShare &connection, const std::string &base, const std::string &token, const OvrinCall &call,
         HttpTransfer::Reply &reply)
{
    HttpTransfer::Request request;
    request.method = call.method;
    request.url = base + call.path;
    request.body = static_cast<const char *>(call.body);
    request.bodyLength = call.bodyLength;
    request.bodyFile = call.bodyFile;
    // A call other than GET with neither body nor file gets an explicit zero-length body instead
    // of a null pointer.
    if (!request.body && call.bodyFile < 0 && call.method != "GET") {
        request.body = "";
        request.bodyLength = 0;
    }
    request.headers = call.headers;
    if (!token.empty())
        request.headers.push_back("X-Ovrin-Session: " + token);
    request.connectTimeoutMs = g_connectTimeoutMs;
    request.totalTimeoutMs = call.timeoutMs > 0 ? call.timeoutMs : g_totalTimeoutMs;
    request.maxReply = call.maxReply;
    // Without a digest user the password is ignored and the authentication fields keep their
    // defaults.
    if (call.digestUser) {
        request.authMethods = CURLAUTH_DIGEST;
        request.userName = call.digestUser;
        request.password = call.digestPassword;
    }
    const int transport = HttpTransfer::perform(connection, request, reply);
    if (transport != HttpTransfer::Ok) {
        switch (transport) {
        case HttpTransfer::Connect:
            return OVRIN_ERROR_CONNECT;
        case HttpTransfer::Timeout:
            return OVRIN_ERROR_TIMEOUT;
        case HttpTransfer::Send:
            return OVRIN_ERROR_SEND;
        case HttpTransfer::BadReply:
            return OVRIN_ERROR_BAD_REPLY;
        case HttpTransfer::TooLarge:
            return OVRIN_ERROR_BUFFER_TOO_SMALL;
        case HttpTransfer::Resource:
            return OVRIN_ERROR_RESOURCE;
        default:
            return OVRIN_ERROR_RECEIVE;
        }
    }
    // Only 200 counts as success; even a 204 goes on to the error mapping, and an error header on
    // a 200 is not looked at.
    return reply.status == 200 ? OVRIN_ERROR_NONE : errorFromReply(reply);
}

} // namespace OvrinTransport
