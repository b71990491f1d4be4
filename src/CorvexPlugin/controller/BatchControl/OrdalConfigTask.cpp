/*
 * Carries out the read, patch and write cycle shared by the tasks that configure a device through
 * its documents. rewriteXml() and rewriteJson() wrap a task's patch in parsing and serializing,
 * and rewrite() puts that between a GET and a PUT of the same resource. Every step yields a code,
 * and the first one that is not 0 ends the cycle; all ways out meet at one result row. The helpers
 * at the end let a patch change existing values without altering the document's shape.
 */
#include "controller/BatchControl/OrdalConfigTask.h"

#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceXml.h"

#include <json/json.h>

#include <memory>

#include <QDebug>

namespace CorvexPlugin {

// One limit sizes both buffers and, through requestLimit(), the documents written back.
OrdalConfigTask::OrdalConfigTask(int limit, int receiveTimeoutMs)
{
    m_options.replyBufferSize = limit;
    m_options.statusBufferSize = limit;
    m_options.receiveTimeoutMs = receiveTimeoutMs;
}

OrdalConfigTask::~OrdalConfigTask() = default;

DeviceApiReply OrdalConfigTask::request(int userId, const QByteArray &requestLine, const QByteArray &body) const
{
    // Refused before sending, with the error in the reply, so callers handle it like any other
    // failed request.
    if (body.size() > m_options.replyBufferSize) {
        DeviceApiReply refused;
        refused.error = CodeRequestTooLarge;
        return refused;
    }
    return DeviceApiRequest::send(userId, requestLine, body, m_options);
}

int OrdalConfigTask::rewrite(int userId, const QString &path, int item, const Patch &patch)
{
    const QString resource = QStringLiteral("/ORDAL/") + path;
    const QByteArray target = resource.toUtf8();
    // A refused read would be patched and written over the device's document.
    const DeviceApiReply read = request(userId, "GET " + target);
    QByteArray body;
    // Shared by the GET, the patch and the PUT; whichever step turns a document away leaves its
    // reason here for the row.
    DocumentRefusal refused;
    // A device may answer with a status document instead of its own; one the reader turns away is refused as read
    // before it is looked at as a document.
    int code = DeviceXml::replyOutcome(read, QStringLiteral("GET ") + resource, false, refused);
    if (code == 0)
        code = patch(read.document, resource, body, refused);
    // The PUT is reached only if the GET and the patch both gave 0, so `body` is complete here.
    if (code == 0) {
        code = DeviceXml::replyOutcome(request(userId, "PUT " + target, body), QStringLiteral("PUT ") + resource, true,
                                       refused);
        if (refused.isEmpty())
            qDebug().noquote() << deviceName() << "PUT" << resource << (code == 0 ? "true" : "false");
    } else if (refused.isEmpty()) {
        qDebug().noquote() << deviceName() << "GET" << resource << "failed, not written:" << code;
    }
    // A document the GET gave but that was not written, or a write whose reply could not be read: the row says why,
    // as the log does.
    reportItemOrRefusal(item, code, refused);
    return code;
}

int OrdalConfigTask::rewriteXml(int userId, const QString &path, int item, const XmlPatch &patch)
{
    // The limit is copied so that the closure needs no `this`.
    const qint64 limit = requestLimit();
    return rewrite(
        userId, path, item,
        [&patch, limit](const QByteArray &read, const QString &resource, QByteArray &write, DocumentRefusal &refused) {
            if (read.isEmpty())
                return refused.refuseRead(resource, QStringLiteral("an empty reply"), CodeBadReply);
            kalui::GenericDS tree;
            QString reason;
            if (const int bad = DeviceDocument::readXml(read, tree, true, &reason))
                return refused.refuseRead(resource, reason, bad);
            // An XML patch has no result: if it finds none of its elements, the document is still
            // written back and the row tells how that write went.
            patch(tree);
            if (const int bad = DeviceDocument::writeXml(tree, write, limit, &reason))
                return refused.refuseWrite(resource, reason, bad);
            return int(CodeSuccess);
        });
}

int OrdalConfigTask::rewriteJson(int userId, const QString &path, int item, const JsonPatch &patch)
{
    const qint64 limit = requestLimit();
    return rewrite(
        userId, path, item,
        [&patch, limit](const QByteArray &read, const QString &resource, QByteArray &write, DocumentRefusal &refused) {
            if (read.isEmpty())
                return refused.refuseRead(resource, QStringLiteral("an empty reply"), CodeBadReply);
            Json::Value document;
            QString reason;
            if (const int bad = DeviceDocument::readJson(read, document, true, &reason))
                return refused.refuseRead(resource, reason, bad);
            // An array or a bare value can be valid JSON, but the patches look members up by name,
            // so it is refused before they run.
            if (!document.isObject())
                return refused.refuseRead(resource, QStringLiteral("not an object"), CodeBadReply);
            if (!patch(document))
                return refused.refuseRead(resource, QStringLiteral("not of the shape the task patches"), CodeBadReply);
            // The bytes as read are passed along too, because the writer keeps the device's own
            // spelling of numbers that did not change.
            if (const int bad = DeviceDocument::writeJson(document, read, limit, write, &reason))
                return refused.refuseWrite(resource, reason, bad);
            return int(CodeSuccess);
        });
}

void OrdalConfigTask::setChildText(kalui::GenericDS &parent, const QString &name, bool flag, const QString &value)
{
    // With the flag off the node stays empty, so one test covers both "not asked for" and "not in
    // the document".
    kalui::GenericDS child = flag ? parent.findChild(name) : kalui::GenericDS();
    if (!child.isEmpty())
        child.SetValue(value);
}

void OrdalConfigTask::setLeafText(kalui::GenericDS &root, const QString &parent, const QString &leaf, bool flag,
                                  const QString &value)
{
    kalui::GenericDS node = flag ? root.findChild(parent) : kalui::GenericDS();
    if (!node.isEmpty())
        setChildText(node, leaf, flag, value);
}

void OrdalConfigTask::setMember(Json::Value &object, const char *name, bool flag, const Json::Value &value)
{
    // A member that is present but null counts as absent and stays null.
    if (flag && object.isObject() && object.isMember(name) && !object[name].isNull())
        setValue(object[name], value);
}

void OrdalConfigTask::setValue(Json::Value &slot, const Json::Value &value)
{
    // swapPayload() exchanges type and value but leaves the comments, where an assignment would
    // replace them too. It needs a modifiable operand, hence the copy.
    Json::Value next = value;
    slot.swapPayload(next);
}

Json::Value *OrdalConfigTask::objectMember(Json::Value &root, const char *name)
{
    // The type is tested first because jsoncpp's isMember() must not be called on an array or a
    // plain value.
    if (!root.isObject() || !root.isMember(name) || !root[name].isObject())
        return nullptr;
    // Points into `root`, so changes through it land in the document itself; it is valid only
    // while that member exists.
    return &root[name];
}

Json::Value OrdalConfigTask::utf8(const QString &text)
{
    return Json::Value(text.toStdString());
}

} // namespace CorvexPlugin
