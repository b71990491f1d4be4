#ifndef LIMITED_READER_H
#define LIMITED_READER_H

#include "BoundedXmlReader.h"
#include "NormalizingSource.h"

#include <QVector>
#include <QXmlSimpleReader>

#include <vector>

// The parser classes are deprecated in Qt 5.15, and the only way to reach the DOM's events.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// The parser the DOM reader would make for itself, which puts itself between the parser and the DOM's handlers: an
// element past the depth limit or with more attributes than the limit, or any entity declaration, stops the parse;
// everything else goes on unchanged. A reference to an undeclared entity is kept where the DOM reader's own overload
// keeps it, in content, and dropped in an attribute value or the document type, as that overload drops it.
//
// Text that is only literal white space is dropped as the DOM reader drops it between elements (a character
// reference or a text section is data, kept as a conforming parser keeps it). In an element that holds no element,
// text is kept as a conforming parser gives it, white space beside a comment, an instruction or a text section
// included, but for an empty element's indentation: text that is all literal white space with a line end. Inside an
// element that holds text beside elements (mixed content), and in every element within it, all white space is text and
// kept: which elements hold text is known only at their end, so a text where white space was dropped inside such an
// element is read again with the mixed elements given. So is all white space of an element that says
// xml:space="preserve", and of every element within it up to one that says xml:space="default".
class LimitedReader : public QXmlSimpleReader,
                      private QXmlContentHandler,
                      private QXmlDeclHandler,
                      private QXmlDTDHandler,
                      private QXmlLexicalHandler
{
public:
    // `input` tells where the parser stands; it outlives the reader. `mixed` (when given, outliving the reader) tells
    // of each element in document order whether it holds text beside elements, as mixedElements() gave it for the text.
    LimitedReader(const BoundedXmlReader::Limits &limits, const NormalizingSource *input,
                  const std::vector<bool> *mixed = nullptr);

    // The limit that stopped the parse, if one did.
    BoundedXmlReader::Result refusal() const { return m_refusal; }
    // Whether white space was dropped inside an element that holds text beside elements: the text is then to be read
    // again with mixedElements() given.
    bool droppedSpaceInMixedContent() const { return m_droppedInMixed; }
    // Of each element read, in document order, whether it holds text beside elements.
    const std::vector<bool> &mixedElements() const { return m_mixed; }

    void setContentHandler(QXmlContentHandler *handler) override;
    void setDeclHandler(QXmlDeclHandler *handler) override;
    void setDTDHandler(QXmlDTDHandler *handler) override;
    void setLexicalHandler(QXmlLexicalHandler *handler) override;

private:
    bool refuse(BoundedXmlReader::Result refusal);

    bool startElement(const QString &namespaceUri, const QString &localName, const QString &name,
                      const QXmlAttributes &attributes) override;
    bool endElement(const QString &namespaceUri, const QString &localName, const QString &name) override;
    bool skippedEntity(const QString &name) override;
    bool internalEntityDecl(const QString &name, const QString &value) override;
    bool externalEntityDecl(const QString &name, const QString &publicId, const QString &systemId) override;
    bool unparsedEntityDecl(const QString &name, const QString &publicId, const QString &systemId,
                            const QString &notationName) override;
    QString errorString() const override;

    void setDocumentLocator(QXmlLocator *locator) override;
    bool startDocument() override;
    bool endDocument() override;
    bool startPrefixMapping(const QString &prefix, const QString &uri) override;
    bool endPrefixMapping(const QString &prefix) override;
    bool characters(const QString &text) override;
    bool ignorableWhitespace(const QString &text) override;
    bool processingInstruction(const QString &target, const QString &data) override;
    bool attributeDecl(const QString &element, const QString &attribute, const QString &type,
                       const QString &valueDefault, const QString &value) override;
    bool notationDecl(const QString &name, const QString &publicId, const QString &systemId) override;
    bool startDTD(const QString &name, const QString &publicId, const QString &systemId) override;
    bool endDTD() override;
    bool startEntity(const QString &name) override;
    bool endEntity(const QString &name) override;
    bool startCDATA() override;
    bool endCDATA() override;
    bool comment(const QString &text) override;

    // What the innermost element holds from its first white space on while it may still be a leaf, in order.
    struct Held
    {
        enum Kind { Space, Data, StartSection, EndSection, Comment, Instruction, Entity };
        Kind kind;
        QString text;
        QString data; // an instruction's data
    };
    // Whether the innermost open element may still be a leaf: what it holds is held back until that is known.
    bool holding() const { return m_depth > 0 && !m_parentOpen; }
    // Whether the innermost open element keeps its literal white space: it, or an element it stands in, holds text
    // beside elements, or xml:space="preserve" holds for it.
    bool keepsSpace() const { return !m_open.empty() && m_open.back().keepsSpace; }
    // Marks the innermost open element as holding data (text, a text section, an entity).
    void holdsData();
    // Literal white space dropped in the innermost open element.
    void dropped();
    bool hold(Held::Kind kind, const QString &text, const QString &data = QString());
    // Hands on what was held; literal white space only when `spaces`.
    bool handOn(bool spaces);
    bool handOn(const Held &held);

    const int m_maxDepth;
    const int m_maxAttributes;
    const NormalizingSource *const m_input;
    int m_depth = 0;
    BoundedXmlReader::Result m_refusal = BoundedXmlReader::Result::Ok;
    QXmlContentHandler *m_content = nullptr;
    QXmlDeclHandler *m_decl = nullptr;
    QXmlDTDHandler *m_dtd = nullptr;
    QXmlLexicalHandler *m_lexical = nullptr;
    QVector<Held> m_held;
    bool m_heldData = false;    // the innermost element holds data (text, a text section, an entity)
    bool m_heldLineEnd = false; // literal white space it holds has a line end
    bool m_parentOpen = false;  // the innermost open element holds an element
    bool m_textSection = false;
    int m_references = 0; // the input's references in content when text was last told

    // Of each open element, what it holds so far.
    struct Open
    {
        int place = 0; // in document order
        bool element = false;
        bool data = false;
        bool dropped = false;    // literal white space dropped in it, or in an element within it
        bool inMixed = false;    // it, or an element it stands in, holds text beside elements
        bool preserves = false;  // xml:space="preserve" holds for it
        bool keepsSpace = false; // either
    };
    std::vector<Open> m_open;
    std::vector<bool> m_mixed;
    const std::vector<bool> *const m_given;
    bool m_droppedInMixed = false;
};

QT_WARNING_POP

#endif
