// The device SDK, the HTTP client and the runtime against the simulator, started in-process on free ports.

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

namespace {

// Five letters: httpClient passes the length of this name as a literal 5, so another name needs
// that number changed with it.
const char *const kUser = "admin";
// controlInterface and sdkLogHoldsNoSecrets search a reply and the log for this text, so it has to
// be something that cannot turn up there by chance.
const char *const kPassword = "Good-Pass1";

// Puts the one account kUser with kPassword into the entry, so login() with its default password
// works unless a limit or a fault set on the device prevents it.
devsim::FleetEntry entry(const std::string &address, const std::string &kind)
{
    return SimulatorFixture::entry(address, kind, {{kUser, kPassword}});
}

#pragma pack(push, 1)
// Packed, so the struct is exactly 4 + 4 + 24 = 32 bytes. The registration below passes its size
// as the record size and the handlers convert it to bytes and back, so a field added here changes
// the record that the tests and the simulator exchange.
struct TestChannelRecord {
    uint32_t size;
    // A channel that was never written reports 50 plus its number; writes are accepted from 0 to
    // 100.
    uint32_t brightness;
    uint8_t reserved[24];
};
#pragma pack(pop)

// Another area's command and resources, registered the way those areas do it.
DEVSIM_REGISTER_COMMAND(devsim::CommandSpec{
    64001, 64002, sizeof(TestChannelRecord), devsim::Scope::Channel, nullptr,
    [](const devsim::DeviceState &, int channel) {
        // The record a channel has before its first write: channel 1 gives a brightness of 50 + 1
        // = 51, the value registeredExtensions expects from a fresh device.
        TestChannelRecord record{};
        record.size = sizeof(record);
        record.brightness = 50 + static_cast<uint32_t>(channel);
        return devsim::DeviceRecords::bytes(record);
    },
    [](const devsim::DeviceState &, int, const std::string &, std::string &incoming) {
        // Zero accepts the incoming record and 17 refuses it, so 100 passes and 101 does not.
        // registeredExtensions sees the refusal as OVRIN_ERROR_PARAMETER.
        return devsim::DeviceRecords::fromBytes<TestChannelRecord>(incoming).brightness <= 100 ? 0 : 17;
    }});
// The content the document has until a PUT replaces it: registeredExtensions reads false here
// first and true after its own PUT.
DEVSIM_REGISTER_DOCUMENT("/ORDAL/Test/Integrate", [](const devsim::DeviceState &) {
    return std::string("<Integrate><CGI><enable>false</enable></CGI></Integrate>");
});
// The star takes the channel part of the path, and its text arrives as captures.at(0). The handler
// does not compare it with the device's channels, so channels/3/name is answered with channel 3
// even by a camera that has channel 1 only.
DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/Test/channels/*/name", [](devsim::DeviceState &, const devsim::ResourceRequest &r) {
    devsim::ResourceReply reply;
    reply.body = "<name>channel " + r.captures.at(0) + "</name>";
    return reply;
});

// A handler with a fault of its own: the simulator must answer with an error and stay up.
DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/Test/faulty", [](devsim::DeviceState &, const devsim::ResourceRequest &r) {
    // The pattern has no star, so asking for a sixth capture makes the handler throw in the middle
    // of a request.
    devsim::ResourceReply reply;
    reply.body = r.captures.at(5);  // throws std::out_of_range
    return reply;
});

// Sends one XML request for a logged-in user and copies the answer into reply. The line holds the
// method and the path; the callers pass it both with and without a closing line break. Returns
// nonzero on success; after a zero the reason is in OVRIN_GetLastError, read on the same thread.
int ordal(int userId, const std::string &line, const std::string &body, std::string &reply)
{
    // Zero-filled, since the answer is read as a C string at the end: it stops at the first zero
    // byte, and the reply is empty if the call wrote nothing.
    std::vector<char> out(8192, '\0');
    OVRIN_XML_CONFIG_INPUT input{};
    input.size = sizeof(input);
    // The input structure takes non-const pointers, hence the casts; line and body belong to the
    // caller and stay alive until the call returns.
    input.requestUrl = const_cast<char *>(line.c_str());
    input.requestUrlLength = static_cast<uint32_t>(line.size());
    // An empty body goes out as a null pointer with size 0, which is the form the GET requests
    // use.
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
int connectTo(const char *address, uint16_t port)
{
    sockaddr_in target{};
    target.sin_family = AF_INET;
    target.sin_port = htons(port);
    // Port 0 cannot be connected to, so a device without an open port counts as unreachable here
    // without an attempt. An address that is not dotted IPv4 ends the same way.
    if (port == 0 || inet_pton(AF_INET, address, &target.sin_addr) != 1)
        return -1;
    // Non-blocking, so a connect cannot hold the test for the kernel's own, much longer time-out.
    // The returned socket stays non-blocking, which is why talk() polls before it receives.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    int error = 0;
    socklen_t length = sizeof(error);
    // An immediate success skips this block. Otherwise EINPROGRESS is the normal answer, and errno
    // is looked at before poll can change it. Poll wakes for a refused connect too, so the
    // connection stands only if SO_ERROR then reads 0.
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

// Opens a connection and closes it without sending anything, so it tells just whether somebody
// listens at that port.
bool connects(const char *address, uint16_t port)
{
    const int fd = connectTo(address, port);
    if (fd >= 0)
        ::close(fd);
    return fd >= 0;
}

// Sends request and reads until the peer closes (at most three seconds); false when the connect fails.
bool talk(const char *address, uint16_t port, const QByteArray &request, QByteArray &reply)
{
    const int fd = connectTo(address, port);
    if (fd < 0)
        return false;
    reply.clear();
    // A non-blocking send may take part of the data; anything short of the full size is treated as
    // a failure, which suits the short requests used here. An empty request sends nothing and goes
    // straight to listening. MSG_NOSIGNAL turns a closed peer into an error return instead of a
    // signal that would end the test program.
    if (!request.isEmpty() && ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL) != request.size()) {
        ::close(fd);
        return false;
    }
    // One timer covers the whole conversation, so a peer that sends a byte now and then cannot
    // stretch the three seconds.
    QElapsedTimer timer;
    timer.start();
    char buffer[1024];
    for (;;) {
        pollfd wait{fd, POLLIN, 0};
        // What is left of the three seconds, never below 0, because poll takes a negative time-out
        // as "wait for ever": after 3200 ms the difference is -200 and 0 is passed.
        if (::poll(&wait, 1, int(std::max<qint64>(0, 3000 - timer.elapsed()))) != 1)
            break;
        // Zero bytes mean that the peer closed and the answer is complete; a negative result is an
        // error and makes talk() return false.
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        if (n <= 0) {
            ::close(fd);
            return n == 0;  // closed by the device
        }
        reply.append(buffer, int(n));
    }
    ::close(fd);
    // Replaces whatever was read, so a peer that answered but did not close fails the caller's
    // comparison instead of passing it.
    reply = "(still open)";
    return true;
}

std::string httpReply(const std::string &body, const std::string &headers = std::string())
{
    // Content-Length counts the bytes of the body, 3 for abc. Extra headers must each bring their
    // own line break, as the X-Ovrin-Session header in misbehavingPeer_data does, because the
    // break added after them has to form the empty line before the body.
    return "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"
           + headers + "\r\n" + body;
}

} // namespace

// Runs the tests against one shared fleet. Qt Test calls initTestCase first, then the test slots
// in the order they are declared, once for each row of a matching _data slot, and cleanupTestCase
// last. The devices under 127.0.77 carry special settings that single tests rely on; the eight
// under 127.0.78 are plain. Devices keep their state from test to test, so the tests that inject
// faults into the fleet clear them again, and a new test should pick a device whose counts and
// records no other test checks.
class DeviceTest : public QObject
{
    Q_OBJECT

private:
    // Serves the fleet inside this process. Tests that start, stop or starve a simulator create a
    // local one instead, with devices under 127.0.79.
    devsim::Simulator m_simulator;
    devsim::Device *device(const char *address) { return m_simulator.device(address); }
    // The ports are picked when the simulator starts, so the SDK port is looked up for each login;
    // the address must therefore belong to the fleet. Returns the user id, or a negative value
    // with the reason in OVRIN_GetLastError.
    int login(const char *address, const char *password = kPassword, OVRIN_DEVICEINFO_V30 *info = nullptr)
    {
        return OVRIN_Login_V30(address, device(address)->sdkPort(), kUser, password, info);
    }
    // Counts the sessions the device itself still holds, not the logins the SDK knows of. It takes
    // the state's mutex, so a caller must not hold that already.
    int sessions(const char *address)
    {
        devsim::DeviceState &state = device(address)->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        return state.sessionCount(devsim::DeviceState::Clock::now());
    }
    // A fault description the simulator rejects fails the check with its message, but the macro
    // returns from this helper alone and the calling test goes on.
    void setFaults(const char *address, const char *json)
    {
        std::string error;
        QVERIFY2(SimulatorFixture::setFaults(m_simulator, address, json, error), error.c_str());
    }

private slots:
    // A failed check in here makes Qt Test skip the test functions, so they can rely on the fleet
    // and on the three libraries being started.
    void initTestCase()
    {
        // Set before OVRIN_Init. Several tests want a call to end in under 3000 ms, and
        // injectedFaults delays a reply by 2500 ms to get past the 1500 ms set here, so these
        // numbers have to change together.
        qputenv("CORVEX_OVRIN_TIMEOUT_MS", "1500");
        qputenv("CORVEX_OVRIN_CONNECT_TIMEOUT_MS", "1000");
        std::vector<devsim::FleetEntry> fleet;
        fleet.push_back(entry("127.0.77.1", "camera"));
        // deviceConfig reads both words back unchanged, as softwareVersion and softwareBuildDate.
        fleet.back().versionWord = 0x05040005;
        fleet.back().buildWord = 0x00160319;
        fleet.back().typeName = "CVX-TEST-CAM";
        fleet.back().gb28181 = true;
        fleet.push_back(entry("127.0.77.2", "recorder"));
        // Sixteen slots with two in use: ipChannelRoundTrip finds devices[0] enabled and
        // devices[2] free, and loginV40 reads the 16.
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
        // This device lacks the resource that firmwareCodeRequest asks for, offers
        // DravoWebComponents.exe in place of WebComponents.exe, and lists its three languages as
        // JSON instead of XML. httpClient and webProbes depend on the last two.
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

    // Clients go before the server: both libraries are closed while the simulator still runs.
    void cleanupTestCase()
    {
        OVRIN_Cleanup();
        OVRIX_Fini();
        m_simulator.stop();
    }

    // The error column is the SDK error the row expects, with 0 for a login that works. A wrong
    // password, an unknown user and an empty password all give 1, so a caller cannot tell from the
    // error which of them it was.
    void loginResult_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("error");
        QTest::newRow("good") << kUser << kPassword << 0;
        QTest::newRow("wrong password") << kUser << "nope" << 1;
        QTest::newRow("unknown user") << "guest" << kPassword << 1;
        QTest::newRow("empty password") << kUser << "" << 1;
    }
    void loginResult()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(int, error);
        OVRIN_DEVICEINFO_V30 info;
        std::memset(&info, 0, sizeof(info));
        const int userId = OVRIN_Login_V30("127.0.78.1", device("127.0.78.1")->sdkPort(), user.toLatin1().constData(),
                                           password.toLatin1().constData(), &info);
        if (error == 0) {
            QVERIFY(userId >= 0);
            // The serial number is SER followed by the device's address, which lets a test tell
            // which device answered; manyThreads uses this too.
            QCOMPARE(QByteArray(info.serialNumber), QByteArray("SER127.0.78.1"));
            QCOMPARE(int(info.analogChannelCount), 1);
            QVERIFY(OVRIN_Logout(userId));
        } else {
            QVERIFY(userId < 0);
            QCOMPARE(OVRIN_GetLastError(), error);
        }
        // sessions() takes the state's mutex itself, and a std::mutex cannot be taken twice by one
        // thread, so this count has to come before the lock below.
        QCOMPARE(sessions("127.0.78.1"), 0);
        devsim::DeviceState &state = device("127.0.78.1")->state();
        std::lock_guard<std::mutex> lock(state.mutex());
        // Acts on the device, not on the mutex, which the guard above still holds. Three rows fail
        // to log in on this device on purpose, and manyThreads logs in to it later.
        state.unlock();
    }

    void loginV40()
    {
        OVRIN_USER_LOGIN_INFO login;
        // Zeroed first, so the fields this test does not set hold 0 rather than whatever was on
        // the stack.
        std::memset(&login, 0, sizeof(login));
        std::strcpy(login.deviceAddress, "127.0.77.2");
        login.port = device("127.0.77.2")->sdkPort();
        std::strcpy(login.userName, kUser);
        std::strcpy(login.password, kPassword);
        login.loginMode = 2;
        OVRIN_DEVICEINFO_V40 info;
        std::memset(&info, 0, sizeof(info));
        const int userId = OVRIN_Login_V40(&login, &info);
        QVERIFY(userId >= 0);
        QCOMPARE(int(info.device.ipChannelCountLow), 16);
        QVERIFY(OVRIN_Logout_V30(userId));
        // The first logout released the id, so the second finds no user for it.
        QVERIFY(!OVRIN_Logout_V30(userId));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NO_USER));
    }

    // The device locks after three failures. Each of the three still reports the wrong password;
    // the lock shows from the fourth attempt on, and that one is refused although its password is
    // right.
    void lockOut()
    {
        for (int i = 0; i < 3; ++i) {
            QVERIFY(login("127.0.77.3", "bad") < 0);
            QCOMPARE(OVRIN_GetLastError(), 1);
        }
        QVERIFY(login("127.0.77.3") < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_USER_LOCKED));
        setFaults("127.0.77.3", "{\"lockedOut\": false}");  // unlocks
        const int userId = login("127.0.77.3");
        QVERIFY(userId >= 0);
        OVRIN_Logout(userId);
    }

    // The device takes two sessions. A third login is refused until one of the two logs out, after
    // which the place can be used again. The final count of 0 shows that the refused login left no
    // session behind.
    void sessionLimit()
    {
        const int first = login("127.0.77.4");
        const int second = login("127.0.77.4");
        QVERIFY(first >= 0 && second >= 0);
        QVERIFY(login("127.0.77.4") < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_MAX_USERS));
        QVERIFY(OVRIN_Logout(first));
        const int third = login("127.0.77.4");
        QVERIFY(third >= 0);
        OVRIN_Logout(second);
        OVRIN_Logout(third);
        QCOMPARE(sessions("127.0.77.4"), 0);
    }

    void unreachableAndSilent()
    {
        // Offline: nobody listens, the connect is refused.
        QElapsedTimer timer;
        timer.start();
        // The port is a literal because no listener is expected at this address, so there is
        // nothing to look up.
        QVERIFY(OVRIN_Login_V30("127.0.77.6", 8000, kUser, kPassword, nullptr) < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_CONNECT));
        // Silent: the connection is taken but never answered; the time-out bounds the call.
        timer.restart();
        QVERIFY(login("127.0.77.5") < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_TIMEOUT));
        // Twice the 1500 ms set in initTestCase: room for a slow machine, yet short enough to show
        // that the call does not wait for good.
        QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
        // A device that goes silent in the middle of a login.
        const int userId = login("127.0.78.2");
        QVERIFY(userId >= 0);
        // The login comes first, so the time-out strikes a command inside an open session. The
        // session outlives the silence: once the fault is lifted the same id logs out normally.
        setFaults("127.0.78.2", "{\"silent\": true}");
        OVRIN_DEVICECFG config;
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_TIMEOUT));
        setFaults("127.0.78.2", "{\"silent\": false}");
        QVERIFY(OVRIN_Logout(userId));
    }

    void deviceConfig()
    {
        const int userId = login("127.0.77.1");
        QVERIFY(userId >= 0);
        OVRIN_DEVICECFG config;
        std::memset(&config, 0, sizeof(config));
        uint32_t returned = 0;
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), &returned));
        // The byte count the SDK reports has to match the structure exactly, so a record that
        // grows or shrinks on one side shows here.
        QCOMPARE(returned, uint32_t(sizeof(config)));
        QCOMPARE(QByteArray(config.serialNumber), QByteArray("SER127.0.77.1"));
        QCOMPARE(QByteArray(config.deviceTypeName), QByteArray("CVX-TEST-CAM"));
        QCOMPARE(config.softwareVersion, uint32_t(0x05040005));
        QCOMPARE(config.softwareBuildDate, uint32_t(0x00160319));
        QCOMPARE(int(config.deviceClass), 31);
        // A buffer smaller than the record, a camera without IP channels, a refused command, a bad user id.
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, 100, nullptr));
        // The SDK goes by the stated size of 100, not by the real buffer, which would have been
        // large enough.
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        std::vector<char> block(sizeof(OVRIN_IPPARACFG));
        // The buffer has the right size, so the refusal can only mean that a camera keeps no such
        // record.
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, 0, block.data(), block.size(), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        // 1100 is the number behind OVRIN_GET_DEVICECFG: the same read worked above and fails once
        // that number is on the list. The empty list further down lifts the refusal.
        setFaults("127.0.77.1", "{\"refuseCommands\": [1100]}");
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        setFaults("127.0.77.1", "{\"refuseCommands\": []}");
        // Far above the ids handed out in this run, so it belongs to no login.
        QVERIFY(!OVRIN_GetDVRConfig(userId + 100000, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NO_USER));
        OVRIN_PLATFORM_INFO platform;
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_PLATFORM_INFO, 0, &platform, sizeof(platform), nullptr));
        // firmwareCodeRequest derives its expected 010 from this same word.
        QCOMPARE(platform.platformWord, uint32_t(0x00a1b2c3));
        QVERIFY(OVRIN_Logout(userId));
    }

    // Fills the first free slot of the recorder and reads the block back, then makes writes that
    // must be refused. The changed slot stays in the device afterwards.
    void ipChannelRoundTrip()
    {
        const int userId = login("127.0.77.2");
        QVERIFY(userId >= 0);
        auto block = std::make_unique<OVRIN_IPPARACFG>();
        std::memset(block.get(), 0, sizeof(*block));
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, 0, block.get(), sizeof(*block), nullptr));
        // Two of the sixteen slots are in use, so index 0 is enabled and index 2 is the first free
        // one.
        QCOMPARE(int(block->devices[0].enable), 1);
        QCOMPARE(int(block->devices[2].enable), 0);
        OVRIN_IPDEVINFO &slot = block->devices[2];
        slot.enable = 1;
        std::strcpy(slot.ipv4Address, "127.0.250.9");
        std::strcpy(slot.userName, "admin");
        std::strcpy(slot.password, "x");
        slot.port = 8000;
        block->streams[2].slotLow = 3;
        block->streams[2].channel = 1;
        QVERIFY(OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, block.get(), sizeof(*block)));
        auto again = std::make_unique<OVRIN_IPPARACFG>();
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, 0, again.get(), sizeof(*again), nullptr));
        // Compares the complete block, password included: the SDK gives back byte for byte what
        // was written, whereas the control interface hides passwords, as controlHidesSecrets
        // checks.
        QCOMPARE(std::memcmp(block.get(), again.get(), sizeof(*block)), 0);
        // A slot the recorder does not have, a short record, a failing write.
        block->devices[40] = slot;
        // Index 40 lies beyond the recorder's sixteen slots, and one such entry is enough to have
        // the write refused.
        QVERIFY(!OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, block.get(), sizeof(*block)));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        QVERIFY(!OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, block.get(), 1000));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        setFaults("127.0.77.2", "{\"failWriteCommands\": [1063]}");
        // Sends again and not block: block still carries the entry at index 40 and would be
        // refused for that. The other one was just read from the device, so the error can only
        // come from the injected failure of command 1063.
        QVERIFY(!OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, again.get(), sizeof(*again)));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_OPERATION_FAILED));
        setFaults("127.0.77.2", "{\"failWriteCommands\": []}");
        QVERIFY(OVRIN_Logout(userId));
    }

    void firmwareCodeRequest()
    {
        const int userId = login("127.0.77.2");
        QVERIFY(userId >= 0);
        // An array rather than a string literal, because requestUrl is a non-const pointer.
        char line[256] = "GET /ORDAL/System/firmwareCodeV2\r\n";
        // Zero-filled, so the answer can be read as a C string below.
        std::vector<char> reply(128 * 1024, '\0');
        OVRIN_XML_CONFIG_INPUT input;
        std::memset(&input, 0, sizeof(input));
        input.size = sizeof(input);
        input.requestUrl = line;
        input.requestUrlLength = static_cast<uint32_t>(std::strlen(line));
        input.receiveTimeout = 60;
        OVRIN_XML_CONFIG_OUTPUT output;
        std::memset(&output, 0, sizeof(output));
        output.size = sizeof(output);
        output.outBuffer = reply.data();
        output.outBufferSize = static_cast<uint32_t>(reply.size());
        QVERIFY(OVRIN_STDXMLConfig(userId, &input, &output));
        const QByteArray text(reply.data());
        QVERIFY(text.contains("<FirmwareCodeList"));
        QVERIFY(text.contains("<channel>33</channel>"));
        // The returned size counts the text without a terminating zero.
        QCOMPARE(output.returnedXmlSize, uint32_t(text.size()));
        // Too small an output buffer is an error, never an overrun.
        output.outBufferSize = 32;
        // Only the stated size shrinks. The same request worked a moment ago with the full size,
        // so the error is down to the 32.
        QVERIFY(!OVRIN_STDXMLConfig(userId, &input, &output));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_BUFFER_TOO_SMALL));
        QVERIFY(OVRIN_Logout(userId));

        // A device without the resource: "not supported".
        const int legacy = login("127.0.77.7");
        QVERIFY(legacy >= 0);
        // The full size again, so that the refusal below can only be due to the resource the
        // device lacks.
        output.outBufferSize = static_cast<uint32_t>(reply.size());
        QVERIFY(!OVRIN_STDXMLConfig(legacy, &input, &output));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        OVRIN_LEGACY_IDENTITY identity;
        // A device without the firmware code resource still answers this command, so a caller can
        // identify it all the same.
        QVERIFY(OVRIN_GetDVRConfig(legacy, OVRIN_GET_LEGACY_IDENTITY, 0, &identity, sizeof(identity), nullptr));
        // The shift leaves the top hex digit of a1b2c3: 0x00a1b2c3 >> 20 = 0xa, which is 10 and is
        // written with three decimal digits as 010.
        QCOMPARE(QByteArray(identity.identityText).left(3), QByteArray("010"));  // platform word 0x00a1b2c3 >> 20
        QVERIFY(OVRIN_Logout(legacy));
    }

    // Eight threads share each device and each thread goes three rounds, 64 * 3 = 192 logins in
    // all. The threads add to failures instead of using QVERIFY, which would merely return from
    // the lambda; the test judges the sum once they have ended.
    void manyThreads()
    {
        // 64 threads log in and read at once; each sees its own last error and every login is released.
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 64; ++t) {
            // t is captured by value because the loop goes on changing it. failures is captured by
            // reference, which holds because the joins below come before it goes out of scope.
            threads.emplace_back([this, t, &failures] {
                // t = 0 gives .1, t = 7 gives .8, and t = 8 starts again at .1.
                const std::string address = "127.0.78." + std::to_string(t % 8 + 1);
                const uint16_t port = device(address.c_str())->sdkPort();
                for (int round = 0; round < 3; ++round) {
                    const int userId = OVRIN_Login_V30(address.c_str(), port, kUser, kPassword, nullptr);
                    if (userId < 0) {
                        // Without a user id the rest of the round has nothing to work with, so it
                        // is counted once and skipped.
                        ++failures;
                        continue;
                    }
                    OVRIN_DEVICECFG config;
                    // The serial number names the device, so an answer delivered to the wrong
                    // thread would show as a failure.
                    if (!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr)
                        || std::string(config.serialNumber) != "SER" + address)
                        ++failures;
                    // Half of the threads provoke an error of their own and check it is theirs.
                    const int expected = t % 2 ? OVRIN_ERROR_CHANNEL + 0 : OVRIN_ERROR_NOT_SUPPORTED;
                    // Odd threads name a channel that does not exist, even ones a command that
                    // does not exist, so two different errors are in play at the same time.
                    if (t % 2)
                        OVRIN_PTZControl_Other(userId, 99, 3, 0);
                    else
                        OVRIN_GetDVRConfig(userId, 9999, 0, &config, sizeof(config), nullptr);
                    // Gives the other threads time to set an error of the other kind. If the last
                    // error were shared between threads, the check below would then find theirs.
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    if (OVRIN_GetLastError() != expected) {
                        qWarning("thread %d: error %d, expected %d", t, OVRIN_GetLastError(), expected);
                        ++failures;
                    }
                    if (!OVRIN_Logout(userId))
                        ++failures;
                }
            });
        }
        // Joined before the sum is read, so each thread has finished its logouts when the sessions
        // are counted below.
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(failures.load(), 0);
        for (int i = 1; i <= 8; ++i)
            QCOMPARE(sessions(("127.0.78." + std::to_string(i)).c_str()), 0);
    }

    void httpClient()
    {
        // One handle serves the requests of this test, so the credentials set further down hold
        // for the requests after them.
        const int handle = OVRIXWEB_Create();
        QVERIFY(handle >= 0);
        const QByteArray base = "http://127.0.77.7:" + QByteArray::number(device("127.0.77.7")->httpPort());
        OVRIXWEB_EXCHANGE_PARAM exchange;
        // Clears the exchange before each request, so a status or reply of the previous one cannot
        // be mistaken for a new one. The return value says whether an answer came at all; the HTTP
        // status is separate, which is why the 404 below is still a successful exchange.
        const auto get = [&](const QByteArray &url, uint8_t method = OVRIXWEB_GET) {
            std::memset(&exchange, 0, sizeof(exchange));
            exchange.url = url.constData();
            exchange.urlLength = static_cast<uint32_t>(url.size());
            exchange.method = method;
            return OVRIXWEB_ShortLinkExchange(handle, &exchange);
        };
        QVERIFY(get(base + "/codebase/WebComponents.exe"));
        QCOMPARE(exchange.status, uint32_t(404));
        QVERIFY(get(base + "/codebase/DravoWebComponents.exe"));
        QCOMPARE(exchange.status, uint32_t(200));
        QVERIFY(QByteArray(exchange.reply, int(exchange.replyLength)).contains("Dravo"));
        // The device API needs credentials: none, wrong (Basic or Digest, whichever the client picks), right.
        QVERIFY(get(base + "/ORDAL/System/Network/capabilities"));
        QCOMPARE(exchange.status, uint32_t(401));
        // Both literals 5 are lengths, the first of kUser and the second of the wrong password.
        QVERIFY(OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_CREDENTIALS, kUser, 5, "wrong", 5));
        QVERIFY(get(base + "/ORDAL/System/Network/capabilities"));
        QCOMPARE(exchange.status, uint32_t(401));
        QVERIFY(OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_CREDENTIALS, kUser, 5, kPassword, uint32_t(strlen(kPassword))));
        QVERIFY(get(base + "/ORDAL/System/Network/capabilities"));
        QCOMPARE(exchange.status, uint32_t(200));
        QVERIFY(QByteArray(exchange.reply).contains("<NetworkCap"));
        // A header with a line break is refused; a time-out option out of range is clamped, not refused.
        QVERIFY(!OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_HEADER, "X-A", 3, "b\r\nX-Evil: 1", 12));
        // The 12 passed above covers the whole value: one letter, the two line break characters
        // and the nine characters after them. With a shorter length the break might not be seen.
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_PARAMETER));
        const int32_t timeout = 1000;
        QVERIFY(OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_TIMEOUT, nullptr, 0, &timeout, 4));
        // Unreachable and silent.
        QVERIFY(!get("http://127.0.77.6:8000/"));
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_CONNECT));
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!get("http://127.0.77.5:" + QByteArray::number(device("127.0.77.5")->httpPort()) + "/"));
        QCOMPARE(OVRIX_GetLastError(), int(OVRIX_ERROR_TIMEOUT));
        // The device accepts the connection and stays silent, so only a time-out can end the
        // exchange, and it has to do so within this bound.
        QVERIFY(timer.elapsed() < 3000);
        QVERIFY(OVRIXWEB_Destroy(handle));
        // A handle can be destroyed once; the second attempt reports failure.
        QVERIFY(!OVRIXWEB_Destroy(handle));
        QVERIFY(OVRIXWEB_Create() >= 0);
    }

    void httpsVerification()
    {
        const QString certificate = LoopbackHttpsServer::certificatePath();
        LoopbackHttpsServer server;
        server.setFallbackReply(200, "ok");
        QVERIFY(server.start());
        const QByteArray url = "https://127.0.0.1:" + QByteArray::number(server.serverPort()) + "/";
        struct Result {
            int error;
            uint32_t status;
            QByteArray body;
        };
        // Each exchange gets a handle of its own, so the refused one leaves nothing behind for the
        // trusted one. The error is fetched before another library call can replace it, and the
        // body is copied while the handle that produced it still exists.
        const auto exchange = [&url]() {
            const int handle = OVRIXWEB_Create();
            OVRIXWEB_EXCHANGE_PARAM param;
            std::memset(&param, 0, sizeof(param));
            param.url = url.constData();
            param.urlLength = uint32_t(url.size());
            const int ok = OVRIXWEB_ShortLinkExchange(handle, &param);
            Result result{ok ? 0 : OVRIX_GetLastError(), param.status,
                          ok ? QByteArray(param.reply, int(param.replyLength)) : QByteArray()};
            OVRIXWEB_Destroy(handle);
            return result;
        };
        // An unknown issuer is refused; trusted through the CA file setting it passes.
        QCOMPARE(exchange().error, int(OVRIX_ERROR_TLS));
        // Set between the two exchanges: the second has to take up the new setting without the
        // library being started again.
        qputenv("CORVEX_OVRIX_CA_FILE", certificate.toLocal8Bit());
        const Result trusted = exchange();
        QCOMPARE(trusted.error, 0);
        QCOMPARE(trusted.status, 200u);
        QCOMPARE(trusted.body, QByteArray("ok"));
        // Takes the setting back, so the tests that follow run without the extra CA file.
        qunsetenv("CORVEX_OVRIX_CA_FILE");
    }

    // Shows that the command and the resources registered at the top go through the same SDK
    // calls, checks and fault settings as the built-in ones. The written brightness and document
    // stay in the device afterwards.
    void registeredExtensions()
    {
        const int userId = login("127.0.77.1");
        QVERIFY(userId >= 0);
        TestChannelRecord record{};
        QVERIFY(OVRIN_GetDVRConfig(userId, 64001, 1, &record, sizeof(record), nullptr));
        QCOMPARE(record.brightness, 51u);
        record.brightness = 77;
        QVERIFY(OVRIN_SetDVRConfig(userId, 64002, 1, &record, sizeof(record)));
        // Set to 0 first, so that the 77 read back must have come from the device.
        record.brightness = 0;
        QVERIFY(OVRIN_GetDVRConfig(userId, 64001, 1, &record, sizeof(record), nullptr));
        QCOMPARE(record.brightness, 77u);
        record.brightness = 101;  // refused by the command's own check
        QVERIFY(!OVRIN_SetDVRConfig(userId, 64002, 1, &record, sizeof(record)));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        QVERIFY(!OVRIN_GetDVRConfig(userId, 64001, 7, &record, sizeof(record), nullptr));  // a camera has channel 1
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_CHANNEL));

        std::string reply;
        QVERIFY(ordal(userId, "GET /ORDAL/Test/Integrate\r\n", std::string(), reply));
        QVERIFY(reply.find("<enable>false</enable>") != std::string::npos);
        QVERIFY(ordal(userId, "PUT /ORDAL/Test/Integrate\r\n", "<Integrate><CGI><enable>true</enable></CGI></Integrate>",
                      reply));
        // A successful PUT is answered with a status document, here with code 1, and not with the
        // new content; the GET after it shows that the content was stored.
        QVERIFY(reply.find("<statusCode>1</statusCode>") != std::string::npos);
        QVERIFY(ordal(userId, "GET /ORDAL/Test/Integrate", std::string(), reply));
        QVERIFY(reply.find("<enable>true</enable>") != std::string::npos);
        QVERIFY(!ordal(userId, "PUT /ORDAL/Test/Integrate\r\n", "not xml", reply));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_PARAMETER));
        // The path says test in lower case while the handler was registered with Test, so this
        // also checks that paths match without regard to case.
        QVERIFY(ordal(userId, "GET /ORDAL/test/channels/3/name\r\n", std::string(), reply));
        QCOMPARE(reply, std::string("<name>channel 3</name>"));
        QVERIFY(!ordal(userId, "GET /ORDAL/Nowhere\r\n", std::string(), reply));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        // The entry works as a prefix: /ORDAL/Test also refuses /ORDAL/Test/Integrate, with the
        // same error as a path that does not exist.
        setFaults("127.0.77.1", "{\"refuseResources\": [\"/ORDAL/Test\"]}");
        QVERIFY(!ordal(userId, "GET /ORDAL/Test/Integrate\r\n", std::string(), reply));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        setFaults("127.0.77.1", "{\"refuseResources\": []}");
        QVERIFY(OVRIN_Logout(userId));
    }

    // Runs the operations that change a device and checks in the device's own state that they
    // arrived. The counts at the end are exact, so no other test may upload to, restore or reboot
    // 127.0.78.2.
    void deviceOperations()
    {
        const int userId = login("127.0.78.2");
        QVERIFY(userId >= 0);
        QTemporaryFile file;
        QVERIFY(file.open());
        file.write(QByteArray(5000, 'c'));
        // Flushed because the SDK opens the file by its path and would otherwise miss data still
        // held in this object's buffer.
        file.flush();
        const QByteArray path = file.fileName().toLocal8Bit();
        const int upload = OVRIN_UploadFile(userId, OVRIN_UPLOAD_CONFIG_FILE, nullptr, 0, path.constData());
        QVERIFY(upload >= 0);
        uint32_t progress = 0;
        // The upload is expected to be finished as soon as OVRIN_UploadFile returns, so the state
        // is asked for once and not polled.
        QCOMPARE(OVRIN_GetUploadState(upload, &progress), int(OVRIN_UPLOAD_DONE));
        QCOMPARE(progress, 100u);
        QVERIFY(OVRIN_UploadClose(upload));
        // Fails on the client's side: the file cannot be opened, and the device's upload count
        // below does not include this attempt.
        QVERIFY(OVRIN_UploadFile(userId, OVRIN_UPLOAD_CONFIG_FILE, nullptr, 0, "/nonexistent/file.bin") < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_OPEN_FILE));
        setFaults("127.0.78.2", "{\"uploadState\": 3}");
        // The injected state makes the device report a failure, yet the upload itself arrives and
        // is counted below.
        const int failed = OVRIN_UploadFile(userId, OVRIN_UPLOAD_APP_PACKAGE, nullptr, 0, path.constData());
        QCOMPARE(OVRIN_GetUploadState(failed, &progress), int(OVRIN_UPLOAD_FAILED));
        OVRIN_UploadClose(failed);
        setFaults("127.0.78.2", "{\"uploadState\": 0}");
        // Imports the same file directly. The device counts it as a second configuration import
        // but not as an upload.
        QVERIFY(OVRIN_SetConfigFile(userId, path.constData()));
        QVERIFY(OVRIN_PTZControl_Other(userId, 33, 3, 0));
        OVRIN_PREVIEWINFO preview{};
        preview.channel = 33;
        const int play = OVRIN_RealPlay_V40(userId, &preview, nullptr, nullptr);
        QVERIFY(play >= 0);
        QVERIFY(OVRIN_StopRealPlay(play));
        OVRIN_COMPLETE_RESTORE restore{};
        restore.size = sizeof(restore);
        restore.mode = 1;
        QVERIFY(OVRIN_RemoteControl(userId, OVRIN_REMOTE_COMPLETE_RESTORE, &restore, sizeof(restore)));
        QVERIFY(!OVRIN_RemoteControl(userId, 1, nullptr, 0));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        uint32_t status = 0;
        char out[64];
        // 64999 is not registered, unlike 64001 and 64002 at the top, so the device has to refuse
        // it.
        QVERIFY(!OVRIN_GetDeviceConfig(userId, 64999, 0, nullptr, 0, &status, out, sizeof(out)));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NOT_SUPPORTED));
        QVERIFY(OVRIN_RestoreConfig(userId));
        QVERIFY(OVRIN_RebootDVR(userId));
        {
            // Two uploads: the configuration file and the package reported as failed. Two imports:
            // the first upload and OVRIN_SetConfigFile. Two restores: the complete restore and
            // OVRIN_RestoreConfig. The braces release the mutex before the SDK talks to the device
            // again.
            devsim::DeviceState &state = device("127.0.78.2")->state();
            std::lock_guard<std::mutex> lock(state.mutex());
            QCOMPARE(state.reboots, 1);
            QCOMPARE(state.restores, 2);
            QCOMPARE(state.configFileImports, 2);
            QCOMPARE(int(state.uploads.size()), 2);
        }
        // The reboot ended the device's sessions; the local login still closes cleanly.
        OVRIN_DEVICECFG config;
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_NO_USER));
        QVERIFY(OVRIN_Logout(userId));
    }

    // Works on a simulator of its own, because it takes a device offline and resets it. Changes
    // are made through the HTTP control interface and their effect is watched through the SDK.
    void controlInterface()
    {
        devsim::Simulator control;
        devsim::FleetEntry camera = entry("127.0.79.1", "camera");
        control.addDevices({camera});
        // Port 0 takes a free port, which controlPort() reports once the simulator has started.
        control.setControlEndpoint("127.0.0.1", 0);
        std::string error;
        QVERIFY2(control.start(1, error), error.c_str());
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(control.controlPort());
        const int handle = OVRIXWEB_Create();
        OVRIXWEB_EXCHANGE_PARAM exchange{};
        // The body is set on the handle first, then the request is sent. A true result needs both
        // a completed exchange and status 200, so the reply may be read after it.
        const auto call = [&](const QByteArray &url, uint8_t method, const QByteArray &body) {
            if (!body.isEmpty())
                OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_BODY, nullptr, 0, body.constData(), uint32_t(body.size()));
            std::memset(&exchange, 0, sizeof(exchange));
            exchange.url = url.constData();
            exchange.urlLength = uint32_t(url.size());
            exchange.method = method;
            return OVRIXWEB_ShortLinkExchange(handle, &exchange) && exchange.status == 200;
        };
        QVERIFY(call(base + "/devices", OVRIXWEB_GET, QByteArray()));
        QVERIFY(QByteArray(exchange.reply).contains("127.0.79.1"));
        QVERIFY(call(base + "/devices/127.0.79.1/faults", OVRIXWEB_PUT, "{\"offline\": true}"));
        // Leaves the device time to close its listeners before the login tries them; the pause
        // after the reset leaves time to open them again.
        QTest::qWait(100);
        QVERIFY(OVRIN_Login_V30("127.0.79.1", control.device("127.0.79.1")->sdkPort(), kUser, kPassword, nullptr) < 0);
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_CONNECT));
        QVERIFY(call(base + "/devices/127.0.79.1/reset", OVRIXWEB_POST, "{}"));
        QTest::qWait(100);
        const int userId = OVRIN_Login_V30("127.0.79.1", control.device("127.0.79.1")->sdkPort(), kUser, kPassword,
                                           nullptr);
        QVERIFY(userId >= 0);
        QVERIFY(call(base + "/devices/127.0.79.1", OVRIXWEB_GET, QByteArray()));
        // The spaces around the colon belong to the text searched for, so a change in the JSON
        // layout fails here as well. The 1 is the login made just above.
        QVERIFY(QByteArray(exchange.reply).contains("\"sessions\" : 1"));
        QVERIFY(!QByteArray(exchange.reply).contains(kPassword));
        QVERIFY(call(base + "/devices/127.0.79.1/records?command=1100", OVRIXWEB_GET, QByteArray()));
        QVERIFY(QByteArray(exchange.reply).contains("\"hex\""));
        OVRIN_Logout(userId);
        OVRIXWEB_Destroy(handle);
        control.stop();
    }

    // Plays both sides of HTTP Digest: header() builds a client's answer and check() judges it as
    // a device would. The answers share one nonce, and its used counts are remembered from check
    // to check, so the order of the checks below matters.
    void digestAnswer()
    {
        using devsim::DigestAuth;
        const std::string realm = "test-realm";
        const auto nonceOf = [](const std::string &challenge) {
            // The 7 skips the five letters, the equals sign and the quotation mark in front of the
            // value.
            const size_t start = challenge.find("nonce=\"") + 7;
            return challenge.substr(start, challenge.find('"', start) - start);
        };
        const std::string nonce = nonceOf(DigestAuth::challenge(realm, false));
        // Two challenges must differ in their nonce, otherwise an old answer would fit a new
        // challenge.
        QVERIFY(nonce != nonceOf(DigestAuth::challenge(realm, false)));
        // Password and path go into the hashes, so a change in either changes the response. The
        // count and the fixed client nonce c0ffee stand in both the hash and the header and have
        // to agree, or the answer is wrong even with the right password.
        const auto header = [&](const std::string &password, const std::string &uri, const std::string &count) {
            const std::string ha1 = DigestAuth::md5Hex(std::string(kUser) + ":" + realm + ":" + password);
            const std::string ha2 = DigestAuth::md5Hex("POST:" + uri);
            const std::string response =
                DigestAuth::md5Hex(ha1 + ":" + nonce + ":" + count + ":c0ffee:auth:" + ha2);
            return "Digest username=\"" + std::string(kUser) + "\", realm=\"" + realm + "\", nonce=\"" + nonce
                   + "\", uri=\"" + uri + "\", qop=auth, nc=" + count + ", cnonce=\"c0ffee\", response=\""
                   + response + "\"";
        };
        // Fixes the request to a POST of the login path. The callback hands over the stored
        // password and says whether the name is known.
        const auto check = [&](const std::string &authorization) {
            std::string user;
            return DigestAuth::check(authorization, "POST", "/ovrin/v1/login", realm, false,
                                     [](const std::string &name, std::string &password) {
                                         password = kPassword;
                                         return name == kUser;
                                     },
                                     user);
        };
        // A wrong answer does not use up its count: the good answer below carries the same
        // 00000001 and is accepted.
        QVERIFY(check(header("wrong", "/ovrin/v1/login", "00000001")) == DigestAuth::Result::WrongPassword);
        // An answer made for another request does not open this one.
        QVERIFY(check(header(kPassword, "/ovrin/v1/other", "00000001")) == DigestAuth::Result::Malformed);
        const std::string good = header(kPassword, "/ovrin/v1/login", "00000001");
        QVERIFY(check(good) == DigestAuth::Result::Ok);
        // The same answer again is a replay; the next count of the same client is not.
        QVERIFY(check(good) == DigestAuth::Result::Stale);
        // The count rises to 00000002, so the same nonce is good once more; the repeat right after
        // it is stale.
        QVERIFY(check(header(kPassword, "/ovrin/v1/login", "00000002")) == DigestAuth::Result::Ok);
        QVERIFY(check(header(kPassword, "/ovrin/v1/login", "00000002")) == DigestAuth::Result::Stale);
        // An x is not a hexadecimal digit, so the count cannot be read and the header is malformed
        // rather than stale.
        QVERIFY(check(header(kPassword, "/ovrin/v1/login", "0000000x")) == DigestAuth::Result::Malformed);
    }

    // Stores two passwords through the SDK, one in an IP channel slot and one in the account list,
    // then reads both records through the control interface, where the names must appear and the
    // passwords must not.
    void controlHidesSecrets()
    {
        // An even address and so a recorder, which has the IP channel slots this test writes.
        const char *const address = "127.0.78.4";
        const int userId = login(address);
        QVERIFY(userId >= 0);
        auto block = std::make_unique<OVRIN_IPPARACFG>();
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_IPPARACFG, 0, block.get(), sizeof(*block), nullptr));
        OVRIN_IPDEVINFO &slot = block->devices[5];
        slot.enable = 1;
        std::strcpy(slot.ipv4Address, "127.0.250.10");
        std::strcpy(slot.userName, "camuser");
        std::strcpy(slot.password, "Cam-Secret9");
        QVERIFY(OVRIN_SetDVRConfig(userId, OVRIN_SET_IPPARACFG, 0, block.get(), sizeof(*block)));
        auto users = std::make_unique<OVRIN_USERCFG>();
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_USERCFG, 1, users.get(), sizeof(*users), nullptr));
        // The extra account goes into entry 1; entry 0 is written back as it was read.
        std::strcpy(users->users[1].name, "operator");
        std::strcpy(users->users[1].password, "Usr-Secret7");
        QVERIFY(OVRIN_SetDVRConfig(userId, OVRIN_SET_USERCFG, 1, users.get(), sizeof(*users)));
        QVERIFY(OVRIN_Logout(userId));

        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(m_simulator.controlPort()) + "/devices/"
                                + address + "/records?command=";
        const int handle = OVRIXWEB_Create();
        // An empty array stands for any failure. The searches for the names then fail, so the
        // checks that a password is absent cannot pass on an answer that never came.
        const auto shown = [&](int command) {
            const QByteArray url = base + QByteArray::number(command);
            OVRIXWEB_EXCHANGE_PARAM exchange{};
            exchange.url = url.constData();
            exchange.urlLength = uint32_t(url.size());
            exchange.method = OVRIXWEB_GET;
            return OVRIXWEB_ShortLinkExchange(handle, &exchange) && exchange.status == 200
                       ? QByteArray(exchange.reply, int(exchange.replyLength))
                       : QByteArray();
        };
        const QByteArray ipChannels = shown(OVRIN_GET_IPPARACFG);
        // The records are shown as hex digits, so the search has to use that form: camuser is
        // 63616d75736572. Looking for the plain password would find nothing and prove nothing.
        QVERIFY(ipChannels.contains(QByteArray("camuser").toHex()));
        QVERIFY(!ipChannels.contains(QByteArray("Cam-Secret9").toHex()));
        const QByteArray accounts = shown(OVRIN_GET_USERCFG);
        QVERIFY(accounts.contains(QByteArray("operator").toHex()));
        QVERIFY(!accounts.contains(QByteArray("Usr-Secret7").toHex()));
        OVRIXWEB_Destroy(handle);
    }

    // Each row spoils one thing: a value that is not an object, a hex field that is not text, a
    // list given as an object, text that is not JSON, or a missing query argument. The answer has
    // to be 400 each time.
    void controlInterfaceBadInput_data()
    {
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<int>("method");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("record list") << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT) << QByteArray("[1]")
                                     << 400;
        QTest::newRow("record text") << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT)
                                     << QByteArray("\"00ff\"") << 400;
        QTest::newRow("record hex number") << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT)
                                           << QByteArray("{\"hex\": 5}") << 400;
        QTest::newRow("record hex object") << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT)
                                           << QByteArray("{\"hex\": {}}") << 400;
        // Three digits make one and a half bytes, so the text cannot be a record.
        QTest::newRow("record odd hex") << QByteArray("/records?command=1100") << int(OVRIXWEB_PUT)
                                        << QByteArray("{\"hex\": \"abc\"}") << 400;
        QTest::newRow("record no command") << QByteArray("/records") << int(OVRIXWEB_GET) << QByteArray() << 400;
        QTest::newRow("faults list") << QByteArray("/faults") << int(OVRIXWEB_PUT) << QByteArray("[true]") << 400;
        // The refusal list is an array of numbers, as deviceConfig sends it; an object in its
        // place must be refused and not read as an empty list.
        QTest::newRow("faults wrong type") << QByteArray("/faults") << int(OVRIXWEB_PUT)
                                           << QByteArray("{\"refuseCommands\": {\"a\": 1}}") << 400;
        QTest::newRow("faults not JSON") << QByteArray("/faults") << int(OVRIXWEB_PUT) << QByteArray("{") << 400;
        QTest::newRow("documents no path") << QByteArray("/documents") << int(OVRIXWEB_GET) << QByteArray() << 400;
    }
    // A bad request must neither stop the simulator nor spoil the device, so after the refusal the
    // test asks the control interface again and then logs in through the SDK.
    void controlInterfaceBadInput()
    {
        QFETCH(QByteArray, path);
        QFETCH(int, method);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        const QByteArray base = "http://127.0.0.1:" + QByteArray::number(m_simulator.controlPort());
        const int handle = OVRIXWEB_Create();
        const auto call = [&](const QByteArray &url, uint8_t verb, const QByteArray &content) {
            if (!content.isEmpty())
                OVRIXWEB_SetParam(handle, OVRIXWEB_PARAM_BODY, nullptr, 0, content.constData(),
                                  uint32_t(content.size()));
            OVRIXWEB_EXCHANGE_PARAM exchange{};
            exchange.url = url.constData();
            exchange.urlLength = uint32_t(url.size());
            exchange.method = verb;
            // No HTTP status is -1, so a dropped connection fails the comparison instead of
            // passing for an answer.
            return OVRIXWEB_ShortLinkExchange(handle, &exchange) ? int(exchange.status) : -1;
        };
        QCOMPARE(call(base + "/devices/127.0.78.8" + path, uint8_t(method), body), status);
        // The simulator is still up and the device unchanged.
        QCOMPARE(call(base + "/devices", OVRIXWEB_GET, QByteArray()), 200);
        OVRIXWEB_Destroy(handle);
        const int userId = login("127.0.78.8");
        QVERIFY(userId >= 0);
        OVRIN_DEVICECFG config;
        // Reads the record that the rows with command 1100 tried to replace.
        QVERIFY(OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, &config, sizeof(config), nullptr));
        QVERIFY(OVRIN_Logout(userId));
    }

    // The rule works at two levels. A control endpoint outside loopback stops the whole start,
    // whereas a device address outside it costs just that device its ports and the start still
    // succeeds.
    void loopbackOnly()
    {
        devsim::Simulator outside;
        outside.setControlEndpoint("0.0.0.0", 0);
        std::string error;
        QVERIFY(!outside.start(1, error));
        QVERIFY2(error.find("not a loopback address") != std::string::npos, error.c_str());
        devsim::Simulator mixed;
        mixed.addDevices({entry("127.0.79.3", "camera"), entry("0.0.0.0", "camera")});
        mixed.setControlEndpoint("127.0.0.1", -1);
        QVERIFY2(mixed.start(1, error), error.c_str());
        QCOMPARE(mixed.portFailures().size(), size_t(4));  // SDK, HTTP, RTSP and telnet port
        QVERIFY(mixed.portFailures().front().find("not a loopback address") != std::string::npos);
        // A result of 0 asks for the message to begin with these words. The indexes rely on the
        // failures being listed in the order SDK, HTTP, RTSP, telnet.
        QVERIFY(mixed.portFailures().at(2).find("RTSP port") == 0);
        QVERIFY(mixed.portFailures().at(3).find("telnet port") == 0);
        mixed.stop();
    }

    // Checks that a simulator which cannot accept for want of a descriptor waits instead of
    // spinning. Simulator and clients live in this one process and share its descriptor limit, so
    // the clients can use up what the simulator needs.
    void acceptUnderFileLimit()
    {
        devsim::Simulator simulator;
        simulator.addDevices({entry("127.0.79.2", "camera")});
        simulator.setControlEndpoint("127.0.0.1", -1);
        std::string error;
        QVERIFY2(simulator.start(1, error), error.c_str());
        const uint16_t port = simulator.device("127.0.79.2")->sdkPort();
        int openFiles = 0;
        if (DIR *dir = opendir("/proc/self/fd")) {
            // The count includes the two dot entries and the descriptor of the directory itself,
            // so it is a little high: 40 open descriptors give 43, and the limit below becomes 51.
            while (readdir(dir))
                ++openFiles;
            closedir(dir);
        }
        rlimit original{};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &original), 0);
        rlimit low = original;
        // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise
        // the soft one again later.
        low.rlim_cur = static_cast<rlim_t>(openFiles + 8);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
        // Clients take every descriptor left, so the simulator cannot accept them.
        std::vector<int> clients;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        inet_pton(AF_INET, "127.0.79.2", &address.sin_addr);
        // Runs until socket() fails at the limit. A connect can complete in the kernel's queue
        // although nobody accepts it, and its result does not matter here; what counts is that
        // connections are waiting.
        for (;;) {
            const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
            if (fd < 0)
                break;
            clients.push_back(fd);
            ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address));
        }
        rusage before{}, after{};
        getrusage(RUSAGE_SELF, &before);
        // For 400 ms connections wait while no descriptor is free to accept them. A busy loop
        // would burn close to 400 ms of processor time in this window; the check below allows 150
        // ms.
        QTest::qWait(400);
        getrusage(RUSAGE_SELF, &after);
        // The clients are closed and the limit restored before the checks below, since a failed
        // check returns at once and would leave the later tests under the low limit.
        for (int fd : clients)
            ::close(fd);
        setrlimit(RLIMIT_NOFILE, &original);
        // Adds user and system time in microseconds: 1 s of user and 20 ms of system time give
        // 1020000.
        const auto micros = [](const rusage &usage) {
            return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec
                   + usage.ru_stime.tv_usec;
        };
        // Waiting for a descriptor costs next to no processor time.
        QVERIFY2(micros(after) - micros(before) < 150000, qPrintable(QString::number(micros(after) - micros(before))));
        // Once descriptors are free again, the device is reachable.
        const int userId = OVRIN_Login_V30("127.0.79.2", port, kUser, kPassword, nullptr);
        QVERIFY(userId >= 0);
        QVERIFY(OVRIN_Logout(userId));
        simulator.stop();
    }

    void faultyHandler()
    {
        const int userId = login("127.0.78.8");
        QVERIFY(userId >= 0);
        std::string reply;
        QVERIFY(!ordal(userId, "GET /ORDAL/Test/faulty", std::string(), reply));
        // The exact code is left open; what matters is that the caller gets an error and not an
        // empty success.
        QVERIFY(OVRIN_GetLastError() != 0);
        // The faulty request cost its own connection only; the login and the device go on.
        QVERIFY(ordal(userId, "GET /ORDAL/Test/channels/3/name", std::string(), reply));
        QCOMPARE(QByteArray(reply.c_str()), QByteArray("<name>channel 3</name>"));
        QVERIFY(OVRIN_Logout(userId));
    }

    // Each row is a raw reply that both clients receive, with the error expected from each:
    // httpError from the HTTP client and loginError from the SDK login. An httpError of 0 marks a
    // reply that is good HTTP and wrong only as an answer to a login.
    void misbehavingPeer_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<int>("httpError");
        QTest::addColumn<int>("loginError");
        // One byte over the HTTP client's limit, the smallest reply that has to be refused for its
        // size.
        const std::string oversized(OVRIXWEB_MAX_REPLY + 1, 'x');
        QTest::newRow("not HTTP") << QByteArray("garbage\r\n\r\n") << int(OVRIX_ERROR_BAD_REPLY)
                                  << int(OVRIN_ERROR_BAD_REPLY);
        QTest::newRow("login without a session") << QByteArray::fromStdString(httpReply("abc")) << 0
                                                 << int(OVRIN_ERROR_BAD_REPLY);
        // The session header is present here, so the login has to notice that 20 bytes are not a
        // login record.
        QTest::newRow("record of the wrong size")
            << QByteArray::fromStdString(httpReply(std::string(20, 'r'), "X-Ovrin-Session: s1\r\n")) << 0
            << int(OVRIN_ERROR_BAD_REPLY);
        // Announces 1000 bytes, sends 5 and closes, which both clients must report as a failed
        // receive rather than as a short answer.
        QTest::newRow("cut short")
            << QByteArray("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: 1000\r\n\r\nshort")
            << int(OVRIX_ERROR_RECEIVE) << int(OVRIN_ERROR_RECEIVE);
        QTest::newRow("oversized") << QByteArray::fromStdString(httpReply(oversized)) << int(OVRIX_ERROR_BAD_REPLY)
                                   << int(OVRIN_ERROR_BUFFER_TOO_SMALL);
    }
    void misbehavingPeer()
    {
        // A broken or oversized answer is an error code of the calling thread, never a crash or an overrun.
        QFETCH(QByteArray, reply);
        QFETCH(int, httpError);
        QFETCH(int, loginError);
        // The peer's handler refers to this string, so it is declared before the peer and
        // destroyed after it.
        const std::string canned = reply.toStdString();
        LoopbackHttpPeer peer([&canned](const LoopbackHttpPeer::Request &) { return canned; },
                              LoopbackHttpPeer::CloseAfterReply);
        QVERIFY(peer.port() != 0);

        const int handle = OVRIXWEB_Create();
        QVERIFY(handle >= 0);
        const QByteArray url = "http://127.0.0.1:" + QByteArray::number(peer.port()) + "/doc/xml/Languages.xml";
        OVRIXWEB_EXCHANGE_PARAM exchange{};
        exchange.url = url.constData();
        exchange.urlLength = uint32_t(url.size());
        const int exchanged = OVRIXWEB_ShortLinkExchange(handle, &exchange);
        // A completed exchange counts as 0, which lets one comparison cover both kinds of row.
        QCOMPARE(exchanged ? 0 : OVRIX_GetLastError(), httpError);
        // Nothing partial is handed out, not even the five bytes that did arrive in the cut-short
        // row.
        if (!exchanged)
            QVERIFY(exchange.reply == nullptr && exchange.replyLength == 0);
        QVERIFY(OVRIXWEB_Destroy(handle));

        OVRIN_DEVICEINFO_V30 info;
        // Filled with a pattern and not with zeros, so that a write into info by the failed login
        // would show.
        std::memset(&info, 0xA5, sizeof(info));
        QVERIFY(OVRIN_Login_V30("127.0.0.1", peer.port(), kUser, kPassword, &info) < 0);
        QCOMPARE(OVRIN_GetLastError(), loginError);
        // The cast makes the result the same whether char is signed or not; as a signed char 0xA5
        // would be -91.
        QCOMPARE(int(static_cast<uint8_t>(info.serialNumber[0])), 0xA5);  // left as it was
    }

    void oversizedRecord()
    {
        // A device that answers a record read with more than the caller's buffer holds.
        const std::string loginRecord(sizeof(OVRIN_DEVICEINFO_V40), '\0');
        // Acts as a device just well enough to log in: a zero-filled record of the right size with
        // a session header. Paths other than login and logout, and so the record read below, are
        // answered with 100000 bytes.
        LoopbackHttpPeer peer(
            [&loginRecord](const LoopbackHttpPeer::Request &request) {
                if (request.path == "/ovrin/v1/login")
                    return httpReply(loginRecord, "X-Ovrin-Session: s1\r\n");
                if (request.path == "/ovrin/v1/logout")
                    return httpReply(std::string());
                return httpReply(std::string(100000, 'z'));
            },
            LoopbackHttpPeer::CloseAfterReply);
        const int userId = OVRIN_Login_V30("127.0.0.1", peer.port(), kUser, kPassword, nullptr);
        QVERIFY(userId >= 0);
        // 64 bytes longer than the size passed to the SDK: an overrun would land there and change
        // the pattern.
        std::vector<char> buffer(sizeof(OVRIN_DEVICECFG) + 64, '\x5A');
        // 7 is a marker that the failed read must leave alone.
        uint32_t returned = 7;
        QVERIFY(!OVRIN_GetDVRConfig(userId, OVRIN_GET_DEVICECFG, 1, buffer.data(), sizeof(OVRIN_DEVICECFG), &returned));
        QCOMPARE(OVRIN_GetLastError(), int(OVRIN_ERROR_BUFFER_TOO_SMALL));
        QCOMPARE(returned, 7u);
        // The check covers the record's own part as well as the 64 extra bytes, so the oversized
        // answer may not be copied even in part.
        QVERIFY(std::all_of(buffer.begin(), buffer.end(), [](char c) { return c == '\x5A'; }));
        QVERIFY(OVRIN_Logout(userId));
    }

    // Keeps the SDK log on during a failed login, a good login and a request with a body, then
    // searches the file for the secrets those calls carried.
    void sdkLogHoldsNoSecrets()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(OVRIN_SetLogToFile(3, folder.path().toLocal8Bit().constData(), 1));
        QVERIFY(login("127.0.78.3", "Wrong-Secret7") < 0);
        const int userId = login("127.0.78.3");
        QVERIFY(userId >= 0);
        std::string reply;
        QVERIFY(ordal(userId, "PUT /ORDAL/Test/Integrate\r\n",
                      "<Integrate><CGI><enable>true</enable><key>Body-Secret3</key></CGI></Integrate>", reply));
        QVERIFY(OVRIN_Logout(userId));
        // Switched off before the file is read, so the SDK is no longer writing to it.
        QVERIFY(OVRIN_SetLogToFile(0, nullptr, 0));

        const QStringList files = QDir(folder.path()).entryList({"Ovrin_*.log"}, QDir::Files);
        // Exactly one file, because the searches below look at the first one alone.
        QCOMPARE(files.size(), 1);
        QFile file(folder.filePath(files.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // Shows that the log was really written; without this an empty file would pass the
        // searches below.
        QVERIFY(text.contains("login 127.0.78.3"));
        // The Integrate tag is no secret itself. Its absence shows that the request body is left
        // out of the log altogether, not just the key inside it.
        for (const char *secret : {kPassword, "Wrong-Secret7", "Body-Secret3", "<Integrate>"})
            QVERIFY2(!text.contains(secret), secret);
    }

    // The 404 rows leave the contains column empty. An empty array is found in any body, so the
    // status alone decides those rows.
    void webProbes_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("path");
        QTest::addColumn<uint>("status");
        QTest::addColumn<QByteArray>("contains");
        QTest::newRow("components, maker's build") << QByteArray("127.0.77.1") << QByteArray("/codebase/WebComponents.exe")
                                                   << 200u << QByteArray("NORVALE");
        QTest::newRow("components, other build") << QByteArray("127.0.77.1")
                                                 << QByteArray("/codebase/DravoWebComponents.exe") << 404u
                                                 << QByteArray();
        // The line breaks are part of the expected text, so the layout of the XML is fixed by this
        // row too.
        QTest::newRow("xml language list") << QByteArray("127.0.77.1") << QByteArray("/doc/xml/Languages.xml") << 200u
                                           << QByteArray("<Language>\n<name>English</name>\n<value>en</value>");
        QTest::newRow("json language list") << QByteArray("127.0.77.7") << QByteArray("/doc/i18n/Languages.json")
                                            << 200u << QByteArray("\"value\" : \"fr\"");
        QTest::newRow("no xml list") << QByteArray("127.0.77.7") << QByteArray("/doc/xml/Languages.xml") << 404u
                                     << QByteArray();
    }
    void webProbes()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, path);
        QFETCH(uint, status);
        QFETCH(QByteArray, contains);
        const QByteArray url = "http://" + address + ":" + QByteArray::number(device(address.constData())->httpPort())
                               + path;
        const int handle = OVRIXWEB_Create();
        OVRIXWEB_EXCHANGE_PARAM exchange{};
        exchange.url = url.constData();
        exchange.urlLength = uint32_t(url.size());
        // Has to hold for the 404 rows as well: the exchange succeeds when an answer arrives,
        // whatever its status.
        QVERIFY(OVRIXWEB_ShortLinkExchange(handle, &exchange));
        QCOMPARE(uint(exchange.status), status);
        const QByteArray body(exchange.reply, int(exchange.replyLength));
        QVERIFY2(body.contains(contains), body.left(400).constData());
        if (path.endsWith(".json") && status == 200) {
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(body, &error);
            QCOMPARE(error.error, QJsonParseError::NoError);
            QCOMPARE(document.object().value("Languages").toArray().size(), 3);
        }
        OVRIXWEB_Destroy(handle);
    }

    void capabilities_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("gb28181");
        QTest::newRow("with GB28181") << QByteArray("127.0.77.1") << QByteArray("true");
        QTest::newRow("without") << QByteArray("127.0.77.2") << QByteArray("false");
    }
    void capabilities()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, gb28181);
        const int userId = login(address.constData());
        QVERIFY(userId >= 0);
        std::string reply;
        QVERIFY(ordal(userId, "GET /ORDAL/System/Network/capabilities\r\n", std::string(), reply));
        const QByteArray text = QByteArray::fromStdString(reply);
        QVERIFY(text.contains("<NetworkCap"));
        // The two tags have to stand on adjoining lines, so the value found is the one inside
        // GB28181Cap and not a match elsewhere.
        QVERIFY2(text.contains("<GB28181Cap>\n<isSupportGB28181Service>" + gb28181 + "</isSupportGB28181Service>"),
                 text.constData());
        QVERIFY(OVRIN_Logout(userId));
    }

    // loginError and writeError are 0 where that step should work. minMs is the shortest time the
    // login may take and shows that a delay really happened; the upper bound of 3000 ms is the
    // same for all rows.
    void injectedFaults_data()
    {
        QTest::addColumn<QByteArray>("faults");
        QTest::addColumn<QByteArray>("cleared");
        QTest::addColumn<int>("loginError");
        QTest::addColumn<int>("writeError");
        QTest::addColumn<int>("minMs");
        QTest::newRow("slow") << QByteArray("{\"slowMs\": 300}") << QByteArray("{\"slowMs\": 0}") << 0 << 0 << 300;
        // 2500 ms is beyond the 1500 ms time-out from initTestCase, so the login gives up before
        // the device answers. That falls between the lower bound of 1000 and the upper one of
        // 3000.
        QTest::newRow("slower than the time-out") << QByteArray("{\"slowMs\": 2500}") << QByteArray("{\"slowMs\": 0}")
                                                  << int(OVRIN_ERROR_TIMEOUT) << 0 << 1000;
        QTest::newRow("every write fails") << QByteArray("{\"failAllWrites\": true}")
                                           << QByteArray("{\"failAllWrites\": false}") << 0
                                           << int(OVRIN_ERROR_OPERATION_FAILED) << 0;
        QTest::newRow("locked out") << QByteArray("{\"lockedOut\": true}") << QByteArray("{\"lockedOut\": false}")
                                    << int(OVRIN_ERROR_USER_LOCKED) << 0 << 0;
    }
    // Injects the fault, measures a login under it, tries both kinds of write if the login worked,
    // then clears the fault and logs in once more.
    void injectedFaults()
    {
        QFETCH(QByteArray, faults);
        QFETCH(QByteArray, cleared);
        QFETCH(int, loginError);
        QFETCH(int, writeError);
        QFETCH(int, minMs);
        const char *const address = "127.0.78.5";  // a camera: channel 1 exists
        setFaults(address, faults.constData());
        QElapsedTimer timer;
        timer.start();
        const int userId = login(address);
        const qint64 elapsed = timer.elapsed();
        QCOMPARE(userId < 0 ? OVRIN_GetLastError() : 0, loginError);
        QVERIFY2(elapsed >= minMs && elapsed < 3000, qPrintable(QString::number(elapsed)));
        // Rows whose login is refused skip this part, so their writeError is not looked at.
        if (userId >= 0) {
            TestChannelRecord record{};
            QVERIFY(OVRIN_GetDVRConfig(userId, 64001, 1, &record, sizeof(record), nullptr));
            // Writes back what was just read, so the content is acceptable and a failure can only
            // come from the injected fault.
            const bool written = OVRIN_SetDVRConfig(userId, 64002, 1, &record, sizeof(record));
            QCOMPARE(written ? 0 : OVRIN_GetLastError(), writeError);
            std::string reply;
            // A document takes a different way in than a record, and the fault that fails all
            // writes has to stop both with the same error.
            const bool put = ordal(userId, "PUT /ORDAL/Test/Integrate\r\n",
                                   "<Integrate><CGI><enable>true</enable></CGI></Integrate>", reply);
            QCOMPARE(put ? 0 : OVRIN_GetLastError(), writeError);
            QVERIFY(OVRIN_Logout(userId));
        }
        setFaults(address, cleared.constData());
        // After the fault is cleared a plain login has to work at once, also in the row that
        // locked the device.
        const int again = login(address);
        QVERIFY(again >= 0);
        QVERIFY(OVRIN_Logout(again));
    }

    // The rtsp column chooses between the RTSP and the telnet port. The reply is compared in full,
    // so a header too many fails as well as one missing.
    void connectionCheckPorts_data()
    {
        QTest::addColumn<bool>("rtsp");
        QTest::addColumn<QByteArray>("request");
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("RTSP options") << true << QByteArray("OPTIONS rtsp://127.0.77.1/ RTSP/1.0\r\nCSeq: 7\r\n\r\n")
                                      << QByteArray("RTSP/1.0 200 OK\r\nCSeq: 7\r\nPublic: OPTIONS\r\n"
                                                    "Server: corvex-devsim\r\n\r\n");
        // The sequence header comes in lower case and is still recognised: the reply repeats its
        // 8. A method other than OPTIONS gets 501 and no Public header.
        QTest::newRow("RTSP other method") << true << QByteArray("DESCRIBE rtsp://127.0.77.1/ RTSP/1.0\r\ncseq: 8\r\n\r\n")
                                           << QByteArray("RTSP/1.0 501 Not Implemented\r\nCSeq: 8\r\n"
                                                         "Server: corvex-devsim\r\n\r\n");
        // 1x is not a number, so the reply leaves the sequence header out instead of echoing it.
        QTest::newRow("RTSP sequence not a number")
            << true << QByteArray("OPTIONS * RTSP/1.0\r\nCSeq: 1x\r\n\r\n")
            << QByteArray("RTSP/1.0 200 OK\r\nPublic: OPTIONS\r\nServer: corvex-devsim\r\n\r\n");
        // Nothing is sent and nothing is expected: the telnet port takes the connection and closes
        // it. If it stayed open, talk() would hand back its marker text and the comparison would
        // fail.
        QTest::newRow("port 23") << false << QByteArray() << QByteArray();
    }
    void connectionCheckPorts()
    {
        QFETCH(bool, rtsp);
        QFETCH(QByteArray, request);
        QFETCH(QByteArray, reply);
        // Looks the port up at each call, so the retries below use the port the device has at that
        // moment.
        const auto portOf = [this, rtsp](const char *address) {
            return rtsp ? device(address)->rtspPort() : device(address)->telnetPort();
        };
        QVERIFY(portOf("127.0.77.1") != 0);
        QByteArray got;
        QVERIFY(talk("127.0.77.1", portOf("127.0.77.1"), request, got));
        QCOMPARE(got, reply);
        // Offline from the start, then at run time and back: connects are refused while offline.
        QVERIFY(portOf("127.0.77.6") != 0);
        // connects() is also false for port 0, so the check above that the port is set is what
        // makes this a real refusal.
        QVERIFY(!connects("127.0.77.6", portOf("127.0.77.6")));
        const char *const address = "127.0.78.7";
        QVERIFY(connects(address, portOf(address)));
        setFaults(address, "{\"offline\": true}");
        // The listeners change while the simulator runs, so the test retries until the connect is
        // refused, by Qt Test's default for up to five seconds.
        QTRY_VERIFY(!connects(address, portOf(address)));
        setFaults(address, "{\"offline\": false}");
        QTRY_VERIFY(connects(address, portOf(address)));
    }

    // The parser takes any text as an address: the accepted row with ports uses just the letter a.
    // The refused rows that use it therefore fail for the reason in their name and not for the
    // address.
    void fleetFile_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("valid");
        QTest::newRow("minimal") << QByteArray("{\"devices\": [{\"address\": \"127.0.9.1\"}]}") << true;
        QTest::newRow("not json") << QByteArray("{devices") << false;
        QTest::newRow("no address") << QByteArray("{\"devices\": [{\"kind\": \"camera\"}]}") << false;
        QTest::newRow("unknown kind") << QByteArray("{\"devices\": [{\"address\": \"a\", \"kind\": \"toaster\"}]}") << false;
        QTest::newRow("bad version") << QByteArray("{\"devices\": [{\"address\": \"a\", \"firmwareVersion\": \"5\"}]}") << false;
        QTest::newRow("type name too long") << QByteArray("{\"devices\": [{\"address\": \"a\", \"typeName\": \"123456789012345678901234\"}]}") << false;
        QTest::newRow("duplicate") << QByteArray("{\"devices\": [{\"address\": \"a\"}, {\"address\": \"a\"}]}") << false;
        // Port 0 is accepted in a fleet file, whereas the 70000 in the next row exceeds 65535, the
        // highest port there is.
        QTest::newRow("ports") << QByteArray("{\"devices\": [{\"address\": \"a\", \"rtspPort\": 0, \"telnetPort\": 2323}]}") << true;
        QTest::newRow("port out of range") << QByteArray("{\"devices\": [{\"address\": \"a\", \"rtspPort\": 70000}]}") << false;
        // An unfinished object on purpose: each row adds the value of packages and then the brace
        // that closes the whole, which is why the row with an empty object ends in two closing
        // braces.
        const QByteArray device = "{\"devices\": [{\"address\": \"a\"}], \"packages\": ";
        QTest::newRow("package") << device + "[{\"firmwareCode\": \"C1\", \"qualifier\": \"123456789\", "
                                             "\"version\": \"V5.5.0\", \"packageUrl\": \"https://127.0.0.1/p.dav\"}]}" << true;
        QTest::newRow("packages not a list") << device + "{}}" << false;
        QTest::newRow("package without address") << device + "[{\"firmwareCode\": \"C1\", \"version\": \"V1\"}]}" << false;
        QTest::newRow("version with colon") << device + "[{\"firmwareCode\": \"C1\", \"version\": \"V1:2\", "
                                                        "\"packageUrl\": \"https://h/p\"}]}" << false;
        QTest::newRow("address with comma") << device + "[{\"firmwareCode\": \"C1\", \"version\": \"V1\", "
                                                        "\"packageUrl\": \"https://h/a,b\"}]}" << false;
        // The versions and addresses differ, yet two packages for the same firmware code without a
        // qualifier clash.
        QTest::newRow("package twice") << device + "[{\"firmwareCode\": \"C1\", \"version\": \"V1\", \"packageUrl\": \"u\"}, "
                                                   "{\"firmwareCode\": \"C1\", \"version\": \"V2\", \"packageUrl\": \"v\"}]}" << false;
        QTest::newRow("used above slots") << QByteArray("{\"devices\": [{\"address\": \"a\", \"ipChannels\": 2, \"ipChannelsUsed\": 3}]}") << false;
    }
    void fleetFile()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, valid);
        std::vector<devsim::FleetEntry> devices;
        std::string error;
        QCOMPARE(devsim::parseFleet(json.toStdString(), devices, error), valid);
        // The error text has to be set exactly when the file is refused: a silent refusal fails
        // here, and so does a message left behind by a good file.
        QCOMPARE(error.empty(), valid);
    }

    void shippedFleets()
    {
        for (const char *name : {"example.json", "demo.json"}) {
            std::vector<devsim::FleetEntry> devices;
            std::string error;
            // The variable has to name the source directory. If it is not set, the path starts at
            // /tools and the check fails with the parser's message.
            const QByteArray path = qgetenv("CORVEX_TEST_SOURCE_DIR") + "/tools/devsim/fleets/" + name;
            QVERIFY2(devsim::parseFleetFile(path.toStdString(), devices, error), error.c_str());
            QVERIFY(!devices.empty());
        }
    }

    // Most of these calls return 0 for success and a negative value for failure, the reverse of
    // the SDK and the HTTP client, where nonzero is success. TULM_CreateSocket returns the socket
    // itself, so there 0 and above are good.
    void runtimeSockets()
    {
        TULM_ADDR address;
        QCOMPARE(TULM_MakeAddrByString(TULM_AF_INET, "127.0.77.1", device("127.0.77.1")->httpPort(), &address), 0);
        TULM_SOCKET socket = TULM_CreateSocket(TULM_AF_INET, TULM_SOCK_STREAM, 0);
        QVERIFY(socket >= 0);
        QCOMPARE(TULM_ConnectWithTimeOut(socket, &address, 2000), 0);
        QCOMPARE(TULM_CloseSocket(socket, 0), 0);
        QCOMPARE(TULM_MakeAddrByString(TULM_AF_INET, "127.0.77.6", 8000, &address), 0);
        socket = TULM_CreateSocket(TULM_AF_INET, TULM_SOCK_STREAM, 0);
        QVERIFY(TULM_ConnectWithTimeOut(socket, &address, 2000) < 0);
        QVERIFY(TULM_GetLastError() != 0);
        // A socket whose connect failed still belongs to the caller and has to be closed.
        TULM_CloseSocket(socket, 0);
        // 300 does not fit into one byte of an IPv4 address, so the text is refused before any
        // socket is involved.
        QVERIFY(TULM_MakeAddrByString(TULM_AF_INET, "300.1.1.1", 80, &address) < 0);
        TULM_ADDRINFO *list = nullptr;
        QCOMPARE(TULM_GetAddressInfo("127.0.0.1", nullptr, nullptr, &list), 0);
        QVERIFY(list);
        QCOMPARE(list->family, int32_t(TULM_AF_INET));
        // Byte 0 holds the first number of the dotted form, so the address is stored in network
        // order.
        QCOMPARE(int(list->address.u.v4.address[0]), 127);
        TULM_FreeAddressInfo(list);
    }
};

// Provides a main() with a QCoreApplication and no GUI, which gives qWait and QTRY_VERIFY an event
// loop to run. The moc file is included below because the class with Q_OBJECT is defined in this
// source file and not in a header.
QTEST_GUILESS_MAIN(DeviceTest)
#include "DeviceTest.moc"
