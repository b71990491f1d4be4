// A complete plug-in with a plain main widget (made afresh once the host has deleted the last one).
#include "RecordingPlugin.h"

#include <QtPlugin>

class WidgetPlugin : public RecordingPluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "NORV.CorvexTool.CorvexPluginInterfaceClass/0.1")
    Q_INTERFACES(CorvexPluginInterface)

public:
    QWidget *pluginWidget() override
    {
        if (!m_widget) {
            m_widget = new QWidget;
            m_widget->setObjectName(QStringLiteral("RecordingPluginWidget"));
        }
        return m_widget;
    }

private:
    QPointer<QWidget> m_widget;
};

#include "WidgetPlugin.moc"
