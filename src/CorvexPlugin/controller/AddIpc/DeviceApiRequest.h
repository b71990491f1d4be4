#pragma once

#include <QByteArray>

namespace CorvexPlugin {

// One device-API request over an open SDK login ("GET /ORDAL/...\r\n"), reply bounded to 128 KiB.
class DeviceApiRequest
{
public:
    static constexpr int ReplyBufferSize = 128 * 1024;
    // Receive time-out of the request, in milliseconds.
    static constexpr int ReceiveTimeoutMs = 5000;

    // True when the device answered; `reply` then holds its document.
    static bool get(int userId, const char *requestLine, QByteArray &reply);
};

} // namespace CorvexPlugin
