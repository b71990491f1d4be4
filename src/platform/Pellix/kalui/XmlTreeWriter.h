#pragma once

#include <QDomDocument>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class QTextCodec;

namespace kalui {

// Writes a DOM document as text that reads back to the same document, laid out as the DOM's own writer does (child
// elements indented). Unlike that writer it puts no layout inside an element that holds no element (the reader keeps
// white space there beside a comment), nor anywhere inside an element that holds text beside elements (a conforming
// parser keeps all of it as the element's text) or that says xml:space="preserve" (the reader keeps all of it there,
// and in the elements within up to one that says "default"), keeps carriage returns in text as references, and a text
// of white space alone by reference where the reader would take it for layout (between elements, or with a line end,
// outside any element the reader keeps white space in), writes half of a surrogate pair, which no reader takes, as
// U+FFFD, writes an element's attributes sorted by name (the DOM
// keeps them in a hash whose order changes from run to run), and writes a declaration the reader took although one of
// its values holds a quote mark or other markup as one that reads back. Walks the tree without recursion.
class XmlTreeWriter
{
public:
    // The document indented by `indent` spaces a level (-1: no line breaks) into `text`; false, `text` left empty,
    // as soon as the text grows past `maxBytes` bytes in `codec` (counted exactly for UTF-8, UTF-16 and UTF-32, at a
    // byte a character for other codecs, whose text the caller measures once encoded). A character of a text or
    // attribute value that `codec` cannot hold is written as a character reference; names and other markup are
    // written as they are, and whoever encodes the text checks that `codec` can hold all of it. The document type is
    // written as the DOM keeps it: its name, identifiers and notations (in name order), none of the element and
    // attribute declarations the text held. False too for a document that holds a character XML does not allow
    // (a C0 control other than tab, line feed and carriage return, U+FFFE, U+FFFF, or half of a surrogate pair
    // outside a value), which has no reference form either: `forbidden` (when given) is the first such, else -1.
    static bool write(const QDomDocument &document, int indent, const QTextCodec *codec, qint64 maxBytes, QString &text,
                      int *forbidden = nullptr);
    // The codec the text written for the document is written in when it begins with no byte order mark: the one its
    // declaration names as the reader finds the name (BoundedXmlReader::codecOf); UTF-8 for none, and for a name Qt
    // does not know unknownEncodingCodec().
    static QTextCodec *declaredCodec(const QDomDocument &document);
    // The codec a document is written in whose declaration names an encoding Qt does not know, and which the reader
    // therefore read as UTF-8: US-ASCII, so that a character the program writes there goes as a reference, which
    // means the same in whatever encoding the name stands for (UTF-8 where Qt has no ASCII codec).
    static QTextCodec *unknownEncodingCodec();
    // The name a declaration gives for text the codec writes; UTF-16 and UTF-32 of either byte order by their family
    // name, the byte order mark telling the order.
    static QString encodingName(const QTextCodec *codec);

    // How the bound counts a character of the text: the bytes the codec writes for it.
    enum class Width { Utf8, Utf16, Utf32, Other };

private:
    XmlTreeWriter(int indent, const QTextCodec *codec, qint64 maxBytes);

    // Counts what was written since the last call; true once the text is past the bound.
    bool overflowed();
    void open(const QDomNode &node, int depth);
    // The end of an element with children, once its last child is written.
    void close(const QDomElement &element, int depth);
    void writeType(const QDomDocumentType &type);
    void openElement(const QDomElement &element, int depth);
    // A comment or processing instruction: on a line of its own unless nothing may be added where it stands.
    void writeLine(int depth, const QString &markup);
    void indentFor(int depth);
    // A line end after a node, unless nothing may be added where it stands.
    void breakAfter();
    // Whether the innermost open element takes no layout: it holds no element, or text beside elements, or says
    // xml:space="preserve", or stands inside such an element.
    bool insideBare() const;
    // The value with markup characters and white space the reader would normalise as references; a character the
    // codec cannot hold too.
    void appendEscaped(const QString &value, bool attribute);
    void appendCharacter(QChar c, bool encodable);
    // Whether the codec writes the text as bytes that read back as the same text: some write a character as bytes
    // they read as another (a private-use one as a symbol or as a character outside the basic plane).
    bool holds(const QString &text) const;
    // holds() for one character, each judged once a write.
    bool holdsCharacter(QChar c);
    bool holdsCharacter(QChar high, QChar low);
    // The declaration's text between "<?xml " and "?>".
    QString declaration(const QString &data) const;

    QString m_text;
    const int m_indent;
    const QTextCodec *const m_codec;
    const qint64 m_maxBytes;
    const Width m_width;
    const bool m_holdsEveryCharacter;
    bool m_tooLong = false;
    int m_counted = 0;                // characters of m_text counted in m_bytes
    qint64 m_bytes = 0;               // what they take in the codec, at least
    std::vector<quint8> m_judged;     // a character's judgement by holdsCharacter: 0 not yet, 1 held, 2 not
    QHash<uint, bool> m_judgedBeyond; // the same for characters outside the basic plane
    std::vector<bool> m_leaves;       // of each open element, whether it holds no element
    std::vector<bool> m_bare;         // of each open element, whether nothing may be added inside it
    std::vector<bool> m_inMixed;      // of each open element, whether it or one it stands in holds text beside elements
    std::vector<bool> m_preserves;    // of each open element, whether xml:space="preserve" holds for it
    // The reader keeps literal white space in an element of either.
};

} // namespace kalui
