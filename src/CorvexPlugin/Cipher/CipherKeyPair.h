#pragma once

#include <string>

namespace CorvexPlugin {

// Key and initialisation vector of the credential cipher. The cipher uses the first 16 bytes of each,
// a shorter string filled up with zero bytes.
struct CipherKeyPair
{
    std::string key;
    std::string iv;

    bool isEmpty() const { return key.empty() && iv.empty(); }
    bool operator==(const CipherKeyPair &other) const { return key == other.key && iv == other.iv; }
    bool operator!=(const CipherKeyPair &other) const { return !(*this == other); }
};

} // namespace CorvexPlugin
