/*
 * Plays a set of numbered devices on a loopback UDP socket and sends their announces or goodbyes
 * at a steady pace. The order is open(), then start(), whose thread waits for an inquiry, keeps
 * its sender's address and sends to it; startGoodbyes() reuses that address. The counters are
 * plain members written by the thread, so read them after wait() or once finished() is true.
 */
#include "QuarnFloodPeer.h"

#include "QuarnEnvelope.h"
#include "QuarnMessage.h"
#include "QuarnRecordCodec.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>

using Clock = std::chrono::steady_clock;

QuarnFloodPeer::QuarnFloodPeer() = default;

QuarnFloodPeer::~QuarnFloodPeer()
{
    // The flag goes up before the join, so both the inquiry wait and the sending loop end early.
    // The socket is closed last because the thread uses it until it ends.
    m_stop = true;
    wait();
    if (m_socket >= 0)
        ::close(m_socket);
}

bool QuarnFloodPeer::open()
{
    m_socket = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return false;
    // The port stays 0, so the system picks a free one, and getsockname() reads back which it was.
    sockaddr_in local{};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(local);
    if (bind(m_socket, reinterpret_cast<sockaddr *>(&local), sizeof(local)) != 0
        || getsockname(m_socket, reinterpret_cast<sockaddr *>(&local), &length) != 0)
        return false;
    m_port = ntohs(local.sin_port);
    return true;
}

// Call wait() before starting again: assigning to a std::thread that is still joinable terminates
// the program.
void QuarnFloodPeer::start(int count, int perSecond, int waitMs)
{
    m_stop = false;
    m_finished = false;
    m_thread = std::thread(&QuarnFloodPeer::run, this, count, perSecond, waitMs);
}

void QuarnFloodPeer::startGoodbyes(int count, int perSecond, int step)
{
    // Joining first keeps a running flood whole, as m_stop is still untouched, and frees m_thread
    // for the new thread.
    wait();
    m_stop = false;
    m_finished = false;
    m_thread = std::thread([this, count, perSecond, step] {
        send(count, perSecond, true, step);
        m_finished = true;
    });
}

int QuarnFloodPeer::wait()
{
    if (m_thread.joinable())
        m_thread.join();
    return m_sent;
}

std::string QuarnFloodPeer::macOf(int i)
{
    char mac[18];
    // The four bytes of i make the address distinct: 258 gives 02:f1:00:00:01:02. That is 17
    // characters, and the buffer's 18th holds the terminator.
    std::snprintf(mac, sizeof(mac), "02:f1:%02x:%02x:%02x:%02x", (i >> 24) & 0xff, (i >> 16) & 0xff, (i >> 8) & 0xff,
                  i & 0xff);
    return mac;
}

QUARN_DEVICE_INFO_V40 QuarnFloodPeer::device(int i)
{
    QUARN_DEVICE_INFO_V40 record{};
    std::snprintf(record.serialNumber, sizeof(record.serialNumber), "FL%08d", i);
    std::snprintf(record.macAddress, sizeof(record.macAddress), "%s", macOf(i).c_str());
    std::snprintf(record.ipv4Address, sizeof(record.ipv4Address), "127.0.0.1");
    std::snprintf(record.ipv4SubnetMask, sizeof(record.ipv4SubnetMask), "255.0.0.0");
    std::snprintf(record.description, sizeof(record.description), "Flood Camera");
    std::snprintf(record.softwareVersion, sizeof(record.softwareVersion), "V5.0.0");
    record.port = 8000;
    record.httpPort = 80;
    record.channelCount = 1;
    record.notActivated = i % 3 == 0 ? 1 : 0;
    return record;
}

bool QuarnFloodPeer::waitForInquiry(int waitMs)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    while (!m_stop && Clock::now() < deadline) {
        // Short polls let the loop notice m_stop or the deadline within about 50 ms. Unsuitable
        // datagrams are dropped without extending the deadline.
        pollfd item{m_socket, POLLIN, 0};
        if (poll(&item, 1, 50) <= 0)
            continue;
        char buffer[2048];
        sockaddr_in from{};
        socklen_t length = sizeof(from);
        const ssize_t size = recvfrom(m_socket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr *>(&from),
                                      &length);
        QuarnWire::Message message;
        if (size <= 0 || !QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(buffer), size_t(size), message)
            || message.type != QuarnWire::MessageType::Inquiry)
            continue;
        // Loopback only: whatever asks, nothing goes anywhere else.
        if ((ntohl(from.sin_addr.s_addr) >> 24) != 127)
            continue;
        // The address is stored before the flag, because announce() checks the flag first and then
        // reads the address.
        m_library = from;
        m_knowsLibrary = true;
        return true;
    }
    return false;
}

bool QuarnFloodPeer::announce(const QUARN_DEVICE_INFO_V40 &record, bool goodbye, const std::string &publicKey)
{
    if (!m_knowsLibrary)
        return false;
    QuarnWire::Message message;
    message.type = QuarnWire::MessageType::Announce;
    message.flags = goodbye ? QuarnWire::FlagGoodbye : 0;
    QuarnWire::recordToMessage(record, message);
    message.add(QuarnWire::TagDeviceKey, publicKey.empty() ? std::string(QuarnWire::kKeySize, '\x5a') : publicKey);
    const std::string datagram = message.encode();
    return sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&m_library),
                  sizeof(m_library))
        == ssize_t(datagram.size());
}

void QuarnFloodPeer::run(int count, int perSecond, int waitMs)
{
    m_sent = 0;
    m_seconds = 0;
    if (count > 0 && perSecond > 0 && waitForInquiry(waitMs))
        send(count, perSecond, false);
    // Set last, also when no inquiry came, so whoever sees it finds the final count and duration.
    m_finished = true;
}

void QuarnFloodPeer::send(int count, int perSecond, bool goodbyes, int step)
{
    m_sent = 0;
    m_seconds = 0;
    if (count <= 0 || perSecond <= 0 || step <= 0)
        return;
    const Clock::time_point begin = Clock::now();
    // i is the device number and n the count of turns: count 10 with step 3 sends devices 0, 3, 6
    // and 9 as turns 0 to 3.
    for (int i = 0, n = 0; i < count && !m_stop; i += step, ++n) {
        // Each due time is reckoned from the beginning, so delays don't add up: at 200 a second,
        // turn 3 is due after 15 ms. A late turn is sent without sleeping until the pace is caught
        // up. The multiplication is in 64 bits because an int would overflow after 2147 turns.
        const Clock::time_point due = begin + std::chrono::microseconds(int64_t(n) * 1000000 / perSecond);
        if (due > Clock::now())
            std::this_thread::sleep_until(due);
        m_sent += announce(device(i), goodbyes) ? 1 : 0;
    }
    m_seconds = std::chrono::duration<double>(Clock::now() - begin).count();
}
