// A Qt plug-in whose root object offers no plug-in interface.
#include <QObject>
#include <QtPlugin>

class NotInterfacePlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "NORV.CorvexTool.CorvexPluginInterfaceClass/0.1")
};

#include "NotInterfacePlugin.moc"
