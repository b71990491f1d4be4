#include "BoundedJson.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

namespace {

void setError(std::string *error, std::string text)
{
    if (error)
        *error = std::move(text);
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Past a comment that starts at at (after its '/'), ended where the parser ends it; returns where scanning goes on.
const char *skipComment(const char *at, const char *end)
{
    if (at == end)
        return at;
    if (*at == '/') {
        while (at != end && *at != '\n' && *at != '\r')
            ++at;
        return at;
    }
    if (*at != '*')
        return at;
    for (++at; at != end; ++at) {
        if (*at == '*' && at + 1 != end && at[1] == '/')
            return at + 2;
    }
    return end;
}

// Whether only white space, comments and NULs follow the value that ends at `at`. The parser itself refuses anything
// else after the value, yet takes a NUL for the end of the text, and "/*/" at the very end for a comment: a reply
// padded by its sender may end in NULs, but a document with text after such a NUL is not one whole document.
bool endsAfterValue(const char *at, const char *end)
{
    while (at != end && (isSpace(*at) || *at == '\0' || *at == '/')) {
        if (*at != '/') {
            ++at;
            continue;
        }
        const char *const comment = at;
        at = skipComment(at + 1, end);
        if (at == comment + 1)
            return false; // a slash that opens no comment
        const bool block = comment[1] == '*';
        if (block && (at - comment < 4 || at[-2] != '*' || at[-1] != '/'))
            return false; // left open
    }
    return at == end;
}

// Past a UTF-8 byte-order mark at begin. The parser would pass over it too, but count its offsets from after it.
const char *pastByteOrderMark(const char *begin, const char *end)
{
    static const char mark[] = "\xEF\xBB\xBF";
    return end - begin >= 3 && std::equal(mark, mark + 3, begin) ? begin + 3 : begin;
}

// Whether [at, end) is well-formed UTF-8: shortest forms only, no surrogates, nothing past U+10FFFF.
bool isUtf8(const char *at, const char *end)
{
    const auto *byte = reinterpret_cast<const unsigned char *>(at);
    const auto *const last = reinterpret_cast<const unsigned char *>(end);
    while (byte != last) {
        const unsigned lead = *byte;
        if (lead < 0x80) {
            ++byte;
            continue;
        }
        int more = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2;
            low = lead == 0xE0 ? 0xA0 : low;
            high = lead == 0xED ? 0x9F : high;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3;
            low = lead == 0xF0 ? 0x90 : low;
            high = lead == 0xF4 ? 0x8F : high;
        } else {
            return false;
        }
        if (last - byte <= more || byte[1] < low || byte[1] > high)
            return false;
        for (int i = 2; i <= more; ++i) {
            if ((byte[i] & 0xC0) != 0x80)
                return false;
        }
        byte += more + 1;
    }
    return true;
}

// The code unit of the four hex digits at `at`, or -1.
int hexUnit(const char *at)
{
    int unit = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = at[i];
        const int digit = c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f'             ? c - 'a' + 10
            : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                               : -1;
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// Whether every high surrogate escape in [at, end) is followed by a low one. The parser joins a high one with
// whatever escape follows it ("\ud800\u0041" reads as U+10041), and the writer gives back the character made.
bool surrogatesPaired(const char *at, const char *end)
{
    while ((at = static_cast<const char *>(std::memchr(at, '\\', size_t(end - at))))) {
        const int unit = end - at >= 6 && at[1] == 'u' ? hexUnit(at + 2) : -1;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            const int low = end - at >= 12 && at[6] == '\\' && at[7] == 'u' ? hexUnit(at + 8) : -1;
            if (low < 0xDC00 || low > 0xDFFF)
                return false;
        }
        at = end - at > 2 ? at + 2 : end; // past the escaped character: "\\u" escapes no code unit
    }
    return true;
}

// Whether the writer gives `value` back as it was read from `text`: every text in UTF-8, and every number that
// was written as an integer held as one (the parser reads one outside 64 bits as a double).
bool writtenBackAsRead(const Json::Value &value, const char *text)
{
    const char *begin = nullptr;
    const char *end = nullptr;
    switch (value.type()) {
    case Json::stringValue:
        return !value.getString(&begin, &end) || isUtf8(begin, end);
    case Json::intValue:
    case Json::uintValue: // "-" alone reads as 0
        begin = text + value.getOffsetStart();
        end = text + value.getOffsetLimit();
        return std::find_if(begin, end, [](char c) { return c >= '0' && c <= '9'; }) != end;
    case Json::realValue:
        begin = text + value.getOffsetStart();
        end = text + value.getOffsetLimit();
        return std::find_if(begin, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) != end;
    case Json::arrayValue:
    case Json::objectValue:
        for (auto member = value.begin(); member != value.end(); ++member) {
            begin = member.memberName(&end);
            if ((begin && !isUtf8(begin, end)) || !writtenBackAsRead(*member, text))
                return false;
        }
        return true;
    default:
        return true;
    }
}

} // namespace

int BoundedJson::depth(const char *begin, const char *end, int limit, bool firstValueOnly)
{
    int level = 0;
    int deepest = 0;
    bool inString = false;
    for (const char *at = begin; at != end; ++at) {
        const char c = *at;
        if (inString) {
            if (c == '\\' && at + 1 != end)
                ++at;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '/':
            at = skipComment(at + 1, end) - 1;
            break;
        case '{':
        case '[':
            ++level;
            if (level > deepest)
                deepest = level;
            if (deepest > limit)
                return deepest;
            break;
        case '}':
        case ']':
            level = level > 0 ? level - 1 : 0;
            if (firstValueOnly && level == 0 && deepest > 0)
                return deepest;
            break;
        default:
            break;
        }
    }
    return deepest;
}

bool BoundedJson::parse(const char *begin, const char *end, Json::Value &root, std::string *error, const Limits &limits)
{
    root = Json::Value();
    const size_t size = size_t(end - begin);
    if (size > limits.maxBytes) {
        setError(error, "larger than " + std::to_string(limits.maxBytes) + " bytes");
        return false;
    }
    if (depth(begin, end, limits.maxDepth, !limits.wholeDocument) > limits.maxDepth) {
        setError(error, "nested deeper than " + std::to_string(limits.maxDepth) + " levels");
        return false;
    }
    Json::CharReaderBuilder builder;
    builder["collectComments"] = limits.collectComments;
    // The parser's own limit stays a backstop for anything the count above missed.
    builder["stackLimit"] = limits.maxDepth + 2;
    // A second document, or an error page after the first, would otherwise be dropped unseen.
    builder["failIfExtra"] = limits.wholeDocument;
    builder["rejectDupKeys"] = limits.exact;
    builder["skipBom"] = false;
    const char *const document = pastByteOrderMark(begin, end);
    std::string reason;
    try {
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        if (reader->parse(document, end, &root, &reason)) {
            if (limits.wholeDocument && !endsAfterValue(document + root.getOffsetLimit(), end))
                reason = "text after the document";
            else if (limits.exact && (!writtenBackAsRead(root, document) || !surrogatesPaired(document, end)))
                reason = "a text that is not UTF-8 or an integer outside 64 bits";
            else
                return true;
        }
    } catch (const Json::Exception &exception) {
        reason = exception.what();
    } catch (const std::bad_alloc &) {
        reason = "out of memory";
    }
    root = Json::Value();
    setError(error, reason.empty() ? std::string("not JSON") : reason);
    return false;
}

bool BoundedJson::parse(const std::string &text, Json::Value &root, std::string *error, const Limits &limits)
{
    return parse(text.data(), text.data() + text.size(), root, error, limits);
}

bool BoundedJson::parse(const char *begin, const char *end, Json::Value &root, std::string *error)
{
    return parse(begin, end, root, error, Limits());
}

bool BoundedJson::parse(const std::string &text, Json::Value &root, std::string *error)
{
    return parse(text.data(), text.data() + text.size(), root, error, Limits());
}
