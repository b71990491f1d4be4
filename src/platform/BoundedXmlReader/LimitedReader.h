#ifndef LIMITED_READER_H
#define LIMITED_READER_H

#include "BoundedXmlReader.h"

#include <QVector>
#include <QXmlSimpleReader>

// The parser classes are deprecated in Qt 5.15, and the only way to reach the DOM's events.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// The parser the DOM reader would make for itself, which puts itself between the parser and the DOM's handlers: an
// element past the depth limit or with more attributes than the limit, or any entity declaration, stops the parse;
// everything else goes on unchanged until the first reference to an undeclared entity. The DOM built from then on
// would be thrown away (such a document is read again), so the parse goes on for the limits alone and hands the DOM
// no more elements, text or declarations: a text of millions of such references costs no more memory than the DOM
// reader's own read.
//
// Text that is only white space is dropped as the DOM reader drops it, but for the whole text of an element that
// holds nothing else and no line end: a value of spaces, as a conforming parser reads it.
class LimitedReader : public QXmlSimpleReader,
                      private QXmlContentHandler,
                      private QXmlDeclHandler,
                      private QXmlDTDHandler,
                      private QXmlLexicalHandler
{
public:
    explicit LimitedReader(const BoundedXmlReader::Limits &limits);

    // The limit that stopped the parse, if one did.
    BoundedXmlReader::Result refusal() const { return m_refusal; }
    // Whether the parse passed over a reference to an undeclared entity.
    bool skippedEntities() const { return m_skippedEntities; }

    void setContentHandler(QXmlContentHandler *handler) override;
    void setDeclHandler(QXmlDeclHandler *handler) override;
    void setDTDHandler(QXmlDTDHandler *handler) override;
    void setLexicalHandler(QXmlLexicalHandler *handler) override;

private:
    bool refuse(BoundedXmlReader::Result refusal);
    // Whether the DOM is still built from the events.
    bool building() const { return !m_skippedEntities; }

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

    // Of each open element: white space not yet handed on, and what it held so far.
    struct Open
    {
        QString space;
        bool text = false;
        bool elements = false;
    };
    bool handOnSpace(Open &open);

    const int m_maxDepth;
    const int m_maxAttributes;
    int m_depth = 0;
    BoundedXmlReader::Result m_refusal = BoundedXmlReader::Result::Ok;
    bool m_skippedEntities = false;
    QXmlContentHandler *m_content = nullptr;
    QXmlDeclHandler *m_decl = nullptr;
    QXmlDTDHandler *m_dtd = nullptr;
    QXmlLexicalHandler *m_lexical = nullptr;
    QVector<Open> m_open;
    bool m_textSection = false;
};

QT_WARNING_POP

#endif
