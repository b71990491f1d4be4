#include "Registry.h"

#include "DeviceState.h"

#include <algorithm>
#include <cctype>

namespace devsim {

const char *const kOrdalNamespace = "urn:corvex:ordal:ver20";

namespace {

std::vector<std::string> splitPath(const std::string &path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (!part.empty())
            parts.push_back(part);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

bool equalsNoCase(const std::string &a, const std::string &b)
{
    return a.size() == b.size()
           && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
                  return std::tolower(x) == std::tolower(y);
              });
}

// Returns the number of wildcards used, or -1 when the pattern does not match.
int matchPattern(const std::string &pattern, const std::string &path, std::vector<std::string> &captures)
{
    const std::vector<std::string> want = splitPath(pattern);
    const std::vector<std::string> have = splitPath(path);
    captures.clear();
    int wildcards = 0;
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] == "**") {
            std::string rest;
            for (size_t j = i; j < have.size(); ++j)
                rest += (j > i ? "/" : "") + have[j];
            captures.push_back(rest);
            return wildcards + 100;
        }
        if (i >= have.size())
            return -1;
        if (want[i] == "*") {
            captures.push_back(have[i]);
            ++wildcards;
        } else if (!equalsNoCase(want[i], have[i])) {
            return -1;
        }
    }
    return want.size() == have.size() ? wildcards : -1;
}

bool looksLikeXml(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n\0");
    return first != std::string::npos && text[first] == '<' && last != std::string::npos && text[last] == '>';
}

bool looksLikeJson(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (text[first] == '{' || text[first] == '[');
}

} // namespace

CommandRegistry &CommandRegistry::instance()
{
    static CommandRegistry registry;
    return registry;
}

bool CommandRegistry::add(const CommandSpec &spec)
{
    auto shared = std::make_shared<CommandSpec>(spec);
    m_byGet[spec.getCommand] = shared;
    if (spec.setCommand)
        m_bySet[spec.setCommand] = shared;
    return true;
}

bool CommandRegistry::addDeviceConfig(uint32_t command, DeviceConfigHandler handler)
{
    m_deviceConfig[command] = std::move(handler);
    return true;
}

bool CommandRegistry::addStdConfig(uint32_t command, StdConfigHandler handler)
{
    m_stdConfig[command] = std::move(handler);
    return true;
}

bool CommandRegistry::addRemoteControl(uint32_t command, RemoteControlHandler handler)
{
    m_remoteControl[command] = std::move(handler);
    return true;
}

bool CommandRegistry::addSecretFilter(uint32_t getCommand, SecretFilter filter)
{
    m_secretFilters[getCommand] = std::move(filter);
    return true;
}

std::string CommandRegistry::withoutSecrets(uint32_t getCommand, const std::string &record) const
{
    std::string shown = record;
    const auto it = m_secretFilters.find(getCommand);
    if (it != m_secretFilters.end())
        it->second(shown);
    return shown;
}

const CommandSpec *CommandRegistry::findGet(uint32_t command) const
{
    const auto it = m_byGet.find(command);
    return it == m_byGet.end() ? nullptr : it->second.get();
}

const CommandSpec *CommandRegistry::findSet(uint32_t command) const
{
    const auto it = m_bySet.find(command);
    return it == m_bySet.end() ? nullptr : it->second.get();
}

const DeviceConfigHandler *CommandRegistry::findDeviceConfig(uint32_t command) const
{
    const auto it = m_deviceConfig.find(command);
    return it == m_deviceConfig.end() ? nullptr : &it->second;
}

const StdConfigHandler *CommandRegistry::findStdConfig(uint32_t command) const
{
    const auto it = m_stdConfig.find(command);
    return it == m_stdConfig.end() ? nullptr : &it->second;
}

const RemoteControlHandler *CommandRegistry::findRemoteControl(uint32_t command) const
{
    const auto it = m_remoteControl.find(command);
    return it == m_remoteControl.end() ? nullptr : &it->second;
}

ResourceRegistry &ResourceRegistry::ordal()
{
    static ResourceRegistry registry;
    return registry;
}

ResourceRegistry &ResourceRegistry::web()
{
    static ResourceRegistry registry;
    return registry;
}

bool ResourceRegistry::add(const ResourceSpec &spec)
{
    m_specs.push_back(spec);
    return true;
}

const ResourceSpec *ResourceRegistry::match(const std::string &method, const std::string &path,
                                            std::vector<std::string> &captures) const
{
    const ResourceSpec *best = nullptr;
    int bestWildcards = 0;
    std::vector<std::string> found;
    for (const ResourceSpec &spec : m_specs) {
        if (spec.method != "*" && !equalsNoCase(spec.method, method))
            continue;
        const int wildcards = matchPattern(spec.pattern, path, found);
        if (wildcards < 0)
            continue;
        if (!best || wildcards < bestWildcards
            || (wildcards == bestWildcards && spec.pattern.size() > best->pattern.size())) {
            best = &spec;
            bestWildcards = wildcards;
            captures = found;
        }
    }
    return best;
}

bool ResourceRegistry::knowsPath(const std::string &path) const
{
    std::vector<std::string> found;
    for (const ResourceSpec &spec : m_specs) {
        if (matchPattern(spec.pattern, path, found) >= 0)
            return true;
    }
    return false;
}

std::string responseStatus(const std::string &requestUrl, int statusCode, const std::string &statusString,
                           const std::string &subStatus)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ResponseStatus version=\"2.0\" xmlns=\"")
           + kOrdalNamespace + "\">\n<requestURL>" + requestUrl + "</requestURL>\n<statusCode>"
           + std::to_string(statusCode) + "</statusCode>\n<statusString>" + statusString
           + "</statusString>\n<subStatusCode>" + subStatus + "</subStatusCode>\n</ResponseStatus>\n";
}

bool registerDocument(const std::string &path, std::function<std::string(const DeviceState &)> build,
                      std::function<bool(const DeviceState &)> supported)
{
    ResourceHandler get = [path, build, supported](DeviceState &device, const ResourceRequest &) {
        ResourceReply reply;
        if (supported && !supported(device)) {
            reply.status = 404;
            return reply;
        }
        if (!device.document(path))
            device.setDocument(path, build(device));
        reply.body = *device.document(path);
        if (looksLikeJson(reply.body))
            reply.contentType = "application/json";
        return reply;
    };
    ResourceHandler put = [path, supported](DeviceState &device, const ResourceRequest &request) {
        ResourceReply reply;
        if (supported && !supported(device)) {
            reply.status = 404;
            return reply;
        }
        if (!looksLikeXml(request.body) && !looksLikeJson(request.body)) {
            reply.status = 400;
            reply.body = responseStatus(request.path, 5, "Invalid XML Format", "badXmlFormat");
            return reply;
        }
        device.setDocument(path, request.body);
        reply.body = responseStatus(request.path, 1, "OK", "ok");
        return reply;
    };
    ResourceRegistry::ordal().add(ResourceSpec{"GET", path, get});
    ResourceRegistry::ordal().add(ResourceSpec{"PUT", path, put});
    return true;
}

} // namespace devsim
