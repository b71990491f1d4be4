#pragma once

#include <map>
#include <set>
#include <string>

// Who claims a serial or a MAC among the devices discovery knows and those whose key it still pins after they went:
// a request asks this for each device, so it answers without a walk over the list.
class QuarnClaims
{
public:
    void addKnown(const std::string &mac, const std::string &serial);
    void removeKnown(const std::string &mac, const std::string &serial);
    void addGone(const std::string &mac, const std::string &serial);
    void removeGone(const std::string &mac, const std::string &serial);
    void clear();

    // Known devices and pins that carry serial.
    int serialClaims(const std::string &serial) const;
    // The MAC of a known device that carries serial; empty when none does.
    std::string knownMacOf(const std::string &serial) const;
    // Known devices and pins whose MAC is mac in any letter case.
    int macClaims(const std::string &mac) const;

private:
    struct Serial
    {
        std::set<std::string> knownMacs;
        int gone = 0;
    };
    void dropIfUnclaimed(const std::string &serial);
    void countMac(const std::string &mac, int change);

    std::map<std::string, Serial> m_serials;
    std::map<std::string, int> m_macs; // by MAC in lower case
};
