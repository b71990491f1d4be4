#include "controller/AddIpc/DeviceReflectTable.h"

#include "kalui/TargetPath.h"

#include <QFile>
#include <QXmlStreamReader>

namespace CorvexPlugin {

namespace {

constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

uint32_t numberAttribute(const QXmlStreamAttributes &attributes, const char *name)
{
    bool ok = false;
    const uint value = attributes.value(QLatin1String(name)).toUInt(&ok, 10);
    return ok ? value : 0;
}

std::string textAttribute(const QXmlStreamAttributes &attributes, const char *name)
{
    return attributes.value(QLatin1String(name)).toString().toStdString();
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        return -1;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("Devices"))
        return -1;
    DeviceReflectMap names;
    DeviceReflectMap exactEntries;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("dev")) {
            xml.skipCurrentElement();
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        __DeviceReflectTable entry;
        entry.devTypeName = textAttribute(attributes, "DevTypeName");
        entry.devType = numberAttribute(attributes, "DevType");
        entry.department = numberAttribute(attributes, "Department");
        entry.platformCode = textAttribute(attributes, "PlatformCode");
        entry.operateCode = textAttribute(attributes, "OperateCode");
        if (entry.operateCode == "1")
            exactEntries.emplace(entry.platformCode + entry.devTypeName, entry);   // first entry wins
        else
            names.emplace(entry.devTypeName, entry);
        xml.skipCurrentElement();
    }
    if (xml.hasError())
        return -1;
    typeNames().swap(names);
    exact().swap(exactEntries);
    return 0;
}

} // namespace CorvexPlugin
