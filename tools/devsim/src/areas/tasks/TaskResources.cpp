// What the device-control tasks ask of a device besides stored records: the network-integration document, ONVIF
// users, the basic factory reset and the firmware code of the standard configuration.

#include "DeviceRecords.h"
#include "DeviceState.h"
#include "Registry.h"
#include "TaskReplies.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cstring>
#include <sstream>

namespace devsim {
namespace {

namespace pt = boost::property_tree;
using TaskReplies::accepted;
using TaskReplies::isSwitchText;
using TaskReplies::parseXml;
using TaskReplies::refusedBody;
using TaskReplies::statusReply;

// Each path is both the address requests are matched on and the key of the stored document, so
// changing one moves both.
const char *const kIntegratePath = "/ORDAL/System/Network/Integrate";
const char *const kUsersPath = "/ORDAL/Security/ONVIF/users";

std::string defaultIntegrate(const DeviceState &)
{
    return TaskReplies::documentHead("Integrate")
        + "<CGI>\n<enable>false</enable>\n<certificateType>digest</certificateType>\n</CGI>\n"
          "<ONVIF>\n<enable>false</enable>\n<certificateType>digest</certificateType>\n</ONVIF>\n"
          "<SNMP>\n<enable>false</enable>\n</SNMP>\n</Integrate>\n";
}

DEVSIM_REGISTER_ORDAL("GET", kIntegratePath, [](DeviceState &device, const ResourceRequest &) {
    // The first read stores the default document, so the dereference below finds one and later
    // reads start from the stored text.
    if (!device.document(kIntegratePath))
        device.setDocument(kIntegratePath, defaultIntegrate(device));
    ResourceReply reply;
    reply.body = *device.document(kIntegratePath);
    return reply;
});

// The device takes the document as sent; switches must read "true" or "false".
DEVSIM_REGISTER_ORDAL("PUT", kIntegratePath, [](DeviceState &device, const ResourceRequest &request) {
    pt::ptree tree;
    // parseXml has to run first: tree.front() is valid only once it has returned true.
    if (!parseXml(request.body, tree) || tree.front().first != "Integrate")
        return refusedBody(request, 5, "Invalid XML Format", "badXmlFormat");
    const pt::ptree &root = tree.front().second;
    for (const char *block : {"CGI", "ONVIF"}) {
        const auto child = root.get_child_optional(block);
        // A missing block is accepted, but a block without enable reads as an empty string and is
        // refused: an empty CGI block gives 400 with status code 6.
        if (child && !isSwitchText(child->get<std::string>("enable", "")))
            return statusReply(request.path, 400, 6, "Invalid XML Content", "badParameters");
    }
    // The raw body replaces the whole document without merging, so a block left out of the request
    // is also gone from the next read.
    device.setDocument(kIntegratePath, request.body);
    ++device.counters["integrateWrites"];
    return accepted(request.path);
});

// Adds an ONVIF user; the device keeps names and types (never the password) in its user list.
DEVSIM_REGISTER_ORDAL("POST", kUsersPath, [](DeviceState &device, const ResourceRequest &request) {
    pt::ptree tree;
    // One User, alone or as the single entry of a UserList (as the HTTP configuration sends it).
    if (!parseXml(request.body, tree) || (tree.front().first != "User" && tree.front().first != "UserList"))
        return refusedBody(request, 5, "Invalid XML Format", "badXmlFormat");
    // Both accepted shapes are brought to one form here, a tree whose single root is User, so the
    // code below reads them alike.
    if (tree.front().first == "UserList") {
        const auto entry = tree.front().second.get_child_optional("User");
        if (!entry)
            return statusReply(request.path, 400, 6, "Invalid XML Content", "badParameters");
        // This has to be a copy: entry refers to a node inside tree, which the next line destroys.
        const pt::ptree single = *entry;
        tree.clear();
        tree.push_back({"User", single});
    }
    const pt::ptree &user = tree.front().second;
    const std::string name = user.get<std::string>("userName", "");
    // A missing userType counts as mediaUser, while one that is present but empty matches none of
    // the three names and is refused.
    const std::string type = user.get<std::string>("userType", "mediaUser");
    if (name.empty() || user.get<std::string>("password", "").empty()
        || (type != "mediaUser" && type != "operator" && type != "administrator"))
        return statusReply(request.path, 400, 6, "Invalid XML Content", "badParameters");
    std::string list = device.document(kUsersPath) ? *device.document(kUsersPath) : std::string();
    // The first user finds no stored list and starts one; the insertion below searches for its
    // closing tag.
    if (list.empty())
        list = std::string("<UserList version=\"2.0\" xmlns=\"") + kOrdalNamespace + "\">\n</UserList>\n";
    // The fields go through the XML writer, which escapes special characters: a less-than sign in
    // a name is stored as an entity and cannot close the list early.
    pt::ptree escaped;
    escaped.put("userName", name);
    escaped.put("userType", type);
    std::ostringstream entry;
    pt::xml_parser::write_xml_element(entry, std::string("User"), escaped, -1, pt::xml_writer_settings<std::string>());
    list.insert(list.rfind("</UserList>"), entry.str() + "\n");
    device.setDocument(kUsersPath, list);
    ++device.counters["onvifUsersAdded"];
    return accepted(request.path);
});

// The basic factory reset: settings back to defaults, network and accounts kept.
DEVSIM_REGISTER_ORDAL("PUT", "/ORDAL/System/factoryReset", [](DeviceState &device, const ResourceRequest &request) {
    pt::ptree tree;
    // The mode must read basic both in the query and in the body. The query is compared whole, so
    // an extra parameter is refused too. A refusal comes before any change to the device, and a
    // body over the size limit gets 413 even when the query is wrong as well.
    if (request.query != "mode=basic" || !parseXml(request.body, tree) || tree.front().first != "FactoryReset"
        || tree.front().second.get<std::string>("mode", "") != "basic")
        return refusedBody(request, 6, "Invalid XML Content", "badParameters");
    device.restoreDefaults();
    ++device.restores;
    ++device.counters["basicRestores"];
    return accepted(request.path);
});

// Firmware code: condition words 64, 1, 32; the code as text at byte 12 of the output.
DEVSIM_REGISTER_STD_CONFIG(OVRIN_GET_FIRMWARE_CODE, [](DeviceState &device, const StdConfigRequest &request) {
    StdConfigReply reply;
    OVRIN_FIRMWARE_CODE_COND condition;
    // The condition must have the exact size, so that the memcpy below fills the whole struct and
    // reads nothing beyond the data. The output buffer may be larger than needed, but not smaller.
    if (request.condition.size() != sizeof condition || request.outSize < sizeof(OVRIN_FIRMWARE_CODE)) {
        reply.error = 17;
        return reply;
    }
    std::memcpy(&condition, request.condition.data(), sizeof condition);
    // The size written inside the record must agree too, not just the number of bytes received.
    if (condition.size != sizeof condition || condition.one != 1 || condition.codeLength != 32) {
        reply.error = 17;
        return reply;
    }
    auto output = std::make_unique<OVRIN_FIRMWARE_CODE>();
    std::memset(output.get(), 0, sizeof(OVRIN_FIRMWARE_CODE));
    output->size = sizeof(OVRIN_FIRMWARE_CODE);
    DeviceRecords::copyText(output->code, sizeof output->code, DeviceRecords::firmwareCode(device.entry()));
    reply.output = DeviceRecords::bytes(*output);
    return reply;
});

} // namespace
} // namespace devsim
