#include "WebService.h"

#include "DeviceState.h"
#include "DigestAuth.h"
#include "OrdalService.h"
#include "Registry.h"

namespace devsim {

namespace {

const char *const kRealm = "device-web";

HttpOutcome fromReply(const HttpRequest &request, const ResourceReply &reply)
{
    return makeOutcome(request, static_cast<http::status>(reply.status), reply.body, reply.contentType.c_str());
}

HttpOutcome unauthorized(const HttpRequest &request, const std::string &path, bool stale)
{
    HttpOutcome outcome = makeOutcome(request, http::status::unauthorized,
                                      responseStatus(path, 4, "Invalid Operation", "unauthorized"),
                                      "application/xml");
    outcome.response.set(http::field::www_authenticate, DigestAuth::challenge(kRealm, stale));
    return outcome;
}

} // namespace

HttpOutcome WebService::handle(DeviceState &device, HttpRequest &request)
{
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

    if (path.compare(0, 7, "/ORDAL/") == 0) {
        const auto header = request.find(http::field::authorization);
        const std::string authorization = header == request.end()
                                              ? std::string()
                                              : std::string(header->value().data(), header->value().size());
        std::string user;
        const auto now = DeviceState::Clock::now();
        const DigestAuth::Result result = DigestAuth::check(
            authorization, method, target, kRealm, true,
            [&device](const std::string &name, std::string &password) { return device.checkPassword(name, password); },
            user);
        if (result == DigestAuth::Result::Ok && !device.locked(now)) {
            device.noteGoodLogin();
            outcome = fromReply(request, OrdalService::dispatch(device, method, target, request.body()));
        } else {
            if (result == DigestAuth::Result::WrongPassword || result == DigestAuth::Result::UnknownUser)
                device.noteFailedLogin(now);
            outcome = unauthorized(request, path, result == DigestAuth::Result::Stale);
        }
    } else {
        ResourceRequest call;
        call.method = method;
        call.path = path;
        call.query = path.size() < target.size() ? target.substr(path.size() + 1) : std::string();
        call.body = request.body();
        if (const ResourceSpec *spec = ResourceRegistry::web().match(method, path, call.captures))
            outcome = fromReply(request, spec->handler(device, call));
        else
            outcome = makeOutcome(request, http::status::not_found, "Not Found\n");
    }
    outcome.delayMs = faults.slowMs;
    return outcome;
}

} // namespace devsim
