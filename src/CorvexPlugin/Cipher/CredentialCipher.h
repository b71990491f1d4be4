#pragma once

#include "Cipher/CipherKeyPair.h"

#include <kalui/UiSingleton.h>

#include <QMutex>
#include <QString>

#include <string>

namespace CorvexPlugin {

// The process-wide symmetric cipher of stored credentials. A text's stored form is
// Base64(AES-128-CBC(Base64(text))) under the installed key pair. It starts with the default pair of
// "maintain/CipherKeys.xml"; start-up installs the per-installation pair (DESetupKeyManager).
class CredentialCipher : public kalui::UiSingleton<CredentialCipher>
{
public:
    // out = the stored form of plain; false when a step fails or enciphering is blocked (out unchanged).
    bool encryptText(std::string &out, const std::string &plain) const;
    // out = the plain text; false when the stored text is broken or was made under another pair.
    bool decryptText(std::string &out, const std::string &stored) const;

    // Installs next and returns the pair installed before. Nothing is re-enciphered.
    CipherKeyPair exchangeKey(const CipherKeyPair &next);

    // While blocked, encryptText fails: used when the installation key cannot be had, so nothing is
    // written under a wrong key. An empty reason unblocks.
    void setBlockReason(const QString &reason);
    QString blockReason() const;

    // The cipher steps alone: 0 on success, 1 on failure.
    int encrypt(const std::string &plain, std::string &out) const;
    int decrypt(const std::string &stored, std::string &out) const;

    // Stored texts longer than this are refused rather than buffered.
    static constexpr std::size_t kMaxStoredLength = 1 << 20;

private:
    friend class kalui::UiSingleton<CredentialCipher>;
    CredentialCipher();

    CipherKeyPair currentPair() const;

    mutable QMutex m_mutex;
    CipherKeyPair m_pair;
    QString m_blockReason;
};

} // namespace CorvexPlugin
