#include "Common/Device/DeviceDocument.h"

#include "Common/Device/DeviceResult.h"

#include "BoundedJson.h"

namespace CorvexPlugin {

int DeviceDocument::readXml(const QByteArray &reply, kalui::GenericDS &tree)
{
    tree = kalui::GenericDS();
    if (reply.isEmpty())
        return CodeSuccess;
    // Read as the tasks read it: the reply taken as UTF-8 text. A tree handed back always has its root.
    kalui::GenericDS read;
    if (!read.loadXmlString(QString::fromUtf8(reply)) || read.isEmpty())
        return CodeBadReply;
    tree = read;
    return CodeSuccess;
}

int DeviceDocument::readJson(const QByteArray &reply, Json::Value &document, bool keepComments)
{
    document = Json::Value();
    if (reply.isEmpty())
        return CodeSuccess;
    BoundedJson::Limits limits;
    limits.collectComments = keepComments;
    Json::Value read;
    if (!BoundedJson::parse(reply.constData(), reply.constData() + reply.size(), read, nullptr, limits)
        || !(read.isObject() || read.isArray()))
        return CodeBadReply;
    document.swap(read);
    return CodeSuccess;
}

bool DeviceDocument::isRoot(const kalui::GenericDS &tree, const QString &root)
{
    return !tree.isEmpty() && tree.GetName().section(QLatin1Char(':'), -1) == root;
}

} // namespace CorvexPlugin
