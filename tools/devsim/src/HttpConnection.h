#ifndef DEVSIM_HTTP_CONNECTION_H
#define DEVSIM_HTTP_CONNECTION_H

#include "HttpTypes.h"
#include "Listener.h"
#include "RequestParsing.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>

#include <array>
#include <memory>

namespace devsim {

namespace ssl = boost::asio::ssl;

// One accepted connection: reads requests one after another (keep-alive) and answers each as its handler says.
// Each request's header is read first and shown to the admission (credentials, the endpoint's body limit), so a
// refused request is answered before its body is read; a malformed request is answered 400 before closing. A
// connection may wait idle for its next request, but a header that trickles in is cut off after a short time-out.
// It holds at most kUnparsedLimit of a request unparsed: a header, chunk size line or trailer that does not fit is
// answered 413 before closing. Whatever the parser throws ends this request the same way, never the I/O thread.
// Plain TCP or TLS; a TLS connection shakes hands first and sends its close notice before closing, also when a time
// limit ends it.
template <class Stream>
class BasicHttpConnection : public std::enable_shared_from_this<BasicHttpConnection<Stream>>
{
public:
    BasicHttpConnection(Stream stream, HttpAdmit admit, HttpAdmittedHandler handler, HttpTimeLimits limits = {});
    void start();

private:
    void read();
    // The time the read under way (and those that continue it) may take; the next limit or stopLimit replaces it.
    void limitReading(std::chrono::milliseconds limit);
    void stopLimit();
    void readHeader();
    void onHeader(beast::error_code error);
    void readBody();
    // Feeds the parser what the buffer holds and reads more until the part being read (header or whole request)
    // is complete, then goes on to onHeader or onRead.
    void parse();
    void readMore();
    void onMore(beast::error_code error, std::size_t size);
    void onParsed(beast::error_code error);
    void onRead(beast::error_code error);
    // Answers at once without reading (more of) the request.
    void refuse(HttpOutcome outcome);
    void write();
    void onWrite(beast::error_code error, bool close);
    void close();
    void drainAndClose();
    void drain();
    void endDrain();
    void closeSocket();

    Stream m_stream;
    beast::flat_buffer m_buffer{kUnparsedLimit};
    std::unique_ptr<RequestParser> m_parser;
    bool m_readingBody = false;
    HttpAdmit m_admit;
    HttpAdmittedHandler m_handler;
    HttpAdmission m_admission;
    asio::steady_timer m_timer;
    HttpTimeLimits m_limits;
    asio::steady_timer m_limitTimer;
    unsigned m_limitGeneration = 0;
    HttpOutcome m_outcome;
    bool m_unreadBody = false;
    bool m_draining = false;
    std::unique_ptr<std::array<char, 16384>> m_sink;
};

using HttpConnection = BasicHttpConnection<beast::tcp_stream>;
using HttpsConnection = BasicHttpConnection<beast::ssl_stream<beast::tcp_stream>>;

extern template class BasicHttpConnection<beast::tcp_stream>;
extern template class BasicHttpConnection<beast::ssl_stream<beast::tcp_stream>>;

// Serve functions for a Listener: every accepted connection answered by the handler, in clear or over TLS with the
// given context (which must outlive the listener's connections). The first forms admit every request with the
// same body limit.
Listener::Serve serveHttp(HttpHandler handler, size_t bodyLimit);
Listener::Serve serveHttp(HttpAdmit admit, HttpAdmittedHandler handler);
Listener::Serve serveHttps(const std::shared_ptr<ssl::context> &context, HttpHandler handler, size_t bodyLimit,
                           HttpTimeLimits limits = {});

// The admission that only sets the body limit.
HttpAdmit admitWithLimit(size_t bodyLimit);

} // namespace devsim

#endif
