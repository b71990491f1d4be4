#ifndef OVRIN_SESSION_H
#define OVRIN_SESSION_H

#include "HttpTransfer.h"

#include <memory>
#include <mutex>
#include <string>

// One login: the connection kept between its calls, the device's session token, and a lock so that callers sharing
// a user id take turns (which also keeps the connection to one transfer at a time).
struct OvrinSession
{
    std::mutex mutex;
    HttpShare connection;
    std::string baseUrl;
    std::string address;
    int port = 0;
    std::string token;
};

struct OvrinCall
{
    std::string method = "GET";
    std::string path; // "/ovrin/v1/..." with query
    const void *body = nullptr;
    size_t bodyLength = 0;
    int bodyFile = -1; // stream the body from this file instead (bodyLength bytes)
    std::vector<std::string> headers;
    long timeoutMs = 0; // 0: the default
    size_t maxReply = 1024 * 1024;
    const char *digestUser = nullptr; // digest authentication of this call (the login)
    const char *digestPassword = nullptr;
};

namespace OvrinTransport {

void configure(); // reads the time-out settings once
long connectTimeoutMs();
long totalTimeoutMs();
std::string baseUrl(const std::string &address, int port);
// Runs one call and returns an SDK error number (0 on success).
int call(HttpShare &connection, const std::string &baseUrl, const std::string &token, const OvrinCall &call,
         HttpTransfer::Reply &reply);

} // namespace OvrinTransport

#endif
