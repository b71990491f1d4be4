#include "XmlPartBounds.h"

#include <QString>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <cstring>
#include <vector>

namespace Spreadsheet {

namespace {

constexpr int Utf8Mib = 106;

// Opens every part read on in another encoding than its own: the stream reader takes a declaration only at the start
// of a document, so one further on (say, another naming UTF-16LE, which would have it decode the rest again) is an
// error, not a switch, and the reader reads the UTF-8 the check reads.
constexpr char Utf8Declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// The encoding the stream reader starts in, told by the first bytes as it looks at them: a byte-order mark of UTF-32
// or UTF-16, or the first character '<' in one of them; else UTF-8, after a UTF-8 mark or not.
QTextCodec *startEncoding(const QByteArray &part)
{
    const struct
    {
        const char *start;
        int size;
        int mib;
    } forms[] = {{"\0\0\xFE\xFF", 4, 1017}, {"\xFF\xFE\0\0", 4, 1017}, {"<\0\0\0", 4, 1019}, {"\0\0\0<", 4, 1018},
                 {"\xFE\xFF", 2, 1015},     {"\xFF\xFE", 2, 1015},     {"<\0", 2, 1014},     {"\0<", 2, 1013}};
    for (const auto &form : forms) {
        if (part.startsWith(QByteArray::fromRawData(form.start, form.size)))
            return QTextCodec::codecForMib(form.mib);
    }
    return QTextCodec::codecForMib(Utf8Mib);
}

struct Declaration
{
    int end = 0;       // 0 when there is none
    int encodings = 0; // how many times it names one, or more
    QString encoding;  // the last one named, character references replaced, as the reader takes it
};

// The declaration that opens `part` at `from`, read by the reader itself: it switches to each encoding named in
// turn and replaces character references in them, which no pattern over the bytes follows. A declaration that has
// "encoding" in a value is no XML, so counting the word counts the encodings of any the reader goes on after.
Declaration declarationAt(const QByteArray &part, int from)
{
    Declaration declaration;
    const int end = part.mid(from, 5) == "<?xml" ? part.indexOf("?>", from) : -1;
    if (end < 0)
        return declaration;
    QXmlStreamReader reader(QByteArray::fromRawData(part.constData(), end + 2));
    if (reader.readNext() != QXmlStreamReader::StartDocument)
        return declaration;
    declaration.end = end + 2;
    declaration.encoding = reader.documentEncoding().toString();
    declaration.encodings = QByteArray::fromRawData(part.constData() + from, end - from).count("encoding");
    return declaration;
}

bool startsWith(const char *at, const char *end, const char *text)
{
    const std::size_t size = std::strlen(text);
    return std::size_t(end - at) >= size && std::memcmp(at, text, size) == 0;
}

// Just past the next `text` from `at`, or the end.
const char *past(const char *at, const char *end, const char *text)
{
    const std::size_t size = std::strlen(text);
    for (; std::size_t(end - at) >= size; ++at) {
        at = static_cast<const char *>(std::memchr(at, text[0], std::size_t(end - at)));
        if (!at || std::size_t(end - at) < size)
            break;
        if (std::memcmp(at, text, size) == 0)
            return at + size;
    }
    return end;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Whether the attribute whose value opens at `quote` is "xmlns" or "xmlns:prefix": its name ends before the '='.
bool declaresNamespace(const char *tagStart, const char *quote)
{
    const char *at = quote;
    while (at > tagStart && isSpace(at[-1]))
        --at;
    if (at == tagStart || at[-1] != '=')
        return false;
    --at;
    while (at > tagStart && isSpace(at[-1]))
        --at;
    const char *nameEnd = at;
    while (at > tagStart && !isSpace(at[-1]) && at[-1] != '"' && at[-1] != '\'')
        --at;
    const QByteArray name = QByteArray::fromRawData(at, int(nameEnd - at));
    return name == "xmlns" || name.startsWith("xmlns:");
}

struct StartTag
{
    int attributes = 0;
    int namespaces = 0;
    bool empty = false;
    const char *next = nullptr;
};

// The start tag at `at` ('<'): each attribute has one quoted value, and a '>' outside quotes ends the tag.
StartTag readStartTag(const char *at, const char *end)
{
    StartTag tag;
    const char *c = at + 1;
    while (c < end && *c != '>') {
        if (*c != '"' && *c != '\'') {
            ++c;
            continue;
        }
        ++tag.attributes;
        if (declaresNamespace(at + 1, c))
            ++tag.namespaces;
        const void *close = std::memchr(c + 1, *c, std::size_t(end - c - 1));
        c = close ? static_cast<const char *>(close) + 1 : end;
    }
    tag.empty = c < end && c[-1] == '/';
    tag.next = c < end ? c + 1 : end;
    return tag;
}

} // namespace

QByteArray XmlPartBounds::asUtf8(const QByteArray &part)
{
    QTextCodec *const start = startEncoding(part);
    const bool utf8 = start->mibEnum() == Utf8Mib;
    // UTF-16 and UTF-32 are decoded to find the declaration (the decoder drops a byte-order mark, as the reader's
    // does); the declaration is read after a UTF-8 mark too.
    QString text;
    Declaration declaration;
    int reached = 0; // the characters the reader has read once past the declaration
    if (utf8) {
        declaration = declarationAt(part, part.startsWith("\xEF\xBB\xBF") ? 3 : 0);
        reached = start->toUnicode(part.left(declaration.end)).size();
    } else {
        text = start->toUnicode(part);
        const int end = text.startsWith(QLatin1String("<?xml")) ? text.indexOf(QLatin1String("?>")) : -1;
        if (end > 0) {
            declaration = declarationAt(text.left(end + 2).toUtf8(), 0);
            reached = declaration.end > 0 ? end + 2 : 0;
        }
    }
    if (declaration.encodings > 1)
        return QByteArray(); // not XML, and read on in each encoding in turn: none of it is read
    QTextCodec *const declared = declaration.encoding.isEmpty()
        ? nullptr
        : QTextCodec::codecForName(declaration.encoding.toLatin1());
    if (!declaration.encoding.isEmpty() && !declared)
        return QByteArray(); // an encoding the reader does not know: it reads none of the part
    if (!declared || declared == start) {
        if (utf8)
            return part;
        text.replace(0, reached, QLatin1String(Utf8Declaration));
        return text.toUtf8();
    }
    // The reader decodes the whole part again in the declared encoding and goes on at the character it had reached.
    // Where the mark or the first bytes name another encoding than the declaration, that is not where the
    // declaration ends: after a UTF-8 mark, ISO-8859-1 reads the mark as three characters, and the reader goes on
    // inside the declaration and refuses the part.
    text = declared->toUnicode(part);
    text.replace(0, reached, QLatin1String(Utf8Declaration));
    return text.toUtf8();
}

XmlPartBounds::Verdict XmlPartBounds::check(const QByteArray &utf8)
{
    const char *at = utf8.constData();
    const char *const end = at + utf8.size();
    std::vector<int> declared; // namespaces declared on each open element
    int inScope = 0;
    while (at < end) {
        at = static_cast<const char *>(std::memchr(at, '<', std::size_t(end - at)));
        if (!at)
            break;
        if (startsWith(at, end, "<!--")) {
            at = past(at + 4, end, "-->");
        } else if (startsWith(at, end, "<![CDATA[")) {
            at = past(at + 9, end, "]]>");
        } else if (startsWith(at, end, "<?")) {
            at = past(at + 2, end, "?>");
        } else if (startsWith(at, end, "<!DOCTYPE")) {
            return Verdict::DocumentType;
        } else if (startsWith(at, end, "<!")) {
            break; // no XML: the reader stops there
        } else if (startsWith(at, end, "</")) {
            if (!declared.empty()) {
                inScope -= declared.back();
                declared.pop_back();
            }
            at = past(at + 2, end, ">");
        } else {
            const StartTag tag = readStartTag(at, end);
            if (tag.attributes > MaxAttributes)
                return Verdict::TooManyAttributes;
            if (inScope + tag.namespaces > MaxNamespaces)
                return Verdict::TooManyNamespaces;
            if (!tag.empty) {
                declared.push_back(tag.namespaces);
                inScope += tag.namespaces;
            }
            at = tag.next;
        }
    }
    return Verdict::Within;
}

} // namespace Spreadsheet
