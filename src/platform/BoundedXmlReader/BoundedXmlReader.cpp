#include "BoundedXmlReader.h"

#include <QBuffer>
#include <QXmlInputSource>
#include <QXmlSimpleReader>

#include <memory>

// The DOM reader's own parser, handed in through the overload that takes one, is the check: the limits are enforced
// on the events the DOM builds from, so the check costs no parse of its own and reads exactly what the DOM reads.
// Only the prolog is read once more before, for the depth of its content models. That overload and the parser
// classes are deprecated in Qt 5.15, and the only way to reach the DOM's events.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

using Result = BoundedXmlReader::Result;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// The parser the DOM reader would make for itself, which puts itself between the parser and the DOM's handlers: an
// element past the depth limit or with more attributes than the limit, or any entity declaration, stops the parse;
// everything else goes on unchanged.
class LimitedReader : public QXmlSimpleReader,
                      private QXmlContentHandler,
                      private QXmlDeclHandler,
                      private QXmlDTDHandler
{
public:
    explicit LimitedReader(const BoundedXmlReader::Limits &limits)
        : m_maxDepth(limits.maxDepth)
        , m_maxAttributes(limits.maxAttributes)
    {
        // As the DOM reader sets up its own parser.
        setFeature(QStringLiteral("http://xml.org/sax/features/namespaces"), false);
        setFeature(QStringLiteral("http://xml.org/sax/features/namespace-prefixes"), true);
        setFeature(QStringLiteral("http://trolltech.com/xml/features/report-whitespace-only-CharData"), false);
    }

    // The limit that stopped the parse, if one did.
    Result refusal() const { return m_refusal; }
    // Whether the parse passed over a reference to an undeclared entity.
    bool skippedEntities() const { return m_skippedEntities; }

    void setContentHandler(QXmlContentHandler *handler) override
    {
        m_content = handler;
        QXmlSimpleReader::setContentHandler(this);
    }
    void setDeclHandler(QXmlDeclHandler *handler) override
    {
        m_decl = handler;
        QXmlSimpleReader::setDeclHandler(this);
    }
    void setDTDHandler(QXmlDTDHandler *handler) override
    {
        m_dtd = handler;
        QXmlSimpleReader::setDTDHandler(this);
    }

private:
    bool refuse(Result refusal)
    {
        m_refusal = refusal;
        return false;
    }

    bool startElement(const QString &namespaceUri, const QString &localName, const QString &name,
                      const QXmlAttributes &attributes) override
    {
        if (++m_depth > m_maxDepth)
            return refuse(Result::TooDeep);
        // Namespace declarations are among the attributes, as the DOM keeps them.
        if (attributes.count() > m_maxAttributes)
            return refuse(Result::TooManyAttributes);
        return m_content->startElement(namespaceUri, localName, name, attributes);
    }
    bool endElement(const QString &namespaceUri, const QString &localName, const QString &name) override
    {
        --m_depth;
        return m_content->endElement(namespaceUri, localName, name);
    }
    bool skippedEntity(const QString &name) override
    {
        m_skippedEntities = true;
        return m_content->skippedEntity(name);
    }
    // Real documents declare no entities; a declaration is only ever the means of amplification. Parameter entities
    // come here too ("%name"), so no declaration can hide in one.
    bool internalEntityDecl(const QString &, const QString &) override { return refuse(Result::Entities); }
    bool externalEntityDecl(const QString &, const QString &, const QString &) override
    {
        return refuse(Result::Entities);
    }
    bool unparsedEntityDecl(const QString &, const QString &, const QString &, const QString &) override
    {
        return refuse(Result::Entities);
    }
    // What the parser reports when a handler stops it; the caller words a refusal itself.
    QString errorString() const override
    {
        return m_refusal != Result::Ok ? QStringLiteral("refused") : m_content->errorString();
    }

    void setDocumentLocator(QXmlLocator *locator) override { m_content->setDocumentLocator(locator); }
    bool startDocument() override { return m_content->startDocument(); }
    bool endDocument() override { return m_content->endDocument(); }
    bool startPrefixMapping(const QString &prefix, const QString &uri) override
    {
        return m_content->startPrefixMapping(prefix, uri);
    }
    bool endPrefixMapping(const QString &prefix) override { return m_content->endPrefixMapping(prefix); }
    bool characters(const QString &text) override { return m_content->characters(text); }
    bool ignorableWhitespace(const QString &text) override { return m_content->ignorableWhitespace(text); }
    bool processingInstruction(const QString &target, const QString &data) override
    {
        return m_content->processingInstruction(target, data);
    }
    bool attributeDecl(const QString &element, const QString &attribute, const QString &type,
                       const QString &valueDefault, const QString &value) override
    {
        return m_decl->attributeDecl(element, attribute, type, valueDefault, value);
    }
    bool notationDecl(const QString &name, const QString &publicId, const QString &systemId) override
    {
        return m_dtd->notationDecl(name, publicId, systemId);
    }

    const int m_maxDepth;
    const int m_maxAttributes;
    int m_depth = 0;
    Result m_refusal = Result::Ok;
    bool m_skippedEntities = false;
    QXmlContentHandler *m_content = nullptr;
    QXmlDeclHandler *m_decl = nullptr;
    QXmlDTDHandler *m_dtd = nullptr;
};

// The characters of a document's prolog, watched for content models nested too deep: the parser reads each
// parenthesis of a content model one call deeper, so a model nested some 100,000 deep (a 200 KB text) ends its
// stack. Literals, comments and processing instructions are passed over; the watch ends where the first element
// starts, since no declaration can follow.
class ContentModelWatch
{
public:
    explicit ContentModelWatch(int maxDepth)
        : m_maxDepth(maxDepth)
    {
    }

    bool done() const { return m_state == State::Done; }

    // False when a content model nests past the limit.
    bool take(ushort c)
    {
        switch (m_state) {
        case State::Prolog:
            if (c == '<')
                m_state = State::Open;
            break;
        case State::Open:
            m_state = c == '!' ? State::Bang : State::Done;
            if (c == '?')
                enter(State::Instruction, State::Prolog);
            break;
        case State::Bang:
            if (c == '-')
                enter(State::CommentOpen, State::Prolog);
            else
                m_state = State::Doctype;
            break;
        case State::Doctype:
            if (c == '"' || c == '\'')
                enter(State::Literal, State::Doctype, c);
            else if (c == '[')
                m_state = State::Subset;
            else if (c == '>')
                m_state = State::Prolog;
            break;
        case State::Subset:
            if (c == '<')
                m_state = State::SubsetOpen;
            else if (c == ']')
                m_state = State::AfterSubset;
            break;
        case State::AfterSubset:
            if (c == '>')
                m_state = State::Prolog;
            break;
        case State::SubsetOpen:
            m_state = c == '!' ? State::SubsetBang : State::Subset;
            if (c == '?')
                enter(State::Instruction, State::Subset);
            break;
        case State::SubsetBang:
            if (c == '-') {
                enter(State::CommentOpen, State::Subset);
            } else {
                m_state = State::Declaration;
                m_depth = 0;
            }
            break;
        case State::Declaration:
            if (c == '"' || c == '\'')
                enter(State::Literal, State::Declaration, c);
            else if (c == '(')
                return ++m_depth <= m_maxDepth;
            else if (c == ')')
                --m_depth;
            else if (c == '>')
                m_state = State::Subset;
            break;
        case State::Literal:
            if (c == m_quote)
                m_state = m_resume;
            break;
        case State::CommentOpen:
            m_state = State::Comment;
            break;
        case State::Comment: // up to "--" and '>'
            if (c == '>' && m_marks >= 2)
                m_state = m_resume;
            m_marks = c == '-' ? m_marks + 1 : 0;
            break;
        case State::Instruction: // up to "?>"
            if (c == '>' && m_marks > 0)
                m_state = m_resume;
            m_marks = c == '?' ? 1 : 0;
            break;
        case State::Done:
            break;
        }
        return true;
    }

private:
    enum class State {
        Prolog,
        Open, // after '<' in the prolog
        Bang, // after "<!"
        Doctype,
        Subset,
        AfterSubset,
        SubsetOpen,
        SubsetBang,
        Declaration,
        Literal,
        CommentOpen, // after "<!-"
        Comment,
        Instruction,
        Done,
    };

    // Goes into a construct that ends with its own marks, then back to `resume`.
    void enter(State state, State resume, ushort quote = 0)
    {
        m_state = state;
        m_resume = resume;
        m_quote = quote;
        m_marks = 0;
    }

    const int m_maxDepth;
    State m_state = State::Prolog;
    State m_resume = State::Prolog;
    ushort m_quote = 0;
    int m_marks = 0;
    int m_depth = 0;
};

// The parser's input as the DOM reader's own overloads make it.
class Input
{
public:
    explicit Input(const QByteArray &bytes)
    {
        m_buffer.setData(bytes);
        m_source = std::make_unique<QXmlInputSource>(&m_buffer);
    }
    explicit Input(const QString &text)
        : m_source(std::make_unique<QXmlInputSource>())
    {
        m_source->setData(text);
    }

    QXmlInputSource *source() { return m_source.get(); }

private:
    QBuffer m_buffer;
    std::unique_ptr<QXmlInputSource> m_source;
};

// Whether the prolog's content models stay within the depth limit, its characters taken as the parser takes them.
template <typename Text>
bool contentModelsWithin(const Text &text, int maxDepth)
{
    Input input(text);
    ContentModelWatch watch(maxDepth);
    while (!watch.done()) {
        const ushort c = input.source()->next().unicode();
        if (c == QXmlInputSource::EndOfDocument)
            break;
        if (c != QXmlInputSource::EndOfData && !watch.take(c))
            return false;
    }
    return true;
}

template <typename Text>
Result readText(const Text &text, QDomDocument &document, QString *error, const BoundedXmlReader::Limits &limits)
{
    if (text.size() > limits.maxBytes) {
        setError(error, QStringLiteral("larger than %1 bytes").arg(limits.maxBytes));
        return Result::TooLarge;
    }
    const auto tooDeep = [&] {
        setError(error, QStringLiteral("nested deeper than %1 levels").arg(limits.maxDepth));
        return Result::TooDeep;
    };
    if (!contentModelsWithin(text, limits.maxDepth))
        return tooDeep();
    QString message;
    int line = 0;
    int column = 0;
    QDomDocument parsed;
    LimitedReader reader(limits);
    Input input(text);
    bool read = parsed.setContent(input.source(), &reader, &message, &line, &column);
    if (reader.refusal() == Result::TooDeep)
        return tooDeep();
    if (reader.refusal() == Result::Entities) {
        setError(error, QStringLiteral("declares entities"));
        return Result::Entities;
    }
    if (reader.refusal() == Result::TooManyAttributes) {
        setError(error, QStringLiteral("holds an element with more than %1 attributes").arg(limits.maxAttributes));
        return Result::TooManyAttributes;
    }
    // Through this overload the DOM reader cannot tell a skipped entity in content from one in an attribute value
    // or a declaration, and keeps all of them; its own overload keeps those in content only. Such a document,
    // already known to be within the limits, is read again that way.
    if (read && reader.skippedEntities())
        read = parsed.setContent(text, &message, &line, &column);
    if (!read) {
        setError(error, QStringLiteral("%1 at line %2, column %3").arg(message).arg(line).arg(column));
        return Result::NotXml;
    }
    document = parsed;
    return Result::Ok;
}

} // namespace

QT_WARNING_POP

BoundedXmlReader::Result BoundedXmlReader::read(const QByteArray &bytes, QDomDocument &document, QString *error,
                                                const Limits &limits)
{
    return readText(bytes, document, error, limits);
}

BoundedXmlReader::Result BoundedXmlReader::read(const QString &text, QDomDocument &document, QString *error,
                                                const Limits &limits)
{
    return readText(text, document, error, limits);
}

BoundedXmlReader::Result BoundedXmlReader::read(const QByteArray &bytes, QDomDocument &document, QString *error)
{
    return readText(bytes, document, error, Limits());
}

BoundedXmlReader::Result BoundedXmlReader::read(const QString &text, QDomDocument &document, QString *error)
{
    return readText(text, document, error, Limits());
}
