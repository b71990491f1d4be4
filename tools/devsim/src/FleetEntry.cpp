/*
 * Turns the JSON text of a fleet into device entries and firmware packages, and writes entries and
 * faults back as JSON. parseFleet reads "defaults" into one entry, copies it for each device and
 * applies the device's own members on top, so a member that is absent must leave its field alone.
 * The read helpers keep to that: absent counts as success, while a bad value fills in the error
 * and returns false. Members and faults that areas register in AreaRegistry are checked by the
 * area's own check and kept as raw JSON beside the typed fields.
 */
#include "FleetEntry.h"

#include "AreaRegistry.h"
#include "QueryString.h"

#include <BoundedJson.h>

#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace devsim {

namespace {

// Ends the message for both a package's "version" and a device's "firmwareVersion", since
// parseVersionText judges the two alike.
const char kVersionForm[] = "must read like V5.4.5 or V3.2";

// What naming a kind writes into an entry. These are starting values: members given in the same
// JSON object are read afterwards and replace them.
struct KindDefaults {
    int classWord;
    int typeWord;
    const char *typeName;
    const char *deviceName;
    int analogChannels;
    int ipChannels;
};

const std::map<std::string, KindDefaults> &kinds()
{
    // The three stations share class word 411 and differ only in the type word, so the class word
    // alone does not identify a kind.
    static const std::map<std::string, KindDefaults> table = {
        {"camera", {31, 31, "CVX-C2140-N", "Network Camera", 1, 0}},
        {"ptzCamera", {41, 41, "CVX-P4425-TW", "PTZ Camera", 1, 0}},
        {"recorder", {97, 97, "CVX-N7616-S2", "Network Video Recorder", 0, 16}},
        {"dvr", {171, 171, "CVX-D7208-Q1", "Digital Video Recorder", 8, 8}},
        {"decoder", {211, 211, "CVX-X6904-H", "Video Decoder", 0, 0}},
        {"alarmPanel", {301, 301, "CVX-A9608-W", "Security Control Panel", 0, 0}},
        {"accessController", {361, 361, "CVX-K1804-RC", "Access Controller", 0, 0}},
        {"doorStation", {411, 603, "CVX-V6113-E", "Door Station", 1, 0}},
        {"indoorStation", {411, 602, "CVX-H8350-W", "Indoor Station", 0, 0}},
        {"masterStation", {411, 604, "CVX-M5211", "Master Station", 0, 0}},
        {"radar", {65534, 13551, "CVX-R2120", "Security Radar", 0, 0}},
    };
    return table;
}

// Both bounds are allowed values, and out changes only when the member is present and good.
bool readInt(const Json::Value &value, const char *name, int &out, std::string &error, int low, int high)
{
    if (!value.isMember(name))
        return true;
    const Json::Value &member = value[name];
    // isInt has to come first: asInt throws on a text or on a number outside the int range, and
    // the range test relies on it.
    if (!member.isInt() || member.asInt() < low || member.asInt() > high) {
        error = std::string("member \"") + name + "\" must be an integer from " + std::to_string(low) + " to "
            + std::to_string(high);
        return false;
    }
    out = member.asInt();
    return true;
}

// "0x" and one to eight hex digits, or a decimal number as every number is read (readNumber).
bool readWordText(const std::string &text, uint32_t &word)
{
    // The cap of ten characters keeps the value within 32 bits, as each digit adds four. Longer
    // texts, and "0x" without digits, go on to the decimal reading below.
    if (text.size() > 2 && text.size() <= 10 && text.compare(0, 2, "0x") == 0) {
        uint32_t value = 0;
        for (size_t i = 2; i < text.size(); ++i) {
            // isxdigit is undefined for negative values, which a plain char can hold for bytes
            // above 0x7f.
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (!std::isxdigit(c))
                return false;
            // "0x1F" goes from 0 to 1, then to (1 << 4) | 15 = 31; the letter counts as 'f' - 'a'
            // + 10 = 15.
            value = (value << 4) | static_cast<uint32_t>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
        word = value;
        return true;
    }
    // The upper bound is the largest 32-bit value, so the cast below loses nothing.
    const std::optional<long long> number = readNumber(text, 0, 0xFFFFFFFFLL);
    if (number)
        word = static_cast<uint32_t>(*number);
    return number.has_value();
}

bool readWord(const Json::Value &value, const char *name, uint32_t &out, std::string &error)
{
    if (!value.isMember(name))
        return true;
    const Json::Value &member = value[name];
    // A negative or fractional number is not a UInt and not a text either, so it ends in the error
    // below.
    if (member.isUInt()) {
        out = member.asUInt();
        return true;
    }
    if (member.isString() && readWordText(member.asString(), out))
        return true;
    error = std::string("member \"") + name + "\" must be a 32-bit word (number or \"0x...\" text)";
    return false;
}

// The length is counted in bytes, so a text with multi-byte UTF-8 characters reaches the limit
// with fewer characters.
bool readString(const Json::Value &value, const char *name, std::string &out, std::string &error,
                size_t maxLength = 255)
{
    if (!value.isMember(name))
        return true;
    if (!value[name].isString() || value[name].asString().size() > maxLength) {
        error = std::string("member \"") + name + "\" must be a text of at most " + std::to_string(maxLength)
            + " bytes";
        return false;
    }
    out = value[name].asString();
    return true;
}

bool readBool(const Json::Value &value, const char *name, bool &out, std::string &error)
{
    if (!value.isMember(name))
        return true;
    if (!value[name].isBool()) {
        error = std::string("member \"") + name + "\" must be true or false";
        return false;
    }
    out = value[name].asBool();
    return true;
}

bool readCommandSet(const Json::Value &value, const char *name, std::set<uint32_t> &out, std::string &error)
{
    if (!value.isMember(name))
        return true;
    if (!value[name].isArray()) {
        error = std::string("member \"") + name + "\" must be a list of command numbers";
        return false;
    }
    // Collected aside and stored only once the whole list is good, so a bad item leaves out as it
    // was. The new set replaces the old one rather than adding to it: an empty list clears it.
    // Numbers listed twice merge into one.
    std::set<uint32_t> commands;
    for (const Json::Value &item : value[name]) {
        if (!item.isUInt()) {
            error = std::string("member \"") + name + "\" must be a list of command numbers";
            return false;
        }
        commands.insert(item.asUInt());
    }
    out = commands;
    return true;
}

bool readStringList(const Json::Value &value, const char *name, std::vector<std::string> &out, std::string &error)
{
    if (!value.isMember(name))
        return true;
    if (!value[name].isArray()) {
        error = std::string("member \"") + name + "\" must be a list of texts";
        return false;
    }
    // Stored whole or not at all, like the command sets, but the order and repeated texts are
    // kept.
    std::vector<std::string> items;
    for (const Json::Value &item : value[name]) {
        if (!item.isString()) {
            error = std::string("member \"") + name + "\" must be a list of texts";
            return false;
        }
        items.push_back(item.asString());
    }
    out = items;
    return true;
}

// Package texts go into the reply unescaped and are read back by splitting at "," and ":", so they must not hold
// those separators (the version no ":" either), quotes, backslashes or control characters; an address naming
// "version" would be read as the version.
bool isPackageText(const std::string &text, const char *forbidden)
{
    for (char c : text) {
        // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed and
        // be refused as a control character. A zero byte is caught by the first test, before
        // strchr could match it with the end of the forbidden list.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || std::strchr(forbidden, c))
            return false;
    }
    return true;
}

bool readPackage(const Json::Value &value, FirmwarePackage &package, std::string &error)
{
    if (!value.isObject()) {
        error = "a package must be an object";
        return false;
    }
    if (!readString(value, "firmwareCode", package.firmwareCode, error, 200)
        || !readString(value, "qualifier", package.qualifier, error, 64)
        || !readString(value, "version", package.version, error, 64)
        || !readString(value, "packageUrl", package.packageUrl, error, 1024))
        return false;
    // readString accepts an absent member and leaves the text empty, so this one test covers both
    // missing and empty members. The qualifier is not tested and may be left out.
    if (package.firmwareCode.empty() || package.version.empty() || package.packageUrl.empty()) {
        error = "members \"firmwareCode\", \"version\" and \"packageUrl\" are needed";
        return false;
    }
    if (!isPackageText(package.version, "\",:\\")) {
        error = "member \"version\" must not hold quotes, commas, colons or backslashes";
        return false;
    }
    // The word is looked for as a plain substring, so a path holding "conversion" is refused as
    // well.
    if (!isPackageText(package.packageUrl, "\",\\") || package.packageUrl.find("version") != std::string::npos) {
        error = "member \"packageUrl\" must not hold quotes, commas, backslashes or the word version";
        return false;
    }
    // The server compares it with the devices' firmware and builds the package's image of it.
    uint32_t word = 0;
    // Only the verdict matters here: the word is dropped and the package keeps its version as
    // text.
    if (!parseVersionText(package.version, word)) {
        error = std::string("member \"version\" ") + kVersionForm;
        return false;
    }
    return true;
}

bool readPackages(const Json::Value &root, std::vector<FirmwarePackage> &packages, std::string &error)
{
    if (!root.isMember("packages"))
        return true;
    if (!root["packages"].isArray()) {
        error = "\"packages\" must be a list";
        return false;
    }
    // The pair is the key, so one firmware code may appear several times with different
    // qualifiers. Two packages with the same code that both leave the qualifier out clash.
    std::set<std::pair<std::string, std::string>> seen;
    int index = 0;
    for (const Json::Value &item : root["packages"]) {
        FirmwarePackage package;
        if (!readPackage(item, package, error)) {
            // The index counts from 0 in the order of the list, as the device errors of parseFleet
            // do.
            error = "package " + std::to_string(index) + ": " + error;
            return false;
        }
        if (!seen.insert({package.firmwareCode, package.qualifier}).second) {
            error = "package " + std::to_string(index) + ": firmware code and qualifier listed twice";
            return false;
        }
        packages.push_back(package);
        ++index;
    }
    return true;
}

Json::Value commandList(const std::set<uint32_t> &commands)
{
    // Starting from an array value makes an empty set come out as [] and not as null. The set
    // hands out its numbers in ascending order, so equal sets give equal lists.
    Json::Value list(Json::arrayValue);
    for (uint32_t command : commands)
        list.append(command);
    return list;
}

// Must name each member applyFleetMembers reads itself. A name left out here would be looked up
// among the areas' members as well, and isCoreFleetMember would deny it.
const std::set<std::string> &coreMembers()
{
    static const std::set<std::string> names = {
        "address",        "sdkPort",         "httpPort",       "rtspPort",     "telnetPort",     "kind",
        "classWord",      "typeWord",        "typeName",       "deviceName",   "serial",         "mac",
        "versionWord",    "buildWord",       "analogChannels", "ipChannels",   "ipChannelsUsed", "ipChannelsOffline",
        "firmwareCodeV2", "firmwareCode",    "language",       "languageKind", "platformWord",   "languages",
        "languageFiles",  "webComponents",   "gb28181",        "activated",    "maxSessions",    "lockAfterFailures",
        "lockSeconds",    "firmwareVersion", "firmwareBuild",  "user",         "password",       "users",
        "faults"};
    return names;
}

// The same rule for Faults::merge: each fault it reads itself must be listed, or readAreaMembers
// would offer it to the areas.
const std::set<std::string> &coreFaults()
{
    static const std::set<std::string> names = {"offline",           "silent",          "slowMs",
                                                "lockedOut",         "failAllWrites",   "refuseCommands",
                                                "failWriteCommands", "refuseResources", "uploadState"};
    return names;
}

// Takes the members some area registered; the simulator's own and unknown ones are left to the caller. A check
// says what the value must be; one that names the member itself, as a check shared with the area's device check
// does ("stateCheck: ..."), is taken as it is, so the member's refusal reads alike whichever check finds it.
bool readAreaMembers(const Json::Value &value, const std::set<std::string> &core,
                     const JsonCheck *(AreaRegistry::*lookup)(const std::string &) const, Json::Value &into,
                     std::string &error)
{
    for (const std::string &name : value.getMemberNames()) {
        if (core.count(name))
            continue;
        // The lookup is a pointer to a member function, so this loop serves both fleet members
        // (AreaRegistry::fleetMember) and faults (AreaRegistry::fault).
        const JsonCheck *check = (AreaRegistry::instance().*lookup)(name);
        if (!check)
            continue;
        std::string what;
        if (!(*check)(value[name], what)) {
            // The 2 stands for the ": " after the name: for "stateCheck" the first 12 characters
            // are compared. A shorter message simply does not match and gets the usual prefix.
            const bool named = what.compare(0, name.size() + 2, name + ": ") == 0;
            error = named ? what : "member \"" + name + "\" " + what;
            return false;
        }
        // The value is replaced whole. A device that gives an object for a member already set in
        // the defaults does not inherit the parts it leaves out.
        into[name] = value[name];
    }
    return true;
}

const Json::Value &nullValue()
{
    // Static, because the callers hand out a reference that has to outlive the call.
    static const Json::Value null;
    return null;
}

} // namespace

// Answers from the same table readAreaMembers skips by, so the two cannot disagree on which names
// belong to the simulator.
bool isCoreFleetMember(const std::string &name)
{
    return coreMembers().count(name) != 0;
}

bool isCoreFault(const std::string &name)
{
    return coreFaults().count(name) != 0;
}

// The reference points into areaFaults or at the shared null, so it must not be kept across a
// change of the faults. A null result stands for a fault that is not set.
const Json::Value &Faults::areaFault(const std::string &name) const
{
    return areaFaults.isMember(name) ? areaFaults[name] : nullValue();
}

// Works like areaFault: null for a member that was not given, and a reference that lasts only
// while areaMembers stays unchanged.
const Json::Value &FleetEntry::areaMember(const std::string &name) const
{
    return areaMembers.isMember(name) ? areaMembers[name] : nullValue();
}

// Uses the same names and shapes merge reads, with the core faults always present, whether set or
// not.
Json::Value Faults::toJson() const
{
    Json::Value value;
    value["offline"] = offline;
    value["silent"] = silent;
    value["slowMs"] = slowMs;
    value["lockedOut"] = lockedOut;
    value["failAllWrites"] = failAllWrites;
    value["refuseCommands"] = commandList(refuseCommands);
    value["failWriteCommands"] = commandList(failWriteCommands);
    Json::Value resources(Json::arrayValue);
    for (const std::string &prefix : refuseResources)
        resources.append(prefix);
    value["refuseResources"] = resources;
    value["uploadState"] = uploadState;
    // merge keeps core names out of areaFaults, so faults taken in by it cannot overwrite a value
    // written above.
    for (const std::string &name : areaFaults.getMemberNames())
        value[name] = areaFaults[name];
    return value;
}

bool Faults::merge(const Json::Value &value, std::string &error)
{
    if (!value.isObject()) {
        error = "faults must be an object";
        return false;
    }
    // All members are read into a copy, so a refused one leaves the current faults untouched:
    // {"offline": true, "slowMs": -1} changes neither. Faults the JSON does not name keep their
    // values, so {"slowMs": 200} does not bring an offline device back.
    Faults next = *this;
    if (!readBool(value, "offline", next.offline, error) || !readBool(value, "silent", next.silent, error)
        || !readInt(value, "slowMs", next.slowMs, error, 0, 600000)
        || !readBool(value, "lockedOut", next.lockedOut, error)
        || !readBool(value, "failAllWrites", next.failAllWrites, error)
        || !readCommandSet(value, "refuseCommands", next.refuseCommands, error)
        || !readCommandSet(value, "failWriteCommands", next.failWriteCommands, error)
        || !readStringList(value, "refuseResources", next.refuseResources, error)
        || !readInt(value, "uploadState", next.uploadState, error, 0, 1000)
        || !readAreaMembers(value, coreFaults(), &AreaRegistry::fault, next.areaFaults, error))
        return false;
    *this = next;
    return true;
}

// A report, not a full copy of the entry: faults have their own toJson, and firmwareCode and
// languages are not written, so an entry read back from it would lack them.
Json::Value FleetEntry::toJson() const
{
    Json::Value value;
    value["address"] = address;
    value["sdkPort"] = sdkPort;
    value["httpPort"] = httpPort;
    // The RTSP and telnet ports come from the effective getters and not from the stored fields, so
    // the report can differ from what the fleet gave.
    value["rtspPort"] = effectiveRtspPort();
    value["telnetPort"] = effectiveTelnetPort();
    value["kind"] = kind;
    value["classWord"] = classWord;
    value["typeWord"] = typeWord;
    value["typeName"] = typeName;
    value["deviceName"] = deviceName;
    value["serial"] = serial;
    value["mac"] = mac;
    // Words are written as text that readWord takes back. "0x", eight digits and the end mark need
    // 11 bytes.
    char word[16];
    std::snprintf(word, sizeof(word), "0x%08x", versionWord);
    value["versionWord"] = word;
    std::snprintf(word, sizeof(word), "0x%08x", buildWord);
    value["buildWord"] = word;
    value["analogChannels"] = analogChannels;
    value["ipChannels"] = ipChannels;
    value["ipChannelsUsed"] = ipChannelsUsed;
    value["ipChannelsOffline"] = ipChannelsOffline;
    value["firmwareCodeV2"] = firmwareCodeV2;
    value["language"] = language;
    value["languageKind"] = languageKind;
    std::snprintf(word, sizeof(word), "0x%08x", platformWord);
    value["platformWord"] = word;
    value["languageFiles"] = languageFiles;
    value["webComponents"] = webComponents;
    value["gb28181"] = gb28181;
    value["activated"] = activated;
    value["maxSessions"] = maxSessions;
    value["lockAfterFailures"] = lockAfterFailures;
    value["lockSeconds"] = lockSeconds;
    // Each area member goes on the top level, next to the core members, just where the fleet file
    // gives it.
    for (const std::string &name : areaMembers.getMemberNames())
        value[name] = areaMembers[name];
    return value; // credentials stay out of every report
}

// Packs "V5.4.5" or "V3.2" into one word and leaves word alone when the text does not fit. The
// number of parts picks the layout, and versionText tells the two apart again by the top byte.
bool parseVersionText(const std::string &text, uint32_t &word)
{
    if (text.size() < 2 || text[0] != 'V')
        return false;
    std::vector<std::string_view> parts;
    // The view is made before the cut: text.substr(1) would make a temporary string, and the parts
    // would point into it after its end.
    std::string_view rest = std::string_view(text).substr(1);
    // For "5.4.5" the loop takes off "5" and "4"; the last "5" has no dot after it and is added
    // below.
    for (size_t dot = rest.find('.'); dot != std::string_view::npos; dot = rest.find('.')) {
        parts.push_back(rest.substr(0, dot));
        rest.remove_prefix(dot + 1);
    }
    parts.push_back(rest);
    if (parts.size() == 3) {
        // The first part starts at 1 because a zero top byte marks the two-part form: V0.3.2 would
        // read back as V3.2.
        const auto a = readNumber(parts[0], 1, 255), b = readNumber(parts[1], 0, 255),
                   c = readNumber(parts[2], 0, 65535);
        if (!a || !b || !c)
            return false;
        // V5.4.5 becomes 0x05040005: eight bits, eight bits and sixteen bits, which is where the
        // upper bounds above come from.
        word = static_cast<uint32_t>((*a << 24) | (*b << 16) | *c);
        return true;
    }
    // The first part must leave the top byte clear, or the word would read back as a three-part version.
    if (parts.size() == 2) {
        const auto a = readNumber(parts[0], 0, 255), b = readNumber(parts[1], 0, 65535);
        if (!a || !b)
            return false;
        // V3.2 becomes 0x00030002, sixteen bits for each part.
        word = static_cast<uint32_t>((*a << 16) | *b);
        return true;
    }
    return false;
}

// The reverse of parseVersionText: 0x05040005 gives "V5.4.5" and 0x00030002 gives "V3.2". A word
// of 0 gives "V0.0".
std::string versionText(uint32_t word)
{
    char text[32];
    if (word >> 24)
        std::snprintf(text, sizeof(text), "V%u.%u.%u", word >> 24, (word >> 16) & 0xFF, word & 0xFFFF);
    else
        std::snprintf(text, sizeof(text), "V%u.%u", word >> 16, word & 0xFFFF);
    return text;
}

// Reads YYMMDD into one word, the two-digit year above the month and the day, a byte each:
// "991231" becomes 0x00630c1f. Words built this way sort by date within a century.
bool parseBuildText(const std::string &text, uint32_t &word)
{
    if (text.size() != 6)
        return false;
    // Each character has to be a digit before pair subtracts '0' from it.
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    const auto pair = [&text](size_t at) { return unsigned(text[at] - '0') * 10 + unsigned(text[at + 1] - '0'); };
    const unsigned y = pair(0), m = pair(2), d = pair(4);
    if (m < 1 || m > 12 || d < 1 || d > 31)
        return false;
    word = (y << 16) | (m << 8) | d;
    return true;
}

// Applies one JSON object to an entry, from "defaults" as well as from a device. The order of the
// steps decides which member wins when two set the same field. On failure the entry may already
// hold some of the new values, so apply to a copy that can be dropped, as parseFleet does.
bool applyFleetMembers(const Json::Value &value, FleetEntry &entry, std::string &error)
{
    if (!value.isObject()) {
        error = "a device must be an object";
        return false;
    }
    // These three are read with asString further down, which turns a number into text and throws
    // on a list or an object, so their type is settled first.
    for (const char *text : {"kind", "firmwareVersion", "firmwareBuild"}) {
        if (value.isMember(text) && !value[text].isString()) {
            error = std::string("member \"") + text + "\" must be a text";
            return false;
        }
    }
    // The kind comes before the single members so that they can override it. It also overrides
    // what the entry held: with a typeName in the defaults, a device that names "recorder" still
    // gets CVX-N7616-S2, 0 analog and 16 IP channels.
    if (value.isMember("kind")) {
        const std::string kind = value["kind"].asString();
        const auto it = kinds().find(kind);
        if (it == kinds().end()) {
            error = "unknown kind \"" + kind + "\"";
            return false;
        }
        entry.kind = kind;
        entry.classWord = it->second.classWord;
        entry.typeWord = it->second.typeWord;
        entry.typeName = it->second.typeName;
        entry.deviceName = it->second.deviceName;
        entry.analogChannels = it->second.analogChannels;
        entry.ipChannels = it->second.ipChannels;
    }
    // The chain stops at the first bad member, so error describes that one and the members after
    // it are not read.
    if (!readString(value, "address", entry.address, error, 64)
        || !readInt(value, "sdkPort", entry.sdkPort, error, 0, 65535)
        || !readInt(value, "httpPort", entry.httpPort, error, 0, 65535)
        || !readInt(value, "rtspPort", entry.rtspPort, error, 0, 65535)
        || !readInt(value, "telnetPort", entry.telnetPort, error, 0, 65535)
        || !readInt(value, "classWord", entry.classWord, error, 0, 65535)
        || !readInt(value, "typeWord", entry.typeWord, error, 0, 65535)
        || !readString(value, "typeName", entry.typeName, error, 23)
        || !readString(value, "deviceName", entry.deviceName, error, 31)
        || !readString(value, "serial", entry.serial, error, 47) || !readString(value, "mac", entry.mac, error, 17)
        || !readWord(value, "versionWord", entry.versionWord, error)
        || !readWord(value, "buildWord", entry.buildWord, error)
        || !readInt(value, "analogChannels", entry.analogChannels, error, 0, 32)
        || !readInt(value, "ipChannels", entry.ipChannels, error, 0, 64)
        || !readInt(value, "ipChannelsUsed", entry.ipChannelsUsed, error, 0, 64)
        || !readInt(value, "ipChannelsOffline", entry.ipChannelsOffline, error, 0, 64)
        || !readBool(value, "firmwareCodeV2", entry.firmwareCodeV2, error)
        || !readString(value, "firmwareCode", entry.firmwareCode, error, 200)
        || !readInt(value, "language", entry.language, error, 0, 255)
        || !readInt(value, "languageKind", entry.languageKind, error, 0, 999)
        || !readWord(value, "platformWord", entry.platformWord, error)
        || !readStringList(value, "languages", entry.languages, error)
        || !readString(value, "languageFiles", entry.languageFiles, error, 8)
        || !readString(value, "webComponents", entry.webComponents, error, 8)
        || !readBool(value, "gb28181", entry.gb28181, error) || !readBool(value, "activated", entry.activated, error)
        || !readInt(value, "maxSessions", entry.maxSessions, error, 1, 100000)
        || !readInt(value, "lockAfterFailures", entry.lockAfterFailures, error, 0, 1000)
        || !readInt(value, "lockSeconds", entry.lockSeconds, error, 0, 86400))
        return false;
    // Read after "versionWord" and into the same field, so the text form wins when both are given;
    // "firmwareBuild" wins over "buildWord" in the same way.
    if (value.isMember("firmwareVersion")
        && !parseVersionText(value["firmwareVersion"].asString(), entry.versionWord)) {
        error = std::string("member \"firmwareVersion\" ") + kVersionForm;
        return false;
    }
    if (value.isMember("firmwareBuild") && !parseBuildText(value["firmwareBuild"].asString(), entry.buildWord)) {
        error = "member \"firmwareBuild\" must read YYMMDD";
        return false;
    }
    // Either member replaces the whole account list, including accounts from the defaults, by a
    // single one. A password given alone belongs to "admin".
    if (value.isMember("user") || value.isMember("password")) {
        UserAccount account{"admin", ""};
        if (!readString(value, "user", account.name, error, 63)
            || !readString(value, "password", account.password, error, 63))
            return false;
        entry.users = {account};
    }
    // Comes after "user" and "password", so the list wins over them. An empty list leaves the
    // device without accounts.
    if (value.isMember("users")) {
        if (!value["users"].isArray()) {
            error = "member \"users\" must be a list of {\"name\", \"password\"}";
            return false;
        }
        entry.users.clear();
        for (const Json::Value &item : value["users"]) {
            UserAccount account;
            // An absent name stays empty and is refused here, while an absent password is
            // accepted. The message for the whole list replaces the one readString wrote.
            if (!item.isObject() || !readString(item, "name", account.name, error, 63)
                || !readString(item, "password", account.password, error, 63) || account.name.empty()) {
                error = "member \"users\" must be a list of {\"name\", \"password\"}";
                return false;
            }
            entry.users.push_back(account);
        }
    }
    // Merged into the faults the entry already has, so a device keeps the default faults it does
    // not name.
    if (value.isMember("faults") && !entry.faults.merge(value["faults"], error)) {
        error = "faults: " + error;
        return false;
    }
    if (!readAreaMembers(value, coreMembers(), &AreaRegistry::fleetMember, entry.areaMembers, error))
        return false;
    // Compared only after all members are in, so their order in the JSON does not matter and
    // defaults count too: with "ipChannelsUsed" 4 in the defaults, a device of kind "camera" is
    // refused for its 0 IP channels unless it sets either number itself.
    if (entry.ipChannelsUsed > entry.ipChannels) {
        error = "\"ipChannelsUsed\" exceeds \"ipChannels\"";
        return false;
    }
    // Together with the check above this keeps offline <= used <= channels.
    if (entry.ipChannelsOffline > entry.ipChannelsUsed) {
        error = "\"ipChannelsOffline\" exceeds \"ipChannelsUsed\"";
        return false;
    }
    return true;
}

namespace {
// A fleet of thousands of devices fits; a file nested deeper than any fleet needs is refused by name.
const BoundedJson::Limits kFleetLimits{64u * 1024u * 1024u, 64, false};
// A member whose type slipped past the checks must end in an error, never in an exception.
bool applyMembersSafely(const Json::Value &value, FleetEntry &entry, std::string &error)
{
    // Only the JSON library's own exceptions become an error text; others, such as running out of
    // memory, pass through.
    try {
        return applyFleetMembers(value, entry, error);
    } catch (const Json::Exception &exception) {
        error = std::string("a member has the wrong type (") + exception.what() + ")";
        return false;
    }
}
} // namespace

// Checks a finished entry: first each stored area member by itself, then the areas' device checks,
// which see the whole entry and can compare members with each other. parseFleet does not run the
// device checks, so its caller has to call this for them.
bool checkAreaMembers(const FleetEntry &entry, std::string &error)
{
    try {
        // readAreaMembers needs somewhere to put the values; only its verdict is used and the copy
        // is dropped.
        Json::Value checked;
        if (!readAreaMembers(entry.areaMembers, coreMembers(), &AreaRegistry::fleetMember, checked, error))
            return false;
        for (const auto &check : AreaRegistry::instance().deviceChecks()) {
            if (!check.second(entry, error))
                return false;
        }
        return true;
    } catch (const Json::Exception &exception) {
        error = std::string("a member has the wrong type (") + exception.what() + ")";
        return false;
    }
}

// For callers without use for the packages. They are still read and checked, so a bad package
// fails this call too.
bool parseFleet(const std::string &text, std::vector<FleetEntry> &devices, std::string &error)
{
    std::vector<FirmwarePackage> packages;
    return parseFleet(text, devices, packages, error);
}

// Appends to devices and packages without clearing them. After a failure they may hold what was
// read before it, so the result counts only when this returns true.
bool parseFleet(const std::string &text, std::vector<FleetEntry> &devices, std::vector<FirmwarePackage> &packages,
                std::string &error)
{
    Json::Value root;
    std::string parseError;
    if (!BoundedJson::parse(text, root, &parseError, kFleetLimits)) {
        error = "fleet is not JSON: " + parseError;
        return false;
    }
    // isObject is asked first because looking up a member by name in a list or a number throws,
    // and this line is outside applyMembersSafely.
    if (!root.isObject() || !root["devices"].isArray()) {
        error = "fleet needs a \"devices\" list";
        return false;
    }
    FleetEntry defaults;
    if (root.isMember("defaults") && !applyMembersSafely(root["defaults"], defaults, error)) {
        error = "defaults: " + error;
        return false;
    }
    std::set<std::string> seen;
    int index = 0;
    for (const Json::Value &item : root["devices"]) {
        // Each device starts from a fresh copy of the defaults, so nothing carries over from the
        // device before it.
        FleetEntry entry = defaults;
        if (!applyMembersSafely(item, entry, error)) {
            // The address is added to the message only when it can be read as text; with a device
            // that is not an object, the index has to do.
            const bool named = item.isObject() && item["address"].isString();
            error = "device " + std::to_string(index) + (named ? " (" + item["address"].asString() + ")" : "") + ": "
                + error;
            return false;
        }
        if (entry.address.empty()) {
            error = "device " + std::to_string(index) + ": member \"address\" is missing";
            return false;
        }
        // Made from the type name and the index: device 3 of type CVX-C2140-N gets
        // CVX-C2140-N2022100000003CVX. It differs for each device but changes when the list is
        // reordered. A type name of 23 bytes gives 39 characters, which fit the buffer. A serial
        // set in the defaults is not empty and so goes to each device that gives none.
        if (entry.serial.empty()) {
            char serial[48];
            std::snprintf(serial, sizeof(serial), "%s%04d%09dCVX", entry.typeName.c_str(), 2022, 100000000 + index);
            entry.serial = serial;
        }
        // The index is spread over the last four bytes, highest first: device 258 gets
        // 02:ca:00:00:01:02.
        if (entry.mac.empty()) {
            char mac[20];
            std::snprintf(mac, sizeof(mac), "02:ca:%02x:%02x:%02x:%02x", (index >> 24) & 255, (index >> 16) & 255,
                          (index >> 8) & 255, index & 255);
            entry.mac = mac;
        }
        // One address may serve several devices on different SDK ports. Port 0 names no fixed
        // port, so any number of devices may ask for it at the same address.
        const std::string key = entry.address + ":" + std::to_string(entry.sdkPort);
        if (entry.sdkPort != 0 && !seen.insert(key).second) {
            error = "device " + std::to_string(index) + ": address " + key + " is used twice";
            return false;
        }
        devices.push_back(entry);
        ++index;
    }
    // Packages come last, so an error in a device is reported before one in a package.
    return readPackages(root, packages, error);
}

bool parseFleetFile(const std::string &path, std::vector<FleetEntry> &devices, std::string &error)
{
    std::vector<FirmwarePackage> packages;
    return parseFleetFile(path, devices, packages, error);
}

// Only a file that cannot be opened is reported with its path; errors in the content come from
// parseFleet and name the device or package instead.
bool parseFleetFile(const std::string &path, std::vector<FleetEntry> &devices, std::vector<FirmwarePackage> &packages,
                    std::string &error)
{
    std::ifstream file(path);
    if (!file) {
        error = "cannot open fleet file " + path;
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    return parseFleet(text.str(), devices, packages, error);
}

} // namespace devsim
