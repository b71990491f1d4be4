/*
 * Writes the settings files and plug-in that a shell test needs into its temporary program folder,
 * and reads values back from Upgrade.xml. Tests call the write methods before the code under test
 * looks at the folder. The values are put into the XML unescaped, so they have to be valid XML
 * text already.
 */
#include "ShellTestHome.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>

void ShellTestHome::writeSetup(int language, int versionType)
{
    writeFile(QStringLiteral("setup.xml"),
              QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n"
                             " <Translator><Value>%1</Value></Translator>\n"
                             " <VersionType><Value>%2</Value></VersionType>\n"
                             " <Thread><Value>10</Value></Thread>\n</Setup>\n")
                  .arg(language)
                  .arg(versionType)
                  .toUtf8());
}

void ShellTestHome::writeUpgrade(const QString &isFirstLoading, const QString &prompt, bool withServers,
                                 const QString &serverEn)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Upgrade>\n"
                                  " <IsFirstLoading><Value>%1</Value></IsFirstLoading>\n"
                                  " <Prompt><Value>%2</Value></Prompt>\n")
                       .arg(isFirstLoading, prompt);
    // Without servers the two elements are left out altogether, which is a different case from the
    // empty ServerAddressZh written here.
    if (withServers)
        text += QStringLiteral(" <ServerAddressEn><Value>%1</Value></ServerAddressEn>\n"
                               " <ServerAddressZh><Value></Value></ServerAddressZh>\n")
                    .arg(serverEn);
    text += QStringLiteral("</Upgrade>\n");
    writeFile(QStringLiteral("Upgrade.xml"), text.toUtf8());
}

QString ShellTestHome::upgradeValue(const QString &element) const
{
    QDomDocument document;
    // The marker keeps a broken or absent file apart from a missing element, for which the chain
    // below gives an empty string.
    if (!document.setContent(readFile(QStringLiteral("Upgrade.xml"))))
        return QStringLiteral("<unreadable>");
    return document.documentElement().firstChildElement(element).firstChildElement(QStringLiteral("Value")).text();
}

QString ShellTestHome::testPluginPath(const QString &fileName)
{
    return QStringLiteral(SHELL_TEST_PLUGIN_DIR) + QLatin1Char('/') + fileName;
}

bool ShellTestHome::installPlugin(const QString &testPluginFile)
{
    QDir().mkpath(filePath(QStringLiteral("CorvexToolPlugins")));
    // QFile::copy() doesn't overwrite, so a second plug-in in the same folder gives false.
    return QFile::copy(testPluginPath(testPluginFile), filePath(QStringLiteral("CorvexToolPlugins/CorvexPlugin.so")));
}
