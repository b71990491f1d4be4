#ifndef DOCUMENT_ENCODING_H
#define DOCUMENT_ENCODING_H

#include <QByteArray>
#include <QString>

class QTextCodec;

// The encoding a document's bytes are read in, chosen by the rule of the parser's own input but from the whole
// declaration: a byte order mark, else the first "<" as UTF-16 or UTF-32 of either order, gives the encoding the
// declaration is read in (UTF-8 for neither), and the encoding the declaration names, where Qt knows one of that name,
// the one the document is read in. The name is found much as that input finds it: in a text that begins "<?xml" and
// white space, the first "encoding" outside a quoted value before the declaration's end, then what stands between the
// next quote mark of either kind and the quote mark or ">" after it. The end is the first ">" outside a quoted value,
// as the parser takes the declaration (that input stops at the first ">" anywhere, and takes "<?xml-stylesheet" for a
// declaration too): nothing after it names the encoding. That input looks for the name only in its first block of
// 1,024 bytes, and reads a document whose declaration goes on past it (legal padding of spaces or line ends before or
// after the name) in the first encoding; this sees the declaration whole, however long.
class DocumentEncoding
{
public:
    static DocumentEncoding of(const QByteArray &bytes);
    // What a decoded text's declaration names, found so: the codec null for none or for a name Qt does not know.
    static DocumentEncoding declaredIn(const QString &text);

    // Never null for bytes.
    QTextCodec *codec() const { return m_codec; }
    // The name the declaration gives where Qt knows no encoding of that name (the document is then read in the
    // encoding its first bytes give); empty otherwise.
    const QString &unknownName() const { return m_unknownName; }

private:
    // The codec of the name a declaration gives, where Qt knows one.
    void name(const QString &name);

    QTextCodec *m_codec = nullptr;
    QString m_unknownName;
};

#endif
