// Who may receive a request, after random runs from a hostile LAN, held against what the protocol document promises:
// - a serial or MAC leaves the table with every key heard for it once nothing has carried it for the offline time,
//   or at a clear-up; a key never leaves on its own, so a peer that keeps sending keeps the device refused however
//   quiet the device falls;
// - a request by serial is sealed only for the one key its serial holds, when every MAC that key was heard with
//   holds that key alone (by MAC the same way round, MACs in any letter case); it goes where that pair last spoke;
// - a serial's or MAC's keys are all those heard for it, whether the table had room for them or not: a table short
//   of room never trusts a key the rule refuses;
// - it refuses as crowded only a serial or MAC that lacked room since it was last silent for the offline time, or one
//   whose key was heard with one of the other kind that did since then: every other device is decided as with room,
//   whatever else lacked room or still does;
// - pairs first heard while a locate listens, or before the answers to the inquiry after a clear-up are in (however
//   late that inquiry leaves), count only from then;
// - once a digest of the record of what lacked room fails, every request is refused as crowded until a clear-up, the
//   one it failed in included.
// First the table alone on a clock of the test's own: thousands of runs of announces, copies, keys falling silent
// while others speak, fillers that keep a small table full, floods of new keys under one serial, bursts of new
// devices after a clear-up, clear-ups, locates, digests failing inside requests; then floods and junk kept alive for
// hundreds of offline times, and the record's fill; then the library itself over loopback, for the wiring.
#include "QuarnLoopbackLan.h"
#include "QuarnSealedAnswer.h"
#include "TestTime.h"

#include "Quarn.h"
#include "QuarnEnvelope.h"
#include "QuarnErrors.h"
#include "QuarnMessage.h"
#include "QuarnRecordCodec.h"
#include "QuarnTrust.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <malloc.h>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <tuple>
#include <vector>

namespace {

using Clock = QuarnTrust::Clock;
using Ms = std::chrono::milliseconds;

std::string lowerCase(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A key's 32 bytes, and the number they stand for.
std::string keyText(int key)
{
    std::string text = "key " + std::to_string(key);
    text.resize(32, '.');
    return text;
}

int keyNumber(const std::string &text)
{
    return text.rfind("key ", 0) == 0 ? std::atoi(text.c_str() + 4) : -1;
}

using Entry = QuarnLostRecord::Entry;
using Item = std::pair<Entry, std::string>;
using Put = QuarnLostRecord::Put;
using Held = QuarnLostRecord::Held;

bool isHeld(Held held)
{
    return held != Held::Absent;
}

// Digests that fail while a FailingDigests lives, as when the crypto library's provider errs; how many did.
std::atomic<bool> g_digestsFail{false};
std::atomic<int> g_digestsFailed{0};

bool digestFailsNow()
{
    if (!g_digestsFail)
        return false;
    ++g_digestsFailed;
    return true;
}

class FailingDigests
{
public:
    FailingDigests()
        : m_before(g_digestsFailed)
    {
        QuarnLostRecord::setDigestFault(&digestFailsNow);
        g_digestsFail = true;
    }
    ~FailingDigests()
    {
        g_digestsFail = false;
        QuarnLostRecord::setDigestFault(nullptr);
    }
    FailingDigests(const FailingDigests &) = delete;
    FailingDigests &operator=(const FailingDigests &) = delete;
    // Whether a digest failed since it began.
    bool failed() const { return g_digestsFailed > m_before; }

private:
    int m_before;
};

// What the document promises, worked out from every datagram heard since the last clear-up (never from a table):
// a serial's or MAC's keys are those of every datagram that carried it since it was last silent for longer than the
// offline time, whether the table had room for them or not. A bounded table never trusts what the promise refuses.
// It may refuse as crowded only what lacks room: a serial or MAC whose pair found no room since it was last silent for
// longer than the offline time, or a key heard with one since then; everything else it decides exactly as the promise
// does.
class Promise
{
public:
    enum Kind { Trusted, Unknown, Refused, Crowded, Settling };
    struct Expected
    {
        Kind kind = Unknown;
        int key = -1;
        int from = -1;
        Clock::time_point settled;
        bool operator==(const Expected &other) const
        {
            // The table names no key for a device still settling, only when it will be decided.
            return kind == other.kind
                && (kind == Settling ? settled == other.settled : key == other.key && from == other.from);
        }
    };

    Promise(Clock::duration offline, size_t maxPairs)
        : m_offline(offline)
        , m_maxPairs(maxPairs)
    {
    }
    void clear(Clock::time_point settleUntil)
    {
        m_heard.clear();
        m_carried.clear();
        m_names = {};
        m_known.clear();
        m_settleUntil = settleUntil;
    }
    // The inquiry after a clear-up has left: pairs count from its answers on, however long before they were heard.
    void settleFrom(Clock::time_point then) { m_settleUntil = then; }
    // Whether a pair has found no room since the last clear-up. The table holds the pairs of the datagrams that
    // found room (a new pair while fewer than its bound are held, first come first held), and these only.
    bool lost() const
    {
        return std::any_of(m_heard.begin(), m_heard.end(), [](const Datagram &d) { return !d.held[0] || !d.held[1]; });
    }
    // What lacks room now, as the record of it names them: each serial or MAC that lost a pair since it was last
    // silent for longer than the offline time, and every key heard with it since then, each with the serial or MAC it
    // went with. With ever, what lacked room at any time since the last clear-up: a serial or MAC with every key
    // heard with it since then.
    std::vector<Put> lacking(Clock::time_point now, bool ever = false) const
    {
        std::vector<Put> lacking;
        for (bool isSerial : {true, false}) {
            const size_t k = isSerial ? 0 : 1;
            for (const std::string &name : names(isSerial)) {
                std::vector<const Datagram *> run = runOf(isSerial, name, now);
                if (ever) {
                    run.clear();
                    for (size_t index : m_carried.at({isSerial, name}))
                        run.push_back(&m_heard[index]);
                }
                if (std::all_of(run.begin(), run.end(), [&](const Datagram *d) { return d->held[k]; }))
                    continue;
                lacking.push_back({isSerial ? Entry::Serial : Entry::Mac, name, name});
                for (const Datagram *datagram : run)
                    lacking.push_back(
                        {isSerial ? Entry::KeyWithSerial : Entry::KeyWithMac, keyText(datagram->key), name});
            }
        }
        return lacking;
    }
    void hear(const std::string &serial, const std::string &mac, int key, int from, Clock::time_point at,
              Clock::time_point settled)
    {
        Datagram datagram{serial, lowerCase(mac), key, from, at, settled, {}};
        m_names[0].insert(datagram.serial);
        m_names[1].insert(datagram.mac);
        for (bool isSerial : {true, false}) {
            const std::string &name = isSerial ? datagram.serial : datagram.mac;
            const bool held = keysOf(isSerial, name, at, true).count(key) > 0 || pairsHeld(at) < m_maxPairs;
            if (isSerial) { // the MAC's room counts the serial's pair
                datagram.held[0] = held;
                m_heard.push_back(datagram);
                m_carried[{true, datagram.serial}].push_back(m_heard.size() - 1);
                m_carried[{false, datagram.mac}].push_back(m_heard.size() - 1);
            } else
                m_heard.back().held[1] = held;
            m_known.clear();
        }
    }
    Expected expect(bool bySerial, const std::string &target, Clock::time_point now) const
    {
        Expected expected;
        const std::string name = bySerial ? target : lowerCase(target);
        const std::set<int> keys = keysOf(bySerial, name, now);
        if (keys.empty())
            return expected;
        if (keys.size() > 1) {
            expected.kind = Refused;
            return expected;
        }
        const int key = *keys.begin();
        for (const std::string &other : names(!bySerial)) {
            const std::set<int> otherKeys = keysOf(!bySerial, other, now);
            if (otherKeys.count(key) && otherKeys.size() > 1) {
                expected.kind = Refused;
                return expected;
            }
        }
        const Datagram *first = nullptr;
        const Datagram *last = nullptr;
        for (const Datagram *datagram : runOf(bySerial, name, now)) {
            if (datagram->key == key) {
                first = first ? first : datagram;
                last = datagram;
            }
        }
        expected.key = key;
        expected.from = last->from;
        expected.settled = std::max(first->settled, m_settleUntil);
        expected.kind = expected.settled > now ? Settling : Trusted;
        return expected;
    }
    // What lacks room, and what the record may count so by collision: a serial or MAC that lacked room since the
    // clear-up in the group of another that did (the one may be kept while the other is heard, and then while it is
    // heard itself), or that a record holding all that would hold, is taken as lacking, with every key heard with it
    // since the clear-up, and so on. A record of test size also holds what lacked room before (what it held stays in
    // its filters): smallRecord takes all of that as lacking from the start.
    std::vector<Put> reachOfCollisions(const QuarnLostRecord &record, Clock::time_point now, bool smallRecord) const
    {
        std::vector<Put> reached = lacking(now, smallRecord);
        const std::vector<Put> ever = lacking(now, true);
        std::set<std::pair<bool, std::string>> lackingNow;
        for (const Put &put : reached) {
            if (put.entry == Entry::Serial || put.entry == Entry::Mac)
                lackingNow.emplace(put.entry == Entry::Serial, put.text);
        }
        std::set<std::pair<bool, std::string>> names; // taken with every key heard with them since the clear-up
        std::map<size_t, std::set<std::pair<bool, std::string>>> groups; // of what lacked room or is taken so
        for (const Put &put : ever) {
            if (put.entry == Entry::Serial || put.entry == Entry::Mac)
                groups[record.group(put.entry == Entry::Serial, put.text)].emplace(put.entry == Entry::Serial,
                                                                                   put.text);
        }
        const auto reach = [&](bool isSerial, const std::string &name, const std::vector<Put> &from) {
            if (!names.emplace(isSerial, name).second)
                return false;
            groups[record.group(isSerial, name)].emplace(isSerial, name);
            for (const Put &put : from) {
                if (put.with == name && (put.entry == Entry::Serial || put.entry == Entry::KeyWithSerial) == isSerial)
                    reached.push_back(put);
            }
            return true;
        };
        for (bool grew = true; grew;) {
            grew = false;
            QuarnLostRecord::Entries asked;
            for (bool isSerial : {true, false}) {
                for (const std::string &name : this->names(isSerial))
                    asked.emplace_back(isSerial ? Entry::Serial : Entry::Mac, name);
            }
            const std::vector<bool> held = record.covers(reached, asked);
            for (size_t i = 0; i < asked.size(); ++i) {
                const bool isSerial = asked[i].first == Entry::Serial;
                const std::string &name = asked[i].second;
                const auto &group = groups[record.group(isSerial, name)];
                const bool grouped = group.count({isSerial, name}) > 0 && group.size() > 1;
                const bool collided = held[i] && lackingNow.count({isSerial, name}) == 0;
                if ((collided || grouped) && reach(isSerial, name, allKeys(isSerial, name)))
                    grew = true;
            }
        }
        return reached;
    }
    // Whether the table holds the serial or MAC (a pair of it found room since it was last silent), or the key.
    bool holds(bool isSerial, const std::string &name, Clock::time_point now) const
    {
        return !keysOf(isSerial, name, now, true).empty();
    }
    bool holdsKey(int key, Clock::time_point now) const
    {
        for (bool isSerial : {true, false}) {
            for (const std::string &name : names(isSerial)) {
                if (keysOf(isSerial, name, now, true).count(key))
                    return true;
            }
        }
        return false;
    }
    std::set<int> heldKeys(bool isSerial, const std::string &name, Clock::time_point now) const
    {
        return keysOf(isSerial, name, now, true);
    }
    // Whether the key was heard with a serial (withSerial) or MAC that lacked room at any time since the clear-up.
    bool heardWithALack(int key, bool withSerial, Clock::time_point now) const
    {
        const Entry entry = withSerial ? Entry::KeyWithSerial : Entry::KeyWithMac;
        const std::vector<Put> ever = lacking(now, true);
        return std::any_of(ever.begin(), ever.end(),
                           [&](const Put &put) { return put.entry == entry && put.text == keyText(key); });
    }
    // Whether a key heard for the serial or MAC since its last silence found no room.
    bool dropped(bool bySerial, const std::string &target, Clock::time_point now) const
    {
        const std::string name = bySerial ? target : lowerCase(target);
        return keysOf(bySerial, name, now, true) != keysOf(bySerial, name, now);
    }
    // What the record of lack of room must hold before a request may be refused as crowded where the promise
    // expects `expected`: the target itself, or the key it would be sealed for (any key heard for it since the
    // clear-up, when there is no one key) as heard with the other kind.
    std::vector<Item> refusalCauses(bool bySerial, const std::string &target, const Expected &expected) const
    {
        const std::string name = bySerial ? target : lowerCase(target);
        std::vector<Item> causes{{bySerial ? Entry::Serial : Entry::Mac, name}};
        const Entry keyEntry = bySerial ? Entry::KeyWithMac : Entry::KeyWithSerial;
        if (expected.kind == Trusted || expected.kind == Settling) {
            causes.emplace_back(keyEntry, keyText(expected.key));
            return causes;
        }
        const auto carried = m_carried.find({bySerial, name});
        for (size_t index : carried == m_carried.end() ? std::vector<size_t>() : carried->second)
            causes.emplace_back(keyEntry, keyText(m_heard[index].key));
        return causes;
    }

private:
    struct Datagram
    {
        std::string serial;
        std::string mac;
        int key;
        int from;
        Clock::time_point at;
        Clock::time_point settled;
        std::array<bool, 2> held; // the serial's pair, the MAC's pair
    };

    // The datagrams that carried the serial or MAC since it was last silent for longer than the offline time; none
    // when it has been silent that long now.
    std::vector<const Datagram *> runOf(bool isSerial, const std::string &name, Clock::time_point now) const
    {
        std::vector<const Datagram *> run;
        Clock::time_point last;
        const auto carried = m_carried.find({isSerial, name});
        if (carried == m_carried.end())
            return run;
        for (size_t index : carried->second) {
            const Datagram &datagram = m_heard[index];
            if (datagram.at > now)
                continue;
            if (!run.empty() && datagram.at - last > m_offline)
                run.clear();
            run.push_back(&datagram);
            last = datagram.at;
        }
        if (!run.empty() && now - last > m_offline)
            run.clear();
        return run;
    }
    // Every key heard for it; with heldOnly, those of the pairs that found room (what a table holds).
    std::set<int> keysOf(bool isSerial, const std::string &name, Clock::time_point now, bool heldOnly = false) const
    {
        // Worked out once for each time asked, until something more is heard.
        if (now != m_knownAt) {
            m_known.clear();
            m_knownAt = now;
        }
        const auto known = m_known.find({isSerial, name, heldOnly});
        if (known != m_known.end())
            return known->second;
        std::set<int> keys;
        for (const Datagram *datagram : runOf(isSerial, name, now)) {
            if (!heldOnly || datagram->held[isSerial ? 0 : 1])
                keys.insert(datagram->key);
        }
        m_known.emplace(std::make_tuple(isSerial, name, heldOnly), keys);
        return keys;
    }
    // The serial or MAC with every key heard with it since the clear-up.
    std::vector<Put> allKeys(bool isSerial, const std::string &name) const
    {
        std::vector<Put> keys{{isSerial ? Entry::Serial : Entry::Mac, name, name}};
        for (size_t index : m_carried.at({isSerial, name}))
            keys.push_back({isSerial ? Entry::KeyWithSerial : Entry::KeyWithMac, keyText(m_heard[index].key), name});
        return keys;
    }
    const std::set<std::string> &names(bool isSerial) const { return m_names[isSerial ? 0 : 1]; }
    size_t pairsHeld(Clock::time_point now) const
    {
        size_t pairs = 0;
        for (bool isSerial : {true, false}) {
            for (const std::string &name : names(isSerial))
                pairs += keysOf(isSerial, name, now, true).size();
        }
        return pairs;
    }

    Clock::duration m_offline;
    size_t m_maxPairs;
    std::vector<Datagram> m_heard;
    Clock::time_point m_settleUntil;
    std::map<std::pair<bool, std::string>, std::vector<size_t>> m_carried; // the datagrams each serial, MAC was in
    std::array<std::set<std::string>, 2> m_names;                          // serials, MACs heard since the clear-up
    mutable std::map<std::tuple<bool, std::string, bool>, std::set<int>> m_known;
    mutable Clock::time_point m_knownAt;
};

// Whether refusing as crowded where the promise expects otherwise is what the document allows: the target or its key
// lacks room now. The record also holds, now and then, what does not: such a collision is allowed too (and counted
// apart) when the record, had everything that lacks room been put into it at once, would hold it, or a key heard with
// a serial or MAC it would hold so; serials and MACs of one group leave together, so one that lacked room is held
// while another of its group lacks room. A record of test size, whose filters are full of what lacked room before, is
// taken to hold all of it.
enum class Crowding { No, Lacked, Collision };

Crowding crowdingFor(const Promise &promise, const QuarnLostRecord *record, bool smallRecord,
                     const std::vector<Item> &causes, Clock::time_point now)
{
    const std::vector<Put> lacking = promise.lacking(now);
    const auto lacks = [&](const Item &cause) {
        return std::any_of(lacking.begin(), lacking.end(),
                           [&](const Put &put) { return put.entry == cause.first && put.text == cause.second; });
    };
    if (std::any_of(causes.begin(), causes.end(), lacks))
        return Crowding::Lacked;
    if (!record)
        return Crowding::No;
    const std::vector<bool> held = record->covers(promise.reachOfCollisions(*record, now, smallRecord), causes);
    return std::find(held.begin(), held.end(), true) != held.end() ? Crowding::Collision : Crowding::No;
}

Crowding crowding(const Promise &promise, const QuarnLostRecord *record, bool smallRecord, bool bySerial,
                  const std::string &target, const Promise::Expected &expected, Clock::time_point now)
{
    return crowdingFor(promise, record, smallRecord, promise.refusalCauses(bySerial, target, expected), now);
}

// What the table holds it judges by what it knows since it entered: a serial or MAC it holds may be refused as
// crowded only when a pair of its own found no room since it was last silent, or when the record held it (or held
// everything) as it entered; its one key only when that key was heard with one of the other kind that lacked room, or
// the record held it as it entered (while that one is heard, or anything spills over a full record), or when it was
// heard with one of the other kind that the record held as it entered (while the record holds the key). No collision of
// the record counts for them otherwise, whatever its fill. What the table does not hold is allowed its collisions,
// and anything while the record is full.
struct Entered
{
    std::map<std::pair<bool, std::string>, bool> names; // by the record as the serial or MAC last entered
    std::map<int, bool> keys;                           // the same of keys
    std::set<std::pair<bool, int>> withMarked;          // keys heard with a serial (true) or MAC held so as it entered
};

Crowding judgeCrowded(const Promise &promise, const QuarnLostRecord &record, const Entered &entered, bool smallRecord,
                      bool bySerial, const std::string &target, const Promise::Expected &expected,
                      Clock::time_point now)
{
    const std::string name = bySerial ? target : lowerCase(target);
    if (!promise.holds(bySerial, name, now))
        return record.spilled(now) ? Crowding::Lacked
                                   : crowding(promise, &record, smallRecord, bySerial, target, expected, now);
    const Entry nameEntry = bySerial ? Entry::Serial : Entry::Mac;
    const std::vector<Put> lacking = promise.lacking(now);
    const bool nameLacks = std::any_of(lacking.begin(), lacking.end(),
                                       [&](const Put &put) { return put.entry == nameEntry && put.text == name; });
    const auto enteredName = entered.names.find({bySerial, name});
    if (nameLacks || (enteredName != entered.names.end() && enteredName->second))
        return Crowding::Lacked;
    const std::set<int> keys = promise.heldKeys(bySerial, name, now);
    if (keys.size() != 1)
        return Crowding::No;
    const int key = *keys.begin();
    const auto enteredKey = entered.keys.find(key);
    if (enteredKey != entered.keys.end() && enteredKey->second)
        return Crowding::Lacked;
    // Heard with one of the other kind the record held as it entered: lost while the record holds the key for it.
    if (entered.withMarked.count({!bySerial, key}) > 0 && isHeld(record.holdsKey(!bySerial, keyText(key), now)))
        return Crowding::Lacked;
    if (!promise.heardWithALack(key, !bySerial, now))
        return Crowding::No;
    // What was heard with a key may have spilled: the key stays lost while anything spills.
    if (record.spilled(now))
        return Crowding::Lacked;
    return crowdingFor(promise, &record, smallRecord,
                       {{bySerial ? Entry::KeyWithMac : Entry::KeyWithSerial, keyText(key)}}, now);
}

const std::vector<std::string> kSerials{"QT000001", "QT000002", "QT000003"};
const std::vector<std::string> kMacs{"02:ab:cd:00:00:01", "02:AB:CD:00:00:01", "02:ab:cd:00:00:02", "02:aB:cd:00:00:02",
                                     "02:ab:cd:00:00:03"};

QuarnEndpoint endpoint(int from)
{
    QuarnEndpoint point;
    point.address = 0x0100007f;
    point.port = uint16_t(40000 + from);
    return point;
}

const char *kindName(Promise::Kind kind)
{
    static const char *names[] = {"trusted", "unknown", "refused", "crowded", "settling"};
    return names[kind];
}

QByteArray describe(const Promise::Expected &verdict)
{
    QByteArray text = kindName(verdict.kind);
    if (verdict.kind == Promise::Trusted)
        text += " key " + QByteArray::number(verdict.key) + " from " + QByteArray::number(verdict.from);
    if (verdict.kind == Promise::Settling)
        text += " until " + QByteArray::number(qint64(verdict.settled.time_since_epoch().count()));
    return text;
}

// The table's verdict in the promise's terms.
Promise::Expected verdictOf(QuarnTrust &table, bool bySerial, const std::string &target, Clock::time_point now)
{
    QuarnContact contact;
    std::string reason;
    Clock::time_point settled;
    Promise::Expected verdict;
    switch (table.find(bySerial, target, now, contact, reason, settled)) {
    case QuarnTrust::Verdict::Trusted:
        verdict.kind = Promise::Trusted;
        verdict.key = keyNumber(contact.publicKey);
        verdict.from = contact.endpoint.port - 40000;
        return verdict;
    case QuarnTrust::Verdict::Unknown:
        return verdict;
    case QuarnTrust::Verdict::Refused:
        verdict.kind = Promise::Refused;
        return verdict;
    case QuarnTrust::Verdict::Crowded:
        verdict.kind = Promise::Crowded;
        return verdict;
    case QuarnTrust::Verdict::Settling:
        verdict.kind = Promise::Settling;
        verdict.settled = settled;
        return verdict;
    }
    return verdict;
}

// A sender on the LAN: a device with its own serial, MAC and key, or an impostor mixing them, or a filler that takes
// the table's room under names of its own (with another of a few keys each time when it cycles, a key never heard
// before each time when it floods). Each speaks while it is on, at its own pace, so one key falls silent while
// another goes on.
struct Speaker
{
    enum Keys { Own, Cycling, Fresh };
    std::string serial;
    std::string mac;
    int key;
    int from;
    int periodMs;
    bool on;
    Keys keys = Own;
};

// What one run reached, summed over all runs.
struct Reach
{
    std::map<Promise::Kind, int> verdicts;
    int silencedWhileAnotherSpoke = 0; // requests refused while one of the keys had been silent past the offline time
    int refusedForADroppedKey = 0;     // refused only for a key that found no room: the table holds one key alone
    int trustedBesideALack = 0;        // trusted while something else lacked room
    int crowded = 0;                   // refused as crowded where the promise says otherwise, for a lack of room
    int collisions = 0;                // the same for a collision in the record
    int spilled = 0;                   // checks while the record was full
    int failedInRequest = 0;           // requests a digest failed in
    int failedOnARefusedKey = 0;       // of them, where the promise refuses the key
};

const std::vector<std::string> kFillSerials{"QTFILL01", "QTFILL02", "QTFLOOD1"};
const std::vector<std::string> kFillMacs{"02:ff:00:00:00:01", "02:ff:00:00:00:02", "02:fe:00:00:00:01"};
// Serials and MACs a device's key comes back with, after it fell silent while a serial or MAC it was heard with goes
// on.
const std::vector<std::string> kNewSerials{"QTNEW01", "QTNEW02"};
const std::vector<std::string> kNewMacs{"02:cc:00:00:00:01", "02:cc:00:00:00:02"};

// One run on the test's clock; false with what differed. recordBits, recordEntries: the size of the table's record of
// what lacked room and what an epoch of it takes (0: as the table sizes it). With digestFaults, now and then every
// digest fails inside one request, or as one datagram is heard: from then on until a clear-up everything counts as
// lacking room, the request it failed in included, so every request is refused as crowded.
bool runOnClock(unsigned seed, size_t maxPairs, size_t recordBits, size_t recordEntries, bool digestFaults,
                Reach &reach, QByteArray &failure)
{
    // Whole milliseconds never land on the bound itself.
    const Clock::duration offline = Ms(1000) + std::chrono::microseconds(500);
    std::mt19937 random(seed);
    const auto pick = [&](int size) { return int(random() % unsigned(size)); };
    QuarnTrust table;
    table.setLimits(offline, maxPairs, recordBits, recordEntries);
    Promise promise(offline, maxPairs);
    Entered entered;
    Clock::time_point now = Clock::time_point() + Ms(1000000);
    std::vector<Speaker> speakers;
    for (int d = 0; d < 3; ++d)
        speakers.push_back({kSerials[size_t(d)], kMacs[size_t(std::min(2 * d + pick(2), 4))], d, d, 300, true});
    for (int i = 0; i < 3; ++i)
        speakers.push_back({kSerials[size_t(pick(3))], kMacs[size_t(pick(5))], pick(4), pick(4), 300, false});
    // A filler kept alive, one that cycles through keys, and a flood of new keys under one serial (its own or a
    // device's) and MAC.
    speakers.push_back({kFillSerials[0], kFillMacs[0], 4, 4, 300, pick(2) == 0});
    speakers.push_back({kFillSerials[1], kFillMacs[1], 5, 4, 300, pick(2) == 0, Speaker::Cycling});
    speakers.push_back({pick(2) == 0 ? kFillSerials[2] : kSerials[size_t(pick(3))], kFillMacs[2], 6, 5, 100,
                        pick(3) == 0, Speaker::Fresh});
    std::vector<Clock::time_point> lastSpoke(speakers.size(), now);
    std::map<int, Clock::time_point> keyLastHeard;
    int cycled = 0;
    int fresh = 100;
    bool inquiryAwaited = false;
    bool digestFailed = false; // since the last clear-up
    QByteArray story;

    const auto send = [&](const Speaker &speaker, Clock::time_point settled) {
        const int key = speaker.keys == Speaker::Cycling ? 10 + cycled++ % 20
            : speaker.keys == Speaker::Fresh             ? fresh++
                                                         : speaker.key;
        const std::string mac = lowerCase(speaker.mac);
        const bool held[] = {promise.holds(true, speaker.serial, now), promise.holds(false, mac, now),
                             promise.holdsKey(key, now)};
        if (digestFaults && !digestFailed && pick(400) == 0) {
            const FailingDigests failing;
            table.hear(speaker.serial, speaker.mac, keyText(key), endpoint(speaker.from), now, settled);
            digestFailed = failing.failed();
            story += digestFailed ? " (digest failed)" : "";
        } else {
            table.hear(speaker.serial, speaker.mac, keyText(key), endpoint(speaker.from), now, settled);
        }
        promise.hear(speaker.serial, speaker.mac, key, speaker.from, now, settled);
        // What the record says as a serial, MAC or key enters the table (after the datagram it can only say more).
        const QuarnLostRecord &record = table.record();
        const bool full = record.spilled(now) || record.failed();
        if (!held[0] && promise.holds(true, speaker.serial, now))
            entered.names[{true, speaker.serial}] = full || isHeld(record.holdsName(true, speaker.serial, now));
        if (!held[1] && promise.holds(false, mac, now))
            entered.names[{false, mac}] = full || isHeld(record.holdsName(false, mac, now));
        if (!held[2] && promise.holdsKey(key, now))
            entered.keys[key] = full || isHeld(record.holdsKey(true, keyText(key), now))
                || isHeld(record.holdsKey(false, keyText(key), now));
        // A key heard with one the record held as it entered counts as heard with one that lacked room.
        for (const bool isSerial : {true, false}) {
            const auto name = entered.names.find({isSerial, isSerial ? speaker.serial : mac});
            if (name != entered.names.end() && name->second && promise.holds(isSerial, name->first.second, now))
                entered.withMarked.insert({isSerial, key});
        }
        keyLastHeard[key] = now;
        story += " " + QByteArray::fromStdString(speaker.serial) + "/" + QByteArray::fromStdString(speaker.mac) + "/k"
            + QByteArray::number(key);
    };
    for (int step = 0; step < 60; ++step) {
        const int event = pick(100);
        if (event < 3) {
            // A clear-up: nothing counts before the answers to the inquiry that follows are in, whenever it leaves.
            const Clock::time_point until = now + Ms(pick(1500));
            table.clear();
            table.settleUntil(until);
            promise.clear(until);
            entered = Entered();
            inquiryAwaited = true;
            digestFailed = false;
            story += " | clear";
            // Often a burst of devices never heard before, each with a key of its own, comes at once.
            for (int n = pick(2) == 0 ? 3 + pick(10) : 0; n > 0; --n) {
                const int key = fresh++;
                const std::string id = std::to_string(key);
                send({"QTBURST" + id, "02:bb:00:" + id, key, 5, 0, false}, now);
            }
        } else if (event < 6 && inquiryAwaited) {
            const Clock::time_point from = now + Ms(pick(700));
            table.settleFrom(from);
            promise.settleFrom(from);
            inquiryAwaited = false;
            story += " | inquiry";
        } else if (event < 12) {
            // A locate: an answer whose pairs count from the end of its listening; now and then a device's key under
            // a serial or MAC of its own.
            Speaker answer{kSerials[size_t(pick(3))], kMacs[size_t(pick(5))], pick(4), pick(4), 0, false};
            const int own = pick(6);
            if (own == 0)
                answer.serial = kNewSerials[size_t(pick(2))];
            else if (own == 1)
                answer.mac = kNewMacs[size_t(pick(2))];
            send(answer, now + Ms(pick(800)));
        } else if (event < 14) {
            // A flood of devices never heard before, each once, far more than the table or a small record holds.
            const int count = 10 + pick(40);
            for (int n = 0; n < count; ++n) {
                const int key = fresh++;
                const std::string id = std::to_string(key);
                send({"QTBURST" + id, "02:bb:00:" + id, key, 5, 0, false}, now);
            }
            story += " | flood of " + QByteArray::number(count);
        } else if (event < 16) {
            // One serial and MAC sprayed with new keys at once.
            const Speaker &sprayed = speakers[size_t(pick(2) == 0 ? 8 : pick(3))];
            const int count = 10 + pick(40);
            for (int n = 0; n < count; ++n)
                send({sprayed.serial, sprayed.mac, fresh++, 5, 0, false}, now);
            story += " | spray of " + QByteArray::number(count);
        } else if (event < 24) {
            Speaker &speaker = speakers[size_t(pick(int(speakers.size())))];
            speaker.on = !speaker.on;
            speaker.periodMs = pick(4) == 0 ? 900 + pick(1500) : 50 + pick(500);
        } else {
            // Time passes: mostly less than the offline time, sometimes more; each speaker on speaks at its pace.
            now += Ms(pick(5) == 0 ? 900 + pick(1500) : 1 + pick(400));
            for (size_t s = 0; s < speakers.size(); ++s) {
                if (speakers[s].on && now - lastSpoke[s] >= Ms(speakers[s].periodMs)) {
                    lastSpoke[s] = now;
                    send(speakers[s], now);
                }
            }
        }
        // Of the step's 18 requests, the one digests fail in.
        const int failingRequest = digestFaults && !digestFailed && pick(3) == 0 ? pick(18) : -1;
        int request = 0;
        for (bool bySerial : {true, false}) {
            for (const auto *targets : bySerial ? std::array{&kSerials, &kFillSerials, &kNewSerials}
                                                : std::array{&kMacs, &kFillMacs, &kNewMacs}) {
                for (const std::string &target : *targets) {
                    const Promise::Expected expected = promise.expect(bySerial, target, now);
                    std::optional<FailingDigests> failing;
                    if (request++ == failingRequest)
                        failing.emplace();
                    const Promise::Expected got = verdictOf(table, bySerial, target, now);
                    if (failing && failing->failed()) {
                        digestFailed = true;
                        ++reach.failedInRequest;
                        reach.failedOnARefusedKey += expected.kind == Promise::Refused ? 1 : 0;
                    }
                    failing.reset();
                    ++reach.verdicts[expected.kind];
                    if (expected.kind == Promise::Refused) {
                        for (const auto &heard : keyLastHeard)
                            reach.silencedWhileAnotherSpoke += now - heard.second > offline ? 1 : 0;
                        reach.refusedForADroppedKey += promise.dropped(bySerial, target, now) ? 1 : 0;
                    }
                    bool allowed = digestFailed ? got.kind == Promise::Crowded : got == expected;
                    if (allowed && got.kind == Promise::Trusted && promise.lost())
                        ++reach.trustedBesideALack;
                    if (!allowed && !digestFailed && got.kind == Promise::Crowded) {
                        const Crowding why = judgeCrowded(promise, table.record(), entered, recordBits > 0, bySerial,
                                                          target, expected, now);
                        allowed = why != Crowding::No;
                        reach.crowded += why == Crowding::Lacked ? 1 : 0;
                        reach.collisions += why == Crowding::Collision ? 1 : 0;
                    }
                    reach.spilled += table.record().spilled(now) ? 1 : 0;
                    if (!allowed) {
                        failure = "seed " + QByteArray::number(seed) + ", step " + QByteArray::number(step) + ": "
                            + (bySerial ? "serial " : "MAC ") + QByteArray::fromStdString(target) + " expected "
                            + (digestFailed ? "crowded (a digest failed)" : describe(expected)) + ", the table says "
                            + describe(got) + "\nheard:" + story;
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

// A table on the test's clock, with names for the verdicts a scene expects.
class Scene
{
public:
    // recordEntries, when not 0: what an epoch of the record of what lacked room takes.
    explicit Scene(size_t maxPairs, Clock::duration offline = kOffline, size_t recordEntries = 0)
    {
        m_table.setLimits(offline, maxPairs, 0, recordEntries);
    }
    QuarnTrust::Heard hear(const std::string &serial, const std::string &mac, const std::string &key, int from = 0)
    {
        return m_table.hear(serial, mac, key, endpoint(from), m_now, m_now);
    }
    QuarnTrust::Heard hear(const std::string &serial, const std::string &mac, int key, int from = 0)
    {
        return hear(serial, mac, keyText(key), from);
    }
    // Devices of one serial under MACs of their own, each with a key of its own: a pair for each MAC and for each key
    // of the serial.
    void fill(const std::string &serial, int from, int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string id = std::to_string(from + i);
            hear(serial, "02:ee:" + id, "junk key " + id);
        }
    }
    // Devices of their own, each with a serial, MAC and key of its own, heard once; how many of the datagrams
    // began a spell of lack of room.
    int flood(const std::string &prefix, int count)
    {
        int spells = 0;
        for (int i = 0; i < count; ++i) {
            const std::string id = std::to_string(i);
            spells += hear(prefix + id, "02:f0:" + prefix + id, prefix + " key " + id, 9).crowded ? 1 : 0;
        }
        return spells;
    }
    // One serial and MAC with count keys never heard before; the same count.
    int spray(const std::string &serial, const std::string &mac, int firstKey, int count)
    {
        int spells = 0;
        for (int i = 0; i < count; ++i)
            spells += hear(serial, mac, firstKey + i, 9).crowded ? 1 : 0;
        return spells;
    }
    // A junk serial and MAC in none of the record's groups of these serials and MACs: what keeps the junk's groups
    // keeps none of theirs.
    std::pair<std::string, std::string> junkApartFrom(const std::vector<std::string> &serials,
                                                      const std::vector<std::string> &macs) const
    {
        std::set<size_t> others;
        for (const std::string &serial : serials)
            others.insert(record().group(true, serial));
        for (const std::string &mac : macs)
            others.insert(record().group(false, QuarnTrust::macKey(mac)));
        for (int i = 1;; ++i) {
            const std::string serial = "QTJUNK" + std::to_string(i);
            const std::string mac = "02:ee:00:00:00:" + std::to_string(i);
            if (others.count(record().group(true, serial)) == 0
                && others.count(record().group(false, QuarnTrust::macKey(mac))) == 0)
                return {serial, mac};
        }
    }
    // Devices that keep to their own serial, MAC and key: device d has key 500 + d and speaks from d.
    static std::string deviceSerial(int device) { return "QTDEV" + std::to_string(100 + device); }
    static std::string deviceMac(int device) { return "02:aa:00:00:01:" + std::to_string(10 + device); }
    void announce(int device) { hear(deviceSerial(device), deviceMac(device), 500 + device, device); }
    // Empty when each of the first `count` devices is trusted by serial and by MAC; else the first that is not.
    QByteArray untrusted(int count)
    {
        for (int device = 0; device < count; ++device) {
            const QByteArray wanted = "trusted key " + QByteArray::number(500 + device) + " from "
                + QByteArray::number(device);
            for (bool bySerial : {true, false}) {
                const std::string target = bySerial ? deviceSerial(device) : deviceMac(device);
                const QByteArray got = describe(verdict(bySerial, target));
                if (got != wanted)
                    return QByteArray::fromStdString(target) + " " + got + " at "
                        + QByteArray::number(qint64(elapsed().count())) + " ms";
            }
        }
        return QByteArray();
    }
    void pass(Clock::duration duration) { m_now += duration; }
    const QuarnLostRecord &record() const { return m_table.record(); }
    bool spilled() const { return record().spilled(m_now); }
    Ms elapsed() const { return std::chrono::duration_cast<Ms>(m_now - kStart); }
    Promise::Expected verdict(bool bySerial, const std::string &target)
    {
        return verdictOf(m_table, bySerial, target, m_now);
    }
    // Why the table refuses a request (empty when it does not).
    std::string reason(bool bySerial, const std::string &target)
    {
        QuarnContact contact;
        std::string reason;
        Clock::time_point settled;
        m_table.find(bySerial, target, m_now, contact, reason, settled);
        return reason;
    }
    void clear()
    {
        m_table.clear();
        m_table.settleUntil(m_now);
    }

    static constexpr Clock::duration kOffline = Ms(1000);

private:
    static constexpr Clock::time_point kStart = Clock::time_point() + Ms(1000000);
    QuarnTrust m_table;
    Clock::time_point m_now = kStart;
};

// The library over loopback -----------------------------------------------------------------------------------

constexpr int kKeys = 3;
constexpr int kSockets = 2;
const char kMarkerMac[] = "02:ee:ee:00:00:01";
const char kMarkerSerial[] = "QTMARKER";

QUARN_DEVICE_INFO_V40 deviceRecord(const std::string &serial, const std::string &mac, int variant, bool dropped)
{
    QUARN_DEVICE_INFO_V40 record{};
    std::snprintf(record.serialNumber, sizeof(record.serialNumber), "%s", serial.c_str());
    std::snprintf(record.macAddress, sizeof(record.macAddress), "%s", mac.c_str());
    std::snprintf(record.ipv4Address, sizeof(record.ipv4Address), "127.0.0.1");
    std::snprintf(record.description, sizeof(record.description), "Camera%d", variant);
    record.acceptanceValue = dropped ? 2 : 0; // a record the plug-in drops: the list forgets it
    record.port = 8000;
    return record;
}

// An answer a socket gives to the next targeted inquiry.
struct Answer
{
    int socket;
    std::string serial;
    std::string mac;
    int key;
};

// Two loopback sockets that speak for any device with any of a few keys (so a public key is as good as copied).
// Each opens every request sealed for one of the keys and counts it once per key.
class Lan
{
public:
    Lan()
    {
        for (QuarnWire::KeyPair &key : m_keys)
            key.generate();
        for (int s = 0; s < kSockets; ++s) {
            m_sockets[size_t(s)] = std::make_unique<QuarnLoopbackLan>(QuarnLoopbackLan::Handlers{
                [this, s](const QuarnWire::Message &request, const sockaddr_in &from) { answer(s, request, from); },
                [this, s](const QuarnWire::Message &inquiry, const sockaddr_in &from) {
                    answerInquiry(s, inquiry, from);
                },
                nullptr});
        }
    }
    ~Lan()
    {
        for (auto &socket : m_sockets)
            socket.reset(); // their threads stop before the rest goes
    }
    bool open()
    {
        for (auto &socket : m_sockets) {
            if (!socket->open())
                return false;
        }
        return true;
    }
    std::string targets() const { return m_sockets[0]->target() + "," + m_sockets[1]->target(); }
    bool knowsLibrary() const { return m_sockets[0]->knowsLibrary() && m_sockets[1]->knowsLibrary(); }
    void forgetLibrary()
    {
        for (auto &socket : m_sockets)
            socket->forgetLibrary();
    }
    int opened(int key) const { return m_opened[size_t(key)]; }
    bool announce(int socket, const QUARN_DEVICE_INFO_V40 &record, int key, uint16_t flags)
    {
        return m_sockets[size_t(socket)]->announce(record, m_keys[size_t(key)].publicKey(), flags);
    }
    // A device of a key no socket holds (nothing sealed for it is opened).
    bool announceWithKey(int socket, const QUARN_DEVICE_INFO_V40 &record, const std::string &publicKey)
    {
        return m_sockets[size_t(socket)]->announce(record, publicKey, 0);
    }
    std::string target(int socket) const { return m_sockets[size_t(socket)]->target(); }
    void setAnswers(std::vector<Answer> answers)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers = std::move(answers);
    }
    // The answers given since they were set; those not given are dropped.
    std::vector<Answer> takeGiven()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_answers.clear();
        return std::exchange(m_given, {});
    }

private:
    void answer(int socket, const QuarnWire::Message &request, const sockaddr_in &from)
    {
        const std::string *clientKey = request.find(QuarnWire::TagClientKey);
        for (size_t key = 0; clientKey && key < m_keys.size(); ++key) {
            std::string reply;
            if (!answerSealedRequest(m_keys[key], request, reply))
                continue;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                // A request repeated for want of an answer is the same request.
                if (m_seen.insert(*clientKey).second)
                    ++m_opened[key];
            }
            if (!reply.empty())
                m_sockets[size_t(socket)]->sendTo(from, reply);
            return;
        }
    }
    void answerInquiry(int socket, const QuarnWire::Message &inquiry, const sockaddr_in &from)
    {
        if (!inquiry.find(QuarnWire::TagTargetSerial) && !inquiry.find(QuarnWire::TagTargetMac))
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto it = m_answers.begin(); it != m_answers.end();) {
            if (it->socket != socket) {
                ++it;
                continue;
            }
            m_sockets[size_t(socket)]->sendTo(
                from,
                QuarnLoopbackLan::announcement(deviceRecord(it->serial, it->mac, 0, false),
                                               m_keys[size_t(it->key)].publicKey(), QuarnWire::FlagAnswer));
            m_given.push_back(*it);
            it = m_answers.erase(it);
        }
    }

    std::array<QuarnWire::KeyPair, kKeys> m_keys;
    std::array<std::atomic<int>, kKeys> m_opened{};
    std::mutex m_mutex;
    std::set<std::string> m_seen; // client keys of the requests opened
    std::vector<Answer> m_answers;
    std::vector<Answer> m_given;
    std::array<std::unique_ptr<QuarnLoopbackLan>, kSockets> m_sockets;
};

std::mutex g_mutex;
int g_markerReports = 0;

void onReport(const QUARN_DEVICE_INFO_V40 *record, void *)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    if (QuarnWire::fieldText(record->macAddress) == kMarkerMac)
        ++g_markerReports;
}

int markerReports()
{
    std::lock_guard<std::mutex> lock(g_mutex);
    return g_markerReports;
}

// How a serial or MAC whose key found no room comes back: heard again with another key, or asked for by the other
// kind through a key it shares.
enum class Return { HeardAgain, AskedFor };

} // namespace

// What floods the table once, then falls silent or is kept heard now and then.
enum class Flood { NewDevices, OneNameManyKeys };
// How the record's epochs are filled until it spills: forged devices at once, one serial with new keys, forged devices
// once every epoch is older than the offline time and still kept, forged devices after a first flood fell silent.
enum class Fill { AtOnce, OneSerialManyKeys, IntoKeptEpochs, AfterATurnover };
// What a request is refused as crowded for.
enum class Cause {
    FailedDigest,
    OwnKeyLost,
    NotHeldInRecord,
    NotHeldSpilled,
    KeyCameWhileFull,
    KeyWithLost,
    KeyWithLostSpilled
};

Q_DECLARE_METATYPE(Promise::Kind)
Q_DECLARE_METATYPE(Return)
Q_DECLARE_METATYPE(Flood)
Q_DECLARE_METATYPE(Fill)
Q_DECLARE_METATYPE(Cause)

class TestDiscoveryTrust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void tableKeepsThePromise_data();
    void tableKeepsThePromise();
    void aKeyWithoutRoomKeepsItsDeviceRefused_data();
    void aKeyWithoutRoomKeepsItsDeviceRefused();
    void aSerialThatLostItsKeyStaysLost();
    void aLostNameIsHeldToTheBound_data();
    void aLostNameIsHeldToTheBound();
    void junkKeptAliveLeavesTheOthersTrusted();
    void aFloodLeavesTheDevicesHeardBeforeTrusted();
    void aKeyHeardWithALostSerialIsLostForItsMacs();
    void aLostNameThatLeftFreesItsKey();
    void whatLackedRoomLeavesWithItsOwnSilence_data();
    void whatLackedRoomLeavesWithItsOwnSilence();
    void devicesThatNeverLackedRoomOutlastAnyFlood_data();
    void devicesThatNeverLackedRoomOutlastAnyFlood();
    void aFailedDigestSealsNothingForTheImpostor_data();
    void aFailedDigestSealsNothingForTheImpostor();
    void aNameBackPastItsSilenceIsNew();
    void aFloodBeginsOneSpell_data();
    void aFloodBeginsOneSpell();
    void theRecordTakesTheBytesTheDocumentStates();
    void theTableTakesItsNodesFromPagesOfItsOwn();
    void thePoolHoldsOneFleetAtATime_data();
    void thePoolHoldsOneFleetAtATime();
    void thePoolCountsBlocksWithoutADescriptor();
    void theRecordSpillsAtTheCountItsSizeAllows_data();
    void theRecordSpillsAtTheCountItsSizeAllows();
    void theRecordSpillsAtItsCapacity_data();
    void theRecordSpillsAtItsCapacity();
    void aFewLostDevicesSpillNothing_data();
    void aFewLostDevicesSpillNothing();
    void aCopyThatFellSilentFreesTheKeyWhileJunkSpills();
    void eachRefusalGivesItsOwnReason_data();
    void eachRefusalGivesItsOwnReason();
    void namesSpreadOverTheGroups();
    void noPeerCanChooseAGroup();
    void requestsKeepTheRule_data();
    void requestsKeepTheRule();
    void theLogNamesEachSpellOnce();

private:
    bool startDiscovery(int maxDevices);
    // The marker device changes after what was sent before it: once its report comes, all before it was handled.
    bool settled(Promise &promise);
    // A request by serial or MAC, held against what was heard.
    bool ask(bool bySerial, const std::string &target, Promise &promise, std::mt19937 &random);

    Lan m_lan;
    std::map<int, int> m_outcomes; // expected verdict to requests asked
    int m_crowded = 0;             // requests refused unopened for want of room
    int m_markerVariant = 0;
    std::array<int, kKeys> m_opened{};
};

void TestDiscoveryTrust::initTestCase()
{
    qputenv("CORVEX_QUARN_BIND", "127.0.0.1");
    qputenv("CORVEX_QUARN_INQUIRY_MS", "200");
    qputenv("CORVEX_QUARN_SPREAD_MS", "0");
    // Nothing falls silent for that long in a run over loopback: the table's clock is driven above.
    qputenv("CORVEX_QUARN_OFFLINE_MS", "600000");
    qputenv("CORVEX_QUARN_TIMEOUT_MS", "400");
    qputenv("CORVEX_QUARN_ATTEMPTS", "1");
    QVERIFY(m_lan.open());
    qputenv("CORVEX_QUARN_TARGETS", QByteArray::fromStdString(m_lan.targets()));
}

void TestDiscoveryTrust::cleanupTestCase()
{
    QUARN_Stop();
    QUARN_Clearup();
    qunsetenv("CORVEX_QUARN_MAX_DEVICES");
}

void TestDiscoveryTrust::tableKeepsThePromise_data()
{
    QTest::addColumn<int>("maxPairs");
    QTest::addColumn<int>("recordBits");    // 0: the record as the table sizes it
    QTest::addColumn<int>("recordEntries"); // what an epoch of it takes; 0: as sized
    QTest::addColumn<unsigned>("firstSeed");
    QTest::addColumn<bool>("digestFaults");
    QTest::newRow("room") << 64 << 0 << 0 << 1u << false;
    // Six senders of three serials and five MAC texts, fillers and floods: eight pairs are often too few.
    QTest::newRow("small table") << 8 << 0 << 0 << 100001u << false;
    // A record of a few hundred bits filled past its rate: collisions are frequent.
    QTest::newRow("small table, small record") << 8 << 512 << 64 << 200001u << false;
    // A record whose epochs take a few dozen entries: floods fill it, and what comes beyond spills.
    QTest::newRow("small table, record of 24 entries") << 8 << 0 << 24 << 300001u << false;
    // Digests fail inside requests (a third of the steps, one request of each) and, rarely, as a datagram is heard.
    QTest::newRow("small table, digests failing") << 8 << 0 << 0 << 400001u << true;
}

void TestDiscoveryTrust::tableKeepsThePromise()
{
    QFETCH(int, maxPairs);
    QFETCH(int, recordBits);
    QFETCH(int, recordEntries);
    QFETCH(unsigned, firstSeed);
    QFETCH(bool, digestFaults);
    // Longer runs by hand: CORVEX_TRUST_RUNS=100000.
    const int wanted = qEnvironmentVariableIntValue("CORVEX_TRUST_RUNS");
    const int runs = wanted > 0 ? wanted : 1000;
    Reach reach;
    QElapsedTimer timer;
    timer.start();
    // One run again by hand: CORVEX_TRUST_SEED=200064 CORVEX_TRUST_RUNS=1.
    if (qEnvironmentVariableIsSet("CORVEX_TRUST_SEED"))
        firstSeed = unsigned(qEnvironmentVariableIntValue("CORVEX_TRUST_SEED"));
    for (int run = 0; run < runs; ++run) {
        QByteArray failure;
        const bool kept = runOnClock(firstSeed + unsigned(run), size_t(maxPairs), size_t(recordBits),
                                     size_t(recordEntries), digestFaults, reach, failure);
        if (!kept)
            qWarning().noquote() << failure; // whole: the check's message is cut short
        QVERIFY2(kept, failure.constData());
    }
    qInfo("%d runs in %lld ms: trusted %d (%d while something else lacked room), settling %d, refused %d (%d of them "
          "with a key silent past the offline time, %d with a key that found no room), unknown %d; refused as crowded "
          "%d for a lack of room, %d for a collision in the record; %d checks while the record was full; a digest "
          "failed in %d requests, %d of them for a key the promise refuses",
          runs, timer.elapsed(), reach.verdicts[Promise::Trusted], reach.trustedBesideALack,
          reach.verdicts[Promise::Settling], reach.verdicts[Promise::Refused], reach.silencedWhileAnotherSpoke,
          reach.refusedForADroppedKey, reach.verdicts[Promise::Unknown], reach.crowded, reach.collisions, reach.spilled,
          reach.failedInRequest, reach.failedOnARefusedKey);
    // The runs reach every verdict and the case the per-key expiry once got wrong.
    for (Promise::Kind kind : {Promise::Trusted, Promise::Settling, Promise::Refused, Promise::Unknown})
        QVERIFY2(reach.verdicts[kind] > 0, kindName(kind));
    QVERIFY(reach.silencedWhileAnotherSpoke > 0);
    if (maxPairs < 16) {
        // A small table loses keys, refuses what lacked room and trusts the devices beside it.
        QVERIFY(reach.refusedForADroppedKey > 0);
        QVERIFY(reach.crowded > 0);
        QVERIFY(reach.trustedBesideALack > 0);
    }
    if (recordBits > 0)
        QVERIFY(reach.collisions > 0);
    if (recordEntries > 0)
        QVERIFY(reach.spilled > 0);
    if (digestFaults)
        QVERIFY(reach.failedOnARefusedKey > 0);
}

void TestDiscoveryTrust::aKeyWithoutRoomKeepsItsDeviceRefused_data()
{
    QTest::addColumn<int>("maxPairs");
    QTest::addColumn<bool>("ownMac"); // the impostor sends a MAC of its own, else the device's
    QTest::addColumn<bool>("bySerial");
    for (int maxPairs : {8, 4 * 65536}) {
        for (bool ownMac : {false, true}) {
            for (bool bySerial : {true, false})
                QTest::addRow("%d pairs, impostor under %s MAC, by %s", maxPairs, ownMac ? "its own" : "the device's",
                              bySerial ? "serial" : "MAC")
                    << maxPairs << ownMac << bySerial;
        }
    }
}

// The impostor announces the device's serial (under the device's MAC or its own) with its own key, and one burst
// of devices under a single junk serial fills the table: the device's own key then finds no room. The device answers
// a while, then reboots and stays silent past the offline time while the impostor keeps sending. The serial and the
// impostor's MAC were heard with the device's key too: neither is trusted while the impostor sends, until Refresh.
// A device heard all along never lacked room: it is trusted.
void TestDiscoveryTrust::aKeyWithoutRoomKeepsItsDeviceRefused()
{
    QFETCH(int, maxPairs);
    QFETCH(bool, ownMac);
    QFETCH(bool, bySerial);
    const std::string serial = kSerials[0];
    const std::string mac = kMacs[0];
    const std::string impostorMac = ownMac ? kMacs[2] : mac;
    const std::string honestSerial = kSerials[2];
    const std::string honestMac = kMacs[4];
    Scene scene{size_t(maxPairs)};
    const auto othersSpeak = [&] {
        scene.hear(honestSerial, honestMac, 2, 2);
        scene.hear(serial, impostorMac, 1, 1);
    };
    othersSpeak();
    scene.fill("QTJUNK", 0, (maxPairs - 4) / 2);
    for (int i = 0; i < 4; ++i) {
        scene.hear(serial, mac, 0, 0);
        othersSpeak();
        scene.pass(Ms(300));
    }
    for (int i = 0; i < 10; ++i) {
        othersSpeak();
        scene.pass(Ms(300));
    }
    const std::string target = bySerial ? serial : impostorMac;
    QCOMPARE(describe(scene.verdict(bySerial, target)), QByteArray("crowded"));
    QCOMPARE(describe(scene.verdict(bySerial, bySerial ? honestSerial : honestMac)),
             QByteArray("trusted key 2 from 2"));

    // Refresh: both heard anew, with room.
    scene.clear();
    scene.hear(serial, mac, 0, 0);
    othersSpeak();
    QCOMPARE(describe(scene.verdict(bySerial, target)), QByteArray("refused"));
}

// A table full of pairs, and more serials and MACs than it holds lose a key: the device's key then finds no room
// either. The impostor goes on sending the device's serial and MAC with its own key while the rest falls silent, so
// they enter the table with its key alone: they were heard with the device's key since they were last silent, so
// neither is trusted.
void TestDiscoveryTrust::aSerialThatLostItsKeyStaysLost()
{
    Scene scene(8);
    scene.fill("QTJUNK", 0, 4);
    for (int i = 0; i < 8; ++i)
        scene.hear("QTNOTE0" + std::to_string(i), "02:dd:00:00:00:0" + std::to_string(i), 20 + i);
    scene.hear(kSerials[0], kMacs[0], 0, 0);
    for (int i = 0; i < 10; ++i) {
        scene.hear(kSerials[0], kMacs[0], 1, 1);
        scene.pass(Ms(300));
    }
    QCOMPARE(describe(scene.verdict(true, kSerials[0])), QByteArray("crowded"));
    QCOMPARE(describe(scene.verdict(false, kMacs[0])), QByteArray("crowded"));
    // Refresh, and the device is heard alone.
    scene.clear();
    scene.hear(kSerials[0], kMacs[0], 0, 0);
    QCOMPARE(describe(scene.verdict(true, kSerials[0])), QByteArray("trusted key 0 from 0"));
}

void TestDiscoveryTrust::aLostNameIsHeldToTheBound_data()
{
    QTest::addColumn<Return>("how");
    QTest::addColumn<int>("pastMs"); // after exactly the offline time of silence
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("heard again at the bound") << Return::HeardAgain << 0 << QByteArray("crowded");
    QTest::newRow("heard again past the bound") << Return::HeardAgain << 1 << QByteArray("trusted key 1 from 1");
    QTest::newRow("asked for at the bound") << Return::AskedFor << 0 << QByteArray("crowded");
    QTest::newRow("asked for past the bound") << Return::AskedFor << 1 << QByteArray("unknown");
}

// A table of two pairs, full: a serial or MAC heard then finds no place at all. Silent for exactly the offline time
// it has not been silent for longer, so every key heard for it still counts: heard again with another key, or asked
// for through a key it was heard with, it is not trusted. A millisecond later it is new.
void TestDiscoveryTrust::aLostNameIsHeldToTheBound()
{
    QFETCH(Return, how);
    QFETCH(int, pastMs);
    QFETCH(QByteArray, expected);
    Scene scene(2);
    if (how == Return::HeardAgain) {
        scene.hear(kFillSerials[0], kFillMacs[0], 5);
        scene.hear("QTNOTE01", "02:dd:00:00:00:01", 6);
        scene.pass(Ms(1));
        scene.hear(kSerials[0], kMacs[0], 0, 0); // the device: neither its serial nor its MAC finds room
        scene.pass(Scene::kOffline + Ms(pastMs));
        scene.hear(kSerials[0], kMacs[1], 1, 1); // the impostor, the MAC in capitals
        QCOMPARE(describe(scene.verdict(true, kSerials[0])), expected);
        QCOMPARE(describe(scene.verdict(false, kMacs[0])), expected);
    } else {
        scene.hear(kSerials[0], kMacs[0], 0, 0); // the device takes both places
        scene.hear("QTNOTE01", "02:dd:00:00:00:01", 6);
        scene.pass(Ms(1));
        scene.hear(kSerials[0], kMacs[2], 0, 0); // its key under another MAC, which finds no room
        scene.hear(kSerials[1], kMacs[2], 1, 1); // and that MAC with another key
        scene.pass(Scene::kOffline + Ms(pastMs));
        QCOMPARE(describe(scene.verdict(true, kSerials[0])), expected);
    }
}

// A table of 8 devices (32 pairs) holds six devices that keep announcing. One junk serial and MAC come with 80 new
// keys at once, then with a key of theirs every 0.7 offline times (4.9 s of 7 s), for 86 offline times (600 s of it):
// the junk is refused all along (it holds ten keys), the six devices are trusted all along. Once the junk falls silent,
// it leaves with its keys: a new device finds room and is trusted.
void TestDiscoveryTrust::junkKeptAliveLeavesTheOthersTrusted()
{
    constexpr int kDevices = 6;
    const std::string junkSerial = "QTJUNK01";
    const std::string junkMac = "02:ee:00:00:00:01";
    Scene scene(4 * 8);
    for (int device = 0; device < kDevices; ++device)
        scene.announce(device);
    for (int i = 0; i < 80; ++i)
        scene.hear(junkSerial, junkMac, 1000 + i, 9);
    for (int ms = 0; ms <= 86000; ms += 100) {
        if (ms % 300 == 0) {
            for (int device = 0; device < kDevices; ++device)
                scene.announce(device);
        }
        if (ms % 700 == 0)
            scene.hear(junkSerial, junkMac, 1000, 9);
        if (ms % 1000 == 0) {
            QCOMPARE(scene.untrusted(kDevices), QByteArray());
            QCOMPARE(describe(scene.verdict(true, junkSerial)), QByteArray("refused"));
            QCOMPARE(describe(scene.verdict(false, junkMac)), QByteArray("refused"));
        }
        scene.pass(Ms(100));
    }
    for (int ms = 0; ms <= 1200; ms += 100) {
        for (int device = 0; device < kDevices; ++device)
            scene.announce(device);
        scene.pass(Ms(100));
    }
    scene.announce(kDevices);
    QCOMPARE(scene.untrusted(kDevices + 1), QByteArray());
    QCOMPARE(describe(scene.verdict(true, junkSerial)), QByteArray("unknown"));
    QCOMPARE(describe(scene.verdict(false, junkMac)), QByteArray("unknown"));
}

// Six devices keep announcing in a table of 8 devices; 200 forged devices flood it once, and half an offline time
// later a device never heard before starts to announce. The six are trusted at once and all along (86 offline times:
// 600 s of 7 s). The newcomer answered while the table was full: it is refused as crowded while it is heard, after
// the flood's devices have left too, until Refresh.
void TestDiscoveryTrust::aFloodLeavesTheDevicesHeardBeforeTrusted()
{
    constexpr int kDevices = 6;
    constexpr int kNewcomer = kDevices;
    Scene scene(4 * 8);
    for (int device = 0; device < kDevices; ++device)
        scene.announce(device);
    scene.flood("QTFORGE", 200);
    QCOMPARE(scene.untrusted(kDevices), QByteArray());
    for (int ms = 0; ms <= 86000; ms += 100) {
        if (ms % 300 == 0) {
            for (int device = 0; device < kDevices; ++device)
                scene.announce(device);
        }
        if (ms >= 500 && ms % 300 == 200)
            scene.announce(kNewcomer);
        if (ms % 1000 == 0)
            QCOMPARE(scene.untrusted(kDevices), QByteArray());
        if (ms >= 1000 && ms % 1000 == 0) {
            QCOMPARE(describe(scene.verdict(true, Scene::deviceSerial(kNewcomer))), QByteArray("crowded"));
            QCOMPARE(describe(scene.verdict(false, Scene::deviceMac(kNewcomer))), QByteArray("crowded"));
        }
        scene.pass(Ms(100));
    }
    scene.clear();
    for (int device = 0; device <= kNewcomer; ++device)
        scene.announce(device);
    QCOMPARE(scene.untrusted(kNewcomer + 1), QByteArray());
}

// After a flood, the device's serial and MAC are heard with its key while the table is full: both lost a key. The
// flood leaves; an impostor keeps the serial heard under a MAC of its own and a key of its own, which find room now.
// That key was first heard with a serial that lost a key: by its MAC the impostor is not trusted, nor by the serial.
// A device heard before the flood is trusted all along.
void TestDiscoveryTrust::aKeyHeardWithALostSerialIsLostForItsMacs()
{
    Scene scene(8);
    for (int ms = 0; ms <= 3000; ms += 100) {
        if (ms % 300 == 0)
            scene.announce(0);
        if (ms == 0)
            scene.flood("QTFORGE", 20);
        if (ms == 200)
            scene.hear(kSerials[0], kMacs[0], 0, 0);
        if (ms >= 1100 && ms % 300 == 200)
            scene.hear(kSerials[0], kMacs[2], 1, 1);
        QCOMPARE(scene.untrusted(1), QByteArray());
        if (ms >= 1100) {
            QCOMPARE(describe(scene.verdict(false, kMacs[2])), QByteArray("crowded"));
            QCOMPARE(describe(scene.verdict(true, kSerials[0])), QByteArray("crowded"));
        }
        scene.pass(Ms(100));
    }
}

// A device keeps announcing through a flood; a copy of its key under a serial and MAC of another kind is heard
// while the table is full, and for a while after. While the copy is heard, the device's key was heard with a serial
// and a MAC that lost a key: the device is refused as crowded. Once the copy and the flood have been silent for the
// offline time, the device is trusted again; a device apart is trusted all along.
void TestDiscoveryTrust::aLostNameThatLeftFreesItsKey()
{
    Scene scene(8);
    int copyLast = 0;
    for (int ms = 0; ms <= 5000; ms += 100) {
        if (ms % 300 == 0) {
            scene.announce(0);
            scene.hear(kSerials[0], kMacs[0], 0, 0);
        }
        if (ms == 0)
            scene.flood("QTFORGE", 20);
        if (ms >= 100 && ms <= 2000 && ms % 300 == 100) {
            scene.hear("QTCOPY01", "02:dd:00:00:00:01", 0, 5);
            copyLast = ms;
        }
        QCOMPARE(scene.untrusted(1), QByteArray());
        const bool copyKept = ms >= 100 && ms <= copyLast + 1000;
        const QByteArray wanted = copyKept ? "crowded" : "trusted key 0 from 0";
        QCOMPARE(describe(scene.verdict(true, kSerials[0])), wanted);
        QCOMPARE(describe(scene.verdict(false, kMacs[0])), wanted);
        if (ms == copyLast + 1000) {
            // To the bound itself, then a millisecond past it.
            scene.pass(Ms(1));
            QCOMPARE(describe(scene.verdict(true, kSerials[0])), QByteArray("trusted key 0 from 0"));
            scene.pass(Ms(99));
            continue;
        }
        scene.pass(Ms(100));
    }
}

void TestDiscoveryTrust::whatLackedRoomLeavesWithItsOwnSilence_data()
{
    QTest::addColumn<bool>("copy"); // a copy of the device's key lacks room, else the device itself
    QTest::newRow("the device answered while the table was full") << false;
    QTest::newRow("a copy of its key found no room") << true;
}

// A table of 4 devices (16 pairs) holds devices 0 to 4 (with the device itself when a copy lacks room); a junk serial
// and MAC come with 20 new keys at once, then one of theirs every 0.7 offline times for 30 offline times: the table is
// full and the junk lacks room. Then the device answers (it finds no room, so it is refused while it is heard), or a
// copy of its key is heard under a serial and MAC of its own (they find no room, so the device's key is refused by
// serial and by MAC). Devices 3 and 4 fall silent, and so does the device (it reboots) or the copy. Once that has
// been silent for the offline time it has left, although the junk that lacked room at the same moment goes on: the
// device, back from its reboot or heard all along, is trusted by serial and by MAC, at once and to the end.
void TestDiscoveryTrust::whatLackedRoomLeavesWithItsOwnSilence()
{
    QFETCH(bool, copy);
    constexpr int kDevice = 5;
    const std::string copySerial = "QTCOPY01";
    const std::string copyMac = "02:dd:00:00:00:01";
    Scene scene(4 * 4);
    // The record keeps serials and MACs by groups of its own choosing: the junk gets names that share none with the
    // device or the copy, so that what the junk keeps the others do not.
    const auto junk = scene.junkApartFrom({copySerial, Scene::deviceSerial(kDevice)},
                                          {copyMac, Scene::deviceMac(kDevice)});
    const std::string &junkSerial = junk.first;
    const std::string &junkMac = junk.second;
    const auto lacking = [&] {
        if (copy)
            scene.hear(copySerial, copyMac, 500 + kDevice, 8);
        else
            scene.announce(kDevice);
    };
    for (int device = 0; device < 5; ++device)
        scene.announce(device);
    if (copy)
        scene.announce(kDevice);
    for (int i = 0; i < 20; ++i)
        scene.hear(junkSerial, junkMac, 1000 + i, 9);
    lacking();
    QCOMPARE(describe(scene.verdict(true, Scene::deviceSerial(kDevice))), QByteArray("crowded"));
    QCOMPARE(describe(scene.verdict(false, Scene::deviceMac(kDevice))), QByteArray("crowded"));
    const int silentFrom = 2000; // devices 3 and 4, and the device or the copy, fall silent
    const int backAt = 3000;     // the device back from its reboot
    for (int ms = 0; ms <= 30000; ms += 100) {
        for (int device = 0; device < 5; ++device) {
            if (ms % 300 == 0 && (device < 3 || ms < silentFrom))
                scene.announce(device);
        }
        if (ms % 300 == 0 && ms < silentFrom)
            lacking();
        if (ms % 300 == 0 && (copy || ms >= backAt))
            scene.announce(kDevice);
        if (ms % 700 == 0)
            scene.hear(junkSerial, junkMac, 1000, 9);
        QCOMPARE(scene.untrusted(3), QByteArray());
        // The last of what lacked room was heard at 1800 ms: it counts to the offline time itself.
        const QByteArray wanted = ms <= 1800 + 1000 ? "crowded" : "trusted key 505 from 5";
        if (copy || ms < silentFrom || ms >= backAt) {
            QCOMPARE(describe(scene.verdict(true, Scene::deviceSerial(kDevice))), wanted);
            QCOMPARE(describe(scene.verdict(false, Scene::deviceMac(kDevice))), wanted);
        }
        QCOMPARE(describe(scene.verdict(true, junkSerial)), QByteArray("refused"));
        scene.pass(Ms(100));
    }
}

void TestDiscoveryTrust::devicesThatNeverLackedRoomOutlastAnyFlood_data()
{
    QTest::addColumn<Flood>("flood");
    QTest::addColumn<int>("count");
    QTest::newRow("12,000 forged devices, then silence") << Flood::NewDevices << 12000;
    QTest::newRow("one junk serial and MAC with 8,000 keys, kept heard") << Flood::OneNameManyKeys << 8000;
}

// At the library's offline time and inquiry period, a table of 8 devices holds 8 honest devices that answer every
// 5 s. One flood comes at once, far beyond what the record is sized for: forged devices that then fall silent, or one
// junk serial and MAC with new keys, then a known junk datagram every 0.7 offline times. Every honest datagram finds
// room, so every honest request is trusted during the flood and at +1, +40, +120 and +600 s, whatever the record
// holds.
void TestDiscoveryTrust::devicesThatNeverLackedRoomOutlastAnyFlood()
{
    QFETCH(Flood, flood);
    QFETCH(int, count);
    constexpr int kDevices = 8;
    const Clock::duration offline = Ms(17500);
    Scene scene(4 * kDevices, offline);
    for (int device = 0; device < kDevices; ++device)
        scene.announce(device);
    QCOMPARE(scene.untrusted(kDevices), QByteArray());
    if (flood == Flood::NewDevices)
        scene.flood("QTFORGE", count);
    else
        scene.spray("QTJUNK01", "02:ee:00:00:00:01", 1000, count);
    QCOMPARE(scene.untrusted(kDevices), QByteArray());
    const std::set<int> checks{1000, 40000, 120000, 600000};
    for (int ms = 100; ms <= 600000; ms += 100) {
        scene.pass(Ms(100));
        if (ms % 5000 == 0) {
            for (int device = 0; device < kDevices; ++device)
                scene.announce(device);
        }
        if (flood == Flood::OneNameManyKeys && ms % 12250 == 0)
            scene.hear("QTJUNK01", "02:ee:00:00:00:01", 1000, 9);
        if (checks.count(ms))
            QCOMPARE(scene.untrusted(kDevices), QByteArray());
    }
}

void TestDiscoveryTrust::aFailedDigestSealsNothingForTheImpostor_data()
{
    QTest::addColumn<bool>("inRequest"); // the digest fails inside a request, else as the device's pair is heard
    QTest::newRow("as the device's pair finds no room") << false;
    QTest::newRow("inside a request by the impostor's MAC") << true;
}

// A table of six pairs holds a device that never lost a key and the impostor, who announces the device's serial
// under a MAC of its own; a filler takes the rest. The device's own pair then finds no room, so the serial holds two
// keys and the impostor's key was heard with a serial that lost one: a request by the impostor's MAC is asked of the
// record. A digest fails once, as the device is heard or inside that request: that request and every one after it are
// refused as crowded, the device that never lost a key included, while the impostor keeps the serial heard every
// 500 ms; nothing is ever sealed for the impostor's key. Refresh ends it.
void TestDiscoveryTrust::aFailedDigestSealsNothingForTheImpostor()
{
    QFETCH(bool, inRequest);
    const std::string honestSerial = kSerials[2];
    const std::string honestMac = kMacs[4];
    Scene scene(6);
    const auto impostor = [&] { scene.hear(kSerials[0], kMacs[2], 1, 1); };
    scene.hear(honestSerial, honestMac, 2, 2);
    impostor();
    scene.hear(kFillSerials[0], kFillMacs[0], 5, 5);
    if (inRequest) {
        // The device comes 60 ms before, its digests sound.
        scene.hear(kSerials[0], kMacs[0], 0, 0);
        scene.pass(Ms(60));
    }
    {
        const FailingDigests failing;
        if (inRequest)
            QCOMPARE(describe(scene.verdict(false, kMacs[2])), QByteArray("crowded"));
        else
            scene.hear(kSerials[0], kMacs[0], 0, 0);
        QVERIFY(failing.failed());
    }
    for (int ms = 0; ms <= 3000; ms += 500) {
        impostor();
        scene.hear(honestSerial, honestMac, 2, 2);
        QCOMPARE(describe(scene.verdict(true, kSerials[0])), QByteArray("crowded"));
        QCOMPARE(describe(scene.verdict(false, kMacs[2])), QByteArray("crowded"));
        QCOMPARE(describe(scene.verdict(true, honestSerial)), QByteArray("crowded"));
        QCOMPARE(describe(scene.verdict(false, honestMac)), QByteArray("crowded"));
        scene.pass(Ms(500));
    }
    // Refresh ends it.
    scene.clear();
    impostor();
    scene.hear(honestSerial, honestMac, 2, 2);
    QCOMPARE(describe(scene.verdict(true, kSerials[0])), QByteArray("trusted key 1 from 1"));
    QCOMPARE(describe(scene.verdict(true, honestSerial)), QByteArray("trusted key 2 from 2"));
}

// More serials and MACs fall silent at once than one call lets go of: one of the last, heard again a millisecond past
// the offline time with another key, is new, by serial and by MAC.
void TestDiscoveryTrust::aNameBackPastItsSilenceIsNew()
{
    constexpr int kDevices = 600; // 1,200 serials and MACs
    Scene scene(4 * kDevices);
    for (int device = 0; device < kDevices; ++device)
        scene.announce(device);
    scene.pass(Scene::kOffline + Ms(1));
    const int last = kDevices - 1;
    scene.hear(Scene::deviceSerial(last), Scene::deviceMac(last), 7, 7);
    QCOMPARE(describe(scene.verdict(true, Scene::deviceSerial(last))), QByteArray("trusted key 7 from 7"));
    QCOMPARE(describe(scene.verdict(false, Scene::deviceMac(last))), QByteArray("trusted key 7 from 7"));
}

void TestDiscoveryTrust::aFloodBeginsOneSpell_data()
{
    QTest::addColumn<Flood>("flood");
    QTest::addColumn<bool>("spillOutlastsEpochs");
    QTest::newRow("new devices") << Flood::NewDevices << false;
    QTest::newRow("one serial and MAC with new keys") << Flood::OneNameManyKeys << false;
    QTest::newRow("new devices, then only the spill lasts") << Flood::NewDevices << true;
    QTest::newRow("one serial and MAC with new keys, then only the spill lasts") << Flood::OneNameManyKeys << true;
}

// The library logs that something found no room at the datagram that begins a spell of it: a flood into a full table
// begins one, however long it goes on; once everything that lacked room has been silent for the offline time, the
// next flood begins another. Each flood is past the record's size: what it sends once the record is full spills and
// keeps no epoch, so that, the epochs silent for the offline time, only the spill goes on, and the spell with it.
void TestDiscoveryTrust::aFloodBeginsOneSpell()
{
    QFETCH(Flood, flood);
    QFETCH(bool, spillOutlastsEpochs);
    Scene scene(8);
    scene.flood("QTFILL", 2);
    const auto floodOnce = [&](int round) {
        const std::string id = std::to_string(round);
        return flood == Flood::NewDevices ? scene.flood("QTFORGE" + id + "-", 3000)
                                          : scene.spray("QTJUNK" + id, "02:ee:00:00:00:0" + id, 1000, 3000);
    };
    QCOMPARE(floodOnce(1), 1);
    scene.pass(Ms(300));
    QCOMPARE(floodOnce(1), 0);
    QVERIFY(scene.spilled());
    if (spillOutlastsEpochs) {
        // Names new to the record spill at once, keeping no epoch; heard again 1.1 offline times after the epochs
        // were last kept, 0.5 after they spilled.
        scene.pass(Ms(600));
        QCOMPARE(floodOnce(3), 0);
        scene.pass(Ms(500));
        QVERIFY(scene.spilled());
        QCOMPARE(floodOnce(3), 0);
    }
    scene.pass(Scene::kOffline + Ms(1));
    scene.flood("QTFILL", 2);
    QCOMPARE(floodOnce(2), 1);
}

// The protocol document states what the record of what lacked room takes at the default bound: 12 MiB and 64 KiB.
void TestDiscoveryTrust::theRecordTakesTheBytesTheDocumentStates()
{
    const QuarnTrust table;
    QCOMPARE(table.record().bytes(), size_t(12 * 1024 * 1024 + 64 * 1024));
}

// A datagram never waits for malloc to gather what the rest of the process freed: the table's nodes and texts come
// from pages of its own, given back at a clear-up.
void TestDiscoveryTrust::theTableTakesItsNodesFromPagesOfItsOwn()
{
    const auto mallocBytes = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    QuarnTrust table;
    table.setLimits(Ms(1000), 65536);
    const size_t before = mallocBytes();
    const Clock::time_point now = Clock::time_point() + Ms(1000000);
    constexpr int kDevices = 20000;
    for (int d = 0; d < kDevices; ++d) {
        const std::string id = std::to_string(d);
        table.hear("QTPAGE" + id, "02:bb:00:" + id, keyText(d), endpoint(0), now, now);
    }
    QVERIFY2(table.poolBytes() > size_t(kDevices) * 2 * 64, std::to_string(table.poolBytes()).c_str());
    // Signed: reading the kernel's list of mappings for poolBytes() may leave malloc holding a little less.
    const long long grown = static_cast<long long>(mallocBytes()) - static_cast<long long>(before);
    QVERIFY2(grown < 256 * 1024, std::to_string(grown).c_str());
    table.clear();
    QCOMPARE(table.poolBytes(), size_t(0));
}

namespace {

// What the process holds in memory, resident: pages the pool counts as given back but that stay mapped show here.
qint64 residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * qint64(sysconf(_SC_PAGESIZE)) : -1;
}

// The process's open descriptors, and the bytes of the memory files among them: a memory file whose descriptor
// stays open keeps its memory after its mapping is gone, where neither the resident size nor the list of mappings
// shows it.
struct OpenDescriptors
{
    int count = -1;
    qint64 memoryFileBytes = 0;
};

OpenDescriptors openDescriptors()
{
    OpenDescriptors open;
    DIR *folder = opendir("/proc/self/fd");
    if (!folder)
        return open;
    open.count = 0;
    while (const dirent *entry = readdir(folder)) {
        if (entry->d_name[0] == '.')
            continue;
        ++open.count;
        const std::string path = std::string("/proc/self/fd/") + entry->d_name;
        char target[256] = {};
        const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
        struct stat file;
        if (length > 0 && std::strncmp(target, "/memfd:", 7) == 0 && stat(path.c_str(), &file) == 0)
            open.memoryFileBytes += file.st_size;
    }
    closedir(folder);
    return open;
}

} // namespace

void TestDiscoveryTrust::thePoolHoldsOneFleetAtATime_data()
{
    QTest::addColumn<bool>("cleared");
    QTest::newRow("a clear-up after each fleet, as each Refresh") << true;
    QTest::newRow("a new fleet each round, the last one silent") << false;
}

// A fleet of 20,000 devices each round, each with a serial, MAC and key of its own; then the table is cleared, or the
// next round's fleet comes once this one has fallen silent. The table holds one fleet at a time, so its pool takes
// no more for a fleet than it took for the first, however many came before; a clear-up gives every page back, in the
// kernel's list of the process's mappings, in what the process holds resident and in its open descriptors and the
// memory files behind them.
void TestDiscoveryTrust::thePoolHoldsOneFleetAtATime()
{
    QFETCH(bool, cleared);
    constexpr int kDevices = 20000;
    constexpr int kRounds = 10;
    const Clock::duration offline = Ms(1000);
    QuarnTrust table;
    table.setLimits(offline, 65536);
    Clock::time_point now = Clock::time_point() + Ms(1000000);
    size_t firstFleet = 0;
    qint64 firstResident = 0;
    const OpenDescriptors before = openDescriptors();
    QVERIFY(before.count > 0);
    for (int round = 0; round < kRounds; ++round) {
        const std::string prefix = "QTR" + std::to_string(round) + "-";
        for (int d = 0; d < kDevices; ++d) {
            const std::string id = prefix + std::to_string(d);
            table.hear(id, "02:cc:" + id, keyText(round * kDevices + d), endpoint(0), now, now);
        }
        const size_t fleet = table.poolBytes();
        if (cleared) {
            table.clear();
            QCOMPARE(table.poolBytes(), size_t(0));
        } else {
            now += offline + Ms(1);
        }
        const qint64 resident = residentBytes();
        QVERIFY(resident > 0);
        const OpenDescriptors open = openDescriptors();
        const QByteArray held = "round " + QByteArray::number(round) + ": " + QByteArray::number(open.count)
            + " descriptors open (" + QByteArray::number(before.count) + " before the first fleet), "
            + QByteArray::number(open.memoryFileBytes / 1024) + " KiB in memory files behind them ("
            + QByteArray::number(before.memoryFileBytes / 1024) + ")";
        // A block's mapping keeps its memory: a descriptor kept open besides holds it past the unmap, dozens of
        // them for each fleet.
        QVERIFY2(open.count <= before.count + 4, held.constData());
        QVERIFY2(open.memoryFileBytes - before.memoryFileBytes < qint64(fleet / 8), held.constData());
        if (round == 0) {
            firstFleet = fleet;
            firstResident = resident;
            QVERIFY2(fleet > size_t(kDevices) * 2 * 64, std::to_string(fleet).c_str());
            continue;
        }
        const QByteArray what = "round " + QByteArray::number(round) + ": " + QByteArray::number(qulonglong(fleet))
            + " bytes in the pool for a fleet (" + QByteArray::number(qulonglong(firstFleet)) + " for the first), "
            + QByteArray::number((resident - firstResident) / 1024) + " KiB more resident than after the first";
        // The pool's blocks grow as a fleet comes; one fleet after another reuses what the last let go of.
        QVERIFY2(fleet <= firstFleet + firstFleet / 8, what.constData());
        // A fleet's pages, kept each round, would add as much as the whole pool for one fleet.
        QVERIFY2(resident - firstResident < qint64(firstFleet / 2), what.constData());
    }
}

// With every descriptor of the process taken, the pool still takes blocks, mapped without a name: it counts them
// itself, and a clear-up gives them back, in its count and in what the process holds resident.
void TestDiscoveryTrust::thePoolCountsBlocksWithoutADescriptor()
{
    QuarnTrust table;
    table.setLimits(Ms(1000), 65536);
    const Clock::time_point now = Clock::time_point() + Ms(1000000);
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &before), 0);
    // The lowest descriptor free is the next one opened: a limit of it leaves none.
    const int lowest = dup(0);
    QVERIFY(lowest >= 0);
    ::close(lowest);
    const qint64 residentBefore = residentBytes(); // it opens a file itself
    rlimit none = before;
    none.rlim_cur = rlim_t(lowest);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
    size_t full = 0;
    size_t cleared = 0;
    for (int d = 0; d < 20000; ++d) {
        const std::string id = "QTNOFD" + std::to_string(d);
        table.hear(id, "02:cc:" + id, keyText(d), endpoint(0), now, now);
    }
    full = table.poolBytes();
    table.clear();
    cleared = table.poolBytes();
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &before), 0);
    const qint64 residentAfter = residentBytes();
    QVERIFY2(full > 20000 * 2 * 64, std::to_string(full).c_str());
    QCOMPARE(cleared, size_t(0));
    QVERIFY(residentBefore > 0 && residentAfter > 0);
    // Blocks counted as given back but still mapped would stay resident: as much as the pool held.
    const QByteArray what = QByteArray::number(qulonglong(full)) + " bytes in the pool, "
        + QByteArray::number((residentAfter - residentBefore) / 1024) + " KiB more resident after the clear-up";
    QVERIFY2(residentAfter - residentBefore < qint64(full / 2), what.constData());
}

void TestDiscoveryTrust::theRecordSpillsAtTheCountItsSizeAllows_data()
{
    QTest::addColumn<int>("pairs"); // the table's bound
    QTest::addColumn<int>("bits");  // an epoch's size instead, when not 0
    // 48 bits for each entry it takes keeps an epoch's collisions at the rate the protocol document states (one
    // lookup in 7.5 million): these sizes are no whole multiple of 48 bits, and their capacities odd.
    QTest::newRow("the least size") << 8 << 0;
    QTest::newRow("past the least size") << 2000 << 0;
    QTest::newRow("two blocks") << 8 << 1024;
    QTest::newRow("five blocks") << 8 << 2560;
}

// The record's size from the protocol document: 48 bits for each pair of the table's bound, in blocks of 512, at
// least 64 Kibit; an epoch takes as many entries as its bits hold at 48 bits each, and not one more. Within an offline
// time, forged devices that lose a key are heard until the record spills, each a serial and a key new to the record:
// two entries, so that an epoch whose room is one entry short opens the next. The record spills at the first device
// the four epochs have no room for, exactly.
void TestDiscoveryTrust::theRecordSpillsAtTheCountItsSizeAllows()
{
    QFETCH(int, pairs);
    QFETCH(int, bits);
    constexpr size_t kBlock = 512;
    const size_t wanted = bits > 0 ? size_t(bits) : 48 * size_t(pairs);
    const size_t sized = std::max(bits > 0 ? kBlock : 64 * 1024, (wanted + kBlock - 1) / kBlock * kBlock);
    const size_t capacity = sized / 48;
    QVERIFY2(capacity % 2 == 1 && sized % 48 != 0, std::to_string(capacity).c_str());
    const size_t fits = 4 * (capacity / 2);

    QuarnLostRecord record;
    record.setLimits(Ms(1000), size_t(pairs), size_t(bits));
    const Clock::time_point now = Clock::time_point() + Ms(1000000);
    size_t heard = 0;
    while (heard <= fits + 8 && !record.spilled(now)) {
        const std::string id = std::to_string(heard++);
        record.hear(true, "QTFORGE" + id, "forged key " + id, true, nullptr, now);
    }
    const std::string what = std::string(record.spilled(now) ? "spilled at device " : "not spilled by device ")
        + std::to_string(heard) + ", the four epochs of " + std::to_string(capacity) + " entries hold "
        + std::to_string(fits);
    QVERIFY2(record.spilled(now) && heard == fits + 1, what.c_str());
}

void TestDiscoveryTrust::theRecordSpillsAtItsCapacity_data()
{
    QTest::addColumn<Fill>("fill");
    QTest::addColumn<int>("pairs"); // the table's bound; 0: the library's default
    QTest::newRow("default bound, forged devices at once") << Fill::AtOnce << 0;
    QTest::newRow("one serial with new keys") << Fill::OneSerialManyKeys << 1536;
    QTest::newRow("forged devices into epochs kept past the offline time") << Fill::IntoKeptEpochs << 1536;
    QTest::newRow("forged devices after a first flood fell silent") << Fill::AfterATurnover << 1536;
}

// The protocol document: each of the record's four epochs takes as many entries as the table holds pairs (262,144
// at the default bound), an entry already there takes nothing, and what finds no epoch with room spills. Serials and
// MACs that lose a key are heard, each with a key, until the record spills: it spills once the entries heard (each
// text once) no longer fit the four epochs, not before (an epoch may keep a serial of its own and leave a place free
// that a serial and its key do not fit in) and not later (a collision may let an entry take nothing now and then).
void TestDiscoveryTrust::theRecordSpillsAtItsCapacity()
{
    QFETCH(Fill, fill);
    QFETCH(int, pairs);
    const size_t bound = pairs > 0 ? size_t(pairs) : 4 * size_t(QuarnSettings().maxDevices);
    if (pairs == 0)
        QCOMPARE(bound, size_t(262144));
    const Clock::duration offline = Ms(1000);
    QuarnLostRecord record;
    record.setLimits(offline, bound);
    Clock::time_point now = Clock::time_point() + Ms(1000000);
    const auto hear = [&](const std::string &serial, const std::string &key) {
        record.hear(true, serial, key, true, nullptr, now);
    };
    // Forged devices, one serial and key each, until the record spills: the entries they brought then.
    const auto flood = [&](const std::string &prefix) {
        size_t entries = 0;
        for (size_t i = 0; entries <= 4 * bound + 8 && !record.spilled(now); ++i) {
            const std::string id = std::to_string(i);
            hear(prefix + id, prefix + " key " + id);
            entries += 2;
        }
        return entries;
    };
    size_t entries = 0;
    if (fill == Fill::AtOnce) {
        entries = flood("QTFORGE");
    } else if (fill == Fill::OneSerialManyKeys) {
        entries = 1;
        for (size_t i = 0; entries <= 4 * bound + 8 && !record.spilled(now); ++i) {
            hear("QTJUNK01", "junk key " + std::to_string(i));
            ++entries;
        }
    } else if (fill == Fill::IntoKeptEpochs) {
        // Four serials, each a little more than an offline time after the one before, all heard every half offline
        // time: each opens an epoch of its own, and all four are kept.
        std::vector<std::string> kept;
        for (int epoch = 0; epoch < 4; ++epoch) {
            kept.push_back("QTKEPT0" + std::to_string(epoch));
            for (int half = 0; half < 2; ++half) {
                for (const std::string &serial : kept)
                    hear(serial, serial + " key");
                now += offline / 2 + Ms(50);
            }
        }
        for (const std::string &serial : kept)
            hear(serial, serial + " key");
        entries = 2 * kept.size() + flood("QTFORGE");
    } else {
        QVERIFY(flood("QTFIRST") <= 4 * bound + 8);
        QVERIFY(record.spilled(now));
        now += offline + Ms(1);
        QVERIFY(!record.spilled(now));
        entries = flood("QTFORGE");
    }
    const QByteArray what = QByteArray::number(qulonglong(entries)) + " entries of "
        + QByteArray::number(qulonglong(4 * bound));
    QVERIFY2(record.spilled(now), "never spilled: " + what);
    QVERIFY2(entries > 4 * bound - 8 && entries <= 4 * bound + 3, "spilled at " + what);
}

void TestDiscoveryTrust::aFewLostDevicesSpillNothing_data()
{
    QTest::addColumn<bool>("floodFirst");
    QTest::newRow("a fresh record") << false;
    QTest::newRow("after a flood filled the record and fell silent") << true;
}

// A table of 8 pairs, a record whose epochs take 16 entries: after a flood that fills the record and falls silent, or
// on a fresh one, four fillers take the table and three devices find no room. They keep announcing every 50 ms while
// the fillers fall silent, and take the fillers' places: they lost a key, so they stay refused. What they lost fits one
// epoch however often it is heard: nothing spills, and a device new to the table that finds room is trusted.
void TestDiscoveryTrust::aFewLostDevicesSpillNothing()
{
    QFETCH(bool, floodFirst);
    Scene scene(8, Scene::kOffline, 16);
    if (floodFirst) {
        scene.flood("QTFORGE", 100);
        QVERIFY(scene.spilled());
        scene.pass(Scene::kOffline + Ms(1));
        QVERIFY(!scene.spilled());
    }
    for (int i = 0; i < 4; ++i)
        scene.hear(kFillSerials[0] + std::to_string(i), "02:ff:00:00:01:0" + std::to_string(i), 600 + i, 6);
    for (int ms = 0; ms <= 1100; ms += 50) {
        for (int device = 0; device < 3; ++device)
            scene.announce(device);
        QVERIFY2(!scene.spilled(), QByteArray::number(ms).constData());
        scene.pass(Ms(50));
    }
    QCOMPARE(describe(scene.verdict(true, Scene::deviceSerial(0))), QByteArray("crowded"));
    scene.announce(3);
    QVERIFY(!scene.spilled());
    QCOMPARE(describe(scene.verdict(true, Scene::deviceSerial(3))), QByteArray("trusted key 503 from 3"));
    QCOMPARE(describe(scene.verdict(false, Scene::deviceMac(3))), QByteArray("trusted key 503 from 3"));
}

// A table of 16 pairs holds a device that announces every 300 ms, and a record whose epochs take 16 entries. One junk
// serial and MAC come with 80 new keys: they fill the table and the record, which spills over their groups, and they
// go on being heard every 0.7 offline times, so the record stays full. A copy of the device's key is heard under a
// serial and MAC of its own (in none of the junk's groups) every 300 ms until 1.8 s: they find no room, so the device
// is refused by serial and by MAC. The copy's names can be heard no more once they have been silent for the offline
// time: from then on the device is trusted again, by serial and by MAC, while the junk keeps the record full.
void TestDiscoveryTrust::aCopyThatFellSilentFreesTheKeyWhileJunkSpills()
{
    const std::string copySerial = "QTCOPY01";
    const std::string copyMac = "02:dd:00:00:00:01";
    Scene scene(16, Scene::kOffline, 16);
    const auto junk = scene.junkApartFrom({copySerial}, {copyMac});
    scene.announce(0);
    scene.spray(junk.first, junk.second, 1000, 80);
    QVERIFY(scene.spilled());
    constexpr int kCopyLast = 1800;
    for (int ms = 0; ms <= 6000; ms += 100) {
        if (ms % 300 == 0)
            scene.announce(0);
        if (ms % 300 == 0 && ms <= kCopyLast)
            scene.hear(copySerial, copyMac, 500, 8);
        if (ms % 700 == 0)
            scene.hear(junk.first, junk.second, 1000, 9);
        QVERIFY(scene.spilled());
        const QByteArray wanted = ms <= kCopyLast + 1000 ? "crowded" : "trusted key 500 from 0";
        QCOMPARE(describe(scene.verdict(true, Scene::deviceSerial(0))), wanted);
        QCOMPARE(describe(scene.verdict(false, Scene::deviceMac(0))), wanted);
        scene.pass(Ms(100));
    }
}

void TestDiscoveryTrust::eachRefusalGivesItsOwnReason_data()
{
    QTest::addColumn<Cause>("cause");
    QTest::addColumn<bool>("bySerial");
    QTest::newRow("a digest failed") << Cause::FailedDigest << true;
    QTest::newRow("its serial lost a key in the table") << Cause::OwnKeyLost << true;
    QTest::newRow("not in the table, held by the record") << Cause::NotHeldInRecord << true;
    QTest::newRow("not in the table, its group spills") << Cause::NotHeldSpilled << false;
    QTest::newRow("its key came in while the record was full") << Cause::KeyCameWhileFull << true;
    QTest::newRow("its key was heard with a serial that lost a key") << Cause::KeyWithLost << false;
    QTest::newRow("the same, that serial's group spills") << Cause::KeyWithLostSpilled << false;
}

// Each cause of a refusal as crowded, set up on its own: the reason the request is refused with names that cause and
// no other. A table of 8 pairs, a record whose epochs take 16 entries; device 0 is the one asked for.
void TestDiscoveryTrust::eachRefusalGivesItsOwnReason()
{
    QFETCH(Cause, cause);
    QFETCH(bool, bySerial);
    const std::map<Cause, std::string> texts{
        {Cause::FailedDigest, "could not hash a serial, MAC or key"},
        {Cause::OwnKeyLost, "lost a key for want of room in the table, or came while the record"},
        {Cause::NotHeldInRecord, "is not in the table and lost a key for want of room"},
        {Cause::NotHeldSpilled, "is not in the table, and the record of what lacked room had no room left for"},
        {Cause::KeyCameWhileFull,
         "its key came into the table while the record of what lacked room held it, and the "
         "record is full"},
        {Cause::KeyWithLost, "its key was heard with a serial that lost a key for want of room in the table (more"},
        {Cause::KeyWithLostSpilled,
         "its key was heard with a serial that lost a key for want of room in the table, "
         "and the record of what lacked room had no room left for its group"},
    };
    Scene scene(8, Scene::kOffline, 16);
    const std::string copySerial = "QTCOPY01";
    const std::string copyMac = "02:dd:00:00:00:01";
    const auto junk = scene.junkApartFrom({copySerial, Scene::deviceSerial(0)}, {copyMac, Scene::deviceMac(0)});
    const auto fill = [&](int count) {
        for (int i = 0; i < count; ++i)
            scene.hear(kFillSerials[0] + std::to_string(i), "02:ff:00:00:01:0" + std::to_string(i), 600 + i, 6);
    };
    // The table full of fillers, junk that finds no room fills the record, and keeps it full.
    const auto fillRecord = [&] {
        scene.spray(junk.first, junk.second, 1000, 80);
        QVERIFY(scene.spilled());
    };
    switch (cause) {
    case Cause::FailedDigest: {
        scene.announce(0);
        fill(3);
        const FailingDigests failing;
        scene.hear(Scene::deviceSerial(0), "02:cc:00:00:00:01", 7, 7);
        QVERIFY(failing.failed());
        break;
    }
    case Cause::OwnKeyLost:
        scene.announce(0);
        fill(3);
        scene.hear(Scene::deviceSerial(0), "02:cc:00:00:00:01", 7, 7);
        break;
    case Cause::NotHeldInRecord:
        fill(4);
        scene.announce(0);
        break;
    case Cause::NotHeldSpilled:
        fill(4);
        fillRecord();
        scene.announce(0);
        break;
    case Cause::KeyCameWhileFull:
        // The fillers fall silent while the junk is heard: room in the table, none in the record.
        fill(4);
        fillRecord();
        scene.pass(Ms(700));
        scene.hear(junk.first, junk.second, 1000, 9);
        scene.pass(Ms(700));
        scene.hear(junk.first, junk.second, 1000, 9);
        scene.announce(0);
        QVERIFY(scene.spilled());
        break;
    case Cause::KeyWithLost:
        scene.announce(0);
        fill(3);
        scene.hear(copySerial, copyMac, 500, 8);
        break;
    case Cause::KeyWithLostSpilled:
        scene.announce(0);
        fill(3);
        fillRecord();
        scene.hear(copySerial, copyMac, 500, 8);
        break;
    }
    const std::string target = bySerial ? Scene::deviceSerial(0) : Scene::deviceMac(0);
    QCOMPARE(describe(scene.verdict(bySerial, target)), QByteArray("crowded"));
    const std::string reason = scene.reason(bySerial, target);
    for (const auto &[other, text] : texts)
        QVERIFY2((reason.find(text) != std::string::npos) == (other == cause), reason.c_str());
}

// Serials and MACs spread over the record's groups: 20,000 of them reach more than 1,000 of the 1,024.
void TestDiscoveryTrust::namesSpreadOverTheGroups()
{
    const QuarnLostRecord record;
    std::set<size_t> groups;
    for (int i = 0; i < 10000; ++i) {
        groups.insert(record.group(true, Scene::deviceSerial(i)));
        groups.insert(record.group(false, QuarnTrust::macKey(Scene::deviceMac(i))));
    }
    QVERIFY2(groups.size() > 1000, QByteArray::number(int(groups.size())).constData());
}

bool TestDiscoveryTrust::startDiscovery(int maxDevices)
{
    QUARN_Stop();
    m_lan.forgetLibrary();
    qputenv("CORVEX_QUARN_MAX_DEVICES", QByteArray::number(maxDevices));
    return QUARN_Start_V40(&onReport, 1, nullptr) >= 1
        && QTest::qWaitFor([&] { return m_lan.knowsLibrary(); }, int(TestTime::bound(10000)));
}

bool TestDiscoveryTrust::settled(Promise &promise)
{
    const int before = markerReports();
    m_markerVariant ^= 1;
    promise.hear(kMarkerSerial, kMarkerMac, 0, 0, Clock::now(), Clock::now());
    return m_lan.announce(0, deviceRecord(kMarkerSerial, kMarkerMac, m_markerVariant, false), 0, 0)
        && QTest::qWaitFor([&] { return markerReports() > before; }, int(TestTime::bound(10000)));
}

bool TestDiscoveryTrust::ask(bool bySerial, const std::string &target, Promise &promise, std::mt19937 &random)
{
    const auto pick = [&](int size) { return int(random() % unsigned(size)); };
    const char *how = bySerial ? "serial " : "MAC ";
    // The library waits for what is still settling; over loopback only the verdict after that counts.
    const auto expect = [&] {
        const Promise::Expected expected = promise.expect(bySerial, target, Clock::now());
        return expected.kind == Promise::Settling ? Promise::Expected{Promise::Trusted, expected.key, expected.from, {}}
                                                  : expected;
    };
    Promise::Expected expected = expect();
    // A device the library has not heard is located: some answer for it, under any MAC or serial and key.
    const bool locating = expected.kind == Promise::Unknown;
    if (locating) {
        std::vector<Answer> answers;
        for (int n = pick(3); n > 0; --n) {
            answers.push_back(Answer{pick(kSockets), bySerial ? target : kSerials[size_t(pick(3))],
                                     bySerial ? kMacs[size_t(pick(int(kMacs.size())))] : target, pick(kKeys)});
        }
        m_lan.setAnswers(answers);
    }
    QuarnNetParam param{};
    std::snprintf(param.ipv4Address, sizeof(param.ipv4Address), "127.0.0.2");
    const int result = bySerial ? QUARN_ActivateDevice(target.c_str(), "Abcd12345")
                                : QUARN_ModifyDeviceNetParam_V40(target.c_str(), "Abcd12345", &param, nullptr, 0);
    const int error = result >= 1 ? 0 : QUARN_GetLastError();
    if (locating) {
        const std::vector<Answer> given = m_lan.takeGiven();
        for (const Answer &answer : given)
            promise.hear(answer.serial, answer.mac, answer.key, answer.socket, Clock::now(), Clock::now());
        expected = expect();
    }
    // Whoever opened the request shows it; a refused request shows nothing however long one waits.
    if (error == 0)
        (void)QTest::qWaitFor(
            [&] {
                int sum = 0;
                for (int k = 0; k < kKeys; ++k)
                    sum += m_lan.opened(k) - m_opened[size_t(k)];
                return sum > 0;
            },
            int(TestTime::bound(10000)));
    int openedKey = -1;
    for (int k = 0; k < kKeys; ++k) {
        const int more = m_lan.opened(k) - m_opened[size_t(k)];
        m_opened[size_t(k)] = m_lan.opened(k);
        if (more == 0)
            continue;
        if (more > 1 || openedKey >= 0) {
            qWarning().noquote() << how << target.c_str() << "opened more than once";
            return false;
        }
        openedKey = k;
    }
    ++m_outcomes[expected.kind];
    const int wanted = expected.kind == Promise::Trusted ? 0
        : expected.kind == Promise::Refused              ? int(QUARN_ERROR_ANOTHER_ANSWERS)
                                                         : int(QUARN_ERROR_TIMEOUT);
    // The table may refuse as crowded what lacked room (its record here is large enough for no collision), and once
    // a pair found no room it may locate a device it does not hold and hear no answer in time; it never opens a
    // request for a key the promise refuses.
    const bool refusedUnopened = openedKey < 0
        && ((error == int(QUARN_ERROR_TOO_MANY_ANSWERS)
             && crowding(promise, nullptr, false, bySerial, target, expected, Clock::now()) == Crowding::Lacked)
            || (error == int(QUARN_ERROR_TIMEOUT) && promise.lost()));
    if (refusedUnopened)
        ++m_crowded;
    const bool asExpected = (error == wanted && openedKey == expected.key) || refusedUnopened;
    if (!asExpected)
        qWarning().noquote() << how << target.c_str() << "expected" << describe(expected).constData() << "opened by"
                             << openedKey << "error" << error;
    return asExpected;
}

// A peer that wants a device kept refused after it has fallen silent would keep a name of the device's group heard:
// which names share a group must not follow from the names alone. Two records (two runs of the program) group 64
// serials and MACs apart, and in each a name shares its group with about one other in 1,024.
void TestDiscoveryTrust::noPeerCanChooseAGroup()
{
    QuarnLostRecord first;
    QuarnLostRecord second;
    int same = 0;
    std::set<size_t> groups;
    for (int i = 0; i < 64; ++i) {
        const std::string serial = Scene::deviceSerial(i);
        const std::string mac = QuarnTrust::macKey(Scene::deviceMac(i));
        same += first.group(true, serial) == second.group(true, serial);
        same += first.group(false, mac) == second.group(false, mac);
        groups.insert(first.group(true, serial));
        groups.insert(first.group(false, mac));
    }
    // By chance about 0.1 of the 128; more than 8 is one run in far more than a million.
    QVERIFY2(same <= 8, QByteArray::number(same).constData());
    QVERIFY(groups.size() >= 100);
}

void TestDiscoveryTrust::requestsKeepTheRule_data()
{
    QTest::addColumn<unsigned>("seed");
    QTest::addColumn<int>("maxDevices");
    // A table of 2 devices holds 8 pairs: as many as the three devices and the marker send when they keep to their
    // own serial, MAC and key, so any other pair finds no room.
    QTest::addRow("room") << 1u << 64;
    QTest::addRow("full table") << 3u << 2;
}

// Announces, answers, goodbyes, record changes the plug-in drops, copied keys from two source ports, MACs in two
// letter cases, answers while a request locates its device, Refresh: each request against the promise.
void TestDiscoveryTrust::requestsKeepTheRule()
{
    QFETCH(unsigned, seed);
    QFETCH(int, maxDevices);
    QVERIFY(startDiscovery(maxDevices));
    const int wanted = qEnvironmentVariableIntValue("CORVEX_TRUST_STEPS");
    const int steps = wanted > 0 ? wanted : 80;
    std::mt19937 random(seed);
    const auto pick = [&](int size) { return int(random() % unsigned(size)); };

    Promise promise(std::chrono::milliseconds(600000), 4 * size_t(maxDevices));
    m_outcomes.clear();
    m_crowded = 0;
    QCOMPARE(QUARN_Clearup(), 1);
    promise.clear(Clock::now());
    QVERIFY(settled(promise));
    for (int k = 0; k < kKeys; ++k)
        m_opened[size_t(k)] = m_lan.opened(k);
    for (int step = 0; step < steps; ++step) {
        const int event = pick(100);
        if (event < 5) {
            QCOMPARE(QUARN_Clearup(), 1);
            promise.clear(Clock::now());
        } else {
            // Device d has serial d, MAC d (in two letter cases for two of them) and key d; a quarter of the
            // datagrams mix serial, MAC and key as impostors and copied keys do.
            const int d = pick(kKeys);
            const bool mixed = pick(4) == 0;
            const std::string mac = kMacs[size_t(mixed ? pick(int(kMacs.size())) : std::min(2 * d + pick(2), 4))];
            const std::string serial = kSerials[size_t(mixed ? pick(int(kSerials.size())) : d)];
            const int key = mixed ? pick(kKeys) : d;
            const int socket = pick(kSockets);
            const uint16_t flags = event < 60 ? 0 : event < 80 ? QuarnWire::FlagAnswer : QuarnWire::FlagGoodbye;
            QVERIFY(m_lan.announce(socket, deviceRecord(serial, mac, pick(2), pick(10) == 0), key, flags));
            promise.hear(serial, mac, key, socket, Clock::now(), Clock::now());
        }
        QVERIFY(settled(promise));
        for (int query = 0; query < 2; ++query) {
            const bool bySerial = pick(2) == 0;
            const std::string target = bySerial ? kSerials[size_t(pick(int(kSerials.size())))]
                                                : kMacs[size_t(pick(int(kMacs.size())))];
            // Locating costs a request's whole time when nobody answers: ask for unknown devices less often.
            if (promise.expect(bySerial, target, Clock::now()).kind == Promise::Unknown && pick(4) != 0)
                continue;
            QVERIFY2(ask(bySerial, target, promise, random), qPrintable(QStringLiteral("step %1").arg(step)));
        }
    }
    qInfo("requests expected trusted %d, refused %d, unknown %d; refused unopened for want of room %d",
          m_outcomes[Promise::Trusted], m_outcomes[Promise::Refused], m_outcomes[Promise::Unknown], m_crowded);
}

namespace {

// The library's log in a folder of the test's own while it lives: the text of each line, past its time and level.
class LibraryLog
{
public:
    LibraryLog()
    {
        m_open = m_folder.isValid() && QUARN_SetLogToFile(3, QFile::encodeName(m_folder.path()).constData(), 0) == 1;
    }
    ~LibraryLog() { QUARN_SetLogToFile(0, nullptr, 0); }
    LibraryLog(const LibraryLog &) = delete;
    LibraryLog &operator=(const LibraryLog &) = delete;
    bool isOpen() const { return m_open; }
    // Lines that hold the text.
    QList<QByteArray> linesWith(const QByteArray &text) const
    {
        static const QRegularExpression stamp(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d \\[\\d\\] "));
        QList<QByteArray> lines;
        for (const QString &name : QDir(m_folder.path()).entryList(QDir::Files, QDir::Name)) {
            QFile file(QDir(m_folder.path()).filePath(name));
            if (!file.open(QIODevice::ReadOnly))
                continue;
            for (const QByteArray &line : file.readAll().split('\n')) {
                const QRegularExpressionMatch match = stamp.match(QString::fromUtf8(line));
                if (match.hasMatch() && line.contains(text))
                    lines << line.mid(match.capturedLength());
            }
        }
        return lines;
    }

private:
    QTemporaryDir m_folder;
    bool m_open = false;
};

// The line that begins a spell of lack of room, as the protocol document has it: the datagram's serial and MAC, what
// is refused until when, what stays trusted, and that the spell's further datagrams are not logged.
QByteArray spellLine(const std::string &serial, const std::string &mac, const std::string &from)
{
    return QByteArray::fromStdString(
        "Serial " + serial + " or MAC " + mac + " from " + from
        + " found no room in the table for a key (more devices answered than it holds): requests to the serials and "
          "MACs that lost a key, and by the other kind to the keys heard with them, refused until they have been "
          "silent for the offline time or the list is cleared (while the record of what lacked room is full, also to "
          "every device that comes meanwhile, until nothing that found no room in the record has been heard for the "
          "offline time); a device the table holds stays trusted while every pair with its serial, its MAC or its "
          "key finds room, a copy of its key under another serial or MAC included, and so does every pair of a "
          "serial or MAC heard with its key; further ones are not logged until nothing has lacked room for the "
          "offline time");
}

} // namespace

// The library logs the datagram that begins a spell of lack of room, once a spell, in a line of its own: a spell of
// pairs that find no room in a table of one device (4 pairs, the marker's and a filler's); after Refresh, a flood past
// the record's size, then new devices that only spill for 1.5 offline times, the epochs silent meanwhile (one spell:
// something lacked room all along); after Refresh again, one device that finds no room.
void TestDiscoveryTrust::theLogNamesEachSpellOnce()
{
    const int offlineMs = int(TestTime::bound(1000));
    qputenv("CORVEX_QUARN_OFFLINE_MS", QByteArray::number(offlineMs));
    struct Restore
    {
        ~Restore()
        {
            QUARN_Stop();
            qputenv("CORVEX_QUARN_OFFLINE_MS", "600000");
        }
    } restore;
    LibraryLog log;
    QVERIFY(log.isOpen());
    QVERIFY(startDiscovery(1));
    const std::string from = m_lan.target(0);
    Promise promise(std::chrono::milliseconds(offlineMs), 4);
    const auto device = [](const std::string &name) { return deviceRecord(name, "02:dd:" + name, 0, false); };
    // The marker first, so that the list's one device is the one whose reports say all before it was handled.
    const auto fillTable = [&] {
        return QUARN_Clearup() == 1 && settled(promise) && m_lan.announce(0, device("QTFILLER"), 1, 0)
            && settled(promise);
    };
    QVERIFY(fillTable());
    for (int i = 0; i < 3; ++i)
        QVERIFY(m_lan.announce(0, device("QTPAIRS" + std::to_string(i)), 2, 0));
    QVERIFY(settled(promise));
    QList<QByteArray> wanted{spellLine("QTPAIRS0", "02:dd:QTPAIRS0", from)};
    QCOMPARE(log.linesWith("found no room in the table"), wanted);

    QVERIFY(fillTable());
    int flood = 0;
    const auto floodOn = [&](int count) {
        for (int i = 0; i < count; ++i, ++flood) {
            if (!m_lan.announceWithKey(0, device("QTSPILL" + std::to_string(flood)), keyText(flood)))
                return false;
        }
        return m_lan.announce(0, device("QTFILLER"), 1, 0);
    };
    // 4 entries each (serial and MAC, each with its key): 3,000 devices are more than twice the record's 4 epochs.
    for (int batch = 0; batch < 12; ++batch)
        QVERIFY(floodOn(250) && settled(promise));
    QElapsedTimer spilling;
    spilling.start();
    while (spilling.elapsed() < offlineMs * 3 / 2) {
        QVERIFY(floodOn(1) && m_lan.announce(0, deviceRecord(kMarkerSerial, kMarkerMac, m_markerVariant, false), 0, 0));
        QTest::qWait(50);
    }
    QVERIFY(settled(promise));
    wanted << spellLine("QTSPILL0", "02:dd:QTSPILL0", from);
    QCOMPARE(log.linesWith("found no room in the table"), wanted);

    QVERIFY(fillTable());
    QVERIFY(m_lan.announce(0, device("QTAGAIN"), 2, 0));
    QVERIFY(settled(promise));
    wanted << spellLine("QTAGAIN", "02:dd:QTAGAIN", from);
    QCOMPARE(log.linesWith("found no room in the table"), wanted);
}

QTEST_GUILESS_MAIN(TestDiscoveryTrust)
#include "tst_discovery_trust.moc"
