/*
 * Converts a discovery profile to and from JSON through a single table that gives each member a
 * name, a reader and a checking writer. Reporting walks the table and leaves out secret members.
 * Merging looks up each name it is given, lets the writer check and store the value in a copy, and
 * replaces the profile only once all of them have passed. A new profile field therefore needs just
 * a table row to become settable and reported.
 */
#include "DiscoveryProfile.h"

#include <functional>
#include <vector>

namespace devsim {

namespace {

// One row of the table. The write function returns false for a value of the wrong type or range
// and then leaves the profile unchanged.
struct Member {
    const char *name;
    std::function<Json::Value(const DiscoveryProfile &)> read;
    std::function<bool(const Json::Value &, DiscoveryProfile &)> write;
    bool secret = false; // settable, never reported
};

// Wraps a finished row, so it works with any of the builders below. Only toJson looks at the mark;
// merge sets secret members like the others.
Member secret(Member member)
{
    member.secret = true;
    return member;
}

// The width counts bytes and is inclusive: with 12, a text of 12 bytes is accepted and one of 13
// refused.
Member text(const char *name, std::string DiscoveryProfile::*field, size_t width)
{
    return Member{name, [field](const DiscoveryProfile &p) { return Json::Value(p.*field); },
                  [field, width](const Json::Value &v, DiscoveryProfile &p) {
                      // The type test comes first because asString would convert a number to text
                      // and throw for an object or array.
                      if (!v.isString() || v.asString().size() > width)
                          return false;
                      p.*field = v.asString();
                      return true;
                  }};
}

// Both bounds are inclusive: with 0 and 255, the value 255 is stored and 256 refused.
Member number(const char *name, int DiscoveryProfile::*field, int low, int high)
{
    return Member{name, [field](const DiscoveryProfile &p) { return Json::Value(p.*field); },
                  [field, low, high](const Json::Value &v, DiscoveryProfile &p) {
                      // isInt has to be tested before asInt, which throws for values it cannot
                      // convert.
                      if (!v.isInt() || v.asInt() < low || v.asInt() > high)
                          return false;
                      p.*field = v.asInt();
                      return true;
                  }};
}

Member flag(const char *name, bool DiscoveryProfile::*field)
{
    return Member{name, [field](const DiscoveryProfile &p) { return Json::Value(p.*field); },
                  [field](const Json::Value &v, DiscoveryProfile &p) {
                      // Only true and false pass; 0 and 1 are refused rather than converted.
                      if (!v.isBool())
                          return false;
                      p.*field = v.asBool();
                      return true;
                  }};
}

// Texts may fill their record field without a terminator (widths of the discovery record).
const std::vector<Member> &members()
{
    // Built once, on the first call, and kept for the life of the program, so pointers to its rows
    // stay valid. The names are the JSON keys for both reading and writing, so renaming one breaks
    // fleet files that use it.
    static const std::vector<Member> table = {
        text("leadingText", &DiscoveryProfile::leadingText, 12),
        text("description", &DiscoveryProfile::description, 48),
        text("subnetMask", &DiscoveryProfile::subnetMask, 16),
        text("gateway", &DiscoveryProfile::gateway, 16),
        text("ipv6Address", &DiscoveryProfile::ipv6Address, 46),
        text("ipv6Gateway", &DiscoveryProfile::ipv6Gateway, 46),
        text("softwareVersion", &DiscoveryProfile::softwareVersion, 48),
        text("dspVersion", &DiscoveryProfile::dspVersion, 48),
        text("startTime", &DiscoveryProfile::startTime, 48),
        text("userName", &DiscoveryProfile::userName, 485),
        secret(text("securityCode", &DiscoveryProfile::securityCode, 32)),
        secret(text("resetKeySecret", &DiscoveryProfile::resetKeySecret, 256)),
        number("securityCodeAttempts", &DiscoveryProfile::securityCodeAttempts, 0, 1000),
        number("securityCodeLockSeconds", &DiscoveryProfile::securityCodeLockSeconds, 0, 86400),
        number("keyRequestLength", &DiscoveryProfile::keyRequestLength, 0, 384),
        number("deviceTypeCode", &DiscoveryProfile::deviceTypeCode, INT32_MIN, INT32_MAX),
        number("ipv6PrefixLength", &DiscoveryProfile::ipv6PrefixLength, 0, 255),
        number("ipv6State", &DiscoveryProfile::ipv6State, 0, 255),
        number("supportFlags", &DiscoveryProfile::supportFlags, 0, 255),
        number("dhcpEnabled", &DiscoveryProfile::dhcpEnabled, 0, 255),
        number("resetModes", &DiscoveryProfile::resetModes, 0, 255),
        number("tessioSupported", &DiscoveryProfile::tessioSupported, 0, 255),
        number("tessioState", &DiscoveryProfile::tessioState, 0, 255),
        number("verificationCodeMode", &DiscoveryProfile::verificationCodeMode, 0, 255),
        number("acceptanceValue", &DiscoveryProfile::acceptanceValue, INT32_MIN, INT32_MAX),
        number("extraFlags", &DiscoveryProfile::extraFlags, 0, 255),
        number("extraValue", &DiscoveryProfile::extraValue, 0, 255),
        number("passThroughValue", &DiscoveryProfile::passThroughValue, INT32_MIN, INT32_MAX),
        number("passwordMode", &DiscoveryProfile::passwordMode, 0, 255),
        flag("checkPassThrough", &DiscoveryProfile::checkPassThrough),
        flag("dropRequests", &DiscoveryProfile::dropRequests),
        number("lateMs", &DiscoveryProfile::lateMs, 0, 60000),
        flag("deny", &DiscoveryProfile::deny),
        flag("vanished", &DiscoveryProfile::vanished),
        number("commandResult", &DiscoveryProfile::commandResult, INT32_MIN, INT32_MAX),
        flag("failQuestions", &DiscoveryProfile::failQuestions),
        flag("unreadableReplies", &DiscoveryProfile::unreadableReplies),
    };
    return table;
}

} // namespace

// Uses the same keys that merge accepts and includes the fault members with their current values.
Json::Value DiscoveryProfile::toJson() const
{
    Json::Value value(Json::objectValue);
    for (const Member &member : members()) {
        if (!member.secret)
            value[member.name] = member.read(*this);
    }
    return value;
}

bool DiscoveryProfile::merge(const Json::Value &value, std::string &error)
{
    if (!value.isObject()) {
        error = "\"discovery\" must be an object";
        return false;
    }
    // Working on a copy makes the change all or nothing: with "deny" true and "lateMs" 70000, the
    // second is out of range, so "deny" keeps its old value too.
    DiscoveryProfile merged = *this;
    // Members not named keep their current values, and an empty object succeeds without changing
    // anything.
    for (const std::string &name : value.getMemberNames()) {
        const Member *found = nullptr;
        for (const Member &member : members()) {
            if (name == member.name)
                found = &member;
        }
        // An unknown name is an error rather than being skipped, so a misspelt member is reported
        // to whoever supplied it.
        if (!found) {
            error = "unknown discovery member \"" + name + "\"";
            return false;
        }
        if (!found->write(value[name], merged)) {
            error = "discovery member \"" + name + "\" has a wrong type or is out of range";
            return false;
        }
    }
    *this = merged;
    return true;
}

} // namespace devsim
