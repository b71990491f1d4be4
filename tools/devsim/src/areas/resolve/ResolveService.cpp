/*
 * Answers lookups of fleet devices over HTTP with a plain-text address and port. open starts a
 * listener that passes each request to handle, which checks path and query and then walks the
 * device list in order. It keeps no index of its own, so each lookup reads the devices' current
 * entries, one state mutex at a time.
 */
#include "ResolveService.h"

#include "AreaRegistry.h"
#include "Device.h"
#include "HttpConnection.h"
#include "Listener.h"
#include "QueryString.h"

#include <OvrinErrors.h>

#include <strings.h>

namespace devsim {

namespace {
constexpr size_t kQueryBodyLimit = 0; // a query has no body
}

// The name a device is registered under on the resolution server.
DEVSIM_REGISTER_FLEET_MEMBER("resolveName", jsonIsText(63));

ResolveService::ResolveService(asio::io_context &io, const std::vector<std::unique_ptr<Device>> &devices)
    : m_io(io)
    , m_devices(devices)
{
}

ResolveService::~ResolveService()
{
    // Its connections go on until they end; nothing new is taken.
    if (m_listener)
        m_listener->close();
}

bool ResolveService::open(const std::string &address, uint16_t port, std::string &error)
{
    m_listener = std::make_shared<Listener>(
        m_io, serveHttp([this](HttpRequest &request) { return handle(request); }, kQueryBodyLimit));
    return m_listener->open(address, port, error);
}

uint16_t ResolveService::port() const
{
    // Reports 0 until open has created the listener.
    return m_listener ? m_listener->port() : 0;
}

HttpOutcome ResolveService::handle(const HttpRequest &request) const
{
    const std::string target(request.target().data(), request.target().size());
    const size_t question = target.find('?');
    // Without a question mark, question is npos and substr returns the whole target. A method
    // other than GET gets the same 404 as a wrong path.
    if (target.substr(0, question) != "/resolve" || request.method() != http::verb::get)
        return makeOutcome(request, http::status::not_found, "unknown path\n");
    const Query query = parseQuery(question == std::string::npos ? std::string() : target.substr(question + 1));
    const auto name = query.find("name");
    const auto serial = query.find("serial");
    // An empty value counts as not given, so "name=&serial=S" searches by serial alone.
    const bool byName = name != query.end() && !name->second.empty();
    const bool bySerial = serial != query.end() && !serial->second.empty();
    if (!byName && !bySerial) {
        HttpOutcome outcome = makeOutcome(request, http::status::bad_request, "name or serial needed\n");
        outcome.response.set("X-Ovrin-Error", std::to_string(OVRIN_ERROR_PARAMETER));
        return outcome;
    }
    for (const auto &device : m_devices) {
        std::string address;
        {
            // Held only while this device is compared; continue releases it before the next one is
            // locked.
            std::lock_guard<std::mutex> lock(device->state().mutex());
            const FleetEntry &entry = device->state().entry();
            const Json::Value &registered = entry.areaMember("resolveName");
            // Each key given must match, so a request with both needs one device that fits both. A
            // device without a text resolveName can't be found by name.
            if (byName && (!registered.isString() || strcasecmp(registered.asCString(), name->second.c_str()) != 0))
                continue;
            if (bySerial && entry.serial != serial->second)
                continue;
            // Copied out under the lock because the reply is put together after it is released.
            // The first device that fits ends the search.
            address = entry.address;
        }
        return makeOutcome(request, http::status::ok,
                           "address=" + address + "\nport=" + std::to_string(device->sdkPort()) + "\n");
    }
    HttpOutcome outcome = makeOutcome(request, http::status::not_found, "not registered\n");
    outcome.response.set("X-Ovrin-Error", std::to_string(OVRIN_ERROR_NOT_REGISTERED));
    return outcome;
}

} // namespace devsim
