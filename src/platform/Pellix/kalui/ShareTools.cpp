#include "ShareTools.h"

#include <QDateTime>
#include <QDebug>
#include <QStyle>
#include <QWidget>

namespace ShareTools {

void debugMessage(const QString &message)
{
    qDebug().noquote() << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) << message;
}

void reloadStyle(QWidget *widget)
{
    if (!widget)
        return;
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

} // namespace ShareTools
