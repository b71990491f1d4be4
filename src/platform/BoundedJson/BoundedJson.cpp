#include "BoundedJson.h"

#include <algorithm>
#include <charconv>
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

// A decimal number as 0.digits times ten to the power of exponent, its digits without leading or trailing zeros
// (none for zero), so that two texts of the same number compare equal.
struct Decimal
{
    bool negative = false;
    std::string digits;
    long long exponent = 0;

    bool operator==(const Decimal &other) const
    {
        return negative == other.negative && digits == other.digits && (digits.empty() || exponent == other.exponent);
    }
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The number [at, end) denotes, in the forms the parser and the shortest writer give: a sign, digits with a point
// among them, an exponent. False for anything else ("inf", "1e").
bool readDecimal(const char *at, const char *end, Decimal &number)
{
    number = Decimal();
    number.negative = at != end && *at == '-';
    at += number.negative ? 1 : 0;
    long long point = -1;
    long long leadingZeros = 0;
    size_t trailingZeros = 0;
    for (; at != end && (isDigit(*at) || (*at == '.' && point < 0)); ++at) {
        if (*at == '.') {
            point = static_cast<long long>(number.digits.size()) + leadingZeros;
        } else if (*at == '0' && number.digits.empty()) {
            ++leadingZeros;
        } else {
            number.digits += *at;
            trailingZeros = *at == '0' ? trailingZeros + 1 : 0;
        }
    }
    const long long written = static_cast<long long>(number.digits.size()) + leadingZeros;
    if (written == 0)
        return false;
    number.digits.resize(number.digits.size() - trailingZeros);
    long long exponent = 0;
    if (at != end && (*at == 'e' || *at == 'E')) {
        ++at;
        const bool negative = at != end && *at == '-';
        at += at != end && (*at == '-' || *at == '+') ? 1 : 0;
        if (at == end)
            return false;
        for (; at != end && isDigit(*at); ++at)
            exponent = std::min(exponent * 10 + (*at - '0'), 1000000000000LL); // past any double either way
        exponent = negative ? -exponent : exponent;
    }
    number.exponent = (point < 0 ? written : point) - leadingZeros + exponent;
    return at == end;
}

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

// A double's exact value has at most 767 significant digits: a spelling with more is no double's value.
constexpr size_t kMostDigits = 800;

// Whether the real [begin, end) is its double correctly rounded: the double written with as many significant digits
// as the spelling has (trailing zeros aside) gives those digits back. So "37.299999999999997" (printf's %.17g),
// "37.3" and a double's exact value written out in full are taken, and written back shortest they reach the device
// as the same number; "9007199254740993.0", "1e-400" or 23 digits of a number are no double's value and are not.
bool spelledAsItsDouble(const char *begin, const char *end, double value)
{
    Decimal read;
    if (!readDecimal(begin, end, read) || read.digits.size() > kMostDigits)
        return false;
    const int precision = std::max(1, static_cast<int>(read.digits.size())) - 1;
    char text[kMostDigits + 16];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific,
                                                       precision);
    Decimal again;
    return written.ec == std::errc() && readDecimal(text, written.ptr, again) && read == again;
}

// A spelling as a reason names it, cut where it is long.
std::string quoted(const char *begin, const char *end)
{
    const size_t length = static_cast<size_t>(end - begin);
    return length <= 40 ? std::string(begin, end) : std::string(begin, begin + 37) + "...";
}

// Whether the writer gives `value` back as it was read from `text`: every text in UTF-8, every number that was
// written as an integer held as one (the parser reads one outside 64 bits as a double) and every real its double
// correctly rounded. Otherwise `refused` names the first value that is not.
bool writtenBackAsRead(const Json::Value &value, const char *text, std::string &refused)
{
    const char *begin = nullptr;
    const char *end = nullptr;
    switch (value.type()) {
    case Json::stringValue:
        if (value.getString(&begin, &end) && !isUtf8(begin, end))
            refused = "a text that is not UTF-8";
        return refused.empty();
    case Json::intValue:
    case Json::uintValue: // "-" alone reads as 0
        begin = text + value.getOffsetStart();
        end = text + value.getOffsetLimit();
        if (std::find_if(begin, end, [](char c) { return c >= '0' && c <= '9'; }) == end)
            refused = "a number without digits";
        return refused.empty();
    case Json::realValue:
        begin = text + value.getOffsetStart();
        end = text + value.getOffsetLimit();
        if (std::find_if(begin, end, [](char c) { return c == '.' || c == 'e' || c == 'E'; }) == end)
            refused = "the integer " + quoted(begin, end) + ", beyond 64 bits";
        else if (!spelledAsItsDouble(begin, end, value.asDouble()))
            refused = "the real " + quoted(begin, end) + ", which no double holds as written";
        return refused.empty();
    case Json::arrayValue:
    case Json::objectValue:
        for (auto member = value.begin(); member != value.end(); ++member) {
            begin = member.memberName(&end);
            if (begin && !isUtf8(begin, end))
                refused = "a name that is not UTF-8";
            if (!refused.empty() || !writtenBackAsRead(*member, text, refused))
                return false;
        }
        return true;
    default:
        return true;
    }
}

// Whether every value reads back as given (see writtenBackAsRead); otherwise `refused` names the first that does not.
bool exactValues(const Json::Value &root, const char *text, std::string &refused)
{
    refused.clear();
    return writtenBackAsRead(root, text, refused);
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

// The writer's text with each real in its shortest form. Outside strings and comments the writer puts numbers, the
// literals and punctuation.
std::string shortenReals(const std::string &written)
{
    std::string text;
    text.reserve(written.size());
    const char *at = written.data();
    const char *const end = at + written.size();
    while (at != end) {
        const char *next = at + 1;
        if (*at == '"') {
            next = pastString(at, end);
        } else if (*at == '/') {
            next = skipComment(at + 1, end);
        } else if (*at == '-' || isDigit(*at)) {
            next = std::find_if(next, end, [](char c) {
                return !isDigit(c) && c != '.' && c != 'e' && c != 'E' && c != '+' && c != '-';
            });
            appendNumber(text, at, next);
            at = next;
            continue;
        }
        text.append(at, next);
        at = next;
    }
    return text;
}

} // namespace

std::string BoundedJson::write(const Json::Value &root, const std::string &indentation)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = indentation;
    return shortenReals(Json::writeString(builder, root));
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
            else if (!limits.exact || (exactValues(root, document, reason) && surrogatesPaired(document, end)))
                return true;
            else if (reason.empty())
                reason = "half a surrogate pair";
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
