#include "QuarnLostRecord.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sys/mman.h>

#include <algorithm>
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

QuarnLostRecord::QuarnLostRecord()
    : m_digest(EVP_MD_fetch(nullptr, "SHA256", nullptr))
    , m_context(EVP_MD_CTX_new())
    , m_offline(Clock::duration::zero())
    , m_blocks(kMinBlocks)
{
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

void QuarnLostRecord::setLimits(Clock::duration offline, size_t capacity, size_t bits)
{
    m_offline = offline;
    const size_t wanted = bits > 0 ? bits : kBitsPerEntry * capacity;
    m_blocks = std::max(bits > 0 ? size_t(1) : kMinBlocks, (wanted + kBlockBits - 1) / kBlockBits);
}

void QuarnLostRecord::clear()
{
    for (Epoch &epoch : m_epochs)
        epoch.blocks = Blocks();
    m_failed = false;
}

bool QuarnLostRecord::hear(bool isSerial, const std::string &name, const std::string &key, bool dropped,
                           const std::string *held, Clock::time_point now)
{
    const bool lostBefore = anyLive(now);
    if (!lostBefore && !dropped)
        return false;
    const Hash named = hash(isSerial ? Entry::Serial : Entry::Mac, name);
    // Where it is held already (a collision may put it anywhere), else, losing a key, the newest epoch.
    Epoch *epoch = lostBefore ? home(named, now) : nullptr;
    if (!epoch && !dropped)
        return false;
    if (!epoch) {
        epoch = &open(now);
        insert(epoch->blocks, named);
    }
    const Entry keyEntry = isSerial ? Entry::KeyWithSerial : Entry::KeyWithMac;
    insert(epoch->blocks, hash(keyEntry, key));
    if (held)
        insert(epoch->blocks, hash(keyEntry, *held));
    epoch->heard = now;
    return dropped && !lostBefore;
}

bool QuarnLostRecord::holdsName(bool isSerial, const std::string &name, Clock::time_point now) const
{
    return holds(isSerial ? Entry::Serial : Entry::Mac, name, now);
}

bool QuarnLostRecord::holdsKey(bool withSerial, const std::string &key, Clock::time_point now) const
{
    return holds(withSerial ? Entry::KeyWithSerial : Entry::KeyWithMac, key, now);
}

std::vector<bool> QuarnLostRecord::covers(const Entries &put, const Entries &asked) const
{
    Blocks blocks(m_blocks);
    for (const auto &[entry, text] : put)
        insert(blocks, hash(entry, text));
    std::vector<bool> held;
    for (const auto &[entry, text] : asked)
        held.push_back(contains(blocks, hash(entry, text)));
    return held;
}

size_t QuarnLostRecord::bytes() const
{
    size_t total = 0;
    for (const Epoch &epoch : m_epochs)
        total += epoch.blocks.size() * sizeof(Block);
    return total;
}

QuarnLostRecord::Hash QuarnLostRecord::hash(Entry entry, const std::string &text) const
{
    const unsigned char tag = static_cast<unsigned char>(entry);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    const bool hashed = EVP_DigestInit_ex(m_context, m_digest, nullptr) == 1
        && EVP_DigestUpdate(m_context, m_secret.data(), m_secret.size()) == 1
        && EVP_DigestUpdate(m_context, &tag, 1) == 1 && EVP_DigestUpdate(m_context, text.data(), text.size()) == 1
        && EVP_DigestFinal_ex(m_context, digest, &size) == 1 && size * 8 >= 64 + 9 * kProbes + 8;
    if (!hashed) {
        m_failed = true; // what was put in may not be found again: from now on everything counts as held
        std::memset(digest, 0, sizeof(digest));
    }
    // The block from the first 64 bits, then each bit within it from 9 bits of its own.
    Hash result;
    std::memcpy(&result.block, digest, sizeof(uint64_t));
    for (int i = 0; i < kProbes; ++i) {
        const int at = 64 + 9 * i;
        const unsigned pair = unsigned(digest[at / 8]) | unsigned(digest[at / 8 + 1]) << 8;
        result.bits[size_t(i)] = uint16_t((pair >> (at % 8)) % kBlockBits);
    }
    return result;
}

bool QuarnLostRecord::contains(const Blocks &blocks, Hash hash)
{
    const auto &words = blocks[size_t((unsigned __int128)hash.block * blocks.size() >> 64)].words;
    return std::all_of(hash.bits.begin(), hash.bits.end(),
                       [&](uint16_t bit) { return words[bit / 64] & (uint64_t(1) << (bit % 64)); });
}

void QuarnLostRecord::insert(Blocks &blocks, Hash hash)
{
    auto &words = blocks[size_t((unsigned __int128)hash.block * blocks.size() >> 64)].words;
    for (uint16_t bit : hash.bits)
        words[bit / 64] |= uint64_t(1) << (bit % 64);
}

bool QuarnLostRecord::live(const Epoch &epoch, Clock::time_point now) const
{
    // To the bound itself, as a serial or MAC silent for exactly the offline time still holds its keys.
    return !epoch.blocks.empty() && now - epoch.heard <= m_offline;
}

bool QuarnLostRecord::anyLive(Clock::time_point now) const
{
    return std::any_of(m_epochs.begin(), m_epochs.end(), [&](const Epoch &epoch) { return live(epoch, now); });
}

bool QuarnLostRecord::holds(Entry entry, const std::string &text, Clock::time_point now) const
{
    if (!anyLive(now))
        return false;
    const Hash hashed = hash(entry, text);
    return m_failed || std::any_of(m_epochs.begin(), m_epochs.end(), [&](const Epoch &epoch) {
               return live(epoch, now) && contains(epoch.blocks, hashed);
           });
}

QuarnLostRecord::Epoch *QuarnLostRecord::home(Hash named, Clock::time_point now)
{
    Epoch *home = nullptr;
    for (Epoch &epoch : m_epochs) {
        if (live(epoch, now) && contains(epoch.blocks, named)) {
            epoch.heard = now;
            home = home ? home : &epoch;
        }
    }
    return home;
}

QuarnLostRecord::Epoch &QuarnLostRecord::open(Clock::time_point now)
{
    Epoch *newest = nullptr;
    for (Epoch &epoch : m_epochs) {
        if (live(epoch, now) && (!newest || epoch.opened > newest->opened))
            newest = &epoch;
    }
    if (newest && now - newest->opened <= m_offline)
        return *newest;
    for (Epoch &epoch : m_epochs) {
        if (!live(epoch, now)) {
            if (epoch.blocks.size() == m_blocks)
                epoch.blocks.zero();
            else
                epoch.blocks = Blocks(m_blocks);
            epoch.opened = now;
            epoch.heard = now;
            return epoch;
        }
    }
    // Every epoch is still kept: the newest takes this one too, and stays as long as it.
    return *newest;
}
