#ifndef DEVSIM_DEVICE_H
#define DEVSIM_DEVICE_H

#include "DeviceState.h"
#include "HttpTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace devsim {

class HttpListener;

// One simulated device: its state and its two listeners (SDK port and HTTP port) on its own address.
class Device
{
public:
    explicit Device(const FleetEntry &entry);
    ~Device();

    DeviceState &state() { return m_state; }
    const std::string &address() const { return m_state.entry().address; }
    uint16_t sdkPort() const;
    uint16_t httpPort() const;

    // Opens both listeners; a port that cannot be opened is added to failures (the other one still opens).
    void open(asio::io_context &io, std::vector<std::string> &failures);
    // Offline: listeners closed so connects are refused; online again: reopened on the same ports.
    void setOffline(bool offline);

private:
    HttpOutcome onSdkRequest(HttpRequest &request);
    HttpOutcome onHttpRequest(HttpRequest &request);

    DeviceState m_state;
    std::shared_ptr<HttpListener> m_sdkListener;
    std::shared_ptr<HttpListener> m_httpListener;
};

} // namespace devsim

#endif
