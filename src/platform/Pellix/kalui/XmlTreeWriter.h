#pragma once

#include <QDomDocument>
#include <QString>

class QTextCodec;

namespace kalui {

// Writes a DOM document as text that reads back to the same document, laid out as the DOM's own writer does
// (child elements indented, mixed content left as it is). Unlike that writer it puts no line break after a
// processing instruction that text follows, keeps carriage returns in text as references, and writes half of a
// surrogate pair, which no reader takes, as U+FFFD. Walks the tree without recursion.
class XmlTreeWriter
{
public:
    // The document indented by `indent` spaces a level (-1: no line breaks); a character of a text or attribute
    // value that `codec` cannot hold is written as a character reference, except one outside the basic plane: the
    // DOM reader reads no reference to such a character back, so it is written as it is, as names and other markup
    // are. Whoever encodes the text checks that `codec` can hold all of it.
    static QString text(const QDomDocument &document, int indent, const QTextCodec *codec);
    // The codec the document's declaration names; UTF-8 for none, or one Qt does not know.
    static QTextCodec *declaredCodec(const QDomDocument &document);

private:
    XmlTreeWriter(int indent, const QTextCodec *codec);

    void open(const QDomNode &node, int depth);
    // The end of an element with children, once its last child is written.
    void close(const QDomElement &element, int depth);
    void writeType(const QDomDocumentType &type);
    void openElement(const QDomElement &element, int depth);
    // A comment or processing instruction: on a line of its own unless it touches text.
    void writeLine(const QDomNode &node, int depth, const QString &markup);
    void indentFor(int depth);
    void breakAfter(const QDomNode &node);
    // The value with markup characters, and white space the reader would normalise, as references; a character
    // the codec cannot hold too.
    void appendEscaped(const QString &value, bool attribute);
    void appendCharacter(QChar c, bool encodable);

    QString m_text;
    const int m_indent;
    const QTextCodec *const m_codec;
};

} // namespace kalui
