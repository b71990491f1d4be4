/*
 * Reads the reflect XML into two process-wide maps that code in other files looks entries up in. A
 * load empties both maps first, gathers entries in local maps and swaps them in at the end, so a
 * failed load leaves both empty. No lock guards the maps, so a load must not overlap with readers.
 */
#include "controller/AddIpc/DeviceReflectTable.h"

#include "XmlDocument/XmlDocument.h"

#include "kalui/TargetPath.h"

#include <QByteArray>
#include <QFileInfo>

namespace CorvexPlugin {

namespace {

constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

// Text that is not a plain decimal number in range gives 0, so "0x10" reads as 0.
uint32_t numberAttribute(const XmlDocument &document, const char *name)
{
    bool ok = false;
    const uint value = QByteArray::fromStdString(document.attribute(name)).toUInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

DeviceReflectMap &DeviceReflectTable::typeNames()
{
    static DeviceReflectMap table;
    return table;
}

DeviceReflectMap &DeviceReflectTable::exact()
{
    static DeviceReflectMap table;
    return table;
}

int DeviceReflectTable::loadDefault()
{
    return load(kalui::GetTargetPathFile(QStringLiteral("DevReflectTable.xml")));
}

int DeviceReflectTable::load(const QString &path)
{
    typeNames().clear();
    exact().clear();
    // A missing file has size 0 and passes here; the document load then rejects it.
    if (QFileInfo(path).size() > MaxFileSize)
        return -1;
    XmlDocument document;
    if (!document.load(path.toLocal8Bit().constData()))
        return -1;
    if (!document.findElement("Devices", true) || !document.enterElement())
        return -1;
    DeviceReflectMap names;
    DeviceReflectMap exactEntries;
    while (document.findElement("dev", false)) {
        __DeviceReflectTable entry;
        entry.devTypeName = document.attribute("DevTypeName");
        entry.devType = numberAttribute(document, "DevType");
        entry.department = numberAttribute(document, "Department");
        entry.platformCode = document.attribute("PlatformCode");
        entry.operateCode = document.attribute("OperateCode");
        // The key must equal what a lookup builds: eight lowercase hex digits, then the type name.
        if (entry.operateCode == "1")
            exactEntries.emplace(entry.platformCode + entry.devTypeName, entry); // first entry wins
        else
            names.emplace(entry.devTypeName, entry);
    }
    typeNames().swap(names);
    exact().swap(exactEntries);
    return 0;
}

} // namespace CorvexPlugin
