/*
 * Wraps one OVRIXWEB handle for its whole life. The constructor creates it and sets its time-out,
 * the setters store credentials, headers and a body on it as parameters, and exchange sends the
 * request and copies the reply out. What a request needs must be set before its exchange, which
 * itself passes only the URL and the method.
 */
#include "Common/Device/HttpClient.h"

#include "Ovrix.h"

#include <cstring>

namespace CorvexPlugin {

HttpClient::HttpClient(int timeoutMs)
    : m_handle(OVRIXWEB_Create())
{
    // A negative handle marks a failed creation; the setters and exchange test it through isValid
    // and then return false without calling the library.
    if (m_handle < 0)
        return;
    const uint32_t timeout = uint32_t(timeoutMs);
    OVRIXWEB_SetParam(m_handle, OVRIXWEB_PARAM_TIMEOUT, nullptr, 0, &timeout, sizeof timeout);
}

HttpClient::~HttpClient()
{
    if (m_handle >= 0)
        OVRIXWEB_Destroy(m_handle);
}

bool HttpClient::setCredentials(const QString &userName, const QString &password)
{
    const QByteArray name = userName.toUtf8();
    const QByteArray secret = password.toUtf8();
    return isValid()
        && OVRIXWEB_SetParam(m_handle, OVRIXWEB_PARAM_CREDENTIALS, name.constData(), uint32_t(name.size()),
                             secret.constData(), uint32_t(secret.size()))
        != 0;
}

bool HttpClient::addHeader(const QByteArray &name, const QByteArray &value)
{
    return isValid()
        && OVRIXWEB_SetParam(m_handle, OVRIXWEB_PARAM_HEADER, name.constData(), uint32_t(name.size()),
                             value.constData(), uint32_t(value.size()))
        != 0;
}

bool HttpClient::setBody(const QByteArray &body)
{
    return isValid()
        && OVRIXWEB_SetParam(m_handle, OVRIXWEB_PARAM_BODY, nullptr, 0, body.constData(), uint32_t(body.size())) != 0;
}

bool HttpClient::exchange(const QByteArray &url, Method method, QByteArray &body, uint32_t &status)
{
    if (!isValid())
        return false;
    HttpExchangeParam param;
    memset(&param, 0, sizeof param);
    param.url = url.constData();
    param.urlLength = uint32_t(url.size());
    param.method = uint8_t(method);
    if (!OVRIXWEB_ShortLinkExchange(m_handle, &param))
        return false;
    // Copied by its given length, so zero bytes inside the reply survive; a null reply gives an
    // empty body. After a failed exchange `body` and `status` keep their old values.
    body = param.reply ? QByteArray(param.reply, int(param.replyLength)) : QByteArray();
    status = param.status;
    return true;
}

bool HttpClient::get(const QString &url, QByteArray &body, uint32_t &status)
{
    return exchange(url.toUtf8(), Get, body, status);
}

int HttpClient::lastError()
{
    return OVRIX_GetLastError();
}

} // namespace CorvexPlugin
