#ifndef DEVSIM_BOUNDED_XML_H
#define DEVSIM_BOUNDED_XML_H

// XML request bodies read into a property tree. The tree's parser recurses once per element and a body nested a
// few ten thousand deep overflows the stack, so the nesting is counted first and a deeper body is refused.

#include <boost/property_tree/ptree.hpp>

#include <string>

namespace devsim {
namespace BoundedXml {

constexpr int kMaxDepth = 64;

// How deep elements nest (comments, declarations and CDATA skipped); counting stops once past limit.
int depth(const std::string &text, int limit);
// Parses body into tree with the parser's flags; false when it is nested too deep or not well-formed.
bool read(const std::string &body, boost::property_tree::ptree &tree, int flags = 0);

} // namespace BoundedXml
} // namespace devsim

#endif
