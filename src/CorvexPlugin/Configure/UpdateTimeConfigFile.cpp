/*
 * Loads and saves upgrade windows in an XML file that by default lies at the program's target
 * path. read adds one item for each TimeConfig it finds below the root, and write produces the
 * same structure from a list. Both return false at the first step that fails, and write reaches
 * the disk only through its last call.
 */
#include "Configure/UpdateTimeConfigFile.h"

#include "XmlDocument/XmlDocument.h"

#include "kalui/TargetPath.h"


namespace CorvexPlugin {

namespace {

const char *const RootName = "UpdateTimeConfig";

// Blanks around the number are accepted, so " 7 " gives 7; other text gives 0.
int decimal(const std::string &text)
{
    bool ok = false;
    const int value = QString::fromStdString(text).trimmed().toInt(&ok);
    return ok ? value : 0;
}

QTime childTime(const XmlDocument &document)
{
    // QTime checks the ranges itself: 23, 59, 30 is a valid time, while minute 60 gives an invalid
    // one.
    return QTime(decimal(document.childAttribute("hour")), decimal(document.childAttribute("minute")),
                 decimal(document.childAttribute("second")));
}

bool addTime(XmlDocument &document, const char *name, const QTime &time)
{
    // Each setter acts on the child added at the start of the chain, so the order matters.
    // 23:59:30 is stored as hour 23, minute 59 and second 30.
    return document.addChildElement(name, nullptr, 0) && document.setChildIntAttribute("hour", time.hour())
        && document.setChildIntAttribute("minute", time.minute())
        && document.setChildIntAttribute("second", time.second());
}

} // namespace

QString UpdateTimeConfigFile::defaultPath()
{
    return kalui::GetTargetPathFile(QStringLiteral("UpdateTimeConfig.xml"));
}

bool UpdateTimeConfigFile::read(const QString &path, QVector<UpdateTimeConfigItem> &items)
{
    XmlDocument document;
    // The named array keeps the bytes alive for as long as the pointer from constData is used.
    const QByteArray name = path.toLocal8Bit();
    if (!document.load(name.constData()) || !document.findElement(RootName, true) || !document.enterElement())
        return false;
    while (document.findElement("TimeConfig", false)) {
        UpdateTimeConfigItem item;
        // Children are searched forward only: ID, then BeginTime, then EndTime.
        if (document.findChildElement("ID", false))
            item.id = decimal(document.childElementText());
        if (document.findChildElement("BeginTime", false))
            item.beginTime = childTime(document);
        if (document.findChildElement("EndTime", false))
            item.endTime = childTime(document);
        // An item is added even when children are missing; it then keeps id 0 or a null time. The
        // caller's list is not cleared first, so reading twice into one list doubles its items.
        items.append(item);
    }
    return true;
}

bool UpdateTimeConfigFile::write(const QString &path, const QVector<UpdateTimeConfigItem> &items)
{
    XmlDocument document;
    // An empty list still gives a document with its root, which read needs in order to succeed.
    if (!document.addElement(RootName, nullptr, 0) || !document.enterElement())
        return false;
    for (const UpdateTimeConfigItem &item : items) {
        // Children are written in the order ID, BeginTime, EndTime because read searches forward
        // in that order.
        if (!document.addElement("TimeConfig", nullptr, 0) || !document.addChildIntElement("ID", item.id)
            || !addTime(document, "BeginTime", item.beginTime) || !addTime(document, "EndTime", item.endTime))
            return false;
    }
    const QByteArray name = path.toLocal8Bit();
    return document.save(name.constData());
}

} // namespace CorvexPlugin
