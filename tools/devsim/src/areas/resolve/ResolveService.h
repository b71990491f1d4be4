#ifndef DEVSIM_RESOLVE_SERVICE_H
#define DEVSIM_RESOLVE_SERVICE_H

#include "HttpTypes.h"

#include <memory>
#include <string>
#include <vector>

namespace devsim {

class Device;
class Listener;

// The name-resolution server of the fleet: "GET /resolve?name=N&serial=S" answers the SDK address and port of the
// device registered under that name (fleet member "resolveName", compared without regard to case) and/or with that
// serial, as "address=127.0.3.1\nport=8000\n"; 404 with X-Ovrin-Error 90 when none is registered.
class ResolveService
{
public:
    ResolveService(asio::io_context &io, const std::vector<std::unique_ptr<Device>> &devices);
    ~ResolveService();

    bool open(const std::string &address, uint16_t port, std::string &error);
    uint16_t port() const;

    HttpOutcome handle(const HttpRequest &request) const;

private:
    asio::io_context &m_io;
    const std::vector<std::unique_ptr<Device>> &m_devices;
    std::shared_ptr<Listener> m_listener;
};

} // namespace devsim

#endif
