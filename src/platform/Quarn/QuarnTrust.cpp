#include "QuarnTrust.h"

#include <algorithm>
#include <tuple>

namespace {

// Work one call does to let go of what fell silent: a whole table falling silent at once must not hold the lock
// that long. Far more than a datagram adds, so the table keeps up under any flood.
constexpr int kRetiredPerCall = 256;
constexpr int kKeysLetGoPerCall = 1024;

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
    : m_pool(&m_pages)
    , m_holders(&m_pool)
    , m_gone(&m_pool)
    , m_serials(&m_pool)
    , m_macs(&m_pool)
    , m_keys(&m_pool)
{
    const QuarnSettings settings;
    setLimits(std::chrono::milliseconds(settings.offlineMs), 4 * static_cast<size_t>(settings.maxDevices));
}

void QuarnTrust::setLimits(Clock::duration offline, size_t maxPairs, size_t recordBits, size_t recordEntries)
{
    m_offline = offline;
    m_maxPairs = maxPairs;
    m_record.setLimits(offline, maxPairs, recordBits, recordEntries);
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
    // What the table holds is judged by its own marks, the rest by the record.
    const bool held = holder != m_holders.end();
    if (m_record.failed()) {
        reason = crowdedReason(held, QuarnLostRecord::Held::Failed);
        return Verdict::Crowded;
    }
    if (!held) {
        const QuarnLostRecord::Held why = m_record.holdsName(bySerial, name, now);
        if (why == QuarnLostRecord::Held::Absent)
            return Verdict::Unknown;
        reason = crowdedReason(false, why);
        return Verdict::Crowded;
    }
    if (holder->keys.size() > 1) {
        reason = "answered with " + std::to_string(holder->keys.size()) + " keys";
        return Verdict::Refused;
    }
    if (holder->lost) {
        reason = crowdedReason(true, QuarnLostRecord::Held::Found);
        return Verdict::Crowded;
    }
    const auto &[key, heard] = *holder->keys.begin();
    // The one key must not share any of its MACs (by serial) or serials (by MAC) with another key either: a device
    // copied under another serial or MAC text answers for the same device.
    const KeyUse &use = heard.use->second;
    const size_t other = kind(!bySerial);
    if (use.shared[other] > 0) {
        reason = bySerial ? "its key was heard with a MAC that another key answers for too"
                          : "its key was heard with a serial that another key answers for too";
        return Verdict::Refused;
    }
    // Nor with one of the other kind that lost a key: the table may not hold every key that one was heard with. The
    // mark says whether it was; the record, whether that one is still heard.
    if (use.lost[other]) {
        const QuarnLostRecord::Held why = m_record.holdsKey(!bySerial, key, now, use.lostGroup[other]);
        if (why != QuarnLostRecord::Held::Absent) {
            reason = keyReason(bySerial, why, use.lostGroup[other] == QuarnLostRecord::kAnyGroup);
            return Verdict::Crowded;
        }
    }
    // Another device may still answer the inquiry that brought this key: wait for the same listening.
    const Clock::time_point counts = std::max(heard.settled, m_settledUntil);
    if (counts > now) {
        settled = counts;
        return Verdict::Settling;
    }
    contact.endpoint = heard.from;
    contact.publicKey = std::string(key);
    return Verdict::Trusted;
}

void QuarnTrust::clear()
{
    m_holders.clear();
    m_gone.clear();
    m_serials.clear();
    m_macs.clear();
    m_keys.clear();
    m_pool.release(); // all of it free now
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
    const auto found = index.find(std::string_view(name));
    if (found == index.end())
        return m_holders.end();
    const Holders::iterator holder = found->second;
    if (!silent(*holder, now))
        return holder;
    retire(holder);
    return m_holders.end();
}

std::string QuarnTrust::crowdedReason(bool held, QuarnLostRecord::Held why)
{
    using Held = QuarnLostRecord::Held;
    if (why == Held::Failed)
        return "the record of what lacked room in the table could not hash a serial, MAC or key: every request "
               "refused until Refresh";
    if (held)
        return "lost a key for want of room in the table, or came while the record of what lacked room held it (more "
               "devices answered than the table holds): refused until nothing has carried it for the offline time, or "
               "until Refresh";
    if (why == Held::Spilled)
        return "is not in the table, and the record of what lacked room had no room left for serials and MACs of its "
               "group (more devices answered than it holds): refused until nothing of that group that lacked room has "
               "been heard for the offline time, or until Refresh";
    return "is not in the table and lost a key for want of room (more devices answered than it holds), or shares the "
           "record's place of one that did: refused until nothing has carried it for the offline time, or until "
           "Refresh";
}

std::string QuarnTrust::keyReason(bool bySerial, QuarnLostRecord::Held why, bool anyGroup)
{
    using Held = QuarnLostRecord::Held;
    const std::string other = bySerial ? "MAC" : "serial";
    if (why == Held::Failed)
        return crowdedReason(true, why);
    if (why == Held::Spilled && anyGroup)
        return "its key came into the table while the record of what lacked room held it, and the record is full "
               "(more devices answered than it holds): refused until nothing that found no room in the record has "
               "been heard for the offline time (a device that lost a key during the flood keeps that going while it "
               "answers), or until Refresh";
    if (why == Held::Spilled)
        return "its key was heard with a " + other
            + " that lost a key for want of room in the table, and the record of what lacked room had no room left "
              "for its group: refused until nothing of that group that lacked room has been heard for the offline "
              "time, or until Refresh";
    return "its key was heard with a " + other
        + " that lost a key for want of room in the table (more devices answered than it holds): refused until that "
        + other + " has been silent for the offline time, or until Refresh";
}

void QuarnTrust::add(bool isSerial, const std::string &name, const std::string &key, const QuarnEndpoint &from,
                     Clock::time_point now, Clock::time_point settled, Heard &heard)
{
    Holders::iterator holder = lookup(isSerial, name, now);
    Keys::iterator use = m_keys.end(); // the key's counts once the pair is held
    if (holder != m_holders.end()) {
        // Heard again, by whatever key: the serial or MAC stays with every key heard for it.
        holder->heard = now;
        m_holders.splice(m_holders.end(), m_holders, holder);
        const auto pair = holder->keys.find(std::string_view(key));
        if (pair != holder->keys.end()) {
            pair->second.from = from; // it counts from when it was first heard
            use = pair->second.use;
        }
    }
    const bool known = use != m_keys.end();
    const bool room = known || makeRoom(now);
    heard.held = heard.held && room;
    if (room && !known)
        use = hold(holder, isSerial, name, key, from, now, settled, heard);
    // With room the pair is held and its own mark answers (set from the record as it entered). A held serial or MAC
    // that never lost a key touches nothing of the record.
    const bool lost = !room || holder->lost;
    if (lost)
        heardLost(holder, isSerial, name, key, use, now, heard);
}

void QuarnTrust::heardLost(Holders::iterator holder, bool isSerial, const std::string &name, const std::string &key,
                           Keys::iterator use, Clock::time_point now, Heard &heard)
{
    const size_t k = kind(isSerial);
    const bool held = holder != m_holders.end();
    const bool dropped = use == m_keys.end();
    // A serial or MAC that lost a key stays so while it is heard, and the key counts as heard with it. The one key it
    // holds, if one alone, counts so too once it loses one; two or more are shared anyway.
    const bool justOne = dropped && held && holder->keys.size() == 1;
    const std::string_view one = justOne ? std::string_view(holder->keys.begin()->first) : std::string_view();
    if (held)
        holder->lost = true;
    const QuarnLostRecord::Heard record = m_record.hear(isSerial, name, key, dropped, justOne ? &one : nullptr, now);
    heard.crowded = record.first || heard.crowded;
    // A key dropped may still be held for another serial or MAC; the others are reached without a lookup.
    const Keys::iterator marked[] = {dropped ? m_keys.find(std::string_view(key)) : use,
                                     justOne ? holder->keys.begin()->second.use : m_keys.end()};
    // The mark lasts while the record holds the key for the group this one is in (or, marked by several, any group).
    for (const Keys::iterator found : marked) {
        if (found == m_keys.end())
            continue;
        KeyUse &counts = found->second;
        counts.lostGroup[k] = !counts.lost[k] || counts.lostGroup[k] == record.group
            ? uint16_t(record.group)
            : uint16_t(QuarnLostRecord::kAnyGroup);
        counts.lost[k] = true;
    }
}

QuarnTrust::Keys::iterator QuarnTrust::hold(Holders::iterator &holder, bool isSerial, const std::string &name,
                                            const std::string &key, const QuarnEndpoint &from, Clock::time_point now,
                                            Clock::time_point settled, Heard &heard)
{
    if (holder == m_holders.end()) {
        Index &index = isSerial ? m_serials : m_macs;
        holder = m_holders.insert(m_holders.end(),
                                  Holder{isSerial, index.end(), now, TextMap<Contact>(&m_pool), false, false});
        holder->indexed =
            index.emplace(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple(holder)).first;
        holder->lost = m_record.holdsName(isSerial, name, now) != QuarnLostRecord::Held::Absent;
    }
    const size_t k = kind(isSerial);
    auto entry = m_keys.lower_bound(key);
    const bool added = entry == m_keys.end() || std::string_view(entry->first) != key;
    if (added)
        entry = m_keys.emplace_hint(entry, std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>());
    holder->keys.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                         std::forward_as_tuple(Contact{from, settled, entry}));
    ++m_pairs;
    KeyUse &use = entry->second;
    if (added) // marked from the record: for any group
        use.lost = {m_record.holdsKey(true, key, now) != QuarnLostRecord::Held::Absent,
                    m_record.holdsKey(false, key, now) != QuarnLostRecord::Held::Absent};
    ++use.pairs;
    if (holder->keys.size() >= 2) {
        ++use.shared[k];
        heard.doubted = true;
    }
    if (holder->keys.size() == 2) {
        const Contact &other = std::string_view(holder->keys.begin()->first) == key ? holder->keys.rbegin()->second
                                                                                    : holder->keys.begin()->second;
        ++other.use->second.shared[k];
    }
    return entry;
}

bool QuarnTrust::makeRoom(Clock::time_point now)
{
    while (m_pairs >= m_maxPairs && !m_holders.empty() && silent(m_holders.front(), now))
        retire(m_holders.begin());
    return m_pairs < m_maxPairs;
}

void QuarnTrust::retire(Holders::iterator holder)
{
    (holder->isSerial ? m_serials : m_macs).erase(holder->indexed);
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
        const Keys::iterator use = first->second.use;
        --use->second.pairs;
        if (gone.doubted)
            --use->second.shared[kind(gone.isSerial)];
        if (use->second.pairs == 0)
            m_keys.erase(use);
        gone.keys.erase(first);
    }
}
