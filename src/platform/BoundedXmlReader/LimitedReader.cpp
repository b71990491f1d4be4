#include "LimitedReader.h"

#include <algorithm>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

using Result = BoundedXmlReader::Result;

LimitedReader::LimitedReader(const BoundedXmlReader::Limits &limits)
    : m_maxDepth(limits.maxDepth)
    , m_maxAttributes(limits.maxAttributes)
{
    // As the DOM reader sets up its own parser.
    setFeature(QStringLiteral("http://xml.org/sax/features/namespaces"), false);
    setFeature(QStringLiteral("http://xml.org/sax/features/namespace-prefixes"), true);
    // White space is told, so that a value of spaces is kept; what the DOM reader drops is dropped below.
    setFeature(QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), true);
}

void LimitedReader::setContentHandler(QXmlContentHandler *handler)
{
    m_content = handler;
    QXmlSimpleReader::setContentHandler(this);
}

void LimitedReader::setDeclHandler(QXmlDeclHandler *handler)
{
    m_decl = handler;
    QXmlSimpleReader::setDeclHandler(this);
}

void LimitedReader::setDTDHandler(QXmlDTDHandler *handler)
{
    m_dtd = handler;
    QXmlSimpleReader::setDTDHandler(this);
}

void LimitedReader::setLexicalHandler(QXmlLexicalHandler *handler)
{
    m_lexical = handler;
    QXmlSimpleReader::setLexicalHandler(this);
}

bool LimitedReader::refuse(Result refusal)
{
    m_refusal = refusal;
    return false;
}

bool LimitedReader::startElement(const QString &namespaceUri, const QString &localName, const QString &name,
                                 const QXmlAttributes &attributes)
{
    if (++m_depth > m_maxDepth)
        return refuse(Result::TooDeep);
    // Namespace declarations are among the attributes, as the DOM keeps them.
    if (attributes.count() > m_maxAttributes)
        return refuse(Result::TooManyAttributes);
    if (!m_open.isEmpty()) {
        m_open.last().space.clear(); // white space between elements
        m_open.last().elements = true;
    }
    m_open.append(Open());
    return !building() || m_content->startElement(namespaceUri, localName, name, attributes);
}

bool LimitedReader::endElement(const QString &namespaceUri, const QString &localName, const QString &name)
{
    --m_depth;
    Open open = m_open.isEmpty() ? Open() : m_open.takeLast();
    if (!open.elements && !open.text && !open.space.contains(QLatin1Char('\n')) && !handOnSpace(open))
        return false;
    return !building() || m_content->endElement(namespaceUri, localName, name);
}

bool LimitedReader::handOnSpace(Open &open)
{
    const QString space = open.space;
    open.space.clear();
    return space.isEmpty() || !building() || m_content->characters(space);
}

// A document with a skipped entity is read again by the DOM reader's own overload; one is enough to know.
bool LimitedReader::skippedEntity(const QString &)
{
    m_skippedEntities = true;
    return true;
}

// Real documents declare no entities; a declaration is only ever the means of amplification. Parameter entities come
// here too ("%name"), so no declaration can hide in one.
bool LimitedReader::internalEntityDecl(const QString &, const QString &)
{
    return refuse(Result::Entities);
}

bool LimitedReader::externalEntityDecl(const QString &, const QString &, const QString &)
{
    return refuse(Result::Entities);
}

bool LimitedReader::unparsedEntityDecl(const QString &, const QString &, const QString &, const QString &)
{
    return refuse(Result::Entities);
}

// What the parser reports when a handler stops it; the caller words a refusal itself.
QString LimitedReader::errorString() const
{
    return m_refusal != Result::Ok ? QStringLiteral("refused") : m_content->errorString();
}

void LimitedReader::setDocumentLocator(QXmlLocator *locator)
{
    m_content->setDocumentLocator(locator);
}

bool LimitedReader::startDocument()
{
    return m_content->startDocument();
}

bool LimitedReader::endDocument()
{
    return !building() || m_content->endDocument();
}

bool LimitedReader::startPrefixMapping(const QString &prefix, const QString &uri)
{
    return !building() || m_content->startPrefixMapping(prefix, uri);
}

bool LimitedReader::endPrefixMapping(const QString &prefix)
{
    return !building() || m_content->endPrefixMapping(prefix);
}

bool LimitedReader::characters(const QString &text)
{
    const bool space = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
    if (m_textSection || !space) {
        if (!m_open.isEmpty()) {
            m_open.last().space.clear(); // beside other text, as the DOM reader drops it
            m_open.last().text = true;
        }
        return !building() || m_content->characters(text);
    }
    if (!m_open.isEmpty() && !m_open.last().text && !m_open.last().elements)
        m_open.last().space += text;
    return true;
}

bool LimitedReader::ignorableWhitespace(const QString &text)
{
    return !building() || m_content->ignorableWhitespace(text);
}

bool LimitedReader::processingInstruction(const QString &target, const QString &data)
{
    return !building() || m_content->processingInstruction(target, data);
}

bool LimitedReader::attributeDecl(const QString &element, const QString &attribute, const QString &type,
                                  const QString &valueDefault, const QString &value)
{
    return !building() || m_decl->attributeDecl(element, attribute, type, valueDefault, value);
}

bool LimitedReader::notationDecl(const QString &name, const QString &publicId, const QString &systemId)
{
    return !building() || m_dtd->notationDecl(name, publicId, systemId);
}

bool LimitedReader::startDTD(const QString &name, const QString &publicId, const QString &systemId)
{
    return m_lexical->startDTD(name, publicId, systemId);
}

bool LimitedReader::endDTD()
{
    return m_lexical->endDTD();
}

bool LimitedReader::startEntity(const QString &name)
{
    return m_lexical->startEntity(name);
}

bool LimitedReader::endEntity(const QString &name)
{
    return m_lexical->endEntity(name);
}

bool LimitedReader::startCDATA()
{
    m_textSection = true;
    return m_lexical->startCDATA();
}

bool LimitedReader::endCDATA()
{
    m_textSection = false;
    return m_lexical->endCDATA();
}

bool LimitedReader::comment(const QString &text)
{
    return m_lexical->comment(text);
}

QT_WARNING_POP
