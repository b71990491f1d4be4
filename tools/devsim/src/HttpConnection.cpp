#include "HttpConnection.h"

#include <exception>

namespace devsim {

namespace {
constexpr auto kIdleTimeout = std::chrono::seconds(60);
}

HttpConnection::HttpConnection(tcp::socket socket, HttpHandler handler, size_t bodyLimit)
    : m_stream(std::move(socket)), m_handler(std::move(handler)), m_bodyLimit(bodyLimit),
      m_timer(m_stream.get_executor())
{
}

void HttpConnection::start()
{
    read();
}

void HttpConnection::read()
{
    m_parser = std::make_unique<http::request_parser<http::string_body>>();
    m_parser->body_limit(m_bodyLimit);
    m_parser->header_limit(16 * 1024);
    m_stream.expires_after(kIdleTimeout);
    auto self = shared_from_this();
    http::async_read(m_stream, m_buffer, *m_parser,
                     [self](beast::error_code error, std::size_t) { self->onRead(error); });
}

void HttpConnection::onRead(beast::error_code error)
{
    if (error == http::error::body_limit || error == http::error::header_limit) {
        HttpRequest request;
        request.version(11);
        m_outcome = makeOutcome(request, http::status::payload_too_large, "request too large");
        m_outcome.response.keep_alive(false);
        write();
        return;
    }
    if (error) {
        close();
        return;
    }
    HttpRequest request = m_parser->release();
    try {
        m_outcome = m_handler(request);
    } catch (const std::exception &) {
        // One faulty handler answers its own request with an error instead of taking the whole fleet down.
        m_outcome = makeOutcome(request, http::status::internal_server_error, "internal error");
        m_outcome.response.keep_alive(false);
    }
    switch (m_outcome.mode) {
    case HttpOutcome::Mode::Drop:
        close();
        return;
    case HttpOutcome::Mode::Silent:
        read();  // never answers; the idle time-out ends the connection
        return;
    case HttpOutcome::Mode::Reply:
        break;
    }
    if (m_outcome.delayMs > 0) {
        m_timer.expires_after(std::chrono::milliseconds(m_outcome.delayMs));
        auto self = shared_from_this();
        m_timer.async_wait([self](beast::error_code waitError) {
            if (waitError)
                self->close();
            else
                self->write();
        });
        return;
    }
    write();
}

void HttpConnection::write()
{
    m_outcome.response.prepare_payload();
    const bool closeAfter = !m_outcome.response.keep_alive();
    m_stream.expires_after(kIdleTimeout);
    auto self = shared_from_this();
    http::async_write(m_stream, m_outcome.response, [self, closeAfter](beast::error_code error, std::size_t) {
        self->onWrite(error, closeAfter);
    });
}

void HttpConnection::onWrite(beast::error_code error, bool closeAfter)
{
    m_outcome = HttpOutcome();
    if (error || closeAfter) {
        close();
        return;
    }
    read();
}

void HttpConnection::close()
{
    beast::error_code ignored;
    m_stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    m_stream.socket().close(ignored);
}

} // namespace devsim
