#include "BoundedXml.h"

#include <BoundedJson.h>

#include <boost/property_tree/xml_parser.hpp>

#include <algorithm>
#include <cstring>
#include <limits>
#include <sstream>

namespace devsim {
namespace BoundedXml {

const size_t kMaxBytes = BoundedJson::kMaxBytes;

namespace {

// The text as the parser reads it: a C string, so it ends at the first NUL.
struct Cursor {
    const char *text;
    size_t size;
    size_t at;

    char peek(size_t ahead = 0) const { return at + ahead < size ? text[at + ahead] : '\0'; }
    bool startsWith(size_t ahead, const char *word) const
    {
        for (size_t i = 0; word[i]; ++i) {
            if (peek(ahead + i) != word[i])
                return false;
        }
        return true;
    }
    // Moves past the next closing text; false when there is none.
    bool skipPast(const char *closing)
    {
        const size_t length = std::strlen(closing);
        const char *end = text + size;
        const char *found = std::search(text + std::min(at, size), end, closing, closing + length);
        if (found == end)
            return false;
        at = size_t(found - text) + length;
        return true;
    }
};

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The parser's element names run to a space, '/', '>', '?' or the end: quotes and '<' belong to the name.
bool isNameChar(char c)
{
    return c != '\0' && !isSpace(c) && c != '/' && c != '>' && c != '?';
}

bool isAttributeNameChar(char c)
{
    return c != '\0' && !isSpace(c) && !std::strchr("/<>=?!", c);
}

void skipWhile(Cursor &cursor, bool (*test)(char))
{
    while (test(cursor.peek()))
        ++cursor.at;
}

// A DOCTYPE runs to the first '>' outside brackets; quotes mean nothing to the parser there.
bool skipDoctype(Cursor &cursor)
{
    for (int brackets = 0;; ++cursor.at) {
        const char c = cursor.peek();
        if (c == '\0')
            return false;
        if (c == '[')
            ++brackets;
        else if (c == ']' && brackets > 0)
            --brackets;
        else if (c == '>' && brackets == 0)
            break;
    }
    ++cursor.at;
    return true;
}

// Markup that opens with "<!", the cursor on the '!'.
bool skipDeclaration(Cursor &cursor)
{
    if (cursor.startsWith(1, "--")) {
        cursor.at += 3;
        return cursor.skipPast("-->");
    }
    if (cursor.startsWith(1, "[CDATA[")) {
        cursor.at += 8;
        return cursor.skipPast("]]>");
    }
    if (cursor.startsWith(1, "DOCTYPE") && isSpace(cursor.peek(8))) {
        cursor.at += 9;
        return skipDoctype(cursor);
    }
    ++cursor.at;
    return cursor.skipPast(">");
}

enum class StartTag { Open, Empty, Broken };

// A start tag, the cursor after its '<'. A quote opens a value only after a name and '='.
StartTag readStartTag(Cursor &cursor)
{
    const size_t name = cursor.at;
    skipWhile(cursor, isNameChar);
    if (cursor.at == name)
        return StartTag::Broken;
    skipWhile(cursor, isSpace);
    while (isAttributeNameChar(cursor.peek())) {
        skipWhile(cursor, isAttributeNameChar);
        skipWhile(cursor, isSpace);
        if (cursor.peek() != '=')
            return StartTag::Broken;
        ++cursor.at;
        skipWhile(cursor, isSpace);
        const char quote[] = {cursor.peek(), '\0'};
        if (quote[0] != '"' && quote[0] != '\'')
            return StartTag::Broken;
        ++cursor.at;
        if (!cursor.skipPast(quote))
            return StartTag::Broken;
        skipWhile(cursor, isSpace);
    }
    if (cursor.peek() == '>') {
        ++cursor.at;
        return StartTag::Open;
    }
    if (cursor.startsWith(0, "/>")) {
        cursor.at += 2;
        return StartTag::Empty;
    }
    return StartTag::Broken;
}

// An end tag, the cursor after its "</": any name closes the open element.
bool readEndTag(Cursor &cursor)
{
    skipWhile(cursor, isNameChar);
    skipWhile(cursor, isSpace);
    if (cursor.peek() != '>')
        return false;
    ++cursor.at;
    return true;
}

} // namespace

int depth(const std::string &text, int limit)
{
    const int refused = limit < std::numeric_limits<int>::max() ? limit + 1 : limit;
    Cursor cursor{text.data(), std::min(text.size(), text.find('\0')), 0};
    int level = 0;
    int deepest = 0;
    for (;;) {
        // Text between markup: the parser's text runs to the next '<'; text outside the root element is its
        // error, which only makes this count go on longer.
        if (!cursor.skipPast("<"))
            return level == 0 ? deepest : refused;
        bool read = true;
        if (cursor.peek() == '/') {
            ++cursor.at;
            read = level > 0 && readEndTag(cursor);
            --level;
        } else if (cursor.peek() == '?') {
            ++cursor.at;
            read = cursor.skipPast("?>");
        } else if (cursor.peek() == '!') {
            read = skipDeclaration(cursor);
        } else {
            const StartTag tag = readStartTag(cursor);
            read = tag != StartTag::Broken;
            deepest = std::max(deepest, level + 1);
            level += tag == StartTag::Open ? 1 : 0;
            if (deepest > limit)
                return deepest;
        }
        if (!read)
            return refused;
    }
}

bool read(const std::string &body, boost::property_tree::ptree &tree, int flags)
{
    if (body.size() > kMaxBytes || depth(body, kMaxDepth) > kMaxDepth)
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
