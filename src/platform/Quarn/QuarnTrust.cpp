#include "QuarnTrust.h"

#include <algorithm>

namespace {

// Work one call does to let go of what fell silent: a whole table falling silent at once must not hold the lock
// that long. Far more than a datagram adds, so the table keeps up under any flood.
constexpr int kRetiredPerCall = 512;
constexpr int kKeysLetGoPerCall = 2048;

} // namespace

std::string QuarnTrust::macKey(std::string mac)
{
    for (char &c : mac) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return mac;
}

QuarnTrust::QuarnTrust()
{
    const QuarnSettings settings;
    setLimits(std::chrono::milliseconds(settings.offlineMs), 4 * static_cast<size_t>(settings.maxDevices));
}

void QuarnTrust::setLimits(Clock::duration offline, size_t maxPairs, size_t recordBits)
{
    m_offline = offline;
    m_maxPairs = maxPairs;
    m_record.setLimits(offline, maxPairs, recordBits);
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
    const std::string name = bySerial ? target : macKey(target);
    const Holders::iterator holder = lookup(bySerial, name, now);
    const bool lost = m_record.holdsName(bySerial, name, now);
    const char *lostReason = "found no room in the table for a key heard for it: refused until nothing has carried it "
                             "for the offline time, or until Refresh";
    if (holder == m_holders.end()) {
        if (!lost)
            return Verdict::Unknown;
        reason = lostReason;
        return Verdict::Crowded;
    }
    if (holder->keys.size() > 1) {
        reason = "answered with " + std::to_string(holder->keys.size()) + " keys";
        return Verdict::Refused;
    }
    if (lost) {
        reason = lostReason;
        return Verdict::Crowded;
    }
    const auto &[key, heard] = *holder->keys.begin();
    // The one key must not share any of its MACs (by serial) or serials (by MAC) with another key either: a device
    // copied under another serial or MAC text answers for the same device.
    const KeyUse &use = m_keys.at(key);
    if (use.shared[kind(!bySerial)] > 0) {
        reason = bySerial ? "its key was heard with a MAC that another key answers for too"
                          : "its key was heard with a serial that another key answers for too";
        return Verdict::Refused;
    }
    // Nor with one of the other kind that lacked room: the table may not hold every key that one was heard with.
    if (m_record.holdsKey(!bySerial, key, now)) {
        reason = bySerial
            ? "its key was heard with a MAC that found no room in the table for a key: refused until that "
              "MAC has been silent for the offline time, or until Refresh"
            : "its key was heard with a serial that found no room in the table for a key: refused until "
              "that serial has been silent for the offline time, or until Refresh";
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
    m_gone.clear();
    m_serials.clear();
    m_macs.clear();
    m_keys.clear();
    m_pairs = 0;
    m_record.clear();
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

void QuarnTrust::expire(Clock::time_point now)
{
    for (int i = 0; i < kRetiredPerCall && !m_holders.empty() && silent(m_holders.front(), now); ++i)
        retire(m_holders.begin());
    letGo(kKeysLetGoPerCall);
}

QuarnTrust::Holders::iterator QuarnTrust::lookup(bool isSerial, const std::string &name, Clock::time_point now)
{
    const Index &index = isSerial ? m_serials : m_macs;
    const auto found = index.find(name);
    if (found == index.end())
        return m_holders.end();
    const Holders::iterator holder = found->second;
    if (!silent(*holder, now))
        return holder;
    retire(holder);
    return m_holders.end();
}

void QuarnTrust::add(bool isSerial, const std::string &name, const std::string &key, const QuarnEndpoint &from,
                     Clock::time_point now, Clock::time_point settled, Heard &heard)
{
    Holders::iterator holder = lookup(isSerial, name, now);
    bool known = false;
    if (holder != m_holders.end()) {
        // Heard again, by whatever key: the serial or MAC stays with every key heard for it.
        holder->heard = now;
        m_holders.splice(m_holders.end(), m_holders, holder);
        const auto pair = holder->keys.find(key);
        known = pair != holder->keys.end();
        if (known)
            pair->second.from = from; // it counts from when it was first heard
    }
    const bool room = known || makeRoom(now);
    // A serial or MAC that lost a key stays so while it is heard, and the key counts as heard with it. The one key it
    // holds, if one alone, counts so too once it loses one; two or more are shared anyway.
    const bool one = !room && holder != m_holders.end() && holder->keys.size() == 1;
    heard.crowded = m_record.hear(isSerial, name, key, !room, one ? &holder->keys.begin()->first : nullptr, now)
        || heard.crowded;
    heard.held = heard.held && room;
    if (known || !room)
        return;
    if (holder == m_holders.end()) {
        holder = m_holders.insert(m_holders.end(), Holder{isSerial, name, now, {}, false});
        (isSerial ? m_serials : m_macs).emplace(name, holder);
    }
    holder->keys.emplace(key, Contact{from, settled});
    ++m_pairs;
    const size_t k = kind(isSerial);
    KeyUse &use = m_keys[key];
    ++use.pairs;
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

bool QuarnTrust::makeRoom(Clock::time_point now)
{
    while (m_pairs >= m_maxPairs && !m_holders.empty() && silent(m_holders.front(), now))
        retire(m_holders.begin());
    return m_pairs < m_maxPairs;
}

void QuarnTrust::retire(Holders::iterator holder)
{
    (holder->isSerial ? m_serials : m_macs).erase(holder->name);
    m_pairs -= holder->keys.size();
    holder->doubted = holder->keys.size() >= 2;
    m_gone.splice(m_gone.end(), m_holders, holder);
}

void QuarnTrust::letGo(int budget)
{
    while (budget-- > 0 && !m_gone.empty()) {
        Holder &gone = m_gone.front();
        if (gone.keys.empty()) {
            m_gone.pop_front();
            continue;
        }
        const auto first = gone.keys.begin();
        KeyUse &use = m_keys[first->first];
        --use.pairs;
        if (gone.doubted)
            --use.shared[kind(gone.isSerial)];
        release(first->first);
        gone.keys.erase(first);
    }
}

void QuarnTrust::release(const std::string &key)
{
    const auto use = m_keys.find(key);
    if (use != m_keys.end() && use->second.pairs == 0)
        m_keys.erase(use);
}
