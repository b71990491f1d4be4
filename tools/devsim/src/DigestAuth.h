#ifndef DEVSIM_DIGEST_AUTH_H
#define DEVSIM_DIGEST_AUTH_H

#include <functional>
#include <string>

namespace devsim {

// Server side of HTTP Digest (MD5, qop "auth") and Basic authentication, with nonces that expire and answers
// that cannot be replayed.
class DigestAuth
{
public:
    enum class Result { Missing, Ok, WrongPassword, UnknownUser, Stale, Malformed };
    using PasswordLookup = std::function<bool(const std::string &user, std::string &password)>;

    static std::string challenge(const std::string &realm, bool stale);
    // target: the request's own target, which the digest answer must name.
    static Result check(const std::string &authorization, const std::string &method, const std::string &target,
                        const std::string &realm, bool allowBasic, const PasswordLookup &lookup, std::string &user);

    static std::string md5Hex(const std::string &text);
};

} // namespace devsim

#endif
