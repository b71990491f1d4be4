/*
 * Derives the credential cipher's key pair from four text segments kept in an enciphered XML file.
 * installKey() drives it: it creates the key file if absent, loads the segments from up to two
 * files and hands the resulting pair to CredentialCipher. Reading undoes encryption first and
 * Base64 second; regenerateKeySegments() applies the same two layers in reverse. m_pair carries
 * the result between steps, and deriveKeyPair() leaves it untouched when it cannot produce a new
 * one, so callers must check whether it is empty.
 */
#include "DESetupKeyManager.h"

#include "Cipher/Base64.h"
#include "Cipher/CipherKeyGuard.h"
#include "Cipher/CipherKeySettings.h"
#include "Cipher/CredentialCipher.h"

#include <kalui/GenericDS.h>
#include <kalui/ShareTools.h>
#include <kalui/TargetPath.h>
#include <kalui/TextConvert.h>

#include <QFile>
#include "RegularQFile.h"
#include "SafeFileWriter.h"
#include <QUuid>

#include <openssl/evp.h>

#include <cstring>

namespace CorvexPlugin {

namespace {

constexpr int kDigestBytes = 32;
// Part of the derivation: a different count yields another pair from the same segments, and
// credentials stored under the former pair no longer decrypt.
constexpr int kDigestRounds = 100;
const QString kSegments = QStringLiteral("Segments");

bool sha256(const QByteArray &input, unsigned char *out)
{
    unsigned int length = 0;
    return EVP_Digest(input.constData(), static_cast<size_t>(input.size()), out, &length, EVP_sha256(), nullptr) == 1
        && length == kDigestBytes;
}

// Every child of every root child named "Segments", in document order (handles into the document).
QList<kalui::GenericDS> segmentNodes(const kalui::GenericDS &document)
{
    QList<kalui::GenericDS> nodes;
    for (int i = 0; i < document.GetChildrenCount(); ++i) {
        const kalui::GenericDS child = document.GetChild(i);
        if (child.GetName() != kSegments)
            continue;
        for (int j = 0; j < child.GetChildrenCount(); ++j)
            nodes.append(child.GetChild(j));
    }
    return nodes;
}

// Writes bytes to path atomically, readable and writable by the owner only.
bool writePrivateFile(const QString &path, const QByteArray &bytes)
{
    if (!FileGuard::SafeFileWriter::writeFile(path, bytes, nullptr, FileGuard::SafeFileWriter::OwnerOnly))
        return false;
    // The permissions are set again on the finished file, and a failure here counts as a failed
    // write.
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace

// Every failure comes back as an empty string, so callers cannot tell a missing file from an
// undecipherable one.
QString DESetupKeyManager::readKeyFile(const QString &path) const
{
    QFile file;
    if (FileGuard::RegularQFile::open(file, path, kMaxKeyFileSize) != FileGuard::FileCheck::Ok)
        return QString();
    const QString text = QString::fromUtf8(file.readAll()).trimmed();
    file.close();
    if (text.isEmpty())
        return QString();

    CipherKeySettings settings;
    if (!settings.load())
        return QString();
    // The guard has to outlive the decrypt() call below, which is to run under the file pair and
    // not the installed credential pair.
    CipherKeyGuard guard(settings.filePair());
    const QByteArray stored = kalui::ConvertFromUnicode(text);
    std::string inner;
    std::string plain;
    if (CredentialCipher::instance()->decrypt(std::string(stored.constData(), static_cast<size_t>(stored.size())),
                                              inner)
            != 0
        || !base64Decode(plain, inner))
        return QString();
    // Passing c_str() ends the text at the first zero byte of the decoded data.
    return kalui::ConvertToUnicode(plain.c_str());
}

bool DESetupKeyManager::readKeyDocument(const QString &path, kalui::GenericDS &document) const
{
    const QString text = readKeyFile(path);
    return !text.isEmpty() && document.loadXmlString(text);
}

bool DESetupKeyManager::loadKeySegments(const QString &path)
{
    kalui::GenericDS document;
    if (!readKeyDocument(path, document))
        return false;
    QStringList segments;
    for (const kalui::GenericDS &segment : segmentNodes(document))
        segments.append(segment.GetValue());
    deriveKeyPair(segments);
    // True says only that the document was parsed. With three segments, for example,
    // deriveKeyPair() returns early and m_pair keeps its former value.
    return true;
}

bool DESetupKeyManager::regenerateKeySegments(const QString &path)
{
    kalui::GenericDS document;
    if (!readKeyDocument(path, document))
        return false;
    // Each element is a copied handle, so SetValue() still changes the document that is serialised
    // below.
    for (kalui::GenericDS segment : segmentNodes(document))
        segment.SetValue(guidText());
    const QByteArray plain = kalui::ConvertFromUnicode(document.toString(1));
    if (plain.isEmpty())
        return false; // a document that cannot be written would replace the keys with nothing

    CipherKeySettings settings;
    if (!settings.load())
        return false;
    std::string stored;
    {
        // The inner block ends the guard before the file is written; only the encryption needs the
        // file pair.
        CipherKeyGuard guard(settings.filePair());
        std::string inner;
        base64Encode(inner, std::string(plain.constData(), static_cast<size_t>(plain.size())));
        if (CredentialCipher::instance()->encrypt(inner, stored) != 0)
            return false;
    }
    return writePrivateFile(path, QByteArray::fromStdString(stored));
}

bool DESetupKeyManager::installKey()
{
    m_error.clear();
    const QString keyFile = kalui::GetTargetPathFile(QStringLiteral("DESetup.xml"));
    const QString templateFile = kalui::GetTargetPathFile(QStringLiteral("maintain/DESetup.xml.benchmark"));
    QFile::setPermissions(templateFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // An existing key file is never regenerated, since new segments would change the pair under
    // which credentials were already stored.
    if (!QFile::exists(keyFile)) {
        QFile source(templateFile);
        // The template is copied as it stands and then read through readKeyFile(), so it must
        // already be enciphered under the file pair and keep to the same size limit.
        if (!source.open(QIODevice::ReadOnly) || source.size() > kMaxKeyFileSize
            || !writePrivateFile(keyFile, source.readAll())) {
            m_error = QStringLiteral("the key file cannot be created from its template");
            ShareTools::debugMessage(QStringLiteral("DESetupKeyManager: %1").arg(m_error));
            QFile::remove(keyFile);
            return false;
        }
        if (!regenerateKeySegments(keyFile)) {
            // Leave no file with the template's segments behind: the next start tries again.
            QFile::remove(keyFile);
            m_error = QStringLiteral("the key file cannot be given new segments");
            ShareTools::debugMessage(QStringLiteral("DESetupKeyManager: %1").arg(m_error));
            return false;
        }
    }
    QFile::setPermissions(keyFile, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // Only a pair derived during this call counts, never one left from an earlier call.
    m_pair = CipherKeyPair();
    // Loaded first so that the main key file, read next, overwrites this pair whenever it holds
    // four segments.
    const QString maintainKeyFile = kalui::GetTargetPathFile(QStringLiteral("maintain/DESetup.xml"));
    if (QFile::exists(maintainKeyFile))
        loadKeySegments(maintainKeyFile);

    // A key file that yields no pair leaves the pair of "maintain/DESetup.xml" in force.
    if (!loadKeySegments(keyFile) || m_pair.isEmpty()) {
        m_error = QStringLiteral("the key file \"%1\" cannot be read").arg(keyFile);
        ShareTools::debugMessage(QStringLiteral("DESetupKeyManager: %1").arg(m_error));
    }
    // An empty pair also made the condition above true, so m_error already holds a message to
    // extend.
    if (m_pair.isEmpty()) {
        m_error += QStringLiteral("; stored credentials cannot be written");
        CredentialCipher::instance()->setBlockReason(m_error);
        return false;
    }
    // Reached with the fallback pair too; the result is then true while error() still reports the
    // unreadable key file.
    CredentialCipher::instance()->exchangeKey(m_pair);
    CredentialCipher::instance()->setBlockReason(QString());
    return true;
}

void DESetupKeyManager::deriveKeyPair(const QStringList &segments)
{
    if (segments.size() != 4)
        return;
    unsigned char first[kDigestBytes];
    unsigned char second[kDigestBytes];
    // Both digests are finished before either field is assigned, so a failure never leaves a new
    // key beside an old iv.
    if (!iteratedDigest(first, sizeof first, (segments[0] + segments[1]).toUtf8(), kDigestRounds)
        || !iteratedDigest(second, sizeof second, (segments[2] + segments[3]).toUtf8(), kDigestRounds))
        return;
    // Eight bytes become 16 hex characters: the key takes bytes 0 to 7 of the first digest, the iv
    // bytes 24 to 31 of the second.
    m_pair.key = hexText(first, 8).toStdString();
    m_pair.iv = hexText(second + 24, 8).toStdString();
}

bool DESetupKeyManager::iteratedDigest(unsigned char *out, std::size_t size, const QByteArray &input, int rounds)
{
    // The output is always a full 32 bytes, so a smaller buffer is refused before anything is
    // written.
    if (!out || size < kDigestBytes)
        return false;
    unsigned char digest[kDigestBytes];
    if (!sha256(input, digest))
        return false;
    // The digest above counts as round one: 100 rounds mean 99 passes here, and a count of 1 or
    // less still hashes once.
    for (int i = 1; i < rounds; ++i) {
        // Each round hashes the 64-character upper-case hex text, not the 32 raw bytes. Changing
        // the letter case or form would change every derived pair.
        if (!sha256(hexText(digest, kDigestBytes).toLatin1(), digest))
            return false;
    }
    std::memcpy(out, digest, kDigestBytes);
    return true;
}

QString DESetupKeyManager::guidText()
{
    const QUuid id = QUuid::createUuid();
    // Gives 32 upper-case hex digits (8 + 4 + 4 + 16) without braces or hyphens.
    return QString::asprintf("%08X%04X%04X%02X%02X%02X%02X%02X%02X%02X%02X", id.data1, id.data2, id.data3, id.data4[0],
                             id.data4[1], id.data4[2], id.data4[3], id.data4[4], id.data4[5], id.data4[6], id.data4[7]);
}

QString DESetupKeyManager::hexText(const unsigned char *bytes, std::size_t count)
{
    static const char digits[] = "0123456789ABCDEF";
    QString text;
    text.reserve(static_cast<int>(count * 2));
    for (std::size_t i = 0; i < count; ++i) {
        text.append(QLatin1Char(digits[bytes[i] >> 4]));
        text.append(QLatin1Char(digits[bytes[i] & 0x0F]));
    }
    return text;
}

} // namespace CorvexPlugin
