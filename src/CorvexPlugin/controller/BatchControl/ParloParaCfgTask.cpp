/*
 * Runs a read, change and write cycle against one XML resource on the device. execute takes the
 * web port from an SDK login, then getParloConfig fetches the tree, updateParloConfig turns it
 * into a body and setParloConfig sends that. One status and one refusal pass through these steps,
 * and a single whole-device row is reported from them at the end. An empty tree with a good status
 * is the signal to build a new document, so a failed read must carry an error status to prevent
 * the write.
 */
#include "controller/BatchControl/ParloParaCfgTask.h"

#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceFacts.h"
#include "Common/Device/HttpClient.h"
#include "Common/Device/HttpReplyStatus.h"
#include "controller/BatchControl/DeviceOfRow.h"

#include "kalui/GenericDS.h"

namespace CorvexPlugin {

namespace {

const QString kResource = QStringLiteral("/ORDAL/System/Network/Parlo");

// The reply up to its first zero byte.
QByteArray untilZero(const QByteArray &reply)
{
    // Without a zero byte indexOf gives -1, so the whole reply is kept.
    return reply.left(reply.indexOf('\0') >= 0 ? reply.indexOf('\0') : reply.size());
}

// The reply up to its first zero byte, cut after its last ">".
QByteArray cutReply(const QByteArray &reply)
{
    const QByteArray text = untilZero(reply);
    // Drops line ends and padding behind the last element. Text with no ">" gives -1 + 1 = 0 and
    // so comes out empty, which getParloConfig must tell apart from a truly empty reply.
    return text.left(text.lastIndexOf('>') + 1);
}

void setChild(kalui::GenericDS &root, const QString &name, const QString &value)
{
    // The child is a handle into the same tree, so setting its value changes the document that
    // root belongs to.
    kalui::GenericDS child = root.findChild(name);
    if (!child.isEmpty()) {
        child.SetValue(value);
        return;
    }
    // A new value stands in the root's namespace, under the root's prefix.
    const int colon = root.GetName().indexOf(QLatin1Char(':'));
    // For a root named "p:Parlo" colon is 1 and left(2) gives "p:", so "enabled" is added as
    // "p:enabled". Without a prefix colon is -1, left(0) is empty and the plain name is used.
    root.AddChild(root.GetName().left(colon + 1) + name, value);
}

} // namespace

// Must run before execute, which takes both the values to write and the device to log in to from
// here.
void ParloParaCfgTask::setTaskInfo(const ParloTaskInfo &info)
{
    m_info = info;
    setDeviceInfo(deviceOfRow(info));
}

void ParloParaCfgTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    reportDeviceFacts(login.userId());
    // The request goes to the device's own web port, not to the record's default.
    m_device.httpPort = DeviceFacts::webPort(login.userId());

    HttpClient client(HttpTimeoutMs);
    if (!client.isValid()) {
        reportItem(ItemWholeDevice, HttpClient::lastError());
        return;
    }
    client.setCredentials(m_device.userName, m_device.password);
    int status = 0;
    DocumentRefusal refusal;
    const kalui::GenericDS document = getParloConfig(client, status, refusal);
    QByteArray body;
    // Any other status skips the write and is reported as it stands.
    if (status == 0 || status == 1) {
        // The body is made in full before anything is sent, so a document that cannot be written
        // back leaves the device's settings as they were.
        const int unwritable = updateParloConfig(document, body, &refusal);
        if (unwritable)
            status = unwritable;
        else
            setParloConfig(client, status, body, refusal);
    }
    reportItemOrRefusal(ItemWholeDevice, status, refusal);
}

QByteArray ParloParaCfgTask::url() const
{
    // Built on each call from m_device, so it must not be called before execute has replaced
    // httpPort with the device's own web port.
    return QStringLiteral("http://%1:%2%3").arg(m_device.ip).arg(m_device.httpPort).arg(kResource).toUtf8();
}

kalui::GenericDS ParloParaCfgTask::getParloConfig(HttpClient &client, int &status, DocumentRefusal &refusal) const
{
    QByteArray reply;
    uint32_t httpStatus = 0;
    if (!client.exchange(url(), HttpClient::Get, reply, httpStatus)) {
        status = HttpClient::lastError();
        return kalui::GenericDS();
    }
    // A refused read is never followed by a write of a made-up document; one the bounded reader turns away says why.
    if (const int refused = HttpReplyStatus::replyOutcome(httpStatus, reply, CodeNotSupported,
                                                          QStringLiteral("GET ") + kResource, false, refusal)) {
        status = refused;
        return kalui::GenericDS();
    }
    // Only an empty reply leads to a new document. Any other reply that is neither the platform document nor a
    // status document (a text the cut leaves empty included) is no reason to replace the device's settings.
    const QByteArray text = cutReply(reply);
    // The empty-text test has to come before readXml: a reply such as "OK" is cut to nothing and
    // would otherwise look like an empty reply, which leads to a new document.
    kalui::GenericDS tree;
    QString reason;
    if (text.isEmpty() && !untilZero(reply).isEmpty())
        status = refusal.refuseRead(kResource, QStringLiteral("no element in the reply"), CodeBadReply);
    else if (const int bad = DeviceDocument::readXml(text, tree, true, &reason))
        status = refusal.refuseRead(kResource, reason, bad);
    if (status)
        return kalui::GenericDS();
    // An empty reply ends here with an empty tree. If the client holds no error the status is 0,
    // and execute goes on to create the document.
    if (tree.isEmpty()) {
        status = HttpClient::lastError();
        return tree;
    }
    if (DeviceDocument::isRoot(tree, QStringLiteral("Parlo")))
        return tree;
    // A status document becomes an error code by adding its number to the base, so a statusCode of
    // 4 gives ApiStatusBase + 4. Text that is not a number counts as 0 and gives the base itself.
    const kalui::GenericDS statusCode = tree.findChild(QStringLiteral("statusCode"));
    status = statusCode.isEmpty()
        ? refusal.refuseRead(kResource,
                             QStringLiteral("root %1 is neither Parlo nor a status document").arg(tree.GetName()),
                             CodeBadReply)
        : ApiStatusBase + statusCode.GetValue().trimmed().toInt();
    return kalui::GenericDS();
}

int ParloParaCfgTask::updateParloConfig(kalui::GenericDS document, QByteArray &body, DocumentRefusal *refusal) const
{
    QString reason;
    // patched changes the caller's tree as well, since copies share it.
    const int unwritable = DeviceDocument::writeXml(patched(document), body, -1, refusal ? &reason : nullptr);
    if (unwritable && refusal)
        refusal->refuseWrite(kResource, reason, unwritable);
    return unwritable;
}

kalui::GenericDS ParloParaCfgTask::patched(kalui::GenericDS document) const
{
    // In an existing document -1 and empty strings mean "not set" and leave the device's value
    // alone. For enable, 1 writes "true" and any other value but -1 writes "false".
    if (!document.isEmpty()) {
        if (m_info.enable != -1)
            setChild(document, QStringLiteral("enabled"),
                     m_info.enable == 1 ? QStringLiteral("true") : QStringLiteral("false"));
        if (!m_info.serverAddress.isEmpty())
            setChild(document, QStringLiteral("ipAddress"), m_info.serverAddress);
        if (m_info.serverPort != -1)
            setChild(document, QStringLiteral("portNo"), QString::number(m_info.serverPort));
        if (!m_info.deviceId.isEmpty())
            setChild(document, QStringLiteral("deviceID"), m_info.deviceId);
        if (!m_info.encryptKey.isEmpty())
            setChild(document, QStringLiteral("key"), m_info.encryptKey);
        return document;
    }
    kalui::GenericDS created;
    kalui::GenericDS root = created.AddChild(QStringLiteral("Parlo"));
    // There is no device value to keep here, so an enable of -1 becomes "true"; only 0 writes
    // "false".
    root.AddChild(QStringLiteral("enabled"), m_info.enable == 0 ? QStringLiteral("false") : QStringLiteral("true"));
    root.AddChild(QStringLiteral("addressingFormatType"), QStringLiteral("ipaddress"));
    root.AddChild(QStringLiteral("ipAddress"), m_info.serverAddress);
    root.AddChild(QStringLiteral("portNo"), QString::number(m_info.serverPort));
    root.AddChild(QStringLiteral("deviceID"), m_info.deviceId);
    root.AddChild(QStringLiteral("key"), m_info.encryptKey);
    return created;
}

void ParloParaCfgTask::setParloConfig(HttpClient &client, int &status, const QByteArray &document,
                                      DocumentRefusal &refusal) const
{
    QByteArray reply;
    uint32_t httpStatus = 0;
    // A body the client does not take stops the request before it is sent, as the second call is
    // then skipped.
    if (!client.setBody(document) || !client.exchange(url(), HttpClient::Put, reply, httpStatus)) {
        status = HttpClient::lastError();
        return;
    }
    const QByteArray text = cutReply(reply);
    // The cut text is judged, not the raw reply, so bytes after the last element play no part.
    // Each path through this method overwrites the status left by the read.
    status = HttpReplyStatus::replyOutcome(httpStatus, text, -1, QStringLiteral("PUT ") + kResource, true, refusal);
    if (status)
        return;
    // A write counts only when the device confirms it.
    status = HttpReplyStatus::confirmsOk(text) ? 0 : -1;
}

} // namespace CorvexPlugin
