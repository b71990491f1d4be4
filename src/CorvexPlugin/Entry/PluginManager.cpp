/*
 * Loads one optional plug-in from a fixed folder and registers its interface by name for later
 * lookup.
 */
#include "PluginManager.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

#include <QDir>
#include <QPluginLoader>

namespace CorvexPlugin {

QString PluginManager::pluginSuffix()
{
    return QStringLiteral(".so");
}

QString PluginManager::pluginPath(const QString &name)
{
    return QDir::cleanPath(kalui::GetTargetPath() + QStringLiteral("CorvexToolPlugins/") + name + pluginSuffix());
}

bool PluginManager::loadPlugin()
{
    const QString name = QStringLiteral("MirranePlugin");
    // Destroying the loader does not unload the library, so root stays valid after this local is
    // gone.
    QPluginLoader loader(pluginPath(name));
    QObject *root = loader.instance();
    if (!root) {
        ShareTools::debugMessage(QStringLiteral("optional plug-in not loaded: %1").arg(loader.errorString()));
        return false;
    }
    // The name is registered even when the cast gives null, so contains alone does not prove that
    // getPlugin returns an object.
    m_plugins.insert(name, dynamic_cast<Interface *>(root));
    return true;
}

Interface *PluginManager::getPlugin(const QString &name) const
{
    return m_plugins.value(name, nullptr);
}

} // namespace CorvexPlugin
