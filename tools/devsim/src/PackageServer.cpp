#include "PackageServer.h"

#include "areas/upgrade/PackageFiles.h"

#include "HttpConnection.h"
#include "Listener.h"
#include "QueryString.h"

#include <openssl/ssl.h>

namespace devsim {

namespace {
constexpr size_t kBodyLimit = 64 * 1024;
const char kPrefix[] = "/v3/packages/";

// The reader of these answers splits them at "," and ":" and drops the quotes: each value stands in a part of its
// own, and a last member keeps the closing brace away from the values.
HttpOutcome packageOutcome(const HttpRequest &request, http::status status, const std::string &version,
                           const std::string &packageUrl, const char *state)
{
    const std::string body = "{\"version\":\"" + version + "\",\"packageUrl\":\"" + packageUrl + "\",\"status\":\""
        + state + "\"}";
    return makeOutcome(request, status, body, "application/json");
}
} // namespace

PackageServer::PackageServer(asio::io_context &io)
    : m_io(io)
{
}

PackageServer::~PackageServer()
{
    // Its connections go on until they end; nothing new is taken.
    if (m_listener)
        m_listener->close();
}

bool PackageServer::open(const std::string &address, uint16_t port, const std::string &certificateFile,
                         const std::string &keyFile, std::string &error)
{
    m_context = std::make_shared<ssl::context>(ssl::context::tls_server);
    beast::error_code ec;
    m_context->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3
                               | ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1,
                           ec);
    m_context->use_certificate_chain_file(certificateFile, ec);
    if (ec) {
        error = "certificate " + certificateFile + ": " + ec.message();
        return false;
    }
    m_context->use_private_key_file(keyFile, ssl::context::pem, ec);
    if (ec || SSL_CTX_check_private_key(m_context->native_handle()) != 1) {
        error = "key " + keyFile + ": " + (ec ? ec.message() : std::string("does not match the certificate"));
        return false;
    }
    m_listener = std::make_shared<Listener>(
        m_io,
        serveHttps(
            m_context, [this](HttpRequest &request) { return handle(request); }, kBodyLimit, m_limits));
    if (!m_listener->open(address, port, error)) {
        m_listener.reset();
        return false;
    }
    return true;
}

uint16_t PackageServer::port() const
{
    return m_listener ? m_listener->port() : 0;
}

void PackageServer::setPackages(const std::vector<FirmwarePackage> &packages)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_packages = packages;
}

void PackageServer::setOldestFirmware(OldestFirmware oldest)
{
    m_oldestFirmware = std::move(oldest);
}

const FirmwarePackage *PackageServer::find(const std::string &code, const std::string &qualifier) const
{
    const FirmwarePackage *anyQualifier = nullptr;
    for (const FirmwarePackage &package : m_packages) {
        if (package.firmwareCode != code)
            continue;
        if (package.qualifier == qualifier)
            return &package;
        if (package.qualifier.empty())
            anyQualifier = &package;
    }
    return anyQualifier;
}

// A server names a version only when it is newer than the firmware asking; a version it cannot read is named.
bool PackageServer::isNewer(const FirmwarePackage &package, const std::string &code) const
{
    uint32_t version = 0;
    if (!m_oldestFirmware || !parseVersionText(package.version, version))
        return true;
    const std::optional<uint32_t> oldest = m_oldestFirmware(code);
    return !oldest || version > *oldest;
}

HttpOutcome PackageServer::handle(const HttpRequest &request) const
{
    if (request.method() != http::verb::get) {
        HttpOutcome outcome = packageOutcome(request, http::status::method_not_allowed, "", "", "method not allowed");
        outcome.response.set(http::field::allow, "GET");
        return outcome;
    }
    const std::string target(request.target().data(), request.target().size());
    const std::string path = target.substr(0, target.find('?'));
    {
        // The package files themselves: an image for the row's code and version at the path of its address.
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const FirmwarePackage &package : m_packages) {
            if (path == PackageFiles::pathOf(package.packageUrl))
                return makeOutcome(request, http::status::ok, PackageFiles::image(package), "application/octet-stream");
        }
    }
    const size_t prefixLength = sizeof(kPrefix) - 1;
    const size_t slash = path.find('/', prefixLength);
    // Exactly two segments, each percent-decoded on its own: an escaped "/" stays part of its segment.
    if (path.compare(0, prefixLength, kPrefix) != 0 || slash == std::string::npos || slash == prefixLength
        || path.find('/', slash + 1) != std::string::npos)
        return packageOutcome(request, http::status::not_found, "", "", "unknown request");
    const std::string code = decodePercent(path.substr(prefixLength, slash - prefixLength), false);
    const std::string qualifier = decodePercent(path.substr(slash + 1), false);
    FirmwarePackage package;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const FirmwarePackage *found = find(code, qualifier);
        if (!found)
            return packageOutcome(request, http::status::ok, "", "", "latest");
        package = *found;
    }
    // Asked without the table's lock: the devices are asked under their own.
    if (!isNewer(package, code))
        return packageOutcome(request, http::status::ok, "", "", "latest");
    return packageOutcome(request, http::status::ok, package.version, package.packageUrl, "newer");
}

} // namespace devsim
