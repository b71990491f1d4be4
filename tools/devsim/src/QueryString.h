#ifndef DEVSIM_QUERY_STRING_H
#define DEVSIM_QUERY_STRING_H

#include <map>
#include <string>

namespace devsim {

using Query = std::map<std::string, std::string>;

// Percent escapes decoded; "+" becomes a blank when plusAsBlank (query values), stays itself in paths.
std::string decodePercent(const std::string &text, bool plusAsBlank = true);

// The name=value pairs of a query (the text after "?"), values percent-decoded; at most 32 pairs are read.
Query parseQuery(const std::string &query);

} // namespace devsim

#endif
