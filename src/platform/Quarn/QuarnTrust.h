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

// Who answered for which serial and MAC: every (serial, key) and (MAC, key) pair heard in any datagram since the last
// clear-up, until no datagram has carried it for the offline time. Nothing a peer sends removes or replaces a pair,
// so a peer can add doubt but never take it away.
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
        Refused, // reason filled
        Settling // the one key was heard only in answer to a request still locating the device: ask again then
    };

    QuarnTrust();
    // The text a MAC counts under: its ASCII lower case, whatever the locale.
    static std::string macKey(std::string mac);
    // Pairs silent for longer than offline leave; at most maxPairs are held at once.
    void setLimits(Clock::duration offline, size_t maxPairs);
    struct Heard
    {
        bool held = true;     // false when a pair found no room
        bool crowded = false; // the first pair without room since every pair had room for the offline time
        bool doubted = false; // a serial or MAC is now heard with a second key (or a further one)
    };
    // settled: when the pairs first heard now count (the end of the locating request's listening, else now).
    Heard hear(const std::string &serial, const std::string &mac, const std::string &key, const QuarnEndpoint &from,
               Clock::time_point now, Clock::time_point settled);
    Verdict find(bool bySerial, const std::string &target, Clock::time_point now, QuarnContact &contact,
                 std::string &reason, Clock::time_point &settled);
    void clear();

private:
    struct Pair
    {
        bool isSerial;
        std::string holder;
        std::string key;
        Clock::time_point heard;
        Clock::time_point settled;
        QuarnEndpoint from;
    };
    using Pairs = std::list<Pair>;
    using KeysHeard = std::map<std::string, Pairs::iterator>; // key to its pair
    using Holders = std::map<std::string, KeysHeard>;
    // Of each key: its pairs, and how many of its serials and of its MACs were heard with another key too.
    struct KeyUse
    {
        int pairs = 0;
        int sharedSerials = 0;
        int sharedMacs = 0;
    };

    void add(bool isSerial, const std::string &holder, const std::string &key, const QuarnEndpoint &from,
             Clock::time_point now, Clock::time_point settled, Heard &heard);
    void remove(Pairs::iterator pair);
    void expire(Clock::time_point now);
    int &shared(bool isSerial, const std::string &key);

    Pairs m_pairs; // least recently heard first
    Holders m_serials;
    Holders m_macs;
    std::map<std::string, KeyUse> m_keys;
    Clock::time_point m_lostUntil; // a pair found no room: until then nothing is trusted
    Clock::duration m_offline;
    size_t m_maxPairs;
};
