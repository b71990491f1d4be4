#ifndef DEVSIM_QUERY_STRING_H
#define DEVSIM_QUERY_STRING_H

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace devsim {

using Query = std::map<std::string, std::string>;

// Percent escapes decoded; "+" becomes a blank when plusAsBlank (query values), stays itself in paths.
std::string decodePercent(const std::string &text, bool plusAsBlank = true);

// The name=value pairs of a query (the text after "?"), values percent-decoded; at most 32 pairs are read. A name
// given more than once holds its values joined by "&" (a single value holds one only percent-encoded), which no
// number reads as: a parameter named twice is refused instead of read as one of its copies.
Query parseQuery(const std::string &query);

// The highest channel number a request may name.
constexpr long long kMaxChannel = 65535;

// Every number a request's path, query or header carries (and a number the fleet file writes as text) is read
// here, so that it has one spelling: decimal digits without sign, blank or leading zero ("0" itself aside), with "-"
// before them only where low is negative; nothing for any other text or a value outside low..high. So a path that
// names a number names one resource, and a text that names none is refused instead of read as its first digits.
std::optional<long long> readNumber(std::string_view text, long long low, long long high);

} // namespace devsim

#endif
