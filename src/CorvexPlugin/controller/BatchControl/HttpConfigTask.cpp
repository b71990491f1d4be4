/*
 * Configures a device through HTTP requests alone, without an SDK login. execute() prepares a
 * client with timeout and credentials, then configure() reads the Integrate document, has
 * writeIntegrate() patch and return it, and finally posts the optional ONVIF user. The document is
 * read first because the write sends it back with the untouched switches in it. Both writes go
 * through send(), which folds client errors and device replies into one code, 0 being success.
 * Failures become rows through reportFailure().
 */
#include "controller/BatchControl/HttpConfigTask.h"

#include "Common/Device/DeviceXml.h"
#include "Common/Device/HttpClient.h"
#include "Common/Device/HttpReplyStatus.h"
#include "Common/Device/NetworkIntegrate.h"

namespace CorvexPlugin {

namespace {

const char *const kIntegrate = "/ORDAL/System/Network/Integrate";
const char *const kUsers = "/ORDAL/Security/ONVIF/users";
constexpr int ChannelOfRows = 0;

} // namespace

void HttpConfigTask::setTaskInfo(const HttpTaskInfo &info)
{
    m_info = info;
    // Only address and port are filled in; the credentials stay in m_info, from where execute()
    // gives them to the client.
    DeviceInfo device;
    device.ip = info.ip;
    device.port = info.port;
    setDeviceInfo(device);
}

void HttpConfigTask::reportFailure(int code, const DocumentRefusal &refusal)
{
    reportItemOrRefusal(ItemHttpConfig, code, refusal, ChannelOfRows);
}

QByteArray HttpConfigTask::url(const char *path) const
{
    return QStringLiteral("http://%1:%2%3").arg(m_info.ip).arg(m_info.port).arg(QLatin1String(path)).toUtf8();
}

void HttpConfigTask::execute()
{
    HttpClient client(HttpTimeoutMs);
    if (!client.isValid()) {
        reportFailure(HttpClient::lastError());
        return;
    }
    // Without credentials the device would refuse every request: say so rather than a bare 0.
    if (m_info.userName.isEmpty() || m_info.password.isEmpty()) {
        reportFailure(CodeWrongUserOrPassword);
        return;
    }
    if (!client.setCredentials(m_info.userName, m_info.password)) {
        reportFailure(HttpClient::lastError());
        return;
    }
    configure(client);
}

void HttpConfigTask::configure(HttpClient &client)
{
    QByteArray reply;
    uint32_t httpStatus = 0;
    // No usable exchange means nothing is known about the device, so the task stops before any
    // write.
    if (!client.exchange(url(kIntegrate), HttpClient::Get, reply, httpStatus)) {
        reportFailure(HttpClient::lastError());
        return;
    }
    // A refused read ends the task; a reply that cannot be read only keeps its document from being written over.
    DocumentRefusal unread;
    const int refused = HttpReplyStatus::replyOutcome(
        httpStatus, reply, CodeNotSupported, QStringLiteral("GET ") + QLatin1String(kIntegrate), false, unread);
    // The two kinds of failure are told apart by unread: empty means the device refused the
    // request, filled means it answered with something that could not be read.
    if (refused != 0 && unread.isEmpty()) {
        reportFailure(refused);
        return;
    }
    if (refused != 0)
        reportFailure(refused, unread);
    else
        writeIntegrate(client, reply);
    // The user request overwrites nothing: it goes out whatever became of the switches.
    if (m_info.addOnvifUser) {
        DocumentRefusal refusal;
        QString unmade;
        const QByteArray users = buildOnvifUserListXml(&unmade);
        if (const int error = send(client, kUsers, HttpClient::Post, users, unmade, refusal))
            reportFailure(error, refusal);
    }
}

void HttpConfigTask::writeIntegrate(HttpClient &client, const QByteArray &reply)
{
    // An empty reply is a document without blocks; one that holds something other than XML is no document to write
    // back.
    NetworkIntegrateInfo info;
    DocumentRefusal refusal;
    // Returning here skips only the switches; configure() still goes on to the user request.
    if (const int bad = NetworkIntegrate::parse(reply, info, &refusal)) {
        reportFailure(bad, refusal);
        return;
    }
    // What the row does not set goes back as the device holds it.
    NetworkIntegrateInfo kept = info;
    if (m_info.configOnvif)
        kept.onvifEnable.clear();
    if (m_info.configCgi)
        kept.cgiEnable = kept.certificateType = QByteArray();
    if (const int bad = NetworkIntegrate::keptAsRead(kept, &refusal)) {
        reportFailure(bad, refusal);
        return;
    }
    // A missing block gets its own row but does not stop the other switch. If the row sets both
    // and the device has only the CGI block, ONVIF is reported as not supported and CGI is still
    // written.
    if (m_info.configOnvif && !info.onvifPresent)
        reportFailure(CodeOnvifNotSupported);
    if (m_info.configCgi && !info.cgiPresent)
        reportFailure(CodeCgiNotSupported);
    if (m_info.configOnvif && info.onvifPresent)
        info.onvifEnable = m_info.enableOnvif ? "true" : "false";
    if (m_info.configCgi && info.cgiPresent) {
        info.cgiEnable = m_info.enableCgi ? "true" : "false";
        info.certificateType = m_info.cgiType.toUtf8();
    }
    // build() leaves the reason here when it cannot make the body; send() then turns the empty
    // body into a refusal carrying that reason.
    QString unmade;
    const QByteArray body = NetworkIntegrate::build(info, &unmade);
    if (const int error = send(client, kIntegrate, HttpClient::Put, body, unmade, refusal))
        reportFailure(error, refusal);
}

int HttpConfigTask::send(HttpClient &client, const char *path, int method, const QByteArray &body,
                         const QString &unmade, DocumentRefusal &refusal) const
{
    // Serves as the label of the request in a refusal; the method really sent is the argument
    // given to exchange(). Any method other than Post is labelled PUT.
    const QString request = QLatin1String(method == HttpClient::Post ? "POST " : "PUT ") + QLatin1String(path);
    // Every body sent here is a document: an empty one could not be written (a text XML does not allow).
    if (body.isEmpty())
        return refusal.refuse(request, unmade, CodeBodyNotMade, false);
    QByteArray reply;
    uint32_t httpStatus = 0;
    // The short circuit keeps a request from going out without its body, and lastError() then
    // belongs to whichever of the two calls failed.
    if (!client.setBody(body) || !client.exchange(url(path), HttpClient::Method(method), reply, httpStatus))
        return HttpClient::lastError();
    return HttpReplyStatus::replyOutcome(httpStatus, reply, CodeNotSupported, request, true, refusal);
}

QByteArray HttpConfigTask::buildOnvifUserListXml(QString *reason) const
{
    QDomDocument document;
    QDomElement list = DeviceXml::createApiRoot(document, QStringLiteral("UserList"));
    QDomElement user = document.createElement(QStringLiteral("User"));
    user.setAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    user.setAttribute(QStringLiteral("xmlns"), QString::fromLatin1(DeviceXml::Namespace));
    list.appendChild(user);
    DeviceXml::appendText(user, QStringLiteral("id"), QStringLiteral("0"));
    DeviceXml::appendText(user, QStringLiteral("userName"), m_info.onvifUserName);
    DeviceXml::appendText(user, QStringLiteral("password"), m_info.onvifUserPassword);
    const QString &type = m_info.onvifUserType;
    QString userType;
    // The row holds the type as display text, so it is compared with the translated words, and
    // both must be in the same language. Text that matches none of them leaves the userType
    // element out altogether.
    if (type == tr("Media"))
        userType = QStringLiteral("mediaUser");
    else if (type == tr("Admin"))
        userType = QStringLiteral("administrator");
    else if (type == tr("Operator"))
        userType = QStringLiteral("operator");
    if (!userType.isEmpty())
        DeviceXml::appendText(user, QStringLiteral("userType"), userType);
    return DeviceXml::toLines(document, "\r\n", reason);
}

} // namespace CorvexPlugin
