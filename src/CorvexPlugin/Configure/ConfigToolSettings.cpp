/*
 * Gives typed access to two XML settings files. ConfigTool.xml is parsed once by load and kept in
 * m_document, from which the getters read and through which the setters save. Setup.xml is parsed
 * anew at each call that needs it, so those values follow the file without a reload. The getters
 * share small helpers that put a default in place of an unusable value.
 */
#include "ConfigToolSettings.h"

#include <kalui/TargetPath.h>

#include <QDir>
#include <QStandardPaths>

namespace CorvexPlugin {

namespace {

constexpr int kDefaultThreads = 10;

// A "setup.xml" key's "Value" as a signed number; 0 when unreadable or missing.
int setupIntValue(const QString &key, bool *loaded = nullptr)
{
    // The optional loaded flag lets a caller tell an unreadable file from a value that is 0.
    kalui::GenericDS setup;
    const bool ok = setup.loadXML(kalui::GetTargetPathFile(QStringLiteral("Setup.xml")));
    if (loaded)
        *loaded = ok;
    if (!ok)
        return 0;
    return setup.GetChildByName(key).GetChildByName(QStringLiteral("Value")).GetValue().toInt();
}

} // namespace

bool ConfigToolSettings::load(const QString &path)
{
    // The path is kept even when parsing fails; setThreadValue saves to it.
    m_path = path;
    return m_document.loadXML(path);
}

QString ConfigToolSettings::text(const QString &element) const
{
    return m_document.GetChildByName(element).GetValue();
}

int ConfigToolSettings::threadValue(const QString &element) const
{
    // toInt gives 0 for empty or non-numeric text, so one test covers these cases and a written 0:
    // "25" gives 25, "abc" gives 10.
    const int value = text(element).toInt();
    return value == 0 ? kDefaultThreads : value;
}

bool ConfigToolSettings::setThreadValue(const QString &element, int n)
{
    // The value is set through child but m_document is saved, so this relies on child referring to
    // the node inside the document and not to a separate copy.
    kalui::GenericDS child = m_document.GetChildByName(element);
    if (child.isEmpty() || !child.SetValue(QString::number(n)))
        return false;
    return m_document.SaveXML(m_path);
}

int ConfigToolSettings::getFixUpgradeThread() const
{
    return threadValue(QStringLiteral("FixUpgradeThread"));
}

int ConfigToolSettings::getUpgradeThread() const
{
    return threadValue(QStringLiteral("UpgradeThread"));
}

int ConfigToolSettings::getBatchThread() const
{
    return threadValue(QStringLiteral("BatchThread"));
}

bool ConfigToolSettings::setFixUpgradeThread(int n)
{
    return setThreadValue(QStringLiteral("FixUpgradeThread"), n);
}

bool ConfigToolSettings::setUpgradeThread(int n)
{
    return setThreadValue(QStringLiteral("UpgradeThread"), n);
}

QString ConfigToolSettings::getServer() const
{
    // A missing or unreadable Translator gives 0 and so selects OverseasServer.
    const int translator = setupIntValue(QStringLiteral("Translator"));
    return text(translator == 1 ? QStringLiteral("Server") : QStringLiteral("OverseasServer"));
}

QString ConfigToolSettings::getServerEn() const
{
    return text(QStringLiteral("ServerEn"));
}

QString ConfigToolSettings::folder(const QString &element, const QString &fallback) const
{
    // Trimming makes an element of blanks only count as not set. cleanPath then tidies what was
    // given: "/data/x/../certs/" becomes "/data/certs".
    const QString value = text(element).trimmed();
    return value.isEmpty() ? fallback : QDir::cleanPath(value);
}

QString ConfigToolSettings::getClientFolder() const
{
    // The empty fallback lets the caller see that no folder is set.
    return folder(QStringLiteral("ClientFolder"), QString());
}

QString ConfigToolSettings::getDefaultClientFolder() const
{
    return folder(QStringLiteral("DefaultClientFolder"),
                  QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                      + QStringLiteral("/Norv/Devices"));
}

QString ConfigToolSettings::getCertificateFolder() const
{
    return folder(QStringLiteral("CertificateFolder"),
                  QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Norv/cert"));
}

int ConfigToolSettings::getThreadCount()
{
    bool loaded = false;
    const int value = setupIntValue(QStringLiteral("Thread"), &loaded);
    // A value out of range is replaced, not clamped: 64 stays 64, but 65 gives 10.
    if (!loaded || value < 1 || value > 64)
        return kDefaultThreads;
    return value;
}

} // namespace CorvexPlugin
