#ifndef DEVSIM_FLEET_ENTRY_H
#define DEVSIM_FLEET_ENTRY_H

#include <json/json.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace devsim {

// Injected faults of one device; also changed at run time through the control interface.
struct Faults {
    bool offline = false;              // listeners closed: connects are refused
    bool silent = false;               // requests are read and never answered
    int slowMs = 0;                    // every reply is held back this long
    bool lockedOut = false;            // every login answers "user locked"
    bool failAllWrites = false;        // every configuration write fails
    std::set<uint32_t> refuseCommands; // these commands answer "not supported" (23)
    std::set<uint32_t> failWriteCommands;
    std::vector<std::string> refuseResources;  // device-API path prefixes answering "not supported"
    int uploadState = 0;                       // 0: uploads end in state 1; otherwise this state
    Json::Value areaFaults{Json::objectValue}; // faults the areas registered (DEVSIM_REGISTER_FAULT), checked

    // An area's fault; null when not set.
    const Json::Value &areaFault(const std::string &name) const;
    Json::Value toJson() const;
    // Merges the members present in value; false with a message on a malformed member.
    bool merge(const Json::Value &value, std::string &error);
};

struct UserAccount {
    std::string name;
    std::string password;
};

// One device of the fleet file.
struct FleetEntry {
    std::string address; // 127.x.y.z (or ::1 style literal)
    int sdkPort = 8000;  // 0: any free port
    int httpPort = 80;
    int rtspPort = -1;           // -1: 554, or a free port when the SDK port is free (0)
    int telnetPort = -1;         // -1: 23, likewise
    std::string kind = "camera"; // camera, recorder, dvr, decoder, accessController, doorStation, ...
    int classWord = 31;
    int typeWord = 31;
    std::string typeName = "NC-C2143-I";
    std::string deviceName = "Network Camera";
    std::string serial;
    std::string mac;
    uint32_t versionWord = 0x05040005;
    uint32_t buildWord = 0x00160319;
    std::vector<UserAccount> users{{"admin", "Admin12345"}};
    int analogChannels = 1;
    int ipChannels = 0;        // IP-channel slots (recorders)
    int ipChannelsUsed = 0;    // slots enabled at start
    int ipChannelsOffline = 0; // of those, the last this many channels are off line
    bool firmwareCodeV2 = true;
    std::string firmwareCode; // empty: derived from the identity
    int language = 1;         // login record: 1 English, 2 Chinese
    int languageKind = 2;     // command 6779 / 3239
    uint32_t platformWord = 0x00a1b2c3;
    std::vector<std::string> languages{"en"};
    std::string languageFiles = "both";    // xml, json, both, none
    std::string webComponents = "norvale"; // norvale, other, dravo, none
    bool gb28181 = false;
    bool activated = true;
    int maxSessions = 64;
    int lockAfterFailures = 5;
    int lockSeconds = 1800;
    Faults faults;
    Json::Value areaMembers{Json::objectValue}; // members the areas registered (DEVSIM_REGISTER_FLEET_MEMBER), checked

    // An area's member; null when the fleet file does not give it.
    const Json::Value &areaMember(const std::string &name) const;
    int effectiveRtspPort() const { return rtspPort >= 0 ? rtspPort : (sdkPort == 0 ? 0 : 554); }
    int effectiveTelnetPort() const { return telnetPort >= 0 ? telnetPort : (sdkPort == 0 ? 0 : 23); }

    Json::Value toJson() const;
};

// One row of the package server's table: the newest package for a firmware code (and serial qualifier).
struct FirmwarePackage {
    std::string firmwareCode;
    std::string qualifier; // empty: any qualifier
    std::string version;
    std::string packageUrl;
};

// Reads a fleet document: {"defaults": {...}, "devices": [{...}, ...]}. Members of "defaults" apply to every device
// before its own members. Returns false with a message naming the device and member on bad input.
bool parseFleet(const std::string &text, std::vector<FleetEntry> &devices, std::string &error);
bool parseFleetFile(const std::string &path, std::vector<FleetEntry> &devices, std::string &error);
// The same, also reading the package table (a top-level "packages" list).
bool parseFleet(const std::string &text, std::vector<FleetEntry> &devices, std::vector<FirmwarePackage> &packages,
                std::string &error);
bool parseFleetFile(const std::string &path, std::vector<FleetEntry> &devices, std::vector<FirmwarePackage> &packages,
                    std::string &error);
// Applies the members of one JSON object to an entry (kind first, so explicit words win).
bool applyFleetMembers(const Json::Value &value, FleetEntry &entry, std::string &error);

// Whether the device can carry out its area members: each member's own check again (an entry made in code was not
// read) and the areas' device checks (a channel the device has, one of its ports). False with a message naming the
// member. The simulator runs it for every device before it opens anything.
bool checkAreaMembers(const FleetEntry &entry, std::string &error);

// Names the simulator itself reads; areas cannot register them again.
bool isCoreFleetMember(const std::string &name);
bool isCoreFault(const std::string &name);

// "V5.4.5" -> 0x05040005 (parts 1-255, 0-255, 0-65535), "V3.2" -> 0x00030002 (parts 0-255, 0-65535); false for
// anything else, so that every version read comes back as itself. "220319" -> 0x00160313 (YYMMDD).
bool parseVersionText(const std::string &text, uint32_t &word);
// The other way: 0x05040005 -> "V5.4.5", 0x00030002 -> "V3.2".
std::string versionText(uint32_t word);
bool parseBuildText(const std::string &text, uint32_t &word);

} // namespace devsim

#endif
