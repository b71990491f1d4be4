#pragma once

#include "PellixGlobal.h"

#include <QString>

namespace kalui {

// True for a dotted IPv4 address: four decimal parts 0..255.
PELLIX_EXPORT bool ParseIp4(const QString &text);

// True for an IPv6 address text.
PELLIX_EXPORT bool ParseIpv6(const QString &text);

// True for a dotted IPv4 subnet mask: contiguous ones followed by zeros (0.0.0.0 and 255.255.255.255 included).
PELLIX_EXPORT bool IsNetMask(const QString &text);

// True for an IPv4 address a host can use as its gateway: a unicast address, neither 0.x.x.x, multicast nor
// reserved. Loopback passes: simulated devices live there.
PELLIX_EXPORT bool IsIPv4Gateway(const QString &text);

// Fixed-width sort key of an address: each IPv4 part padded to three digits ("10.0.0.1" -> "010.000.000.001").
// Texts that are not IPv4 addresses are returned unchanged.
PELLIX_EXPORT QString IPToFullString(const QString &address);

} // namespace kalui
