#pragma once

#include "Interface.h"

#include "kalui/UiSingleton.h"

#include <QMap>
#include <QObject>

namespace CorvexPlugin {

// The plug-in's registry of further plug-ins (the optional parameter-copy plug-in), loaded only from the
// program's own plug-in folder.
class PluginManager : public QObject, public kalui::UiSingleton<PluginManager>
{
    Q_OBJECT
    friend class kalui::UiSingleton<PluginManager>;

public:
    bool loadPlugin();
    Interface *getPlugin(const QString &name) const;
    bool contains(const QString &name) const { return m_plugins.contains(name); }
    static QString pluginSuffix();
    static QString pluginPath(const QString &name);

private:
    PluginManager() = default;

    QMap<QString, Interface *> m_plugins;
};

} // namespace CorvexPlugin
