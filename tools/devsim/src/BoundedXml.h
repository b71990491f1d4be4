#ifndef DEVSIM_BOUNDED_XML_H
#define DEVSIM_BOUNDED_XML_H

// XML request bodies read into a property tree. The tree's parser recurses once per element and a body nested a
// few ten thousand deep overflows the stack, so the nesting is counted first and a deeper body is refused. A tree
// also costs about a hundred times its text, so a body is held to the size bound of JSON bodies.

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace devsim {
namespace BoundedXml {

constexpr int kMaxDepth = 64;
// The longest body read, XML or JSON (4 MiB).
extern const size_t kMaxBytes;

// How deep elements nest as the parser reads the text; counting stops once past limit. The count follows the
// parser's own reading (a quote opens a value only after '=' in a tag, a name may hold quotes and '<', a DOCTYPE
// ends at the first '>' outside brackets) and an empty element counts as one level, so it never comes out lower
// than the parser nests. Where the parser would stop with an error (markup or an element that never ends, a tag
// it cannot read) the count is past limit: such a body is refused either way, and the count need not follow
// the parser any further.
int depth(const std::string &text, int limit);
// Parses body into tree with the parser's flags; false when it is longer than kMaxBytes, nested too deep or not
// well-formed.
bool read(const std::string &body, boost::property_tree::ptree &tree, int flags = 0);

} // namespace BoundedXml
} // namespace devsim

#endif
