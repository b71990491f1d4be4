#include "QuarnLostRecord.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <random>
#include <utility>

namespace {

// Bits an epoch gives each entry of its capacity: a lookup then finds an entry never put in with odds of about 1.3 in
// 10 million while the epoch holds its capacity.
constexpr size_t kBitsPerEntry = 48;
constexpr size_t kBlockBits = 512;
constexpr size_t kMinBlocks = 128; // 64 Kibit

std::atomic<bool (*)()> g_digestFault{nullptr};

} // namespace

QuarnLostRecord::Blocks::Blocks(size_t count)
{
    void *pages = mmap(nullptr, count * sizeof(Block), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED)
        throw std::bad_alloc();
    m_blocks = static_cast<Block *>(pages);
    m_count = count;
}

QuarnLostRecord::Blocks::~Blocks()
{
    if (m_blocks)
        munmap(m_blocks, m_count * sizeof(Block));
}

QuarnLostRecord::Blocks::Blocks(Blocks &&other) noexcept
    : m_blocks(std::exchange(other.m_blocks, nullptr))
    , m_count(std::exchange(other.m_count, 0))
{
}

QuarnLostRecord::Blocks &QuarnLostRecord::Blocks::operator=(Blocks &&other) noexcept
{
    std::swap(m_blocks, other.m_blocks);
    std::swap(m_count, other.m_count);
    return *this;
}

void QuarnLostRecord::Blocks::zero()
{
    if (madvise(m_blocks, m_count * sizeof(Block), MADV_DONTNEED) != 0)
        std::memset(static_cast<void *>(m_blocks), 0, m_count * sizeof(Block));
}

QuarnLostRecord::Filters::Filters(size_t count)
    : alone(count)
    , grouped(count)
{
}

QuarnLostRecord::QuarnLostRecord()
    : m_digest(EVP_MD_fetch(nullptr, "SHA256", nullptr))
    , m_context(EVP_MD_CTX_new())
    , m_offline(Clock::duration::zero())
    , m_blocks(0)
    , m_capacity(0)
{
    setLimits(m_offline, 0);
    m_spills.fill(Clock::time_point::min());
    if (RAND_bytes(m_secret.data(), int(m_secret.size())) != 1) {
        std::random_device device;
        for (unsigned char &byte : m_secret)
            byte = static_cast<unsigned char>(device());
    }
}

QuarnLostRecord::~QuarnLostRecord()
{
    EVP_MD_CTX_free(m_context);
    EVP_MD_free(m_digest);
}

void QuarnLostRecord::setLimits(Clock::duration offline, size_t pairs, size_t bits, size_t entries)
{
    m_offline = offline;
    const size_t wanted = bits > 0 ? bits : kBitsPerEntry * pairs;
    const size_t blocks = std::max(bits > 0 ? size_t(1) : kMinBlocks, (wanted + kBlockBits - 1) / kBlockBits);
    m_capacity = entries > 0 ? entries : std::max(size_t(1), blocks * kBlockBits / kBitsPerEntry);
    if (blocks == m_blocks)
        return;
    m_blocks = blocks;
    // Mapped now, once: opening an epoch later, under a flood, allocates nothing. One in use keeps its size.
    for (Epoch &epoch : m_epochs) {
        if (!epoch.used)
            epoch.filters = Filters(m_blocks);
        epoch.groups.resize(kGroups);
    }
}

void QuarnLostRecord::clear()
{
    for (Epoch &epoch : m_epochs) {
        if (epoch.used && epoch.filters.alone.size() != m_blocks)
            epoch.filters = Filters(m_blocks);
        epoch.used = false;
    }
    m_failed = false;
    m_spillHeard = Clock::time_point::min();
    m_spills.fill(Clock::time_point::min());
}

void QuarnLostRecord::setDigestFault(bool (*fails)())
{
    g_digestFault = fails;
}

QuarnLostRecord::Heard QuarnLostRecord::hear(bool isSerial, std::string_view name, std::string_view key, bool dropped,
                                             const std::string_view *held, Clock::time_point now)
{
    Heard heard;
    heard.first = dropped && !anyLive(now) && !spilled(now);
    Hash named;
    // A failed digest leaves nothing to put in: from now on everything counts as held anyway.
    if (!hash(isSerial ? Entry::Serial : Entry::Mac, name, named))
        return heard;
    const size_t at = named.group;
    heard.group = at;
    // While its group spills, what was heard with it before may have spilled: it goes on spilling.
    if (spilled(m_spills[at], now)) {
        spill(at, now);
        return heard;
    }
    const Entry keyEntry = isSerial ? Entry::KeyWithSerial : Entry::KeyWithMac;
    Hash keys[2];
    const size_t count = held ? 2 : 1;
    if (!hash(keyEntry, key, keys[0]) || (held && !hash(keyEntry, *held, keys[1])))
        return heard;
    // Where it is held already (a collision may put it anywhere), else its group in the newest epoch with room.
    Epoch *epoch = home(named, at, now);
    if (!epoch || !hasRoom(*epoch, count))
        epoch = open(now, at, count + 1);
    if (!epoch) {
        spill(at, now);
        return heard;
    }
    epoch->entries += insertName(epoch->filters, named, at);
    for (size_t i = 0; i < count; ++i)
        epoch->entries += insertKey(epoch->filters, keys[i], at);
    keep(*epoch, at, now);
    return heard;
}

QuarnLostRecord::Held QuarnLostRecord::holdsName(bool isSerial, std::string_view name, Clock::time_point now) const
{
    if (m_failed)
        return Held::Failed;
    if (!anyLive(now) && !spilled(now))
        return Held::Absent;
    Hash named;
    // What was put in under this digest cannot be looked for: it counts as held.
    if (!hash(isSerial ? Entry::Serial : Entry::Mac, name, named))
        return Held::Failed;
    const size_t at = named.group;
    if (spilled(m_spills[at], now))
        return Held::Spilled;
    const bool found = std::any_of(m_epochs.begin(), m_epochs.end(), [&](const Epoch &epoch) {
        return live(epoch, at, now) && containsName(epoch.filters, named, at);
    });
    return found ? Held::Found : Held::Absent;
}

QuarnLostRecord::Held QuarnLostRecord::holdsKey(bool withSerial, std::string_view key, Clock::time_point now,
                                                size_t group) const
{
    if (m_failed)
        return Held::Failed;
    if (group < kGroups ? spilled(m_spills[group], now) : spilled(now))
        return Held::Spilled;
    if (!anyLive(now))
        return Held::Absent;
    Hash hashed;
    if (!hash(withSerial ? Entry::KeyWithSerial : Entry::KeyWithMac, key, hashed))
        return Held::Failed;
    const bool found = std::any_of(m_epochs.begin(), m_epochs.end(), [&](const Epoch &epoch) {
        return live(epoch, now) && containsKey(epoch.filters, hashed, [&](size_t at) { return live(epoch, at, now); });
    });
    return found ? Held::Found : Held::Absent;
}

size_t QuarnLostRecord::group(bool isSerial, std::string_view name) const
{
    Hash named;
    return hash(isSerial ? Entry::Serial : Entry::Mac, name, named) ? named.group : kAnyGroup;
}

std::vector<bool> QuarnLostRecord::covers(const std::vector<Put> &put, const Entries &asked) const
{
    Filters filters(m_blocks);
    std::vector<bool> used(kGroups);
    for (const Put &entry : put) {
        const bool isName = entry.entry == Entry::Serial || entry.entry == Entry::Mac;
        const bool withSerial = entry.entry == Entry::Serial || entry.entry == Entry::KeyWithSerial;
        const size_t at = group(withSerial, isName ? entry.text : entry.with);
        Hash hashed;
        if (at == kAnyGroup || !hash(entry.entry, entry.text, hashed))
            return std::vector<bool>(asked.size(), true); // nothing can be told apart: all of it held
        used[at] = true;
        if (isName)
            insertName(filters, hashed, at);
        else
            insertKey(filters, hashed, at);
    }
    std::vector<bool> held;
    for (const auto &[entry, text] : asked) {
        Hash hashed;
        if (!hash(entry, text, hashed)) {
            held.push_back(true);
            continue;
        }
        if (entry == Entry::Serial || entry == Entry::Mac)
            held.push_back(containsName(filters, hashed, group(entry == Entry::Serial, text)));
        else
            held.push_back(containsKey(filters, hashed, [&](size_t at) { return bool(used[at]); }));
    }
    return held;
}

size_t QuarnLostRecord::bytes() const
{
    size_t total = 0;
    for (const Epoch &epoch : m_epochs)
        total += (epoch.filters.alone.size() + epoch.filters.grouped.size()) * sizeof(Block)
            + epoch.groups.size() * sizeof(Group);
    return total;
}

bool QuarnLostRecord::hash(Entry entry, std::string_view text, Hash &result) const
{
    const unsigned char tag = static_cast<unsigned char>(entry);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    const auto fault = g_digestFault.load();
    const bool hashed = !(fault && fault()) && EVP_DigestInit_ex(m_context, m_digest, nullptr) == 1
        && EVP_DigestUpdate(m_context, m_secret.data(), m_secret.size()) == 1
        && EVP_DigestUpdate(m_context, &tag, 1) == 1 && EVP_DigestUpdate(m_context, text.data(), text.size()) == 1
        && EVP_DigestFinal_ex(m_context, digest, &size) == 1 && size >= 31;
    if (!hashed) {
        m_failed = true; // what was put in may not be found again: from now on everything counts as held
        return false;
    }
    // The block from the first 64 bits, then each bit within it from 9 bits of its own.
    std::memcpy(&result.block, digest, sizeof(uint64_t));
    std::memcpy(&result.seed, digest + 24, sizeof(uint64_t));
    result.group = (size_t(digest[29]) | size_t(digest[30]) << 8) % kGroups;
    for (int i = 0; i < kProbes; ++i) {
        const int at = 64 + 9 * i;
        const unsigned pair = unsigned(digest[at / 8]) | unsigned(digest[at / 8 + 1]) << 8;
        result.bits[size_t(i)] = uint16_t((pair >> (at % 8)) % kBlockBits);
    }
    return true;
}

uint64_t QuarnLostRecord::mixed(uint64_t &state)
{
    uint64_t value = (state += 0x9e3779b97f4a7c15ULL);
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

uint64_t QuarnLostRecord::drawn(uint64_t seed, uint64_t salt)
{
    uint64_t state = seed ^ (salt * 0xd6e8feb86659fd93ULL);
    return mixed(state);
}

QuarnLostRecord::Hash QuarnLostRecord::inGroup(Hash hash, size_t group)
{
    // A block and bits of the group's own, as apart from the entry's other places as those of another entry: drawn
    // from the digest's seed and the group by splitmix64.
    uint64_t state = hash.seed ^ (uint64_t(group + 1) * 0xd6e8feb86659fd93ULL);
    hash.block = mixed(state);
    uint64_t bits = 0;
    for (int i = 0; i < kProbes; ++i) {
        bits = i % 7 == 0 ? mixed(state) : bits >> 9;
        hash.bits[size_t(i)] = uint16_t(bits % kBlockBits);
    }
    return hash;
}

bool QuarnLostRecord::hasBits(const Block &block, uint64_t state)
{
    // Drawn as they are looked at: most places never put in miss at their first bit or two.
    uint64_t bits = 0;
    for (int i = 0; i < kProbes; ++i) {
        bits = i % 7 == 0 ? mixed(state) : bits >> 9;
        const unsigned bit = unsigned(bits % kBlockBits);
        if (!(block.words[bit / 64] & (uint64_t(1) << (bit % 64))))
            return false;
    }
    return true;
}

void QuarnLostRecord::setBits(Block &block, uint64_t state)
{
    uint64_t bits = 0;
    for (int i = 0; i < kProbes; ++i) {
        bits = i % 7 == 0 ? mixed(state) : bits >> 9;
        const unsigned bit = unsigned(bits % kBlockBits);
        block.words[bit / 64] |= uint64_t(1) << (bit % 64);
    }
}

size_t QuarnLostRecord::blockAt(const Blocks &blocks, uint64_t value)
{
    return size_t((unsigned __int128)value * blocks.size() >> 64);
}

bool QuarnLostRecord::contains(const Blocks &blocks, Hash hash)
{
    const auto &words = blocks[blockAt(blocks, hash.block)].words;
    return std::all_of(hash.bits.begin(), hash.bits.end(),
                       [&](uint16_t bit) { return words[bit / 64] & (uint64_t(1) << (bit % 64)); });
}

void QuarnLostRecord::insert(Blocks &blocks, Hash hash)
{
    auto &words = blocks[blockAt(blocks, hash.block)].words;
    for (uint16_t bit : hash.bits)
        words[bit / 64] |= uint64_t(1) << (bit % 64);
}

size_t QuarnLostRecord::insertName(Filters &filters, Hash hash, size_t group)
{
    const Hash named = inGroup(hash, group);
    if (contains(filters.alone, named))
        return 0;
    insert(filters.alone, named);
    return 1;
}

bool QuarnLostRecord::containsName(const Filters &filters, Hash hash, size_t group)
{
    return contains(filters.alone, inGroup(hash, group));
}

size_t QuarnLostRecord::insertKey(Filters &filters, Hash hash, size_t group)
{
    const size_t band = group / kBandWidth;
    Block &bands = filters.grouped[blockAt(filters.grouped, drawn(hash.seed, kBandsSalt))];
    Block &members = filters.grouped[blockAt(filters.grouped, drawn(hash.seed, kMembersSalt + band))];
    const uint64_t inBand = drawn(hash.seed, kBandSalt + band);
    const uint64_t inGroup = drawn(hash.seed, kGroupSalt + group);
    // A key heard again in its group takes nothing more.
    if (contains(filters.alone, hash) && hasBits(bands, inBand) && hasBits(members, inGroup))
        return 0;
    insert(filters.alone, hash);
    setBits(bands, inBand);
    setBits(members, inGroup);
    return 1;
}

template <typename Kept>
bool QuarnLostRecord::containsKey(const Filters &filters, Hash hash, Kept kept)
{
    if (!contains(filters.alone, hash))
        return false;
    // Two reads for the group a key went with: its block tells the bands it may be held for, and each such band's
    // block the groups.
    const Block &bands = filters.grouped[blockAt(filters.grouped, drawn(hash.seed, kBandsSalt))];
    for (size_t band = 0; band < kGroups / kBandWidth; ++band) {
        if (!hasBits(bands, drawn(hash.seed, kBandSalt + band)))
            continue;
        const Block &members = filters.grouped[blockAt(filters.grouped, drawn(hash.seed, kMembersSalt + band))];
        for (size_t at = band * kBandWidth; at < (band + 1) * kBandWidth; ++at) {
            if (kept(at) && hasBits(members, drawn(hash.seed, kGroupSalt + at)))
                return true;
        }
    }
    return false;
}

bool QuarnLostRecord::live(const Epoch &epoch, Clock::time_point now) const
{
    // To the bound itself, as a serial or MAC silent for exactly the offline time still holds its keys.
    return epoch.used && now - epoch.heard <= m_offline;
}

bool QuarnLostRecord::live(const Epoch &epoch, size_t group, Clock::time_point now) const
{
    if (!live(epoch, now))
        return false;
    const Group &kept = epoch.groups[group];
    return kept.used && now - kept.heard <= m_offline;
}

bool QuarnLostRecord::anyLive(Clock::time_point now) const
{
    return std::any_of(m_epochs.begin(), m_epochs.end(), [&](const Epoch &epoch) { return live(epoch, now); });
}

QuarnLostRecord::Epoch *QuarnLostRecord::home(Hash named, size_t group, Clock::time_point now)
{
    Epoch *home = nullptr;
    for (Epoch &epoch : m_epochs) {
        if (live(epoch, group, now) && containsName(epoch.filters, named, group)) {
            keep(epoch, group, now);
            home = home ? home : &epoch;
        }
    }
    return home;
}

QuarnLostRecord::Epoch *QuarnLostRecord::open(Clock::time_point now, size_t group, size_t entries)
{
    Epoch *newest = nullptr;
    for (Epoch &epoch : m_epochs) {
        if (live(epoch, now) && (!newest || epoch.opened > newest->opened))
            newest = &epoch;
    }
    // A group in an epoch that young has not fallen silent yet: it never takes up what a group left behind.
    if (newest && now - newest->opened <= m_offline && hasRoom(*newest, entries))
        return newest;
    for (Epoch &epoch : m_epochs) {
        if (!live(epoch, now)) {
            reopen(epoch, now);
            return &epoch;
        }
    }
    // Every epoch is still kept: the newest with room whose group is kept or was never used, so that what a silent
    // group held does not count again.
    Epoch *chosen = nullptr;
    for (Epoch &epoch : m_epochs) {
        const bool clean = live(epoch, group, now) || !epoch.groups[group].used;
        if (clean && hasRoom(epoch, entries) && (!chosen || epoch.opened > chosen->opened))
            chosen = &epoch;
    }
    return chosen;
}

void QuarnLostRecord::reopen(Epoch &epoch, Clock::time_point now)
{
    if (epoch.filters.alone.size() == m_blocks) {
        epoch.filters.alone.zero();
        epoch.filters.grouped.zero();
    } else {
        epoch.filters = Filters(m_blocks); // only after the size changed
    }
    std::fill(epoch.groups.begin(), epoch.groups.end(), Group());
    epoch.entries = 0;
    epoch.used = true;
    epoch.opened = now;
    epoch.heard = now;
}

void QuarnLostRecord::spill(size_t group, Clock::time_point now)
{
    m_spills[group] = now;
    m_spillHeard = now;
}

void QuarnLostRecord::keep(Epoch &epoch, size_t group, Clock::time_point now)
{
    epoch.groups[group].used = true;
    epoch.groups[group].heard = now;
    epoch.heard = now;
}
