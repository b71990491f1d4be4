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
    settled = std::max(settled, m_settledUntil);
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
        return Verdict::Crowded;
    }
    const Index &index = bySerial ? m_serials : m_macs;
    const auto found = index.find(bySerial ? target : macKey(target));
    if (found == index.end())
        return Verdict::Unknown;
    const Holder &holder = *found->second;
    if (holder.keys.size() > 1) {
        reason = "answered with " + std::to_string(holder.keys.size()) + " keys";
        return Verdict::Refused;
    }
    const auto &[key, heard] = *holder.keys.begin();
    // The one key must not share any of its MACs (by serial) or serials (by MAC) with another key either: a device
    // copied under another serial or MAC text answers for the same device.
    if (shared(!bySerial, key) > 0) {
        reason = bySerial ? "its key was heard with a MAC that another key answers for too"
                          : "its key was heard with a serial that another key answers for too";
        return Verdict::Refused;
    }
    // Another device may still answer the inquiry that brought this key: wait for the same listening.
    if (heard.settled > now) {
        settled = heard.settled;
        return Verdict::Settling;
    }
    contact.endpoint = heard.from;
    contact.publicKey = key;
    return Verdict::Trusted;
}

void QuarnTrust::clear()
{
    m_holders.clear();
    m_serials.clear();
    m_macs.clear();
    m_keys.clear();
    m_pairs = 0;
    m_lostUntil = Clock::time_point();
    m_settledUntil = Clock::time_point();
}

void QuarnTrust::settleUntil(Clock::time_point then)
{
    m_settledUntil = std::max(m_settledUntil, then);
}

void QuarnTrust::add(bool isSerial, const std::string &name, const std::string &key, const QuarnEndpoint &from,
                     Clock::time_point now, Clock::time_point settled, Heard &heard)
{
    Index &index = isSerial ? m_serials : m_macs;
    const auto found = index.find(name);
    Holders::iterator holder = m_holders.end();
    if (found != index.end()) {
        // Heard again, by whatever key: the serial or MAC stays with every key heard for it.
        holder = found->second;
        holder->heard = now;
        m_holders.splice(m_holders.end(), m_holders, holder);
        const auto known = holder->keys.find(key);
        if (known != holder->keys.end()) {
            known->second.from = from; // it counts from when it was first heard
            return;
        }
    }
    if (m_pairs >= m_maxPairs) {
        heard.crowded = heard.crowded || now >= m_lostUntil;
        m_lostUntil = now + m_offline;
        heard.held = false;
        return;
    }
    if (holder == m_holders.end()) {
        holder = m_holders.insert(m_holders.end(), Holder{isSerial, name, now, {}});
        index.emplace(name, holder);
    }
    holder->keys.emplace(key, Contact{from, settled});
    ++m_pairs;
    ++m_keys[key].pairs;
    if (holder->keys.size() >= 2) {
        ++shared(isSerial, key);
        heard.doubted = true;
    }
    if (holder->keys.size() == 2) {
        const std::string &other = holder->keys.begin()->first == key ? holder->keys.rbegin()->first
                                                                      : holder->keys.begin()->first;
        ++shared(isSerial, other);
    }
}

void QuarnTrust::remove(Holders::iterator holder)
{
    const bool doubted = holder->keys.size() >= 2;
    for (const auto &heard : holder->keys) {
        const auto use = m_keys.find(heard.first);
        if (doubted)
            --(holder->isSerial ? use->second.sharedSerials : use->second.sharedMacs);
        if (--use->second.pairs == 0)
            m_keys.erase(use);
    }
    m_pairs -= holder->keys.size();
    (holder->isSerial ? m_serials : m_macs).erase(holder->name);
    m_holders.erase(holder);
}

void QuarnTrust::expire(Clock::time_point now)
{
    while (!m_holders.empty() && now - m_holders.front().heard > m_offline)
        remove(m_holders.begin());
}

int &QuarnTrust::shared(bool isSerial, const std::string &key)
{
    KeyUse &use = m_keys[key];
    return isSerial ? use.sharedSerials : use.sharedMacs;
}
