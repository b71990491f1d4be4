/*
 * Turns request bodies into trees and outcomes into ResponseStatus replies for the device-API
 * handlers. A handler parses first, answers a failed parse through refusedBody and otherwise ends
 * in statusReply or accepted; no state is kept between calls.
 */
#include "TaskReplies.h"

#include "BoundedXml.h"

namespace devsim {
namespace TaskReplies {

namespace pt = boost::property_tree;

bool parseXml(const std::string &body, pt::ptree &tree)
{
    // The size counts top-level entries, so callers may use tree.front() only after this returned
    // true.
    return BoundedXml::read(body, tree) && tree.size() == 1;
}

ResourceReply statusReply(const std::string &path, int httpStatus, int statusCode, const std::string &text,
                          const std::string &subStatus)
{
    ResourceReply reply;
    reply.status = httpStatus;
    reply.body = responseStatus(path, statusCode, text, subStatus);
    return reply;
}

ResourceReply refusedBody(const ResourceRequest &request, int statusCode, const std::string &text,
                          const std::string &subStatus)
{
    // parseXml reports just false, so an oversized body has to be recognised again here.
    if (request.body.size() > BoundedXml::kMaxBytes)
        return statusReply(request.path, 413, statusCode, text, "documentTooLarge");
    return statusReply(request.path, 400, statusCode, text, subStatus);
}

ResourceReply accepted(const std::string &path)
{
    return statusReply(path, 200, 1, "OK", "ok");
}

bool isSwitchText(const std::string &text)
{
    return text == "true" || text == "false";
}

std::string documentHead(const std::string &root)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + " version=\"2.0\" xmlns=\""
        + kOrdalNamespace + "\">\n";
}

} // namespace TaskReplies
} // namespace devsim
