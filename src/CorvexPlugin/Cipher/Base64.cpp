/*
 * Turns bytes into Base64 text and back, with one encoder and two decoders of different
 * strictness. The encoding functions size their buffer with encodedLength and let encodeInto fill
 * it. Both decoders look characters up in the same table. base64Decode collects its bytes in a
 * local string and hands them over only on success, whereas base64DecodeInto writes straight into
 * the caller's buffer, which may therefore hold some bytes already when it returns -1.
 */
#include "Base64.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace CorvexPlugin {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Character -> 6-bit value, -1 for characters outside the alphabet.
const std::array<signed char, 256> &decodeTable()
{
    // Built once on first use; the language makes this initialisation safe between threads.
    static const std::array<signed char, 256> table = [] {
        std::array<signed char, 256> t{};
        t.fill(-1);
        // The array has 65 characters with its terminator. Stopping at 64 leaves the zero byte at
        // -1, by which base64DecodeInto notices a text that ends inside a group.
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(kAlphabet[i])] = static_cast<signed char>(i);
        return t;
    }();
    return table;
}

int sextet(char c)
{
    // Where char is signed, a byte above 127 would give a negative index without the cast.
    return decodeTable()[static_cast<unsigned char>(c)];
}

// Writes exactly encodedLength(length) characters and no terminator; out must have room for them.
void encodeInto(char *out, const unsigned char *data, std::size_t length)
{
    std::size_t o = 0;
    std::size_t i = 0;
    for (; i + 3 <= length; i += 3) {
        // Three bytes become one 24-bit number, cut into four 6-bit values: "Man" is 0x4D616E,
        // which gives 19, 22, 5, 46 and so "TWFu".
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
        out[o++] = kAlphabet[(v >> 18) & 0x3F];
        out[o++] = kAlphabet[(v >> 12) & 0x3F];
        out[o++] = kAlphabet[(v >> 6) & 0x3F];
        out[o++] = kAlphabet[v & 0x3F];
    }
    const std::size_t rest = length - i;
    // One byte fills two characters, the second padded with four zero bits: "M" gives "TQ==". Two
    // bytes fill three: "Ma" gives "TWE=".
    if (rest == 1) {
        const unsigned v = data[i] << 16;
        out[o++] = kAlphabet[(v >> 18) & 0x3F];
        out[o++] = kAlphabet[(v >> 12) & 0x3F];
        out[o++] = '=';
        out[o++] = '=';
    } else if (rest == 2) {
        const unsigned v = (data[i] << 16) | (data[i + 1] << 8);
        out[o++] = kAlphabet[(v >> 18) & 0x3F];
        out[o++] = kAlphabet[(v >> 12) & 0x3F];
        out[o++] = kAlphabet[(v >> 6) & 0x3F];
        out[o++] = '=';
    }
}

std::size_t encodedLength(std::size_t length)
{
    // Rounds up to whole groups: 16 bytes give 18 / 3 * 4 = 24 characters.
    return (length + 2) / 3 * 4;
}

} // namespace

bool base64Encode(std::string &out, const unsigned char *data, std::size_t length)
{
    std::string text(encodedLength(length), '\0');
    if (length > 0)
        encodeInto(&text[0], data, length);
    // Swapped in only now, so data may point into out itself.
    out.swap(text);
    return true;
}

bool base64Encode(std::string &out, const std::string &in)
{
    return base64Encode(out, reinterpret_cast<const unsigned char *>(in.data()), in.size());
}

bool base64Decode(std::string &out, const std::string &in)
{
    if (in.empty()) {
        out.clear();
        return true;
    }
    if (in.size() < 4 || in.size() % 4 != 0)
        return false;
    // At most two padding characters are taken off. A third stays in the range and fails below, as
    // "=" is not in the alphabet.
    std::size_t used = in.size();
    if (in[used - 1] == '=') {
        --used;
        if (in[used - 1] == '=')
            --used;
    }
    std::string bytes;
    bytes.reserve(used * 3 / 4);
    unsigned buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < used; ++i) {
        const int v = sextet(in[i]);
        if (v < 0)
            return false;
        // Bits already written out stay in the upper part of buffer and are shifted away in time;
        // only the lowest "bits" bits are still to be used.
        buffer = (buffer << 6) | static_cast<unsigned>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    // A last group of a single character carries no whole byte.
    if (used % 4 == 1)
        return false;
    out.swap(bytes);
    return true;
}

int base64EncodeAlloc(const unsigned char *data, std::size_t length, char **result)
{
    const std::size_t textLength = encodedLength(length);
    char *buffer = static_cast<char *>(std::malloc(std::max(length * 4 / 3 + 4, textLength + 1)));
    if (!buffer)
        return -1;
    if (length > 0)
        encodeInto(buffer, data, length);
    buffer[textLength] = '\0';
    *result = buffer;
    return static_cast<int>(textLength);
}

int base64DecodeInto(const char *text, unsigned char *out, std::size_t capacity)
{
    if (!text)
        return -1;
    std::size_t written = 0;
    auto put = [&](unsigned value) {
        if (written >= capacity)
            return false;
        out[written++] = static_cast<unsigned char>(value & 0xFF);
        return true;
    };
    // The characters of a group are checked one after the other, so a terminator inside it ends
    // the call before anything behind it is read.
    for (std::size_t i = 0;; i += 4) {
        if (text[i] == '\0')
            break;
        const int a = sextet(text[i]);
        if (a < 0)
            break;
        const int b = sextet(text[i + 1]);
        if (b < 0)
            return -1;
        if (text[i + 2] == '=') {
            if (text[i + 3] != '=')
                return -1;
            // put keeps the low eight bits, which drops what the shift pushes above them. "TQ=="
            // gives 19 << 2 | 16 >> 4 = 77, the byte "M".
            if (!put((a << 2) | (b >> 4)))
                return -1;
            break;
        }
        const int c = sextet(text[i + 2]);
        if (c < 0)
            return -1;
        if (text[i + 3] == '=') {
            if (!put((a << 2) | (b >> 4)) || !put((b << 4) | (c >> 2)))
                return -1;
            break;
        }
        const int d = sextet(text[i + 3]);
        if (d < 0)
            return -1;
        if (!put((a << 2) | (b >> 4)) || !put((b << 4) | (c >> 2)) || !put((c << 6) | d))
            return -1;
    }
    return static_cast<int>(written);
}

} // namespace CorvexPlugin
