/*
 * Checks address text and pads IPv4 addresses for sorting. ParseIp4 guards the mask, gateway and
 * padding functions, which can then split and convert the four parts without further checks.
 */
#include "IpTools.h"

#include <QHostAddress>
#include <QStringList>

namespace kalui {

bool ParseIp4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        // The length limit also keeps toInt() below from overflowing; leading zeros such as 010
        // pass and are read as decimal.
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

bool ParseIpv6(const QString &text)
{
    if (!text.contains(QLatin1Char(':')))
        return false;
    QHostAddress address;
    return address.setAddress(text) && address.protocol() == QAbstractSocket::IPv6Protocol;
}

bool IsNetMask(const QString &text)
{
    if (!ParseIp4(text))
        return false;
    quint32 mask = 0;
    for (const QString &part : text.split(QLatin1Char('.')))
        mask = (mask << 8) | part.toUInt();
    const quint32 inverted = ~mask;
    return (inverted & (inverted + 1)) == 0;
}

bool IsIPv4Gateway(const QString &text)
{
    if (!ParseIp4(text))
        return false;
    const int first = text.section(QLatin1Char('.'), 0, 0).toInt();
    return first != 0 && first < 224;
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
