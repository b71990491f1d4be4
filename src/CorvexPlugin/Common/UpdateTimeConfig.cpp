#include "Common/UpdateTimeConfig.h"

#include "XmlDocument/XmlDocument.h"

#include <QFileInfo>

#include <string>

namespace CorvexPlugin {

namespace {
// A settings file of a few periods; anything far larger is not ours.
constexpr qint64 kMaxFileSize = 1024 * 1024;

int intAttribute(const XmlDocument &document, const char *name)
{
    const std::string text = document.childAttribute(name);
    return QString::fromStdString(text).toInt();
}

QTime childTime(const XmlDocument &document)
{
    return QTime(intAttribute(document, "hour"), intAttribute(document, "minute"), intAttribute(document, "second"));
}
} // namespace

QVector<UpdateTimeConfigItem> readUpdateTimeConfig(const QString &path)
{
    QVector<UpdateTimeConfigItem> items;
    if (QFileInfo(path).size() > kMaxFileSize)
        return items;
    XmlDocument document;
    if (!document.load(path.toLocal8Bit().constData()) || !document.findElement("UpdateTimeConfig", true)
        || !document.enterElement())
        return items;
    bool first = true;
    while (document.findElement("TimeConfig", first)) {
        first = false;
        UpdateTimeConfigItem item;
        const bool hasId = document.findChildElement("ID", true);
        if (hasId)
            item.id = QString::fromStdString(document.childElementText()).toInt();
        if (document.findChildElement("BeginTime", !hasId)) {
            item.beginTime = childTime(document);
            if (document.findChildElement("EndTime", false))
                item.endTime = childTime(document);
        } else if (document.findChildElement("EndTime", true)) {
            item.endTime = childTime(document);
        }
        items << item;
    }
    return items;
}

} // namespace CorvexPlugin
