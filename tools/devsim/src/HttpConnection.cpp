#include "HttpConnection.h"

#include "RequestParsing.h"

#include <exception>
#include <type_traits>

namespace devsim {

namespace {
constexpr auto kIdleTimeout = std::chrono::seconds(60);
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);
constexpr auto kCloseNoticeTimeout = std::chrono::seconds(2);

template <class Stream>
constexpr bool isTls()
{
    return !std::is_same<Stream, beast::tcp_stream>::value;
}
} // namespace

template <class Stream>
BasicHttpConnection<Stream>::BasicHttpConnection(Stream stream, HttpHandler handler, size_t bodyLimit)
    : m_stream(std::move(stream)), m_handler(std::move(handler)), m_bodyLimit(bodyLimit),
      m_timer(m_stream.get_executor())
{
}

template <class Stream>
void BasicHttpConnection<Stream>::start()
{
    if constexpr (isTls<Stream>()) {
        beast::get_lowest_layer(m_stream).expires_after(kHandshakeTimeout);
        auto self = this->shared_from_this();
        m_stream.async_handshake(ssl::stream_base::server, [self](beast::error_code error) {
            if (error)
                self->closeSocket();
            else
                self->read();
        });
    } else {
        read();
    }
}

template <class Stream>
void BasicHttpConnection<Stream>::read()
{
    m_parser = makeRequestParser(m_bodyLimit);
    beast::get_lowest_layer(m_stream).expires_after(kIdleTimeout);
    auto self = this->shared_from_this();
    http::async_read(m_stream, m_buffer, *m_parser,
                     [self](beast::error_code error, std::size_t) { self->onRead(error); });
}

template <class Stream>
void BasicHttpConnection<Stream>::onRead(beast::error_code error)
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
        closeSocket();
        return;
    case HttpOutcome::Mode::Silent:
        read();  // never answers; the idle time-out ends the connection
        return;
    case HttpOutcome::Mode::Reply:
        break;
    }
    if (m_outcome.delayMs > 0) {
        m_timer.expires_after(std::chrono::milliseconds(m_outcome.delayMs));
        auto self = this->shared_from_this();
        m_timer.async_wait([self](beast::error_code waitError) {
            if (waitError)
                self->closeSocket();
            else
                self->write();
        });
        return;
    }
    write();
}

template <class Stream>
void BasicHttpConnection<Stream>::write()
{
    m_outcome.response.prepare_payload();
    const bool closeAfter = !m_outcome.response.keep_alive();
    beast::get_lowest_layer(m_stream).expires_after(kIdleTimeout);
    auto self = this->shared_from_this();
    http::async_write(m_stream, m_outcome.response, [self, closeAfter](beast::error_code error, std::size_t) {
        self->onWrite(error, closeAfter);
    });
}

template <class Stream>
void BasicHttpConnection<Stream>::onWrite(beast::error_code error, bool closeAfter)
{
    m_outcome = HttpOutcome();
    if (error) {
        closeSocket();
        return;
    }
    if (closeAfter) {
        close();
        return;
    }
    read();
}

template <class Stream>
void BasicHttpConnection<Stream>::close()
{
    if constexpr (isTls<Stream>()) {
        // The close notice tells the peer the reply is complete; a peer that never answers it costs seconds only.
        beast::get_lowest_layer(m_stream).expires_after(kCloseNoticeTimeout);
        auto self = this->shared_from_this();
        m_stream.async_shutdown([self](beast::error_code) { self->closeSocket(); });
    } else {
        closeSocket();
    }
}

template <class Stream>
void BasicHttpConnection<Stream>::closeSocket()
{
    beast::error_code ignored;
    tcp::socket &socket = beast::get_lowest_layer(m_stream).socket();
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

template class BasicHttpConnection<beast::tcp_stream>;
template class BasicHttpConnection<beast::ssl_stream<beast::tcp_stream>>;

Listener::Serve serveHttp(HttpHandler handler, size_t bodyLimit)
{
    return [handler = std::move(handler), bodyLimit](tcp::socket socket) {
        std::make_shared<HttpConnection>(beast::tcp_stream(std::move(socket)), handler, bodyLimit)->start();
    };
}

Listener::Serve serveHttps(const std::shared_ptr<ssl::context> &context, HttpHandler handler, size_t bodyLimit)
{
    return [context, handler = std::move(handler), bodyLimit](tcp::socket socket) {
        using Stream = beast::ssl_stream<beast::tcp_stream>;
        std::make_shared<HttpsConnection>(Stream(beast::tcp_stream(std::move(socket)), *context), handler, bodyLimit)
            ->start();
    };
}

} // namespace devsim
