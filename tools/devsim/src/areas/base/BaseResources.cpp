// Device-API resources and web files every device answers.

#include "DeviceRecords.h"
#include "DeviceState.h"
#include "Registry.h"

namespace devsim {
namespace {

// Leaves the root element open: each caller must append the closing tag of the same name.
std::string xmlHead(const std::string &root)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + root + " version=\"2.0\" xmlns=\""
        + kOrdalNamespace + "\">\n";
}

// A code missing from the table is returned unchanged, so "sv" would be listed with "sv" as both
// its name and its value.
std::string languageName(const std::string &code)
{
    static const std::map<std::string, std::string> names = {
        {"en", "English"},  {"zh", "Chinese"},    {"fr", "French"},  {"de", "German"}, {"es", "Spanish"},
        {"it", "Italian"},  {"pt", "Portuguese"}, {"ru", "Russian"}, {"pl", "Polish"}, {"tr", "Turkish"},
        {"ja", "Japanese"}, {"ko", "Korean"},     {"ar", "Arabic"},  {"nl", "Dutch"},  {"cs", "Czech"}};
    const auto it = names.find(code);
    return it == names.end() ? code : it->second;
}

// The HTML answer for missing web files. Device-API paths report their errors through
// responseStatus instead.
ResourceReply notFound()
{
    ResourceReply reply;
    reply.status = 404;
    reply.contentType = "text/html";
    reply.body = "<html><head><title>404 Not Found</title></head><body>Not Found</body></html>\n";
    return reply;
}

// A small stand-in of the browser plug-in installer; its text names the maker the way the real file's resources do.
std::string webComponentsBinary(const std::string &maker)
{
    // The explicit length of 16 is needed because the literal contains zero bytes; without it the
    // string would end at the first one.
    std::string body("MZ\x90\0\x03\0\0\0\x04\0\0\0\xff\xff\0\0", 16);
    body.append(48, '\0');
    body += "This program cannot be run in DOS mode.\r\n";
    // Ends both the name and the value with a zero byte, so a search for the name finds the value
    // right behind one separator.
    const auto field = [&body](const std::string &name, const std::string &value) {
        body += name;
        body += '\0';
        body += value;
        body += '\0';
    };
    field("CompanyName", maker + " Digital Technology");
    field("FileDescription", maker + " Web Components");
    field("ProductVersion", "3.0.7.42");
    body.append(2048, '\0');
    return body;
}

DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/System/firmwareCodeV2", [](DeviceState &device, const ResourceRequest &) {
    ResourceReply reply;
    const FleetEntry &entry = device.entry();
    // A device set up without this resource answers in the device-API error format, so the client
    // sees "not supported" and not a missing page.
    if (!entry.firmwareCodeV2) {
        reply.status = 404;
        reply.body = responseStatus("/ORDAL/System/firmwareCodeV2", 4, "Invalid Operation", "notSupport");
        return reply;
    }
    const std::string code = DeviceRecords::firmwareCode(entry);
    reply.body = xmlHead("FirmwareCodeList");
    // Recorders list their channels' codes before their own.
    for (int channel = 1; channel <= std::min(entry.ipChannelsUsed, 2); ++channel) {
        // IP channels are numbered from 33 here: channel 1 is listed as 33 and channel 2 as 34,
        // and no more than two are listed. Each code is the device's own with its last 8
        // characters replaced, which keeps the length but needs a code of at least 8 characters.
        reply.body += "<FirmwareCode>\n<channel>" + std::to_string(channel + 32) + "</channel>\n<code>"
            + code.substr(0, code.size() - 8) + "0000ffff</code>\n</FirmwareCode>\n";
    }
    // The device's own entry has no channel element, which is what sets it apart from the channel
    // entries before it.
    reply.body += "<FirmwareCode>\n<code>" + code + "</code>\n</FirmwareCode>\n</FirmwareCodeList>\n";
    return reply;
});

DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/System/Network/capabilities", [](DeviceState &device, const ResourceRequest &) {
    ResourceReply reply;
    // Only the GB28181 flag depends on the device. The parentheses around the conditional are
    // required, since + binds more tightly than ?:.
    reply.body = xmlHead("NetworkCap") + "<isSupportWireless>false</isSupportWireless>\n"
        + "<isSupportIPv6>true</isSupportIPv6>\n<isSupportUPnP>true</isSupportUPnP>\n<GB28181Cap>\n"
        + "<isSupportGB28181Service>" + (device.entry().gb28181 ? "true" : "false")
        + "</isSupportGB28181Service>\n</GB28181Cap>\n</NetworkCap>\n";
    return reply;
});

// The flag says which of the two file names was requested, while the fleet entry says which one
// the device has. A device therefore serves at most one of them, and any other variant text gives
// 404 for both.
ResourceReply webComponents(DeviceState &device, bool dravo)
{
    const std::string &variant = device.entry().webComponents;
    ResourceReply reply;
    reply.contentType = "application/octet-stream";
    if (!dravo && (variant == "norvale" || variant == "other")) {
        reply.body = webComponentsBinary(variant == "norvale" ? "NORVALE" : "Generic Vision");
        return reply;
    }
    if (dravo && variant == "dravo") {
        reply.body = webComponentsBinary("Dravo");
        return reply;
    }
    return notFound();
}

DEVSIM_REGISTER_WEB("GET", "/codebase/WebComponents.exe",
                    [](DeviceState &device, const ResourceRequest &) { return webComponents(device, false); });
DEVSIM_REGISTER_WEB("GET", "/codebase/DravoWebComponents.exe",
                    [](DeviceState &device, const ResourceRequest &) { return webComponents(device, true); });

DEVSIM_REGISTER_WEB("GET", "/doc/xml/Languages.xml", [](DeviceState &device, const ResourceRequest &) {
    const FleetEntry &entry = device.entry();
    // "both" satisfies this test and the one for the JSON file; a value that is none of the three
    // names makes both paths answer 404.
    if (entry.languageFiles != "xml" && entry.languageFiles != "both")
        return notFound();
    ResourceReply reply;
    reply.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Languages>\n";
    for (const std::string &code : entry.languages)
        reply.body += "<Language>\n<name>" + languageName(code) + "</name>\n<value>" + code + "</value>\n</Language>\n";
    reply.body += "</Languages>\n";
    return reply;
});

DEVSIM_REGISTER_WEB("GET", "/doc/i18n/Languages.json", [](DeviceState &device, const ResourceRequest &) {
    const FleetEntry &entry = device.entry();
    if (entry.languageFiles != "json" && entry.languageFiles != "both")
        return notFound();
    ResourceReply reply;
    reply.contentType = "application/json";
    Json::Value root;
    // Created as an array so that a device without languages still yields an empty list and not
    // null.
    Json::Value list(Json::arrayValue);
    for (const std::string &code : entry.languages) {
        Json::Value item;
        item["name"] = languageName(code);
        item["value"] = code;
        list.append(item);
    }
    root["Languages"] = list;
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "  ";
    reply.body = Json::writeString(writer, root) + "\n";
    return reply;
});

DEVSIM_REGISTER_WEB("GET", "/", [](DeviceState &device, const ResourceRequest &) {
    ResourceReply reply;
    reply.contentType = "text/html";
    // The page is put together on each request from the fleet entry, with the type as title and
    // the device name in the body; nothing is stored in the device.
    reply.body = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + device.entry().typeName
        + "</title></head><body><div id=\"login\">" + device.entry().deviceName + "</div></body></html>\n";
    return reply;
});

} // namespace
} // namespace devsim
