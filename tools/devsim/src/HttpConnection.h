#ifndef DEVSIM_HTTP_CONNECTION_H
#define DEVSIM_HTTP_CONNECTION_H

#include "HttpTypes.h"
#include "Listener.h"

#include <boost/asio/ssl.hpp>
#include <boost/beast/ssl.hpp>

#include <memory>

namespace devsim {

namespace ssl = boost::asio::ssl;

// One accepted connection: reads requests one after another (keep-alive) and answers each as its handler says.
// Plain TCP or TLS; a TLS connection shakes hands first and sends its close notice before closing.
template <class Stream>
class BasicHttpConnection : public std::enable_shared_from_this<BasicHttpConnection<Stream>>
{
public:
    BasicHttpConnection(Stream stream, HttpHandler handler, size_t bodyLimit);
    void start();

private:
    void read();
    void onRead(beast::error_code error);
    void write();
    void onWrite(beast::error_code error, bool close);
    void close();
    void closeSocket();

    Stream m_stream;
    beast::flat_buffer m_buffer;
    std::unique_ptr<http::request_parser<http::string_body>> m_parser;
    HttpHandler m_handler;
    size_t m_bodyLimit;
    asio::steady_timer m_timer;
    HttpOutcome m_outcome;
};

using HttpConnection = BasicHttpConnection<beast::tcp_stream>;
using HttpsConnection = BasicHttpConnection<beast::ssl_stream<beast::tcp_stream>>;

extern template class BasicHttpConnection<beast::tcp_stream>;
extern template class BasicHttpConnection<beast::ssl_stream<beast::tcp_stream>>;

// Serve functions for a Listener: every accepted connection answered by the handler, in clear or over TLS with the
// given context (which must outlive the listener's connections).
Listener::Serve serveHttp(HttpHandler handler, size_t bodyLimit);
Listener::Serve serveHttps(const std::shared_ptr<ssl::context> &context, HttpHandler handler, size_t bodyLimit);

} // namespace devsim

#endif
