#pragma once

#include "Ovrix.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace CorvexPlugin {

// One client of the network utilities' HTTP client, destroyed with the object. Exchanges are synchronous
// and bounded by the time-out given at construction.
class HttpClient
{
public:
    enum Method { Get = OVRIXWEB_GET, Put = OVRIXWEB_PUT, Post = OVRIXWEB_POST, Delete = OVRIXWEB_DELETE };

    explicit HttpClient(int timeoutMs);
    ~HttpClient();
    HttpClient(const HttpClient &) = delete;
    HttpClient &operator=(const HttpClient &) = delete;

    bool isValid() const { return m_handle >= 0; }
    // The user name and password of every later exchange (UTF-8).
    bool setCredentials(const QString &userName, const QString &password);
    bool addHeader(const QByteArray &name, const QByteArray &value);
    bool setBody(const QByteArray &body);
    // True when the exchange completed, whatever its status; `body` holds the whole reply.
    bool exchange(const QByteArray &url, Method method, QByteArray &body, uint32_t &status);
    bool get(const QString &url, QByteArray &body, uint32_t &status);
    // The utilities' error number of the last failed call on this thread.
    static int lastError();

private:
    int m_handle;
};

} // namespace CorvexPlugin
