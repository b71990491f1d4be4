/*
 * Answers the calls made to the simulated device's SDK port. admit() works from the header alone:
 * it sets the body limit and refuses a call that has no live session. handle() takes the whole
 * request, applies the device's faults, checks the session again and picks an endpoint function by
 * path. The configuration endpoints look up their handlers in CommandRegistry, and records live in
 * DeviceState under the get command and a channel key. Both entry points hold the device's mutex
 * while they use its state, so the helpers run under that lock and must not take it again.
 */
#include "SdkService.h"

#include "DeviceRecords.h"
#include "DeviceState.h"
#include "DigestAuth.h"
#include "OrdalService.h"
#include "QueryString.h"
#include "Registry.h"
#include "areas/tasks/TaskFaults.h"
#include "areas/upgrade/FirmwareUpgrade.h"

#include <OvrinErrors.h>

#include <map>

namespace devsim {

namespace {

const char *const kRealm = "ovrin-device";
constexpr size_t kFileBodyLimit = 320u * 1024u * 1024u; // uploads and configuration files
constexpr size_t kCallBodyLimit = 32u * 1024u * 1024u;
constexpr size_t kLoginBodyLimit = 64u * 1024u;

// Without a question mark find() yields npos, and substr() then returns the whole target.
std::string pathOf(const HttpRequest &request)
{
    const std::string target(request.target().data(), request.target().size());
    return target.substr(0, target.find('?'));
}

// Picks the limit from the path alone, since the body has not been read at that point. Paths
// outside the ten-character prefix "/ovrin/v1/" get the small login limit, as they end in an error
// whatever they carry.
size_t bodyLimitOf(const std::string &path)
{
    if (path == "/ovrin/v1/upload" || path == "/ovrin/v1/config-file" || path == "/ovrin/v1/upgrade")
        return kFileBodyLimit;
    if (path == "/ovrin/v1/login" || path.compare(0, 10, "/ovrin/v1/") != 0)
        return kLoginBodyLimit;
    return kCallBodyLimit;
}

// An absent header and an empty one both give an empty string, which the callers treat as no
// session.
std::string sessionOf(const HttpRequest &request)
{
    const auto header = request.find("X-Ovrin-Session");
    return header == request.end() ? std::string() : std::string(header->value().data(), header->value().size());
}

// A missing parameter fails just like one that does not read within low to high, so every
// parameter asked for through here is mandatory. On failure value is 0, not left as it was.
bool queryNumber(const Query &query, const char *name, long long &value, long long low, long long high)
{
    const auto it = query.find(name);
    const std::optional<long long> number = it == query.end() ? std::nullopt : readNumber(it->second, low, high);
    value = number.value_or(0);
    return number.has_value();
}

// A number the caller names in a header (by default a size), fallback when it sends none; false for one that does
// not read. A header given twice names no one number, as a query parameter named twice does not.
bool headerNumber(const HttpRequest &request, const char *name, long long fallback, long long &value,
                  long long high = 0xFFFFFFFFLL)
{
    const auto it = request.find(name);
    std::optional<long long> number = fallback;
    if (it != request.end())
        number = request.count(name) > 1
            ? std::nullopt
            : readNumber(std::string_view(it->value().data(), it->value().size()), 0, high);
    // On failure value becomes 0 rather than the fallback, so callers have to test the result
    // before they use it.
    value = number.value_or(0);
    return number.has_value();
}

HttpOutcome ok(const HttpRequest &request, std::string body = std::string())
{
    return makeOutcome(request, http::status::ok, std::move(body), "application/octet-stream");
}

// The SDK error number travels in a header, which leaves the body free; ordal() uses that to pass
// on the resource's own error text. The HTTP status defaults to 400 and is given where another one
// fits better.
HttpOutcome fail(const HttpRequest &request, int error, http::status status = http::status::bad_request,
                 std::string body = std::string())
{
    HttpOutcome outcome = makeOutcome(request, status, std::move(body), "application/xml");
    outcome.response.set("X-Ovrin-Error", std::to_string(error));
    return outcome;
}

// The steps are ordered: login mode, digest check, lock, password result, session. Each one
// returns its own refusal, and the device's failure count changes only once a readable, fresh
// digest has been judged and the user is not locked.
HttpOutcome login(DeviceState &device, const HttpRequest &request)
{
    // Kept so a test can see how a client logged in; none counts as mode 0, one that does not read refuses the
    // login before its password is checked.
    long long mode = 0;
    if (!headerNumber(request, "X-Ovrin-Login-Mode", 0, mode, 255))
        return fail(request, OVRIN_ERROR_PARAMETER);
    // Taken once, so that the lock test, the failure note and the new session all work from the
    // same instant.
    const auto now = DeviceState::Clock::now();
    const auto header = request.find(http::field::authorization);
    const std::string authorization = header == request.end()
        ? std::string()
        : std::string(header->value().data(), header->value().size());
    std::string user;
    const DigestAuth::Result result = DigestAuth::check(
        authorization, std::string(request.method_string().data(), request.method_string().size()),
        std::string(request.target().data(), request.target().size()), kRealm, false,
        [&device](const std::string &name, std::string &password) { return device.checkPassword(name, password); },
        user);
    // These results say nothing about the password, so the client gets a challenge and no attempt
    // is counted. This comes before the lock test: a locked user without credentials still sees a
    // plain 401 first.
    if (result == DigestAuth::Result::Missing || result == DigestAuth::Result::Stale
        || result == DigestAuth::Result::Malformed) {
        HttpOutcome outcome = makeOutcome(request, http::status::unauthorized);
        outcome.response.set(http::field::www_authenticate,
                             DigestAuth::challenge(kRealm, result == DigestAuth::Result::Stale));
        return outcome;
    }
    // A locked user is refused whatever the password.
    if (device.locked(now)) {
        HttpOutcome outcome = fail(request, OVRIN_ERROR_USER_LOCKED, http::status::forbidden);
        outcome.response.set("X-Ovrin-Lock-Seconds", std::to_string(device.remainingLockSeconds(now)));
        return outcome;
    }
    if (result != DigestAuth::Result::Ok) {
        // Noted before loginsLeft() is read, so the header already takes this attempt into
        // account.
        device.noteFailedLogin(now);
        HttpOutcome outcome = fail(request, OVRIN_ERROR_WRONG_PASSWORD, http::status::unauthorized);
        outcome.response.set("X-Ovrin-Retry-Left", std::to_string(device.loginsLeft()));
        // A new challenge goes along with the error, so the client can try again at once without
        // asking for one.
        outcome.response.set(http::field::www_authenticate, DigestAuth::challenge(kRealm, false));
        return outcome;
    }
    device.noteGoodLogin();
    const std::string token = device.openSession(user, now);
    // An empty token means that no session could be opened, although the password was right.
    if (token.empty())
        return fail(request, OVRIN_ERROR_MAX_USERS, http::status::service_unavailable);
    // Stored after the session is open, so a refused login leaves the mode of the last successful
    // one in place.
    device.lastLoginMode = static_cast<int>(mode);
    const OVRIN_DEVICEINFO_V40 info = DeviceRecords::loginInfo(device.entry(), device.loginsLeft());
    HttpOutcome outcome = ok(request, DeviceRecords::bytes(info));
    outcome.response.set("X-Ovrin-Session", token);
    return outcome;
}

// The command a configuration request names and the record key of its channel (0 for device records);
// false with the failure reply in `failure` when the request, the command or the channel is refused.
bool resolveCommand(DeviceState &device, const HttpRequest &request, const Query &query, bool forWrite,
                    const CommandSpec *&spec, int &key, HttpOutcome &failure)
{
    // Both parameters are required, even the channel of a device-wide record, where its value is
    // then ignored. The channel may be -1, which the channel test further down accepts or refuses.
    long long command = 0, channel = 0;
    if (!queryNumber(query, "command", command, 0, 0xFFFFFFFFLL)
        || !queryNumber(query, "channel", channel, -1, 65535)) {
        failure = fail(request, OVRIN_ERROR_PARAMETER);
        return false;
    }
    const uint32_t number = static_cast<uint32_t>(command);
    // Reads and writes are looked up under different numbers. For a write, number is the set
    // command, so refuseCommands can block the write of a record while its read still works.
    spec = forWrite ? CommandRegistry::instance().findSet(number) : CommandRegistry::instance().findGet(number);
    if (!spec || device.faults().refuseCommands.count(number) || (spec->supported && !spec->supported(device))) {
        failure = fail(request, OVRIN_ERROR_NOT_SUPPORTED, http::status::not_found);
        return false;
    }
    // Device-wide records share key 0; a channel record replaces it with the channel number.
    key = 0;
    if (spec->scope == Scope::Channel) {
        const int number = static_cast<int>(channel);
        // A command with its own channel test uses that instead of the device's list, so it can
        // accept numbers which device.hasChannel() does not know.
        if (spec->hasChannel ? !spec->hasChannel(device, number) : !device.hasChannel(number)) {
            failure = fail(request, OVRIN_ERROR_CHANNEL);
            return false;
        }
        key = static_cast<int>(channel);
    }
    return true;
}

// Returns the stored record, building it first if there is none. The buffer size is checked before
// that, so a refused read creates nothing.
HttpOutcome getConfig(DeviceState &device, const HttpRequest &request, const Query &query)
{
    const CommandSpec *spec = nullptr;
    int key = 0;
    HttpOutcome failure;
    if (!resolveCommand(device, request, query, false, spec, key, failure))
        return failure;
    long long bufferSize = 0;
    // Without the header the size falls back to spec->size and passes. For a record of 120 bytes,
    // a header of 119 is refused and one of 120 or more is accepted.
    if (!headerNumber(request, "X-Ovrin-Buffer-Size", spec->size, bufferSize) || bufferSize < spec->size)
        return fail(request, OVRIN_ERROR_PARAMETER);
    // The built default is stored, not just sent, so later reads return the same bytes and a later
    // write finds it as the current record.
    if (!device.record(spec->getCommand, key))
        device.setRecord(spec->getCommand, key, spec->build(device, key));
    return ok(request, *device.record(spec->getCommand, key));
}

// Replaces a whole record. The size, the injected faults and the command's own write function are
// all consulted before the new bytes are stored, so a refusal at any of these points skips the
// final setRecord().
HttpOutcome setConfig(DeviceState &device, HttpRequest &request, const Query &query)
{
    const CommandSpec *spec = nullptr;
    int key = 0;
    HttpOutcome failure;
    if (!resolveCommand(device, request, query, true, spec, key, failure))
        return failure;
    // Moved out to avoid copying a large body. From here on the request serves only to build the
    // reply, and its body must not be read again.
    std::string incoming = std::move(request.body());
    // The size has to match exactly; a shorter or longer structure is refused, never padded or
    // cut.
    if (incoming.size() != spec->size)
        return fail(request, OVRIN_ERROR_PARAMETER);
    if (device.faults().failAllWrites || device.faults().failWriteCommands.count(spec->setCommand))
        return fail(request, OVRIN_ERROR_OPERATION_FAILED, http::status::internal_server_error);
    // The write function below is given the current record by dereference, so one must exist even
    // if nobody has read it yet.
    if (!device.record(spec->getCommand, key))
        device.setRecord(spec->getCommand, key, spec->build(device, key));
    if (spec->write) {
        // Sees the current and the incoming bytes side by side. A nonzero result is the SDK error
        // for the client, and the stored record is then not replaced.
        const int error = spec->write(device, key, *device.record(spec->getCommand, key), incoming);
        if (error != 0)
            return fail(request, error);
    }
    // Kept under the get command, not the set command, because that is where getConfig() looks for
    // it.
    device.setRecord(spec->getCommand, key, std::move(incoming));
    return ok(request);
}

// Splits the body into condition and input bytes and reads the caller's output buffer size.
template <typename Call>
bool readConfigBody(const HttpRequest &request, Call &call)
{
    // A missing header counts as 0: no condition, or no room for output. With a condition size of
    // 8 and a body of 72 bytes, the first 8 become the condition and the other 64 the input. A
    // condition larger than the body is refused, which keeps both substr() calls within range.
    long long conditionSize = 0, outSize = 0;
    if (!headerNumber(request, "X-Ovrin-Condition-Size", 0, conditionSize)
        || !headerNumber(request, "X-Ovrin-Buffer-Size", 0, outSize)
        || static_cast<size_t>(conditionSize) > request.body().size())
        return false;
    call.condition = request.body().substr(0, static_cast<size_t>(conditionSize));
    call.input = request.body().substr(static_cast<size_t>(conditionSize));
    // The cast loses nothing, since headerNumber() allows at most 0xFFFFFFFF by default.
    call.outSize = static_cast<uint32_t>(outSize);
    return true;
}

// Handles reads and writes of several items through one handler. The reply body is a list of
// status words followed directly by the output, so the client needs the count it sent to find
// where the output starts.
HttpOutcome deviceConfig(DeviceState &device, const HttpRequest &request, const Query &query)
{
    long long command = 0, count = 0;
    if (!queryNumber(query, "command", command, 0, 0xFFFFFFFFLL) || !queryNumber(query, "count", count, 0, 65536))
        return fail(request, OVRIN_ERROR_PARAMETER);
    const auto direction = query.find("direction");
    DeviceConfigRequest call;
    // Only the exact text "set" makes this a write; a missing or different direction is a read.
    call.get = direction == query.end() || direction->second != "set";
    call.command = static_cast<uint32_t>(command);
    call.count = static_cast<uint32_t>(count);
    if (!readConfigBody(request, call))
        return fail(request, OVRIN_ERROR_PARAMETER);
    const DeviceConfigHandler *handler = CommandRegistry::instance().findDeviceConfig(call.command);
    if (!handler || device.faults().refuseCommands.count(call.command))
        return fail(request, OVRIN_ERROR_NOT_SUPPORTED, http::status::not_found);
    // The write faults are tested for sets only, and before the handler runs, so an injected
    // failure leaves the device as it was.
    if (!call.get && (device.faults().failAllWrites || device.faults().failWriteCommands.count(call.command)))
        return fail(request, OVRIN_ERROR_OPERATION_FAILED, http::status::internal_server_error);
    DeviceConfigReply reply = (*handler)(device, call);
    if (reply.error != 0)
        return fail(request, reply.error);
    // The list has one four-byte word per item and at least one word: a count of 3 gives 12 bytes,
    // a count of 0 gives 4. resize() fills what the handler left out with zeros and cuts what is
    // too much.
    const size_t words = call.count == 0 ? 1 : call.count;
    reply.statusList.resize(words * 4, '\0');
    // The caller's buffer size is held against the output alone; the status words do not count
    // towards it.
    if (reply.output.size() > call.outSize)
        return fail(request, OVRIN_ERROR_BUFFER_TOO_SMALL);
    return ok(request, reply.statusList + reply.output);
}

// Works like deviceConfig() but without a count, a direction or a status list, so the reply body
// is the handler's output and nothing else.
HttpOutcome stdConfig(DeviceState &device, const HttpRequest &request, const Query &query)
{
    long long command = 0;
    if (!queryNumber(query, "command", command, 0, 0xFFFFFFFFLL))
        return fail(request, OVRIN_ERROR_PARAMETER);
    StdConfigRequest call;
    call.command = static_cast<uint32_t>(command);
    if (!readConfigBody(request, call))
        return fail(request, OVRIN_ERROR_PARAMETER);
    const StdConfigHandler *handler = CommandRegistry::instance().findStdConfig(call.command);
    if (!handler || device.faults().refuseCommands.count(call.command))
        return fail(request, OVRIN_ERROR_NOT_SUPPORTED, http::status::not_found);
    const StdConfigReply reply = (*handler)(device, call);
    if (reply.error != 0)
        return fail(request, reply.error);
    if (reply.output.size() > call.outSize)
        return fail(request, OVRIN_ERROR_BUFFER_TOO_SMALL);
    return ok(request, reply.output);
}

// Unpacks a request carried inside the body: a line with method and target, a line break, then the
// inner body. The line must end within the first 8192 bytes, and the method must not be empty.
HttpOutcome ordal(DeviceState &device, const HttpRequest &request)
{
    const std::string &body = request.body();
    const size_t lineEnd = body.find("\r\n");
    if (lineEnd == std::string::npos || lineEnd > 8192)
        return fail(request, OVRIN_ERROR_PARAMETER);
    const std::string line = body.substr(0, lineEnd);
    const size_t blank = line.find(' ');
    if (blank == std::string::npos || blank == 0)
        return fail(request, OVRIN_ERROR_PARAMETER);
    const std::string method = line.substr(0, blank);
    std::string target = line.substr(blank + 1);
    // Trailing blanks are dropped so that they do not become part of the target, which is used for
    // the fault key and for the dispatch.
    while (!target.empty() && target.back() == ' ')
        target.pop_back();
    if (target.compare(0, 7, "/ORDAL/") != 0)
        return fail(request, OVRIN_ERROR_NOT_SUPPORTED, http::status::not_found);
    // The key leaves the query out: "GET /ORDAL/a?b=1" is looked up as "ordal:GET /ORDAL/a", so
    // one injected error covers the resource with any query.
    if (const int injected = TaskFaults::callError(device,
                                                   "ordal:" + method + " " + target.substr(0, target.find('?'))))
        return fail(request, injected);
    // Skips the two bytes of the line break. If nothing follows them, substr() starts at the very
    // end and gives an empty body.
    const ResourceReply reply = OrdalService::dispatch(device, method, target, body.substr(lineEnd + 2));
    // The inner status is translated into an SDK error and the outer one is 400 whatever it was;
    // the inner body goes along for the details.
    if (reply.status != 200)
        return fail(request, OrdalService::sdkErrorOf(reply), http::status::bad_request, reply.body);
    return makeOutcome(request, http::status::ok, reply.body, reply.contentType.c_str());
}

// Keeps a note of the file's name and size, not its contents. The outcome is reported as a state
// in a header of a successful reply; error replies are for calls that are malformed or not
// supported.
HttpOutcome upload(DeviceState &device, HttpRequest &request, const Query &query)
{
    long long type = 0;
    if (!queryNumber(query, "type", type, 0, 0xFFFFFFFFLL))
        return fail(request, OVRIN_ERROR_PARAMETER);
    const auto name = query.find("name");
    long long recordSize = 0;
    // The record is the leading part of the body, so it cannot be larger than the body. This also
    // keeps the subtraction below from wrapping around.
    if (name == query.end() || !headerNumber(request, "X-Ovrin-Record-Size", 0, recordSize)
        || static_cast<size_t>(recordSize) > request.body().size())
        return fail(request, OVRIN_ERROR_PARAMETER);
    if (type != OVRIN_UPLOAD_CONFIG_FILE && type != OVRIN_UPLOAD_CONFIG_FILE_WITH_KEY
        && type != OVRIN_UPLOAD_APP_PACKAGE)
        return fail(request, OVRIN_ERROR_NOT_SUPPORTED, http::status::not_found);
    if (device.faults().refuseCommands.count(static_cast<uint32_t>(type)))
        return fail(request, OVRIN_ERROR_NOT_SUPPORTED, http::status::not_found);
    // An uploadState of 0 in the faults means that none was set, and the upload counts as done.
    int state = device.faults().uploadState ? device.faults().uploadState : OVRIN_UPLOAD_DONE;
    // Comes after the injected state and so overrides it: a key record of the wrong size is a
    // wrong key whatever the faults say.
    if (type == OVRIN_UPLOAD_CONFIG_FILE_WITH_KEY && recordSize != sizeof(OVRIN_CONFIGFILE_KEY))
        state = OVRIN_UPLOAD_WRONG_KEY;
    // Recorded even when the state is a failure. The name is cut to 255 bytes, and the size leaves
    // the record out: a body of 1000 bytes with a record of 100 is noted as 900.
    device.uploads.emplace_back(name->second.substr(0, 255), request.body().size() - static_cast<size_t>(recordSize));
    HttpOutcome outcome = ok(request);
    // A scripted upload reports its steps at each state query.
    std::string id;
    int progress = 0;
    if (TaskFaults::startUpload(device, id, state, progress)) {
        outcome.response.set("X-Ovrin-Upload-Id", id);
        outcome.response.set("X-Ovrin-Upload-Progress", std::to_string(progress));
    } else if (state == OVRIN_UPLOAD_DONE && type != OVRIN_UPLOAD_APP_PACKAGE) {
        // Counted here only for an unscripted configuration file that ended as done; application
        // packages are not imports.
        ++device.configFileImports;
    }
    outcome.response.set("X-Ovrin-Upload-State", std::to_string(state));
    return outcome;
}

HttpOutcome uploadState(DeviceState &device, const HttpRequest &request, const Query &query)
{
    const auto id = query.find("id");
    int state = 0, progress = 0;
    // A missing id is answered like one for which nextUploadStep() has nothing to report: a call
    // out of order.
    if (id == query.end() || !TaskFaults::nextUploadStep(device, id->second, state, progress))
        return fail(request, OVRIN_ERROR_ORDER);
    HttpOutcome outcome = ok(request);
    outcome.response.set("X-Ovrin-Upload-State", std::to_string(state));
    outcome.response.set("X-Ovrin-Upload-Progress", std::to_string(progress));
    return outcome;
}

// An error injected for this call ("reboot", "ptz" or "ptz:<channel>", "config:<command>" or
// "config:<command>:<channel>", ...), 0 when none.
int injectedError(const DeviceState &device, const std::string &path, const Query &query)
{
    // Cuts off the ten characters of "/ovrin/v1/"; the path must start with them, which handle()
    // checks before it calls this.
    const std::string call = path.substr(10);
    if (const int error = TaskFaults::callError(device, call))
        return error;
    const auto channel = query.find("channel");
    const auto command = query.find("command");
    if (command != query.end()) {
        const std::string numbered = call + ":" + command->second;
        if (channel != query.end())
            if (const int error = TaskFaults::callError(device, numbered + ":" + channel->second))
                return error;
        if (const int error = TaskFaults::callError(device, numbered))
            return error;
    }
    // The key uses the channel as written in the query, so "channel=01" looks for "ptz:01" and not
    // "ptz:1".
    return call == "ptz" && channel != query.end() ? TaskFaults::callError(device, "ptz:" + channel->second) : 0;
}

HttpOutcome remoteControl(DeviceState &device, const HttpRequest &request, const Query &query)
{
    long long command = 0;
    if (!queryNumber(query, "command", command, 0, 0xFFFFFFFFLL))
        return fail(request, OVRIN_ERROR_PARAMETER);
    const RemoteControlHandler *handler = CommandRegistry::instance().findRemoteControl(static_cast<uint32_t>(command));
    if (!handler || device.faults().refuseCommands.count(static_cast<uint32_t>(command)))
        return fail(request, OVRIN_ERROR_NOT_SUPPORTED, http::status::not_found);
    // The handler gets the raw body and checks it itself; its nonzero result becomes the SDK
    // error.
    const int error = (*handler)(device, request.body());
    return error ? fail(request, error) : ok(request);
}

// Stands in for actions that have no further effect here: it checks the channel and raises the
// named counter, which shows that the call arrived.
HttpOutcome channelAction(DeviceState &device, const HttpRequest &request, const Query &query, const char *counter)
{
    long long channel = 0;
    if (!queryNumber(query, "channel", channel, -1, 65535))
        return fail(request, OVRIN_ERROR_PARAMETER);
    if (!device.hasChannel(static_cast<int>(channel)))
        return fail(request, OVRIN_ERROR_CHANNEL);
    ++device.counters[counter];
    return ok(request);
}

HttpOutcome firmwareAnswer(const HttpRequest &request, const FirmwareUpgrade::Answer &answer)
{
    // Drop wins over an error, since a dropped connection has no response to put the error in.
    if (answer.drop) {
        HttpOutcome outcome;
        outcome.mode = HttpOutcome::Mode::Drop;
        return outcome;
    }
    if (answer.error)
        return fail(request, answer.error);
    HttpOutcome outcome = ok(request);
    outcome.response.set("X-Ovrin-Upgrade-State", std::to_string(answer.state));
    outcome.response.set("X-Ovrin-Upgrade-Progress", std::to_string(answer.progress));
    return outcome;
}

} // namespace

HttpAdmission SdkService::admit(DeviceState &device, const HttpRequest &head)
{
    HttpAdmission admission;
    const std::string path = pathOf(head);
    // Set before the early return below, so the limit also applies to logins and unknown paths.
    admission.bodyLimit = bodyLimitOf(path);
    std::lock_guard<std::mutex> lock(device.mutex());
    const Faults &faults = device.faults();
    // Offline and silent devices behave as the handler says; logins and unknown paths need no session.
    if (faults.offline || faults.silent || path == "/ovrin/v1/login" || path.compare(0, 10, "/ovrin/v1/") != 0)
        return admission;
    const std::string token = sessionOf(head);
    if (token.empty() || !device.touchSession(token, DeviceState::Clock::now())) {
        admission.refused = true;
        admission.refusal = fail(head, OVRIN_ERROR_NO_USER, http::status::forbidden);
        // Delayed here because handle(), which sets the delay on its own answers, is not what
        // builds this refusal.
        admission.refusal.delayMs = faults.slowMs;
    }
    return admission;
}

HttpOutcome SdkService::handle(DeviceState &device, HttpRequest &request)
{
    std::lock_guard<std::mutex> lock(device.mutex());
    const Faults &faults = device.faults();
    if (faults.offline || FirmwareUpgrade::away(device, DeviceState::Clock::now())) {
        HttpOutcome outcome;
        outcome.mode = HttpOutcome::Mode::Drop;
        return outcome;
    }
    if (faults.silent) {
        HttpOutcome outcome;
        outcome.mode = HttpOutcome::Mode::Silent;
        return outcome;
    }
    // Copied before the call runs, so the answer is delayed by the value in force when the request
    // was taken up, even if the call changes the faults.
    const int delay = faults.slowMs;
    const std::string target(request.target().data(), request.target().size());
    const size_t question = target.find('?');
    const std::string path = target.substr(0, question);
    const Query query = parseQuery(question == std::string::npos ? std::string() : target.substr(question + 1));
    const http::verb method = request.method();

    HttpOutcome outcome;
    // A login with another method than POST drops to the last branch, where it needs a session and
    // ends as not supported.
    if (path == "/ovrin/v1/login" && method == http::verb::post) {
        outcome = login(device, request);
    } else if (path.compare(0, 10, "/ovrin/v1/") != 0) {
        outcome = fail(request, OVRIN_ERROR_NOT_SUPPORTED, http::status::not_found);
    } else {
        const std::string token = sessionOf(request);
        const auto now = DeviceState::Clock::now();
        // Checked again although admit() did so, because the lock was released in between and the
        // session may have ended meanwhile.
        if (token.empty() || !device.touchSession(token, now)) {
            outcome = fail(request, OVRIN_ERROR_NO_USER, http::status::forbidden);
        } else if (path == "/ovrin/v1/logout") {
            // Placed before the injected errors, so a logout cannot be made to fail by them.
            device.closeSession(token);
            outcome = ok(request);
        } else if (const int injected = injectedError(device, path, query)) {
            outcome = fail(request, injected);
        } else if (path == "/ovrin/v1/upload-state") {
            outcome = uploadState(device, request, query);
        } else if (path == "/ovrin/v1/config" && method == http::verb::get) {
            outcome = getConfig(device, request, query);
        } else if (path == "/ovrin/v1/config" && method == http::verb::put) {
            outcome = setConfig(device, request, query);
        } else if (path == "/ovrin/v1/device-config") {
            outcome = deviceConfig(device, request, query);
        } else if (path == "/ovrin/v1/std-config") {
            outcome = stdConfig(device, request, query);
        } else if (path == "/ovrin/v1/ordal") {
            outcome = ordal(device, request);
        } else if (path == "/ovrin/v1/upload") {
            outcome = upload(device, request, query);
        } else if (path == "/ovrin/v1/upgrade" && method == http::verb::post) {
            // Uses the same instant as the session check, so both judge the request by one clock
            // reading.
            outcome = firmwareAnswer(request, FirmwareUpgrade::start(device, query, request.body(), now));
        } else if (path == "/ovrin/v1/upgrade-state") {
            outcome = firmwareAnswer(request, FirmwareUpgrade::state(device, now));
        } else if (path == "/ovrin/v1/config-file") {
            if (faults.failAllWrites) {
                outcome = fail(request, OVRIN_ERROR_OPERATION_FAILED, http::status::internal_server_error);
            } else {
                // Counts the import without looking at the body or the method.
                ++device.configFileImports;
                outcome = ok(request);
            }
        } else if (path == "/ovrin/v1/reboot") {
            ++device.reboots;
            device.closeAllSessions(); // a rebooting device forgets its logins
            FirmwareUpgrade::onReboot(device, now);
            outcome = ok(request);
        } else if (path == "/ovrin/v1/restore") {
            device.restoreDefaults();
            ++device.restores;
            outcome = ok(request);
        } else if (path == "/ovrin/v1/remote-control") {
            outcome = remoteControl(device, request, query);
        } else if (path == "/ovrin/v1/ptz") {
            outcome = channelAction(device, request, query, "ptz");
        } else if (path == "/ovrin/v1/preview") {
            outcome = channelAction(device, request, query, "preview");
        } else if (path == "/ovrin/v1/preview-stop") {
            // Needs neither a channel nor a running preview, and raises no counter.
            outcome = ok(request);
        } else {
            // Also reached by a known path with the wrong method, such as a POST to
            // "/ovrin/v1/config".
            outcome = fail(request, OVRIN_ERROR_NOT_SUPPORTED, http::status::not_found);
        }
    }
    // Applies to errors as well as successes; the offline and silent outcomes returned earlier
    // carry no such delay.
    outcome.delayMs = delay;
    return outcome;
}

} // namespace devsim
