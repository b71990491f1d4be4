/*
 * Runs one UDP socket for devices on loopback: a background thread decodes what arrives, remembers
 * who sent an untargeted inquiry and passes requests and inquiries to the handlers, while
 * announce() sends records to the remembered address. The handlers run on that thread, but
 * announce() may be called from another, so a mutex guards the address. open() comes first, as it
 * makes the socket and starts the thread.
 */
#include "QuarnLoopbackLan.h"

#include "LoopbackUdp.h"
#include "QuarnRecordCodec.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

bool fromLoopback(const sockaddr_in &address)
{
    return (ntohl(address.sin_addr.s_addr) >> 24) == 127;
}

} // namespace

QuarnLoopbackLan::QuarnLoopbackLan(Handlers handlers)
    : m_handlers(std::move(handlers))
{
}

QuarnLoopbackLan::~QuarnLoopbackLan()
{
    // The thread sees the flag after its current turn; joining it before the close keeps the
    // descriptor valid while it polls.
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
    if (m_socket >= 0)
        ::close(m_socket);
}

bool QuarnLoopbackLan::open()
{
    m_socket = openLoopbackUdp(m_port);
    if (m_socket < 0)
        return false;
    m_thread = std::thread(&QuarnLoopbackLan::run, this);
    return true;
}

std::string QuarnLoopbackLan::announcement(const QUARN_DEVICE_INFO_V40 &record, const std::string &publicKey,
                                           uint16_t flags)
{
    QuarnWire::Message message;
    message.type = QuarnWire::MessageType::Announce;
    message.flags = flags;
    QuarnWire::recordToMessage(record, message);
    message.add(QuarnWire::TagDeviceKey, publicKey);
    return message.encode();
}

bool QuarnLoopbackLan::announce(const QUARN_DEVICE_INFO_V40 &record, const std::string &publicKey, uint16_t flags)
{
    sockaddr_in library;
    {
        // Copied under the lock so that the send itself doesn't hold up the thread.
        std::lock_guard<std::mutex> lock(m_mutex);
        library = m_library;
    }
    const std::string datagram = announcement(record, publicKey, flags);
    return m_knowsLibrary
        && sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&library),
                  sizeof(library))
        == ssize_t(datagram.size());
}

void QuarnLoopbackLan::sendTo(const sockaddr_in &to, const std::string &datagram) const
{
    if (fromLoopback(to))
        sendto(m_socket, datagram.data(), datagram.size(), 0, reinterpret_cast<const sockaddr *>(&to), sizeof(to));
}

void QuarnLoopbackLan::run()
{
    while (!m_stop) {
        // Called before the poll, which waits 10 ms at most, so idle work goes on without traffic.
        if (m_handlers.idle)
            m_handlers.idle();
        pollfd item{m_socket, POLLIN, 0};
        if (poll(&item, 1, 10) <= 0)
            continue;
        char buffer[65536];
        sockaddr_in from{};
        socklen_t length = sizeof(from);
        const ssize_t size = recvfrom(m_socket, buffer, sizeof(buffer), 0, reinterpret_cast<sockaddr *>(&from),
                                      &length);
        QuarnWire::Message message;
        if (size <= 0 || !fromLoopback(from)
            || !QuarnWire::Message::decode(reinterpret_cast<const uint8_t *>(buffer), size_t(size), message))
            continue;
        if (message.type == QuarnWire::MessageType::Request) {
            if (m_handlers.request)
                m_handlers.request(message, from);
        } else if (message.type == QuarnWire::MessageType::Inquiry) {
            if (!message.find(QuarnWire::TagTargetSerial) && !message.find(QuarnWire::TagTargetMac)) {
                // The lock ends with this block, before the inquiry handler runs: a handler
                // calling announce() would otherwise lock the same mutex twice.
                std::lock_guard<std::mutex> lock(m_mutex);
                m_library = from;
                m_knowsLibrary = true;
            }
            if (m_handlers.inquiry)
                m_handlers.inquiry(message, from);
        }
    }
}
