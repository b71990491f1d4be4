#pragma once

#include "QuarnLostRecord.h"
#include "QuarnPageResource.h"
#include "QuarnSettings.h"

#include <array>
#include <chrono>
#include <list>
#include <map>
#include <memory_resource>
#include <string>
#include <string_view>

// How a request reaches one device: where it answers and its public key.
struct QuarnContact
{
    QuarnEndpoint endpoint;
    std::string publicKey;
};

// Who answered for which serial and MAC: every key heard for a serial or a MAC in any datagram since the last
// clear-up. A serial or MAC leaves with every key heard for it once no datagram has carried it for the offline time;
// nothing a peer sends removes or replaces a key, so a peer can add doubt but never take it away, and a peer that
// keeps sending keeps it however quiet the device itself falls.
//
// The rule: a request by serial is sealed only for the one key its serial holds, and only if every MAC that key was
// heard with holds that key alone; a request by MAC the same way round. MACs count in ASCII lower case.
//
// The table is bounded. A pair that finds no room is still heard: its serial or MAC has lost a key, and so has the
// key been heard with a lost serial or MAC, as has every key heard with that serial or MAC from then on. What the
// table holds carries exact marks of that, set as it happens and, once, from the record of what lacked room
// (QuarnLostRecord) as it enters the table; the record answers only for what the table does not hold, and for how
// long a key's mark lasts (while the serial or MAC it was heard with is heard, or the record's group of that one
// spills; a mark the record set, or several serials or MACs did, while anything spills). A request is refused as
// crowded when its own serial or MAC has lost a key, or when its key was heard with one of the other kind that did;
// anything else is decided as with room, whatever else lacked room and however full the record is.
//
// Its nodes and texts come from a pool of its own and go back to it: letting go of a flood's pairs hands the allocator
// nothing to gather, and a datagram never waits for it to. The pool takes its blocks from the kernel, not from malloc
// (QuarnPageResource), and gives them back at clear().
class QuarnTrust
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Verdict {
        Trusted, // contact filled
        Unknown, // no key heard for that serial or MAC
        Refused, // another key answers for it; reason filled
        Crowded, // it, or a serial or MAC of the other kind heard with its key, lacked room; reason filled
        Settling // the one key was heard too early to count yet (a locate or an inquiry still listening): ask again
    };

    QuarnTrust();
    QuarnTrust(const QuarnTrust &) = delete;
    QuarnTrust &operator=(const QuarnTrust &) = delete;
    // The text a MAC counts under: its ASCII lower case, whatever the locale.
    static std::string macKey(std::string mac);
    // A serial or MAC silent for longer than offline leaves; at most maxPairs (serial or MAC, key) are held at once.
    // recordBits and recordEntries, when not 0, size the record of what lacked room and what an epoch of it takes
    // instead of maxPairs (tests).
    void setLimits(Clock::duration offline, size_t maxPairs, size_t recordBits = 0, size_t recordEntries = 0);
    struct Heard
    {
        bool held = true;     // false when a pair found no room
        bool crowded = false; // the first serial or MAC that lost a key while nothing else had
        bool doubted = false; // a serial or MAC is now heard with a second key (or a further one)
    };
    // settled: when pairs first heard now count (the end of the locating request's listening, else now).
    Heard hear(const std::string &serial, const std::string &mac, const std::string &key, const QuarnEndpoint &from,
               Clock::time_point now, Clock::time_point settled);
    Verdict find(bool bySerial, const std::string &target, Clock::time_point now, QuarnContact &contact,
                 std::string &reason, Clock::time_point &settled);
    void clear();
    // Every pair counts only from then on, however early it was first heard: until every device has had the time
    // to answer the inquiry that follows a clear-up, a quicker answer than the device's wins no request.
    void settleUntil(Clock::time_point then);
    // The same, once the inquiry has left: then replaces the time set before it.
    void settleFrom(Clock::time_point then);
    // Lets go of what has fallen silent, a bounded share per call (hear and find call it too).
    void expire(Clock::time_point now);
    const QuarnLostRecord &record() const { return m_record; }
    // Bytes the pool holds for the table's nodes and texts, as the kernel's list of mappings has them (it reads that
    // list: tests and benches).
    size_t poolBytes() const { return m_pages.mapped(); }

private:
    using Text = std::pmr::string;
    // Texts of the table found by any text, without a copy of it.
    struct TextOrder
    {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const { return a < b; }
    };
    template <typename Value>
    using TextMap = std::pmr::map<Text, Value, TextOrder>;
    // Of each key: its pairs, of its serials [0] and MACs [1] how many were heard with another key too, and whether it
    // was heard with a serial [0] or MAC [1] that had lost a key since it entered the table, and the record's group of
    // that one (any when the record marked it as it entered, or several did).
    struct KeyUse
    {
        int pairs = 0;
        std::array<int, 2> shared{};
        std::array<bool, 2> lost{};
        std::array<uint16_t, 2> lostGroup{QuarnLostRecord::kAnyGroup, QuarnLostRecord::kAnyGroup};
    };
    using Keys = TextMap<KeyUse>;
    // Where a key for a serial or MAC was last heard from, from when it counts, and what the table knows of the key:
    // a pair's key is reached without looking it up.
    struct Contact
    {
        QuarnEndpoint from;
        Clock::time_point settled;
        Keys::iterator use;
    };
    struct Holder;
    using Holders = std::pmr::list<Holder>;
    using Index = TextMap<Holders::iterator>;
    struct Holder
    {
        bool isSerial;
        Index::iterator indexed; // its name, and where it leaves the index from
        Clock::time_point heard;
        TextMap<Contact> keys;
        bool doubted = false; // once silent: its keys counted as shared
        bool lost = false;    // lost a key for want of room since it entered the table
    };

    // The serial's or MAC's holder while it has not fallen silent; the end of m_holders otherwise.
    Holders::iterator lookup(bool isSerial, const std::string &name, Clock::time_point now);
    void add(bool isSerial, const std::string &name, const std::string &key, const QuarnEndpoint &from,
             Clock::time_point now, Clock::time_point settled, Heard &heard);
    // The pair finds room: a serial or MAC (holder, made when the end) and a key new to the table take their marks from
    // the record. Returns the key's counts.
    Keys::iterator hold(Holders::iterator &holder, bool isSerial, const std::string &name, const std::string &key,
                        const QuarnEndpoint &from, Clock::time_point now, Clock::time_point settled, Heard &heard);
    // The serial or MAC has lost a key: key counts as heard with it. use: the key's counts when the pair is held, the
    // end of m_keys when it found no room (the key is lost now).
    void heardLost(Holders::iterator holder, bool isSerial, const std::string &name, const std::string &key,
                   Keys::iterator use, Clock::time_point now, Heard &heard);
    // Why a request is refused as crowded, as the record answered: for its own serial or MAC (held: by the table's
    // mark), or for its key as heard with the other kind.
    static std::string crowdedReason(bool held, QuarnLostRecord::Held why);
    static std::string keyReason(bool bySerial, QuarnLostRecord::Held why, bool anyGroup);
    // Whether a pair finds room, once the silent ones in the way have left.
    bool makeRoom(Clock::time_point now);
    bool silent(const Holder &holder, Clock::time_point now) const { return now - holder.heard > m_offline; }
    // Out of the table at once; its keys are let go of a share at a time.
    void retire(Holders::iterator holder);
    void letGo(int budget);
    static size_t kind(bool isSerial) { return isSerial ? 0 : 1; }

    QuarnPageResource m_pages;                     // before the pool it feeds
    std::pmr::unsynchronized_pool_resource m_pool; // before what it holds: it goes last
    Holders m_holders;                             // least recently heard first
    Holders m_gone;                                // fallen silent: their keys still counted until let go of
    Index m_serials;
    Index m_macs;
    Keys m_keys;
    size_t m_pairs = 0; // held by m_holders
    QuarnLostRecord m_record;
    Clock::time_point m_settledUntil; // every pair counts from then
    Clock::duration m_offline;
    size_t m_maxPairs;
};
