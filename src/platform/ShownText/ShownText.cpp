/*
 * Turns bytes into printable ASCII, working from left to right. shownText decides by the byte at
 * hand: plain characters are copied, and bytes from 0x80 up are offered to utf8Character, which
 * answers with a code point and its length, or with 0. After a 0 a single byte is escaped and the
 * next one is tried afresh, so bad input is neither dropped nor merged.
 */
#include "ShownText.h"

#include <cstdio>

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xc0) == 0x80;
}

// The code point of the UTF-8 character at `at` and its length; 0 when the bytes there are no character of valid
// UTF-8 (overlong, a surrogate, past U+10FFFF, cut short).
size_t utf8Character(const std::string &bytes, size_t at, char32_t &point)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    char32_t minimum = 0;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        point = lead & 0x1f;
        minimum = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        point = lead & 0x0f;
        minimum = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        point = lead & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
        point = (point << 6) | (byte(i) & 0x3f);
    }
    // E0 80 80 decodes to 0, below the minimum 0x800, and is refused.
    if (point < minimum || point > 0x10ffff || (point >= 0xd800 && point <= 0xdfff))
        return 0;
    return length;
}

void appendEscape(std::string &shown, const char *form, unsigned long value)
{
    char text[16];
    std::snprintf(text, sizeof(text), form, value);
    shown += text;
}

} // namespace

std::string shownText(const std::string &bytes)
{
    std::string shown;
    shown.reserve(bytes.size());
    const size_t size = bytes.size();
    for (size_t at = 0; at < size;) {
        const auto byte = static_cast<unsigned char>(bytes[at]);
        // A text of one space is both ends at once, so it becomes \x20.
        const bool edge = at == 0 || at + 1 == size;
        char32_t point = 0;
        if (byte > 0x20 && byte < 0x7f && byte != '\\') {
            shown += static_cast<char>(byte);
            ++at;
        } else if (byte == '\\') {
            shown += "\\\\";
            ++at;
        } else if (byte == ' ' && !edge) {
            shown += ' ';
            ++at;
        } else if (const size_t length = byte >= 0x80 ? utf8Character(bytes, at, point) : 0) {
            appendEscape(shown, point > 0xffff ? "\\U%08lX" : "\\u%04lX", point);
            at += length;
        } else {
            appendEscape(shown, "\\x%02lX", byte);
            ++at;
        }
    }
    return shown;
}
