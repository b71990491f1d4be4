/*
 * Answers a device's web requests in two steps: admit() decides from the request head how large
 * the body may be and who is asking, and handle() later produces the reply. Paths under /ORDAL/
 * need a digest login and go to OrdalService, while other paths go to the web resource registry
 * without one. The user name in the admission carries the login from one step to the next. Each
 * step takes the device's mutex afresh, so the faults may change in between and are tested in
 * both.
 */
#include "WebService.h"

#include "DeviceState.h"
#include "DigestAuth.h"
#include "OrdalService.h"
#include "Registry.h"

namespace devsim {

namespace {

// Used for both the challenge and the check. The realm is part of the digest a client computes, so
// the two must agree or a correct password would fail.
const char *const kRealm = "device-web";
constexpr size_t kApiBodyLimit = 32u * 1024u * 1024u;
constexpr size_t kFileBodyLimit = 64u * 1024u; // the web files take no uploads

std::string pathOf(const HttpRequest &request)
{
    const std::string target(request.target().data(), request.target().size());
    return target.substr(0, target.find('?'));
}

// The closing slash is part of the match and case counts, so "/ORDAL" alone is treated as a web
// file.
bool isApi(const std::string &path)
{
    return path.compare(0, 7, "/ORDAL/") == 0;
}

HttpOutcome fromReply(const HttpRequest &request, const ResourceReply &reply)
{
    return makeOutcome(request, static_cast<http::status>(reply.status), reply.body, reply.contentType.c_str());
}

HttpOutcome unauthorized(const HttpRequest &request, const std::string &path, bool stale)
{
    HttpOutcome outcome = makeOutcome(request, http::status::unauthorized,
                                      responseStatus(path, 4, "Invalid Operation", "unauthorized"), "application/xml");
    outcome.response.set(http::field::www_authenticate, DigestAuth::challenge(kRealm, stale));
    return outcome;
}

} // namespace

HttpAdmission WebService::admit(DeviceState &device, const HttpRequest &head)
{
    HttpAdmission admission;
    const std::string path = pathOf(head);
    admission.bodyLimit = isApi(path) ? kApiBodyLimit : kFileBodyLimit;
    std::vector<std::string> captures;
    const std::string method(head.method_string().data(), head.method_string().size());
    const ResourceSpec *spec = (isApi(path) ? ResourceRegistry::ordal() : ResourceRegistry::web())
                                   .match(method, path, captures);
    // A resource's own limit replaces the default for its kind of path; zero means it sets none.
    if (spec && spec->bodyLimit)
        admission.bodyLimit = spec->bodyLimit;
    std::lock_guard<std::mutex> lock(device.mutex());
    const Faults &faults = device.faults();
    // No login is checked or counted in these cases. The user stays empty, and handle() acts on
    // the fault or serves the web file.
    if (faults.offline || faults.silent || !isApi(path))
        return admission;
    const auto header = head.find(http::field::authorization);
    const std::string authorization = header == head.end()
        ? std::string()
        : std::string(header->value().data(), header->value().size());
    const std::string target(head.target().data(), head.target().size());
    std::string user;
    const auto now = DeviceState::Clock::now();
    const DigestAuth::Result result = DigestAuth::check(
        authorization, method, target, kRealm, true,
        [&device](const std::string &name, std::string &password) { return device.checkPassword(name, password); },
        user);
    // A correct password is still refused while the device is locked, and does not count as a
    // failed login.
    if (result == DigestAuth::Result::Ok && !device.locked(now)) {
        device.noteGoodLogin();
        admission.user = user;
        return admission;
    }
    // Only a wrong password or an unknown user counts towards a lock. A missing header or a stale
    // nonce is just challenged again; stale tells the client to retry with the new nonce without
    // asking for the password.
    if (result == DigestAuth::Result::WrongPassword || result == DigestAuth::Result::UnknownUser)
        device.noteFailedLogin(now);
    admission.refused = true;
    admission.refusal = unauthorized(head, path, result == DigestAuth::Result::Stale);
    admission.refusal.delayMs = faults.slowMs;
    return admission;
}

HttpOutcome WebService::handle(DeviceState &device, HttpRequest &request, const HttpAdmission &admission)
{
    // Held until the reply is built, so resource handlers run under it and must not lock it again.
    std::lock_guard<std::mutex> lock(device.mutex());
    const Faults &faults = device.faults();
    HttpOutcome outcome;
    if (faults.offline) {
        outcome.mode = HttpOutcome::Mode::Drop;
        return outcome;
    }
    if (faults.silent) {
        outcome.mode = HttpOutcome::Mode::Silent;
        return outcome;
    }
    const std::string target(request.target().data(), request.target().size());
    const std::string path = target.substr(0, target.find('?'));
    const std::string method(request.method_string().data(), request.method_string().size());

    if (isApi(path)) {
        // Admitted while the device was offline or silent: authenticate again on the next request.
        if (admission.user.empty())
            outcome = unauthorized(request, path, false);
        else
            outcome = fromReply(request, OrdalService::dispatch(device, method, target, request.body()));
    } else {
        ResourceRequest call;
        call.method = method;
        call.path = path;
        // For "/a?x=1" the path has 2 characters, so the query starts at 3 and is "x=1". Without a
        // question mark both lengths are equal and the query is empty.
        call.query = path.size() < target.size() ? target.substr(path.size() + 1) : std::string();
        call.body = request.body();
        if (const ResourceSpec *spec = ResourceRegistry::web().match(method, path, call.captures))
            outcome = fromReply(request, spec->handler(device, call));
        else
            outcome = makeOutcome(request, http::status::not_found, "Not Found\n");
    }
    // Applies to errors and refusals too, but not to the offline and silent outcomes returned
    // above.
    outcome.delayMs = faults.slowMs;
    return outcome;
}

} // namespace devsim
