/*
 * Judges a device's HTTP reply by its HTTP status together with the statusCode in its XML body.
 * refusal turns the two into one code, and replyOutcome calls it and records a refusal when the
 * reply could not be read. confirmsOk looks at the body alone and asks for a positive sign of
 * success.
 */
#include "Common/Device/HttpReplyStatus.h"

#include "Common/Device/DeviceResult.h"

#include "BoundedXmlReader.h"

#include <QDomDocument>

namespace CorvexPlugin {

namespace {

// The status of a ResponseStatus document; 0 when the reply is none or carries no number.
int responseStatusCode(const QDomDocument &document)
{
    // A missing element or text that is not a number ends as 0, which callers take as no status
    // given.
    return document.documentElement().firstChildElement(QStringLiteral("statusCode")).text().trimmed().toInt();
}

} // namespace

int HttpReplyStatus::refusal(uint32_t httpStatus, const QByteArray &reply, int fallback, QString *reason)
{
    // Settled before the body is parsed, so an unreadable error page cannot hide the wrong
    // password.
    if (httpStatus == 401)
        return CodeWrongUserOrPassword;
    QDomDocument document;
    if (BoundedXmlReader::refused(BoundedXmlReader::read(reply, document, reason)))
        return CodeBadReply;
    const int status = responseStatusCode(document);
    if (httpStatus >= 200 && httpStatus < 300 && (status == 0 || status == ApiStatusOk))
        return 0;
    // HTTP 200 with statusCode 4 gives 30004; HTTP 500 with statusCode 1, or with none, gives
    // `fallback`.
    return status > 0 && status != ApiStatusOk ? ApiStatusBase + status : fallback;
}

int HttpReplyStatus::replyOutcome(uint32_t httpStatus, const QByteArray &reply, int fallback, const QString &request,
                                  bool sentWrite, DocumentRefusal &refused)
{
    QString reason;
    const int code = refusal(httpStatus, reply, fallback, &reason);
    return code == CodeBadReply ? refused.refuseUnreadReply(request, reason, sentWrite) : code;
}

bool HttpReplyStatus::confirmsOk(const QByteArray &reply)
{
    QDomDocument document;
    const BoundedXmlReader::Result read = BoundedXmlReader::read(reply, document);
    if (BoundedXmlReader::refused(read))
        return false;
    // Neither refused nor read as a document: the reply can still confirm as plain text.
    if (read != BoundedXmlReader::Result::Ok)
        return reply.trimmed().compare("OK", Qt::CaseInsensitive) == 0;
    if (responseStatusCode(document) == ApiStatusOk)
        return true;
    const QDomElement statusString = document.documentElement().firstChildElement(QStringLiteral("statusString"));
    const QDomElement value = statusString.firstChildElement(QStringLiteral("Value"));
    const QString text = (value.isNull() ? statusString.text() : value.text()).trimmed();
    return text.compare(QLatin1String("OK"), Qt::CaseInsensitive) == 0;
}

} // namespace CorvexPlugin
