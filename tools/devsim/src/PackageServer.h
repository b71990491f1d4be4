#ifndef DEVSIM_PACKAGE_SERVER_H
#define DEVSIM_PACKAGE_SERVER_H

#include "FleetEntry.h"
#include "HttpTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace boost {
namespace asio {
namespace ssl {
class context;
}
} // namespace asio
} // namespace boost

namespace devsim {

class Listener;

// The firmware-package server on HTTPS: "GET /v3/packages/<code>/<qualifier>" answers the newest package of the
// table for that firmware code, or an empty version when the table knows none or the firmware of that code is not
// older than it.
class PackageServer
{
public:
    explicit PackageServer(asio::io_context &io);
    ~PackageServer();

    // Loads the certificate chain and private key (PEM files) and listens on a loopback address; port 0 takes a
    // free port. False with a message.
    bool open(const std::string &address, uint16_t port, const std::string &certificateFile, const std::string &keyFile,
              std::string &error);
    uint16_t port() const;
    // How long a connection may wait; set before the server opens.
    void setTimeLimits(HttpTimeLimits limits) { m_limits = limits; }

    // May change while the server runs.
    void setPackages(const std::vector<FirmwarePackage> &packages);
    // The version word of the oldest firmware that serves a code; nothing when none does (the package is then
    // named as the table gives it). Set before the server opens.
    using OldestFirmware = std::function<std::optional<uint32_t>(const std::string &code)>;
    void setOldestFirmware(OldestFirmware oldest);
    // The answer to one request (also without TLS, for tests of the table).
    HttpOutcome handle(const HttpRequest &request) const;

private:
    const FirmwarePackage *find(const std::string &code, const std::string &qualifier) const;
    bool isNewer(const FirmwarePackage &package, const std::string &code) const;

    asio::io_context &m_io;
    std::shared_ptr<boost::asio::ssl::context> m_context;
    std::shared_ptr<Listener> m_listener;
    mutable std::mutex m_mutex;
    std::vector<FirmwarePackage> m_packages;
    OldestFirmware m_oldestFirmware;
    HttpTimeLimits m_limits;
};

} // namespace devsim

#endif
