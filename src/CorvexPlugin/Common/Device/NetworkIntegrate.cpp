/*
 * Switches a device's CGI and ONVIF access by reading its Integrate document into a record,
 * changing the record and writing a document built from it. parse and build are the two ends of
 * that path, and setCgi and setOnvif run it in the order read, patch, check, write. Each step
 * gives 0 or an error code, and the first error ends the sequence, so nothing is written after a
 * failed read. An ONVIF user goes in a request of its own after the switch.
 */
#include "Common/Device/NetworkIntegrate.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceResult.h"
#include "Common/Device/DeviceXml.h"

#include "BoundedXmlReader.h"
#include "kalui/GenericDS.h"

#include <cstring>
#include <utility>

namespace CorvexPlugin {

namespace {

const QByteArray kLineEnd("\r\n");
const char *const kIntegrate = "/ORDAL/System/Network/Integrate";

QString text(const QByteArray &utf8)
{
    // Whole: from a QByteArray alone the text would end at its first zero, the rest of the value lost.
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

// `code`, with the refusal of `request` when one is asked for.
int refused(DocumentRefusal *refusal, const QString &request, const QString &reason, int code)
{
    return refusal ? refusal->refuse(request, reason, code, false) : code;
}

// A write with an 8192-byte reply and status buffer: 0, the SDK's error, 30000 + the status of a refusing
// ResponseStatus reply, or CodeSentReplyUnread for a reply the bounded reader refuses (the request went out).
int sendWrite(int userId, const QByteArray &requestLine, const QByteArray &body, DocumentRefusal *refusal)
{
    DeviceApiOptions options;
    options.replyBufferSize = NetworkIntegrate::BufferSize;
    options.statusBufferSize = NetworkIntegrate::BufferSize;
    const DeviceApiReply reply = DeviceApiRequest::send(userId, requestLine, body, options);
    // Takes the refusal when the caller wants none, since replyOutcome needs an object to fill;
    // the code returned is the same either way.
    DocumentRefusal unread;
    return DeviceXml::replyOutcome(reply, QString::fromUtf8(requestLine), true, refusal ? *refusal : unread);
}

// The first text of the record that holds a character XML does not allow, named, as a reason; empty for none.
QString forbiddenText(const NetworkIntegrateInfo &info)
{
    // The order decides which text is named when several are bad: the first one found ends the
    // search.
    const std::pair<const char *, const QByteArray *> texts[] = {{"CGI enable", &info.cgiEnable},
                                                                 {"CGI certificateType", &info.certificateType},
                                                                 {"ONVIF enable", &info.onvifEnable}};
    for (const auto &text : texts) {
        const QString reason = BoundedXmlReader::forbiddenReason(QString::fromUtf8(*text.second));
        if (!reason.isEmpty())
            return QLatin1String(text.first) + QLatin1Char(' ') + reason;
    }
    return QString();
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
    QString reason;
    const QByteArray body = build(info, &reason);
    // An empty body can only mean failure, because a document that can be written has at least its
    // root element.
    if (body.isEmpty())
        return refused(refusal, QString::fromUtf8(request), reason, CodeBodyNotMade);
    return sendPadded(userId, request, body, refusal);
}

int NetworkIntegrate::keptAsRead(const NetworkIntegrateInfo &info, DocumentRefusal *refusal)
{
    // Runs the same kind of character test that building the body would meet, but ahead of it, so
    // that a bad text is reported against the GET it came from and not as a body that could not be
    // made.
    const QString reason = forbiddenText(info);
    if (reason.isEmpty())
        return CodeSuccess;
    return refusal ? refusal->refuseRead(QString::fromLatin1(kIntegrate), reason, CodeDocumentNotKept)
                   : int(CodeDocumentNotKept);
}

int NetworkIntegrate::sendPadded(int userId, const QByteArray &requestLine, const QByteArray &body,
                                 DocumentRefusal *refusal)
{
    // Equality is refused too, because one byte must stay zero behind the text: 8191 bytes fit,
    // 8192 do not.
    if (body.size() >= BufferSize)
        return refused(refusal, QString::fromUtf8(requestLine),
                       QStringLiteral("%1 bytes, over the request buffer of %2 bytes with its closing zero")
                           .arg(body.size())
                           .arg(BufferSize),
                       CodeRequestTooLarge);
    QByteArray buffer(BufferSize, '\0');
    memcpy(buffer.data(), body.constData(), size_t(body.size()));
    // Passes the buffer and not `body`, so the request is 8192 bytes long however short the
    // document is.
    return sendWrite(userId, requestLine, buffer, refusal);
}

int NetworkIntegrate::addOnvifUser(int userId, const OnvifUserInfo &user, DocumentRefusal *refusal)
{
    const char *const request = "POST /ORDAL/Security/ONVIF/users";
    QString reason;
    const QByteArray body = buildOnvifUser(user, &reason);
    if (body.isEmpty())
        return refused(refusal, QString::fromLatin1(request), reason, CodeBodyNotMade);
    // Sent at its own length, without the padding that the Integrate write uses.
    return sendWrite(userId, request, body, refusal);
}

int NetworkIntegrate::setCgi(int userId, bool enable, int authentication, DocumentRefusal *refusal)
{
    NetworkIntegrateInfo info;
    // The read supplies what this call does not set: the ONVIF switch and, for an authentication
    // other than 0 or 1, the certificate type. Without it the write would send those as empty or
    // leave them out.
    if (const int error = read(userId, info, refusal))
        return error;
    // An empty reply also ends here, since it reads without error but leaves cgiPresent false.
    if (!info.cgiPresent)
        return CodeNotSupported;
    info.cgiEnable = enable ? "true" : "false";
    if (authentication == 0)
        info.certificateType = "digest";
    else if (authentication == 1)
        info.certificateType = "digest/basic";
    // Checked after the patch, so a bad character in a text that has just been replaced does not
    // stop the write; only texts that would go back as the device sent them can.
    if (const int bad = keptAsRead(info, refusal))
        return bad;
    return write(userId, info, refusal);
}

int NetworkIntegrate::setOnvif(int userId, bool enable, const OnvifUserInfo *user, int &item, DocumentRefusal *refusal)
{
    // Set before the first step, so that each early return below names the switch as the step that
    // failed.
    item = ItemOnvifSwitch;
    NetworkIntegrateInfo info;
    if (const int error = read(userId, info, refusal))
        return error;
    if (!info.onvifPresent)
        return CodeNotSupported;
    info.onvifEnable = enable ? "true" : "false";
    if (const int bad = keptAsRead(info, refusal))
        return bad;
    if (const int error = write(userId, info, refusal))
        return error;
    if (!user)
        return CodeSuccess;
    // From here the switch is already written. A failure to add the user is reported under its own
    // item and does not undo the switch.
    item = ItemOnvifUser;
    return addOnvifUser(userId, *user, refusal);
}

int NetworkIntegrate::parse(const QByteArray &reply, NetworkIntegrateInfo &info, DocumentRefusal *refusal)
{
    // Cleared first, so a record used before keeps nothing from an earlier read when this one
    // fails or lacks a section.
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

// Writes only the sections marked present, so the device is not sent a CGI or ONVIF element that
// its own document did not have. The texts go in as the record holds them, an empty one as an
// element without text.
QByteArray NetworkIntegrate::build(const NetworkIntegrateInfo &info, QString *reason)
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
    return DeviceXml::toLines(document, kLineEnd, reason);
}

QByteArray NetworkIntegrate::buildOnvifUser(const OnvifUserInfo &user, QString *reason)
{
    static const char *const kUserTypes[] = {"mediaUser", "operator", "administrator"};
    QDomDocument document;
    QDomElement root = DeviceXml::createApiRoot(document, QStringLiteral("User"));
    DeviceXml::appendText(root, QStringLiteral("id"), QStringLiteral("1"));
    DeviceXml::appendText(root, QStringLiteral("userName"), text(user.userName));
    DeviceXml::appendText(root, QStringLiteral("password"), text(user.password));
    // The level is the index into kUserTypes, so this range test also guards the array: 1 gives
    // "operator", while 3 or -1 leaves the element out.
    if (user.level >= 0 && user.level <= 2)
        DeviceXml::appendText(root, QStringLiteral("userType"), QString::fromLatin1(kUserTypes[user.level]));
    return DeviceXml::toLines(document, kLineEnd, reason);
}

} // namespace CorvexPlugin
