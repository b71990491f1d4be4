#include "HttpTransfer.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>
#include <cctype>
#include <cstdlib>
#include <mutex>
#include <string_view>

namespace HttpTransfer {

namespace {

struct Sink
{
    Reply *reply;
    size_t maxReply;
    bool overflow = false;
    bool connected = false;
    bool statusSeen = false;
    long status = 0;             // of the response being read
    bool staleChallenge = false; // that response asks again with a fresh nonce
    int staleChallenges = 0;
    std::string lastHeader = std::string(); // name of the header a folded line continues
};

constexpr size_t kMaxHeaderValue = 4096;
constexpr size_t kMaxHeaders = 100;
// libcurl answers every digest challenge marked stale=true, without end: a peer that always says so would keep
// one exchange sending for ever. A real peer needs one fresh nonce, rarely two.
constexpr int kMaxStaleChallenges = 3;

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool sameLetter(unsigned char a, unsigned char b)
{
    return std::tolower(a) == std::tolower(b);
}

// Searched in place, without case: a long line (libcurl takes up to 100 KB) costs one pass and no copy.
bool containsWord(std::string_view text, std::string_view lowerWord)
{
    return std::search(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(), sameLetter) != text.end();
}

bool startsWith(std::string_view text, std::string_view lowerPrefix)
{
    return text.size() >= lowerPrefix.size()
        && std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), sameLetter);
}

// A challenge header that says the credentials were right but the nonce is old. The whole line counts: libcurl
// reads the mark wherever it stands, so a bound on where we look would let a peer hide it past the bound.
bool isStaleChallenge(std::string_view line)
{
    if (!startsWith(line, "www-authenticate:") && !startsWith(line, "proxy-authenticate:"))
        return false;
    return containsWord(line, "stale=true") || containsWord(line, "stale=\"true\"");
}

// Called at the blank line that ends a response's headers; false when the exchange must stop.
bool acceptHeadersEnd(Sink &sink)
{
    if ((sink.status == 401 || sink.status == 407) && sink.staleChallenge
        && ++sink.staleChallenges > kMaxStaleChallenges)
        return false;
    return true;
}

std::string trimmed(const std::string &text)
{
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    const auto first = std::find_if(text.begin(), text.end(), notSpace);
    const auto last = std::find_if(text.rbegin(), text.rend(), notSpace).base();
    return first < last ? std::string(first, last) : std::string();
}

#if LIBCURL_VERSION_NUM >= 0x075000
// Called once the connection stands, before the request goes out: tells a silent peer from an absent one.
int onConnected(void *user, char *, char *, int, int)
{
    static_cast<Sink *>(user)->connected = true;
    return CURL_PREREQFUNC_OK;
}
#endif

size_t onBody(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    const size_t length = size * count;
    if (sink->reply->body.size() + length > sink->maxReply) {
        sink->overflow = true;
        return 0; // aborts the transfer
    }
    sink->reply->body.append(data, length);
    return length;
}

size_t onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    const size_t length = size * count;
    const std::string line(data, length);
    if (line.rfind("HTTP/", 0) == 0) {
        sink->reply->headers.clear(); // a new response (after an authentication challenge)
        sink->lastHeader.clear();
        sink->statusSeen = true;
        const size_t space = line.find(' ');
        sink->status = space == std::string::npos ? 0 : std::strtol(line.c_str() + space + 1, nullptr, 10);
        sink->staleChallenge = false;
        return length;
    }
    if (line == "\r\n" || line == "\n")
        return acceptHeadersEnd(*sink) ? length : 0; // 0 aborts the transfer
    if (isStaleChallenge(line))
        sink->staleChallenge = true;
    if (!line.empty() && (line[0] == ' ' || line[0] == '\t')) {
        // An obsolete folded line continues the previous header's value; with none before it, it is dropped.
        const auto it = sink->reply->headers.find(sink->lastHeader);
        const std::string more = trimmed(line);
        if (it != sink->reply->headers.end() && !more.empty())
            it->second = (it->second.empty() ? more : it->second + " " + more).substr(0, kMaxHeaderValue);
        return length;
    }
    const size_t colon = line.find(':');
    sink->lastHeader.clear();
    if (colon == std::string::npos || sink->reply->headers.size() > kMaxHeaders)
        return length;
    const std::string name = lowered(line.substr(0, colon));
    sink->reply->headers[name] = trimmed(line.substr(colon + 1)).substr(0, kMaxHeaderValue);
    sink->lastHeader = name;
    return length;
}

int mapError(CURL *handle, CURLcode code, const Sink &sink)
{
    switch (code) {
    case CURLE_OK:
        return Ok;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return Connect;
    case CURLE_OPERATION_TIMEDOUT: {
#if LIBCURL_VERSION_NUM >= 0x075000
        return sink.connected ? Timeout : Connect;
#else
        double connectTime = 0;
        curl_easy_getinfo(handle, CURLINFO_CONNECT_TIME, &connectTime);
        return connectTime > 0 ? Timeout : Connect;
#endif
    }
    case CURLE_SEND_ERROR:
        return Send;
    case CURLE_WRITE_ERROR:
        // Also a peer that asks for credentials without end: the exchange fails as a bad receive.
        return sink.overflow ? TooLarge : Receive;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // After the connection stood, this is a peer that answered something other than HTTP.
        return sink.connected ? BadReply : Receive;
    case CURLE_BAD_FUNCTION_ARGUMENT:
        // Once a reply has begun, this is libcurl refusing one of its header lines (a fold with nothing before it).
        return sink.statusSeen ? BadReply : Receive;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
    case CURLE_FILESIZE_EXCEEDED:
        return BadReply;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
        return Tls;
    case CURLE_OUT_OF_MEMORY:
        return Resource;
    default:
        return Receive;
    }
}

// A new easy handle for one exchange: the common safe options (no signals, http/https only, no redirects,
// certificate checks) and the request's own.
CURL *createHandle(HttpShare &share, const Request &request)
{
    CURL *handle = curl_easy_init();
    if (!handle)
        return nullptr;
    curl_easy_setopt(handle, CURLOPT_SHARE, share.handle());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS, CURLPROTO_HTTP | CURLPROTO_HTTPS);
#endif
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(handle, CURLOPT_TCP_KEEPALIVE, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    if (request.caFile)
        curl_easy_setopt(handle, CURLOPT_CAINFO, request.caFile);
    if (request.forbidReuse)
        curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    if (request.authMethods != CURLAUTH_NONE && request.userName) {
        curl_easy_setopt(handle, CURLOPT_HTTPAUTH, request.authMethods);
        curl_easy_setopt(handle, CURLOPT_USERNAME, request.userName);
        curl_easy_setopt(handle, CURLOPT_PASSWORD, request.password ? request.password : "");
    }
    if (request.bodyFile >= 0) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.bodyLength));
        if (request.method != "POST")
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    } else if (request.method != "GET" || request.body) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body ? request.body : "");
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.bodyLength));
        if (request.method != "POST")
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    return handle;
}

// The body read from a file as curl sends it; a file that ends early aborts the exchange.
struct FileBody
{
    int file = -1;
    curl_off_t length = 0;
    curl_off_t offset = 0;
};

size_t onBodyRead(char *buffer, size_t size, size_t count, void *user)
{
    auto *body = static_cast<FileBody *>(user);
    const curl_off_t wanted = std::min<curl_off_t>(static_cast<curl_off_t>(size * count), body->length - body->offset);
    if (wanted <= 0)
        return 0;
    ssize_t got;
    do {
        got = pread(body->file, buffer, static_cast<size_t>(wanted), static_cast<off_t>(body->offset));
    } while (got < 0 && errno == EINTR);
    if (got <= 0)
        return CURL_READFUNC_ABORT;
    body->offset += got;
    return static_cast<size_t>(got);
}

int onBodySeek(void *user, curl_off_t offset, int origin)
{
    auto *body = static_cast<FileBody *>(user);
    if (origin != SEEK_SET || offset < 0 || offset > body->length)
        return CURL_SEEKFUNC_CANTSEEK;
    body->offset = offset;
    return CURL_SEEKFUNC_OK;
}

} // namespace

std::string Reply::header(const std::string &lowerName) const
{
    const auto it = headers.find(lowerName);
    return it == headers.end() ? std::string() : it->second;
}

void globalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

int perform(HttpShare &share, const Request &request, Reply &reply)
{
    reply = Reply();
    if (!share.isValid())
        return Resource;
    CURL *handle = createHandle(share, request);
    if (!handle)
        return Resource;
    Sink sink{&reply, request.maxReply};
    FileBody fileBody{request.bodyFile, static_cast<curl_off_t>(request.bodyLength), 0};
    if (request.bodyFile >= 0) {
        curl_easy_setopt(handle, CURLOPT_READFUNCTION, onBodyRead);
        curl_easy_setopt(handle, CURLOPT_READDATA, &fileBody);
        curl_easy_setopt(handle, CURLOPT_SEEKFUNCTION, onBodySeek);
        curl_easy_setopt(handle, CURLOPT_SEEKDATA, &fileBody);
    }
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &sink);
#if LIBCURL_VERSION_NUM >= 0x075000
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, &sink);
#endif
    curl_slist *headers = nullptr;
    headers = curl_slist_append(headers, "Expect:");
    for (const std::string &line : request.headers)
        headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
    const int error = mapError(handle, code, sink);
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
    return error;
}

} // namespace HttpTransfer
