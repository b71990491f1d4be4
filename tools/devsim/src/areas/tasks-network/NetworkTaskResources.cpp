// Device-API resources of the network and channel batch tasks: platform access (Parlo), the self-signed
// certificate, the text overlays of each channel, the security token and the licence-plate list.

#include "DeviceState.h"
#include "QueryString.h"
#include "Registry.h"
#include "areas/tasks/TaskReplies.h"

#include <boost/property_tree/ptree.hpp>

#include <json/json.h>

namespace devsim {
namespace {

namespace pt = boost::property_tree;

// A name without its namespace prefix: the device takes its own namespace under any prefix.
std::string localName(const std::string &name)
{
    // Cuts at the first colon, so "ns:Parlo" gives "Parlo" and a name without a colon comes back
    // whole.
    const size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The first child of that local name, or none.
const pt::ptree *child(const pt::ptree &tree, const std::string &name)
{
    // The result points into the given tree and must not outlive it. Later children of the same
    // name are never seen.
    for (const auto &entry : tree) {
        if (localName(entry.first) == name)
            return &entry.second;
    }
    return nullptr;
}
using TaskReplies::accepted;
using TaskReplies::isSwitchText;
using TaskReplies::parseXml;
using TaskReplies::refusedBody;
using TaskReplies::statusReply;

// Each path doubles as the key of the stored document. The GET and PUT handlers for Parlo meet
// through the first, and the token request and the plate upload through the second.
const char *const kParloPath = "/ORDAL/System/Network/Parlo";
const char *const kTokenPath = "/ORDAL/Security/token";

// Platform access: off, server 0.0.0.0:7660, no device ID or key.
std::string defaultParlo()
{
    // This text is what a GET returns until a PUT replaces it.
    return TaskReplies::documentHead("Parlo")
        + "<enabled>false</enabled>\n<addressingFormatType>ipaddress</addressingFormatType>\n"
          "<ipAddress>0.0.0.0</ipAddress>\n<portNo>7660</portNo>\n<deviceID></deviceID>\n<key></key>\n"
          "<registerStatus>false</registerStatus>\n</Parlo>\n";
}

DEVSIM_REGISTER_ORDAL("GET", kParloPath, [](DeviceState &device, const ResourceRequest &) {
    // The default is stored on first read, so the dereference below always finds a document and
    // later reads return the same text.
    if (!device.document(kParloPath))
        device.setDocument(kParloPath, defaultParlo());
    ResourceReply reply;
    reply.body = *device.document(kParloPath);
    return reply;
});

// The device takes a Parlo document (its namespace under any prefix) whose switch reads "true" or "false" and whose
// port is 1 to 65535.
DEVSIM_REGISTER_ORDAL("PUT", kParloPath, [](DeviceState &device, const ResourceRequest &request) {
    pt::ptree tree;
    // The order matters: the root element is looked at only once parsing has succeeded.
    if (!parseXml(request.body, tree) || localName(tree.front().first) != "Parlo")
        return refusedBody(request, 5, "Invalid XML Format", "badXmlFormat");
    const pt::ptree &root = tree.front().second;
    const pt::ptree *enabled = child(root, "enabled");
    const pt::ptree *portNo = child(root, "portNo");
    // A missing port and one that is not a number both become -1, so the single range check below
    // refuses them along with 0 and 70000.
    const int port = portNo ? portNo->get_value<int>(-1) : -1;
    if (!enabled || !isSwitchText(enabled->data()) || port < 1 || port > 65535)
        return statusReply(request.path, 400, 6, "Invalid XML Content", "badParameters");
    // The body is stored as received, prefix included, and not merged with the defaults: an
    // element the writer left out is also absent from the next GET. Refused requests return before
    // this point and change neither the document nor the counter.
    device.setDocument(kParloPath, request.body);
    ++device.counters["parloWrites"];
    return accepted(request.path);
});

DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/Security/deviceCertificate/selfSignCert",
                      [](DeviceState &device, const ResourceRequest &) {
                          ResourceReply reply;
                          reply.contentType = "application/x-pem-file";
                          // The text is built afresh for each request and nothing is stored. The
                          // serial number makes the replies of devices with different serials
                          // differ.
                          reply.body = "-----BEGIN CERTIFICATE-----\nMIIBsjCCAVigAwIBAgIU" + device.entry().serial
                              + "\n-----END CERTIFICATE-----\n";
                          return reply;
                      });

// Text overlays of one channel: one line showing the channel name, the date overlay beside the list.
std::string defaultOverlays(int channel)
{
    // Channel 3, for example, shows "Camera 3". Since the date overlay sits outside
    // TextOverlayList, the PUT handler does not count it towards its limit of eight.
    return TaskReplies::documentHead("VideoOverlay")
        + "<normalizedScreenSize>\n<normalizedScreenWidth>704</normalizedScreenWidth>\n"
          "<normalizedScreenHeight>576</normalizedScreenHeight>\n</normalizedScreenSize>\n"
          "<TextOverlayList size=\"8\">\n<TextOverlay>\n<id>1</id>\n<enabled>true</enabled>\n"
          "<positionX>16</positionX>\n<positionY>16</positionY>\n<displayText>Camera "
        + std::to_string(channel)
        + "</displayText>\n</TextOverlay>\n</TextOverlayList>\n"
          "<DateTimeOverlay>\n<enabled>true</enabled>\n<positionX>0</positionX>\n<positionY>544</positionY>\n"
          "</DateTimeOverlay>\n</VideoOverlay>\n";
}

std::string overlaysPath(int channel)
{
    // The key is built from the parsed number and not from the request path, so GET and PUT reach
    // the same document however the request spelled the channel.
    return "/ORDAL/System/Video/inputs/channels/" + std::to_string(channel) + "/overlays";
}

// The channel a request names; 0 when the segment is no channel number or the device has no such channel.
int channelOf(const DeviceState &device, const ResourceRequest &request)
{
    // A request without captures is treated like one with a bad number. Accepted numbers start at
    // 1, which leaves 0 free to mean that there is no channel.
    const std::optional<long long> channel = request.captures.empty() ? std::nullopt
                                                                      : readNumber(request.captures[0], 1, kMaxChannel);
    return channel && device.hasChannel(static_cast<int>(*channel)) ? static_cast<int>(*channel) : 0;
}

DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/System/Video/inputs/channels/*/overlays",
                      [](DeviceState &device, const ResourceRequest &request) {
                          const int channel = channelOf(device, request);
                          if (!channel)
                              return statusReply(request.path, 404, 4, "Invalid Operation", "invalidChannel");
                          // As with Parlo, the first read stores the default, here separately for
                          // each channel.
                          if (!device.document(overlaysPath(channel)))
                              device.setDocument(overlaysPath(channel), defaultOverlays(channel));
                          ResourceReply reply;
                          reply.body = *device.document(overlaysPath(channel));
                          return reply;
                      });

// At most eight text overlays, each switched "true" or "false".
DEVSIM_REGISTER_ORDAL("PUT", "/ORDAL/System/Video/inputs/channels/*/overlays",
                      [](DeviceState &device, const ResourceRequest &request) {
                          // The channel is checked before the body, so an unknown channel gets 404
                          // even when the XML is malformed too.
                          const int channel = channelOf(device, request);
                          if (!channel)
                              return statusReply(request.path, 404, 4, "Invalid Operation", "invalidChannel");
                          pt::ptree tree;
                          if (!parseXml(request.body, tree) || localName(tree.front().first) != "VideoOverlay")
                              return refusedBody(request, 5, "Invalid XML Format", "badXmlFormat");
                          const pt::ptree *list = child(tree.front().second, "TextOverlayList");
                          if (!list)
                              return statusReply(request.path, 400, 6, "Invalid XML Content", "badParameters");
                          int overlays = 0;
                          // Children with other names are skipped without counting, and a list
                          // with no overlays at all is accepted.
                          for (const auto &overlay : *list) {
                              if (localName(overlay.first) != "TextOverlay")
                                  continue;
                              const pt::ptree *enabled = child(overlay.second, "enabled");
                              // The count goes up before the comparison, so the eighth overlay
                              // passes (8 > 8 is false) and the ninth is refused. A missing switch
                              // is refused like a wrong one.
                              if (++overlays > 8 || !enabled || !isSwitchText(enabled->data()))
                                  return statusReply(request.path, 400, 6, "Invalid XML Content", "badParameters");
                          }
                          // Reached only after every overlay has passed, so a refused request
                          // leaves the earlier document whole.
                          device.setDocument(overlaysPath(channel), request.body);
                          ++device.counters["overlayWrites"];
                          return accepted(request.path);
                      });

// A new token for each request; the licence-plate upload must carry the last one.
DEVSIM_REGISTER_ORDAL("GET", kTokenPath, [](DeviceState &device, const ResourceRequest &request) {
    // The whole query string is compared, so an additional parameter is refused as well.
    if (request.query != "format=json")
        return statusReply(request.path, 400, 6, "Invalid XML Content", "badParameters");
    const std::string token = randomHex(16);
    // Storing the token overwrites the previous one, which stops matching in the upload handler
    // from then on. The token belongs to the device, not to a channel or a client.
    device.setDocument(kTokenPath, token);
    ResourceReply reply;
    reply.contentType = "application/json";
    Json::Value root;
    root["Token"]["value"] = token;
    reply.body = Json::writeString(Json::StreamWriterBuilder(), root);
    return reply;
});

DEVSIM_REGISTER_ORDAL("PUT", "/ORDAL/Traffic/channels/*/licensePlateAuditData",
                      [](DeviceState &device, const ResourceRequest &request) {
                          // The token is tested before the channel and the body, so a request
                          // wrong in several ways gets 403. The pointer is null until a token has
                          // been requested, and then every upload is refused.
                          const std::string *token = device.document(kTokenPath);
                          if (!token || token->empty() || request.query != "token=" + *token)
                              return statusReply(request.path, 403, 4, "Invalid Operation", "invalidToken");
                          const int channel = channelOf(device, request);
                          if (!channel)
                              return statusReply(request.path, 404, 4, "Invalid Operation", "invalidChannel");
                          // The list is only required to be non-empty; its content is stored
                          // without being parsed.
                          if (request.body.empty())
                              return statusReply(request.path, 400, 6, "Invalid Content", "badParameters");
                          // The parsed channel number goes into the key, which gives each channel
                          // its own list. A later upload replaces the earlier one.
                          device.setDocument("/ORDAL/Traffic/channels/" + std::to_string(channel)
                                                 + "/licensePlateAuditData",
                                             request.body);
                          ++device.counters["plateListUploads"];
                          return accepted(request.path);
                      });

} // namespace
} // namespace devsim
