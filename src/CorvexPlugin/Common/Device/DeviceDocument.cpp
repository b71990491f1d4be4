#include "Common/Device/DeviceDocument.h"

#include "Common/Device/DeviceResult.h"

#include "BoundedJson.h"
#include "BoundedXmlReader.h"

#include <QDebug>

namespace CorvexPlugin {

int DeviceDocument::readXml(const QByteArray &reply, kalui::GenericDS &tree)
{
    tree = kalui::GenericDS();
    if (reply.isEmpty())
        return CodeSuccess;
    // In the encoding its byte order mark or declaration names, as writeXml writes it back. A tree handed back
    // always has its root.
    kalui::GenericDS read;
    QString reason;
    if (!read.loadXmlBytes(reply, BoundedXmlReader::DefaultMaxBytes, &reason) || read.isEmpty()) {
        qDebug().noquote() << "device document refused:" << (reason.isEmpty() ? QStringLiteral("no root") : reason);
        return CodeBadReply;
    }
    tree = read;
    return CodeSuccess;
}

int DeviceDocument::writeXml(const kalui::GenericDS &tree, QByteArray &body)
{
    QString reason;
    if (tree.toBytes(body, BoundedXmlReader::DefaultMaxBytes, &reason))
        return CodeSuccess;
    qDebug().noquote() << "device document not written:" << reason;
    return CodeBadReply;
}

int DeviceDocument::readJson(const QByteArray &reply, Json::Value &document, bool writtenBack)
{
    document = Json::Value();
    if (reply.isEmpty())
        return CodeSuccess;
    BoundedJson::Limits limits;
    limits.collectComments = writtenBack;
    limits.exact = writtenBack;
    Json::Value read;
    std::string reason;
    if (!BoundedJson::parse(reply.constData(), reply.constData() + reply.size(), read, &reason, limits))
        reason = reason.empty() ? "not JSON" : reason;
    else if (!(read.isObject() || read.isArray()))
        reason = "neither an object nor a list";
    if (!reason.empty()) {
        // A plain read may try another format next; a refused write-back is the task's bad reply. The parser's
        // reason may quote a whole token of the reply: cut.
        if (writtenBack)
            qDebug().noquote() << "device document refused:"
                               << QString::fromStdString(reason.substr(0, 200)).simplified();
        return CodeBadReply;
    }
    document.swap(read);
    return CodeSuccess;
}

QByteArray DeviceDocument::writeJson(const Json::Value &document, const QByteArray &reply)
{
    return QByteArray::fromStdString(
        BoundedJson::write(document, "   ", reply.constData(), reply.constData() + reply.size()));
}

bool DeviceDocument::isRoot(const kalui::GenericDS &tree, const QString &root)
{
    return !tree.isEmpty() && tree.GetName().section(QLatin1Char(':'), -1) == root;
}

} // namespace CorvexPlugin
