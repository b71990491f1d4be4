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
    // To the bound itself, as a serial or MAC silent for exactly the offline time still holds its keys.
    if (now <= m_lostUntil) {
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
    if (holder.lost) {
        reason = "a key heard for it found no room in the table";
        return Verdict::Crowded;
    }
    const auto &[key, heard] = *holder.keys.begin();
    // The one key must not share any of its MACs (by serial) or serials (by MAC) with another key either: a device
    // copied under another serial or MAC text answers for the same device.
    const KeyUse &use = m_keys.at(key);
    const size_t other = kind(!bySerial);
    if (use.shared[other] > 0) {
        reason = bySerial ? "its key was heard with a MAC that another key answers for too"
                          : "its key was heard with a serial that another key answers for too";
        return Verdict::Refused;
    }
    if (use.lost[other] > 0 || m_overflowed[other] > 0) {
        reason = bySerial ? "its key was heard with a MAC for which a key found no room in the table"
                          : "its key was heard with a serial for which a key found no room in the table";
        return Verdict::Crowded;
    }
    // Another device may still answer the inquiry that brought this key: wait for the same listening.
    const Clock::time_point counts = std::max(heard.settled, m_settledUntil);
    if (counts > now) {
        settled = counts;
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
    m_notes = 0;
    m_overflowed = {};
    m_lostUntil = Clock::time_point();
    m_unnotedUntil = Clock::time_point();
    m_settledUntil = Clock::time_point();
}

void QuarnTrust::settleUntil(Clock::time_point then)
{
    m_settledUntil = std::max(m_settledUntil, then);
}

void QuarnTrust::settleFrom(Clock::time_point then)
{
    m_settledUntil = then;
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
        heard.crowded = heard.crowded || now > m_lostUntil;
        m_lostUntil = now + m_offline;
        heard.held = false;
        lose(isSerial, name, key, holder, now);
        return;
    }
    if (holder == m_holders.end()) {
        holder = newHolder(isSerial, name, now);
    } else if (holder->keys.empty()) {
        --m_notes; // held for being lost alone until now
    }
    const size_t k = kind(isSerial);
    if (holder->dropped.erase(key) > 0) {
        --m_notes;
        --m_keys[key].lost[k];
    }
    holder->keys.emplace(key, Contact{from, settled});
    ++m_pairs;
    KeyUse &use = m_keys[key];
    ++use.pairs;
    if (holder->lost)
        ++use.lost[k];
    if (holder->keys.size() >= 2) {
        ++use.shared[k];
        heard.doubted = true;
    }
    if (holder->keys.size() == 2) {
        const std::string &other = holder->keys.begin()->first == key ? holder->keys.rbegin()->first
                                                                      : holder->keys.begin()->first;
        ++m_keys[other].shared[k];
    }
}

void QuarnTrust::lose(bool isSerial, const std::string &name, const std::string &key, Holders::iterator holder,
                      Clock::time_point now)
{
    if (holder == m_holders.end()) {
        if (m_notes >= m_maxPairs) {
            // Not even noted: whatever serial or MAC enters the table within the offline time may be this one.
            m_unnotedUntil = now + m_offline;
            return;
        }
        holder = newHolder(isSerial, name, now);
        ++m_notes;
    }
    markLost(*holder);
    if (holder->overflowed || holder->dropped.count(key) > 0)
        return;
    if (m_notes >= m_maxPairs) {
        markOverflowed(*holder);
        return;
    }
    holder->dropped.insert(key);
    ++m_notes;
    ++m_keys[key].lost[kind(isSerial)];
}

void QuarnTrust::markLost(Holder &holder)
{
    if (holder.lost)
        return;
    holder.lost = true;
    for (const auto &heard : holder.keys)
        ++m_keys[heard.first].lost[kind(holder.isSerial)];
}

void QuarnTrust::markOverflowed(Holder &holder)
{
    // Its notes make room for others: from now on it stands for every key.
    const size_t k = kind(holder.isSerial);
    for (const std::string &key : holder.dropped) {
        --m_keys[key].lost[k];
        release(key);
    }
    m_notes -= holder.dropped.size();
    holder.dropped.clear();
    holder.overflowed = true;
    ++m_overflowed[k];
}

QuarnTrust::Holders::iterator QuarnTrust::newHolder(bool isSerial, const std::string &name, Clock::time_point now)
{
    const auto holder = m_holders.insert(m_holders.end(), Holder{isSerial, name, now, {}, false, {}, false});
    (isSerial ? m_serials : m_macs).emplace(name, holder);
    if (now <= m_unnotedUntil) {
        markLost(*holder);
        markOverflowed(*holder);
    }
    return holder;
}

void QuarnTrust::remove(Holders::iterator holder)
{
    const size_t k = kind(holder->isSerial);
    const bool doubted = holder->keys.size() >= 2;
    for (const auto &heard : holder->keys) {
        KeyUse &use = m_keys[heard.first];
        --use.pairs;
        if (doubted)
            --use.shared[k];
        if (holder->lost)
            --use.lost[k];
        release(heard.first);
    }
    for (const std::string &key : holder->dropped) {
        --m_keys[key].lost[k];
        release(key);
    }
    m_pairs -= holder->keys.size();
    m_notes -= holder->dropped.size() + (holder->keys.empty() ? 1 : 0);
    if (holder->overflowed)
        --m_overflowed[k];
    (holder->isSerial ? m_serials : m_macs).erase(holder->name);
    m_holders.erase(holder);
}

void QuarnTrust::release(const std::string &key)
{
    const auto use = m_keys.find(key);
    if (use != m_keys.end() && use->second.pairs == 0 && use->second.lost == std::array<int, 2>{})
        m_keys.erase(use);
}

void QuarnTrust::expire(Clock::time_point now)
{
    while (!m_holders.empty() && now - m_holders.front().heard > m_offline)
        remove(m_holders.begin());
}
