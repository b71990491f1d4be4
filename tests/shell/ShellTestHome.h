#pragma once

#include "TestProgramFolder.h"

#include <QString>

// A temporary program folder for one shell test: settings files and an optional plug-in.
class ShellTestHome : public TestProgramFolder
{
public:
    void writeSetup(int language, int versionType);
    void writeUpgrade(const QString &isFirstLoading, const QString &prompt, bool withServers = true,
                      const QString &serverEn = QString());
    // The value text of element/Value in Upgrade.xml.
    QString upgradeValue(const QString &element) const;
    // Copies a test plug-in (by its file name in the test plug-in folder) in as CorvexToolPlugins/CorvexPlugin.so.
    bool installPlugin(const QString &testPluginFile);
    static QString testPluginPath(const QString &fileName);
};
