/*
 * Keeps what each area registers and finds it again for a request: commands by number in maps,
 * resources by method and path pattern in a list searched for the most specific match.
 * Registrations arrive from static initializers in other source files, so the registries and the
 * conflict list are function-local statics, built on first use whatever the order of those files.
 * A second claim leaves the first in place and adds a line to the shared conflict list. That list
 * has a mutex but the tables have none, so registration must be over before several threads look
 * things up.
 */
#include "Registry.h"

#include "DeviceState.h"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace devsim {

const char *const kOrdalNamespace = "urn:corvex:ordal:ver20";

namespace {

// Empty segments are dropped, so "/a//b/" and "a/b" both give {a, b}, and "/" gives none.
std::vector<std::string> splitPath(const std::string &path)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // start may equal the size after a trailing slash; substr then yields an empty part and the
    // loop ends.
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
    // The parameters are unsigned char because tolower is undefined for negative values other than
    // EOF, which a plain char above 127 may be.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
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
            // The 100 ranks such a pattern behind one with fewer than 100 single wildcards and no
            // "**".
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
    // Segments left over in the path mean no match.
    return want.size() == have.size() ? wildcards : -1;
}

bool looksLikeXml(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n\0");
    return first != std::string::npos && text[first] == '<' && last != std::string::npos && text[last] == '>';
}

// The first character after leading blanks decides, so blank text, a bare number or a quoted
// string does not count as JSON.
bool looksLikeJson(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first != std::string::npos && (text[first] == '{' || text[first] == '[');
}

} // namespace

std::string SourcePlace::text() const
{
    if (!file)
        return "(unknown place)";
    std::string path = file;
    // Short and stable: the path below the simulator's source folder.
    const size_t at = path.rfind("/devsim/src/");
    // 12 is the length of "/devsim/src/"; both must change together. A path without that folder is
    // shown whole.
    if (at != std::string::npos)
        path = path.substr(at + 12);
    return path + ":" + std::to_string(line);
}

namespace {
std::mutex &conflictMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::vector<std::string> &conflictList()
{
    static std::vector<std::string> list;
    return list;
}
} // namespace

// Returns a copy made under the lock, so the caller can walk it while another conflict is being
// noted.
std::vector<std::string> registrationConflicts()
{
    std::lock_guard<std::mutex> lock(conflictMutex());
    return conflictList();
}

void noteRegistrationConflict(const std::string &what, const SourcePlace &first, const SourcePlace &again)
{
    std::lock_guard<std::mutex> lock(conflictMutex());
    conflictList().push_back(what + ": registered at " + first.text() + " and again at " + again.text());
}

CommandRegistry &CommandRegistry::instance()
{
    static CommandRegistry registry;
    return registry;
}

// Looks before inserting, because the place of the first claim is needed for the conflict text.
// The value is moved into the table only when the number is free.
template <typename Value>
bool CommandRegistry::claim(Table<Value> &table, const char *kind, uint32_t command, Value value,
                            const SourcePlace &where)
{
    const auto it = table.find(command);
    if (it != table.end()) {
        noteRegistrationConflict(std::string(kind) + " " + std::to_string(command), it->second.second, where);
        return false;
    }
    table.emplace(command, std::make_pair(std::move(value), where));
    return true;
}

// The pointer leads into a map node, which later insertions do not move, so it stays valid while
// its entry exists.
template <typename Value>
const Value *CommandRegistry::find(const Table<Value> &table, uint32_t command)
{
    const auto it = table.find(command);
    return it == table.end() ? nullptr : &it->second.first;
}

bool CommandRegistry::add(const CommandSpec &spec, SourcePlace where)
{
    // One copy of the spec is shared by both tables, so a lookup by either number reaches the same
    // object.
    auto shared = std::make_shared<CommandSpec>(spec);
    // Both numbers are checked before either is taken, so a refused spec leaves nothing behind.
    const auto get = m_byGet.find(spec.getCommand);
    if (get != m_byGet.end()) {
        noteRegistrationConflict("command " + std::to_string(spec.getCommand), get->second.second, where);
        return false;
    }
    // 0 marks a record that cannot be written. It is not entered, or the second read-only command
    // would conflict with the first.
    if (spec.setCommand) {
        const auto set = m_bySet.find(spec.setCommand);
        if (set != m_bySet.end()) {
            noteRegistrationConflict("command " + std::to_string(spec.setCommand), set->second.second, where);
            return false;
        }
        m_bySet.emplace(spec.setCommand, std::make_pair(shared, where));
    }
    m_byGet.emplace(spec.getCommand, std::make_pair(shared, where));
    return true;
}

bool CommandRegistry::addDeviceConfig(uint32_t command, DeviceConfigHandler handler, SourcePlace where)
{
    return claim(m_deviceConfig, "device-config command", command, std::move(handler), where);
}

bool CommandRegistry::addStdConfig(uint32_t command, StdConfigHandler handler, SourcePlace where)
{
    return claim(m_stdConfig, "standard-config command", command, std::move(handler), where);
}

bool CommandRegistry::addRemoteControl(uint32_t command, RemoteControlHandler handler, SourcePlace where)
{
    return claim(m_remoteControl, "remote-control command", command, std::move(handler), where);
}

// Keyed by the number that reads the record. The filter has a table of its own, so it may be
// registered before or after its command, or from another source file.
bool CommandRegistry::addSecretFilter(uint32_t getCommand, SecretFilter filter, SourcePlace where)
{
    return claim(m_secretFilters, "secret filter of command", getCommand, std::move(filter), where);
}

std::string CommandRegistry::withoutSecrets(uint32_t getCommand, const std::string &record) const
{
    // The filter edits its argument in place, so it gets a copy and the caller's record keeps its
    // secrets. A command without a filter has its record returned unchanged.
    std::string shown = record;
    if (const SecretFilter *filter = find(m_secretFilters, getCommand))
        (*filter)(shown);
    return shown;
}

const CommandSpec *CommandRegistry::findGet(uint32_t command) const
{
    // find gives a pointer to the shared_ptr in the table; the caller gets the bare spec, which
    // the registry goes on owning.
    const auto *spec = find(m_byGet, command);
    return spec ? spec->get() : nullptr;
}

const CommandSpec *CommandRegistry::findSet(uint32_t command) const
{
    const auto *spec = find(m_bySet, command);
    return spec ? spec->get() : nullptr;
}

const DeviceConfigHandler *CommandRegistry::findDeviceConfig(uint32_t command) const
{
    return find(m_deviceConfig, command);
}

const StdConfigHandler *CommandRegistry::findStdConfig(uint32_t command) const
{
    return find(m_stdConfig, command);
}

const RemoteControlHandler *CommandRegistry::findRemoteControl(uint32_t command) const
{
    return find(m_remoteControl, command);
}

// The two registries are separate, so the same method and pattern may stand in both. The name only
// labels conflicts; it is kept as a pointer and must outlive the registry, as a literal does.
ResourceRegistry &ResourceRegistry::ordal()
{
    static ResourceRegistry registry("device-API resource");
    return registry;
}

ResourceRegistry &ResourceRegistry::web()
{
    static ResourceRegistry registry("web resource");
    return registry;
}

bool ResourceRegistry::add(const ResourceSpec &spec, SourcePlace where)
{
    for (size_t i = 0; i < m_specs.size(); ++i) {
        if (equalsNoCase(m_specs[i].method, spec.method) && equalsNoCase(m_specs[i].pattern, spec.pattern)) {
            noteRegistrationConflict(std::string(m_name) + " " + spec.method + " " + spec.pattern, m_places[i], where);
            return false;
        }
    }
    // Both lists grow together: m_places[i] is the place of m_specs[i]. Growing may move the
    // specs, so pointers handed out by match do not survive a later add.
    m_specs.push_back(spec);
    m_places.push_back(where);
    return true;
}

const ResourceSpec *ResourceRegistry::bestMatch(const std::string *method, const std::string &path,
                                                std::vector<std::string> &captures) const
{
    const ResourceSpec *best = nullptr;
    int bestWildcards = 0;
    std::vector<std::string> found;
    for (const ResourceSpec &spec : m_specs) {
        if (method && spec.method != "*" && !equalsNoCase(spec.method, *method))
            continue;
        // found is overwritten by each attempt, even a failed one, so it is copied to captures
        // only when the spec becomes the best so far.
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

const ResourceSpec *ResourceRegistry::match(const std::string &method, const std::string &path,
                                            std::vector<std::string> &captures) const
{
    return bestMatch(&method, path, captures);
}

std::string ResourceRegistry::resourcePath(const std::string &method, const std::string &path) const
{
    std::vector<std::string> captures;
    const ResourceSpec *spec = bestMatch(&method, path, captures);
    if (!spec)
        spec = bestMatch(nullptr, path, captures);
    if (!spec)
        return path;
    std::string spelled;
    size_t capture = 0;
    for (const std::string &segment : splitPath(spec->pattern)) {
        const bool wildcard = segment == "*" || segment == "**";
        // matchPattern stores one capture per wildcard in pattern order, so counting wildcards
        // finds the right one. A wildcard placed after "**" would have no capture, and at() would
        // throw.
        const std::string &part = wildcard ? captures.at(capture++) : segment;
        // A final "**" that took nothing adds no segment.
        if (!part.empty())
            spelled += "/" + part;
    }
    return spelled.empty() ? "/" : spelled;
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
                      std::function<bool(const DeviceState &)> supported, SourcePlace where)
{
    // The handlers outlive this call, so they capture by value. Both use the registered path as
    // the document key rather than the request's, so differing spellings reach one document.
    ResourceHandler get = [path, build, supported](DeviceState &device, const ResourceRequest &) {
        ResourceReply reply;
        if (supported && !supported(device)) {
            reply.status = 404;
            return reply;
        }
        // Built on the first GET only; a document stored by an earlier PUT is found here and build
        // is not called.
        if (!device.document(path))
            device.setDocument(path, build(device));
        reply.body = *device.document(path);
        // The reply type defaults to XML; the stored text is examined on each GET because a PUT
        // may have replaced XML with JSON or the reverse.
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
        // Stored exactly as received, so the next GET returns the same bytes.
        device.setDocument(path, request.body);
        reply.body = responseStatus(request.path, 1, "OK", "ok");
        return reply;
    };
    const bool got = ResourceRegistry::ordal().add(ResourceSpec{"GET", path, get}, where);
    // The PUT registration stands left of && so that it runs even when GET was refused, and both
    // conflicts are noted.
    return ResourceRegistry::ordal().add(ResourceSpec{"PUT", path, put}, where) && got;
}

} // namespace devsim
