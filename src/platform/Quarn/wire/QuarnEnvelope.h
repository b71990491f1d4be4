#pragma once

#include "QuarnMessage.h"

#include <array>
#include <cstdint>
#include <string>

typedef struct evp_pkey_st EVP_PKEY;

namespace QuarnWire {

constexpr size_t kKeySize = 32;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

// An X25519 key pair: a device's long-lived key, or a client's key for one request.
class KeyPair
{
public:
    KeyPair();
    ~KeyPair();
    KeyPair(const KeyPair &) = delete;
    KeyPair &operator=(const KeyPair &) = delete;

    bool generate();
    bool isValid() const { return m_key != nullptr; }
    std::string publicKey() const;
    // X25519 with the peer's 32-byte public key; false for a malformed or low-order key.
    bool agree(const std::string &peerPublicKey, std::string &shared) const;

private:
    EVP_PKEY *m_key = nullptr;
};

// The two AES-256 keys of one exchange: request (client to device) and reply (device to client).
struct SessionKeys
{
    std::array<uint8_t, kKeySize> request{};
    std::array<uint8_t, kKeySize> reply{};
    ~SessionKeys();
};

// HKDF-SHA256 over the shared secret, salted with both public keys.
bool deriveSessionKeys(const std::string &shared, const std::string &clientPublicKey,
                       const std::string &devicePublicKey, SessionKeys &keys);

// Appends a fresh nonce and the sealed plaintext (AES-256-GCM); the header and every field before the sealed one
// are authenticated with it.
bool seal(Message &message, const std::array<uint8_t, kKeySize> &key, const std::string &plaintext);
// Opens the sealed last field; false when anything before or inside it was changed.
bool open(const Message &message, const std::array<uint8_t, kKeySize> &key, std::string &plaintext);

// Wipes a buffer that held a secret.
void wipe(std::string &secret);

} // namespace QuarnWire
