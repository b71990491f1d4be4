#include "QuarnLostRecord.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cstring>
#include <random>

namespace {

// Bits set for each entry, and bits an epoch gives each entry of its capacity: a lookup then finds an entry never put
// in with odds of about 2 in 10 million while the epoch holds its capacity.
constexpr int kProbes = 22;
constexpr size_t kBitsPerEntry = 32;
constexpr size_t kMinBits = size_t(1) << 16;

size_t powerOfTwoAtLeast(size_t bits)
{
    size_t size = 64;
    while (size < bits)
        size *= 2;
    return size;
}

} // namespace

QuarnLostRecord::QuarnLostRecord()
    : m_offline(Clock::duration::zero())
    , m_bits(kMinBits)
{
    if (RAND_bytes(m_secret.data(), int(m_secret.size())) != 1) {
        std::random_device device;
        for (unsigned char &byte : m_secret)
            byte = static_cast<unsigned char>(device());
    }
}

void QuarnLostRecord::setLimits(Clock::duration offline, size_t capacity, size_t bits)
{
    m_offline = offline;
    m_bits = powerOfTwoAtLeast(bits > 0 ? bits : std::max(kMinBits, kBitsPerEntry * capacity));
}

void QuarnLostRecord::clear()
{
    for (Epoch &epoch : m_epochs)
        std::vector<uint64_t>().swap(epoch.bits);
}

bool QuarnLostRecord::hear(bool isSerial, const std::string &name, const std::string &key, Clock::time_point now)
{
    if (std::none_of(m_epochs.begin(), m_epochs.end(), [&](const Epoch &epoch) { return live(epoch, now); }))
        return false;
    Epoch *const epoch = home(hash(isSerial ? Entry::Serial : Entry::Mac, name), now);
    if (epoch)
        insert(epoch->bits, hash(isSerial ? Entry::KeyWithSerial : Entry::KeyWithMac, key));
    return epoch != nullptr;
}

bool QuarnLostRecord::lose(bool isSerial, const std::string &name, const std::string &key, const std::string *held,
                           Clock::time_point now)
{
    const bool first = std::none_of(m_epochs.begin(), m_epochs.end(),
                                    [&](const Epoch &epoch) { return live(epoch, now); });
    // Where it is held already (a collision may put it anywhere), else the newest epoch.
    const Hash named = hash(isSerial ? Entry::Serial : Entry::Mac, name);
    Epoch *epoch = home(named, now);
    if (!epoch) {
        epoch = &open(now);
        insert(epoch->bits, named);
    }
    const Entry keyEntry = isSerial ? Entry::KeyWithSerial : Entry::KeyWithMac;
    insert(epoch->bits, hash(keyEntry, key));
    if (held)
        insert(epoch->bits, hash(keyEntry, *held));
    epoch->heard = now;
    return first;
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
    std::vector<uint64_t> bits(m_bits / 64, 0);
    for (const auto &[entry, text] : put)
        insert(bits, hash(entry, text));
    std::vector<bool> held;
    for (const auto &[entry, text] : asked)
        held.push_back(contains(bits, hash(entry, text)));
    return held;
}

size_t QuarnLostRecord::bytes() const
{
    size_t total = 0;
    for (const Epoch &epoch : m_epochs)
        total += epoch.bits.capacity() * sizeof(uint64_t);
    return total;
}

QuarnLostRecord::Hash QuarnLostRecord::hash(Entry entry, const std::string &text) const
{
    std::string input(m_secret.begin(), m_secret.end());
    input += char(entry);
    input += text;
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char *>(input.data()), input.size(), digest);
    Hash result;
    std::memcpy(&result.first, digest, sizeof(result.first));
    std::memcpy(&result.step, digest + sizeof(result.first), sizeof(result.step));
    result.step |= 1; // odd: the probes of one entry fall on distinct bits of a power-of-two size
    return result;
}

bool QuarnLostRecord::contains(const std::vector<uint64_t> &bits, Hash hash)
{
    const uint64_t mask = bits.size() * 64 - 1;
    for (int i = 0; i < kProbes; ++i) {
        const uint64_t bit = (hash.first + uint64_t(i) * hash.step) & mask;
        if (!(bits[bit / 64] & (uint64_t(1) << (bit % 64))))
            return false;
    }
    return true;
}

void QuarnLostRecord::insert(std::vector<uint64_t> &bits, Hash hash)
{
    const uint64_t mask = bits.size() * 64 - 1;
    for (int i = 0; i < kProbes; ++i) {
        const uint64_t bit = (hash.first + uint64_t(i) * hash.step) & mask;
        bits[bit / 64] |= uint64_t(1) << (bit % 64);
    }
}

bool QuarnLostRecord::live(const Epoch &epoch, Clock::time_point now) const
{
    // To the bound itself, as a serial or MAC silent for exactly the offline time still holds its keys.
    return !epoch.bits.empty() && now - epoch.heard <= m_offline;
}

bool QuarnLostRecord::holds(Entry entry, const std::string &text, Clock::time_point now) const
{
    if (std::none_of(m_epochs.begin(), m_epochs.end(), [&](const Epoch &epoch) { return live(epoch, now); }))
        return false;
    const Hash hashed = hash(entry, text);
    return std::any_of(m_epochs.begin(), m_epochs.end(),
                       [&](const Epoch &epoch) { return live(epoch, now) && contains(epoch.bits, hashed); });
}

QuarnLostRecord::Epoch *QuarnLostRecord::home(Hash named, Clock::time_point now)
{
    Epoch *home = nullptr;
    for (Epoch &epoch : m_epochs) {
        if (live(epoch, now) && contains(epoch.bits, named)) {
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
            epoch.bits.assign(m_bits / 64, 0);
            epoch.opened = now;
            epoch.heard = now;
            return epoch;
        }
    }
    // Every epoch is still kept: the newest takes this one too, and stays as long as it.
    return *newest;
}
