#pragma once

#include "QuarnSettings.h"

#include <array>
#include <chrono>
#include <list>
#include <map>
#include <set>
#include <string>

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
// The table is bounded, and a key that finds no room is still heard: its serial or MAC is marked lost (crowded) until
// nothing has carried it for the offline time, however many keys it still holds, and the key counts as heard with a
// lost serial or MAC for the other kind's requests. A lost serial or MAC without a pair, and the keys that found no
// room for it, are noted within a bound as large as the table's. Past that bound, a lost one stands for every key,
// and a serial or MAC that enters the table within the offline time after is taken as such, since it may be one
// that could not be noted at all. While any pair found no room within the offline time, nothing is trusted.
class QuarnTrust
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Verdict {
        Trusted, // contact filled
        Unknown, // no key heard for that serial or MAC
        Refused, // another key answers for it; reason filled
        Crowded, // a key heard for it, or lately for anybody, found no room, so it cannot be told apart; reason filled
        Settling // the one key was heard too early to count yet (a locate or an inquiry still listening): ask again
    };

    QuarnTrust();
    // The text a MAC counts under: its ASCII lower case, whatever the locale.
    static std::string macKey(std::string mac);
    // A serial or MAC silent for longer than offline leaves; at most maxPairs (serial or MAC, key) are held at once,
    // and at most as many serials and MACs noted as lost without a pair.
    void setLimits(Clock::duration offline, size_t maxPairs);
    struct Heard
    {
        bool held = true;     // false when a pair found no room
        bool crowded = false; // the first pair without room since every pair had room for the offline time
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

private:
    // Where a key for a serial or MAC was last heard from, and from when it counts.
    struct Contact
    {
        QuarnEndpoint from;
        Clock::time_point settled;
    };
    struct Holder
    {
        bool isSerial;
        std::string name;
        Clock::time_point heard;
        std::map<std::string, Contact> keys;
        bool lost = false;             // a key heard for it found no room
        std::set<std::string> dropped; // the keys that found no room, as far as the notes' bound goes
        bool overflowed = false;       // beyond it: any key may have been heard for it
    };
    using Holders = std::list<Holder>;
    using Index = std::map<std::string, Holders::iterator>;
    // Of each key: its pairs; of its serials [0] and MACs [1], how many were heard with another key too, and how
    // many lost ones hold it or had it dropped.
    struct KeyUse
    {
        int pairs = 0;
        std::array<int, 2> shared{};
        std::array<int, 2> lost{};
    };

    void add(bool isSerial, const std::string &name, const std::string &key, const QuarnEndpoint &from,
             Clock::time_point now, Clock::time_point settled, Heard &heard);
    // The pair (name, key) found no room; holder is the name's, or the end when it has none.
    void lose(bool isSerial, const std::string &name, const std::string &key, Holders::iterator holder,
              Clock::time_point now);
    void markLost(Holder &holder);
    void markOverflowed(Holder &holder);
    Holders::iterator newHolder(bool isSerial, const std::string &name, Clock::time_point now);
    void remove(Holders::iterator holder);
    void release(const std::string &key);
    void expire(Clock::time_point now);
    static size_t kind(bool isSerial) { return isSerial ? 0 : 1; }

    Holders m_holders; // least recently heard first
    Index m_serials;
    Index m_macs;
    std::map<std::string, KeyUse> m_keys;
    size_t m_pairs = 0;
    size_t m_notes = 0;                // lost holders without a pair, and dropped keys noted
    std::array<int, 2> m_overflowed{}; // overflowed serials, MACs
    Clock::time_point m_lostUntil;     // a pair found no room: until then, itself included, nothing is trusted
    Clock::time_point m_unnotedUntil;  // a lost serial or MAC could not be noted: until then, itself included, a new
                                       // one is lost
    Clock::time_point m_settledUntil;  // every pair counts from then
    Clock::duration m_offline;
    size_t m_maxPairs;
};
