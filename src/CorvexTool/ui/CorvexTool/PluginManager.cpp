/*
 * Loads one plug-in library and stands between it and the shell's window. loadPlugin stores the
 * library's root object under a fixed name, and getPluginWidget then registers the callbacks and
 * fetches the main widget, so loading has to come first. Calls from the shell look the plug-in up
 * again each time through corvexPlugin, and callbacks from the plug-in leave here as Qt signals.
 * Failures are kept as text in m_lastError.
 */
#include "PluginManager.h"

#include "CorvexPluginInterface.h"

#include "kalui/ShareTools.h"
#include "kalui/TargetPath.h"

#include <QDir>
#include <QPluginLoader>

namespace {
const QString kPluginName = QStringLiteral("CorvexPlugin");
}

QString PluginManager::pluginSuffix()
{
    return QStringLiteral(".so");
}

QString PluginManager::pluginPath()
{
    // With a target path of "/opt/tool/" this gives "/opt/tool/CorvexToolPlugins/CorvexPlugin.so";
    // the target path must end in a separator.
    return QDir::cleanPath(kalui::GetTargetPath() + QStringLiteral("CorvexToolPlugins/") + kPluginName
                           + pluginSuffix());
}

bool PluginManager::loadPlugin()
{
    m_lastError.clear();
    const QString path = pluginPath();
    // The loader may go out of scope: its destructor does not unload the library, so the root
    // object stays valid.
    QPluginLoader loader(path);
    QObject *root = loader.instance();
    if (!root) {
        m_lastError = QStringLiteral("plug-in %1 not loaded: %2").arg(path, loader.errorString());
        ShareTools::debugMessage(m_lastError);
        return false;
    }
    Interface *plugin = dynamic_cast<Interface *>(root);
    if (!plugin) {
        m_lastError = QStringLiteral("plug-in %1 offers no plug-in interface").arg(path);
        ShareTools::debugMessage(m_lastError);
    }
    m_plugins.insert(kPluginName, plugin);
    return true;
}

// Null when nothing is stored or the stored object lacks this interface; callers must test for it.
CorvexPluginInterface *PluginManager::corvexPlugin() const
{
    if (m_plugins.isEmpty() || !m_plugins.contains(kPluginName))
        return nullptr;
    return dynamic_cast<CorvexPluginInterface *>(m_plugins.value(kPluginName));
}

QWidget *PluginManager::getPluginWidget()
{
    if (!m_plugins.contains(kPluginName)) {
        // An error left by loadPlugin says more about the cause, so it is not overwritten.
        if (m_lastError.isEmpty())
            m_lastError = QStringLiteral("no plug-in loaded");
        return nullptr;
    }
    CorvexPluginInterface *plugin = corvexPlugin();
    if (!plugin) {
        if (m_lastError.isEmpty()) {
            m_lastError = QStringLiteral("plug-in does not offer the Corvex plug-in interface");
            ShareTools::debugMessage(m_lastError);
        }
        return nullptr;
    }
    // The casts pick between the two overloads, which differ in callback type. Both are registered
    // before the widget is requested, so a callback raised during its creation already arrives
    // here.
    plugin->CorvexPluginLib_SetMsgCallBack(static_cast<CorvexPluginFlagMsgCallBack>(&PluginManager::alarmTipCallback),
                                           this);
    plugin->CorvexPluginLib_SetMsgCallBack(static_cast<CorvexPluginMsgCallBack>(&PluginManager::inquiryCallback), this);
    QWidget *widget = plugin->pluginWidget();
    if (!widget) {
        m_lastError = QStringLiteral("plug-in returned no main widget");
        ShareTools::debugMessage(m_lastError);
    }
    return widget;
}

Interface *PluginManager::getPlugin(const QString &name) const
{
    return m_plugins.value(name, nullptr);
}

void PluginManager::repairUpgrade()
{
    if (CorvexPluginInterface *plugin = corvexPlugin())
        plugin->repairUpgrade();
}

void PluginManager::setUpgradeTime()
{
    // Without a usable plug-in the request is silently dropped.
    if (CorvexPluginInterface *plugin = corvexPlugin())
        plugin->setUpgradeTime();
}

void PluginManager::emitAlarmTip(bool start)
{
    if (start)
        emit signalStartAlarmTip();
    else
        emit signalStopAlarmTip();
}

// A plain function pointer carries no object, so the manager comes back through the user pointer
// given at registration; null is ignored.
void PluginManager::alarmTipCallback(bool flag, void *user)
{
    if (user)
        static_cast<PluginManager *>(user)->emitAlarmTip(flag);
}

void PluginManager::inquiryCallback(void *user)
{
    if (user)
        emit static_cast<PluginManager *>(user)->signalShowInquiryIfDialog();
}

void PluginManager::clear()
{
    // Drops the pointers only: the plug-in object is not deleted and its callbacks stay
    // registered.
    m_plugins.clear();
    m_lastError.clear();
}
