#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary program folder for one test: settings files, an optional plug-in, and CORVEX_HOME pointing
// at it for as long as the object lives.
class ShellTestHome
{
public:
    ShellTestHome();
    ~ShellTestHome();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }

    void writeSetup(int language, int versionType);
    void writeUpgrade(const QString &isFirstLoading, const QString &prompt, bool withServers = true,
                      const QString &serverEn = QString());
    void writeFile(const QString &name, const QByteArray &bytes);
    QByteArray readFile(const QString &name) const;
    // The value text of element/Value in Upgrade.xml.
    QString upgradeValue(const QString &element) const;
    // Copies a test plug-in (by its file name in the test plug-in folder) in as CorvexToolPlugins/CorvexPlugin.so.
    bool installPlugin(const QString &testPluginFile);
    static QString testPluginPath(const QString &fileName);

private:
    QTemporaryDir m_dir;
    QByteArray m_previousHome;
};
