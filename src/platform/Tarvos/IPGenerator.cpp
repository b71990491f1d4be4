/*
 * Turns two dotted IPv4 texts into the list of addresses between them. Both ends are checked as
 * text, packed into 32-bit numbers with the first octet highest, then counted through, and each
 * kept number is printed back as text.
 */
#include "IPGenerator.h"

#include "kalui/IpTools.h"

#include <QStringList>

#include <cstdio>

namespace {

quint32 toNumber(const QString &text)
{
    quint32 value = 0;
    for (const QString &part : text.split(QLatin1Char('.')))
        value = (value << 8) | part.toUInt();
    return value;
}

// A range may hold 65,534 addresses: one small buffer each, not four passes of QString::arg.
QString toText(quint32 value)
{
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%u.%u.%u.%u", value >> 24, (value >> 16) & 0xFF,
                                     (value >> 8) & 0xFF, value & 0xFF);
    return QString::fromLatin1(text, length);
}

} // namespace

bool IPGenerator::getIPv4Address(const QString &start, const QString &end, QVector<QString> &addresses)
{
    const QString first = start.trimmed();
    const QString last = end.trimmed();
    if (!kalui::ParseIp4(first) || !kalui::ParseIp4(last))
        return false;
    const quint32 from = toNumber(first);
    const quint32 to = toNumber(last);
    if ((from >> 16) != (to >> 16) || to < from)
        return false;
    const bool span = (from >> 8) != (to >> 8);
    addresses.reserve(addresses.size() + int(to - from + 1));
    for (quint32 value = from;; ++value) {
        const quint32 host = value & 0xFF;
        const bool edge = value == from || value == to;
        if (!span || edge || (host != 0 && host != 255))
            addresses.append(toText(value));
        if (value == to)
            break;
    }
    return true;
}
