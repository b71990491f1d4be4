#include "Common/Device/NetworkIntegrate.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DeviceXml.h"

#include "kalui/GenericDS.h"

#include <cstring>

namespace CorvexPlugin {

namespace {

const QByteArray kLineEnd("\r\n");
const char *const kIntegrate = "/ORDAL/System/Network/Integrate";

QString text(const QByteArray &utf8)
{
    // Whole: from a QByteArray alone the text would end at its first zero, the rest of the value lost.
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

// Options of a write: no reply buffer of its own, an 8192-byte status buffer, refusals as errors.
DeviceApiOptions writeOptions()
{
    DeviceApiOptions options;
    options.replyBufferSize = NetworkIntegrate::BufferSize;
    options.statusBufferSize = NetworkIntegrate::BufferSize;
    options.checkReply = DeviceXml::responseStatusError;
    return options;
}

const QString kNotXml = QStringLiteral("a text holds a character XML does not allow");

// `code`, with the refusal of `request` when one is asked for.
int refused(DocumentRefusal *refusal, const QString &request, const QString &reason, int code)
{
    return refusal ? refusal->refuse(request, reason, code, false) : code;
}

} // namespace

int NetworkIntegrate::read(int userId, NetworkIntegrateInfo &info, DocumentRefusal *refusal)
{
    DeviceApiOptions options;
    options.replyBufferSize = BufferSize;
    options.statusBufferSize = 0;
    const DeviceApiReply reply = DeviceApiRequest::send(userId, QByteArray("GET ") + kIntegrate, {}, options);
    if (!reply.ok())
        return reply.error;
    return parse(reply.document, info, refusal);
}

int NetworkIntegrate::write(int userId, const NetworkIntegrateInfo &info, DocumentRefusal *refusal)
{
    const QByteArray request = QByteArray("PUT ") + kIntegrate;
    const QByteArray body = build(info);
    if (body.isEmpty())
        return refused(refusal, QString::fromUtf8(request), kNotXml, CodeBadReply);
    return sendPadded(userId, request, body, refusal);
}

int NetworkIntegrate::sendPadded(int userId, const QByteArray &requestLine, const QByteArray &body,
                                 DocumentRefusal *refusal)
{
    if (body.size() >= BufferSize)
        return refused(refusal, QString::fromUtf8(requestLine),
                       QStringLiteral("%1 bytes, over the request buffer of %2 bytes with its closing zero")
                           .arg(body.size())
                           .arg(BufferSize),
                       CodeRequestTooLarge);
    QByteArray buffer(BufferSize, '\0');
    memcpy(buffer.data(), body.constData(), size_t(body.size()));
    return DeviceApiRequest::send(userId, requestLine, buffer, writeOptions()).error;
}

int NetworkIntegrate::addOnvifUser(int userId, const OnvifUserInfo &user, DocumentRefusal *refusal)
{
    const char *const request = "POST /ORDAL/Security/ONVIF/users";
    const QByteArray body = buildOnvifUser(user);
    if (body.isEmpty())
        return refused(refusal, QString::fromLatin1(request), kNotXml, CodeBadReply);
    return DeviceApiRequest::send(userId, request, body, writeOptions()).error;
}

int NetworkIntegrate::setCgi(int userId, bool enable, int authentication, DocumentRefusal *refusal)
{
    NetworkIntegrateInfo info;
    if (const int error = read(userId, info, refusal))
        return error;
    if (!info.cgiPresent)
        return CodeNotSupported;
    info.cgiEnable = enable ? "true" : "false";
    if (authentication == 0)
        info.certificateType = "digest";
    else if (authentication == 1)
        info.certificateType = "digest/basic";
    return write(userId, info, refusal);
}

int NetworkIntegrate::setOnvif(int userId, bool enable, const OnvifUserInfo *user, int &item, DocumentRefusal *refusal)
{
    item = ItemOnvifSwitch;
    NetworkIntegrateInfo info;
    if (const int error = read(userId, info, refusal))
        return error;
    if (!info.onvifPresent)
        return CodeNotSupported;
    info.onvifEnable = enable ? "true" : "false";
    if (const int error = write(userId, info, refusal))
        return error;
    if (!user)
        return CodeSuccess;
    item = ItemOnvifUser;
    return addOnvifUser(userId, *user, refusal);
}

int NetworkIntegrate::parse(const QByteArray &reply, NetworkIntegrateInfo &info, DocumentRefusal *refusal)
{
    info = NetworkIntegrateInfo();
    kalui::GenericDS document;
    QString reason;
    if (const int bad = DeviceDocument::readXml(reply, document, false, refusal ? &reason : nullptr)) {
        if (refusal)
            refusal->refuseRead(QString::fromLatin1(kIntegrate), reason, bad);
        return bad;
    }
    const kalui::GenericDS cgi = document.findChild(QStringLiteral("CGI"));
    if (!cgi.isEmpty()) {
        info.cgiPresent = true;
        info.cgiEnable = cgi.findChild(QStringLiteral("enable")).GetValue().toUtf8();
        info.certificateType = cgi.findChild(QStringLiteral("certificateType")).GetValue().toUtf8();
    }
    const kalui::GenericDS onvif = document.findChild(QStringLiteral("ONVIF"));
    if (!onvif.isEmpty()) {
        info.onvifPresent = true;
        info.onvifEnable = onvif.findChild(QStringLiteral("enable")).GetValue().toUtf8();
    }
    return CodeSuccess;
}

QByteArray NetworkIntegrate::build(const NetworkIntegrateInfo &info)
{
    QDomDocument document;
    QDomElement root = DeviceXml::createApiRoot(document, QStringLiteral("Integrate"));
    if (info.cgiPresent) {
        QDomElement cgi = document.createElement(QStringLiteral("CGI"));
        root.appendChild(cgi);
        DeviceXml::appendText(cgi, QStringLiteral("enable"), text(info.cgiEnable));
        DeviceXml::appendText(cgi, QStringLiteral("certificateType"), text(info.certificateType));
    }
    if (info.onvifPresent) {
        QDomElement onvif = document.createElement(QStringLiteral("ONVIF"));
        root.appendChild(onvif);
        DeviceXml::appendText(onvif, QStringLiteral("enable"), text(info.onvifEnable));
    }
    return DeviceXml::toLines(document, kLineEnd);
}

QByteArray NetworkIntegrate::buildOnvifUser(const OnvifUserInfo &user)
{
    static const char *const kUserTypes[] = {"mediaUser", "operator", "administrator"};
    QDomDocument document;
    QDomElement root = DeviceXml::createApiRoot(document, QStringLiteral("User"));
    DeviceXml::appendText(root, QStringLiteral("id"), QStringLiteral("1"));
    DeviceXml::appendText(root, QStringLiteral("userName"), text(user.userName));
    DeviceXml::appendText(root, QStringLiteral("password"), text(user.password));
    if (user.level >= 0 && user.level <= 2)
        DeviceXml::appendText(root, QStringLiteral("userType"), QString::fromLatin1(kUserTypes[user.level]));
    return DeviceXml::toLines(document, kLineEnd);
}

} // namespace CorvexPlugin
