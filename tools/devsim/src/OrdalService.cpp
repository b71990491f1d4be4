/*
 * Turns one device-API request into a reply by trying sources in a fixed order. Injected faults
 * come first, so a faulted request does not reach its handler. Then comes the registered handler,
 * then for GET a document stored on the device, and last an error reply. The paths compared along
 * the way are the registry's form of the path, not the text the client sent. A second function
 * reduces a failed reply to one SDK error code.
 */
#include "OrdalService.h"

#include "DeviceState.h"
#include "areas/tasks/TaskFaults.h"

#include <OvrinErrors.h>

namespace devsim {

ResourceReply OrdalService::dispatch(DeviceState &device, const std::string &method, const std::string &target,
                                     const std::string &body)
{
    ResourceRequest request;
    request.method = method;
    // "/ORDAL/a?x=1" splits into "/ORDAL/a" and "x=1"; without a question mark the whole target is
    // the path and the query is empty.
    const size_t question = target.find('?');
    // Served, stored and named under the resource's own path: no other spelling of it is a document of its own.
    request.path = ResourceRegistry::ordal().resourcePath(method, target.substr(0, question));
    request.query = question == std::string::npos ? std::string() : target.substr(question + 1);
    request.body = body;
    // Every request that may change the device, as it arrives: refused, failed and malformed ones included.
    if (method != "GET")
        ++device.counters[kWritesReceived];

    for (const std::string &prefix : device.faults().refuseResources) {
        // A plain text prefix, applied to reads as well as writes: "/ORDAL/Sys" also refuses
        // "/ORDAL/System". An empty prefix would match every path, so it is skipped.
        if (!prefix.empty() && request.path.compare(0, prefix.size(), prefix) == 0) {
            ResourceReply reply;
            reply.status = 403;
            reply.sdkError = OVRIN_ERROR_NOT_SUPPORTED;
            reply.body = responseStatus(request.path, 4, "Invalid Operation", "notSupport");
            return reply;
        }
    }
    if (method == "PUT" || method == "POST" || method == "DELETE") {
        if (device.faults().failAllWrites) {
            ResourceReply reply;
            reply.status = 500;
            reply.sdkError = OVRIN_ERROR_OPERATION_FAILED;
            reply.body = responseStatus(request.path, 3, "Device Error", "deviceError");
            return reply;
        }
    }
    // Zero means no fault. Other values count from 1 into the texts, so 2 answers "Device Busy",
    // and they must stay within 1 to 7. The handler is skipped even for 1, which answers "OK".
    if (const int status = TaskFaults::ordalStatus(device, method, request.path)) {
        static const char *const texts[] = {"OK",
                                            "Device Busy",
                                            "Device Error",
                                            "Invalid Operation",
                                            "Invalid XML Format",
                                            "Invalid XML Content",
                                            "Reboot Required"};
        ResourceReply reply;
        reply.body = responseStatus(request.path, status, texts[status - 1], status == 1 ? "ok" : "injected");
        return reply;
    }
    ResourceReply reply;
    // A match also fills the request's captures, which the handler receives with it.
    if (const ResourceSpec *spec = ResourceRegistry::ordal().match(method, request.path, request.captures)) {
        reply = spec->handler(device, request);
        // Carried out, then answered with another text.
        std::string body;
        // Only a successful reply has its text replaced; a handler's own failure goes out
        // unchanged.
        if (reply.status == 200 && reply.sdkError == 0 && TaskFaults::ordalReply(device, method, request.path, body))
            reply.body = body;
        return reply;
    }

    // Reached only when no handler matched, so a registered GET hides a stored document at the
    // same path.
    if (method == "GET") {
        if (const std::string *document = device.document(request.path)) {
            reply.body = *document;
            return reply;
        }
    }
    // A path registered under some other method answers 405, an unknown one 404.
    const bool known = ResourceRegistry::ordal().knowsPath(request.path);
    reply.status = known ? 405 : 404;
    reply.body = responseStatus(request.path, 4, "Invalid Operation", known ? "methodNotAllowed" : "notSupport");
    return reply;
}

// An error set by the handler or a fault wins over the HTTP status: a refused resource answers 403
// but carries "not supported", where the status alone would give "not allowed". Call it for failed
// replies only, since a plain 200 falls to the default and reads as a failed operation.
int OrdalService::sdkErrorOf(const ResourceReply &reply)
{
    if (reply.sdkError)
        return reply.sdkError;
    switch (reply.status) {
    case 400:
        return OVRIN_ERROR_PARAMETER;
    case 401:
    case 403:
        return OVRIN_ERROR_NOT_ALLOWED;
    case 404:
    case 405:
        return OVRIN_ERROR_NOT_SUPPORTED;
    default:
        return OVRIN_ERROR_OPERATION_FAILED;
    }
}

} // namespace devsim
