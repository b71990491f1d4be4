/*
 * Serves a handler's replies over real loopback sockets. The constructor opens the listener and
 * starts the acceptor thread, which gives each connection a thread of its own; that thread reads a
 * request, records it, asks the handler and sends the answer, in a loop. Handlers therefore run on
 * connection threads, possibly several at once, and must guard what they share. Waits for input
 * are short polls, so the loops notice the stop flag and the destructor can join them.
 */
#include "LoopbackHttpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace {

bool sendAll(int connection, const std::string &bytes)
{
    for (size_t sent = 0; sent < bytes.size();) {
        // send may take only part of the bytes, so the loop goes on from where it stopped.
        // MSG_NOSIGNAL turns a client that has gone into an error instead of a SIGPIPE that would
        // end the test program.
        const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

} // namespace

LoopbackHttpPeer::LoopbackHttpPeer(Handler handler, Mode mode)
    : m_handler(std::move(handler))
    , m_mode(mode)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays zero, so the kernel picks a free one and getsockname reads it back.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<sockaddr *>(&address), length) != 0
        || ::listen(m_listener, 64) != 0
        || ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
    m_acceptor = std::thread([this] { acceptLoop(); });
}

LoopbackHttpPeer::~LoopbackHttpPeer()
{
    m_stop = true;
    // The acceptor must end first, since it may still append to m_connections; when listening
    // failed it was never started and is not joinable.
    if (m_acceptor.joinable())
        m_acceptor.join();
    for (std::thread &thread : m_connections)
        thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
}

std::vector<LoopbackHttpPeer::Request> LoopbackHttpPeer::requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void LoopbackHttpPeer::acceptLoop()
{
    while (!m_stop) {
        pollfd wait{m_listener, POLLIN, 0};
        if (::poll(&wait, 1, 20) <= 0)
            continue;
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection < 0)
            continue;
        const int number = ++m_connectionCount;
        m_connections.emplace_back([this, connection, number] { serve(connection, number); });
    }
}

void LoopbackHttpPeer::serve(int connection, int number)
{
    // Lives as long as the connection: bytes that arrive beyond one request stay here for the
    // next.
    std::string buffer;
    Request request;
    request.connection = number;
    while (readRequest(connection, buffer, request)) {
        {
            // Recorded before the reply goes out, so a client holding its answer finds the request
            // in requests(). The lock ends before the handler runs, so the handler may call
            // requests() itself.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_requests.push_back(request);
        }
        const std::string reply = m_handler(request);
        if (!sendAll(connection, reply) || m_mode == CloseAfterReply
            || reply.find("Connection: close") != std::string::npos)
            break;
    }
    ::close(connection);
}

// Reads one request (head and announced body); false when the connection closes or the peer stops.
bool LoopbackHttpPeer::readRequest(int connection, std::string &buffer, Request &request)
{
    size_t headEnd;
    while ((headEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!receive(connection, buffer))
            return false;
    }
    const std::string head = buffer.substr(0, headEnd + 2);
    size_t bodyLength = 0;
    const size_t field = head.find("Content-Length: ");
    // 16 is the length of the field text searched for; without the field the body counts as empty.
    if (field != std::string::npos)
        bodyLength = std::strtoul(head.c_str() + field + 16, nullptr, 10);
    while (buffer.size() < headEnd + 4 + bodyLength) {
        if (!receive(connection, buffer))
            return false;
    }
    request.line = head.substr(0, head.find("\r\n"));
    const size_t start = request.line.find(' ') + 1;
    // For "GET /a?x=1 HTTP/1.1" start is 4 and the question mark is at 6, so the path is the 2
    // characters "/a".
    request.path = request.line.substr(start, request.line.find_first_of(" ?", start) - start);
    request.head = head;
    buffer.erase(0, headEnd + 4 + bodyLength);
    return true;
}

bool LoopbackHttpPeer::receive(int connection, std::string &buffer)
{
    char chunk[4096];
    while (!m_stop) {
        pollfd wait{connection, POLLIN, 0};
        if (::poll(&wait, 1, 20) <= 0)
            continue;
        // Zero means the client closed the connection, a negative result an error; both end the
        // connection's loop.
        const ssize_t n = ::recv(connection, chunk, sizeof(chunk), 0);
        if (n <= 0)
            return false;
        buffer.append(chunk, static_cast<size_t>(n));
        return true;
    }
    return false;
}
