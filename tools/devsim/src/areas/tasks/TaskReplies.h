#ifndef DEVSIM_TASK_REPLIES_H
#define DEVSIM_TASK_REPLIES_H

// The XML side of the device-API resources that the batch tasks use (this area and tasks-network): reading a
// request body, the ResponseStatus replies and the head of a stored document.

#include "Registry.h"

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace devsim {
namespace TaskReplies {

// Parses an XML body into tree; false when it is larger than a parsed body may be, not well-formed, nested too
// deep or has more than one root.
bool parseXml(const std::string &body, boost::property_tree::ptree &tree);
// A ResponseStatus reply with that HTTP status.
ResourceReply statusReply(const std::string &path, int httpStatus, int statusCode, const std::string &text,
                          const std::string &subStatus);
// The answer to a request whose body was refused: 413 when the body is larger than a parsed body may be, else a 400
// with that ResponseStatus.
ResourceReply refusedBody(const ResourceRequest &request, int statusCode, const std::string &text,
                          const std::string &subStatus);
// The ResponseStatus "OK" of a request carried out.
ResourceReply accepted(const std::string &path);
// A switch element reads "true" or "false".
bool isSwitchText(const std::string &text);
// The XML declaration and the opening tag of a document with that root, in the device-API namespace.
std::string documentHead(const std::string &root);

} // namespace TaskReplies
} // namespace devsim

#endif
