#include "LimitedReader.h"

#include <algorithm>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

using Result = BoundedXmlReader::Result;

namespace {

bool isXmlSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// Whether an element asks for its white space kept: xml:space="preserve" on it, or on the element it stands in but
// for xml:space="default" on it (any other value says nothing).
bool preservesSpace(const QXmlAttributes &attributes, bool inherited)
{
    const int space = attributes.index(QLatin1String("xml:space"));
    if (space < 0)
        return inherited;
    const QString value = attributes.value(space);
    return value == QLatin1String("preserve") || (inherited && value != QLatin1String("default"));
}

} // namespace

LimitedReader::LimitedReader(const BoundedXmlReader::Limits &limits, const NormalizingSource *input,
                             const std::vector<bool> *mixed)
    : m_maxDepth(limits.maxDepth)
    , m_maxAttributes(limits.maxAttributes)
    , m_input(input)
    , m_given(mixed)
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
    if (m_depth + 1 > m_maxDepth)
        return refuse(Result::TooDeep);
    // Namespace declarations are among the attributes, as the DOM keeps them.
    if (attributes.count() > m_maxAttributes)
        return refuse(Result::TooManyAttributes);
    // The element it opens in holds an element: white space there is layout, unless it holds text too.
    if (holding() && !handOn(keepsSpace()))
        return false;
    Open opened;
    opened.place = int(m_mixed.size());
    const bool mixed = m_given && size_t(opened.place) < m_given->size() && (*m_given)[size_t(opened.place)];
    opened.inMixed = (!m_open.empty() && m_open.back().inMixed) || mixed;
    opened.preserves = preservesSpace(attributes, !m_open.empty() && m_open.back().preserves);
    opened.keepsSpace = opened.inMixed || opened.preserves;
    if (!m_open.empty())
        m_open.back().element = true;
    m_open.push_back(opened);
    m_mixed.push_back(false);
    ++m_depth;
    m_parentOpen = false;
    return m_content->startElement(namespaceUri, localName, name, attributes);
}

bool LimitedReader::endElement(const QString &namespaceUri, const QString &localName, const QString &name)
{
    if (holding() && !handOn(m_heldData || !m_heldLineEnd || keepsSpace()))
        return false;
    if (!m_open.empty()) {
        const Open closed = m_open.back();
        m_open.pop_back();
        const bool mixed = closed.element && closed.data;
        m_mixed[size_t(closed.place)] = mixed;
        m_droppedInMixed = m_droppedInMixed || (mixed && closed.dropped);
        if (!m_open.empty())
            m_open.back().dropped = m_open.back().dropped || closed.dropped;
    }
    --m_depth;
    m_parentOpen = true;
    return m_content->endElement(namespaceUri, localName, name);
}

void LimitedReader::holdsData()
{
    if (!m_open.empty())
        m_open.back().data = true;
}

void LimitedReader::dropped()
{
    if (!m_open.empty())
        m_open.back().dropped = true;
}

bool LimitedReader::hold(Held::Kind kind, const QString &text, const QString &data)
{
    m_heldData = m_heldData || kind == Held::Data || kind == Held::StartSection || kind == Held::Entity;
    m_heldLineEnd = m_heldLineEnd || (kind == Held::Space && text.contains(QLatin1Char('\n')));
    // Only white space waits for the end of the element; what comes before any is handed on at once.
    if (m_held.isEmpty() && kind != Held::Space)
        return handOn(Held{kind, text, data});
    m_held.append({kind, text, data});
    return true;
}

bool LimitedReader::handOn(bool spaces)
{
    const QVector<Held> held = std::move(m_held);
    m_held.clear();
    m_heldData = m_heldLineEnd = false;
    for (const Held &each : held) {
        if (!spaces && each.kind == Held::Space)
            dropped();
        else if (!handOn(each))
            return false;
    }
    return true;
}

bool LimitedReader::handOn(const Held &held)
{
    switch (held.kind) {
    case Held::Data:
        holdsData();
        return m_content->characters(held.text);
    case Held::Space:
        return m_content->characters(held.text);
    case Held::StartSection:
        return m_lexical->startCDATA();
    case Held::EndSection:
        return m_lexical->endCDATA();
    case Held::Comment:
        return m_lexical->comment(held.text);
    case Held::Instruction:
        return m_content->processingInstruction(held.text, held.data);
    case Held::Entity:
        holdsData();
        return m_content->skippedEntity(held.text);
    }
    return true;
}

// The DOM reader's own overload keeps a skipped entity in content alone; through this one it would keep every one
// where the DOM stands, an attribute value's among them.
bool LimitedReader::skippedEntity(const QString &name)
{
    if (!m_input->inContent())
        return true;
    if (holding())
        return hold(Held::Entity, name);
    holdsData();
    return m_content->skippedEntity(name);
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
    return m_content->endDocument();
}

bool LimitedReader::startPrefixMapping(const QString &prefix, const QString &uri)
{
    return m_content->startPrefixMapping(prefix, uri);
}

bool LimitedReader::endPrefixMapping(const QString &prefix)
{
    return m_content->endPrefixMapping(prefix);
}

bool LimitedReader::characters(const QString &text)
{
    const int references = m_input->contentReferences();
    const bool referenced = references != m_references;
    m_references = references;
    // Literal white space is layout; a reference, or a text section, is data.
    const bool layout = !m_textSection && !referenced && std::all_of(text.cbegin(), text.cend(), isXmlSpace);
    if (holding())
        return hold(layout ? Held::Space : Held::Data, text);
    // Between elements, as the DOM reader drops it, but where text stands beside them.
    if (layout && !keepsSpace()) {
        dropped();
        return true;
    }
    if (!layout)
        holdsData();
    return m_content->characters(text);
}

bool LimitedReader::ignorableWhitespace(const QString &text)
{
    return m_content->ignorableWhitespace(text);
}

bool LimitedReader::processingInstruction(const QString &target, const QString &data)
{
    return holding() ? hold(Held::Instruction, target, data) : m_content->processingInstruction(target, data);
}

bool LimitedReader::attributeDecl(const QString &element, const QString &attribute, const QString &type,
                                  const QString &valueDefault, const QString &value)
{
    return m_decl->attributeDecl(element, attribute, type, valueDefault, value);
}

bool LimitedReader::notationDecl(const QString &name, const QString &publicId, const QString &systemId)
{
    return m_dtd->notationDecl(name, publicId, systemId);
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
    return holding() ? hold(Held::StartSection, QString()) : m_lexical->startCDATA();
}

bool LimitedReader::endCDATA()
{
    m_textSection = false;
    return holding() ? hold(Held::EndSection, QString()) : m_lexical->endCDATA();
}

bool LimitedReader::comment(const QString &text)
{
    return holding() ? hold(Held::Comment, text) : m_lexical->comment(text);
}

QT_WARNING_POP
