#include "BoundedJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <regex>
#include <string_view>
#include <vector>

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

// Past the string whose quote is at `at`: after its closing quote, or end when it is left open.
const char *pastString(const char *at, const char *end)
{
    for (++at; at != end; ++at) {
        if (*at == '\\' && at + 1 != end)
            ++at;
        else if (*at == '"')
            return at + 1;
    }
    return end;
}

// Whether every high surrogate escape in the string [at, end) is followed by a low one. The parser joins a high
// one with whatever escape follows it ("\ud800\u0041" reads as U+10041), and the writer gives back the character
// made.
bool stringSurrogatesPaired(const char *at, const char *end)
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

// The same for every string in [at, end); comments are kept as they are written, whatever they hold.
bool surrogatesPaired(const char *at, const char *end)
{
    while (at != end) {
        if (*at == '"') {
            const char *const close = pastString(at, end);
            if (!stringSurrogatesPaired(at + 1, close))
                return false;
            at = close;
        } else {
            at = *at == '/' ? skipComment(at + 1, end) : at + 1;
        }
    }
    return true;
}

// The first control character (U+0000 to U+001F) a string in [at, end) holds unescaped, or -1. The parser takes one,
// yet JSON allows none, and the writer gives it back escaped: not as the device wrote it.
int rawControl(const char *at, const char *end)
{
    while (at != end) {
        if (*at == '"') {
            const char *const close = pastString(at, end);
            const char *const control = std::find_if(at + 1, close, [](char c) { return (unsigned char)c < 0x20; });
            if (control != close)
                return (unsigned char)*control;
            at = close;
        } else {
            at = *at == '/' ? skipComment(at + 1, end) : at + 1;
        }
    }
    return -1;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isNumberCharacter(char c)
{
    return isDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
}

// Whether the writer gives every text and name of `value` back as it was read: in UTF-8; and whether every number
// of it is one, with a digit in `document`, the text it was read from (the parser reads "-" alone as 0). A number
// needs no other check, as `write` gives each one back as its text there. Otherwise `refused` names the first value
// that is not.
bool writtenAsRead(const Json::Value &value, const char *document, std::string &refused)
{
    const char *begin = nullptr;
    const char *end = nullptr;
    switch (value.type()) {
    case Json::stringValue:
        if (value.getString(&begin, &end) && !isUtf8(begin, end))
            refused = "a text that is not UTF-8";
        return refused.empty();
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
        begin = document + value.getOffsetStart();
        end = document + value.getOffsetLimit();
        if (std::none_of(begin, end, isDigit))
            refused = "a number without digits";
        return refused.empty();
    case Json::arrayValue:
    case Json::objectValue:
        for (auto member = value.begin(); member != value.end(); ++member) {
            begin = member.memberName(&end);
            if (begin && !isUtf8(begin, end))
                refused = "a name that is not UTF-8";
            if (!refused.empty() || !writtenAsRead(*member, document, refused))
                return false;
        }
        return true;
    default:
        return true;
    }
}

// Whether `write` gives back the document [document, end) that was read as `root` as it was read; otherwise
// `refused` says why.
bool writtenBackAsRead(const Json::Value &root, const char *document, const char *end, std::string &refused)
{
    if (!writtenAsRead(root, document, refused))
        return false;
    if (!surrogatesPaired(document, end)) {
        refused = "half a surrogate pair";
        return false;
    }
    const int control = rawControl(document, end);
    if (control < 0)
        return true;
    char code[8];
    std::snprintf(code, sizeof code, "U+%04X", unsigned(control));
    refused = std::string("a text holding ") + code + " unescaped, which JSON does not allow";
    return false;
}

// Whether every number of `value` has a digit in `document`, the text it was read from: one without ("-", which the
// parser reads as 0) no JSON reader takes.
bool digitsInEveryNumber(const Json::Value &value, const char *document)
{
    switch (value.type()) {
    case Json::intValue:
    case Json::uintValue:
    case Json::realValue:
        return std::any_of(document + value.getOffsetStart(), document + value.getOffsetLimit(), isDigit);
    case Json::arrayValue:
    case Json::objectValue:
        for (const Json::Value &member : value) {
            if (!digitsInEveryNumber(member, document))
                return false;
        }
        return true;
    default:
        return true;
    }
}

// The numbers of `value` in the order the writer writes them: members in name order (the order getMemberNames
// gives, the object's own), items by index. NaN is left out: the writer spells it null.
void collectNumbers(const Json::Value &value, std::vector<const Json::Value *> &numbers)
{
    switch (value.type()) {
    case Json::intValue:
    case Json::uintValue:
        numbers.push_back(&value);
        break;
    case Json::realValue:
        if (!std::isnan(value.asDouble()))
            numbers.push_back(&value);
        break;
    case Json::arrayValue:
    case Json::objectValue:
        for (const Json::Value &member : value)
            collectNumbers(member, numbers);
        break;
    default:
        break;
    }
}

// Whether two numbers of one type hold the same value; reals by their sign too, so -0.0 is not 0.0.
bool sameNumber(const Json::Value &a, const Json::Value &b)
{
    switch (a.type()) {
    case Json::intValue:
        return a.asLargestInt() == b.asLargestInt();
    case Json::uintValue:
        return a.asLargestUInt() == b.asLargestUInt();
    default:
        return a.asDouble() == b.asDouble() && std::signbit(a.asDouble()) == std::signbit(b.asDouble());
    }
}

// The text a document was read from, and whether a number still holds what was read at its place there.
class Source
{
public:
    Source(const char *begin, const char *end)
        : m_begin(pastByteOrderMark(begin, end))
        , m_end(end)
    {
        Json::CharReaderBuilder builder;
        builder["failIfExtra"] = true;
        m_reader.reset(builder.newCharReader());
    }

    // The text at `value`'s place when that is one number that reads as `value` again; else empty. A value a task
    // set has no place; one copied from another document, or given another value in place, may have a place that
    // holds something else.
    std::string_view keptNumber(const Json::Value &value) const
    {
        const ptrdiff_t start = value.getOffsetStart();
        const ptrdiff_t limit = value.getOffsetLimit();
        if (start < 0 || limit <= start || limit > m_end - m_begin)
            return std::string_view();
        const char *const begin = m_begin + start;
        const char *const end = m_begin + limit;
        // One number token, as the parser reads it ("+1" too), and nothing else.
        if (!std::all_of(begin, end, isNumberCharacter))
            return std::string_view();
        Json::Value again;
        if (!m_reader->parse(begin, end, &again, nullptr) || again.type() != value.type() || !sameNumber(again, value))
            return std::string_view();
        return std::string_view(begin, size_t(end - begin));
    }

private:
    const char *const m_begin;
    const char *const m_end;
    std::unique_ptr<Json::CharReader> m_reader;
};

// The shortest text that reads as `value` again, a real still: "0.1" where the writer's own form is
// "0.10000000000000001", "100.0" for 1e2. Empty for infinity and NaN.
std::string shortestReal(double value)
{
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    std::string shortest(text, written.ptr);
    if (shortest.find_first_not_of("-0123456789.e+") != std::string::npos)
        return std::string();
    if (shortest.find_first_of(".e") == std::string::npos)
        shortest += ".0";
    return shortest;
}

// The number [at, end) as the writer wrote it, a real in its shortest form. The writer's reals hold a point or an
// exponent ("1e+9999" for infinity, kept), its integers neither.
void appendNumber(std::string &text, const char *at, const char *end)
{
    double value = 0;
    const bool real = std::any_of(at, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
    const std::from_chars_result read = real ? std::from_chars(at, end, value) : std::from_chars_result{};
    const std::string shortest = real && read.ec == std::errc() && read.ptr == end ? shortestReal(value)
                                                                                   : std::string();
    if (shortest.empty())
        text.append(at, end);
    else
        text += shortest;
}

// The writer's text with each number that still holds what was read given back as its text in `source`, and each
// other one as the writer wrote it, a real in its shortest form. Outside strings and comments the writer puts
// numbers, the literals and punctuation; its numbers come in the order of `numbers`.
std::string withNumbers(const std::string &written, const std::vector<const Json::Value *> &numbers,
                        const Source &source)
{
    std::string text;
    text.reserve(written.size());
    size_t number = 0;
    const char *at = written.data();
    const char *const end = at + written.size();
    while (at != end) {
        const char *next = at + 1;
        if (*at == '"') {
            next = pastString(at, end);
        } else if (*at == '/') {
            next = skipComment(at + 1, end);
        } else if (*at == '-' || isDigit(*at)) {
            next = std::find_if_not(next, end, isNumberCharacter);
            const std::string_view kept = number < numbers.size() ? source.keptNumber(*numbers[number])
                                                                  : std::string_view();
            ++number;
            if (kept.empty())
                appendNumber(text, at, next);
            else
                text += kept;
            at = next;
            continue;
        }
        text.append(at, next);
        at = next;
    }
    return text;
}

// The parser's errors ("* Line 1, Column 9\n  Duplicate key: 'on'\n" each, maybe with "See Line 1, Column 3 for
// detail.\n") on one line: "Line 1, Column 9: Duplicate key: 'on'", errors apart by "; ". Only a duplicate key
// quotes the document, and no later message ends in a quote: its name runs to the last quote before a line end and
// keeps the line breaks it holds, for the caller to show escaped as any other text of the device.
std::string oneLineErrors(const std::string &errors)
{
    static const std::regex location(R"(\* (Line \d+, Column \d+)\n  )");
    static const std::regex detail(R"(See (Line \d+, Column \d+) for detail\.\n)");
    static const std::string duplicate = "Duplicate key: '";
    std::string text;
    size_t at = 0;
    while (at < errors.size()) {
        std::smatch match;
        const auto from = errors.begin() + std::ptrdiff_t(at);
        if (std::regex_search(from, errors.end(), match, location, std::regex_constants::match_continuous)) {
            text += (text.empty() ? "" : "; ") + match[1].str() + ": ";
            at += size_t(match.length(0));
            const size_t quoted = errors.compare(at, duplicate.size(), duplicate) == 0 ? errors.rfind("'\n")
                                                                                       : std::string::npos;
            size_t end = quoted != std::string::npos && quoted >= at + duplicate.size() ? quoted + 1
                                                                                        : errors.find('\n', at);
            end = std::min(end, errors.size());
            text.append(errors, at, end - at);
            at = end + 1;
        } else if (std::regex_search(from, errors.end(), match, detail, std::regex_constants::match_continuous)) {
            text += " (see " + match[1].str() + ")";
            at += size_t(match.length(0));
        } else {
            text.append(errors, at, std::string::npos); // not the parser's layout: as it is
            break;
        }
    }
    return text;
}

} // namespace

std::string BoundedJson::write(const Json::Value &root, const std::string &indentation, const char *sourceBegin,
                               const char *sourceEnd)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    std::vector<const Json::Value *> numbers;
    collectNumbers(root, numbers);
    return withNumbers(Json::writeString(builder, root), numbers, Source(sourceBegin, sourceEnd));
}

int BoundedJson::depth(const char *begin, const char *end, int limit, bool firstValueOnly)
{
    int level = 0;
    int deepest = 0;
    for (const char *at = begin; at != end; ++at) {
        switch (*at) {
        case '"':
            at = pastString(at, end) - 1;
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

bool BoundedJson::parse(const char *begin, const char *end, Json::Value &root, std::string *error, const Limits &limits,
                        bool *notWrittenBack)
{
    root = Json::Value();
    if (notWrittenBack)
        *notWrittenBack = false;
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
    bool readsAsJson = false;
    try {
        const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
        const bool parsed = reader->parse(document, end, &root, &reason);
        reason = oneLineErrors(reason);
        if (parsed) {
            if (limits.wholeDocument && !endsAfterValue(document + root.getOffsetLimit(), end)) {
                reason = "text after the document";
            } else if (!limits.exact || writtenBackAsRead(root, document, end, reason)) {
                return true;
            } else {
                readsAsJson = digitsInEveryNumber(root, document);
            }
        } else if (limits.exact && notWrittenBack) {
            // A key twice is refused by the parser itself: without that check the text may read.
            builder["rejectDupKeys"] = false;
            const std::unique_ptr<Json::CharReader> loose(builder.newCharReader());
            Json::Value read;
            readsAsJson = loose->parse(document, end, &read, nullptr)
                && (!limits.wholeDocument || endsAfterValue(document + read.getOffsetLimit(), end))
                && digitsInEveryNumber(read, document);
        }
    } catch (const Json::Exception &exception) {
        reason = exception.what();
    } catch (const std::bad_alloc &) {
        reason = "out of memory";
    }
    root = Json::Value();
    if (notWrittenBack)
        *notWrittenBack = readsAsJson;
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
