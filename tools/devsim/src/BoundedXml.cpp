#include "BoundedXml.h"

#include <boost/property_tree/xml_parser.hpp>

#include <sstream>

namespace devsim {
namespace BoundedXml {

namespace {

// Where the markup that opens at from ends: after the closing text, or the end of the text.
size_t skipPast(const std::string &text, size_t from, const char *closing)
{
    const size_t at = text.find(closing, from);
    return at == std::string::npos ? text.size() : at + std::char_traits<char>::length(closing);
}

// The end of a start or end tag that opens at from, with quoted attribute values skipped.
size_t tagEnd(const std::string &text, size_t from)
{
    char quote = 0;
    for (size_t at = from; at < text.size(); ++at) {
        const char c = text[at];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return at;
        }
    }
    return text.size();
}

} // namespace

int depth(const std::string &text, int limit)
{
    int level = 0;
    int deepest = 0;
    size_t at = text.find('<');
    while (at != std::string::npos && at < text.size()) {
        if (text.compare(at, 4, "<!--") == 0) {
            at = skipPast(text, at + 4, "-->");
        } else if (text.compare(at, 9, "<![CDATA[") == 0) {
            at = skipPast(text, at + 9, "]]>");
        } else if (text.compare(at, 2, "<?") == 0) {
            at = skipPast(text, at + 2, "?>");
        } else if (text.compare(at, 2, "<!") == 0) {
            at = tagEnd(text, at + 2) + 1;
        } else if (text.compare(at, 2, "</") == 0) {
            level = level > 0 ? level - 1 : 0;
            at = tagEnd(text, at + 2) + 1;
        } else {
            const size_t end = tagEnd(text, at + 1);
            if (end >= text.size() || text[end - 1] != '/') {
                ++level;
                if (level > deepest)
                    deepest = level;
                if (deepest > limit)
                    return deepest;
            }
            at = end + 1;
        }
        at = at < text.size() ? text.find('<', at) : std::string::npos;
    }
    return deepest;
}

bool read(const std::string &body, boost::property_tree::ptree &tree, int flags)
{
    if (depth(body, kMaxDepth) > kMaxDepth)
        return false;
    try {
        std::istringstream stream(body);
        boost::property_tree::read_xml(stream, tree, flags);
        return true;
    } catch (const boost::property_tree::ptree_error &) {
        return false;
    }
}

} // namespace BoundedXml
} // namespace devsim
