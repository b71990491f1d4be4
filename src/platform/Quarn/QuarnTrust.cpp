#include "QuarnTrust.h"

#include <algorithm>

std::string QuarnTrust::macKey(std::string mac)
{
    for (char &c : mac) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return mac;
}

QuarnTrust::QuarnTrust()
    : m_offline(std::chrono::milliseconds(QuarnSettings().offlineMs))
    , m_maxPairs(4 * static_cast<size_t>(QuarnSettings().maxDevices))
{
}

void QuarnTrust::setLimits(Clock::duration offline, size_t maxPairs)
{
    m_offline = offline;
    m_maxPairs = maxPairs;
}

QuarnTrust::Heard QuarnTrust::hear(const std::string &serial, const std::string &mac, const std::string &key,
                                   const QuarnEndpoint &from, Clock::time_point now, Clock::time_point settled)
{
    expire(now);
    Heard heard;
    add(true, serial, key, from, now, settled, heard);
    add(false, macKey(mac), key, from, now, settled, heard);
    return heard;
}

QuarnTrust::Verdict QuarnTrust::find(bool bySerial, const std::string &target, Clock::time_point now,
                                     QuarnContact &contact, std::string &reason, Clock::time_point &settled)
{
    expire(now);
    if (now < m_lostUntil) {
        reason = "more devices answered than can be told apart";
        return Verdict::Refused;
    }
    const Holders &holders = bySerial ? m_serials : m_macs;
    const auto found = holders.find(bySerial ? target : macKey(target));
    if (found == holders.end())
        return Verdict::Unknown;
    if (found->second.size() > 1) {
        reason = "answered with " + std::to_string(found->second.size()) + " keys";
        return Verdict::Refused;
    }
    const Pair &pair = *found->second.begin()->second;
    // The one key must not share any of its MACs (by serial) or serials (by MAC) with another key either: a device
    // copied under another serial or MAC text answers for the same device.
    if (shared(!bySerial, pair.key) > 0) {
        reason = bySerial ? "its key was heard with a MAC that another key answers for too"
                          : "its key was heard with a serial that another key answers for too";
        return Verdict::Refused;
    }
    // Another device may still answer the inquiry that brought this key: a request running beside the one locating
    // waits for the same listening as that one.
    if (pair.settled > now) {
        settled = pair.settled;
        return Verdict::Settling;
    }
    contact.endpoint = pair.from;
    contact.publicKey = pair.key;
    return Verdict::Trusted;
}

void QuarnTrust::clear()
{
    m_pairs.clear();
    m_serials.clear();
    m_macs.clear();
    m_keys.clear();
    m_lostUntil = Clock::time_point();
}

void QuarnTrust::add(bool isSerial, const std::string &holder, const std::string &key, const QuarnEndpoint &from,
                     Clock::time_point now, Clock::time_point settled, Heard &heard)
{
    KeysHeard &keys = (isSerial ? m_serials : m_macs)[holder];
    const auto known = keys.find(key);
    if (known != keys.end()) {
        known->second->heard = now;
        known->second->from = from;
        known->second->settled = std::min(known->second->settled, settled);
        m_pairs.splice(m_pairs.end(), m_pairs, known->second);
        return;
    }
    if (m_pairs.size() >= m_maxPairs) {
        if (keys.empty())
            (isSerial ? m_serials : m_macs).erase(holder);
        heard.crowded = heard.crowded || now >= m_lostUntil;
        m_lostUntil = now + m_offline;
        heard.held = false;
        return;
    }
    const auto pair = m_pairs.insert(m_pairs.end(), Pair{isSerial, holder, key, now, settled, from});
    keys.emplace(key, pair);
    ++m_keys[key].pairs;
    if (keys.size() >= 2) {
        ++shared(isSerial, key);
        heard.doubted = true;
    }
    if (keys.size() == 2) {
        const std::string &other = keys.begin()->first == key ? keys.rbegin()->first : keys.begin()->first;
        ++shared(isSerial, other);
    }
}

void QuarnTrust::remove(Pairs::iterator pair)
{
    Holders &holders = pair->isSerial ? m_serials : m_macs;
    const auto holder = holders.find(pair->holder);
    KeysHeard &keys = holder->second;
    if (keys.size() >= 2)
        --shared(pair->isSerial, pair->key);
    keys.erase(pair->key);
    if (keys.size() == 1)
        --shared(pair->isSerial, keys.begin()->first);
    if (keys.empty())
        holders.erase(holder);
    const auto use = m_keys.find(pair->key);
    if (--use->second.pairs == 0)
        m_keys.erase(use);
    m_pairs.erase(pair);
}

void QuarnTrust::expire(Clock::time_point now)
{
    while (!m_pairs.empty() && now - m_pairs.front().heard > m_offline)
        remove(m_pairs.begin());
}

int &QuarnTrust::shared(bool isSerial, const std::string &key)
{
    KeyUse &use = m_keys[key];
    return isSerial ? use.sharedSerials : use.sharedMacs;
}
