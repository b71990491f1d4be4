#include "HttpTransfer.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace HttpTransfer {

namespace {

struct Sink {
    Reply *reply;
    size_t maxReply;
    bool overflow = false;
    bool connected = false;
};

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
        return 0;  // aborts the transfer
    }
    sink->reply->body.append(data, length);
    return length;
}

size_t onHeader(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    const size_t length = size * count;
    std::string line(data, length);
    if (line.rfind("HTTP/", 0) == 0) {
        sink->reply->headers.clear();  // a new response (after an authentication challenge)
        return length;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos || sink->reply->headers.size() > 100)
        return length;
    std::string name = line.substr(0, colon);
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    std::string value = line.substr(colon + 1);
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    value.erase(value.begin(), std::find_if(value.begin(), value.end(), notSpace));
    value.erase(std::find_if(value.rbegin(), value.rend(), notSpace).base(), value.end());
    sink->reply->headers[name] = value.substr(0, 4096);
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
        return sink.overflow ? TooLarge : Receive;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // After the connection stood, this is a peer that answered something other than HTTP.
        return sink.connected ? BadReply : Receive;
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

CURL *createHandle()
{
    globalInit();
    CURL *handle = curl_easy_init();
    if (!handle)
        return nullptr;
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
    return handle;
}

int perform(CURL *handle, const Request &request, Reply &reply)
{
    reply = Reply();
    Sink sink{&reply, request.maxReply};
    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &sink);
#if LIBCURL_VERSION_NUM >= 0x075000
    curl_easy_setopt(handle, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(handle, CURLOPT_PREREQDATA, &sink);
#endif
    // Reset the method state left by the previous exchange on this handle.
    curl_easy_setopt(handle, CURLOPT_NOBODY, 0L);
    curl_easy_setopt(handle, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, nullptr);
    if (request.method != "GET" || request.body) {
        curl_easy_setopt(handle, CURLOPT_POST, 1L);
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body ? request.body : "");
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.bodyLength));
        if (request.method != "POST")
            curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    }
    curl_slist *headers = nullptr;
    headers = curl_slist_append(headers, "Expect:");
    for (const std::string &line : request.headers)
        headers = curl_slist_append(headers, line.c_str());
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    const CURLcode code = curl_easy_perform(handle);
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, nullptr);
    curl_slist_free_all(headers);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &reply.status);
    return mapError(handle, code, sink);
}

} // namespace HttpTransfer
