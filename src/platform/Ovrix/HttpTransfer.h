#ifndef OVRIX_HTTP_TRANSFER_H
#define OVRIX_HTTP_TRANSFER_H

// One bounded HTTP exchange over libcurl; shared by the device SDK and the HTTP client.

#include "HttpShare.h"

#include <curl/curl.h>

#include <map>
#include <string>
#include <vector>

namespace HttpTransfer {

struct Request
{
    std::string method = "GET";
    std::string url;
    const char *body = nullptr;
    size_t bodyLength = 0;
    // Instead of `body`: the first `bodyLength` bytes of this open file, read as they are sent, so a large
    // image never sits in memory whole.
    int bodyFile = -1;
    std::vector<std::string> headers; // "Name: value"
    long connectTimeoutMs = 2500;
    long totalTimeoutMs = 8000;
    size_t maxReply = 4 * 1024 * 1024;
    long authMethods = CURLAUTH_NONE; // CURLAUTH_* with the credentials below
    const char *userName = nullptr;
    const char *password = nullptr;
    bool forbidReuse = false;     // close the connection after this exchange
    const char *caFile = nullptr; // extra CA bundle, null for the system's
};

struct Reply
{
    long status = 0;
    std::string body;
    std::map<std::string, std::string> headers; // lower-case names

    std::string header(const std::string &lowerName) const;
};

// Outcome of one exchange; each library maps it to its own error numbers.
enum Error { Ok = 0, Connect, Send, Receive, Timeout, BadReply, Tls, TooLarge, Resource };

// curl_global_init once per process.
void globalInit();
// Runs one exchange on a fresh easy handle that keeps its connection in `share`; returns an Error value.
int perform(HttpShare &share, const Request &request, Reply &reply);

} // namespace HttpTransfer

#endif
