/*
 * Offers one image to one TFTP client from a background thread. start() checks and opens the file,
 * binds the listening socket and launches run(), which polls for a read request and hands it to
 * serve(). serve() negotiates the options and runs the whole transfer on that same thread, over a
 * second socket. Other threads follow the result through the atomics m_state, m_acked and m_error,
 * while the descriptors and m_size stay fixed once the thread runs. stop() only ends the thread;
 * the destructor closes the descriptors afterwards.
 */
#include "TftpServer.h"

#include "Ovrix.h"
#include "RegularFile.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <strings.h>
#include <vector>

namespace {

enum Opcode { RRQ = 1, WRQ = 2, DATA = 3, ACK = 4, ERROR = 5, OACK = 6 };
const size_t kDefaultBlock = 512;
// Upper bound for a negotiated block; a client asking for more is answered with this value.
const size_t kMaxBlock = 65464;
// The largest image served, as for an upgrade over the device SDK.
const uint64_t kMaxImageBytes = OVRIX_TFTP_MAX_FILE_BYTES;
using Clock = std::chrono::steady_clock;

// Appends the high byte first, as TFTP numbers travel: 516 becomes the bytes 2 and 4.
void put16(std::vector<unsigned char> &out, unsigned value)
{
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value & 0xFF));
}

// Reads two bytes unchecked, so callers first make sure that the datagram holds at least 4.
unsigned get16(const unsigned char *data)
{
    return (static_cast<unsigned>(data[0]) << 8) | data[1];
}

void sendError(int socket, const sockaddr *to, socklen_t toLength, unsigned code, const char *message)
{
    std::vector<unsigned char> packet;
    put16(packet, ERROR);
    put16(packet, code);
    // The + 1 also copies the terminating NUL, which ends the message on the wire.
    packet.insert(packet.end(), message, message + std::strlen(message) + 1);
    sendto(socket, packet.data(), packet.size(), 0, to, toLength);
}

bool resolve(const std::string &address, uint16_t port, sockaddr_storage &out, socklen_t &length)
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    // Only numeric addresses are accepted, so no name lookup can delay the start. An empty address
    // is passed as null, which together with AI_PASSIVE yields the wildcard address.
    hints.ai_flags = AI_NUMERICHOST | AI_PASSIVE;
    addrinfo *found = nullptr;
    const std::string service = std::to_string(port);
    if (getaddrinfo(address.empty() ? nullptr : address.c_str(), service.c_str(), &hints, &found) != 0 || !found)
        return false;
    std::memcpy(&out, found->ai_addr, found->ai_addrlen);
    length = found->ai_addrlen;
    freeaddrinfo(found);
    return true;
}

// Waits for one datagram; 0 on time-out, -1 on error.
ssize_t receive(int socket, unsigned char *buffer, size_t size, int timeoutMs, sockaddr_storage *from,
                socklen_t *fromLength)
{
    pollfd descriptor{socket, POLLIN, 0};
    const int ready = poll(&descriptor, 1, timeoutMs);
    if (ready <= 0)
        return ready;
    return recvfrom(socket, buffer, size, 0, reinterpret_cast<sockaddr *>(from), fromLength);
}

} // namespace

TftpServer::TftpServer() = default;

TftpServer::~TftpServer()
{
    // The thread uses both descriptors, so it must have ended before they are closed.
    stop();
    if (m_socket >= 0)
        close(m_socket);
    if (m_file >= 0)
        close(m_file);
}

// Call this once per object: assigning to m_thread while it is still joinable would terminate the
// program. After a failure, whatever was already opened stays in m_file and m_socket until the
// destructor closes it.
int TftpServer::start(const std::string &address, uint16_t port, const std::string &filePath, const Timing &timing)
{
    m_timing = timing;
    // A pipe or a device named as the image would block here for ever.
    FileGuard::RegularFile image;
    if (image.open(filePath, kMaxImageBytes) != FileGuard::FileCheck::Ok)
        return OVRIX_ERROR_FILE;
    m_size = image.size();
    // Takes the descriptor over from the local guard, which would otherwise go out of scope with
    // it.
    m_file = image.release();
    sockaddr_storage local{};
    socklen_t length = 0;
    if (port == 0 || !resolve(address, port, local, length))
        return OVRIX_ERROR_PARAMETER;
    m_socket = socket(local.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (m_socket < 0)
        return OVRIX_ERROR_RESOURCE;
    if (bind(m_socket, reinterpret_cast<sockaddr *>(&local), length) != 0)
        return OVRIX_ERROR_BIND;
    // Started last, because run() reads the members set above without a lock.
    m_thread = std::thread([this] { run(); });
    return OVRIX_ERROR_NONE;
}

// Blocks until the thread notices the flag, which its loops recheck between short waits. Repeated
// calls are harmless, since a joined thread is no longer joinable.
void TftpServer::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void TftpServer::progress(int &percent, int &state) const
{
    state = m_state;
    // With 512 of 1000 bytes acknowledged this gives 51. An empty file would divide by zero, so it
    // jumps from 0 to 100 once sent. 100 can appear while the state is still Sending, when only
    // the empty closing block is outstanding.
    percent = m_size == 0 ? (state == Sent ? 100 : 0) : static_cast<int>(m_acked * 100 / m_size);
}

void TftpServer::fail(int error)
{
    // The error is stored before the state, so a reader that sees Failed also finds the reason.
    m_error = error;
    m_state = Failed;
}

void TftpServer::run()
{
    std::vector<unsigned char> buffer(1024);
    // Fixed once: refused requests and stray datagrams do not extend the wait.
    const auto idleEnd = Clock::now() + std::chrono::milliseconds(m_timing.idleMs);
    while (!m_stop) {
        if (Clock::now() >= idleEnd) {
            fail(OVRIX_ERROR_TIMEOUT);
            return;
        }
        sockaddr_storage from{};
        socklen_t fromLength = sizeof(from);
        const ssize_t size = receive(m_socket, buffer.data(), buffer.size(), 100, &from, &fromLength);
        // Covers a time-out (0), an error (-1) and datagrams too short to be used.
        if (size < 4)
            continue;
        const unsigned opcode = get16(buffer.data());
        if (opcode == RRQ) {
            if (serve(from, fromLength, buffer.data(), static_cast<size_t>(size)))
                return;
        } else if (opcode == WRQ) {
            sendError(m_socket, reinterpret_cast<sockaddr *>(&from), fromLength, 2, "Access violation");
        } else {
            sendError(m_socket, reinterpret_cast<sockaddr *>(&from), fromLength, 4, "Illegal TFTP operation");
        }
    }
}

// Answers one read request. False when the request was refused and the server keeps waiting.
bool TftpServer::serve(const sockaddr_storage &client, unsigned clientLength, const unsigned char *request, size_t size)
{
    const sockaddr *to = reinterpret_cast<const sockaddr *>(&client);
    // filename NUL mode NUL [option NUL value NUL]...
    std::vector<std::string> fields;
    std::string current;
    // Starts behind the two opcode bytes. A request for "a" in octet mode with blksize 1428 yields
    // four fields: a, octet, blksize, 1428.
    for (size_t i = 2; i < size; ++i) {
        if (request[i] == 0) {
            fields.push_back(current);
            current.clear();
        } else {
            current += static_cast<char>(request[i]);
        }
    }
    // Text left in current means the last string had no terminating NUL.
    if (fields.size() < 2 || !current.empty()) {
        sendError(m_socket, to, clientLength, 4, "Malformed request");
        return false;
    }
    if (strcasecmp(fields[1].c_str(), "octet") != 0) {
        sendError(m_socket, to, clientLength, 0, "Only octet mode is served");
        return false;
    }
    size_t block = kDefaultBlock;
    std::vector<unsigned char> oack;
    put16(oack, OACK);
    // An option asked twice is answered once, from its first value: the client must read one value per
    // option and the transfer must use the value acknowledged.
    bool blockAnswered = false;
    bool sizeAnswered = false;
    // Options are name and value pairs after the file name and mode; a trailing name without a
    // value is not looked at.
    for (size_t i = 2; i + 1 < fields.size(); i += 2) {
        std::string value;
        if (strcasecmp(fields[i].c_str(), "blksize") == 0 && !blockAnswered) {
            const long asked = std::strtol(fields[i + 1].c_str(), nullptr, 10);
            // Text that is no number parses as 0 and is skipped here too. The option then stays
            // unanswered, so a later valid blksize can still be taken, or else 512 applies.
            if (asked < 8)
                continue;
            // A request for 70000 is answered with 65464, and the transfer uses that same number.
            block = std::min<size_t>(static_cast<size_t>(asked), kMaxBlock);
            value = std::to_string(block);
            blockAnswered = true;
        } else if (strcasecmp(fields[i].c_str(), "tsize") == 0 && !sizeAnswered) {
            value = std::to_string(m_size);
            sizeAnswered = true;
        } else {
            continue;
        }
        // The name is echoed in the client's own spelling, followed by the value granted.
        oack.insert(oack.end(), fields[i].begin(), fields[i].end());
        oack.push_back(0);
        oack.insert(oack.end(), value.begin(), value.end());
        oack.push_back(0);
    }

    // The transfer runs from a port of its own, tied to the client's.
    sockaddr_storage local{};
    socklen_t localLength = sizeof(local);
    // Copies the listening address, so the transfer keeps its family and local IP; port 0 then
    // lets the system choose a free port.
    getsockname(m_socket, reinterpret_cast<sockaddr *>(&local), &localLength);
    if (local.ss_family == AF_INET)
        reinterpret_cast<sockaddr_in *>(&local)->sin_port = 0;
    else
        reinterpret_cast<sockaddr_in6 *>(&local)->sin6_port = 0;
    const int transfer = socket(local.ss_family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // Connecting the UDP socket makes the kernel drop datagrams from any other address or port.
    if (transfer < 0 || bind(transfer, reinterpret_cast<sockaddr *>(&local), localLength) != 0
        || connect(transfer, to, clientLength) != 0) {
        if (transfer >= 0)
            close(transfer);
        fail(OVRIX_ERROR_RESOURCE);
        return true;
    }

    std::vector<unsigned char> packet;
    uint64_t blockIndex = 0; // the block the packet holds; 0 for the option acknowledgement
    size_t payload = 0;
    // More than the two opcode bytes means at least one option was granted. The client must then
    // acknowledge block 0 before data flows; otherwise block 1 is sent at once and itself answers
    // the request.
    if (oack.size() > 2) {
        packet = oack;
    } else {
        blockIndex = 1;
    }
    std::vector<unsigned char> reply(1024);
    bool done = false;
    while (!done && !m_stop) {
        if (blockIndex > 0) {
            // The offset comes from the 64-bit index, not from the 16-bit number on the wire.
            // Block 65536 is sent as number 0, yet with 512-byte blocks it still reads from
            // 33553920.
            const uint64_t offset = (blockIndex - 1) * block;
            // The inner min keeps the subtraction from going below zero. For 1000 bytes and
            // 512-byte blocks the payloads are 512 and 488; for 1024 bytes they are 512, 512 and
            // 0.
            payload = static_cast<size_t>(std::min<uint64_t>(block, m_size - std::min(m_size, offset)));
            packet.assign(4 + payload, 0);
            packet[0] = 0;
            packet[1] = DATA;
            packet[2] = static_cast<unsigned char>((blockIndex >> 8) & 0xFF);
            packet[3] = static_cast<unsigned char>(blockIndex & 0xFF);
            // A short read counts as an error, as when the file shrank after start(), because a
            // short block would tell the client that the file is complete.
            if (payload
                && pread(m_file, packet.data() + 4, payload, static_cast<off_t>(offset))
                    != static_cast<ssize_t>(payload)) {
                sendError(transfer, to, clientLength, 0, "Read error");
                fail(OVRIX_ERROR_FILE);
                break;
            }
        }
        const unsigned expected = static_cast<unsigned>(blockIndex & 0xFFFF);
        bool acknowledged = false;
        // The limit applies to each packet anew, so a long transfer can exceed idleMs as long as
        // acknowledgements keep coming.
        const auto giveUp = Clock::now() + std::chrono::milliseconds(m_timing.idleMs);
        while (!acknowledged && !m_stop) {
            if (Clock::now() >= giveUp) {
                fail(OVRIX_ERROR_TIMEOUT);
                close(transfer);
                return true;
            }
            // Sends the same packet again on each pass, until it is acknowledged or the limit is
            // reached.
            send(transfer, packet.data(), packet.size(), 0);
            const auto resendAt = Clock::now() + std::chrono::milliseconds(m_timing.retryMs);
            while (!acknowledged && !m_stop && Clock::now() < resendAt) {
                // The cap of 100 lets a stop request be noticed during a long interval, and the
                // added 1 keeps a remainder below a millisecond from becoming a zero wait.
                const int waitMs = static_cast<int>(
                    std::chrono::duration_cast<std::chrono::milliseconds>(resendAt - Clock::now()).count());
                const ssize_t got = receive(transfer, reply.data(), reply.size(), std::min(waitMs, 100) + 1, nullptr,
                                            nullptr);
                if (got < 4)
                    continue;
                const unsigned opcode = get16(reply.data());
                // An error from the client ends the server as failed; it does not go back to
                // waiting for another request.
                if (opcode == ERROR) {
                    fail(OVRIX_ERROR_RECEIVE);
                    close(transfer);
                    return true;
                }
                // Older acknowledgements are ignored rather than answered, so duplicates never multiply.
                if (opcode == ACK && get16(reply.data() + 2) == expected)
                    acknowledged = true;
            }
        }
        if (!acknowledged)
            break;
        // Block 0 is the option acknowledgement and carries no file data. A payload shorter than
        // the block size marks the end, which is why an exact multiple needs an empty last block.
        if (blockIndex > 0) {
            m_acked += payload;
            done = payload < block;
        }
        ++blockIndex;
    }
    close(transfer);
    // A read error has already set Failed and keeps its own number; a transfer cut short by stop()
    // is recorded here as a time-out.
    if (done)
        m_state = Sent;
    else if (m_state == Sending)
        fail(OVRIX_ERROR_TIMEOUT);
    return true;
}
