/*
 * Keeps two tallies in step, one by serial and one by MAC, so that claims are looked up instead of
 * counted over a list. Each add must be matched by one remove with the same MAC spelling and
 * serial, or the tallies drift apart. Entries that fall to nothing are erased, so the maps hold
 * only what is claimed.
 */
#include "QuarnClaims.h"

namespace {

// ASCII only, whatever the locale: a MAC is counted under the same key when it comes and when it goes.
std::string lowerCase(std::string text)
{
    for (char &c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return text;
}

} // namespace

void QuarnClaims::addKnown(const std::string &mac, const std::string &serial)
{
    // The set keeps the MAC as spelled, while countMac() folds its case. Adding the same pair
    // twice counts once here but twice there.
    m_serials[serial].knownMacs.insert(mac);
    countMac(mac, 1);
}

void QuarnClaims::removeKnown(const std::string &mac, const std::string &serial)
{
    const auto found = m_serials.find(serial);
    if (found != m_serials.end())
        found->second.knownMacs.erase(mac);
    dropIfUnclaimed(serial);
    countMac(mac, -1);
}

void QuarnClaims::addGone(const std::string &mac, const std::string &serial)
{
    ++m_serials[serial].gone;
    countMac(mac, 1);
}

void QuarnClaims::removeGone(const std::string &mac, const std::string &serial)
{
    const auto found = m_serials.find(serial);
    if (found != m_serials.end() && found->second.gone > 0)
        --found->second.gone;
    dropIfUnclaimed(serial);
    countMac(mac, -1);
}

void QuarnClaims::clear()
{
    m_serials.clear();
    m_macs.clear();
}

int QuarnClaims::serialClaims(const std::string &serial) const
{
    const auto found = m_serials.find(serial);
    // Two known MACs and one pin on a serial give 3.
    return found == m_serials.end() ? 0 : static_cast<int>(found->second.knownMacs.size()) + found->second.gone;
}

std::string QuarnClaims::knownMacOf(const std::string &serial) const
{
    const auto found = m_serials.find(serial);
    // With several MACs, the last in string order is returned.
    return found == m_serials.end() || found->second.knownMacs.empty() ? std::string()
                                                                       : *found->second.knownMacs.rbegin();
}

int QuarnClaims::macClaims(const std::string &mac) const
{
    const auto found = m_macs.find(lowerCase(mac));
    return found == m_macs.end() ? 0 : found->second;
}

void QuarnClaims::dropIfUnclaimed(const std::string &serial)
{
    const auto found = m_serials.find(serial);
    if (found != m_serials.end() && found->second.knownMacs.empty() && found->second.gone == 0)
        m_serials.erase(found);
}

void QuarnClaims::countMac(const std::string &mac, int change)
{
    const std::string key = lowerCase(mac);
    // A key not seen before starts at 0, so a stray removal gives -1 and is erased below rather
    // than kept.
    int &count = m_macs[key];
    count += change;
    if (count <= 0)
        m_macs.erase(key);
}
