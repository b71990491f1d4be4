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
};

} // namespace kalui
