#pragma once

#include "TarvosGlobal.h"

#include <QList>
#include <QString>

#include <memory>

class QApplication;
class QLockFile;
class QTranslator;

namespace kal {

// The application shell: creates the application object, reads the shared settings file for the user's
// language and the edition, installs the translations and the toolkit skin, and keeps a program folder
// to one running instance.
class TARVOS_EXPORT ToolApplicationHull
{
public:
    static ToolApplicationHull *instance();

    // Creates the application object (or takes the existing one) and reads settingsFile from the program
    // folder. useSystemLanguage: true takes the language from the system locale instead of the file.
    bool initialize(int &argc, char **argv, const QString &settingsFile, const QString &appName,
                    bool useSystemLanguage);
    void setAppName(const QString &name);
    QString appName() const { return m_appName; }

    // False when another instance runs from the same program folder.
    bool startApp();
    // Releases what startApp and initialize took (the instance lock, the translators).
    void distory();

    // 0 English, 1 Chinese (other values are kept as read).
    int language() const { return m_language; }
    // The edition; 0 is the edition with update detection.
    int versionType() const { return m_versionType; }
    QApplication *application() const { return m_application; }
    QString settingsPath() const { return m_settingsPath; }

    // Re-reads language and edition from the settings file (tests change the file between runs).
    void reloadSettings();
    // Where the instance lock of this program folder lives.
    QString lockFilePath() const;

private:
    ToolApplicationHull();
    ~ToolApplicationHull();
    void installTranslations();
    void removeTranslations();

    QApplication *m_application = nullptr;
    QString m_appName;
    QString m_settingsFile;
    QString m_settingsPath;
    int m_language = 0;
    int m_versionType = 1;
    std::unique_ptr<QLockFile> m_lock;
    QList<QTranslator *> m_translators;
};

} // namespace kal
