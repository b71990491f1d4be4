#pragma once

#include <cstddef>
#include <string>

namespace CorvexPlugin {

// Base64 with the standard alphabet and "=" padding, no line breaks.

// out = the Base64 text of the bytes; an empty input gives the empty text. Always true.
bool base64Encode(std::string &out, const std::string &in);
bool base64Encode(std::string &out, const unsigned char *data, std::size_t length);

// Strict decoding: length a multiple of 4, only alphabet characters besides the trailing padding.
// false on any fault, out then unchanged. The empty text decodes to the empty output.
bool base64Decode(std::string &out, const std::string &in);

// The text of base64Encode, zero-terminated, in a malloc'ed buffer the caller frees. Returns the
// text length, or -1 when no memory can be had (result then untouched).
int base64EncodeAlloc(const unsigned char *data, std::size_t length, char **result);

// Lenient decoding of a zero-terminated text into out (capacity bytes): stops at the terminator or at
// a group that does not start with an alphabet character, and after a padded group. Returns the
// number of bytes written, or -1 on a fault (a broken group, or output beyond the capacity).
// Writes no terminator.
int base64DecodeInto(const char *text, unsigned char *out, std::size_t capacity);

} // namespace CorvexPlugin
