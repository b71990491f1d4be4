// A complete plug-in interface whose main widget is missing.
#include "RecordingPlugin.h"

#include <QtPlugin>

class NullWidgetPlugin : public RecordingPluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "NORV.CorvexTool.CorvexPluginInterfaceClass/0.1")
    Q_INTERFACES(CorvexPluginInterface)

public:
    QWidget *pluginWidget() override { return nullptr; }
};

#include "NullWidgetPlugin.moc"
