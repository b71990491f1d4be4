/*
 * Turns the text of a request into values: percent escapes into bytes, a query into a map from
 * name to value, digits into a range-checked integer. Names stay as written while values are
 * decoded, and the "&" that joins a repeated name's values is a character the number reader
 * refuses.
 */
#include "QueryString.h"

#include <cctype>
#include <string>

namespace devsim {

std::string decodePercent(const std::string &text, bool plusAsBlank)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // Both digits are checked first because stoi throws on text without any; an escape that is
        // cut short or malformed, such as "%4" or "%zz", stays as written.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' && plusAsBlank ? ' ' : text[i];
        }
    }
    return out;
}

Query parseQuery(const std::string &query)
{
    Query values;
    size_t start = 0;
    while (start < query.size() && values.size() < 32) {
        size_t end = query.find('&', start);
        if (end == std::string::npos)
            end = query.size();
        const std::string pair = query.substr(start, end - start);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos) {
            std::string value = decodePercent(pair.substr(eq + 1));
            const auto [known, added] = values.emplace(pair.substr(0, eq), value);
            // A name given twice names no one value: its copies joined, so that no number reads from them.
            if (!added)
                known->second += "&" + value;
        }
        start = end + 1;
    }
    return values;
}

std::optional<long long> readNumber(std::string_view text, long long low, long long high)
{
    const bool negative = low < 0 && !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty() || (text.front() == '0' && (text.size() > 1 || negative)))
        return std::nullopt;
    // The largest magnitude allowed: with low = -128 the unsigned negation gives 128.
    const unsigned long long most = negative ? 0ull - static_cast<unsigned long long>(low)
                                             : static_cast<unsigned long long>(high < 0 ? 0 : high);
    unsigned long long value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Tested before multiplying, so value cannot overflow: with most 65535 and value 6553,
        // digit 5 passes (65530 / 10 = 6553) and digit 6 is refused (65529 / 10 = 6552).
        if (digit > most || value > (most - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    // A negative value is at least 1, since "-0" was refused above; negating value - 1 reaches the
    // lowest long long without overflow.
    const long long number = negative ? -static_cast<long long>(value - 1) - 1 : static_cast<long long>(value);
    if (number < low || number > high)
        return std::nullopt;
    return number;
}

} // namespace devsim
