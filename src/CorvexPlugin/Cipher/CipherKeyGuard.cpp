/*
 * Exchanges the pair of the one shared cipher on entry and back on exit, for all threads alike.
 */
#include "CipherKeyGuard.h"

#include "Cipher/CredentialCipher.h"

namespace CorvexPlugin {

CipherKeyGuard::CipherKeyGuard(const CipherKeyPair &pair)
    : m_previous(CredentialCipher::instance()->exchangeKey(pair))
{
}

CipherKeyGuard::~CipherKeyGuard()
{
    CredentialCipher::instance()->exchangeKey(m_previous);
}

} // namespace CorvexPlugin
