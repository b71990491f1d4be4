#ifndef DEVSIM_RTSP_CONNECTION_H
#define DEVSIM_RTSP_CONNECTION_H

#include "HttpTypes.h"
#include "Listener.h"

#include <memory>
#include <string>

namespace devsim {

// The stream port of a device as far as connection checks need it: reads one request, answers OPTIONS with
// "RTSP/1.0 200 OK" (anything else with 501) and closes. Streams themselves are not simulated.
class RtspConnection : public std::enable_shared_from_this<RtspConnection>
{
public:
    explicit RtspConnection(tcp::socket socket);
    void start();

    static Listener::Serve serve();
    // The reply to one request head (request line and header lines).
    static std::string replyTo(const std::string &head);

private:
    void close();

    beast::tcp_stream m_stream;
    std::string m_buffer;
    std::string m_reply;
};

} // namespace devsim

#endif
