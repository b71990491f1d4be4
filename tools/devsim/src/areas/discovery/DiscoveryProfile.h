#ifndef DEVSIM_DISCOVERY_PROFILE_H
#define DEVSIM_DISCOVERY_PROFILE_H

#include <json/json.h>

#include <cstdint>
#include <string>

namespace devsim {

// What a device reports to LAN discovery beyond its fleet identity, and the discovery faults. Read from the
// "discovery" member of a fleet device; changed live through the control interface (a change is announced).
struct DiscoveryProfile {
    std::string leadingText = "QRN";
    std::string description; // empty: the device's type name
    std::string subnetMask = "255.0.0.0";
    std::string gateway = "127.0.0.1";
    std::string ipv6Address;
    std::string ipv6Gateway;
    std::string softwareVersion; // empty: from the fleet's version and build
    std::string dspVersion = "V7.3 build 220101";
    std::string startTime = "2026-12-16 08:00:00";
    std::string userName = "admin";
    int deviceTypeCode = 0x2301;
    int ipv6PrefixLength = 64;
    int ipv6State = 0;       // 1 reports IPv6 settings, 0 not; other values pass through
    int supportFlags = 0x44; // bit 0 IPv6, 1 IPv6 changeable, 2 DHCP, 6 password reset, 7 reset cameras
    int dhcpEnabled = 0;
    int resetModes = 0x0d; // bit 0 key request, 2 GUID, 3 security questions
    int tessioSupported = 1;
    int tessioState = 2;          // 1 on, 2 off
    int verificationCodeMode = 0; // 1: switching the cloud service on needs a code first
    int acceptanceValue = 0;
    int extraFlags = 0;
    int extraValue = 0;
    int passThroughValue = 0;
    int passwordMode = 0;
    bool checkPassThrough = false;           // refuse network changes whose pass-through value differs
    std::string securityCode = "RESET-CODE"; // for the default-password restore (secret)
    std::string resetKeySecret;              // keys the answer to a key request (secret); empty: the default secret
    int securityCodeAttempts = 5;            // wrong restore codes in a row before the lock-out; 0: no lock-out
    int securityCodeLockSeconds = 300;       // how long a locked restore refuses every code
    int keyRequestLength = 0;                // key requests padded with hex digits to this length; 0: as they come

    // Faults.
    bool dropRequests = false;      // requests are read and never answered (nor carried out)
    int lateMs = 0;                 // replies leave this long after the request was carried out
    bool deny = false;              // every request is refused (2009)
    bool vanished = false;          // answers nothing at all, so the client reports it gone
    int commandResult = 0;          // non-zero: commands 8 and 9 answer with this value
    bool failQuestions = false;     // command 7 fails
    bool unreadableReplies = false; // nothing is carried out; replies are sealed right but hold no field list

    Json::Value toJson() const;
    // Merges the members present in value; false with a message naming a malformed member.
    bool merge(const Json::Value &value, std::string &error);
};

} // namespace devsim

#endif
