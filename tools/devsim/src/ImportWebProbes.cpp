// Pages of the HTTP port that older firmware is recognised by: the web-component download and the
// language lists.
#include "DeviceState.h"
#include "Registry.h"

namespace devsim {
namespace {

// The answer for a page that the device's fleet entry does not offer, in plain text and without a
// status document.
ResourceReply notFound()
{
    ResourceReply reply;
    reply.status = 404;
    reply.contentType = "text/plain";
    reply.body = "not found";
    return reply;
}

// Serves two of the variants; for others, "dravo" included, the page is missing. The two bodies
// differ only in the name at the end, so a client has to look into the content to tell them apart.
ResourceReply webComponents(DeviceState &device, const ResourceRequest &)
{
    const std::string &variant = device.entry().webComponents;
    if (variant != "norvale" && variant != "other")
        return notFound();
    ResourceReply reply;
    reply.contentType = "application/octet-stream";
    // The space after \x90 matters: a hex escape takes in all hex digits that follow it.
    reply.body = variant == "norvale" ? "MZ\x90 web components (c) Norvale" : "MZ\x90 web components";
    return reply;
}

// The counterpart under the other file name. A device has one variant, so at most one of the two
// downloads exists on it.
ResourceReply otherWebComponents(DeviceState &device, const ResourceRequest &)
{
    if (device.entry().webComponents != "dravo")
        return notFound();
    ResourceReply reply;
    reply.contentType = "application/octet-stream";
    reply.body = "MZ\x90 web components";
    return reply;
}

// "both" offers either kind; a value that is neither "both" nor the kind asked for offers nothing.
bool offers(const DeviceState &device, const char *kind)
{
    const std::string &files = device.entry().languageFiles;
    return files == "both" || files == kind;
}

ResourceReply xmlLanguages(DeviceState &device, const ResourceRequest &)
{
    if (!offers(device, "xml"))
        return notFound();
    ResourceReply reply;
    reply.body = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Languages>\n";
    for (const std::string &language : device.entry().languages)
        reply.body += "<Language><value>" + language + "</value></Language>\n";
    reply.body += "</Languages>\n";
    return reply;
}

ResourceReply jsonLanguages(DeviceState &device, const ResourceRequest &)
{
    if (!offers(device, "json"))
        return notFound();
    ResourceReply reply;
    reply.contentType = "application/json";
    reply.body = "{\"Languages\":[";
    bool first = true;
    for (const std::string &language : device.entry().languages) {
        // The comma goes before each item but the first: "en" and "de" give
        // [{"value":"en"},{"value":"de"}], and no languages give [].
        reply.body += std::string(first ? "" : ",") + "{\"value\":\"" + language + "\"}";
        first = false;
    }
    reply.body += "]}";
    return reply;
}

} // namespace

// The routes are registered for all devices alike; the handlers decide from the fleet entry at
// each request.
DEVSIM_REGISTER_WEB("GET", "/codebase/WebComponents.exe", webComponents);
DEVSIM_REGISTER_WEB("GET", "/codebase/DravoWebComponents.exe", otherWebComponents);
DEVSIM_REGISTER_WEB("GET", "/doc/xml/Languages.xml", xmlLanguages);
DEVSIM_REGISTER_WEB("GET", "/doc/i18n/Languages.json", jsonLanguages);

} // namespace devsim
