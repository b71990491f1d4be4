#pragma once

#include "Cipher/CipherKeyPair.h"

namespace CorvexPlugin {

// Switches the credential cipher to a pair for one scope and back to the previous pair at its end.
class CipherKeyGuard
{
public:
    explicit CipherKeyGuard(const CipherKeyPair &pair);
    ~CipherKeyGuard();

    CipherKeyGuard(const CipherKeyGuard &) = delete;
    CipherKeyGuard &operator=(const CipherKeyGuard &) = delete;

private:
    CipherKeyPair m_previous;
};

} // namespace CorvexPlugin
