#include "Common/Device/DeviceDocument.h"

#include "Common/Device/DeviceResult.h"

#include "BoundedJson.h"
#include "BoundedXmlReader.h"

#include <QDomDocument>
#include <QString>

namespace CorvexPlugin {

namespace {

// Read as the tasks read it: the reply taken as UTF-8 text.
bool readsAsXml(const QByteArray &reply)
{
    QDomDocument document;
    return BoundedXmlReader::read(QString::fromUtf8(reply), document) == BoundedXmlReader::Result::Ok;
}

// A device's JSON document is an object or a list; the parser alone would take the number that starts a plain
// text such as "404 Not Found".
bool readsAsJson(const QByteArray &reply)
{
    Json::Value root;
    return BoundedJson::parse(reply.constData(), reply.constData() + reply.size(), root)
        && (root.isObject() || root.isArray());
}

} // namespace

int DeviceDocument::readError(const QByteArray &reply, Format format)
{
    if (reply.isEmpty())
        return CodeSuccess;
    const bool readable = (format != Format::Json && readsAsXml(reply))
        || (format != Format::Xml && readsAsJson(reply));
    return readable ? int(CodeSuccess) : int(CodeBadReply);
}

} // namespace CorvexPlugin
