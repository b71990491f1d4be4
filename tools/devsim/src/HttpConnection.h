#ifndef DEVSIM_HTTP_CONNECTION_H
#define DEVSIM_HTTP_CONNECTION_H

#include "HttpTypes.h"

#include <memory>

namespace devsim {

// One accepted connection: reads requests one after another (keep-alive) and answers each as its handler says.
class HttpConnection : public std::enable_shared_from_this<HttpConnection>
{
public:
    HttpConnection(tcp::socket socket, HttpHandler handler, size_t bodyLimit);
    void start();

private:
    void read();
    void onRead(beast::error_code error);
    void write();
    void onWrite(beast::error_code error, bool close);
    void close();

    beast::tcp_stream m_stream;
    beast::flat_buffer m_buffer;
    std::unique_ptr<http::request_parser<http::string_body>> m_parser;
    HttpHandler m_handler;
    size_t m_bodyLimit;
    asio::steady_timer m_timer;
    HttpOutcome m_outcome;
};

} // namespace devsim

#endif
