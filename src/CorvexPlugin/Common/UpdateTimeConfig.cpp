/*
 * Reads and writes the list of daily upgrade windows as XML. Reading walks the TimeConfig elements
 * below the root and turns the children of each into one item; writing builds the whole document
 * in memory and touches the disk only in the final save. Both directions keep a time as hour,
 * minute and second attributes of a child element.
 */
#include "Common/UpdateTimeConfig.h"

#include "XmlDocument/XmlDocument.h"

#include <QFileInfo>

#include <string>

namespace CorvexPlugin {

namespace {
// A settings file of a few periods; anything far larger is not ours.
constexpr qint64 kMaxFileSize = 1024 * 1024;

// Text that is empty or not a number gives 0.
int intAttribute(const XmlDocument &document, const char *name)
{
    const std::string text = document.childAttribute(name);
    return QString::fromStdString(text).toInt();
}

QTime childTime(const XmlDocument &document)
{
    // Values out of range, such as hour 24, give an invalid QTime.
    return QTime(intAttribute(document, "hour"), intAttribute(document, "minute"), intAttribute(document, "second"));
}

// The attributes go to the child just added, so the element must come first; the chain stops at
// the first failure. A null time has -1 for each part, which childTime turns into a null time
// again.
bool addTime(XmlDocument &document, const char *name, const QTime &time)
{
    return document.addChildElement(name, nullptr, 0) && document.setChildIntAttribute("hour", time.hour())
        && document.setChildIntAttribute("minute", time.minute())
        && document.setChildIntAttribute("second", time.second());
}
} // namespace

QVector<UpdateTimeConfigItem> readUpdateTimeConfig(const QString &path)
{
    QVector<UpdateTimeConfigItem> items;
    // The result can be ignored because a failed read appends nothing.
    readUpdateTimeConfig(path, items);
    return items;
}

bool readUpdateTimeConfig(const QString &path, QVector<UpdateTimeConfigItem> &items)
{
    // A missing file has size 0 and passes this test; the load below then fails.
    if (QFileInfo(path).size() > kMaxFileSize)
        return false;
    XmlDocument document;
    if (!document.load(path.toLocal8Bit().constData()) || !document.findElement("UpdateTimeConfig", true)
        || !document.enterElement())
        return false;
    bool first = true;
    // The flag is true for the first search only; later searches go on from the element found
    // before.
    while (document.findElement("TimeConfig", first)) {
        first = false;
        UpdateTimeConfigItem item;
        const bool hasId = document.findChildElement("ID", true);
        if (hasId)
            item.id = QString::fromStdString(document.childElementText()).toInt();
        // With an ID found, the search continues after it; without one, it starts again at the
        // first child.
        if (document.findChildElement("BeginTime", !hasId)) {
            item.beginTime = childTime(document);
            if (document.findChildElement("EndTime", false))
                item.endTime = childTime(document);
        } else if (document.findChildElement("EndTime", true)) {
            // BeginTime was not found, so the search for EndTime starts over instead of going on
            // from where that one stopped.
            item.endTime = childTime(document);
        }
        items << item;
    }
    return true;
}

bool writeUpdateTimeConfig(const QString &path, const QVector<UpdateTimeConfigItem> &items)
{
    XmlDocument document;
    if (!document.addElement("UpdateTimeConfig", nullptr, 0) || !document.enterElement())
        return false;
    for (const UpdateTimeConfigItem &item : items) {
        if (!document.addElement("TimeConfig", nullptr, 0) || !document.addChildIntElement("ID", item.id)
            || !addTime(document, "BeginTime", item.beginTime) || !addTime(document, "EndTime", item.endTime))
            return false;
    }
    return document.save(path.toLocal8Bit().constData());
}

} // namespace CorvexPlugin
