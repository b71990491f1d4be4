#include "IpTools.h"

#include <QStringList>

namespace kalui {

bool ParseIp4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

QString IPToFullString(const QString &address)
{
    if (!ParseIp4(address))
        return address;
    QStringList parts = address.split(QLatin1Char('.'));
    for (QString &part : parts)
        part = QStringLiteral("%1").arg(part.toInt(), 3, 10, QLatin1Char('0'));
    return parts.join(QLatin1Char('.'));
}

} // namespace kalui
