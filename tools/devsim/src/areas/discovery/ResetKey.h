#ifndef DEVSIM_RESET_KEY_H
#define DEVSIM_RESET_KEY_H

#include <string>

namespace devsim {

// The simulated maker's answer to a key request: the first 32 hex digits of HMAC-SHA256 over the request text,
// keyed with the simulator's reset secret. Empty when the secret or the request is empty.
std::string resetKeyFor(const std::string &secret, const std::string &request);
// The secret a simulated device uses unless its fleet entry's "discovery" object sets "resetKeySecret".
const char *defaultResetSecret();

} // namespace devsim

#endif
