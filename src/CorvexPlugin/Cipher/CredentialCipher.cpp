/*
 * Enciphers credentials for storage and deciphers them again under one shared key pair.
 * encryptText and decryptText add the inner Base64 layer; encrypt and decrypt do the AES pass
 * through runCipher and the outer Base64. The pair and the block reason are copied out under the
 * mutex, so the cipher work itself runs unlocked, and a call keeps the pair it began with even if
 * another thread exchanges it.
 */
#include "CredentialCipher.h"

#include "Cipher/Base64.h"
#include "Cipher/CipherKeySettings.h"

#include <kalui/ShareTools.h>

#include <openssl/evp.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace CorvexPlugin {

namespace {

constexpr int kKeyBytes = 16;

// Fills up with zero bytes and cuts off beyond 16: "abc" gives its three bytes and 13 zeros.
std::array<unsigned char, kKeyBytes> keyBytes(const std::string &text)
{
    std::array<unsigned char, kKeyBytes> bytes{};
    for (size_t i = 0; i < text.size() && i < bytes.size(); ++i)
        bytes[i] = static_cast<unsigned char>(text[i]);
    return bytes;
}

struct ContextDeleter
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
using ContextPtr = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

// One pass of the block cipher over data; false when any step (the final one included) fails.
bool runCipher(bool encrypting, const CipherKeyPair &pair, const unsigned char *data, int length,
               std::vector<unsigned char> &out)
{
    ContextPtr context(EVP_CIPHER_CTX_new());
    if (!context)
        return false;
    const auto key = keyBytes(pair.key);
    const auto iv = keyBytes(pair.iv);
    if (EVP_CipherInit_ex(context.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv.data(), encrypting ? 1 : 0) != 1)
        return false;
    // Padding is on by default and adds 1 to 16 bytes, so the output can be longer than the input:
    // 24 bytes become 32.
    std::vector<unsigned char> buffer(static_cast<size_t>(length) + EVP_MAX_BLOCK_LENGTH);
    int written = 0;
    if (EVP_CipherUpdate(context.get(), buffer.data(), &written, data, length) != 1)
        return false;
    int finalWritten = 0;
    // When deciphering, this step checks the padding, so a wrong pair or a cut text mostly fails
    // here. Empty input fails too, since even an empty text is enciphered to one block.
    if (EVP_CipherFinal_ex(context.get(), buffer.data() + written, &finalWritten) != 1)
        return false;
    buffer.resize(static_cast<size_t>(written + finalWritten));
    out.swap(buffer);
    return true;
}

} // namespace

CredentialCipher::CredentialCipher()
{
    CipherKeySettings settings;
    if (settings.load()) {
        m_pair = settings.defaultPair();
    } else {
        // Without the key file the pair stays empty; the reason set here keeps encryptText from
        // writing anything under it until setBlockReason clears it.
        m_blockReason = settings.error();
        ShareTools::debugMessage(QStringLiteral("CredentialCipher: %1").arg(settings.error()));
    }
}

CipherKeyPair CredentialCipher::currentPair() const
{
    QMutexLocker locker(&m_mutex);
    return m_pair;
}

CipherKeyPair CredentialCipher::exchangeKey(const CipherKeyPair &next)
{
    // Reading and replacing under one lock keeps another exchange from slipping in between and
    // losing a pair.
    QMutexLocker locker(&m_mutex);
    CipherKeyPair previous = m_pair;
    m_pair = next;
    return previous;
}

void CredentialCipher::setBlockReason(const QString &reason)
{
    QMutexLocker locker(&m_mutex);
    m_blockReason = reason;
}

QString CredentialCipher::blockReason() const
{
    QMutexLocker locker(&m_mutex);
    return m_blockReason;
}

int CredentialCipher::encrypt(const std::string &plain, std::string &out) const
{
    // The limit of 1 MiB also keeps the size within the int that runCipher takes.
    if (plain.size() > kMaxStoredLength)
        return 1;
    std::vector<unsigned char> cipherBytes;
    if (!runCipher(true, currentPair(), reinterpret_cast<const unsigned char *>(plain.data()),
                   static_cast<int>(plain.size()), cipherBytes))
        return 1;
    char *text = nullptr;
    const int length = base64EncodeAlloc(cipherBytes.data(), cipherBytes.size(), &text);
    if (length < 0)
        return 1;
    out.assign(text, static_cast<size_t>(length));
    std::free(text);
    return 0;
}

int CredentialCipher::decrypt(const std::string &stored, std::string &out) const
{
    if (stored.size() > kMaxStoredLength)
        return 1;
    // Each group of four characters gives at most three bytes; the extra three keep the buffer
    // from being empty for very short texts.
    std::vector<unsigned char> cipherBytes(stored.size() / 4 * 3 + 3);
    const int length = base64DecodeInto(stored.c_str(), cipherBytes.data(), cipherBytes.size());
    if (length < 0)
        return 1;
    std::vector<unsigned char> plainBytes;
    if (!runCipher(false, currentPair(), cipherBytes.data(), length, plainBytes))
        return 1;
    out.assign(reinterpret_cast<const char *>(plainBytes.data()), plainBytes.size());
    return 0;
}

bool CredentialCipher::encryptText(std::string &out, const std::string &plain) const
{
    // Only enciphering is blocked; decryptText does not ask for the reason.
    if (!blockReason().isEmpty())
        return false;
    std::string inner;
    // "abc" becomes "YWJj", which is padded to one 16-byte block and stored as 24 characters.
    base64Encode(inner, plain);
    std::string stored;
    if (encrypt(inner, stored) != 0)
        return false;
    out.swap(stored);
    return true;
}

bool CredentialCipher::decryptText(std::string &out, const std::string &stored) const
{
    // Rows written without a credential hold the empty text.
    if (stored.empty()) {
        out.clear();
        return true;
    }
    std::string inner;
    if (decrypt(stored, inner) != 0)
        return false;
    // Serves as a second check: if a wrong pair happens to yield valid padding, the result is
    // hardly ever valid Base64.
    return base64Decode(out, inner);
}

} // namespace CorvexPlugin
