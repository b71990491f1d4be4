#include "QueryString.h"

#include <cctype>
#include <string>

namespace devsim {

std::string decodePercent(const std::string &text, bool plusAsBlank)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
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
        if (eq != std::string::npos)
            values[pair.substr(0, eq)] = decodePercent(pair.substr(eq + 1));
        start = end + 1;
    }
    return values;
}

} // namespace devsim
