// A Qt plug-in that offers the generic interface only.
#include "Interface.h"

#include <QObject>
#include <QtPlugin>

// Carries the same IID as the complete plug-ins but derives from Interface alone. It therefore
// loads and answers the identity calls, while a cast of its root object to CorvexPluginInterface
// gives null.
class InterfaceOnlyPlugin : public QObject, public Interface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "NORV.CorvexTool.CorvexPluginInterfaceClass/0.1")

public:
    QString pluginVendor() override { return QStringLiteral("test"); }
    QString pluginName() override { return QStringLiteral("InterfaceOnly"); }
    QString pluginTitle() override { return QStringLiteral("InterfaceOnly"); }
    QString pluginVersion() override { return QStringLiteral("0.1"); }
    bool pluginInit() override { return true; }
    bool pluginRelease() override { return true; }
};

#include "InterfaceOnlyPlugin.moc"
