#pragma once

#include <QString>

namespace CorvexPlugin {

// Does a device accept a TCP connection on a port within the connection time-out? Literal IPv4 and full-form
// IPv6 addresses are used as they are; anything else is resolved first. Stateless; safe from many threads.
class PortChecker
{
public:
    static bool CheckPort(const QString &address, int port);
    static bool IsIPv4(const QString &text);
    static bool IsIPv6(const QString &text);
    // The last IPv4 or IPv6 address of the name's lookup, IPv6 written out in full; false when it does not resolve.
    static bool GetAddressByName(const QString &name, QString &address);

    static constexpr int ConnectTimeoutMs = 4000;
};

} // namespace CorvexPlugin
