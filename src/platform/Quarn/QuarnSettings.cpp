/*
 * Reads the library's settings from the environment and turns IPv4 endpoints into text and back. A
 * target or bind address that does not parse marks the settings invalid, yet reading goes on and
 * the other fields are still filled. Addresses stay in network byte order, ports in host order.
 */
#include "QuarnSettings.h"

#include "wire/QuarnProtocol.h"

#include <arpa/inet.h>

#include <cstdlib>
#include <sstream>

namespace {

std::string readText(const char *name, const char *fallback)
{
    // A variable set to the empty text counts as unset.
    const char *text = std::getenv(name);
    return text && *text ? std::string(text) : std::string(fallback);
}

} // namespace

std::string QuarnEndpoint::text() const
{
    char buffer[INET_ADDRSTRLEN] = {};
    in_addr in;
    in.s_addr = address;
    inet_ntop(AF_INET, &in, buffer, sizeof(buffer));
    return std::string(buffer) + ":" + std::to_string(port);
}

bool QuarnEndpoint::parse(const std::string &text, uint16_t defaultPort, QuarnEndpoint &endpoint)
{
    std::string host = text;
    long port = defaultPort;
    const size_t colon = text.find(':');
    if (colon != std::string::npos) {
        host = text.substr(0, colon);
        const std::string portText = text.substr(colon + 1);
        char *end = nullptr;
        port = std::strtol(portText.c_str(), &end, 10);
        if (portText.empty() || *end != '\0' || port < 0 || port > 65535)
            return false;
    }
    in_addr in;
    if (inet_pton(AF_INET, host.c_str(), &in) != 1)
        return false;
    // Written only once both parts have parsed, so a failure leaves the caller's endpoint as it
    // was.
    endpoint.address = in.s_addr;
    endpoint.port = static_cast<uint16_t>(port);
    return true;
}

QuarnSettings QuarnSettings::current()
{
    QuarnSettings settings;
    const std::string defaultTarget = std::string(QuarnWire::kMulticastGroup) + ":"
        + std::to_string(QuarnWire::kDiscoveryPort);
    std::stringstream targets(readText("CORVEX_QUARN_TARGETS", defaultTarget.c_str()));
    std::string item;
    while (std::getline(targets, item, ',')) {
        if (item.empty())
            continue;
        QuarnEndpoint endpoint;
        if (QuarnEndpoint::parse(item, QuarnWire::kDiscoveryPort, endpoint) && endpoint.port != 0)
            settings.targets.push_back(endpoint);
        else
            settings.valid = false;
    }
    if (!QuarnEndpoint::parse(readText("CORVEX_QUARN_BIND", "0.0.0.0"), 0, settings.bind))
        settings.valid = false;
    settings.timeoutMs = readNumber("CORVEX_QUARN_TIMEOUT_MS", 3000, 100, 15000);
    settings.attempts = readNumber("CORVEX_QUARN_ATTEMPTS", 2, 1, 5);
    settings.inquiryMs = readNumber("CORVEX_QUARN_INQUIRY_MS", 5000, 100, 600000);
    // Needs inquiryMs read first: 5000 gives 5000 * 7 / 2 = 17500. A value below one period is
    // raised to it, as devices would otherwise count as gone between two inquiries.
    settings.offlineMs = readNumber("CORVEX_QUARN_OFFLINE_MS", settings.inquiryMs * 7 / 2, settings.inquiryMs,
                                    10 * 600000);
    settings.spreadMs = readNumber("CORVEX_QUARN_SPREAD_MS", 500, 0, 5000);
    settings.maxDevices = currentMaxDevices();
    return settings;
}
