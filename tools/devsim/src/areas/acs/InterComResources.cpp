// Device-API documents of intercom units: door, display, face rule, cloud-platform access and motion detection,
// with the defaults a unit starts with. Each is kept as last written, per device.

#include "AcsDocument.h"
#include "DeviceState.h"

#include <boost/property_tree/ptree.hpp>

#include <regex>

namespace {

using boost::property_tree::ptree;
using devsim::DeviceState;
using devsim::ResourceRequest;
namespace acs = devsim::acs;

// The path is fixed to door 1, so an intercom unit has a single door document. An access
// controller asking for it gets a 404; its doors are device records instead.
DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/Door/param/1", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree door;
        door.put("doorName", "Door 1");
        door.put("openDuration", 5);
        door.put("magneticAlarmTimeout", 0);
        return acs::xmlDocument("DoorParam", door);
    },
    acs::isIntercom);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/Card/sectorCheck", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree check;
        check.put("enabled", "false");
        return acs::xmlDocument("SectorCheck", check);
    },
    acs::isIntercom);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/Image/channels/1", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree image;
        image.put("id", 1);
        image.put("enabled", "true");
        // A dot in the name makes a nested element, here powerLineFrequency with the mode inside.
        // Later puts that share a prefix, such as "Color.", add to the element already there, so
        // the order of these lines is the order in the document.
        image.put("powerLineFrequency.powerLineFrequencyMode", "50hz");
        image.put("Color.brightnessLevel", 50);
        image.put("Color.contrastLevel", 50);
        image.put("Color.saturationLevel", 50);
        image.put("Sharpness.SharpnessLevel", 50);
        // For intercom units the light settings are part of the image document. The separate
        // supplementLight path is registered for access controllers only.
        image.put("SupplementLight.mode", "schedule");
        image.put("SupplementLight.beginTime", "06:00:00");
        image.put("SupplementLight.endTime", "18:00:00");
        image.put("SupplementLight.brightnessLimit", 10);
        image.put("SupplementLight.unscheduledBrightness", 50);
        return acs::xmlDocument("ImageChannel", image);
    },
    acs::isIntercom);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/System/Video/inputs/channels/1", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree input;
        input.put("id", 1);
        input.put("inputPort", 1);
        input.put("videoFormat", "PAL");
        return acs::xmlDocument("VideoInputChannel", input);
    },
    acs::isIntercom);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/Intelligent/channels/1/faceRule", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree rule;
        rule.put("enabled", "true");
        rule.put("InterPupileRegion.width", 30);
        return acs::xmlDocument("FaceRule", rule);
    },
    acs::isIntercom);

// This path lies below the video input's path, yet it is stored under its own key: writing one
// document leaves the other as it was.
DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/System/Video/inputs/channels/1/motionDetection", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree motion;
        motion.put("id", 1);
        motion.put("enabled", "false");
        motion.put("MotionDetectionLayout.sensitivityLevel", 20);
        return acs::xmlDocument("MotionDetection", motion);
    },
    acs::isIntercom);

// The platform document is asked for with "security=1&iv=<32 hex digits>"; its codes travel as plain text.
int platformQuery(const DeviceState &, const ResourceRequest &request)
{
    // The whole query must match, so a different parameter order, an extra parameter, uppercase
    // digits or an iv of 31 digits all give 400. Only the form of the iv is tested; its value is
    // not used here. The regex is static so that it is compiled once.
    static const std::regex query("security=1&iv=[0-9a-f]{32}");
    return std::regex_match(request.query, query) ? 0 : 400;
}

// Calls registerStoredDocument itself in order to pass platformQuery, which the macro has no place
// for. The query is therefore required for PUT as well as GET, and it is tested only after the
// unit is known to be an intercom.
const bool platform = [] {
    acs::registerStoredDocument(
        "/ORDAL/System/Network/Korrin", false,
        [](const DeviceState &, const ResourceRequest &) {
            ptree korrin;
            korrin.put("enabled", "false");
            korrin.put("registerStatus", "false");
            korrin.put("serverAddress.addressingFormatType", "hostname");
            // The element name goes with the "hostname" format set just above; a document that
            // switches the format has to switch this element too.
            korrin.put("serverAddress.hostName", "dev.korrin-cloud.example");
            korrin.put("operateCode", "");
            korrin.put("verificationCode", "");
            return acs::xmlDocument("Korrin", korrin);
        },
        acs::isIntercom, platformQuery, DEVSIM_HERE);
    return true;
}();

} // namespace
