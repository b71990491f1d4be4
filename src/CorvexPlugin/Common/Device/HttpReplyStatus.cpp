#include "Common/Device/HttpReplyStatus.h"

#include "Common/Device/DeviceResult.h"

#include <QDomDocument>

namespace CorvexPlugin {

namespace {

// The status of a ResponseStatus document; 0 when the reply is none or carries no number.
int responseStatusCode(const QByteArray &reply)
{
    QDomDocument document;
    if (!document.setContent(reply))
        return 0;
    return document.documentElement().firstChildElement(QStringLiteral("statusCode")).text().trimmed().toInt();
}

} // namespace

int HttpReplyStatus::refusal(uint32_t httpStatus, const QByteArray &reply, int fallback)
{
    const int status = responseStatusCode(reply);
    if (httpStatus >= 200 && httpStatus < 300 && (status == 0 || status == ApiStatusOk))
        return 0;
    if (httpStatus == 401)
        return CodeWrongUserOrPassword;
    return status > 0 && status != ApiStatusOk ? ApiStatusBase + status : fallback;
}

bool HttpReplyStatus::confirmsOk(const QByteArray &reply)
{
    QDomDocument document;
    if (!document.setContent(reply))
        return reply.trimmed().compare("OK", Qt::CaseInsensitive) == 0;
    const QDomElement root = document.documentElement();
    if (responseStatusCode(reply) == ApiStatusOk)
        return true;
    const QDomElement statusString = root.firstChildElement(QStringLiteral("statusString"));
    const QDomElement value = statusString.firstChildElement(QStringLiteral("Value"));
    const QString text = (value.isNull() ? statusString.text() : value.text()).trimmed();
    return text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0;
}

} // namespace CorvexPlugin
