#include "LimitedReader.h"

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
    setFeature(QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), false);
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
    return !building() || m_content->startElement(namespaceUri, localName, name, attributes);
}

bool LimitedReader::endElement(const QString &namespaceUri, const QString &localName, const QString &name)
{
    --m_depth;
    return !building() || m_content->endElement(namespaceUri, localName, name);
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
    return !building() || m_content->characters(text);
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

QT_WARNING_POP
