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

} // namespace

int NetworkIntegrate::read(int userId, NetworkIntegrateInfo &info)
{
    DeviceApiOptions options;
    options.replyBufferSize = BufferSize;
    options.statusBufferSize = 0;
    const DeviceApiReply reply = DeviceApiRequest::send(userId, QByteArray("GET ") + kIntegrate, {}, options);
    if (!reply.ok())
        return reply.error;
    return parse(reply.document, info);
}

int NetworkIntegrate::write(int userId, const NetworkIntegrateInfo &info)
{
    const QByteArray body = build(info);
    return body.isEmpty() ? int(CodeBadReply) : sendPadded(userId, QByteArray("PUT ") + kIntegrate, body);
}

int NetworkIntegrate::sendPadded(int userId, const QByteArray &requestLine, const QByteArray &body)
{
    if (body.size() >= BufferSize)
        return CodeRequestTooLarge;
    QByteArray buffer(BufferSize, '\0');
    memcpy(buffer.data(), body.constData(), size_t(body.size()));
    return DeviceApiRequest::send(userId, requestLine, buffer, writeOptions()).error;
}

int NetworkIntegrate::addOnvifUser(int userId, const OnvifUserInfo &user)
{
    const QByteArray body = buildOnvifUser(user);
    if (body.isEmpty())
        return CodeBadReply;
    return DeviceApiRequest::send(userId, "POST /ORDAL/Security/ONVIF/users", body, writeOptions()).error;
}

int NetworkIntegrate::setCgi(int userId, bool enable, int authentication)
{
    NetworkIntegrateInfo info;
    if (const int error = read(userId, info))
        return error;
    if (!info.cgiPresent)
        return CodeNotSupported;
    info.cgiEnable = enable ? "true" : "false";
    if (authentication == 0)
        info.certificateType = "digest";
    else if (authentication == 1)
        info.certificateType = "digest/basic";
    return write(userId, info);
}

int NetworkIntegrate::setOnvif(int userId, bool enable, const OnvifUserInfo *user, int &item)
{
    item = ItemOnvifSwitch;
    NetworkIntegrateInfo info;
    if (const int error = read(userId, info))
        return error;
    if (!info.onvifPresent)
        return CodeNotSupported;
    info.onvifEnable = enable ? "true" : "false";
    if (const int error = write(userId, info))
        return error;
    if (!user)
        return CodeSuccess;
    item = ItemOnvifUser;
    return addOnvifUser(userId, *user);
}

int NetworkIntegrate::parse(const QByteArray &reply, NetworkIntegrateInfo &info)
{
    info = NetworkIntegrateInfo();
    kalui::GenericDS document;
    if (const int bad = DeviceDocument::readXml(reply, document))
        return bad;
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
