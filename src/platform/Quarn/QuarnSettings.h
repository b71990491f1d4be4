#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// An IPv4 UDP endpoint, address in network byte order.
struct QuarnEndpoint
{
    uint32_t address = 0;
    uint16_t port = 0;
    bool operator==(const QuarnEndpoint &other) const { return address == other.address && port == other.port; }
    std::string text() const;
    // "a.b.c.d" or "a.b.c.d:port" (the port defaults to defaultPort).
    static bool parse(const std::string &text, uint16_t defaultPort, QuarnEndpoint &endpoint);
};

// Settings of the library, read from the environment whenever discovery starts or a request is made:
//   CORVEX_QUARN_TARGETS     inquiry destinations, "a.b.c.d[:port],..." (default: the protocol's multicast group)
//   CORVEX_QUARN_BIND        local address of the library's sockets, "a.b.c.d[:port]" (default 0.0.0.0, any port);
//                            the port is discovery's, requests take any free port of the address
//   CORVEX_QUARN_TIMEOUT_MS  time a request may take (default 3000, 100 to 15000)
//   CORVEX_QUARN_ATTEMPTS    sends of one request within that time (default 2, 1 to 5)
//   CORVEX_QUARN_INQUIRY_MS  period of the inquiry while discovery runs (default 5000, 100 to 600000)
//   CORVEX_QUARN_OFFLINE_MS  silence after which a device is reported gone (default 3 periods and a half)
//   CORVEX_QUARN_SPREAD_MS   time within which devices spread their answers (default 500, 0 to 5000)
//   CORVEX_QUARN_MAX_DEVICES devices known at once; further new ones are turned away until some have gone
//                            (default 65536, 1 to 1000000)
struct QuarnSettings
{
    std::vector<QuarnEndpoint> targets;
    QuarnEndpoint bind;
    int timeoutMs = 3000;
    int attempts = 2;
    int inquiryMs = 5000;
    int offlineMs = 17500;
    int spreadMs = 500;
    int maxDevices = 65536;
    bool valid = true; // false when a target or the bind address does not parse

    static QuarnSettings current();
    // The bound on the devices known at once, as current() reads it. Inline, so that the plug-in, which reaches the
    // library through its interface only, holds as many devices as the library does.
    static int currentMaxDevices() { return readNumber("CORVEX_QUARN_MAX_DEVICES", 65536, 1, 1000000); }
    // The variable's whole text as a number, kept within [low, high]; fallback when it is unset or not a number.
    static int readNumber(const char *name, int fallback, int low, int high)
    {
        const char *text = std::getenv(name);
        if (!text || !*text)
            return fallback;
        char *end = nullptr;
        const long value = std::strtol(text, &end, 10);
        if (*end != '\0')
            return fallback;
        return static_cast<int>(value < low ? low : (value > high ? high : value));
    }
};
