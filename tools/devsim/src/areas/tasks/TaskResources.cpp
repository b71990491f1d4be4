// What the device-control tasks ask of a device besides stored records: the network-integration document, ONVIF
// users, the basic factory reset and the firmware code of the standard configuration.

#include "DeviceRecords.h"
#include "DeviceState.h"
#include "Registry.h"

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <cstring>
#include <sstream>

namespace devsim {
namespace {

namespace pt = boost::property_tree;

const char *const kIntegratePath = "/ORDAL/System/Network/Integrate";
const char *const kUsersPath = "/ORDAL/Security/ONVIF/users";

// Parses an XML body; false when it is not well-formed.
bool parseXml(const std::string &body, pt::ptree &tree)
{
    try {
        std::istringstream stream(body);
        pt::read_xml(stream, tree);
        return tree.size() == 1;
    } catch (const pt::ptree_error &) {
        return false;
    }
}

ResourceReply refuse(const std::string &path, int httpStatus, int statusCode, const std::string &text,
                     const std::string &subStatus)
{
    ResourceReply reply;
    reply.status = httpStatus;
    reply.body = responseStatus(path, statusCode, text, subStatus);
    return reply;
}

ResourceReply accepted(const std::string &path)
{
    ResourceReply reply;
    reply.body = responseStatus(path, 1, "OK", "ok");
    return reply;
}

std::string defaultIntegrate(const DeviceState &)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Integrate version=\"2.0\" xmlns=\"")
           + kOrdalNamespace
           + "\">\n<CGI>\n<enable>false</enable>\n<certificateType>digest</certificateType>\n</CGI>\n"
             "<ONVIF>\n<enable>false</enable>\n<certificateType>digest</certificateType>\n</ONVIF>\n"
             "<SNMP>\n<enable>false</enable>\n</SNMP>\n</Integrate>\n";
}

bool isSwitchText(const std::string &text)
{
    return text == "true" || text == "false";
}

DEVSIM_REGISTER_ORDAL("GET", kIntegratePath, [](DeviceState &device, const ResourceRequest &) {
    if (!device.document(kIntegratePath))
        device.setDocument(kIntegratePath, defaultIntegrate(device));
    ResourceReply reply;
    reply.body = *device.document(kIntegratePath);
    return reply;
});

// The device takes the document as sent; switches must read "true" or "false".
DEVSIM_REGISTER_ORDAL("PUT", kIntegratePath, [](DeviceState &device, const ResourceRequest &request) {
    pt::ptree tree;
    if (!parseXml(request.body, tree) || tree.front().first != "Integrate")
        return refuse(request.path, 400, 5, "Invalid XML Format", "badXmlFormat");
    const pt::ptree &root = tree.front().second;
    for (const char *block : {"CGI", "ONVIF"}) {
        const auto child = root.get_child_optional(block);
        if (child && !isSwitchText(child->get<std::string>("enable", "")))
            return refuse(request.path, 400, 6, "Invalid XML Content", "badParameters");
    }
    device.setDocument(kIntegratePath, request.body);
    ++device.counters["integrateWrites"];
    return accepted(request.path);
});

// Adds an ONVIF user; the device keeps names and types (never the password) in its user list.
DEVSIM_REGISTER_ORDAL("POST", kUsersPath, [](DeviceState &device, const ResourceRequest &request) {
    pt::ptree tree;
    if (!parseXml(request.body, tree) || tree.front().first != "User")
        return refuse(request.path, 400, 5, "Invalid XML Format", "badXmlFormat");
    const pt::ptree &user = tree.front().second;
    const std::string name = user.get<std::string>("userName", "");
    const std::string type = user.get<std::string>("userType", "mediaUser");
    if (name.empty() || user.get<std::string>("password", "").empty()
        || (type != "mediaUser" && type != "operator" && type != "administrator"))
        return refuse(request.path, 400, 6, "Invalid XML Content", "badParameters");
    std::string list = device.document(kUsersPath) ? *device.document(kUsersPath) : std::string();
    if (list.empty())
        list = std::string("<UserList version=\"2.0\" xmlns=\"") + kOrdalNamespace + "\">\n</UserList>\n";
    pt::ptree escaped;
    escaped.put("userName", name);
    escaped.put("userType", type);
    std::ostringstream entry;
    pt::xml_parser::write_xml_element(entry, std::string("User"), escaped, -1,
                                      pt::xml_writer_settings<std::string>());
    list.insert(list.rfind("</UserList>"), entry.str() + "\n");
    device.setDocument(kUsersPath, list);
    ++device.counters["onvifUsersAdded"];
    return accepted(request.path);
});

// The basic factory reset: settings back to defaults, network and accounts kept.
DEVSIM_REGISTER_ORDAL("PUT", "/ORDAL/System/factoryReset", [](DeviceState &device, const ResourceRequest &request) {
    pt::ptree tree;
    if (request.query != "mode=basic" || !parseXml(request.body, tree) || tree.front().first != "FactoryReset"
        || tree.front().second.get<std::string>("mode", "") != "basic")
        return refuse(request.path, 400, 6, "Invalid XML Content", "badParameters");
    device.restoreDefaults();
    ++device.restores;
    ++device.counters["basicRestores"];
    return accepted(request.path);
});

// Firmware code: condition words 64, 1, 32; the code as text at byte 12 of the output.
DEVSIM_REGISTER_STD_CONFIG(OVRIN_GET_FIRMWARE_CODE, [](DeviceState &device, const StdConfigRequest &request) {
    StdConfigReply reply;
    OVRIN_FIRMWARE_CODE_COND condition;
    if (request.condition.size() != sizeof condition || request.outSize < sizeof(OVRIN_FIRMWARE_CODE)) {
        reply.error = 17;
        return reply;
    }
    std::memcpy(&condition, request.condition.data(), sizeof condition);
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
