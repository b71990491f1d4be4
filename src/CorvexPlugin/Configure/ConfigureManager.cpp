/*
 * Keeps the settings file in memory as a list of name and value entries and converts them to
 * numbers on request. load fills the list, the getters search it by key name, and setValue changes
 * the file first and the entry afterwards. The manager owns the entries, so a pointer from
 * getConfigure is valid only until the next load or clear.
 */
#include "ConfigureManager.h"

#include <kalui/GenericDS.h>

namespace CorvexPlugin {

namespace {
const QString kValue = QStringLiteral("Value");
}

ConfigureManager::~ConfigureManager()
{
    clear();
}

void ConfigureManager::clear()
{
    qDeleteAll(m_entries);
    m_entries.clear();
}

QString ConfigureManager::keyName(ConfigureType key)
{
    // Each new enumerator needs a case here; without one its name is empty and getConfigure finds
    // nothing.
    switch (key) {
    case Translator:
        return QStringLiteral("Translator");
    case Languages:
        return QStringLiteral("Languages");
    case LogLevel:
        return QStringLiteral("LogLevel");
    case VersionType:
        return QStringLiteral("VersionType");
    case PingThread:
        return QStringLiteral("PingThread");
    case TaskThread:
        return QStringLiteral("TaskThread");
    case LogSaveDay:
        return QStringLiteral("LogSaveDay");
    case Skin:
        return QStringLiteral("Skin");
    }
    return QString();
}

bool ConfigureManager::load(const QString &path)
{
    // Clearing first means that a failed load leaves no entries from the earlier file.
    clear();
    kalui::GenericDS document;
    if (!document.loadXML(path))
        return false;
    // The path is set only once a file has parsed, so setValue refuses to work until a first load
    // succeeds.
    m_path = path;
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        const kalui::GenericDS child = document.GetChild(i);
        // Every child of the root becomes an entry, whether or not a ConfigureType names it.
        m_entries.append(new Configure(child.GetName(), child.GetChildByName(kValue).GetValue()));
    }
    return true;
}

Configure *ConfigureManager::getConfigure(ConfigureType key) const
{
    const QString name = keyName(key);
    // Without this test, a key outside the enum would be compared by an empty name.
    if (name.isEmpty())
        return nullptr;
    for (Configure *entry : m_entries) {
        // The comparison is case-sensitive, and with duplicate names the first in file order wins.
        if (entry->name() == name)
            return entry;
    }
    return nullptr;
}

unsigned ConfigureManager::getTranslator() const
{
    const Configure *entry = getConfigure(Translator);
    if (!entry)
        return 0;
    bool ok = false;
    // toUInt also rejects negative numbers, so "-1" gives 0.
    const unsigned value = entry->value().toUInt(&ok, 10);
    return ok ? value : 0;
}

int ConfigureManager::getVersionType() const
{
    const int value = getIntValue(VersionType);
    // getIntValue reports a missing entry as -1, which becomes the default 1 here; text that is
    // not a number stays 0.
    return value == -1 ? 1 : value;
}

int ConfigureManager::getIntValue(ConfigureType key) const
{
    const Configure *entry = getConfigure(key);
    if (!entry)
        return -1;
    bool ok = false;
    const int value = entry->value().toInt(&ok, 10);
    return ok ? value : 0;
}

QList<unsigned> ConfigureManager::getLanguages() const
{
    QList<unsigned> languages;
    const Configure *entry = getConfigure(Languages);
    // Splitting an empty text would give one empty part and so a list holding 0, hence the early
    // return.
    if (!entry || entry->value().isEmpty())
        return languages;
    for (const QString &part : entry->value().split(QLatin1Char(','))) {
        bool ok = false;
        const unsigned value = part.toUInt(&ok, 10);
        // A bad part keeps its place as 0, so positions still match the text: "1,x,3" gives 1, 0,
        // 3.
        languages.append(ok ? value : 0);
    }
    return languages;
}

int ConfigureManager::getLogSaveDay() const
{
    return getIntValue(LogSaveDay);
}

int ConfigureManager::getPingThread() const
{
    return getIntValue(PingThread);
}

int ConfigureManager::getTaskThread() const
{
    return getIntValue(TaskThread);
}

bool ConfigureManager::setValue(ConfigureType key, const QString &text)
{
    if (m_path.isEmpty())
        return false;
    // The file is parsed again because the entries hold only names and values; saving from them
    // would lose whatever else the document contains.
    kalui::GenericDS document;
    if (!document.loadXML(m_path))
        return false;
    kalui::GenericDS child = document.GetChildByName(keyName(key));
    if (child.isEmpty())
        return false;
    kalui::GenericDS value = child.GetChildByName(kValue);
    if (value.isEmpty() || !value.SetValue(text))
        return false;
    if (!document.SaveXML(m_path))
        return false;
    // The entry changes only after the save has succeeded, so a failure leaves memory as it was.
    if (Configure *entry = getConfigure(key))
        entry->setValue(text);
    return true;
}

} // namespace CorvexPlugin
