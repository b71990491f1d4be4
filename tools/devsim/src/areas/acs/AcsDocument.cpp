/*
 * Serves the device-API documents that access controllers and intercom units keep. The first GET
 * of a path builds the default and stores it in the device under that path, later GETs return the
 * stored text, and an accepted PUT replaces it whole. Path patterns come in through
 * registerStoredDocument, which wraps the build, supported and check callbacks in one GET and one
 * PUT handler. Both handlers test the device family before the request itself, and the faults
 * touch reads alone. Door and card-reader limits are read from fleet members that fall back to 1.
 */
#include "AcsDocument.h"

#include "AreaRegistry.h"
#include "BoundedXml.h"
#include "DeviceState.h"

#include <BoundedJson.h>
#include <OvrinErrors.h>

#include <boost/property_tree/xml_parser.hpp>
#include <json/json.h>

#include <memory>
#include <sstream>

namespace devsim {

namespace acs {

// These pointers are constant-initialized, so registrations that run during static initialization
// in other source files can already use them.
const char *const kDoorsMember = "doors";
const char *const kCardReaderMinMember = "cardReaderMin";
const char *const kCardReaderMaxMember = "cardReaderMax";
const char *const kFailReadsFault = "failReads";
const char *const kMalformedFault = "malformedReplies";
const char *const kWritesCounter = "acsDocumentWrites";

namespace {

// Compares plain text from the start of the path, not whole segments: "/ORDAL/Image" names
// "/ORDAL/Image/channels/1" and would name "/ORDAL/Images" too.
bool nameListed(const Json::Value &prefixes, const std::string &path)
{
    for (const Json::Value &prefix : prefixes) {
        const std::string text = prefix.asString();
        // An empty entry has to be skipped, because comparing zero characters succeeds for every
        // path.
        if (!text.empty() && path.compare(0, text.size(), text) == 0)
            return true;
    }
    return false;
}

// An absent member is null and yields the fallback. asInt throws for text or for a number outside
// int, so the checks registered at the end of this file must keep their ranges within int.
int memberOr(const DeviceState &device, const char *name, int fallback)
{
    const Json::Value &value = device.entry().areaMember(name);
    return value.isNull() ? fallback : value.asInt();
}

} // namespace

bool isAccessController(const DeviceState &device)
{
    return device.entry().kind == "accessController";
}

bool isIntercom(const DeviceState &device)
{
    const std::string &kind = device.entry().kind;
    return kind == "doorStation" || kind == "indoorStation" || kind == "masterStation";
}

bool isAcsOrIntercom(const DeviceState &device)
{
    return isAccessController(device) || isIntercom(device);
}

// The registered range starts at 0, so a controller may be set up with no doors; the door records
// then accept no door number.
int doorCount(const DeviceState &device)
{
    return memberOr(device, kDoorsMember, 1);
}

// The value comes back as configured and may be zero or negative. Callers that need a real reader
// number must raise it to 1 themselves, as hasCardReader does.
int cardReaderMin(const DeviceState &device)
{
    return memberOr(device, kCardReaderMinMember, 1);
}

int cardReaderMax(const DeviceState &device)
{
    return memberOr(device, kCardReaderMaxMember, 1);
}

// Works on a copy of the tree, so the caller's content stays as it was. The root name is used as a
// property-tree path, where a dot would split it into nested elements.
std::string xmlDocument(const std::string &root, const boost::property_tree::ptree &content)
{
    boost::property_tree::ptree document;
    boost::property_tree::ptree &top = document.add_child(root, content);
    // For content without attributes of its own, this put appends the attribute node behind the
    // copied elements, which is why the sort below is needed.
    top.put("<xmlattr>.version", "2.0");
    top.put("<xmlattr>.xmlns", kOrdalNamespace);
    // Attributes first, as a device writes them.
    top.sort([](const boost::property_tree::ptree::value_type &a, const boost::property_tree::ptree::value_type &b) {
        // Only the attribute node ranks before the others; two ordinary elements compare as equal,
        // so the sort has no reason to reorder them.
        return a.first == "<xmlattr>" && b.first != "<xmlattr>";
    });
    std::ostringstream out;
    boost::property_tree::write_xml(out, document, boost::property_tree::xml_writer_make_settings<std::string>(' ', 2));
    return out.str();
}

std::string jsonDocument(const Json::Value &content)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    return Json::writeString(writer, content);
}

bool parsesAs(bool json, const std::string &body)
{
    if (json) {
        Json::Value root;
        return BoundedJson::parse(body, root) && root.isObject();
    }
    boost::property_tree::ptree tree;
    if (!BoundedXml::read(body, tree, boost::property_tree::xml_parser::no_comments))
        return false;
    // The parsed tree holds one child per top-level element. An empty tree counts 0 and two
    // sibling roots count 2, and both are refused.
    int elements = 0;
    for (const auto &child : tree)
        elements += child.first != "<xmlcomment>" ? 1 : 0;
    return elements == 1;
}

// Leaves the reply untouched when no fault applies, so the caller can go on filling it. A path
// named by both faults gets the 500, as that list is tested first.
bool readFault(const DeviceState &device, const std::string &path, ResourceReply &reply)
{
    if (nameListed(device.faults().areaFault(kFailReadsFault), path)) {
        reply.status = 500;
        reply.sdkError = OVRIN_ERROR_OPERATION_FAILED;
        reply.body = responseStatus(path, 3, "Device Error", "deviceError");
        return true;
    }
    if (nameListed(device.faults().areaFault(kMalformedFault), path)) {
        // The status is not set here, so the unparsable body goes out under the reply's default
        // status and the client has to notice it from the content.
        reply.contentType = "text/plain";
        reply.body = "<<< not a document {";
        return true;
    }
    return false;
}

// An empty supported callback admits every device and an empty check accepts every request. The
// build callback is required, since the first read of a path calls it.
void registerStoredDocument(const std::string &pattern, bool json,
                            std::function<std::string(const DeviceState &, const ResourceRequest &)> build,
                            std::function<bool(const DeviceState &)> supported,
                            std::function<int(const DeviceState &, const ResourceRequest &)> check, SourcePlace where)
{
    const std::string contentType = json ? "application/json" : "application/xml";
    // Captures by value: the handlers are kept by the registry and run long after these parameters
    // are gone.
    ResourceHandler get = [=](DeviceState &device, const ResourceRequest &request) {
        ResourceReply reply;
        reply.contentType = contentType;
        if (supported && !supported(device)) {
            reply.status = 404;
            reply.body = responseStatus(request.path, 4, "Invalid Operation", "notSupport");
            return reply;
        }
        // The non-zero result of the check becomes the HTTP status as it is; the body reports
        // badParameters whatever the status.
        if (const int refused = check ? check(device, request) : 0) {
            reply.status = refused;
            reply.body = responseStatus(request.path, 4, "Invalid Operation", "badParameters");
            return reply;
        }
        // Placed after both refusals, so a fault shows only on paths the device would serve, and
        // before the build, so a failed first read stores nothing.
        if (readFault(device, request.path, reply))
            return reply;
        // The key is the requested path, not the pattern, so under a wildcard each concrete path
        // gets its own document.
        if (!device.document(request.path))
            device.setDocument(request.path, build(device, request));
        reply.body = *device.document(request.path);
        return reply;
    };
    ResourceHandler put = [=](DeviceState &device, const ResourceRequest &request) {
        ResourceReply reply;
        // Counted before any test, so refused writes are included in the counter.
        ++device.counters[kWritesCounter];
        if (supported && !supported(device)) {
            reply.status = 404;
            reply.body = responseStatus(request.path, 4, "Invalid Operation", "notSupport");
            return reply;
        }
        if (const int refused = check ? check(device, request) : 0) {
            reply.status = refused;
            reply.body = responseStatus(request.path, 4, "Invalid Operation", "badParameters");
            return reply;
        }
        // Parsed bodies share one size bound; a larger one is refused before any parser sees it.
        if (request.body.size() > BoundedXml::kMaxBytes) {
            reply.status = 413;
            reply.body = responseStatus(request.path, 5, json ? "Invalid JSON Format" : "Invalid XML Format",
                                        "documentTooLarge");
            return reply;
        }
        // An empty or broken document would wipe the setting: refused as a device does.
        if (!parsesAs(json, request.body)) {
            reply.status = 400;
            reply.body = responseStatus(request.path, 5, json ? "Invalid JSON Format" : "Invalid XML Format",
                                        "badFormat");
            return reply;
        }
        // The text replaces the old document without merging: elements left out of the PUT are
        // gone from the next GET. No earlier GET is needed.
        device.setDocument(request.path, request.body);
        reply.body = responseStatus(request.path, 1, "OK", "ok");
        return reply;
    };
    ResourceRegistry::ordal().add(ResourceSpec{"GET", pattern, get}, where);
    ResourceRegistry::ordal().add(ResourceSpec{"PUT", pattern, put}, where);
}

} // namespace acs

} // namespace devsim

DEVSIM_REGISTER_FLEET_MEMBER(devsim::acs::kDoorsMember, devsim::jsonIsInt(0, 1000000));
// The lower bound lets a device report a first reader below 1, and the upper bound is the largest
// 32-bit int, which memberOr can still return.
DEVSIM_REGISTER_FLEET_MEMBER(devsim::acs::kCardReaderMinMember, devsim::jsonIsInt(-1000000, 2147483647));
DEVSIM_REGISTER_FLEET_MEMBER(devsim::acs::kCardReaderMaxMember, devsim::jsonIsInt(-1000000, 2147483647));
// A list of texts is required because nameListed converts each entry to a string.
DEVSIM_REGISTER_FAULT(devsim::acs::kFailReadsFault, devsim::jsonIsTextList());
DEVSIM_REGISTER_FAULT(devsim::acs::kMalformedFault, devsim::jsonIsTextList());
