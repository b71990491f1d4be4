/*
 * Lets a fleet file script failures for the batch tasks: errors for named calls, statuses or whole
 * replies for requests, and the course of an upload. The first half checks and registers the four
 * fault members, and the TaskFaults functions look them up on the device when asked. Lookups keep
 * no state except for uploads, whose positions live in the device's counters. An upload has to be
 * opened with startUpload before nextUploadStep can advance it.
 */
#include "TaskFaults.h"

#include "AreaRegistry.h"
#include "DeviceState.h"

namespace devsim {
namespace {

// Zero is refused because callError returns 0 to say that no fault is set.
bool isErrorMap(const Json::Value &value, std::string &error)
{
    if (!value.isObject()) {
        error = "must be an object of call names and SDK error numbers";
        return false;
    }
    for (const std::string &name : value.getMemberNames()) {
        if (!value[name].isInt() || value[name].asInt() <= 0) {
            error = "must give a positive SDK error number for \"" + name + "\"";
            return false;
        }
    }
    return true;
}

bool isStatusMap(const Json::Value &value, std::string &error)
{
    if (!value.isObject()) {
        error = "must be an object of \"METHOD /path\" and status numbers";
        return false;
    }
    for (const std::string &name : value.getMemberNames()) {
        // The range starts at 1 because ordalStatus uses 0 for no fault.
        if (!value[name].isInt() || value[name].asInt() < 1 || value[name].asInt() > 7) {
            error = "must give a status from 1 to 7 for \"" + name + "\"";
            return false;
        }
    }
    return true;
}

// An empty text is allowed: ordalReply signals a match through its return value, not through the
// body.
bool isReplyMap(const Json::Value &value, std::string &error)
{
    if (!value.isObject()) {
        error = "must be an object of \"METHOD /path\" and reply texts";
        return false;
    }
    for (const std::string &name : value.getMemberNames()) {
        if (!value[name].isString()) {
            error = "must give a reply text for \"" + name + "\"";
            return false;
        }
    }
    return true;
}

bool isUploadScript(const Json::Value &value, std::string &error)
{
    // The message is set up front for all the failure paths, so it is filled even when the script
    // is valid; only the return value tells.
    error = "must be a list of [state, progress] pairs with progress 0 to 100";
    if (!value.isArray() || value.empty())
        return false;
    for (const Json::Value &step : value) {
        if (!step.isArray() || step.size() != 2 || !step[0].isInt() || !step[1].isInt() || step[1].asInt() < 0
            || step[1].asInt() > 100)
            return false;
    }
    return true;
}

// These names must match the ones passed to areaFault below.
DEVSIM_REGISTER_FAULT("failCalls", isErrorMap);
DEVSIM_REGISTER_FAULT("ordalStatus", isStatusMap);
DEVSIM_REGISTER_FAULT("ordalReplies", isReplyMap);
DEVSIM_REGISTER_FAULT("uploadScript", isUploadScript);

// An index past the end repeats the last step: with three steps, index 5 becomes 2. The script
// must not be empty, or size() - 1 would wrap around.
void step(const Json::Value &script, int index, int &state, int &progress)
{
    const Json::Value
        &entry = script[std::min<Json::ArrayIndex>(static_cast<Json::ArrayIndex>(index), script.size() - 1)];
    state = entry[0].asInt();
    progress = entry[1].asInt();
}

} // namespace

namespace TaskFaults {

int callError(const DeviceState &device, const std::string &call)
{
    const Json::Value &calls = device.faults().areaFault("failCalls");
    // isObject is tested first because isMember may only be used on an object or null.
    return calls.isObject() && calls.isMember(call) ? calls[call].asInt() : 0;
}

int ordalStatus(const DeviceState &device, const std::string &method, const std::string &path)
{
    const Json::Value &statuses = device.faults().areaFault("ordalStatus");
    // The key is the method, one space and the path, exactly as the fleet file must write it.
    const std::string key = method + " " + path;
    return statuses.isObject() && statuses.isMember(key) ? statuses[key].asInt() : 0;
}

// The body is left alone when no reply is scripted.
bool ordalReply(const DeviceState &device, const std::string &method, const std::string &path, std::string &body)
{
    const Json::Value &replies = device.faults().areaFault("ordalReplies");
    const std::string key = method + " " + path;
    if (!replies.isObject() || !replies.isMember(key) || !replies[key].isString())
        return false;
    body = replies[key].asString();
    return true;
}

bool startUpload(DeviceState &device, std::string &id, int &state, int &progress)
{
    const Json::Value &script = device.faults().areaFault("uploadScript");
    if (!script.isArray() || script.empty())
        return false;
    id = std::to_string(++device.counters["scriptedUploads"]);
    // The position starts at 1 because this call already hands out step 0. For [[2, 0], [2, 50],
    // [1, 100]] it gives 2 and 0, the next call 2 and 50, and all later ones 1 and 100.
    device.counters["upload:" + id] = 1;
    step(script, 0, state, progress);
    return true;
}

bool nextUploadStep(DeviceState &device, const std::string &id, int &state, int &progress)
{
    const Json::Value &script = device.faults().areaFault("uploadScript");
    // find is used so that asking for an unknown id does not create a counter for it.
    const auto position = device.counters.find("upload:" + id);
    if (position == device.counters.end() || !script.isArray() || script.empty())
        return false;
    step(script, position->second++, state, progress);
    return true;
}

} // namespace TaskFaults
} // namespace devsim
