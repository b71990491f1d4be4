#pragma once

#include "Cipher/CipherKeyPair.h"

#include <QString>

namespace CorvexPlugin {

// The built-in key pairs, kept in "maintain/CipherKeys.xml" beside the program instead of in the code:
// the default pair of the credential cipher and the file pair under which "DESetup.xml" and its template
// are stored. Each key and IV is a 24-character Base64 text of 16 bytes.
class CipherKeySettings
{
public:
    // Reads the key file of the program folder; false (pairs empty, error() set) when it is missing or broken.
    bool load();
    bool load(const QString &path);

    const CipherKeyPair &defaultPair() const { return m_defaultPair; }
    const CipherKeyPair &filePair() const { return m_filePair; }
    QString error() const { return m_error; }

    static QString defaultPath();

private:
    CipherKeyPair m_defaultPair;
    CipherKeyPair m_filePair;
    QString m_error;
};

} // namespace CorvexPlugin
