/*
 * Reads a style sheet from the Qt resources as UTF-8 and replaces the widget's own sheet with it.
 */
#include "ui/Common/PluginStyle.h"

#include <QFile>
#include <QWidget>

namespace CorvexPlugin {

void applyPluginStyle(QWidget *widget)
{
    QFile style(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (style.open(QIODevice::ReadOnly))
        widget->setStyleSheet(QString::fromUtf8(style.readAll()));
}

} // namespace CorvexPlugin
