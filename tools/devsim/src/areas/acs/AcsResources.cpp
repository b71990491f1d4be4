// Device-API documents of access controllers (device settings, image, intelligent and intercom tabs) and of
// intercom units (door, display, intelligent, platform access, motion detection), with the defaults a device
// starts with. Each is kept as last written, per device.

#include "AcsDocument.h"
#include "DeviceState.h"
#include "QueryString.h"

#include <boost/property_tree/ptree.hpp>
#include <json/value.h>

#include <limits>

namespace {

using boost::property_tree::ptree;
using devsim::DeviceState;
using devsim::ResourceRequest;
namespace acs = devsim::acs;

// The caller names the element that carries the address, so format and valueName must belong
// together, such as "ipaddress" with "ipAddress". The format is written first.
ptree addressElement(const char *format, const char *value, const char *valueName)
{
    ptree address;
    address.put("addressingFormatType", format);
    address.put(valueName, value);
    return address;
}

// Access controllers.

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/AcsCfg", true,
    [](const DeviceState &, const ResourceRequest &) {
        Json::Value cfg;
        cfg["uploadCapPic"] = true;
        cfg["saveCapPic"] = false;
        cfg["voicePrompt"] = true;
        cfg["showPicture"] = true;
        cfg["protocol"] = "Private";
        Json::Value root;
        // The settings are wrapped in one member named after the document, so the top level is an
        // object, which is also what a PUT must send to be accepted.
        root["AcsCfg"] = cfg;
        return acs::jsonDocument(root);
    },
    acs::isAccessController);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/FaceRecognizeMode", true,
    [](const DeviceState &, const ResourceRequest &) {
        Json::Value root;
        // Indexing a null JSON value turns it into an object, so the inner object need not be
        // created first.
        root["FaceRecognizeMode"]["mode"] = "normalMode";
        return acs::jsonDocument(root);
    },
    acs::isAccessController);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/Configuration/NFCCfg", true,
    [](const DeviceState &, const ResourceRequest &) {
        Json::Value root;
        root["NFCCfg"]["enable"] = false;
        return acs::jsonDocument(root);
    },
    acs::isAccessController);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/Configuration/RFCardCfg", true,
    [](const DeviceState &, const ResourceRequest &) {
        Json::Value root;
        // The reference points at the array inside root, so each card appended below lands in the
        // document without being copied back.
        Json::Value &cards = root["RFCardCfg"] = Json::Value(Json::arrayValue);
        for (const char *type : {"EMCard", "M1Card", "CPUCard", "IDCardReader"}) {
            Json::Value card;
            card["cardType"] = type;
            card["enabled"] = true;
            cards.append(card);
        }
        return acs::jsonDocument(root);
    },
    acs::isAccessController);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/M1CardEncryptCfg", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree cfg;
        cfg.put("enable", "false");
        // Property-tree values are kept as text, so the number is stored as "13" and written like
        // the strings around it.
        cfg.put("sectionID", 13);
        return acs::xmlDocument("M1CardEncryptCfg", cfg);
    },
    acs::isAccessController);

// The door capability names the highest door; the door records themselves are commands 2108 / 2109.
DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/Door/param/1/capabilities", true,
    [](const DeviceState &device, const ResourceRequest &) {
        Json::Value root;
        root["DoorParam"]["doorNo"]["@min"] = 1;
        // Read when the document is first built: a controller with 4 doors reports a maximum of 4,
        // and that text is then served as stored until it is replaced or reset.
        root["DoorParam"]["doorNo"]["@max"] = acs::doorCount(device);
        root["DoorParam"]["doorName"]["@min"] = 1;
        root["DoorParam"]["doorName"]["@max"] = 32;
        return acs::jsonDocument(root);
    },
    acs::isAccessController);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/Image/channels/1/supplementLight", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree light;
        light.put("mode", "auto");
        light.put("brightnessLimit", 50);
        return acs::xmlDocument("SupplementLight", light);
    },
    acs::isAccessController);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/CardReaderCfg/capabilities", true,
    [](const DeviceState &device, const ResourceRequest &) {
        Json::Value root;
        // The configured first reader is reported as it is. With a minimum of -1 the document says
        // -1, while the reader documents themselves start at reader 1.
        root["CardReaderCfg"]["cardReaderNo"]["@min"] = acs::cardReaderMin(device);
        root["CardReaderCfg"]["cardReaderNo"]["@max"] = acs::cardReaderMax(device);
        root["CardReaderCfg"]["faceMatchThresholdN"]["@min"] = 0;
        // The default threshold of 90 in the reader documents lies inside this 0 to 100 range;
        // keep the two in step when changing either.
        root["CardReaderCfg"]["faceMatchThresholdN"]["@max"] = 100;
        return acs::jsonDocument(root);
    },
    acs::isAccessController);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/FaceCompareCond", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree cond;
        cond.put("pitch", 45);
        cond.put("yaw", 45);
        cond.put("width", 64);
        // This value is a word where its neighbours are numbers, so a reader of the document
        // cannot assume that every element here converts to an integer.
        cond.put("maxDistance", "auto");
        return acs::xmlDocument("FaceCompareCond", cond);
    },
    acs::isAccessController);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/VideoIntercom/deviceId", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree id;
        id.put("unitType", "outdoor");
        // Elements are written in the order they are put, so this list also fixes their order
        // after unitType.
        for (const char *name : {"periodNumber", "buildingNumber", "unitNumber", "floorNumber", "deviceIndex"})
            id.put(name, 1);
        return acs::xmlDocument("DeviceId", id);
    },
    acs::isAccessController);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/VideoIntercom/relatedDeviceAddress", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree related;
        related.put("unitType", "outdoor");
        related.add_child("SIPServerAddress", addressElement("ipaddress", "0.0.0.0", "ipAddress"));
        related.add_child("ManageAddress", addressElement("ipaddress", "0.0.0.0", "ipAddress"));
        return acs::xmlDocument("RelatedDeviceAddress", related);
    },
    acs::isAccessController);

// Both families.

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/Image/channels/1/WDR", false,
    [](const DeviceState &, const ResourceRequest &) {
        // Built without looking at the device, so both families start from the same values; other
        // kinds of device get a 404 from the shared handlers.
        ptree wdr;
        wdr.put("mode", "close");
        wdr.put("WDRLevel", 50);
        return acs::xmlDocument("WDR", wdr);
    },
    acs::isAcsOrIntercom);

DEVSIM_REGISTER_ACS_DOCUMENT(
    "/ORDAL/AccessControl/IdentityTerminal", false,
    [](const DeviceState &, const ResourceRequest &) {
        ptree terminal;
        terminal.put("terminalMode", "authMode");
        terminal.put("faceMatchThreshold1", 80);
        // The nested tree has a faceMatchThreshold1 of its own: 60 under ecoMode against 80 at the
        // top level. The two are told apart only by their path.
        ptree eco;
        eco.put("eco", "enable");
        eco.put("faceMatchThreshold1", 60);
        eco.put("faceMatchThresholdN", 70);
        eco.put("changeThreshold", 4);
        terminal.add_child("ecoMode", eco);
        return acs::xmlDocument("IdentityTerminal", terminal);
    },
    acs::isAcsOrIntercom);

// The card reader a path segment names: 0 when it is no reader number.
int cardReaderOf(const std::string &segment)
{
    // The lowest accepted number is 1, so 0 is free to mean "no reader" and cannot be mistaken for
    // one. The upper limit keeps the cast to int from losing anything.
    return static_cast<int>(devsim::readNumber(segment, 1, std::numeric_limits<int>::max()).value_or(0));
}

// Card reader n exists from the reported first reader (at least 1) to the last; intercom units have reader 1.
bool hasCardReader(const DeviceState &device, const std::string &segment)
{
    const int reader = cardReaderOf(segment);
    if (!reader)
        return false;
    // The fleet's card-reader range is not consulted for intercom units, whatever it says.
    if (devsim::acs::isIntercom(device))
        return reader == 1;
    // With a range of -1 to 2 the lower end is raised to 1, so readers 1 and 2 exist. With a
    // maximum of 0 there is no reader at all.
    return reader >= std::max(1, acs::cardReaderMin(device)) && reader <= acs::cardReaderMax(device);
}

// Registers directly because the macro passes no check, and this pattern needs one. The constant
// exists so that the lambda runs during static initialization.
const bool cardReaders = [] {
    devsim::acs::registerStoredDocument(
        "/ORDAL/AccessControl/CardReaderCfg/*", true,
        [](const DeviceState &device, const ResourceRequest &request) {
            Json::Value cfg;
            // The capture is the path segment matched by "*": a path ending in "/2" gives reader
            // 2. The check has already accepted the segment when this runs, so the number is not 0
            // here.
            cfg["cardReaderNo"] = cardReaderOf(request.captures.at(0));
            cfg["enable"] = true;
            cfg["livingBodyDetect"] = false;
            cfg["liveDetLevelSet"] = "middle";
            cfg["faceRecogizeInterval"] = 2;
            cfg["faceMatchThresholdN"] = 90;
            cfg["faceMatchThreshold1"] = 85;
            cfg["envirMode"] = "indoor";
            // These two members are present for intercom units only; an access controller's
            // default leaves them out.
            if (acs::isIntercom(device)) {
                cfg["faceRecogizeTimeOut"] = 3;
                cfg["fingerPrintModuleSensitive"] = 2;
            }
            Json::Value root;
            root["CardReaderCfg"] = cfg;
            return acs::jsonDocument(root);
        },
        acs::isAcsOrIntercom,
        [](const DeviceState &device, const ResourceRequest &request) {
            // The check guards PUT as well as GET, so no document can be stored for a reader the
            // device does not have.
            return hasCardReader(device, request.captures.at(0)) ? 0 : 404;
        },
        DEVSIM_HERE);
    return true;
}();

} // namespace
