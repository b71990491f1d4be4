/*
 * Sets up the application's shared state in one process-wide object and guards the program folder
 * with a lock file. initialize runs in a fixed order: application object, settings, language,
 * translators, skin. startApp then takes the lock, separately from initialize, and distory undoes
 * both the translators and the lock. The lock's name comes from the application name that
 * initialize sets, so initialize belongs before startApp.
 */
#include "ToolApplicationHull.h"

#include "kalui/GenericDS.h"
#include "kalui/ShareTools.h"
#include "kalui/Skin.h"
#include "kalui/TargetPath.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QStandardPaths>
#include <QTranslator>

namespace kal {

namespace {

// An absent key gives the caller's default, but a key whose Value is no integer gives 0.
// VersionType therefore reads as 1 when absent and 0 when it holds text.
int readInt(const kalui::GenericDS &root, const QString &key, int missing)
{
    if (!root.hasChild(key))
        return missing;
    bool ok = false;
    const int value = root.GetChildByName(key).GetChildByName(QStringLiteral("Value")).GetValue().trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Any language value other than 1 falls back to the English files.
QString languageSuffix(int language)
{
    return language == 1 ? QStringLiteral("zh_CN") : QStringLiteral("en");
}

} // namespace

ToolApplicationHull *ToolApplicationHull::instance()
{
    static ToolApplicationHull hull;
    return &hull;
}

ToolApplicationHull::ToolApplicationHull() = default;

// Defined here because destroying the unique_ptr needs the complete QLockFile type, which the
// header only declares.
ToolApplicationHull::~ToolApplicationHull() = default;

bool ToolApplicationHull::initialize(int &argc, char **argv, const QString &settingsFile, const QString &appName,
                                     bool useSystemLanguage)
{
    m_application = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (!m_application)
        m_application = new QApplication(argc, argv);
    m_appName = appName;
    m_settingsFile = settingsFile;
    QCoreApplication::setApplicationName(appName);
    reloadSettings();
    // Must follow reloadSettings, which overwrites m_language, and precede installTranslations,
    // which picks its files by it.
    if (useSystemLanguage)
        m_language = QLocale::system().language() == QLocale::Chinese ? 1 : 0;
    installTranslations();
    kalui::LoadSkin();
    return true;
}

void ToolApplicationHull::reloadSettings()
{
    m_settingsPath = kalui::GetTargetPathFile(m_settingsFile);
    kalui::GenericDS settings;
    if (!settings.loadXML(m_settingsPath)) {
        ShareTools::debugMessage(QStringLiteral("settings file not read: %1").arg(m_settingsPath));
        m_language = 0;
        m_versionType = 1;
        return;
    }
    m_language = readInt(settings, QStringLiteral("Translator"), 0);
    m_versionType = readInt(settings, QStringLiteral("VersionType"), 1);
}

void ToolApplicationHull::setAppName(const QString &name)
{
    m_appName = name;
    // Changes the displayed name only; the lock file keeps the name given to initialize.
    QGuiApplication::setApplicationDisplayName(name);
}

QString ToolApplicationHull::lockFilePath() const
{
    const QString name = QCoreApplication::applicationName().isEmpty() ? QStringLiteral("Tarvos")
                                                                       : QCoreApplication::applicationName();
    // One instance per program folder: its settings and database belong to one running program, however the
    // folder is reached (a symbolic link, a relative path) and whatever runtime folder the session has.
    const QString target = kalui::GetTargetPath();
    // canonicalFilePath resolves symbolic links but is empty for a path that does not exist, hence
    // the absolute path as fallback.
    QString canonical = QFileInfo(target).canonicalFilePath();
    if (canonical.isEmpty())
        canonical = QDir(target).absolutePath();
    if (QFileInfo(canonical).isDir() && QFileInfo(canonical).isWritable())
        return QDir(canonical).filePath(QStringLiteral(".%1.lock").arg(name));

    // A folder nobody may write to holds no database of its own: a lock per user, keyed by the folder.
    QString folder;
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    // The first 16 hex digits of the hash keep the file name short while still telling program
    // folders apart.
    const QByteArray key = QCryptographicHash::hash(canonical.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QDir(folder).filePath(QStringLiteral("%1-%2.lock").arg(name, QString::fromLatin1(key.left(16))));
}

bool ToolApplicationHull::startApp()
{
    // A repeated call keeps the lock already held; trying a second QLockFile on the same path
    // would fail against our own.
    if (m_lock)
        return true;
    auto lock = std::make_unique<QLockFile>(lockFilePath());
    // Zero stops a lock from going stale by age alone. The holder keeps it for its whole run, so
    // an age limit would let a second instance take over a live lock.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(100)) {
        ShareTools::debugMessage(QStringLiteral("another instance is running from %1").arg(kalui::GetTargetPath()));
        return false;
    }
    m_lock = std::move(lock);
    return true;
}

void ToolApplicationHull::distory()
{
    removeTranslations();
    if (m_lock) {
        m_lock->unlock();
        m_lock.reset();
    }
}

void ToolApplicationHull::installTranslations()
{
    // Clearing first keeps a repeated initialize from stacking a second set, possibly in another
    // language.
    removeTranslations();
    const QDir folder(kalui::GetTargetPath() + QStringLiteral("translations"));
    const QString suffix = languageSuffix(m_language);
    // Sorting by name fixes the installation order, and Qt searches the last installed translator
    // first, so the later name wins when two files translate the same text.
    const QStringList files = folder.entryList({QStringLiteral("*_%1.qm").arg(suffix)}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        auto *translator = new QTranslator;
        if (translator->load(folder.filePath(file)) && QCoreApplication::installTranslator(translator)) {
            m_translators.append(translator);
        } else {
            delete translator;
        }
    }
}

void ToolApplicationHull::removeTranslations()
{
    for (QTranslator *translator : qAsConst(m_translators)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    m_translators.clear();
}

} // namespace kal
