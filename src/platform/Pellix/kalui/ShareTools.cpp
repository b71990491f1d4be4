/*
 * Writes timestamped log lines through qDebug and tests points against rectangles.
 */
#include "ShareTools.h"

#include <QDateTime>
#include <QRectF>
#include <QDebug>

namespace ShareTools {

void debugMessage(const QString &message)
{
    // Without noquote() the message would appear in quotation marks with its special characters
    // escaped.
    qDebug().noquote() << QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) << message;
}

void logConnectFailure(const char *file, int line, const char *function)
{
    debugMessage(QStringLiteral("connect failure! %1:%2 in %3")
                     .arg(QString::fromLocal8Bit(file))
                     .arg(line)
                     .arg(QString::fromLatin1(function)));
}

bool rectIn(const QRectF &rect, const QPointF &point)
{
    // For a 10 by 10 rectangle at the origin (10, 10) still counts; one of negative width holds no
    // point.
    return point.x() >= rect.left() && point.x() <= rect.right() && point.y() >= rect.top()
        && point.y() <= rect.bottom();
}

} // namespace ShareTools
