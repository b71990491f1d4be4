/*
 * Gives device tests a base class that starts and stops simulated devices, with free helpers for
 * raw sockets, XML requests and canned HTTP replies. A test class derives from DeviceFleetFixture,
 * calls startFleet before its first test and stopFleet after its last, and in between reaches a
 * device through login or the device's ports. The registrations in the unnamed namespace add a
 * command, a document and two handlers that those devices then answer to. The devices live in the
 * one simulator member, so what a test changes in a device is still there for the next test that
 * uses it.
 */
#pragma once

// The device tests' fleet: the simulator in-process on free ports with the devices every device test uses, the
// SDK, HTTP client and runtime started, and the helpers the tests share.

#include <Ovrin.h>
#include <OvrinCopyRecords.h>
#include <Ovrix.h>
#include <Tulm.h>

#include "DeviceRecords.h"
#include "DigestAuth.h"
#include "LoopbackHttpPeer.h"
#include "LoopbackHttpsServer.h"
#include "Registry.h"
#include "SimulatorFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <QtTest>

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

constexpr const char *kUser = "admin";
constexpr const char *kPassword = "Good-Pass1";

// Puts kUser with kPassword into the entry, the same pair login() sends by default.
inline devsim::FleetEntry entry(const std::string &address, const std::string &kind)
{
    return SimulatorFixture::entry(address, kind, {{kUser, kPassword}});
}

namespace {

#pragma pack(push, 1)
// Packed to 4 + 4 + 24 = 32 bytes without padding, because the command's handlers turn the struct
// into raw bytes and back.
struct TestChannelRecord
{
    uint32_t size;
    uint32_t brightness;
    uint8_t reserved[24];
};
#pragma pack(pop)

// Another area's command and resources, registered the way those areas do it.
DEVSIM_REGISTER_COMMAND(devsim::CommandSpec{
    64001, 64002, sizeof(TestChannelRecord), devsim::Scope::Channel, nullptr,
    [](const devsim::DeviceState &, int channel) {
        TestChannelRecord record{};
        record.size = sizeof(record);
        record.brightness = 50 + static_cast<uint32_t>(channel);
        return devsim::DeviceRecords::bytes(record);
    },
    [](const devsim::DeviceState &, int, const std::string &, std::string &incoming) {
        // Zero accepts the write and 17 refuses it: a brightness of 100 still passes, 101 does
        // not.
        return devsim::DeviceRecords::fromBytes<TestChannelRecord>(incoming).brightness <= 100 ? 0 : 17;
    }});
DEVSIM_REGISTER_DOCUMENT("/ORDAL/Test/Integrate", [](const devsim::DeviceState &) {
    return std::string("<Integrate><CGI><enable>false</enable></CGI></Integrate>");
});
DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/Test/channels/*/name",
                      [](devsim::DeviceState &, const devsim::ResourceRequest &r) {
                          // The first capture is the text in place of the star, 3 for
                          // /ORDAL/Test/channels/3/name.
                          devsim::ResourceReply reply;
                          reply.body = "<name>channel " + r.captures.at(0) + "</name>";
                          return reply;
                      });

// A handler with a fault of its own: the simulator must answer with an error and stay up.
DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/Test/faulty", [](devsim::DeviceState &, const devsim::ResourceRequest &r) {
    devsim::ResourceReply reply;
    reply.body = r.captures.at(5); // throws std::out_of_range
    return reply;
});

} // namespace

// Returns nonzero on success; after a zero the reason is in OVRIN_GetLastError. The reply ends at
// the first zero byte of an 8192-byte buffer that starts out zeroed.
inline int ordal(int userId, const std::string &line, const std::string &body, std::string &reply)
{
    std::vector<char> out(8192, '\0');
    OVRIN_XML_CONFIG_INPUT input{};
    input.size = sizeof(input);
    input.requestUrl = const_cast<char *>(line.c_str());
    input.requestUrlLength = static_cast<uint32_t>(line.size());
    input.inBuffer = body.empty() ? nullptr : const_cast<char *>(body.data());
    input.inBufferSize = static_cast<uint32_t>(body.size());
    OVRIN_XML_CONFIG_OUTPUT output{};
    output.size = sizeof(output);
    output.outBuffer = out.data();
    output.outBufferSize = static_cast<uint32_t>(out.size());
    const int ok = OVRIN_STDXMLConfig(userId, &input, &output);
    reply = out.data();
    return ok;
}

// Connects to address:port within two seconds; -1 when refused or timed out, else the socket.
inline int connectTo(const char *address, uint16_t port)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    if (port == 0 || inet_pton(AF_INET, address, &target.sin_addr) != 1)
        return -1;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    int error = 0;
    socklen_t length = sizeof(error);
    // A non-blocking connect normally reports EINPROGRESS. Poll then wakes for a refusal as well
    // as for a success, so SO_ERROR has the last word.
    if (::connect(fd, reinterpret_cast<sockaddr *>(&target), sizeof(target)) != 0) {
        pollfd wait{fd, POLLOUT, 0};
        if (errno != EINPROGRESS || ::poll(&wait, 1, 2000) != 1
            || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

inline bool connects(const char *address, uint16_t port)
{
    const int fd = connectTo(address, port);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// Sends request and reads until the peer closes (at most three seconds); false when the connect fails.
inline bool talk(const char *address, uint16_t port, const QByteArray &request, QByteArray &reply)
{
    const int fd = connectTo(address, port);
    if (fd < 0)
        return false;
    reply.clear();
    // A partly sent request counts as a failure; MSG_NOSIGNAL turns a closed peer into an error
    // return instead of SIGPIPE.
    if (!request.isEmpty() && ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size()) {
        ::close(fd);
        return false;
    }
    QElapsedTimer timer;
    timer.start();
    char buffer[1024];
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        // Clamped to 0, since a negative time-out would make poll wait without end: 3200 ms
        // elapsed gives 0, not -200.
        if (::poll(&wait, 1, int(std::max<qint64>(0, 3000 - timer.elapsed()))) != 1)
            break;
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            ::close(fd);
            return n == 0; // closed by the device
        }
        reply.append(buffer, int(n));
    }
    ::close(fd);
    // Overwrites what was read, so a peer that stays open cannot be taken for one that answered
    // and closed.
    reply = "(still open)";
    return true;
}

inline std::string httpReply(const std::string &body, const std::string &headers = std::string())
{
    // Extra headers must each end in a line break, because the break that follows them forms the
    // blank line before the body.
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + headers
        + "\r\n" + body;
}

// Starts the fleet and the libraries in initTestCase and stops them in cleanupTestCase of the test class.
class DeviceFleetFixture : public QObject
{
protected:
    devsim::Simulator m_simulator;
    devsim::Device *device(const char *address) { return m_simulator.device(address); }
    // The address must name a device of the started fleet, as its SDK port is looked up here.
    int login(const char *address, const char *password = kPassword, OVRIN_DEVICEINFO_V30 *info = nullptr)
    {
        return OVRIN_Login_V30(address, device(address)->sdkPort(), kUser, password, info);
    }
    // Takes the state's mutex itself, so a caller must not already hold it.
    int sessions(const char *address)
    {
        devsim::DeviceState &state = device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return state.sessionCount(devsim::DeviceState::Clock::now());
    }
    void setFaults(const char *address, const char *json)
    {
        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, address, json, error), error.c_str());
    }

    // Call it first: login and setFaults look for their devices in the simulator started here.
    void startFleet()
    {
        // Set before OVRIN_Init, so both values are in place when the SDK starts.
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "1500");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000");
        std::vector<devsim::FleetEntry> fleet;
        fleet.push_back(entry("127.0.77.1", "camera"));
        fleet.back().versionWord = 0x05040005;
        fleet.back().buildWord = 0x00160319;
        fleet.back().typeName = "CVX-TEST-CAM";
        fleet.back().gb28181 = true;
        fleet.push_back(entry("127.0.77.2", "recorder"));
        fleet.back().ipChannels = 16;
        fleet.back().ipChannelsUsed = 2;
        fleet.push_back(entry("127.0.77.3", "camera"));
        fleet.back().lockAfterFailures = 3;
        fleet.push_back(entry("127.0.77.4", "camera"));
        fleet.back().maxSessions = 2;
        fleet.push_back(entry("127.0.77.5", "camera"));
        fleet.back().faults.silent = true;
        fleet.push_back(entry("127.0.77.6", "camera"));
        fleet.back().faults.offline = true;
        fleet.push_back(entry("127.0.77.7", "dvr"));
        fleet.back().firmwareCodeV2 = false;
        fleet.back().webComponents = "dravo";
        fleet.back().languages = {"en", "fr", "de"};
        fleet.back().languageFiles = "json";
        for (int i = 0; i < 8; ++i)
            fleet.push_back(entry("127.0.78." + std::to_string(i + 1), i % 2 ? "recorder" : "camera"));
        std::string error;
        QVERIFY2(SimulatorFixture::start(m_simulator, fleet, 0, error), error.c_str());
        QVERIFY(OVRIN_Init());
        QVERIFY(OVRIX_Init());
        QCOMPARE(TULM_Init(), 0);
    }

    // The libraries close before the simulator they talk to.
    void stopFleet()
    {
        OVRIN_Cleanup();
        OVRIX_Fini();
        m_simulator.stop();
    }
};
