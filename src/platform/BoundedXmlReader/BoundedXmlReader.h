#ifndef BOUNDED_XML_READER_H
#define BOUNDED_XML_READER_H

#include <QByteArray>
#include <QDomDocument>
#include <QString>

class QTextCodec;

// XML from outside the program (device replies, settings files) read into a DOM with bounded nesting, size,
// attributes per element and entity expansion. The DOM's writer and destructor recurse once per element, its parser
// once per parenthesis of a content model, and its reader expands every use of an internal entity in full, so a deep
// or entity-amplified text can exhaust the stack or the memory; the DOM has no linear walk over an element's
// attributes, so writing back an element with very many of them costs the square of their number. Here the size is
// checked first, then the content models of the prolog, and the DOM reader's own parse stops at the first element
// past the depth or attribute limit or at the first entity declaration; any other text reads as the DOM reader alone
// reads it, at about the same cost and in one parse (an undeclared entity included), but for what XML says a parser
// must do and the DOM reader does not: bytes read in the encoding their declaration names however long the
// declaration, line ends read as one LF, literal white space in an attribute value as a
// space, a reference beyond U+FFFF as its character (one past U+10FFFF refused), and the text of an element that
// holds no element as a conforming parser gives it (white space beside a comment, an instruction or a text section,
// a value of spaces, a line end by reference), an empty element's indentation aside. Documents built from outside
// text therefore nest no deeper than the depth limit, and none of their elements holds more attributes than the
// attribute limit. A reference to a character XML does not allow (a C0 control other than tab, line feed and carriage
// return, half of a surrogate pair, U+FFFE, U+FFFF) is refused as one past U+10FFFF is, the error naming it; so is a
// raw U+FFFE or U+FFFF anywhere (the parser would take either for the end of the text), and a raw character XML does
// not allow anywhere in the document type, which the DOM keeps and a writer writes as it stands.
class BoundedXmlReader
{
public:
    enum class Result {
        Ok,
        NotXml,            // not a well-formed document
        TooLarge,          // refused: larger than the size limit
        TooDeep,           // refused: elements, or a content model's parentheses, nested deeper than the depth limit
        Entities,          // refused: the document type declares entities
        TooManyAttributes, // refused: an element holds more attributes than the limit (namespace declarations too)
    };

    // Far above any real device document or settings file.
    static constexpr int DefaultMaxDepth = 256;
    // Far above any real device document or settings file, too.
    static constexpr int DefaultMaxAttributes = 256;
    // The largest reply the device HTTP client takes.
    static constexpr qint64 DefaultMaxBytes = 16 * 1024 * 1024;

    struct Limits
    {
        qint64 maxBytes = DefaultMaxBytes; // bytes, or characters of a text that is already decoded
        int maxDepth = DefaultMaxDepth;
        int maxAttributes = DefaultMaxAttributes; // on one element
    };

    // With the default limits.
    static Result read(const QByteArray &bytes, QDomDocument &document, QString *error = nullptr);
    static Result read(const QString &text, QDomDocument &document, QString *error = nullptr);
    static Result read(const QByteArray &bytes, QDomDocument &document, QString *error, const Limits &limits);
    static Result read(const QString &text, QDomDocument &document, QString *error, const Limits &limits);
    // As read(), the codec the bytes were read in to `codec` and what codecOf gives `unknownName` to `unknownName`.
    static Result read(const QByteArray &bytes, QDomDocument &document, QString *error, const Limits &limits,
                       QTextCodec **codec, QString *unknownName);

    // True for a text turned away by a limit (as against one that is simply not XML).
    static bool refused(Result result) { return result != Result::Ok && result != Result::NotXml; }

    // Whether XML's Char production takes the code point: tab, line feed, carriage return, U+0020 to U+D7FF, U+E000
    // to U+FFFD and U+10000 to U+10FFFF. No other character is read from a reference, or is written.
    static bool isXmlCharacter(uint code);
    // The first character of the text XML does not allow (half of a surrogate pair among them); -1 for none.
    static int firstForbidden(const QString &text);
    // The code point as errors name it: "U+001F", "U+10FFFF".
    static QString codePointName(uint code);
    // Why a text holding `code` (a character XML does not allow) is refused: "holds U+0001, a character XML does not
    // allow".
    static QString forbiddenReason(uint code);
    // That reason for the text's first such character; empty for a text without one.
    static QString forbiddenReason(const QString &text);

    // The encoding read() decodes bytes in: the one their declaration names, where Qt knows an encoding of that name,
    // else the one their byte order mark, else their first "<" (UTF-16 or UTF-32 of either order), gives, else UTF-8.
    // The declaration is read whole, however far padding takes it (where the DOM reader alone sees it only within its
    // first 1,024 bytes). `unknownName` (when given) is the name the declaration gives where Qt knows no encoding by
    // it, else empty.
    static QTextCodec *codecOf(const QByteArray &bytes, QString *unknownName = nullptr);
    // The encoding the declaration a decoded text begins with names, found as codecOf finds it; null for none, or for
    // a name Qt knows no encoding by (`unknownName`, when given, then that name).
    static QTextCodec *declaredCodec(const QString &text, QString *unknownName = nullptr);
    // Whether read() takes bytes as exactly that text: the characters they decode to in the encoding codecOf gives.
    static bool decodesTo(const QByteArray &bytes, const QString &text);
};

#endif
