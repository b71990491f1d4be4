#include "HttpConnection.h"

#include <array>
#include <exception>
#include <type_traits>

namespace devsim {

namespace {
constexpr size_t kFirstRead = 4096;
constexpr auto kHandshakeTimeout = std::chrono::seconds(10);
constexpr auto kCloseNoticeTimeout = std::chrono::seconds(2);
constexpr auto kDrainTimeout = std::chrono::seconds(2);

// Errors of the request's own bytes (not of the connection): answered 400.
bool isMalformed(const beast::error_code &error)
{
    return error.category() == http::make_error_code(http::error::bad_method).category()
        && error != http::error::end_of_stream && error != http::error::partial_message
        && error != http::error::need_more && error != http::error::body_limit && error != http::error::header_limit
        && error != http::error::buffer_overflow;
}

HttpOutcome closingOutcome(http::status status, const char *text)
{
    HttpRequest request;
    request.version(11);
    HttpOutcome outcome = makeOutcome(request, status, text);
    outcome.response.keep_alive(false);
    return outcome;
}

template <class Stream>
constexpr bool isTls()
{
    return !std::is_same<Stream, beast::tcp_stream>::value;
}
} // namespace

template <class Stream>
BasicHttpConnection<Stream>::BasicHttpConnection(Stream stream, HttpAdmit admit, HttpAdmittedHandler handler,
                                                 HttpTimeLimits limits)
    : m_stream(std::move(stream))
    , m_admit(std::move(admit))
    , m_handler(std::move(handler))
    , m_timer(m_stream.get_executor())
    , m_limits(limits)
    , m_limitTimer(m_stream.get_executor())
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
    m_parser = makeRequestParser();
    m_unreadBody = false;
    if (m_buffer.size() > 0) {
        readHeader(); // the next request has begun already (pipelined)
        return;
    }
    // Waiting for a request may take the idle time; once it begins, its header has the header time.
    limitReading(m_limits.idle);
    auto self = this->shared_from_this();
    m_stream.async_read_some(m_buffer.prepare(kFirstRead), [self](beast::error_code error, std::size_t size) {
        if (error) {
            self->close();
            return;
        }
        self->m_buffer.commit(size);
        self->readHeader();
    });
}

// A timer of its own rather than the stream's deadline, which closes the socket when it passes: a TLS connection
// could then send no close notice. The limit cancels the read instead, whose failure closes as any other.
template <class Stream>
void BasicHttpConnection<Stream>::limitReading(std::chrono::milliseconds limit)
{
    beast::get_lowest_layer(m_stream).expires_never();
    m_limitTimer.expires_after(limit);
    const unsigned generation = ++m_limitGeneration;
    auto self = this->shared_from_this();
    m_limitTimer.async_wait([self, generation](beast::error_code error) {
        if (!error && generation == self->m_limitGeneration)
            beast::get_lowest_layer(self->m_stream).cancel();
    });
}

template <class Stream>
void BasicHttpConnection<Stream>::stopLimit()
{
    ++m_limitGeneration;
    m_limitTimer.cancel();
}

template <class Stream>
void BasicHttpConnection<Stream>::readHeader()
{
    limitReading(m_limits.header);
    m_readingBody = false;
    m_parser->eager(false);
    parse();
}

template <class Stream>
void BasicHttpConnection<Stream>::onHeader(beast::error_code error)
{
    if (error) {
        onRead(error);
        return;
    }
    HttpRequest head;
    head.base() = m_parser->get().base();
    try {
        m_admission = m_admit(head);
    } catch (const std::exception &) {
        m_admission = HttpAdmission();
        m_admission.refused = true;
        m_admission.refusal = closingOutcome(http::status::internal_server_error, "internal error");
    }
    if (m_admission.refused) {
        refuse(std::move(m_admission.refusal));
        return;
    }
    const auto announced = m_parser->content_length();
    if (announced && *announced > m_admission.bodyLimit) {
        refuse(closingOutcome(http::status::payload_too_large, "request too large"));
        return;
    }
    m_parser->body_limit(m_admission.bodyLimit);
    limitReading(m_limits.idle);
    if (m_parser->is_done()) {
        onRead(error);
        return;
    }
    // A client that waits for the go-ahead gets it only now, after the checks above.
    if (beast::iequals(head[http::field::expect], "100-continue")) {
        auto self = this->shared_from_this();
        auto interim = std::make_shared<http::response<http::empty_body>>(http::status::continue_, head.version());
        http::async_write(m_stream, *interim, [self, interim](beast::error_code writeError, std::size_t) {
            if (writeError)
                self->closeSocket();
            else
                self->readBody();
        });
        return;
    }
    readBody();
}

template <class Stream>
void BasicHttpConnection<Stream>::readBody()
{
    m_readingBody = true;
    m_parser->eager(true);
    parse();
}

// The parser runs here rather than inside a Beast read operation, so that what it throws is an error of this
// request (putRequestBytes) and cannot unwind through the I/O thread.
template <class Stream>
void BasicHttpConnection<Stream>::parse()
{
    while (!(m_readingBody ? m_parser->is_done() : m_parser->is_header_done())) {
        if (m_buffer.size() == 0) {
            readMore();
            return;
        }
        beast::error_code error;
        const size_t used = putRequestBytes(*m_parser, m_buffer.data(), error);
        m_buffer.consume(used);
        if (error == http::error::need_more || (!error && used == 0)) {
            readMore();
            return;
        }
        if (error) {
            onParsed(error);
            return;
        }
    }
    onParsed({});
}

template <class Stream>
void BasicHttpConnection<Stream>::readMore()
{
    if (m_buffer.size() >= kUnparsedLimit) {
        onParsed(http::error::buffer_overflow);
        return;
    }
    auto self = this->shared_from_this();
    m_stream.async_read_some(m_buffer.prepare(kUnparsedLimit - m_buffer.size()),
                             [self](beast::error_code error, std::size_t size) { self->onMore(error, size); });
}

template <class Stream>
void BasicHttpConnection<Stream>::onMore(beast::error_code error, std::size_t size)
{
    m_buffer.commit(size);
    if (error == asio::error::eof) {
        // The end of the stream completes a request only where the parser says so.
        if (!m_parser->got_some()) {
            onParsed(http::error::end_of_stream);
            return;
        }
        error = {};
        m_parser->put_eof(error);
        onParsed(error);
        return;
    }
    if (error)
        onParsed(error);
    else
        parse();
}

template <class Stream>
void BasicHttpConnection<Stream>::onParsed(beast::error_code error)
{
    if (m_readingBody)
        onRead(error);
    else
        onHeader(error);
}

template <class Stream>
void BasicHttpConnection<Stream>::refuse(HttpOutcome outcome)
{
    m_outcome = std::move(outcome);
    m_unreadBody = !m_parser->is_done();
    if (m_unreadBody)
        m_outcome.response.keep_alive(false);
    write();
}

template <class Stream>
void BasicHttpConnection<Stream>::onRead(beast::error_code error)
{
    if (error == http::error::body_limit || error == http::error::header_limit
        || error == http::error::buffer_overflow) {
        refuse(closingOutcome(http::status::payload_too_large, "request too large"));
        return;
    }
    if (isMalformed(error)) {
        refuse(closingOutcome(http::status::bad_request, "malformed request"));
        return;
    }
    if (error) {
        close();
        return;
    }
    HttpRequest request = m_parser->release();
    try {
        m_outcome = m_handler(request, m_admission);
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
        read(); // never answers; the idle time-out ends the connection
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
    // A write the client does not take is cut by the stream's deadline: no close notice could reach it either.
    stopLimit();
    beast::get_lowest_layer(m_stream).expires_after(m_limits.idle);
    auto self = this->shared_from_this();
    http::async_write(m_stream, m_outcome.response,
                      [self, closeAfter](beast::error_code error, std::size_t) { self->onWrite(error, closeAfter); });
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
        if (m_unreadBody)
            drainAndClose();
        else
            close();
        return;
    }
    read();
}

// Closing with unread bytes would reset the connection and could destroy the answer before the client reads it:
// stop sending, then take what the client still sends for a moment. Over TLS the close notice is the end of
// sending: the shutdown sends it at once, then waits for the peer's; a peer still sending makes it fail (OpenSSL
// takes no data after its own notice), and the rest is then taken from the socket unread. The drain's own timer
// ends it all (the stream's deadline would close the socket under the shutdown), and then the socket is closed.
template <class Stream>
void BasicHttpConnection<Stream>::drainAndClose()
{
    stopLimit();
    beast::get_lowest_layer(m_stream).expires_never();
    m_draining = true;
    m_timer.expires_after(kDrainTimeout); // one time limit for the whole drain
    auto self = this->shared_from_this();
    m_timer.async_wait([self](beast::error_code error) {
        if (error || !self->m_draining)
            return;
        self->m_draining = false;
        beast::get_lowest_layer(self->m_stream).cancel();
    });
    m_sink = std::make_unique<std::array<char, 16384>>();
    if constexpr (isTls<Stream>()) {
        m_stream.async_shutdown([self](beast::error_code error) {
            if (error && self->m_draining)
                self->drain();
            else
                self->endDrain();
        });
    } else {
        beast::error_code ignored;
        beast::get_lowest_layer(m_stream).socket().shutdown(tcp::socket::shutdown_send, ignored);
        drain();
    }
}

template <class Stream>
void BasicHttpConnection<Stream>::drain()
{
    auto self = this->shared_from_this();
    beast::get_lowest_layer(m_stream).async_read_some(asio::buffer(*m_sink),
                                                      [self](beast::error_code error, std::size_t) {
                                                          if (!error && self->m_draining)
                                                              self->drain();
                                                          else
                                                              self->endDrain();
                                                      });
}

template <class Stream>
void BasicHttpConnection<Stream>::endDrain()
{
    m_draining = false;
    m_timer.cancel();
    closeSocket();
}

template <class Stream>
void BasicHttpConnection<Stream>::close()
{
    stopLimit();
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
    stopLimit(); // its wait holds the connection
    beast::error_code ignored;
    tcp::socket &socket = beast::get_lowest_layer(m_stream).socket();
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
}

template class BasicHttpConnection<beast::tcp_stream>;
template class BasicHttpConnection<beast::ssl_stream<beast::tcp_stream>>;

HttpAdmit admitWithLimit(size_t bodyLimit)
{
    return [bodyLimit](const HttpRequest &) {
        HttpAdmission admission;
        admission.bodyLimit = bodyLimit;
        return admission;
    };
}

namespace {
HttpAdmittedHandler ignoringAdmission(HttpHandler handler)
{
    return [handler = std::move(handler)](HttpRequest &request, const HttpAdmission &) { return handler(request); };
}
} // namespace

Listener::Serve serveHttp(HttpAdmit admit, HttpAdmittedHandler handler)
{
    return [admit = std::move(admit), handler = std::move(handler)](tcp::socket socket) {
        std::make_shared<HttpConnection>(beast::tcp_stream(std::move(socket)), admit, handler)->start();
    };
}

Listener::Serve serveHttp(HttpHandler handler, size_t bodyLimit)
{
    return serveHttp(admitWithLimit(bodyLimit), ignoringAdmission(std::move(handler)));
}

Listener::Serve serveHttps(const std::shared_ptr<ssl::context> &context, HttpHandler handler, size_t bodyLimit,
                           HttpTimeLimits limits)
{
    return [context, admit = admitWithLimit(bodyLimit), handler = ignoringAdmission(std::move(handler)),
            limits](tcp::socket socket) {
        using Stream = beast::ssl_stream<beast::tcp_stream>;
        std::make_shared<HttpsConnection>(Stream(beast::tcp_stream(std::move(socket)), *context), admit, handler,
                                          limits)
            ->start();
    };
}

} // namespace devsim
