/*
 * Keeps an XML text as one byte string with an index of element records over it, and reads or
 * edits both through a cursor. Parsing scans the text into tokens, and the element pass turns tags
 * into records with offsets, tag lengths and links by position. Position 0 is the document itself,
 * so 0 in a child or sibling link means none. Lookups read names, text and attributes from the
 * string at those offsets. An edit splices the string and then shifts the index without parsing
 * again, so both have to change together.
 */
#include "XmlDocument.h"

#include "BoundedXmlReader.h"

#include <QFile>
#include <QFileInfo>
#include "RegularQFile.h"
#include "SafeFileWriter.h"
#include <QString>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <unordered_map>

namespace CorvexPlugin {

namespace {

// findSibling and moveIndex pass over records that carry this flag.
constexpr int kFlagReleased = 0x20000;
// Kept on the record that its parent's firstChild names; whoever changes firstChild has to move
// the flag too.
constexpr int kFlagFirstChild = 0x80000;
// Tells a start tag without its end tag from a self-closed one: both have an endTagLength of 0,
// but a child is added to them in different ways.
constexpr int kFlagNotEnded = 0x100000;
// Marks the element that was innermost where a fault was met; it passes to the parent when that
// element turns out to have no end tag.
constexpr int kFlagContentFault = 0x200000;
// Set on the position the element pass works under, which is 0 in parse, where isWellFormed looks
// for it.
constexpr int kFlagNotWellFormed = 0x800000;
// Belongs to scanner tokens only; it is not copied into an element record.
constexpr int kTokenSelfClosed = 0x10000;

// Field widths of the element record: tags longer than these make the document malformed.
constexpr int kMaxStartTagLength = (1 << 22) - 1;
// Counts the whole tag: 1023 bytes with the "</" and the ">" included.
constexpr int kMaxEndTagLength = (1 << 10) - 1;
// The bounded reader's depth: deeper elements are malformed. Closing the elements left open, or looking for the
// start tag of a stray end tag, costs up to the depth each, so a deeper limit would let a small text take seconds.
constexpr std::size_t kMaxDepth = BoundedXmlReader::DefaultMaxDepth;
// Constructs nested in a document type declaration, deeper than this, are not followed.
constexpr int kMaxNestedDepth = 64;

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Everything above 0x60 is let in: the lowercase letters, a few signs after them and the bytes of
// multi-byte UTF-8 characters. The cast to unsigned matters because those bytes are negative where
// char is signed.
bool isNameStart(char c)
{
    const unsigned char u = static_cast<unsigned char>(c);
    return (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || u > 0x60;
}

// A tag name of the scanner ends at whitespace, "/" or ">". A zero byte ends it too: names are compared as
// C strings, so a name running past one could never be matched by its end tag.
bool endsTagName(char c)
{
    return isSpace(c) || c == '/' || c == '>' || c == '\0';
}

// An element name for finding ends at these.
bool endsFindName(char c)
{
    return isSpace(c) || c == '<' || c == '>' || c == '=' || c == '\\' || c == '/' || c == '?' || c == '!' || c == '\0';
}

// True when the "/" before a start tag's ">" belongs to an unquoted attribute value (the run it ends
// follows "="), so that it does not make the element empty.
bool slashEndsValue(const char *d, int nameStart, int nameEnd, int slash)
{
    // The slash follows the name directly, as in "<a/>", so there is no attribute it could belong
    // to.
    if (slash == nameEnd)
        return false;
    // After a space or a closing quote the slash stands alone: "<a b="1"/>" is an empty element.
    int k = slash - 1;
    if (isSpace(d[k]) || d[k] == '"' || d[k] == '\'')
        return false;
    // Walks back over the unquoted run and the spaces before it to see what introduced it. In "<a
    // b=x/>" that is "=", so the slash is part of the value; in "<a b/>" the walk ends in the tag
    // name and the element is empty.
    while (k > nameStart && !isSpace(d[k]) && d[k] != '=' && d[k] != '"' && d[k] != '\'')
        --k;
    while (k > nameStart && isSpace(d[k]))
        --k;
    return d[k] == '=';
}

// Fills in the first "%s" and the first "%d" after it. The search for the number starts behind the
// inserted text, so a tag named "%d" is shown as it is and does not take the offset.
std::string format(const char *pattern, const std::string &a, int b)
{
    std::string text(pattern);
    std::size_t searchFrom = 0;
    const std::size_t s = text.find("%s");
    if (s != std::string::npos) {
        text.replace(s, 2, a);
        searchFrom = s + a.size();
    }
    const std::size_t d = text.find("%d", searchFrom);
    if (d != std::string::npos)
        text.replace(d, 2, std::to_string(b));
    return text;
}

// The caller passes values from 1 to 0x10FFFF. The first byte carries the length mark and the top
// bits, each later one six more bits: 0xE9 gives C3 A9, 0x20AC gives E2 82 AC.
void appendUtf8(std::string &out, unsigned long value)
{
    if (value < 0x80) {
        out += static_cast<char>(value);
    } else if (value < 0x800) {
        out += static_cast<char>(0xC0 | (value >> 6));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        out += static_cast<char>(0xE0 | ((value >> 12) & 0x0F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | ((value >> 18) & 0x07));
        out += static_cast<char>(0x80 | ((value >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((value >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (value & 0x3F));
    }
}

// Gives -1 for a character that is not a digit in the base, which is how decode finds the end of a
// number.
int digitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#" is accepted only as the first byte and digits, "-" and "." only after it, so "&#65;" passes
// and "&5;" does not.
bool referenceByte(unsigned char c, bool first)
{
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':' || c >= 0x80)
        return true;
    if (first)
        return c == '#';
    return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// True when text starts with a well-formed reference ("&name;" or "&#...;").
bool startsReference(const char *text)
{
    // The text has to point at the ampersand; the byte after it is then at worst the terminating
    // zero, which referenceByte refuses. Only the characters are checked, so an entity name that
    // decode does not know passes as well.
    const unsigned char *p = reinterpret_cast<const unsigned char *>(text) + 1;
    if (!referenceByte(*p, true))
        return false;
    ++p;
    while (*p && referenceByte(*p, false))
        ++p;
    return *p == ';';
}

} // namespace

// Parsing the still empty text creates record 0, which isWellFormed and addElement read without
// checking that it exists.
XmlDocument::XmlDocument()
{
    parse();
}

// ---- parsing ----

int XmlDocument::newPosition()
{
    // Grows by half, so 8 used places become 13. The resize can move the records: a reference into
    // m_elements taken before this call must not be used after it.
    if (m_nextFree >= static_cast<int>(m_elements.size()))
        m_elements.resize(static_cast<std::size_t>(m_nextFree) + m_nextFree / 2 + 1);
    m_elements[m_nextFree] = ElementRecord();
    return m_nextFree++;
}

// Appends without walking the chain, because the first child's previousSibling names the last
// child instead of 0. With children 5 and 7, adding 9 reads 7 from record 5, links 7 to 9 and
// stores 9 in record 5. An only child names itself. The forward chain still ends with 0.
void XmlDocument::linkLastChild(int parentPosition, int position)
{
    ElementRecord &parent = m_elements[parentPosition];
    ElementRecord &element = m_elements[position];
    element.parent = parentPosition;
    element.nextSibling = 0;
    if (parent.firstChild == 0) {
        parent.firstChild = position;
        element.previousSibling = position;
        element.flags |= kFlagFirstChild;
        return;
    }
    ElementRecord &first = m_elements[parent.firstChild];
    const int last = first.previousSibling;
    m_elements[last].nextSibling = position;
    element.previousSibling = last;
    first.previousSibling = position;
}

// Reduces an element to its start tag and hands its children to its parent. In "<a><b><c></c></a>"
// the missing end tag of b makes c the next sibling of b inside a.
void XmlDocument::closeNotEnded(int position)
{
    ElementRecord &x = m_elements[position];
    x.endTagLength = 0;
    x.length = static_cast<int>(x.startTagLength);
    x.flags |= kFlagNotEnded;
    const int parent = x.parent;
    // The element no longer has content, so the fault found in it is now one of the parent's
    // content.
    if (x.flags & kFlagContentFault) {
        x.flags &= ~kFlagContentFault;
        m_elements[parent].flags |= kFlagContentFault;
    }
    const int first = x.firstChild;
    if (!first)
        return;
    // The content the missing end tag would have enclosed moves one level up, right after x.
    const int last = m_elements[first].previousSibling;
    for (int c = first; c; c = m_elements[c].nextSibling)
        m_elements[c].parent = parent;
    // The lifted children stand behind x from here on, so their first one is no longer anybody's
    // first child.
    m_elements[first].flags &= ~kFlagFirstChild;
    const int oldNext = x.nextSibling;
    x.firstChild = 0;
    x.nextSibling = first;
    m_elements[first].previousSibling = position;
    m_elements[last].nextSibling = oldNext;
    // With no sibling after the lifted run, its last element is the parent's last child, and the
    // first child has to name it for the next append.
    if (oldNext)
        m_elements[oldNext].previousSibling = last;
    else
        m_elements[m_elements[parent].firstChild].previousSibling = last;
}

// Finds the ">" that ends a tag, passing over those inside quotes, or gives -1. A quote of the
// other kind inside a quoted value does not end it.
int XmlDocument::findTagEnd(int from, int end) const
{
    const char *d = m_document.data();
    bool inDouble = false;
    bool inSingle = false;
    for (int i = from; i < end; ++i) {
        const char c = d[i];
        if (c == '"' && !inSingle)
            inDouble = !inDouble;
        else if (c == '\'' && !inDouble)
            inSingle = !inSingle;
        else if (c == '>' && !inDouble && !inSingle)
            return i;
    }
    return -1;
}

// Reads one token from pos and leaves pos behind it. Each token before the end takes at least one
// byte, so callers can loop until EndOfDocument. For a malformed token the name field carries the
// error message, which the element pass shows as it is.
XmlDocument::Token XmlDocument::scanToken(int &pos, int end, int depth) const
{
    const char *d = m_document.data();
    Token t;
    t.start = pos;
    if (pos >= end) {
        t.type = EndOfDocument;
        t.length = 0;
        return t;
    }
    const int start = pos;
    // The token's length and the new pos are set together here, so the next token starts where
    // this one stops.
    auto finish = [&](int type, int afterEnd) {
        t.type = type;
        t.length = afterEnd - start;
        pos = afterEnd;
        return t;
    };
    // With no terminator there is no sure place to resume, so the rest of the range becomes one
    // malformed token and the next call reports the end.
    auto unterminated = [&](const char *what) {
        t.name = format("%s at offset %d unterminated", what, start);
        return finish(Malformed, end);
    };
    auto malformed = [&](const char *what) {
        // A malformed construct ends at the next ">" (outside quotes) or just before the next "<".
        bool inDouble = false;
        bool inSingle = false;
        for (int i = start + 1; i < end; ++i) {
            const char c = d[i];
            if (c == '<') {
                t.name = format("Incorrect %s at offset %d", what, start);
                return finish(Malformed, i);
            }
            if (c == '"' && !inSingle)
                inDouble = !inDouble;
            else if (c == '\'' && !inDouble)
                inSingle = !inSingle;
            else if (c == '>' && !inDouble && !inSingle) {
                t.name = format("Incorrect %s at offset %d", what, start);
                return finish(Malformed, i + 1);
            }
        }
        return unterminated("tag");
    };
    // The first ">" at or after from whose preceding bytes complete the terminator.
    auto findTerminator = [&](int from, const char *tail) {
        const int tailLength = static_cast<int>(std::strlen(tail));
        // Starting behind the tail keeps the terminator from sharing bytes with the opening:
        // "<!-->" does not end a comment, and the shortest one is "<!---->".
        for (int i = from + tailLength; i < end; ++i) {
            if (d[i] == '>' && std::memcmp(d + i - tailLength, tail, static_cast<std::size_t>(tailLength)) == 0)
                return i;
        }
        return -1;
    };

    // Character data runs to the next "<". A run of nothing but whitespace gets its own type,
    // which elementTextAt leaves out.
    if (d[pos] != '<') {
        bool onlySpace = true;
        int j = pos;
        for (; j < end && d[j] != '<'; ++j) {
            if (!isSpace(d[j]))
                onlySpace = false;
        }
        return finish(onlySpace ? Whitespace : Text, j);
    }

    const int n = pos + 1;
    if (n >= end)
        return unterminated("tag");
    const char c = d[n];
    if (isNameStart(c)) {
        int j = n;
        while (j < end && !endsTagName(d[j]))
            ++j;
        const int gt = findTagEnd(j, end);
        if (gt < 0)
            return unterminated("Element tag");
        // The whole tag is consumed even when it is too long for the record, so scanning goes on
        // behind it and not inside its attributes.
        if (gt + 1 - start > kMaxStartTagLength) {
            t.name = format("Incorrect %s at offset %d", "tag", start);
            return finish(Malformed, gt + 1);
        }
        t.name.assign(d + n, static_cast<std::size_t>(j - n));
        if (d[gt - 1] == '/' && !slashEndsValue(d, n, j, gt - 1))
            t.flags |= kTokenSelfClosed;
        return finish(Element, gt + 1);
    }
    if (c == '/') {
        int j = n + 1;
        while (j < end && !endsTagName(d[j]))
            ++j;
        // Quotes mean nothing in an end tag, so the first ">" ends it, unlike in a start tag.
        const char *gtp = static_cast<const char *>(std::memchr(d + j, '>', static_cast<std::size_t>(end - j)));
        if (!gtp)
            return unterminated("Element end tag");
        const int gt = static_cast<int>(gtp - d);
        if (gt + 1 - start > kMaxEndTagLength) {
            t.name = format("Incorrect %s at offset %d", "tag", start);
            return finish(Malformed, gt + 1);
        }
        t.name.assign(d + n + 1, static_cast<std::size_t>(j - n - 1));
        return finish(EndTag, gt + 1);
    }
    if (c == '?') {
        int j = n + 1;
        while (j < end && !endsTagName(d[j]))
            ++j;
        t.name.assign(d + n + 1, static_cast<std::size_t>(j - n - 1));
        const int gt = findTerminator(n + 1, "?");
        if (gt < 0)
            return unterminated("Processing instruction");
        return finish(ProcessingInstruction, gt + 1);
    }
    if (c == '!') {
        const int m = n + 1;
        if (m >= end)
            return unterminated("tag");
        if (d[m] == '-') {
            if (m + 1 >= end)
                return unterminated("tag");
            if (d[m + 1] != '-')
                return malformed("comment tag");
            const int gt = findTerminator(m + 2, "--");
            if (gt < 0)
                return unterminated("Comment");
            return finish(Comment, gt + 1);
        }
        if (d[m] == '[') {
            if (m + 1 >= end)
                return unterminated("tag");
            // Only the "C" is compared, not the rest of the keyword, so a section shorter than the
            // full opening can come back as CData; elementTextAt allows for that.
            if (d[m + 1] != 'C')
                return malformed("tag");
            const int gt = findTerminator(m + 2, "]]");
            if (gt < 0)
                return unterminated("CDATA Section");
            return finish(CData, gt + 1);
        }
        if (d[m] == 'D') {
            // Runs to the first ">" outside the constructs nested in it.
            int i = m + 1;
            while (i < end) {
                if (d[i] == '>')
                    return finish(Declaration, i + 1);
                if (d[i] == '<') {
                    // At the limit the inner token takes the rest of the range. That puts every
                    // outer level at the end too, so the whole declaration comes back as
                    // unterminated.
                    if (depth >= kMaxNestedDepth)
                        return unterminated("Doctype");
                    // Only the moved position is wanted. In "<!DOCTYPE r [<!ELEMENT r ANY>]>" the
                    // inner ">" is consumed here, and the declaration ends at the last one.
                    scanToken(i, end, depth + 1);
                    continue;
                }
                ++i;
            }
            return unterminated("Doctype");
        }
        // Judged by the first letter alone. A ">" inside a quoted value does not end these.
        if (d[m] == 'E' || d[m] == 'A' || d[m] == 'N') {
            const int gt = findTagEnd(m, end);
            if (gt < 0)
                return unterminated("Doctype");
            return finish(Declaration, gt + 1);
        }
        return malformed("! tag");
    }
    return malformed("tag name character");
}

// Builds the records from the tokens with a stack of open elements. Faults do not stop it: they
// are flagged, the first message is kept, and scanning goes on, so a damaged document can still be
// searched.
void XmlDocument::elementPass(int parentPosition, std::string &message)
{
    auto setMessage = [&](const std::string &text) {
        if (message.empty())
            message = text;
    };
    // The record is looked up at each call and not held by reference, since newPosition can move
    // the records in between.
    auto markNotWellFormed = [&]() { m_elements[parentPosition].flags |= kFlagNotWellFormed; };

    std::vector<int> open;
    // The names of the open elements as they are compared, with their counts: an end tag that no open name can
    // match is known to be stray without walking the stack.
    std::unordered_map<std::string, int> openNames;
    // Folds ASCII letters just as nameMatchesAt does; if the two differed, an end tag could be
    // taken for stray although its element is open.
    auto nameKey = [&](const char *text, std::size_t length) {
        std::string key(text, length);
        if (m_documentFlags & kIgnoreCase) {
            for (char &c : key)
                c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return key;
    };
    // Takes the name from nameSpan and not from the token, as the two can end at different bytes:
    // "<a=b>" has the token name "a=b" but is compared, and counted, as "a".
    auto openName = [&](int position) {
        int offset = 0;
        int length = 0;
        nameSpan(position, offset, length);
        return nameKey(m_document.data() + offset, static_cast<std::size_t>(length));
    };
    // An open name matches the end tag's name whole or up to a "=", "[" or "]" in it.
    auto mayBeOpen = [&](const std::string &name) {
        for (std::size_t i = 1; i <= name.size(); ++i) {
            const bool cut = i == name.size() || name[i] == '=' || name[i] == '[' || name[i] == ']';
            if (cut && openNames.count(nameKey(name.data(), i)))
                return true;
        }
        return false;
    };
    // Drops the elements from index k upwards. The counts go down before the stack is cut because
    // the names are found through its positions, and a count of 0 is erased so that mayBeOpen can
    // test for mere presence.
    auto closeFrom = [&](int k) {
        for (std::size_t i = static_cast<std::size_t>(k); i < open.size(); ++i) {
            const auto found = openNames.find(openName(open[i]));
            if (found != openNames.end() && --found->second == 0)
                openNames.erase(found);
        }
        open.resize(static_cast<std::size_t>(k));
    };

    int current = parentPosition;
    int pos = 0;
    const int end = static_cast<int>(m_document.size());
    for (;;) {
        Token t = scanToken(pos, end);
        switch (t.type) {
        case Element: {
            // A tag beyond the limit gets no record and is not opened; the pass goes on behind it.
            if (open.size() >= kMaxDepth) {
                markNotWellFormed();
                m_elements[current].flags |= kFlagContentFault;
                setMessage(format("Incorrect %s at offset %d", "tag", t.start));
                break;
            }
            const int n = newPosition();
            ElementRecord &e = m_elements[n];
            e.start = t.start;
            e.startTagLength = static_cast<unsigned>(t.length);
            linkLastChild(current, n);
            // Nothing can be inside a self-closed element, so it is complete at once and stays off
            // the stack.
            if (t.flags & kTokenSelfClosed) {
                m_elements[n].endTagLength = 0;
                m_elements[n].length = t.length;
            } else {
                open.push_back(n);
                ++openNames[openName(n)];
                current = n;
            }
            break;
        }
        case EndTag: {
            // Searches from the innermost element outwards, so of several open elements with one
            // name the nearest is closed.
            int k = mayBeOpen(t.name) ? static_cast<int>(open.size()) - 1 : -1;
            while (k >= 0 && !nameMatches(t.name.c_str(), open[k]))
                --k;
            // A stray end tag closes nothing: the stack and current stay as they are, and only the
            // fault is recorded.
            if (k < 0) {
                markNotWellFormed();
                m_elements[current].flags |= kFlagContentFault;
                setMessage(format("No start tag for end tag '%s' at offset %d", t.name, t.start));
                break;
            }
            // The elements inside the matched one have no end tag of their own. They are closed
            // from the innermost out, so content is lifted one level at a time until it lies in
            // the matched element.
            if (static_cast<int>(open.size()) - 1 > k) {
                const int innermost = open.back();
                markNotWellFormed();
                std::string text = format("End tag '%s' at offset %d", t.name, t.start + 1);
                text += format(" does not match start tag '%s' at offset %d", elementNameAt(innermost),
                               m_elements[innermost].start);
                setMessage(text);
                for (int i = static_cast<int>(open.size()) - 1; i > k; --i)
                    closeNotEnded(open[i]);
            }
            // The length runs from the "<" of the start tag to the ">" of the end tag: in
            // "<a>xy</a>" the end tag starts at 5 and has 4 bytes, so the length is 5 + 4 - 0 = 9.
            ElementRecord &e = m_elements[open[k]];
            e.length = t.start + t.length - e.start;
            e.endTagLength = static_cast<unsigned>(t.length);
            current = e.parent;
            closeFrom(k);
            break;
        }
        case Malformed:
            markNotWellFormed();
            m_elements[current].flags |= kFlagContentFault;
            setMessage(t.name);
            break;
        case EndOfDocument:
            // What is still open becomes bare start tags: "<a><b><c>" ends with a, b and c as
            // three siblings under the same parent.
            if (!open.empty()) {
                markNotWellFormed();
                const int innermost = open.back();
                setMessage(format("Element '%s' at offset %d not ended", elementNameAt(innermost),
                                  m_elements[innermost].start));
                for (int i = static_cast<int>(open.size()) - 1; i >= 0; --i)
                    closeNotEnded(open[i]);
            }
            return;
        default:
            break;
        }
    }
}

// Rebuilds the whole index from m_document, so positions handed out earlier no longer hold. It
// does not touch the text.
void XmlDocument::parse()
{
    // What the caller put in m_result stays in front of the parser's message, as in "120 bytes, No
    // root element".
    const std::string previous = m_result;
    setCursor(0, 0, 0);
    // Position 0 is kept for the document, which is what allows 0 to stand for "no element" in the
    // links and the cursor.
    m_nextFree = 1;
    m_elements.clear();
    // A first guess of one element for each 64 bytes; newPosition enlarges the table when there
    // are more.
    m_elements.resize(m_document.size() / 64 + 8);
    m_elements[0] = ElementRecord();

    std::string message;
    if (m_document.empty()) {
        message = "Empty document";
    } else {
        elementPass(0, message);
        m_elements[0].length = static_cast<int>(m_document.size());
        // These two messages take the place of one from the element pass. An unended root with
        // children also ends up here, since its children were lifted beside it.
        const int root = m_elements[0].firstChild;
        if (!root)
            message = "No root element";
        else if (m_elements[root].nextSibling)
            message = "Root element has sibling";
    }
    setCursor(0, 0, 0);
    if (previous.empty())
        m_result = message;
    else
        m_result = message.empty() ? previous : previous + ", " + message;
}

// Up to the point where the bytes are assigned, a failure changes only m_result; the document
// loaded before and its index stay usable.
bool XmlDocument::load(const char *path)
{
    QFile file;
    int systemError = 0;
    switch (
        FileGuard::RegularQFile::open(file, QString::fromLocal8Bit(path ? path : ""), kMaxDocumentSize, &systemError)) {
    case FileGuard::FileCheck::Ok:
        break;
    case FileGuard::FileCheck::TooLarge:
        // The system's own words for a file too large, after the size as a load gives it.
        m_result = std::to_string(QFileInfo(QString::fromLocal8Bit(path)).size()) + " bytes, "
            + std::generic_category().message(EFBIG);
        return false;
    case FileGuard::FileCheck::NotRegular:
        // A pipe or a device would block the read; it is refused before it is opened.
        m_result = "Not a regular file";
        return false;
    case FileGuard::FileCheck::Missing:
    case FileGuard::FileCheck::Unreadable:
        m_result = std::generic_category().message(systemError);
        return false;
    }
    const qint64 size = file.size();
    const QByteArray bytes = file.readAll();
    // A file that gives fewer or more bytes than its size announced is refused whole, so that a
    // part of it is not parsed as the document.
    if (bytes.size() != size) {
        m_result = file.errorString().toStdString();
        return false;
    }
    m_document.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // Has to be set before parse, which adds its message behind this text.
    m_result = std::to_string(size) + " bytes";
    file.close();
    parse();
    return isWellFormed();
}

// The text ends at its first zero byte here; the overload with a length keeps zero bytes in the
// document.
bool XmlDocument::setDocument(const char *text)
{
    return setDocument(text, text ? std::strlen(text) : 0);
}

bool XmlDocument::setDocument(const char *text, std::size_t length)
{
    // A null or oversized text leaves an empty document and so gives false. Unlike a failed load,
    // this discards the document held before.
    if (!text || static_cast<long long>(length) > kMaxDocumentSize)
        length = 0;
    m_document.assign(text ? text : "", length);
    m_result.clear();
    parse();
    return isWellFormed();
}

// Needs exactly one top-level element and no recorded fault. The links are read as they are now,
// so adding a root to an empty document makes it well-formed and adding a second one ends that.
bool XmlDocument::isWellFormed() const
{
    const ElementRecord &document = m_elements[0];
    return !(document.flags & kFlagNotWellFormed) && document.firstChild
        && !m_elements[document.firstChild].nextSibling;
}

// ---- names and cursor ----

void XmlDocument::nameSpan(int position, int &offset, int &length) const
{
    // An invalid position gives a length of 0, which nameMatchesAt takes as no match and
    // elementNameAt as an empty name.
    offset = 0;
    length = 0;
    if (!validPosition(position))
        return;
    const ElementRecord &e = m_elements[position];
    const char *d = m_document.data();
    const int tagEnd = e.start + static_cast<int>(e.startTagLength);
    int i = e.start + 1;
    while (i < tagEnd && isSpace(d[i]))
        ++i;
    int j = i;
    while (j < tagEnd && !endsFindName(d[j]))
        ++j;
    offset = i;
    length = j - i;
}

std::string XmlDocument::elementNameAt(int position) const
{
    int offset = 0;
    int length = 0;
    nameSpan(position, offset, length);
    return m_document.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(length));
}

// Compares a caller's name with a span of the document, folding only ASCII letters when case is
// ignored.
bool XmlDocument::nameMatchesAt(const char *given, int offset, int length) const
{
    if (!given || length <= 0)
        return false;
    const char *d = m_document.data() + offset;
    const bool ignoreCase = m_documentFlags & kIgnoreCase;
    for (int i = 0; i < length; ++i) {
        char a = given[i];
        char b = d[i];
        // Stops at the end of the given name, so a shorter name fails here and nothing is read
        // behind its terminating zero.
        if (a == '\0')
            return false;
        if (ignoreCase) {
            if (a >= 'A' && a <= 'Z')
                a = static_cast<char>(a - 'A' + 'a');
            if (b >= 'A' && b <= 'Z')
                b = static_cast<char>(b - 'A' + 'a');
        }
        if (a != b)
            return false;
    }
    // The given name may go on after the match, but only with one of these: "item[2]" and "item=x"
    // match the element item, "items" does not.
    const char next = given[length];
    return next == '\0' || next == ' ' || next == '=' || next == '/' || next == '[' || next == ']';
}

bool XmlDocument::nameMatches(const char *given, int position) const
{
    int offset = 0;
    int length = 0;
    nameSpan(position, offset, length);
    return nameMatchesAt(given, offset, length);
}

// The cursor is a parent, the current element among its children, and a child of the current one.
// The node type follows from whether there is a current element, and attribute access depends on
// it, even for the child.
void XmlDocument::setCursor(int parent, int current, int child)
{
    m_parent = parent;
    m_current = current;
    m_child = child;
    m_nodeType = current ? Element : 0;
    m_nodeOffset = 0;
    m_nodeLength = 0;
}

// Goes through the siblings behind the given one, or from the first child when after is 0. A null
// or empty name matches any element; 0 means nothing was found.
int XmlDocument::findSibling(int parentPosition, int after, const char *name) const
{
    int candidate = after ? m_elements[after].nextSibling : m_elements[parentPosition].firstChild;
    const bool any = !name || !*name;
    for (; candidate; candidate = m_elements[candidate].nextSibling) {
        if (m_elements[candidate].flags & kFlagReleased)
            continue;
        if (any || nameMatches(name, candidate))
            return candidate;
    }
    return 0;
}

// Repeated calls step through the elements of one name. With restart the search begins again at
// the first sibling and can come back to the element it left. If that fails too, there is no
// current element left; without restart a failed search keeps the cursor.
bool XmlDocument::findElement(const char *name, bool restart)
{
    int found = findSibling(m_parent, m_current, name);
    if (!found && restart)
        found = findSibling(m_parent, 0, name);
    if (found) {
        setCursor(m_parent, found, 0);
        return true;
    }
    if (restart)
        setCursor(m_parent, 0, 0);
    return false;
}

bool XmlDocument::findChildElement(const char *name, bool restart)
{
    // Without a current element the next sibling is taken first, and it stays current even when
    // the child is not found.
    if (!m_current && !findElement(nullptr, false))
        return false;
    int found = findSibling(m_current, m_child, name);
    if (!found && restart) {
        // The old child is given up before the second search, so a failed restart leaves no child
        // selected.
        m_child = 0;
        found = findSibling(m_current, 0, name);
    }
    if (!found)
        return false;
    m_child = found;
    return true;
}

// Moves one level down: the child becomes the current element. If none was selected there is no
// current element, and the next findElement starts with the first child.
bool XmlDocument::enterElement()
{
    if (!m_current)
        return false;
    setCursor(m_current, m_child, 0);
    return true;
}

bool XmlDocument::leaveElement()
{
    if (!m_parent)
        return false;
    // The exact reverse of enterElement: a cursor of parent 0, current 1 and child 2 becomes 1, 2,
    // 0 on entering and 0, 1, 2 again on leaving.
    setCursor(m_elements[m_parent].parent, m_parent, m_current);
    return true;
}

// ---- reading ----

std::string XmlDocument::decode(int from, int to) const
{
    const char *d = m_document.data();
    std::string out;
    out.reserve(static_cast<std::size_t>(to - from));
    int i = from;
    while (i < to) {
        if (d[i] != '&') {
            out += d[i++];
            continue;
        }
        // Only a lowercase "x" starts a hexadecimal number: "&#x41;" and "&#65;" both give "A".
        if (i + 1 < to && d[i + 1] == '#') {
            int base = 10;
            int j = i + 2;
            if (j < to && d[j] == 'x') {
                base = 16;
                ++j;
            }
            int k = j;
            unsigned long value = 0;
            // Seven digits are enough for the largest code point, 1114111 in decimal, and keep the
            // value from overflowing. With an eighth digit no ";" follows, and the reference is
            // left as text.
            while (k < to && k - j < 7 && digitValue(d[k], base) >= 0) {
                value = value * static_cast<unsigned long>(base) + static_cast<unsigned long>(digitValue(d[k], base));
                ++k;
            }
            // Values beyond the last code point have no UTF-8 form: not a reference.
            if (k < to && d[k] == ';' && value != 0 && value <= 0x10FFFF) {
                appendUtf8(out, value);
                i = k + 1;
                continue;
            }
            // Only the ampersand is copied; the bytes behind it go through the loop as ordinary
            // text.
            out += d[i++];
            continue;
        }
        // The names include the ";", so "&lt" without one stays as written.
        static const struct
        {
            const char *name;
            char value;
        } entities[] = {{"lt;", '<'}, {"amp;", '&'}, {"gt;", '>'}, {"apos;", '\''}, {"quot;", '"'}};
        bool replaced = false;
        for (const auto &entity : entities) {
            const int length = static_cast<int>(std::strlen(entity.name));
            if (i + 1 + length <= to && std::memcmp(d + i + 1, entity.name, static_cast<std::size_t>(length)) == 0) {
                out += entity.value;
                // Moves past the whole reference. What was put out is not looked at again, so
                // "&amp;lt;" becomes "&lt;" and not "<".
                i += 1 + length;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            out += d[i++];
    }
    return out;
}

std::string XmlDocument::elementTextAt(int position) const
{
    if (!validPosition(position))
        return std::string();
    const ElementRecord &e = m_elements[position];
    // Text is given only for an element that has an end tag and no child elements; mixed content
    // reads as empty.
    if (e.firstChild || e.endTagLength == 0)
        return std::string();
    const int contentStart = e.start + static_cast<int>(e.startTagLength);
    const int contentEnd = e.start + e.length - static_cast<int>(e.endTagLength);
    if (contentEnd <= contentStart)
        return std::string();
    // Without a "<" there is no comment or section inside, and the content can be decoded in one
    // go.
    if (!std::memchr(m_document.data() + contentStart, '<', static_cast<std::size_t>(contentEnd - contentStart)))
        return decode(contentStart, contentEnd);
    std::string text;
    int pos = contentStart;
    for (;;) {
        // The range stops before the element's own end tag, so the scan cannot run into what
        // follows the element.
        const Token t = scanToken(pos, contentEnd);
        if (t.type == EndOfDocument)
            break;
        if (t.type == Text) {
            // References are decoded in text only; the bytes of a CDATA section are taken
            // literally. Comments, processing instructions and runs of mere whitespace between
            // constructs add nothing.
            text += decode(t.start, t.start + t.length);
        } else if (t.type == CData) {
            // Cuts off the 9 bytes of "<![CDATA[" and the 3 of "]]>". An empty section gives from
            // equal to to, and for "<![C]]>" it is 9 against 4, so the test below keeps the length
            // from going negative.
            const int from = t.start + 9;
            const int to = t.start + t.length - 3;
            if (to > from)
                text.append(m_document, static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
        }
    }
    return text;
}

// Splits the start tag into items and looks for a name followed by "=" and a value. In "<a b="1">"
// the name b is at 3, its value with quotes covers 5 to 8 and the content 6 to 7. If nothing
// matches, insertAt tells where a new attribute can go, here 8.
XmlDocument::AttributeScan XmlDocument::scanAttributes(int position, const char *name) const
{
    AttributeScan scan;
    if (!validPosition(position) || m_nodeType != Element)
        return scan;
    const ElementRecord &e = m_elements[position];
    const char *d = m_document.data();
    const int end = e.start + static_cast<int>(e.startTagLength);
    int i = e.start + 1;
    int itemIndex = 0;
    bool expectValue = false;
    int pendingStart = -1;
    int pendingEnd = -1;
    int lastItemEnd = i;
    auto pendingMatches = [&]() {
        return pendingStart >= 0 && nameMatchesAt(name, pendingStart, pendingEnd - pendingStart);
    };
    // An attribute without a value has its own name as content, so attributeAt gives "checked" for
    // a bare checked.
    auto foundWithoutValue = [&]() {
        scan.found = true;
        scan.hasValue = false;
        scan.nameStart = pendingStart;
        scan.nameEnd = pendingEnd;
        scan.contentStart = pendingStart;
        scan.contentEnd = pendingEnd;
        return scan;
    };
    while (true) {
        while (i < end && isSpace(d[i]))
            ++i;
        if (i >= end)
            break;
        const int itemStart = i;
        int itemEnd = i;
        bool quoted = false;
        int contentStart = i;
        int contentEnd = i;
        if (d[i] == '"' || d[i] == '\'') {
            const char quote = d[i];
            int j = i + 1;
            while (j < end && d[j] != quote)
                ++j;
            quoted = true;
            contentStart = i + 1;
            contentEnd = j;
            itemEnd = j < end ? j + 1 : end;
        } else {
            // After "=" the item may hold "=", "/" and "?", so an unquoted value such as x/y stays
            // whole. Elsewhere these end a name.
            int j = i;
            while (j < end && !isSpace(d[j]) && d[j] != '>'
                   && (expectValue || (d[j] != '=' && d[j] != '/' && d[j] != '?')))
                ++j;
            // A delimiter standing alone becomes an item of one byte, which also makes sure that
            // the loop moves on.
            if (j == i)
                j = i + 1;
            itemEnd = j;
            contentStart = i;
            contentEnd = j;
        }
        i = itemEnd;
        // The first item is the tag name and is not matched against the wanted attribute.
        if (itemIndex++ == 0) {
            lastItemEnd = itemEnd;
            continue;
        }
        const bool single = !quoted && itemEnd - itemStart == 1;
        // The end of the tag. While a value is awaited, "/" and "?" do not count, as they may be
        // that value.
        if (single && (d[itemStart] == '>' || (!expectValue && (d[itemStart] == '/' || d[itemStart] == '?'))))
            break;
        if (single && d[itemStart] == '=' && !expectValue) {
            expectValue = true;
            lastItemEnd = itemEnd;
            continue;
        }
        if (expectValue) {
            expectValue = false;
            if (pendingMatches()) {
                scan.found = true;
                scan.hasValue = true;
                scan.nameStart = pendingStart;
                scan.nameEnd = pendingEnd;
                scan.valueStart = itemStart;
                scan.valueEnd = itemEnd;
                scan.contentStart = contentStart;
                scan.contentEnd = contentEnd;
                scan.quoted = quoted;
                return scan;
            }
            // The pair belonged to another attribute. The name is forgotten so that the next item
            // is not taken for its continuation.
            pendingStart = pendingEnd = -1;
            lastItemEnd = itemEnd;
            continue;
        }
        // Another item came where "=" could have stood, so the pending name has no value.
        if (pendingMatches())
            return foundWithoutValue();
        // A quoted string that follows no "=" cannot be an attribute name.
        if (quoted) {
            pendingStart = pendingEnd = -1;
        } else {
            pendingStart = itemStart;
            pendingEnd = itemEnd;
        }
        lastItemEnd = itemEnd;
    }
    if (!expectValue && pendingMatches())
        return foundWithoutValue();
    scan.insertAt = lastItemEnd;
    return scan;
}

// Gives an empty string for a missing attribute and for an empty value alike.
std::string XmlDocument::attributeAt(int position, const char *name) const
{
    const AttributeScan scan = scanAttributes(position, name);
    if (!scan.found)
        return std::string();
    return decode(scan.contentStart, scan.contentEnd);
}

// ---- editing ----

std::string XmlDocument::escape(const char *text, int flags) const
{
    std::string out;
    if (!text)
        return out;
    for (const char *p = text; *p; ++p) {
        switch (*p) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            // A reference already in the text is kept only on request; otherwise "&lt;" is written
            // as "&amp;lt;" and reads back as the same five characters less one, "&lt;".
            if ((flags & AddKeepReferences) && startsReference(p))
                out += '&';
            else
                out += "&amp;";
            break;
        // Quotes need escaping only where the result is put between quotes, which setAttributeAt
        // does.
        case '\'':
            out += (flags & AddEscapeQuotes) ? "&apos;" : "'";
            break;
        case '"':
            out += (flags & AddEscapeQuotes) ? "&quot;" : "\"";
            break;
        default:
            out += *p;
        }
    }
    return out;
}

// Brings the index in line after delta bytes were added at editOffset. Records starting there or
// later move, and each ancestor up to the document changes its length. The edited record is left
// out: the caller sets its start and length and must have set its parent link.
void XmlDocument::moveIndex(int editedPosition, int editOffset, int delta)
{
    if (delta == 0)
        return;
    for (int p = 1; p < m_nextFree; ++p) {
        if (p == editedPosition || (m_elements[p].flags & kFlagReleased))
            continue;
        if (m_elements[p].start >= editOffset)
            m_elements[p].start += delta;
    }
    for (int p = m_elements[editedPosition].parent;; p = m_elements[p].parent) {
        m_elements[p].length += delta;
        if (p == 0)
            break;
    }
}

// Writes the markup into the text, then adds a record for it, links it and moves the cursor to it,
// so that repeated calls add elements one after the other. A refusal comes before the first change
// and leaves text, index and cursor as they were.
bool XmlDocument::addElement(const char *name, const char *text, int flags)
{
    if (!name || !*name)
        return false;
    const bool asChild = flags & AddChild;
    if (asChild && !m_current)
        return false;
    const int parent = asChild ? m_current : m_parent;
    int reference = asChild ? m_child : m_current;
    const bool hasText = text && *text;
    // Text needs an end tag to close it, so it cannot go with a lone start tag.
    if ((flags & AddStartTagOnly) && hasText)
        return false;

    const std::string elementName(name);
    const int nameLength = static_cast<int>(elementName.size());
    std::string markup = "<" + elementName;
    int startTagLength = 0;
    int endTagLength = 0;
    if (hasText) {
        std::string body;
        if (flags & AddCData) {
            body = "<![CDATA[";
            for (const char *p = text; *p; ++p) {
                // "]]>" would end the section early, so it is divided between two: "a]]>b" becomes
                // "<![CDATA[a]]]]><![CDATA[>b]]>", which elementTextAt joins to the same text
                // again.
                if (std::strncmp(p, "]]>", 3) == 0) {
                    body += "]]]]><![CDATA[>";
                    p += 2;
                } else {
                    body += *p;
                }
            }
            body += "]]>";
        } else {
            body = escape(text, flags);
        }
        markup += ">" + body + "</" + elementName + ">";
        // The lengths count the signs around the name: "<a>" is 1 + 2 and "</a>" is 1 + 3.
        startTagLength = nameLength + 2;
        endTagLength = nameLength + 3;
    } else if (flags & AddStartTagOnly) {
        markup += ">";
        startTagLength = nameLength + 2;
    } else if (flags & AddSpaceBeforeSlash) {
        markup += " />";
        startTagLength = nameLength + 4;
    } else {
        markup += "/>";
        startTagLength = nameLength + 3;
    }
    if (static_cast<long long>(m_document.size()) + static_cast<long long>(markup.size()) + nameLength + 8
        > kMaxDocumentSize)
        return false;

    const ElementRecord p = m_elements[parent];
    // A parent without an end tag has no content to insert into. Its tag has to be opened up
    // first, in one way for "<a/>" and in another for a lone "<a>".
    const bool parentEmptyTag = parent && p.endTagLength == 0 && !(p.flags & kFlagNotEnded);
    const bool parentNotEnded = parent && (p.flags & kFlagNotEnded);
    const bool noContentMarkup = parentEmptyTag || parentNotEnded;
    const bool emptyContent = parent && !noContentMarkup
        && p.length == static_cast<int>(p.startTagLength + p.endTagLength);
    const bool breaks = !(flags & AddNoBreaks);
    const bool before = flags & AddBefore;

    int insertAt = 0;
    if (reference) {
        const ElementRecord &r = m_elements[reference];
        insertAt = before ? r.start : r.start + r.length;
    } else if (!noContentMarkup) {
        if (before) {
            insertAt = parent ? p.start + static_cast<int>(p.startTagLength) : 0;
        } else {
            insertAt = parent ? p.start + p.length - static_cast<int>(p.endTagLength)
                              : static_cast<int>(m_document.size());
            // With no element selected, the new one goes behind the last child; making that the
            // reference lets the linking below treat it as an ordinary append.
            reference = p.firstChild ? m_elements[p.firstChild].previousSibling : 0;
        }
    }
    if (breaks && !noContentMarkup) {
        // Moves past whitespace up to the next markup, so the new element starts behind the
        // existing line break. If text follows instead, the place is kept and the text is not
        // separated from its whitespace.
        int i = insertAt;
        while (i < static_cast<int>(m_document.size()) && isSpace(m_document[static_cast<std::size_t>(i)]))
            ++i;
        if (i == static_cast<int>(m_document.size()) || m_document[static_cast<std::size_t>(i)] == '<')
            insertAt = i;
    }
    if (breaks)
        markup += "\r\n";
    const std::string lineBreak = breaks ? "\r\n" : "";

    int editOffset = insertAt;
    int delta = 0;
    int newStart = insertAt;
    const std::string parentName = parent ? elementNameAt(parent) : std::string();
    if (parentEmptyTag) {
        // The "/" is replaced and the old ">" closes the new end tag: without line breaks, adding
        // b to "<a/>" puts "><b/></a" at 2 and gives "<a><b/></a>". Delta is 8 - 1 = 7.
        const int slash = p.start + static_cast<int>(p.startTagLength) - 2;
        const std::string inserted = ">" + lineBreak + markup + "</" + parentName;
        m_document.replace(static_cast<std::size_t>(slash), 1, inserted);
        editOffset = slash;
        delta = static_cast<int>(inserted.size()) - 1;
        newStart = slash + 1 + static_cast<int>(lineBreak.size());
    } else if (parentNotEnded) {
        // Here nothing is replaced: the text goes in before the old ">", which then closes the end
        // tag instead of the start tag.
        const int gt = p.start + static_cast<int>(p.startTagLength) - 1;
        const std::string inserted = ">" + lineBreak + markup + "</" + parentName;
        m_document.insert(static_cast<std::size_t>(gt), inserted);
        editOffset = gt;
        delta = static_cast<int>(inserted.size());
        newStart = gt + 1 + static_cast<int>(lineBreak.size());
    } else if (emptyContent && !reference) {
        // In "<a></a>" the tags touch, so a break is needed before the child as well as after it.
        const std::string inserted = lineBreak + markup;
        m_document.insert(static_cast<std::size_t>(insertAt), inserted);
        delta = static_cast<int>(inserted.size());
        newStart = insertAt + static_cast<int>(lineBreak.size());
    } else {
        m_document.insert(static_cast<std::size_t>(insertAt), markup);
        delta = static_cast<int>(markup.size());
    }

    // May move the records, so the references used from here on are taken after it.
    const int n = newPosition();
    ElementRecord &e = m_elements[n];
    e.start = newStart;
    e.startTagLength = static_cast<unsigned>(startTagLength);
    e.endTagLength = static_cast<unsigned>(endTagLength);
    // The line break behind the element is not part of it, so its 2 bytes are taken off.
    e.length = hasText ? static_cast<int>(markup.size()) - (breaks ? 2 : 0) : startTagLength;
    e.flags = (flags & AddStartTagOnly) ? kFlagNotEnded : 0;
    e.parent = parent;

    // Link n into the parent after the reference, or before it with AddBefore, or first.
    ElementRecord &pr = m_elements[parent];
    // After the reference. If nothing follows there, the new element is the last child, and the
    // first child has to name it.
    if (reference && !before) {
        ElementRecord &r = m_elements[reference];
        const int next = r.nextSibling;
        m_elements[n].nextSibling = next;
        m_elements[n].previousSibling = reference;
        r.nextSibling = n;
        if (next)
            m_elements[next].previousSibling = n;
        else
            m_elements[pr.firstChild].previousSibling = n;
    } else if (reference && before && reference != pr.firstChild) {
        ElementRecord &r = m_elements[reference];
        const int previous = r.previousSibling;
        m_elements[previous].nextSibling = n;
        m_elements[n].previousSibling = previous;
        m_elements[n].nextSibling = reference;
        r.previousSibling = n;
    } else {
        // The new element becomes the first child and takes over the old one's link to the last
        // child, or names itself when it is alone.
        const int oldFirst = pr.firstChild;
        if (oldFirst) {
            m_elements[n].nextSibling = oldFirst;
            m_elements[n].previousSibling = m_elements[oldFirst].previousSibling;
            m_elements[oldFirst].previousSibling = n;
            m_elements[oldFirst].flags &= ~kFlagFirstChild;
        } else {
            m_elements[n].previousSibling = n;
        }
        pr.firstChild = n;
        m_elements[n].flags |= kFlagFirstChild;
    }

    // Needs the parent link set above, as the lengths are corrected along it. The new record is
    // passed over because newStart is already its final place.
    moveIndex(n, editOffset, delta);
    if (parentEmptyTag) {
        // The start tag lost its "/", and the new end tag is the name with "</" and ">". The
        // parent's length has already been adjusted by moveIndex.
        m_elements[parent].startTagLength -= 1;
        m_elements[parent].endTagLength = static_cast<unsigned>(parentName.size() + 3);
    } else if (parentNotEnded) {
        m_elements[parent].flags &= ~kFlagNotEnded;
        m_elements[parent].endTagLength = static_cast<unsigned>(parentName.size() + 3);
    }

    if (asChild)
        setCursor(m_parent, m_current, n);
    else
        setCursor(parent, n, 0);
    return true;
}

bool XmlDocument::addIntElement(const char *name, int value, int flags)
{
    return addElement(name, std::to_string(value).c_str(), flags);
}

bool XmlDocument::addChildElement(const char *name, const char *text, int flags)
{
    return addElement(name, text, flags | AddChild);
}

bool XmlDocument::addChildIntElement(const char *name, int value, int flags)
{
    return addIntElement(name, value, flags | AddChild);
}

// Replaces a value, gives one to a bare name, or adds the attribute behind the last item. Setting
// b to 22 in "<a b="1">" replaces 3 bytes, quotes included, by 4, so delta is 1. A null value is
// written as an empty one.
bool XmlDocument::setAttributeAt(int position, const char *name, const char *value)
{
    if (!validPosition(position) || m_nodeType != Element || !name || !*name)
        return false;
    const std::string valueText = "\"" + escape(value, AddEscapeQuotes) + "\"";
    const AttributeScan scan = scanAttributes(position, name);
    int editOffset = 0;
    int delta = 0;
    std::string inserted;
    if (scan.found && scan.hasValue) {
        editOffset = scan.valueStart;
        inserted = valueText;
        delta = static_cast<int>(inserted.size()) - (scan.valueEnd - scan.valueStart);
    } else if (scan.found) {
        editOffset = scan.nameEnd;
        inserted = "=" + valueText;
        delta = static_cast<int>(inserted.size());
    } else {
        editOffset = scan.insertAt;
        inserted = " " + std::string(name) + "=" + valueText;
        delta = static_cast<int>(inserted.size());
    }
    ElementRecord &e = m_elements[position];
    // Checked before the text is touched, because the record's field could not hold a longer tag.
    if (static_cast<long long>(e.startTagLength) + delta > kMaxStartTagLength
        || static_cast<long long>(m_document.size()) + delta > kMaxDocumentSize)
        return false;
    const std::size_t replaced = (scan.found && scan.hasValue)
        ? static_cast<std::size_t>(scan.valueEnd - scan.valueStart)
        : 0;
    m_document.replace(static_cast<std::size_t>(editOffset), replaced, inserted);
    // moveIndex leaves the edited record out, so its own lengths are changed here.
    e.startTagLength = static_cast<unsigned>(static_cast<int>(e.startTagLength) + delta);
    e.length += delta;
    moveIndex(position, editOffset, delta);
    return true;
}

bool XmlDocument::setIntAttributeAt(int position, const char *name, int value)
{
    return setAttributeAt(position, name, std::to_string(value).c_str());
}

// Works on the cursor's child, which is the new element right after addChildElement.
bool XmlDocument::setChildIntAttribute(const char *name, int value)
{
    return setIntAttributeAt(m_child, name, value);
}

// Writes the text byte for byte, with the edits already in it; nothing is rebuilt from the index.
// The first step that fails stops the rest, and its message goes to m_result in place of the byte
// count.
bool XmlDocument::save(const char *path)
{
    FileGuard::SafeFileWriter file(QString::fromLocal8Bit(path ? path : ""));
    const qint64 length = static_cast<qint64>(m_document.size());
    if (!file.open() || !file.write(m_document.data(), length) || !file.commit()) {
        m_result = file.errorString().toStdString();
        return false;
    }
    m_result = std::to_string(length) + " bytes";
    return true;
}

} // namespace CorvexPlugin
