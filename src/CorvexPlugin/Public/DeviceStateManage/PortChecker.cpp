/*
 * Sorts an address text by form and tries one TCP connection to it. CheckPort hands a literal IPv4
 * or IPv6 text straight to connectOnce with the matching family; other text goes through
 * GetAddressByName, and the literal that comes back enters CheckPort again. Nothing is kept
 * between calls, and each attempt opens and closes its own socket.
 */
#include "Public/DeviceStateManage/PortChecker.h"

#include <Tulm.h>

#include <QDebug>
#include <QStringList>

namespace CorvexPlugin {

namespace {

bool connectOnce(int family, const QString &address, int port)
{
    TULM_ADDR target{};
    const TULM_SOCKET socket = TULM_CreateSocket(family, TULM_SOCK_STREAM, 0);
    int result = -1;
    if (socket >= 0) {
        // Text that cannot be turned into an address leaves result at -1, so it counts as not
        // reachable.
        if (TULM_MakeAddrByString(family, address.toUtf8().constData(), static_cast<uint16_t>(port), &target) == 0)
            result = TULM_ConnectWithTimeOut(socket, &target, PortChecker::ConnectTimeoutMs);
        // Read before the socket is closed, because the close could replace the error.
        const int error = TULM_GetLastError();
        TULM_CloseSocket(socket, 0);
        if (result < 0)
            qDebug() << "PortChecker:" << address << port << "not reachable, error" << error;
    }
    return result >= 0;
}

} // namespace

bool PortChecker::CheckPort(const QString &address, int port)
{
    // connectOnce narrows the port to 16 bits, where 65537 would turn into 1.
    if (port < 1 || port > 65535)
        return false;
    if (IsIPv4(address))
        return connectOnce(TULM_AF_INET, address, port);
    if (IsIPv6(address))
        return connectOnce(TULM_AF_INET6, address, port);
    QString resolved;
    // Only a literal goes back into CheckPort, so the recursion is one level deep.
    if (GetAddressByName(address, resolved) && !resolved.isEmpty() && (IsIPv4(resolved) || IsIPv6(resolved)))
        return CheckPort(resolved, port);
    qDebug() << "PortChecker:" << address << "does not resolve";
    return false;
}

bool PortChecker::IsIPv4(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        bool ok = false;
        const uint value = part.toUInt(&ok, 10);
        // The trim comparison turns down a part with blanks around it, such as " 10", which number
        // parsing may tolerate.
        if (!ok || value > 255 || part.trimmed() != part)
            return false;
    }
    return true;
}

bool PortChecker::IsIPv6(const QString &text)
{
    QString address = text;
    const int zone = address.lastIndexOf(QLatin1Char('%'));
    if (zone >= 0)
        address.truncate(zone);
    const QStringList parts = address.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() < 3 || parts.size() > 8)
        return false;
    int doubleColons = 0;
    for (int i = address.indexOf(QLatin1String("::")); i >= 0; i = address.indexOf(QLatin1String("::"), i + 1))
        ++doubleColons;
    if (parts.size() == 8 && doubleColons > 1)
        return false;
    const bool hasDot = address.contains(QLatin1Char('.'));
    if (doubleColons != 1 && parts.size() < (hasDot ? 7 : 8))
        return false;
    for (int i = parts.size() - 1; i >= 0; --i) {
        const QString &part = parts.at(i);
        // "fe80::1" splits into "fe80", "" and "1" and fails here, so CheckPort sends it to the
        // lookup.
        if (part.isEmpty())
            return false;
        bool ok = false;
        const uint value = part.toUInt(&ok, 16);
        if (ok && value <= 0xFFFF)
            continue;
        if (i == parts.size() - 1 && IsIPv4(part))
            continue;
        return false;
    }
    return true;
}

bool PortChecker::GetAddressByName(const QString &name, QString &address)
{
    qDebug() << "PortChecker: resolving" << name;
    TULM_ADDRINFO *list = nullptr;
    const int result = TULM_GetAddressInfo(name.toUtf8().constData(), nullptr, nullptr, &list);
    if (result == 0) {
        // Each usable entry overwrites the one before. With none, address stays as it was and the
        // result is still true, hence CheckPort's test for empty text.
        for (const TULM_ADDRINFO *entry = list; entry; entry = entry->next) {
            if (entry->family == TULM_AF_INET) {
                const uint8_t *b = entry->address.u.v4.address;
                address = QStringLiteral("%1.%2.%3.%4").arg(b[0]).arg(b[1]).arg(b[2]).arg(b[3]);
            } else if (entry->family == TULM_AF_INET6) {
                const uint8_t *b = entry->address.u.v6.address;
                QStringList groups;
                // Bytes 0x20 and 0x01 become "2001"; eight such groups, none shortened, give a
                // form that IsIPv6 accepts.
                for (int i = 0; i < 16; i += 2)
                    groups << QStringLiteral("%1%2")
                                  .arg(b[i], 2, 16, QLatin1Char('0'))
                                  .arg(b[i + 1], 2, 16, QLatin1Char('0'));
                address = groups.join(QLatin1Char(':'));
            }
        }
    }
    if (list)
        TULM_FreeAddressInfo(list);
    if (result < 0) {
        qDebug() << "PortChecker: lookup of" << name << "failed";
        return false;
    }
    return true;
}

} // namespace CorvexPlugin
