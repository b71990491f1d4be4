#pragma once

#include <QByteArray>

namespace CorvexPlugin {

// One device-API request over an open SDK login ("GET /ORDAL/...\r\n"), reply bounded to 128 KiB.
class DeviceApiRequest
{
public:
    static constexpr int ReplyBufferSize = 128 * 1024;
    // Receive time-out field of the request; the SDK never waits less than its own bounded time-out.
    static constexpr int ReceiveTimeout = 60;

    // True when the device answered; `reply` then holds its document.
    static bool get(int userId, const char *requestLine, QByteArray &reply);
};

} // namespace CorvexPlugin
