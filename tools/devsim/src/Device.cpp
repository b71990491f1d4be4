#include "Device.h"

#include "HttpListener.h"
#include "SdkService.h"
#include "WebService.h"

namespace devsim {

namespace {
constexpr size_t kSdkBodyLimit = 320u * 1024u * 1024u;  // uploads
constexpr size_t kHttpBodyLimit = 32u * 1024u * 1024u;
} // namespace

Device::Device(const FleetEntry &entry) : m_state(entry)
{
}

Device::~Device() = default;

uint16_t Device::sdkPort() const
{
    return m_sdkListener ? m_sdkListener->port() : 0;
}

uint16_t Device::httpPort() const
{
    return m_httpListener ? m_httpListener->port() : 0;
}

void Device::open(asio::io_context &io, std::vector<std::string> &failures)
{
    const FleetEntry &entry = m_state.entry();
    m_sdkListener = std::make_shared<HttpListener>(
        io, [this](HttpRequest &request) { return onSdkRequest(request); }, kSdkBodyLimit);
    m_httpListener = std::make_shared<HttpListener>(
        io, [this](HttpRequest &request) { return onHttpRequest(request); }, kHttpBodyLimit);
    std::string error;
    if (!m_sdkListener->open(entry.address, static_cast<uint16_t>(entry.sdkPort), error))
        failures.push_back("SDK port " + error);
    if (!m_httpListener->open(entry.address, static_cast<uint16_t>(entry.httpPort), error))
        failures.push_back("HTTP port " + error);
    if (entry.faults.offline)
        setOffline(true);
}

void Device::setOffline(bool offline)
{
    for (const auto &listener : {m_sdkListener, m_httpListener}) {
        if (!listener || listener->port() == 0)
            continue;
        if (offline)
            listener->closeAsync();
        else
            listener->reopenAsync();
    }
}

HttpOutcome Device::onSdkRequest(HttpRequest &request)
{
    return SdkService::handle(m_state, request);
}

HttpOutcome Device::onHttpRequest(HttpRequest &request)
{
    return WebService::handle(m_state, request);
}

} // namespace devsim
