/*
 * Derives a reset key by running HMAC-SHA256 over the request text and writing the start of the
 * digest as lowercase hex.
 */
#include "ResetKey.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

namespace devsim {

const char *defaultResetSecret()
{
    return "devsim-reset-secret";
}

std::string resetKeyFor(const std::string &secret, const std::string &request)
{
    if (secret.empty() || request.empty())
        return std::string();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_sha256(), secret.data(), static_cast<int>(secret.size()),
              reinterpret_cast<const unsigned char *>(request.data()), request.size(), digest, &length))
        return std::string();
    static const char hex[] = "0123456789abcdef";
    std::string key;
    // Sixteen digest bytes give 32 digits, high half first: a byte 0xA7 becomes "a7".
    for (unsigned int i = 0; i < 16 && i < length; ++i) {
        key += hex[digest[i] >> 4];
        key += hex[digest[i] & 15];
    }
    return key;
}

} // namespace devsim
