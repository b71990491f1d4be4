/*
 * Turns an X25519 key exchange into a pair of AES-256-GCM keys and uses them to protect one field
 * of a message. Each side makes a KeyPair, agrees on a shared secret with the other's public key,
 * and feeds the secret and both public keys to deriveSessionKeys. seal and open then work on a
 * Message with one of the two keys, binding the encoded header and earlier fields to the
 * ciphertext. OpenSSL objects sit in owning pointers, so an early return releases them, and each
 * OpenSSL step must return exactly 1, since some failures are negative.
 */
#include "QuarnEnvelope.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/kdf.h>
#include <openssl/rand.h>

#include <memory>

namespace QuarnWire {

namespace {

// Both ends must feed HKDF these same 17 bytes; a different label gives different keys, and open
// then fails.
const char kHkdfInfo[] = "quarn envelope v1";

struct CipherContextDeleter
{
    void operator()(EVP_CIPHER_CTX *context) const { EVP_CIPHER_CTX_free(context); }
};
struct KeyContextDeleter
{
    void operator()(EVP_PKEY_CTX *context) const { EVP_PKEY_CTX_free(context); }
};
struct KeyDeleter
{
    void operator()(EVP_PKEY *key) const { EVP_PKEY_free(key); }
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter>;
using KeyContext = std::unique_ptr<EVP_PKEY_CTX, KeyContextDeleter>;
using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;

const uint8_t *bytes(const std::string &text)
{
    return reinterpret_cast<const uint8_t *>(text.data());
}

} // namespace

KeyPair::KeyPair() = default;

KeyPair::~KeyPair()
{
    EVP_PKEY_free(m_key);
}

// May be called again to replace the key. The old key is freed only once the new one exists, so a
// failure leaves the pair as it was.
bool KeyPair::generate()
{
    KeyContext context(EVP_PKEY_CTX_new_id(EVP_PKEY_X25519, nullptr));
    EVP_PKEY *key = nullptr;
    if (!context || EVP_PKEY_keygen_init(context.get()) != 1 || EVP_PKEY_keygen(context.get(), &key) != 1)
        return false;
    EVP_PKEY_free(m_key);
    m_key = key;
    return true;
}

// Returns the raw 32 bytes, or an empty string when no key has been generated or OpenSSL fails.
std::string KeyPair::publicKey() const
{
    std::string out(kKeySize, '\0');
    size_t length = out.size();
    if (!m_key || EVP_PKEY_get_raw_public_key(m_key, reinterpret_cast<uint8_t *>(&out[0]), &length) != 1
        || length != kKeySize)
        return std::string();
    return out;
}

// The early failures leave the output untouched, while a failed derivation leaves it empty. On
// success the caller holds 32 secret bytes and should wipe them after deriving the session keys.
bool KeyPair::agree(const std::string &peerPublicKey, std::string &shared) const
{
    if (!m_key || peerPublicKey.size() != kKeySize)
        return false;
    Key peer(EVP_PKEY_new_raw_public_key(EVP_PKEY_X25519, nullptr, bytes(peerPublicKey), kKeySize));
    KeyContext context(EVP_PKEY_CTX_new(m_key, nullptr));
    if (!peer || !context || EVP_PKEY_derive_init(context.get()) != 1
        || EVP_PKEY_derive_set_peer(context.get(), peer.get()) != 1)
        return false;
    shared.assign(kKeySize, '\0');
    size_t length = shared.size();
    // OpenSSL refuses an all-zero result (a low-order peer key).
    if (EVP_PKEY_derive(context.get(), reinterpret_cast<uint8_t *>(&shared[0]), &length) != 1 || length != kKeySize) {
        wipe(shared);
        return false;
    }
    return true;
}

SessionKeys::~SessionKeys()
{
    OPENSSL_cleanse(request.data(), request.size());
    OPENSSL_cleanse(reply.data(), reply.size());
}

bool deriveSessionKeys(const std::string &shared, const std::string &clientPublicKey,
                       const std::string &devicePublicKey, SessionKeys &keys)
{
    if (shared.size() != kKeySize || clientPublicKey.size() != kKeySize || devicePublicKey.size() != kKeySize)
        return false;
    // The order is part of the protocol: client key first, device key second, 64 bytes in all. A
    // side that swaps them derives other keys.
    const std::string salt = clientPublicKey + devicePublicKey;
    KeyContext context(EVP_PKEY_CTX_new_id(EVP_PKEY_HKDF, nullptr));
    // One derivation yields 64 bytes: 0 to 31 become the request key and 32 to 63 the reply key.
    // The keys are written only when every step succeeded, and this stack copy is cleansed either
    // way.
    uint8_t material[2 * kKeySize];
    size_t length = sizeof(material);
    const bool ok = context && EVP_PKEY_derive_init(context.get()) == 1
        && EVP_PKEY_CTX_set_hkdf_md(context.get(), EVP_sha256()) == 1
        && EVP_PKEY_CTX_set1_hkdf_salt(context.get(), bytes(salt), static_cast<int>(salt.size())) == 1
        && EVP_PKEY_CTX_set1_hkdf_key(context.get(), bytes(shared), static_cast<int>(shared.size())) == 1
        && EVP_PKEY_CTX_add1_hkdf_info(context.get(), reinterpret_cast<const uint8_t *>(kHkdfInfo),
                                       static_cast<int>(sizeof(kHkdfInfo) - 1))
            == 1
        && EVP_PKEY_derive(context.get(), material, &length) == 1 && length == sizeof(material);
    if (ok) {
        std::copy(material, material + kKeySize, keys.request.begin());
        std::copy(material + kKeySize, material + 2 * kKeySize, keys.reply.begin());
    }
    OPENSSL_cleanse(material, sizeof(material));
    return ok;
}

// Type, flags, transaction id and all clear fields must be set before this call, because they go
// into the authenticated data. Changing them or adding a field afterwards makes open fail.
bool seal(Message &message, const std::array<uint8_t, kKeySize> &key, const std::string &plaintext)
{
    // GCM loses its protection when a nonce repeats under one key, so each call draws a new random
    // one.
    std::string nonce(kNonceSize, '\0');
    if (RAND_bytes(reinterpret_cast<uint8_t *>(&nonce[0]), static_cast<int>(kNonceSize)) != 1)
        return false;
    message.add(TagNonce, nonce);
    // Encoded after the nonce is added and before the sealed field exists, so the nonce is
    // authenticated too. open rebuilds exactly these bytes.
    const std::string aad = message.encode();

    CipherContext context(EVP_CIPHER_CTX_new());
    // Ciphertext is as long as the plaintext, with the tag behind it: 10 bytes of plaintext give a
    // 26-byte field, with the tag at bytes 10 to 25.
    std::string sealed(plaintext.size() + kTagSize, '\0');
    uint8_t *out = reinterpret_cast<uint8_t *>(&sealed[0]);
    int length = 0;
    int total = 0;
    // The cipher is chosen first without key or nonce, because the nonce length has to be set
    // before the nonce is given. An update with a null output takes authenticated data and must
    // precede the plaintext. The tag can be read only after the final call.
    const bool ok = context && EVP_EncryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1
        && EVP_EncryptInit_ex(context.get(), nullptr, nullptr, key.data(), bytes(nonce)) == 1
        && EVP_EncryptUpdate(context.get(), nullptr, &length, bytes(aad), static_cast<int>(aad.size())) == 1
        && EVP_EncryptUpdate(context.get(), out, &length, bytes(plaintext), static_cast<int>(plaintext.size())) == 1
        && (total = length, EVP_EncryptFinal_ex(context.get(), out + total, &length) == 1)
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), out + plaintext.size())
            == 1;
    if (!ok)
        return false;
    message.add(TagSealed, sealed);
    return true;
}

bool open(const Message &message, const std::array<uint8_t, kKeySize> &key, std::string &plaintext)
{
    // The nonce must come directly before the sealed field, and that field must be last, as seal
    // leaves them. These layout failures return before the output is touched.
    if (message.fields.size() < 2 || message.fields.back().tag != TagSealed)
        return false;
    const Field &nonceField = message.fields[message.fields.size() - 2];
    const std::string &sealed = message.fields.back().value;
    if (nonceField.tag != TagNonce || nonceField.value.size() != kNonceSize || sealed.size() < kTagSize)
        return false;
    // Dropping the sealed field from a copy restores the message as it was when seal encoded it,
    // nonce included.
    Message authenticated = message;
    authenticated.fields.pop_back();
    const std::string aad = authenticated.encode();

    const size_t cipherSize = sealed.size() - kTagSize;
    plaintext.assign(cipherSize, '\0');
    // A separate copy, because the OpenSSL control call takes a non-const pointer and the message
    // is const.
    std::string tag = sealed.substr(cipherSize);
    CipherContext context(EVP_CIPHER_CTX_new());
    int length = 0;
    // Decryption writes plaintext before it is verified. Only the final call compares the tag, so
    // the tag must be set before it and the output must not be used until it succeeds.
    const bool ok = context && EVP_DecryptInit_ex(context.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(kNonceSize), nullptr) == 1
        && EVP_DecryptInit_ex(context.get(), nullptr, nullptr, key.data(), bytes(nonceField.value)) == 1
        && EVP_DecryptUpdate(context.get(), nullptr, &length, bytes(aad), static_cast<int>(aad.size())) == 1
        && EVP_DecryptUpdate(context.get(), reinterpret_cast<uint8_t *>(&plaintext[0]), &length, bytes(sealed),
                             static_cast<int>(cipherSize))
            == 1
        && EVP_CIPHER_CTX_ctrl(context.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), &tag[0]) == 1
        && EVP_DecryptFinal_ex(context.get(), reinterpret_cast<uint8_t *>(&plaintext[0]) + length, &length) == 1;
    // Unverified plaintext must not reach the caller, so a failure leaves an empty string.
    if (!ok)
        wipe(plaintext);
    return ok;
}

// Clearing a string only resets its length and leaves the bytes in memory. OPENSSL_cleanse
// overwrites them first, in a way the compiler does not drop.
void wipe(std::string &secret)
{
    if (!secret.empty())
        OPENSSL_cleanse(&secret[0], secret.size());
    secret.clear();
}

} // namespace QuarnWire
