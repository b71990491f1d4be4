#pragma once

#include "PellixGlobal.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>

class QTextCodec;

namespace kalui {

// An XML tree: a document and one element of it. Copies share the document, so a child obtained from
// a tree edits that tree. A default-constructed or missing node is empty: it has no name, no value and
// no children, and edits on it fail. Text is read through the bounded XML reader, and no element is added
// deeper than its depth limit, nor an attribute past its attribute limit, so writing and dropping a tree never
// recurse without bound, and what is written reads again.
class PELLIX_EXPORT GenericDS
{
public:
    GenericDS() = default;

    // Parses a file; false for an unreadable file or text that is no XML document. The tree is left
    // unchanged on failure. A file that exists but is not loaded is named in the log with the reason.
    bool loadXML(const QString &path);
    // Parses bytes as a file's are parsed: in the encoding the reader decodes them in (their declaration's, else the
    // one their byte order mark or first "<" gives, else UTF-8), which toBytes and SaveXML keep. False with the reason
    // (when asked for), the tree unchanged, for bytes that are no XML document or that the reader turns away, a text
    // over maxBytes among them.
    bool loadXmlBytes(const QByteArray &bytes, qint64 maxBytes, QString *reason = nullptr);
    // refused (when given) tells a text turned away by the reader's limits from one that is not XML.
    bool loadXmlString(const QString &text, bool *refused = nullptr);
    // Writes the whole document atomically as toBytes makes it, within what loadXML reads. False, the file left as
    // it was and the reason logged, when it cannot be written.
    bool SaveXML(const QString &path) const;
    // The whole document in the encoding it was read in (for a tree read from text or made by the program, the one its
    // declaration names, else UTF-8; US-ASCII for a name Qt does not know), indented by a space a level, or on one line
    // when only that fits in maxBytes; a character of a value that encoding cannot hold becomes a character reference,
    // half of a surrogate pair U+FFFD. The same tree gives the same bytes in any process. A document type is written as
    // the DOM keeps it: its name, identifiers and notations; the element and attribute declarations the text held are
    // not. False with the reason, `bytes` empty, when even one line is larger than maxBytes, when a name, comment or
    // other markup holds a character the encoding cannot hold, when the document holds a character XML does not allow
    // (a C0 control other than tab, line feed and carriage return, U+FFFE, U+FFFF), which is written neither as it is
    // nor as a reference, or when the bytes would not read back as the text written (an encoding that writes the markup
    // in other bytes).
    bool toBytes(QByteArray &bytes, qint64 maxBytes, QString *reason = nullptr) const;
    // The encoding toBytes writes in, by the name a declaration gives it.
    QString encodingName() const;
    // Of the bytes the tree was read from by loadXmlBytes: the first that the text they read as, in the encoding the
    // reader decoded them in, written back as toBytes writes it, would not give back as they are. Bytes that encoding
    // does not decode (a byte of another encoding, an overlong form, an encoded surrogate, a form cut short), which
    // read as U+FFFD, and half of a surrogate pair in UTF-16, which is written as U+FFFD: "not UTF-8: bytes ED A0 80
    // at offset 12"; bytes it decodes but writes otherwise (a character of two forms, a shift to a character set it
    // does not shift to itself): "could not be written back as read: Big5 bytes A2 CC at offset 30"; any byte that is
    // not ASCII where the declaration names an encoding Qt does not know: "unknown encoding cp950: bytes A4 A4 at
    // offset 40". Empty where every byte is written back as read.
    QString bytesNotWrittenBack(const QByteArray &bytes) const;
    // The whole document as text, indented by `indent` spaces (readable by loadXmlString), with the character
    // references SaveXML writes. On one line when the indented text would be larger than a settings file may be;
    // empty when even that is, or when the document holds a character XML does not allow.
    QString toString(int indent = 1) const;

    bool isEmpty() const { return m_node.isNull(); }
    QString GetName() const;
    QString GetValue() const;
    // Replaces all of the element's text (every text, text section and reference to an entity it holds); its child
    // elements, comments and instructions stay.
    bool SetValue(const QString &value);
    QString GetAttribute(const QString &name, const QString &defaultValue = QString()) const;
    // False, nothing set, for a new attribute on an element that holds as many as the reader's limit.
    bool SetAttribute(const QString &name, const QString &value);

    int GetChildrenCount() const;
    GenericDS GetChild(int index) const;
    GenericDS GetChildByName(const QString &name) const;
    bool hasChild(const QString &name) const;
    // The first child element of local name `name` in this element's namespace, whatever prefix it is written with
    // (a device may write its namespace as the default one or under a prefix; a prefix declared nowhere names a
    // namespace known by that prefix alone); where there is none, the first one named `name` as written; empty for
    // neither. A child of that local name in another namespace, or in none, is another element: it is taken only
    // where this element holds none of its own, whatever the children's order.
    GenericDS findChild(const QString &name) const;
    // Appends a new child element (making it the root when the tree is empty); an empty tree when the child
    // would lie deeper than the reader's depth limit.
    GenericDS AddChild(const QString &name, const QString &value = QString());
    bool RemoveChild(const QString &name);

private:
    // Another node of the same tree.
    GenericDS(const GenericDS &tree, const QDomElement &node);
    QTextCodec *codec() const;

    QDomDocument m_document;
    QDomElement m_node;
    QByteArray m_byteOrderMark;        // the one the file began with, if any
    QTextCodec *m_readCodec = nullptr; // the one the reader decoded the bytes in; null for a tree not read from bytes
    QString m_unknownEncoding;         // the name their declaration gives where Qt knows no encoding by it
};

} // namespace kalui
