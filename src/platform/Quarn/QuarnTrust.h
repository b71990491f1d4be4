#pragma once

#include "QuarnSettings.h"

#include <chrono>
#include <list>
#include <map>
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
// heard with holds that key alone; a request by MAC the same way round. MACs count in ASCII lower case. While a pair
// could not be held for want of room, nothing is trusted.
class QuarnTrust
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Verdict {
        Trusted, // contact filled
        Unknown, // no key heard for that serial or MAC
        Refused, // another key answers for it; reason filled
        Crowded, // a pair found no room lately, so nobody can be told apart; reason filled
        Settling // the one key was heard too early to count yet (a locate or an inquiry still listening): ask again
    };

    QuarnTrust();
    // The text a MAC counts under: its ASCII lower case, whatever the locale.
    static std::string macKey(std::string mac);
    // A serial or MAC silent for longer than offline leaves; at most maxPairs (serial or MAC, key) are held at once.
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
    // Pairs first heard before then count only from then: every device has had the time to answer the inquiry
    // that follows a clear-up, so a quicker answer than the device's wins no request.
    void settleUntil(Clock::time_point then);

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
    };
    using Holders = std::list<Holder>;
    using Index = std::map<std::string, Holders::iterator>;
    // Of each key: its pairs, and how many of its serials and of its MACs were heard with another key too.
    struct KeyUse
    {
        int pairs = 0;
        int sharedSerials = 0;
        int sharedMacs = 0;
    };

    void add(bool isSerial, const std::string &name, const std::string &key, const QuarnEndpoint &from,
             Clock::time_point now, Clock::time_point settled, Heard &heard);
    void remove(Holders::iterator holder);
    void expire(Clock::time_point now);
    int &shared(bool isSerial, const std::string &key);

    Holders m_holders; // least recently heard first
    Index m_serials;
    Index m_macs;
    std::map<std::string, KeyUse> m_keys;
    size_t m_pairs = 0;
    Clock::time_point m_lostUntil;    // a pair found no room: until then nothing is trusted
    Clock::time_point m_settledUntil; // pairs first heard before then count from then
    Clock::duration m_offline;
    size_t m_maxPairs;
};
