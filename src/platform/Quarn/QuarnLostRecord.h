#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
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
// time old or full, while one of the few is free), the keys heard with it go where it is, and each datagram that
// carries it keeps its group. A group is forgotten once nothing has carried any of its serials and MACs for the
// offline time, an epoch once all its groups are: a key thus stays while a serial or MAC it was heard with is heard,
// however silent the key itself falls, and leaves with it. Serials and MACs of one group that lost a key at about the
// same time leave together.
//
// An epoch takes no more entries than it is sized for, so it never holds what was not put in more often than the
// protocol document states. What finds no epoch with room spills over its group: until nothing of the group has
// spilled for the offline time, every serial and MAC of the group counts as held, and every key while anything
// spilled (a key asked for the group of the serial or MAC it was heard with: while that group spills). A serial or
// MAC that lost a key heard again while its group spills spills again (what was heard with it before may be missing
// otherwise). A digest that fails counts everything as held until clear(), in the lookup it fails in too. Every
// epoch's memory is mapped when the size is set, none as it opens. One thread at a time.
class QuarnLostRecord
{
public:
    using Clock = std::chrono::steady_clock;
    static constexpr size_t kGroups = 1024;
    enum class Entry : uint8_t { Serial, Mac, KeyWithSerial, KeyWithMac };
    using Entries = std::vector<std::pair<Entry, std::string>>;

    QuarnLostRecord();
    ~QuarnLostRecord();
    QuarnLostRecord(const QuarnLostRecord &) = delete;
    QuarnLostRecord &operator=(const QuarnLostRecord &) = delete;

    // pairs: the trust table's bound; an epoch takes as many entries, at the collision rate the protocol document
    // states. bits and entries, when not 0, set an epoch's size and what it takes instead (tests). Epochs live now
    // keep their size until they are opened anew.
    void setLimits(Clock::duration offline, size_t pairs, size_t bits = 0, size_t entries = 0);
    void clear();
    // Whether a lookup holds what it was asked for, and why: Absent (false) or, held, Found in an epoch, Spilled
    // (what it may have gone with found no room) or Failed (a digest failed, this lookup's own or an earlier one).
    enum class Held : uint8_t { Absent, Found, Spilled, Failed };
    // Any of the groups: a key heard with serials or MACs the caller does not know.
    static constexpr size_t kAnyGroup = kGroups;
    struct Heard
    {
        bool first = false;       // nothing had lost a key before
        size_t group = kAnyGroup; // the serial's or MAC's (any when its digest failed)
    };
    // A datagram carries a serial or MAC that has lost a key (dropped: it loses key now, and held, the one key the
    // table holds for it when it holds just one): key counts as heard with it, and its group is kept.
    Heard hear(bool isSerial, std::string_view name, std::string_view key, bool dropped, const std::string_view *held,
               Clock::time_point now);
    Held holdsName(bool isSerial, std::string_view name, Clock::time_point now) const;
    // Whether key was heard with a serial (withSerial) or with a MAC that lost a key; spilled for it only while the
    // group went with spills (any group: while anything spills).
    Held holdsKey(bool withSerial, std::string_view key, Clock::time_point now, size_t group = kAnyGroup) const;
    // Whether something found no room in any epoch within the offline time: every key counts as held meanwhile.
    bool spilled(Clock::time_point now) const { return spilled(m_spillHeard, now); }
    // Whether a digest failed since clear(): everything counts as held.
    bool failed() const { return m_failed; }
    // Tests: a digest fails whenever fails returns true, as when the library's provider errs; null for never.
    static void setDigestFault(bool (*fails)());
    // The group a serial or MAC is kept in: keyed like the rest, so that no peer can choose a name that shares the
    // group of a device it wants kept refused.
    size_t group(bool isSerial, std::string_view name) const;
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
    // Memory the epochs take (all of it mapped as the size is set).
    size_t bytes() const;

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
        // Zero again; the pages go back until written, so that memory is taken only while something lacks room.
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
    // twice without filling the first any faster. In the second a key lies for the band of kBandWidth groups its
    // serial or MAC is in, in a block of the key's own, and for the group in a block of the key and band: asking which
    // kept group holds a key reads a block or two, not one for each group.
    struct Filters
    {
        Filters() = default;
        explicit Filters(size_t count);
        Blocks alone;
        Blocks grouped;
    };
    struct Epoch
    {
        Filters filters;
        std::vector<Group> groups;
        size_t entries = 0; // put into the first filter since it opened
        bool used = false;  // opened since the last clear()
        Clock::time_point opened;
        Clock::time_point heard; // last carried any of its serials and MACs
    };

    // False when the digest failed: then everything counts as held from now on, and result is no entry's.
    bool hash(Entry entry, std::string_view text, Hash &result) const;
    // The same entry as held by one group.
    static Hash inGroup(Hash hash, size_t group);
    // splitmix64: the next word of a stream drawn from state, and the state of the stream of seed and salt.
    static uint64_t mixed(uint64_t &state);
    static uint64_t drawn(uint64_t seed, uint64_t salt);
    static constexpr size_t kBandWidth = 32;
    // Salts of a key's places in the second filter: its bands' block, its place for each band, each band's block,
    // its place for each group.
    static constexpr uint64_t kBandsSalt = 1;
    static constexpr uint64_t kBandSalt = kBandsSalt + 1;
    static constexpr uint64_t kMembersSalt = kBandSalt + kGroups / kBandWidth;
    static constexpr uint64_t kGroupSalt = kMembersSalt + kGroups / kBandWidth;
    // Whether the block has every bit drawn from state set, and setting them.
    static bool hasBits(const Block &block, uint64_t state);
    static void setBits(Block &block, uint64_t state);
    static size_t blockAt(const Blocks &blocks, uint64_t value);
    static bool contains(const Blocks &blocks, Hash hash);
    static void insert(Blocks &blocks, Hash hash);
    // Each puts in what is not found there yet and returns the entries it took (0 or 1).
    static size_t insertName(Filters &filters, Hash hash, size_t group);
    static bool containsName(const Filters &filters, Hash hash, size_t group);
    // A key goes in twice: alone, so that a key never put in is found as rarely as anything else, and for its group.
    static size_t insertKey(Filters &filters, Hash hash, size_t group);
    // Whether key is held for any of the groups kept.
    template <typename Kept>
    static bool containsKey(const Filters &filters, Hash hash, Kept kept);
    bool live(const Epoch &epoch, Clock::time_point now) const;
    bool live(const Epoch &epoch, size_t group, Clock::time_point now) const;
    bool anyLive(Clock::time_point now) const;
    // The first live epoch whose group holds the serial or MAC; every one that does is kept from now.
    Epoch *home(Hash named, size_t group, Clock::time_point now);
    // Where a serial or MAC of the group that has lost a key goes, with room for entries; null when none has.
    Epoch *open(Clock::time_point now, size_t group, size_t entries);
    bool hasRoom(const Epoch &epoch, size_t entries) const { return epoch.entries + entries <= m_capacity; }
    void reopen(Epoch &epoch, Clock::time_point now);
    static void keep(Epoch &epoch, size_t group, Clock::time_point now);
    void spill(size_t group, Clock::time_point now);
    bool spilled(Clock::time_point heard, Clock::time_point now) const
    {
        return heard != Clock::time_point::min() && now - heard <= m_offline;
    }

    std::array<Epoch, 4> m_epochs;
    std::array<unsigned char, 16> m_secret{}; // keys the hash: a peer cannot choose texts that collide
    evp_md_st *m_digest = nullptr;
    evp_md_ctx_st *m_context = nullptr; // reused: a digest begun anew costs a fraction of a one-shot one
    mutable bool m_failed = false;      // a digest failed: until clear(), everything counts as held
    Clock::time_point m_spillHeard = Clock::time_point::min(); // last found no room in any epoch
    std::array<Clock::time_point, kGroups> m_spills;           // the same for each group
    Clock::duration m_offline;
    size_t m_blocks;
    size_t m_capacity; // entries an epoch takes
};
