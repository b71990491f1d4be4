/*
 * Issues HTTP Digest challenges and checks Digest and Basic credentials against passwords from a
 * lookup. A nonce carries its own issue time and a keyed hash, so none is stored when issued; only
 * the counts of accepted answers are kept, in one table for the whole process. For Digest, check()
 * goes through the header's form, the nonce, the password and last the table. That order matters:
 * a count is recorded only once the response has matched, so a wrong answer cannot use up a count.
 * Basic has no nonce and skips the table.
 */
#include "DigestAuth.h"

#include "DeviceState.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <chrono>
#include <cstdio>
#include <iterator>
#include <map>
#include <mutex>
#include <vector>

namespace devsim {

namespace {

constexpr long long kNonceLifetimeSeconds = 300;

// Made on first use and kept for the life of the process, so a nonce from an earlier run fails the
// hash check.
const std::string &nonceSecret()
{
    static const std::string secret = randomHex(32);
    return secret;
}

// The digest sets the length: MD5 gives 32 hex digits and SHA-256 gives 64.
std::string digestHex(const EVP_MD *md, const std::string &text)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), out, &length, md, nullptr);
    static const char hex[] = "0123456789abcdef";
    std::string result;
    for (unsigned int i = 0; i < length; ++i) {
        result += hex[out[i] >> 4];
        result += hex[out[i] & 15];
    }
    return result;
}

// The steady clock keeps nonce ages right when the system time is changed; the value has no
// meaning as a date.
long long nowSeconds()
{
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Issue time and a random salt, then a MAC over both: every challenge differs, and none can be forged.
std::string makeNonce()
{
    // A nonce is 64 characters: 16 hex digits of time, 16 of salt and the first 32 of the hash.
    // checkNonce cuts it at these offsets, so both functions have to change together.
    char stamp[20];
    std::snprintf(stamp, sizeof(stamp), "%016llx", nowSeconds());
    const std::string head = stamp + randomHex(8);
    return head + digestHex(EVP_sha256(), nonceSecret() + head).substr(0, 32);
}

// 1 valid, 0 stale, -1 forged. Sets issued to the nonce's issue time.
int checkNonce(const std::string &nonce, long long &issued)
{
    // Must come first, as the steps below read at fixed offsets up to character 64.
    if (nonce.size() != 64)
        return -1;
    const std::string head = nonce.substr(0, 32);
    const std::string mac = digestHex(EVP_sha256(), nonceSecret() + head).substr(0, 32);
    // CRYPTO_memcmp takes the same time wherever the texts differ, so timing does not tell how
    // much of the hash matched.
    if (CRYPTO_memcmp(mac.data(), nonce.data() + 32, 32) != 0)
        return -1;
    // Read only after the hash has matched, so these 16 digits are ones that makeNonce wrote.
    issued = std::strtoll(nonce.substr(0, 16).c_str(), nullptr, 16);
    return nowSeconds() - issued <= kNonceLifetimeSeconds ? 1 : 0;
}

constexpr size_t kPruneReplaysAt = 4096;
constexpr size_t kMaxReplayEntries = 1u << 20;

// Remembers the highest nonce count accepted per nonce and client nonce while the nonce lives, so that a
// recorded request cannot be sent again. False when the count was seen already (or the table is full).
bool acceptOnce(const std::string &key, long long issued, unsigned long count)
{
    static std::mutex mutex;
    static std::map<std::string, std::pair<long long, unsigned long>> seen; // issue time, highest count
    static long long lastPrune = 0;
    std::lock_guard<std::mutex> lock(mutex);
    const long long now = nowSeconds();
    // The sweep visits the whole table, so it waits for 4096 entries and runs at most once per
    // second.
    if (seen.size() >= kPruneReplaysAt && now != lastPrune) {
        lastPrune = now;
        // An entry may go only when checkNonce would already call its nonce stale. Both treat an
        // age of exactly 300 seconds as alive; dropping entries earlier would let an accepted
        // answer pass again.
        for (auto it = seen.begin(); it != seen.end();)
            it = now - it->second.first > kNonceLifetimeSeconds ? seen.erase(it) : std::next(it);
    }
    const auto it = seen.find(key);
    if (it != seen.end()) {
        // The count has to rise: after 5, a 3 is refused even if it never arrived before. Gaps are
        // fine, so 9 may follow 5.
        if (count <= it->second.second)
            return false;
        it->second.second = count;
        return true;
    }
    // Refuses the new key rather than dropping a live one, whose answer could then be repeated.
    if (seen.size() >= kMaxReplayEntries)
        return false;
    seen.emplace(key, std::make_pair(issued, count));
    return true;
}

// The nonce count of qop "auth": eight hex digits.
bool parseCount(const std::string &text, unsigned long &count)
{
    // The digits are checked first because strtoul would also take leading spaces, a sign or "0x".
    if (text.size() != 8 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return false;
    count = std::strtoul(text.c_str(), nullptr, 16);
    return true;
}

// Splits name=value pairs at commas outside quotes: realm="a,b", nc=00000001 gives realm as a,b
// and nc as 00000001. Names are lowercased, and the last of two equal names wins. On false, params
// may already hold some pairs.
bool parseParams(const std::string &text, std::map<std::string, std::string> &params)
{
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == ',' || text[i] == '\t'))
            ++i;
        if (i >= text.size())
            break;
        const size_t eq = text.find('=', i);
        if (eq == std::string::npos)
            return false;
        std::string key = text.substr(i, eq - i);
        while (!key.empty() && key.back() == ' ')
            key.pop_back();
        i = eq + 1;
        std::string value;
        if (i < text.size() && text[i] == '"') {
            ++i;
            while (i < text.size() && text[i] != '"') {
                // A backslash is dropped and the character after it taken as it is, so an escaped
                // quote does not end the value.
                if (text[i] == '\\' && i + 1 < text.size())
                    ++i;
                value += text[i++];
            }
            // The text ended before the closing quote.
            if (i >= text.size())
                return false;
            ++i;
        } else {
            while (i < text.size() && text[i] != ',')
                value += text[i++];
            while (!value.empty() && value.back() == ' ')
                value.pop_back();
        }
        for (auto &c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        params[key] = value;
        // Limits the map to 20 different names; repeated names do not add to it.
        if (params.size() > 20)
            return false;
    }
    return true;
}

// Base64 as credentials carry it: its alphabet, then at most two '=' at the end. The decoder itself takes '='
// anywhere and gives three bytes for every four characters, padding included, so the padding is taken off after.
bool decodeBase64(const std::string &text, std::string &out)
{
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    if (text.empty() || text.size() % 4 != 0 || text.size() > 1024)
        return false;
    const size_t data = text.find_last_not_of('=') + 1; // 0 when all is padding
    const size_t padding = text.size() - data;
    // find_first_not_of gives npos when each character is in the alphabet, which is not below
    // data. A '=' before the end is outside the alphabet and is caught here too.
    if (padding > 2 || text.find_first_not_of(alphabet) < data)
        return false;
    std::vector<unsigned char> buffer(text.size());
    const int length = EVP_DecodeBlock(buffer.data(), reinterpret_cast<const unsigned char *>(text.data()),
                                       static_cast<int>(text.size()));
    if (length < 0)
        return false;
    // "YWI=" decodes to three bytes, the last one from the padding; taking one off leaves "ab".
    out.assign(reinterpret_cast<const char *>(buffer.data()), static_cast<size_t>(length) - padding);
    return true;
}

// The sizes are compared first because CRYPTO_memcmp reads the same number of bytes from both.
bool sameText(const std::string &a, const std::string &b)
{
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace

std::string DigestAuth::md5Hex(const std::string &text)
{
    return digestHex(EVP_md5(), text);
}

// The realm goes in unescaped, so it must hold no quote or backslash, and check() needs the same
// realm. stale=true tells the client to retry with the new nonce without asking for the password
// again.
std::string DigestAuth::challenge(const std::string &realm, bool stale)
{
    return "Digest realm=\"" + realm + "\", qop=\"auth\", nonce=\"" + makeNonce() + "\", algorithm=MD5"
        + (stale ? ", stale=true" : "");
}

// Missing also covers an unknown scheme and Basic where it is not allowed. The user is set before
// the password is looked up, so the caller has the name for UnknownUser and WrongPassword too.
DigestAuth::Result DigestAuth::check(const std::string &authorization, const std::string &method,
                                     const std::string &target, const std::string &realm, bool allowBasic,
                                     const PasswordLookup &lookup, std::string &user)
{
    if (authorization.empty())
        return Result::Missing;
    if (authorization.compare(0, 6, "Basic ") == 0) {
        if (!allowBasic)
            return Result::Missing;
        std::string decoded;
        if (!decodeBase64(authorization.substr(6), decoded))
            return Result::Malformed;
        // Only the first colon separates, so a password may contain colons: "joe:a:b" is user joe
        // with password a:b.
        const size_t colon = decoded.find(':');
        if (colon == std::string::npos)
            return Result::Malformed;
        user = decoded.substr(0, colon);
        std::string password;
        if (!lookup(user, password))
            return Result::UnknownUser;
        return sameText(password, decoded.substr(colon + 1)) ? Result::Ok : Result::WrongPassword;
    }
    if (authorization.compare(0, 7, "Digest ") != 0)
        return Result::Missing;
    std::map<std::string, std::string> params;
    if (!parseParams(authorization.substr(7), params))
        return Result::Malformed;
    // These references stay valid although later params[...] lookups may insert missing names,
    // since inserting into a std::map moves no element.
    const std::string &nonce = params["nonce"];
    const std::string &response = params["response"];
    const std::string &uri = params["uri"];
    user = params["username"];
    // The answer covers the request it comes with, not another one.
    if (user.empty() || nonce.empty() || response.empty() || uri != target || params["realm"] != realm)
        return Result::Malformed;
    long long issued = 0;
    const int nonceState = checkNonce(nonce, issued);
    if (nonceState < 0)
        return Result::Malformed;
    // Decided before the password is looked at, so an expired nonce is not reported as a wrong
    // password.
    if (nonceState == 0)
        return Result::Stale;
    // Without qop the count stays 0, so a second answer with the same nonce and cnonce text is
    // refused by acceptOnce. With qop, one nonce serves many requests as long as nc rises.
    const bool withQop = params.count("qop") != 0;
    unsigned long count = 0;
    if (withQop && (params["qop"] != "auth" || params["cnonce"].empty() || !parseCount(params["nc"], count)))
        return Result::Malformed;
    std::string password;
    if (!lookup(user, password))
        return Result::UnknownUser;
    const std::string ha1 = md5Hex(user + ":" + realm + ":" + password);
    const std::string ha2 = md5Hex(method + ":" + uri);
    // nc is hashed as the text that was sent, not as the parsed number, because the client hashed
    // its leading zeros and letter case too.
    const std::string expected = withQop
        ? md5Hex(ha1 + ":" + nonce + ":" + params["nc"] + ":" + params["cnonce"] + ":auth:" + ha2)
        : md5Hex(ha1 + ":" + nonce + ":" + ha2);
    if (!sameText(expected, response))
        return Result::WrongPassword;
    // A repeated answer is a replay: the sender gets a fresh challenge, as for an expired nonce.
    if (!acceptOnce(nonce + ":" + params["cnonce"], issued, count))
        return Result::Stale;
    return Result::Ok;
}

} // namespace devsim
