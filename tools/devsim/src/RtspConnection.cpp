/*
 * Answers a single RTSP request per connection and then hangs up. serve() gives each accepted
 * socket to a new object, whose start() reads up to the blank line, lets replyTo() build the
 * answer from the head alone, writes it and closes. The pending handlers hold a shared pointer to
 * the object, which keeps it alive until the last of them has run.
 */
#include "RtspConnection.h"

#include <cctype>

namespace devsim {

namespace {
constexpr auto kTimeout = std::chrono::seconds(10);
constexpr size_t kHeadLimit = 8 * 1024;

// The value of a header line, looked up case-insensitively; empty when absent.
std::string headerValue(const std::string &head, const std::string &name)
{
    // The search begins at the first line break, which skips the request line. For "CSeq: 2" the
    // colon at index 4 equals the length of the name, so the letters are compared and "2" is
    // returned; trailing blanks would stay in the value.
    size_t start = head.find("\r\n");
    while (start != std::string::npos && start + 2 < head.size()) {
        start += 2;
        const size_t end = head.find("\r\n", start);
        const std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const size_t colon = line.find(':');
        if (colon == name.size()) {
            bool same = true;
            for (size_t i = 0; i < colon && same; ++i)
                same = std::tolower(static_cast<unsigned char>(line[i]))
                    == std::tolower(static_cast<unsigned char>(name[i]));
            if (same) {
                const size_t value = line.find_first_not_of(" \t", colon + 1);
                return value == std::string::npos ? std::string() : line.substr(value);
            }
        }
        start = end;
    }
    return std::string();
}

bool isDigits(const std::string &text)
{
    if (text.empty() || text.size() > 10)
        return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}
} // namespace

RtspConnection::RtspConnection(tcp::socket socket)
    : m_stream(std::move(socket))
{
}

Listener::Serve RtspConnection::serve()
{
    return [](tcp::socket socket) { std::make_shared<RtspConnection>(std::move(socket))->start(); };
}

std::string RtspConnection::replyTo(const std::string &head)
{
    const bool options = head.compare(0, 8, "OPTIONS ") == 0;
    std::string reply = options ? "RTSP/1.0 200 OK\r\n" : "RTSP/1.0 501 Not Implemented\r\n";
    // The sequence number is echoed only when it is one: nothing of the request is copied into the reply.
    const std::string sequence = headerValue(head, "CSeq");
    if (isDigits(sequence))
        reply += "CSeq: " + sequence + "\r\n";
    if (options)
        reply += "Public: OPTIONS\r\n";
    reply += "Server: corvex-devsim\r\n\r\n";
    return reply;
}

void RtspConnection::start()
{
    // Set once and not renewed, so the ten seconds cover the read and the write together.
    m_stream.expires_after(kTimeout);
    auto self = shared_from_this();
    asio::async_read_until(m_stream, asio::dynamic_buffer(m_buffer, kHeadLimit), "\r\n\r\n",
                           [self](beast::error_code error, std::size_t headSize) {
                               if (error) {
                                   self->close();
                                   return;
                               }
                               // The read may have taken in bytes beyond the blank line; headSize
                               // marks where the head ends.
                               self->m_reply = replyTo(self->m_buffer.substr(0, headSize));
                               // The buffer refers to m_reply without copying it, so the text must
                               // stay in the object until the write ends.
                               asio::async_write(self->m_stream, asio::buffer(self->m_reply),
                                                 [self](beast::error_code, std::size_t) { self->close(); });
                           });
}

void RtspConnection::close()
{
    beast::error_code ignored;
    m_stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    m_stream.socket().close(ignored);
}

} // namespace devsim
