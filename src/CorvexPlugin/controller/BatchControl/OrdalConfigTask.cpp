#include "controller/BatchControl/OrdalConfigTask.h"

#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceXml.h"

#include <json/json.h>

#include <memory>

#include <QDebug>

namespace CorvexPlugin {

OrdalConfigTask::OrdalConfigTask(int limit, int receiveTimeoutMs)
{
    m_options.replyBufferSize = limit;
    m_options.statusBufferSize = limit;
    m_options.receiveTimeoutMs = receiveTimeoutMs;
}

OrdalConfigTask::~OrdalConfigTask() = default;

DeviceApiReply OrdalConfigTask::request(int userId, const QByteArray &requestLine, const QByteArray &body) const
{
    if (body.size() > m_options.replyBufferSize) {
        DeviceApiReply refused;
        refused.error = CodeRequestTooLarge;
        return refused;
    }
    return DeviceApiRequest::send(userId, requestLine, body, m_options);
}

int OrdalConfigTask::outcome(const DeviceApiReply &reply)
{
    // A device may answer with a status document instead of carrying the request out.
    return reply.error ? reply.error : DeviceXml::responseStatusError(reply.document);
}

int OrdalConfigTask::rewrite(int userId, const QString &path, int item, const Patch &patch)
{
    const QByteArray resource = "/ORDAL/" + path.toUtf8();
    // A refused read would be patched and written over the device's document.
    const DeviceApiReply read = request(userId, "GET " + resource);
    int code = outcome(read);
    QByteArray body;
    Refusal refused;
    if (code == 0)
        code = patch(read.document, body, refused);
    if (code == 0) {
        const DeviceApiReply written = request(userId, "PUT " + resource, body);
        code = outcome(written);
        qDebug().noquote() << deviceName() << "PUT" << resource << (code == 0 ? "true" : "false");
        reportItem(item, code);
        return code;
    }
    if (refused.reason.isEmpty()) {
        qDebug().noquote() << deviceName() << "GET" << resource << "failed, not written:" << code;
        reportItem(item, code);
        return code;
    }
    // The GET itself worked: the row says why nothing was written, as the log does.
    const QString request = QLatin1String(refused.asRead ? "GET " : "PUT ") + QString::fromUtf8(resource);
    qDebug().noquote() << QStringLiteral("%1 %2 refused%3, not %4 (%5): %6")
                              .arg(deviceName(), request, QLatin1String(refused.asRead ? " as read" : ""),
                                   QLatin1String(refused.asRead ? "written" : "sent"))
                              .arg(code)
                              .arg(refused.reason);
    reportItemWithDetail(item, code, request, refused.reason);
    return code;
}

int OrdalConfigTask::rewriteXml(int userId, const QString &path, int item, const XmlPatch &patch)
{
    const qint64 limit = requestLimit();
    return rewrite(userId, path, item, [&patch, limit](const QByteArray &read, QByteArray &write, Refusal &refused) {
        kalui::GenericDS tree;
        refused.asRead = true;
        if (read.isEmpty())
            return refused.refuse(QStringLiteral("an empty reply"));
        if (const int bad = DeviceDocument::readXml(read, tree, true, &refused.reason))
            return bad;
        refused.asRead = false;
        patch(tree);
        return DeviceDocument::writeXml(tree, write, limit, &refused.reason);
    });
}

int OrdalConfigTask::rewriteJson(int userId, const QString &path, int item, const JsonPatch &patch)
{
    return rewrite(userId, path, item, [&patch](const QByteArray &read, QByteArray &write, Refusal &refused) {
        Json::Value document;
        refused.asRead = true;
        if (read.isEmpty())
            return refused.refuse(QStringLiteral("an empty reply"));
        if (const int bad = DeviceDocument::readJson(read, document, true, &refused.reason))
            return bad;
        if (!document.isObject())
            return refused.refuse(QStringLiteral("not an object"));
        if (!patch(document))
            return refused.refuse(QStringLiteral("not of the shape the task patches"));
        write = DeviceDocument::writeJson(document, read);
        return int(CodeSuccess);
    });
}

void OrdalConfigTask::setChildText(kalui::GenericDS &parent, const QString &name, bool flag, const QString &value)
{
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
    if (flag && object.isObject() && object.isMember(name) && !object[name].isNull())
        object[name] = value;
}

Json::Value *OrdalConfigTask::objectMember(Json::Value &root, const char *name)
{
    if (!root.isObject() || !root.isMember(name) || !root[name].isObject())
        return nullptr;
    return &root[name];
}

Json::Value OrdalConfigTask::utf8(const QString &text)
{
    return Json::Value(text.toStdString());
}

} // namespace CorvexPlugin
