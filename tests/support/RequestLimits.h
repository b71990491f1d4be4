#pragma once

// The device and discovery libraries' limits on one request, in tests. A request that goes well ends in milliseconds
// and never waits on them, so a test whose requests should succeed takes roomy limits: a busy machine then cannot
// turn a slow answer into a failure. Only a case about a device that never answers takes a short limit, which is
// how long it waits. Set before the libraries start (the device library reads its limits once).
#include <QtGlobal>

namespace RequestLimits {

// For a case whose device never answers.
constexpr const char *kShortMs = "1500";
constexpr const char *kShortConnectMs = "500";

inline void roomy()
{
    qputenv("CORVEX_OVRIN_TIMEOUT_MS", "10000");
    qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "5000");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", "10000");
}

} // namespace RequestLimits
