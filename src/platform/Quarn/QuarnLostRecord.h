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
// Kept by epochs. A serial or MAC that loses a key joins the newest epoch (a new one opens once the newest is an
// offline time old, while one of the few is free), the keys heard with it go where it is, and each datagram that
// carries it keeps its epoch. An epoch is forgotten once nothing has carried any of its serials and MACs for the
// offline time: a key thus stays while a serial or MAC it was heard with is heard, however silent the key itself
// falls, and what lost a key at about the same time leaves together. One thread at a time.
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
    // Which of the entries asked would be held had exactly those put been put into one epoch: collisions, for tests to
    // tell apart.
    std::vector<bool> covers(const Entries &put, const Entries &asked) const;
    // Memory the epochs take.
    size_t bytes() const;

private:
    static constexpr int kProbes = 18; // bits set for each entry within its block
    struct Hash
    {
        uint64_t block;
        std::array<uint16_t, kProbes> bits;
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
    struct Epoch
    {
        Blocks blocks; // none until first opened
        Clock::time_point opened;
        Clock::time_point heard; // last carried any of its serials and MACs
    };

    Hash hash(Entry entry, const std::string &text) const;
    static bool contains(const Blocks &blocks, Hash hash);
    static void insert(Blocks &blocks, Hash hash);
    bool live(const Epoch &epoch, Clock::time_point now) const;
    bool anyLive(Clock::time_point now) const;
    bool holds(Entry entry, const std::string &text, Clock::time_point now) const;
    // The first live epoch that holds the serial or MAC; every one that does is kept from now.
    Epoch *home(Hash named, Clock::time_point now);
    Epoch &open(Clock::time_point now);

    std::array<Epoch, 4> m_epochs;
    std::array<unsigned char, 16> m_secret{}; // keys the hash: a peer cannot choose texts that collide
    evp_md_st *m_digest = nullptr;
    evp_md_ctx_st *m_context = nullptr; // reused: a digest begun anew costs a fraction of a one-shot one
    mutable bool m_failed = false;      // a digest failed: until clear(), everything counts as held
    Clock::duration m_offline;
    size_t m_blocks;
};
