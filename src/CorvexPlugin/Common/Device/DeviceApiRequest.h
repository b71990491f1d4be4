#pragma once

#include <QByteArray>

#include <cstdint>

namespace CorvexPlugin {

// How one device-API request is made and its reply taken.
struct DeviceApiOptions
{
    static constexpr int DefaultBufferSize = 30720;

    // Bytes the reply document may take; a longer reply fails with the SDK's buffer-too-small error.
    int replyBufferSize = DefaultBufferSize;
    // Bytes kept of the device's status document (sent with refused requests); 0 keeps none.
    int statusBufferSize = DefaultBufferSize;
    // Receive time-out in milliseconds; 0 leaves the SDK's own bounded time-out.
    int receiveTimeoutMs = 0;
};

// Outcome of one device-API request: error 0 and the reply document, or the error and whatever status
// document the device sent.
struct DeviceApiReply
{
    int error = 0;
    QByteArray document;
    QByteArray status;

    bool ok() const { return error == 0; }
};

// Device-API requests ("GET /ORDAL/...") over an open SDK login.
class DeviceApiRequest
{
public:
    // Sends the request line (method, blank, URL; "\r\n" is added when missing) and the optional body.
    // Errors are the SDK's last error of the call; what the reply says is the caller's to read.
    static DeviceApiReply send(int userId, const QByteArray &requestLine, const QByteArray &body = QByteArray(),
                               const DeviceApiOptions &options = DeviceApiOptions());
    // What send() makes of a reply buffer the SDK filled with `returned` bytes (the device's count, which may
    // exceed the buffer): the document up to its first zero byte.
    static DeviceApiReply takeReply(const QByteArray &buffer, uint32_t returned);
};

} // namespace CorvexPlugin
