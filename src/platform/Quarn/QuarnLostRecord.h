#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct evp_md_st;
struct evp_md_ctx_st;

// What found no room in the trust table, in a size fixed by the table's bound: the serials and MACs that lost a key
// for want of room, and the keys heard with them (such a key counts as lost for the other kind's requests). Bloom
// filters: nothing put in is ever missed; now and then something never put in is held too (a collision).
//
// Kept by epochs, and within an epoch by groups (a serial or MAC belongs to one of kGroups by a keyed hash). A
// serial or MAC that loses a key joins its group in the newest epoch (a new one opens once the newest is an offline
// time old, while one of the few is free), the keys heard with it go where it is, and each datagram that carries it
// keeps its group. A group is forgotten once nothing has carried any of its serials and MACs for the offline time, an
// epoch once all its groups are: a key thus stays while a serial or MAC it was heard with is heard, however silent
// the key itself falls, and leaves with it. Serials and MACs of one group that lost a key at about the same time
// leave together. One thread at a time.
class QuarnLostRecord
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Entry : uint8_t { Serial, Mac, KeyWithSerial, KeyWithMac };
    using Entries = std::vector<std::pair<Entry, std::string>>;

    QuarnLostRecord();
    ~QuarnLostRecord();
    QuarnLostRecord(const QuarnLostRecord &) = delete;
    QuarnLostRecord &operator=(const QuarnLostRecord &) = delete;

    // capacity: the entries an epoch holds at the collision rate the protocol document states; bits, when not 0, sets
    // an epoch's size instead (tests). A new size applies to the epochs opened from then on.
    void setLimits(Clock::duration offline, size_t capacity, size_t bits = 0);
    void clear();
    // A datagram carries the serial or MAC with key. When it has lost a key it stays lost, and key counts as heard with
    // it. dropped: the pair found no room, so it loses key (and held, the one key the table holds for it when it holds
    // just one). Returns true when it lost one now while nothing else had.
    bool hear(bool isSerial, const std::string &name, const std::string &key, bool dropped, const std::string *held,
              Clock::time_point now);
    bool holdsName(bool isSerial, const std::string &name, Clock::time_point now) const;
    // Whether key was heard with a serial (withSerial) or with a MAC that lost a key.
    bool holdsKey(bool withSerial, const std::string &key, Clock::time_point now) const;
    // The group a serial or MAC is kept in: keyed like the rest, so that no peer can choose a name that shares the
    // group of a device it wants kept refused.
    size_t group(bool isSerial, const std::string &name) const;
    // Which of the entries asked would be held had exactly those put been put into one epoch, with every group they
    // went into kept: collisions, for tests to tell apart. A key goes into the group of the serial or MAC it was heard
    // with.
    struct Put
    {
        Entry entry;
        std::string text;
        std::string with; // a key's serial or MAC
    };
    std::vector<bool> covers(const std::vector<Put> &put, const Entries &asked) const;
    // Memory the epochs take.
    size_t bytes() const;

    static constexpr size_t kGroups = 1024;

private:
    static constexpr int kProbes = 18; // bits set for each entry within its block
    struct Hash
    {
        uint64_t block;
        std::array<uint16_t, kProbes> bits;
        uint64_t seed; // where the entry lies for a group
        size_t group;  // a serial's or MAC's own
    };
    // Every bit of an entry lies in one block of a cache line: one memory read a lookup.
    struct alignas(64) Block
    {
        std::array<uint64_t, 8> words;
    };
    // Pages mapped for the blocks: zero until written, so that opening an epoch touches none of them.
    class Blocks
    {
    public:
        Blocks() = default;
        explicit Blocks(size_t count);
        ~Blocks();
        Blocks(Blocks &&other) noexcept;
        Blocks &operator=(Blocks &&other) noexcept;
        size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        // Zero again; the pages go back until written.
        void zero();
        Block &operator[](size_t index) { return m_blocks[index]; }
        const Block &operator[](size_t index) const { return m_blocks[index]; }

    private:
        Block *m_blocks = nullptr;
        size_t m_count = 0;
    };
    struct Group
    {
        bool used = false;
        Clock::time_point heard; // last carried any of its serials and MACs
    };
    // Serials and MACs (each for its group) and keys alone in one filter, keys for a group in another: a key goes in
    // twice without filling the first any faster.
    struct Filters
    {
        Filters() = default;
        explicit Filters(size_t count);
        Blocks alone;
        Blocks grouped;
    };
    struct Epoch
    {
        Filters filters; // none until first opened
        std::vector<Group> groups;
        Clock::time_point opened;
        Clock::time_point heard; // last carried any of its serials and MACs
    };

    Hash hash(Entry entry, const std::string &text) const;
    // The same entry as held by one group.
    static Hash inGroup(Hash hash, size_t group);
    static bool contains(const Blocks &blocks, Hash hash);
    static void insert(Blocks &blocks, Hash hash);
    static void insertName(Filters &filters, Hash hash, size_t group);
    static bool containsName(const Filters &filters, Hash hash, size_t group);
    // A key goes in twice: alone, so that a key never put in is found as rarely as anything else, and for its group.
    static void insertKey(Filters &filters, Hash hash, size_t group);
    // Whether key is held for any of the groups kept.
    template <typename Kept>
    static bool containsKey(const Filters &filters, Hash hash, Kept kept);
    bool live(const Epoch &epoch, Clock::time_point now) const;
    bool live(const Epoch &epoch, size_t group, Clock::time_point now) const;
    bool anyLive(Clock::time_point now) const;
    // The first live epoch whose group holds the serial or MAC; every one that does is kept from now.
    Epoch *home(Hash named, size_t group, Clock::time_point now);
    // Where a serial or MAC of the group that has lost a key goes.
    Epoch &open(Clock::time_point now, size_t group);
    static void keep(Epoch &epoch, size_t group, Clock::time_point now);

    std::array<Epoch, 4> m_epochs;
    std::array<unsigned char, 16> m_secret{}; // keys the hash: a peer cannot choose texts that collide
    evp_md_st *m_digest = nullptr;
    evp_md_ctx_st *m_context = nullptr; // reused: a digest begun anew costs a fraction of a one-shot one
    mutable bool m_failed = false;      // a digest failed: until clear(), everything counts as held
    Clock::duration m_offline;
    size_t m_blocks;
};
