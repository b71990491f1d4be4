#ifndef DEVSIM_REGISTRY_H
#define DEVSIM_REGISTRY_H

// Registries through which every area adds what its devices answer, each from its own source file:
// configuration records by command number, device-config and standard-config handlers, remote-control commands,
// device-API resources ("/ORDAL/...") and resources of the HTTP port. Register with the macros at the end, at
// namespace scope of any .cpp below tools/devsim/src.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace devsim {

class DeviceState;

// Where a registration stands in the source, to name both places when two areas claim the same thing.
struct SourcePlace {
    const char *file = nullptr;
    int line = 0;
    std::string text() const; // "areas/copy/CopyCommands.cpp:42"
};

// Every second registration of a command number, resource, fleet member or fault is refused and listed here as
// "command 118: registered at A and again at B"; the simulator does not start while the list is not empty.
std::vector<std::string> registrationConflicts();
void noteRegistrationConflict(const std::string &what, const SourcePlace &first, const SourcePlace &again);

enum class Scope { Device, Channel };

// A configuration record read with OVRIN_GetDVRConfig and (when setCommand is not 0) written with
// OVRIN_SetDVRConfig. The device keeps one record per (getCommand, channel) -- channel 0 for device scope --
// built on first read from the fleet entry and replaced by every accepted write.
struct CommandSpec {
    uint32_t getCommand = 0;
    uint32_t setCommand = 0;
    uint32_t size = 0;
    Scope scope = Scope::Device;
    // Which devices have the command (default: all).
    std::function<bool(const DeviceState &)> supported;
    // The record as the device holds it before any write (exactly size bytes).
    std::function<std::string(const DeviceState &, int channel)> build;
    // Optional check or merge of a write: may change incoming; returns 0 or an SDK error number.
    std::function<int(const DeviceState &, int channel, const std::string &current, std::string &incoming)> write;
    // Which channels a channel-scope record exists for (default: the device's video channels), e.g. doors.
    std::function<bool(const DeviceState &, int channel)> hasChannel = nullptr;
};

// OVRIN_GetDeviceConfig / OVRIN_SetDeviceConfig. statusList receives max(count, 1) 32-bit words.
struct DeviceConfigRequest {
    bool get = true;
    uint32_t command = 0;
    uint32_t count = 0;
    std::string condition;
    std::string input;
    uint32_t outSize = 0;
};
struct DeviceConfigReply {
    int error = 0;
    std::string statusList;
    std::string output;
};
using DeviceConfigHandler = std::function<DeviceConfigReply(DeviceState &, const DeviceConfigRequest &)>;

// OVRIN_GetSTDConfig.
struct StdConfigRequest {
    uint32_t command = 0;
    std::string condition;
    std::string input;
    uint32_t outSize = 0;
};
struct StdConfigReply {
    int error = 0;
    std::string output;
};
using StdConfigHandler = std::function<StdConfigReply(DeviceState &, const StdConfigRequest &)>;

// Blanks the secrets (passwords) in a copy of a stored record before the control interface shows it.
using SecretFilter = std::function<void(std::string &record)>;

// OVRIN_RemoteControl: returns 0 or an SDK error number.
using RemoteControlHandler = std::function<int(DeviceState &, const std::string &input)>;

// A device-API or HTTP-port request and its answer.
struct ResourceRequest {
    std::string method;
    std::string path;  // without the query; as the resource spells it for device-API requests
    std::string query; // after "?", undecoded
    std::string body;
    std::vector<std::string> captures; // the segments matched by "*" in the pattern
};
struct ResourceReply {
    int status = 200;
    std::string contentType = "application/xml";
    std::string body;
    int sdkError = 0; // carried by the SDK when status is not 200 (0: derived from status)
};
using ResourceHandler = std::function<ResourceReply(DeviceState &, const ResourceRequest &)>;

struct ResourceSpec {
    std::string method;  // "GET", "PUT", "POST", "DELETE" or "*"
    std::string pattern; // "/ORDAL/System/Video/inputs/channels/*"; a final "**" matches the rest
    ResourceHandler handler;
    size_t bodyLimit = 0; // longest request body taken (0: the port's default)
};

class CommandRegistry
{
public:
    static CommandRegistry &instance();

    // Each returns false (and notes the conflict) when the number is taken already; the first registration stays.
    bool add(const CommandSpec &spec, SourcePlace where = SourcePlace());
    bool addDeviceConfig(uint32_t command, DeviceConfigHandler handler, SourcePlace where = SourcePlace());
    bool addStdConfig(uint32_t command, StdConfigHandler handler, SourcePlace where = SourcePlace());
    bool addRemoteControl(uint32_t command, RemoteControlHandler handler, SourcePlace where = SourcePlace());
    bool addSecretFilter(uint32_t getCommand, SecretFilter filter, SourcePlace where = SourcePlace());

    const CommandSpec *findGet(uint32_t command) const;
    const CommandSpec *findSet(uint32_t command) const;
    const DeviceConfigHandler *findDeviceConfig(uint32_t command) const;
    const StdConfigHandler *findStdConfig(uint32_t command) const;
    const RemoteControlHandler *findRemoteControl(uint32_t command) const;
    // The record as the control interface may show it.
    std::string withoutSecrets(uint32_t getCommand, const std::string &record) const;

private:
    template <typename Value>
    using Table = std::map<uint32_t, std::pair<Value, SourcePlace>>;
    template <typename Value>
    static bool claim(Table<Value> &table, const char *kind, uint32_t command, Value value, const SourcePlace &where);
    template <typename Value>
    static const Value *find(const Table<Value> &table, uint32_t command);

    Table<std::shared_ptr<CommandSpec>> m_byGet;
    Table<std::shared_ptr<CommandSpec>> m_bySet;
    Table<DeviceConfigHandler> m_deviceConfig;
    Table<StdConfigHandler> m_stdConfig;
    Table<RemoteControlHandler> m_remoteControl;
    Table<SecretFilter> m_secretFilters;
};

class ResourceRegistry
{
public:
    static ResourceRegistry &ordal(); // device-API resources, over the SDK and the HTTP port
    static ResourceRegistry &web();   // plain files and pages of the HTTP port (no authentication)

    // False (and the conflict noted) when the same method and pattern are registered already.
    bool add(const ResourceSpec &spec, SourcePlace where = SourcePlace());
    // The most specific match (fewest wildcards, then longest pattern); null when none.
    const ResourceSpec *match(const std::string &method, const std::string &path,
                              std::vector<std::string> &captures) const;
    // True when some method matches the path (to answer 405 rather than 404).
    bool knowsPath(const std::string &path) const;
    // The path as the resource that serves it spells it, so that every spelling the patterns take (letter case,
    // doubled or trailing slashes) names one resource: the pattern's segments, each "*" as the segment it took, a
    // final "**" as the rest, one slash between them. The pattern of the method first, then of any method; a path
    // no pattern matches stays as it is.
    std::string resourcePath(const std::string &method, const std::string &path) const;

private:
    // The most specific match of the method, or of any method when method is null.
    const ResourceSpec *bestMatch(const std::string *method, const std::string &path,
                                  std::vector<std::string> &captures) const;

    explicit ResourceRegistry(const char *name)
        : m_name(name)
    {
    }

    const char *m_name;
    std::vector<ResourceSpec> m_specs;
    std::vector<SourcePlace> m_places;
};

// A stored device-API document: GET answers the device's copy (built on first use), PUT replaces it after a
// well-formedness check and answers a ResponseStatus document.
bool registerDocument(const std::string &path, std::function<std::string(const DeviceState &)> build,
                      std::function<bool(const DeviceState &)> supported = nullptr, SourcePlace where = SourcePlace());

inline bool registerDocumentAt(SourcePlace where, const std::string &path,
                               std::function<std::string(const DeviceState &)> build,
                               std::function<bool(const DeviceState &)> supported = nullptr)
{
    return registerDocument(path, std::move(build), std::move(supported), where);
}

// The namespace of device-API XML documents.
extern const char *const kOrdalNamespace;
// A ResponseStatus document ("OK" for status 1).
std::string responseStatus(const std::string &requestUrl, int statusCode, const std::string &statusString,
                           const std::string &subStatus);

} // namespace devsim

#define DEVSIM_CONCAT2(a, b) a##b
#define DEVSIM_CONCAT(a, b) DEVSIM_CONCAT2(a, b)
#define DEVSIM_UNIQUE(prefix) DEVSIM_CONCAT(prefix, __LINE__)
#define DEVSIM_HERE (::devsim::SourcePlace{__FILE__, __LINE__})

// clang-format off
// DEVSIM_REGISTER_COMMAND(spec): a CommandSpec expression.
#define DEVSIM_REGISTER_COMMAND(...) \
    static const bool DEVSIM_UNIQUE(devsimCommand_) = ::devsim::CommandRegistry::instance().add(__VA_ARGS__, DEVSIM_HERE)
#define DEVSIM_REGISTER_DEVICE_CONFIG(command, handler) \
    static const bool DEVSIM_UNIQUE(devsimDeviceConfig_) = \
        ::devsim::CommandRegistry::instance().addDeviceConfig(command, handler, DEVSIM_HERE)
#define DEVSIM_REGISTER_STD_CONFIG(command, handler) \
    static const bool DEVSIM_UNIQUE(devsimStdConfig_) = \
        ::devsim::CommandRegistry::instance().addStdConfig(command, handler, DEVSIM_HERE)
#define DEVSIM_REGISTER_REMOTE_CONTROL(command, handler) \
    static const bool DEVSIM_UNIQUE(devsimRemote_) = \
        ::devsim::CommandRegistry::instance().addRemoteControl(command, handler, DEVSIM_HERE)
#define DEVSIM_REGISTER_SECRET_FILTER(getCommand, filter) \
    static const bool DEVSIM_UNIQUE(devsimSecrets_) = \
        ::devsim::CommandRegistry::instance().addSecretFilter(getCommand, filter, DEVSIM_HERE)
#define DEVSIM_REGISTER_ORDAL(method, pattern, handler) \
    static const bool DEVSIM_UNIQUE(devsimOrdal_) = \
        ::devsim::ResourceRegistry::ordal().add(::devsim::ResourceSpec{method, pattern, handler}, DEVSIM_HERE)
#define DEVSIM_REGISTER_WEB(method, pattern, handler) \
    static const bool DEVSIM_UNIQUE(devsimWeb_) = \
        ::devsim::ResourceRegistry::web().add(::devsim::ResourceSpec{method, pattern, handler}, DEVSIM_HERE)
// DEVSIM_REGISTER_DOCUMENT(path, build) or (path, build, supported).
#define DEVSIM_REGISTER_DOCUMENT(path, ...) \
    static const bool DEVSIM_UNIQUE(devsimDocument_) = ::devsim::registerDocumentAt(DEVSIM_HERE, path, __VA_ARGS__)
// clang-format on

#endif
