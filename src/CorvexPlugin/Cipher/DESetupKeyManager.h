#pragma once

#include "Cipher/CipherKeyPair.h"

#include <kalui/UiSingleton.h>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <string>

namespace kalui {
class GenericDS;
}

namespace CorvexPlugin {

// The per-installation key of the credential cipher. "DESetup.xml" holds four random segments (stored
// enciphered under the file pair); the key pair is derived from them, so it stays the same from run
// to run until the file is removed.
class DESetupKeyManager : public kalui::UiSingleton<DESetupKeyManager>
{
public:
    // Reads, deciphers and parses the key file and derives the pair when it holds four segments.
    // false (pair unchanged) when the file cannot be read, deciphered or parsed.
    bool loadKeySegments(const QString &path);
    // Gives every segment of the key file a new GUID text and writes the file back, atomically and
    // readable by the owner only. false when reading, parsing, enciphering or writing fails.
    bool regenerateKeySegments(const QString &path);
    // The pair of the last successful derivation; empty before.
    const CipherKeyPair &keyPair() const { return m_pair; }

    // The start-up sequence: creates "DESetup.xml" from "maintain/DESetup.xml.benchmark" when it is
    // missing, derives the pair and installs it in the credential cipher. When an existing key file
    // yields no pair, the pair of "maintain/DESetup.xml" (when there is one) is installed; with no pair
    // at all, credential writes are blocked (CredentialCipher::blockReason) instead of going on under an
    // empty key. Returns whether a derived pair is installed; error() tells what went wrong.
    bool installKey();
    QString error() const { return m_error; }

    // Helpers of the derivation.
    QString readKeyFile(const QString &path) const;
    void deriveKeyPair(const QStringList &segments);
    static bool iteratedDigest(unsigned char *out, std::size_t size, const QByteArray &input, int rounds);
    static QString guidText();
    static QString hexText(const unsigned char *bytes, std::size_t count);

    static constexpr qint64 kMaxKeyFileSize = 64 * 1024;

private:
    friend class kalui::UiSingleton<DESetupKeyManager>;
    DESetupKeyManager() = default;
    // Reads, deciphers and parses the key file; false on any failure.
    bool readKeyDocument(const QString &path, kalui::GenericDS &document) const;

    CipherKeyPair m_pair;
    QString m_error;
};

} // namespace CorvexPlugin
