#include "XmlTreeWriter.h"

#include "BoundedXmlReader.h"

#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

#include <algorithm>

namespace kalui {

namespace {

bool isDeclaration(const QDomNode &node)
{
    return node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml");
}

// The start of the text the writer writes for the document, up to the end of its first node where that is a
// processing instruction: the declaration as the reader gave it (a rebuilt one names the encoding taken from this),
// else the document type where there is one, which goes first, else the first node.
QString textStart(const QDomDocument &document)
{
    const QDomNode first = document.firstChild();
    if (!first.isProcessingInstruction() || (!isDeclaration(first) && !document.doctype().name().isEmpty()))
        return QString();
    return QLatin1String("<?") + first.nodeName() + QLatin1Char(' ') + first.nodeValue() + QLatin1String("?>");
}

// UTF-8, UTF-16 and UTF-32 hold every character that is not half of a surrogate pair: no value needs a check.
bool holdsEveryCharacter(const QTextCodec *codec)
{
    const int mib = codec->mibEnum();
    return mib == 106 || (mib >= 1013 && mib <= 1019);
}

XmlTreeWriter::Width widthOf(const QTextCodec *codec)
{
    const int mib = codec->mibEnum();
    if (mib == 106)
        return XmlTreeWriter::Width::Utf8;
    if (mib >= 1013 && mib <= 1015)
        return XmlTreeWriter::Width::Utf16;
    if (mib >= 1017 && mib <= 1019)
        return XmlTreeWriter::Width::Utf32;
    return XmlTreeWriter::Width::Other;
}

// The bytes a UTF-16 unit of the text takes in the codec: a character outside the basic plane is two units, half of
// its bytes each. Other codecs take at least a byte a unit.
int bytesOf(XmlTreeWriter::Width width, QChar c)
{
    switch (width) {
    case XmlTreeWriter::Width::Utf8:
        return c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    case XmlTreeWriter::Width::Utf16:
        return 2;
    case XmlTreeWriter::Width::Utf32:
        return c.isSurrogate() ? 2 : 4;
    default:
        return 1;
    }
}

// The least bytes a unit of any text takes in the codec.
int leastBytesOf(XmlTreeWriter::Width width)
{
    return width == XmlTreeWriter::Width::Utf16 || width == XmlTreeWriter::Width::Utf32 ? 2 : 1;
}

// An identifier between quote marks of a kind it does not hold.
QString quoted(const QString &value)
{
    const QChar quote = value.contains(QLatin1Char('\'')) ? QLatin1Char('"') : QLatin1Char('\'');
    return quote + value + quote;
}

QString reference(uint code)
{
    return QStringLiteral("&#x%1;").arg(code, 0, 16);
}

// An element's attribute names in an order that depends on nothing but the names. The reader takes at most 256
// attributes an element, and the program adds none past that, so the walk by index, which starts from the first at
// each step, stays within a bounded multiple of the element's size.
QStringList sortedAttributeNames(const QDomElement &element)
{
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList names;
    names.reserve(attributes.count());
    for (int i = 0; i < attributes.count(); ++i)
        names << attributes.item(i).nodeName();
    std::sort(names.begin(), names.end());
    return names;
}

// Whether the element holds text (a text, a text section or a reference to an entity) beside an element: every
// character in it is then its text, and no layout may go in.
bool holdsTextBesideElements(const QDomElement &element)
{
    if (element.firstChildElement().isNull())
        return false;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isText() || child.isEntityReference())
            return true;
    }
    return false;
}

// Whether the reader finds text beside elements in the element as written: beside an element, a reference to an
// entity, a text section that holds something, or a text that is not literal white space alone (a carriage return
// is written by reference). White space inside such an element, and in every element within it, is then kept as read.
bool holdsDataBesideElements(const QDomElement &element)
{
    if (element.firstChildElement().isNull())
        return false;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isEntityReference() || (child.isCDATASection() && !child.nodeValue().isEmpty()))
            return true;
        if (child.isText() && !child.isCDATASection()) {
            const QString value = child.nodeValue();
            if (std::any_of(value.cbegin(), value.cend(), [](QChar c) {
                    return c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n');
                }))
                return true;
        }
    }
    return false;
}

// Whether the reader keeps the element's white space for xml:space="preserve" on it, or on the element it stands in
// (`inherited`) but for xml:space="default" on it.
bool preservesSpace(const QDomElement &element, bool inherited)
{
    static const QString name = QStringLiteral("xml:space");
    if (!element.hasAttribute(name))
        return inherited;
    const QString value = element.attribute(name);
    return value == QLatin1String("preserve") || (inherited && value != QLatin1String("default"));
}

// The notations, then the entities, of a document type in name order, those of one name in the order they were
// read. Taken from its children: the DOM also keeps them in a hash, whose order changes from process to process and
// which it walks from the start for each index.
QList<QDomNode> declarationsOf(const QDomDocumentType &type)
{
    QList<QDomNode> nodes;
    for (QDomNode node = type.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (node.isNotation() || node.isEntity())
            nodes << node;
    }
    std::stable_sort(nodes.begin(), nodes.end(), [](const QDomNode &a, const QDomNode &b) {
        return a.isEntity() != b.isEntity() ? b.isEntity() : a.nodeName() < b.nodeName();
    });
    return nodes;
}

} // namespace

XmlTreeWriter::XmlTreeWriter(int indent, const QTextCodec *codec, qint64 maxBytes)
    : m_indent(indent)
    , m_codec(codec)
    , m_maxBytes(maxBytes)
    , m_width(widthOf(codec))
    , m_holdsEveryCharacter(holdsEveryCharacter(codec))
{
}

bool XmlTreeWriter::overflowed()
{
    for (; m_counted < m_text.size() && m_bytes <= m_maxBytes; ++m_counted)
        m_bytes += bytesOf(m_width, m_text.at(m_counted));
    return m_tooLong || m_bytes > m_maxBytes;
}

void XmlTreeWriter::open(const QDomNode &node, int depth)
{
    if (node.isElement())
        openElement(node.toElement(), depth);
    else if (node.isCDATASection())
        m_text += QLatin1String("<![CDATA[")
            + node.nodeValue().replace(QLatin1String("]]>"), QLatin1String("]]]]><![CDATA[>")) + QLatin1String("]]>");
    else if (node.isText())
        appendEscaped(node.nodeValue(), false);
    else if (node.isEntityReference())
        m_text += QLatin1Char('&') + node.nodeName() + QLatin1Char(';');
    else if (node.isComment())
        writeLine(depth,
                  QLatin1String("<!--") + node.nodeValue()
                      + QLatin1String(node.nodeValue().endsWith(QLatin1Char('-')) ? " -->" : "-->"));
    else if (isDeclaration(node) && node == node.ownerDocument().firstChild())
        writeLine(depth, QLatin1String("<?xml ") + declaration(node.nodeValue()) + QLatin1String("?>"));
    else if (node.isProcessingInstruction())
        writeLine(depth,
                  QLatin1String("<?") + node.nodeName() + QLatin1Char(' ') + node.nodeValue() + QLatin1String("?>"));
}

void XmlTreeWriter::close(const QDomElement &element, int depth)
{
    const bool bare = insideBare();
    if (!m_leaves.empty()) {
        m_leaves.pop_back();
        m_bare.pop_back();
        m_inMixed.pop_back();
        m_preserves.pop_back();
    }
    if (!bare)
        indentFor(depth);
    m_text += QLatin1String("</") + element.tagName() + QLatin1Char('>');
    breakAfter();
}

void XmlTreeWriter::writeType(const QDomDocumentType &type)
{
    if (type.name().isEmpty())
        return;
    m_text += QLatin1String("<!DOCTYPE ") + type.name();
    if (!type.publicId().isNull()) {
        m_text += QLatin1String(" PUBLIC ") + quoted(type.publicId());
        if (!type.systemId().isNull())
            m_text += QLatin1Char(' ') + quoted(type.systemId());
    } else if (!type.systemId().isNull()) {
        m_text += QLatin1String(" SYSTEM ") + quoted(type.systemId());
    }
    // Each declaration the DOM keeps, as its own writer writes it, in name order.
    const QList<QDomNode> declarations = declarationsOf(type);
    if (!declarations.isEmpty()) {
        QTextStream stream(&m_text, QIODevice::Append);
        stream << " [\n";
        for (const QDomNode &declaration : declarations)
            declaration.save(stream, 0);
        stream << ']';
    }
    m_text += QLatin1String(">\n");
}

void XmlTreeWriter::openElement(const QDomElement &element, int depth)
{
    // What an element that holds no element holds is its text, written as it stands: the reader keeps white space
    // beside a comment there. So is what an element of text beside elements holds, at every depth: a conforming
    // parser keeps all of it as the element's text.
    const bool leaf = element.firstChildElement().isNull();
    const bool inBare = insideBare();
    if (element.hasChildNodes()) {
        const bool preserves = preservesSpace(element, !m_preserves.empty() && m_preserves.back());
        m_leaves.push_back(leaf);
        m_bare.push_back(inBare || leaf || preserves || holdsTextBesideElements(element));
        m_inMixed.push_back((!m_inMixed.empty() && m_inMixed.back()) || holdsDataBesideElements(element));
        m_preserves.push_back(preserves);
    }
    if (!inBare)
        indentFor(depth);
    m_text += QLatin1Char('<') + element.tagName();
    for (const QString &name : sortedAttributeNames(element)) {
        m_text += QLatin1Char(' ') + name + QLatin1String("=\"");
        appendEscaped(element.attribute(name), true);
        m_text += QLatin1Char('"');
        if (overflowed())
            return;
    }
    if (!element.hasChildNodes()) {
        m_text += QLatin1String("/>");
        breakAfter();
        return;
    }
    m_text += QLatin1Char('>');
    if (!m_bare.back() && m_indent != -1)
        m_text += QLatin1Char('\n');
}

void XmlTreeWriter::writeLine(int depth, const QString &markup)
{
    if (!insideBare())
        indentFor(depth);
    m_text += markup;
    breakAfter();
}

void XmlTreeWriter::indentFor(int depth)
{
    m_text += QString(m_indent < 1 ? 0 : depth * m_indent, QLatin1Char(' '));
}

void XmlTreeWriter::breakAfter()
{
    if (!insideBare() && m_indent != -1)
        m_text += QLatin1Char('\n');
}

bool XmlTreeWriter::insideBare() const
{
    return !m_bare.empty() && m_bare.back();
}

void XmlTreeWriter::appendEscaped(const QString &value, bool attribute)
{
    // A value longer than the room left cannot fit whatever it holds.
    if (overflowed() || m_bytes + qint64(value.size()) * leastBytesOf(m_width) > m_maxBytes) {
        m_tooLong = true;
        return;
    }
    const bool allEncodable = m_holdsEveryCharacter || holds(value);
    // Text of literal white space alone reads back as layout and is dropped: between elements all of it, in an
    // element that holds no element where it has a line end; but nowhere inside an element the reader finds text
    // beside elements in, nor where xml:space="preserve" holds. Written by reference, it is data.
    const bool kept = !m_inMixed.empty() && (m_inMixed.back() || m_preserves.back());
    const bool spaceAlone = !attribute && !kept && std::all_of(value.cbegin(), value.cend(), [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    });
    const bool betweenElements = spaceAlone && (m_leaves.empty() || !m_leaves.back());
    const bool lineEnds = betweenElements || (spaceAlone && value.contains(QLatin1Char('\n')));
    for (int i = 0; i < value.size() && !overflowed(); ++i) {
        const QChar c = value.at(i);
        // No reference names what XML does not allow: kept as it is, the write refuses it.
        if (!c.isSurrogate() && !BoundedXmlReader::isXmlCharacter(c.unicode())) {
            m_text += c;
            continue;
        }
        switch (c.unicode()) {
        case '<':
            m_text += QLatin1String("&lt;");
            continue;
        case '&':
            m_text += QLatin1String("&amp;");
            continue;
        case '"':
            if (attribute) {
                m_text += QLatin1String("&quot;");
                continue;
            }
            break;
        case '>':
            if (i >= 2 && value.at(i - 1) == QLatin1Char(']') && value.at(i - 2) == QLatin1Char(']')) {
                m_text += QLatin1String("&gt;");
                continue;
            }
            break;
        case '\r':
            m_text += reference(c.unicode());
            continue;
        case '\n':
            if (attribute || lineEnds) {
                m_text += reference(c.unicode());
                continue;
            }
            break;
        case '\t':
            if (attribute || betweenElements) {
                m_text += reference(c.unicode());
                continue;
            }
            break;
        case ' ':
            if (betweenElements) {
                m_text += reference(c.unicode());
                continue;
            }
            break;
        default:
            break;
        }
        if (!c.isSurrogate()) {
            appendCharacter(c, allEncodable);
        } else if (c.isHighSurrogate() && i + 1 < value.size() && value.at(i + 1).isLowSurrogate()) {
            const QChar low = value.at(++i);
            if (allEncodable || holdsCharacter(c, low)) {
                m_text += c;
                m_text += low;
            } else {
                m_text += reference(QChar::surrogateToUcs4(c, low));
            }
        } else {
            // Half a pair is no character, and no reader takes a reference to one.
            appendCharacter(QChar(QChar::ReplacementCharacter), false);
        }
    }
}

void XmlTreeWriter::appendCharacter(QChar c, bool encodable)
{
    if (encodable || holdsCharacter(c))
        m_text += c;
    else
        m_text += reference(c.unicode());
}

bool XmlTreeWriter::holds(const QString &text) const
{
    // A space after it, as markup always follows a value: a codec that shifts state (UTF-7, ISO-2022) ends its run
    // only at the next plain character, and reads an unended one as nothing.
    const QString followed = text + QLatin1Char(' ');
    QTextCodec::ConverterState out(QTextCodec::IgnoreHeader | QTextCodec::ConvertInvalidToNull);
    const QByteArray bytes = m_codec->fromUnicode(followed.constData(), followed.size(), &out);
    if (out.invalidChars > 0)
        return false;
    QTextCodec::ConverterState in(QTextCodec::IgnoreHeader);
    return m_codec->toUnicode(bytes.constData(), bytes.size(), &in) == followed;
}

bool XmlTreeWriter::holdsCharacter(QChar c)
{
    // A value the codec does not hold whole is judged a character at a time; a value of a million characters
    // holds at most 65,536 different ones.
    if (m_judged.empty())
        m_judged.assign(0x10000, 0);
    quint8 &judged = m_judged[c.unicode()];
    if (judged == 0)
        judged = holds(QString(c)) ? 1 : 2;
    return judged == 1;
}

bool XmlTreeWriter::holdsCharacter(QChar high, QChar low)
{
    const uint code = QChar::surrogateToUcs4(high, low);
    auto judged = m_judgedBeyond.find(code);
    if (judged == m_judgedBeyond.end())
        judged = m_judgedBeyond.insert(code, holds(QString(high) + low));
    return judged.value();
}

bool XmlTreeWriter::write(const QDomDocument &document, int indent, const QTextCodec *codec, qint64 maxBytes,
                          QString &text, int *forbidden)
{
    text.clear();
    if (forbidden)
        *forbidden = -1;
    XmlTreeWriter writer(indent, codec, maxBytes);
    bool typeWritten = false;
    int depth = 0;
    QDomNode node = document.firstChild();
    while (!node.isNull() && !writer.overflowed()) {
        // The document type follows the declaration.
        if (depth == 0 && !typeWritten && !isDeclaration(node)) {
            writer.writeType(document.doctype());
            typeWritten = true;
        }
        writer.open(node, depth);
        if (node.isElement() && node.hasChildNodes()) {
            node = node.firstChild();
            ++depth;
            continue;
        }
        while (depth > 0 && node.nextSibling().isNull()) {
            node = node.parentNode();
            writer.close(node.toElement(), --depth);
        }
        node = node.nextSibling();
    }
    if (writer.overflowed())
        return false;
    // Wherever it stands: in a value, a name, a comment, an instruction or a text section.
    const int refused = BoundedXmlReader::firstForbidden(writer.m_text);
    if (refused >= 0) {
        if (forbidden)
            *forbidden = refused;
        return false;
    }
    text.swap(writer.m_text);
    return true;
}

QString XmlTreeWriter::declaration(const QString &data) const
{
    // As the reader gives it back (or as the program makes one): written as it is.
    static const QRegularExpression plain(
        QStringLiteral("^version=([\"'])[A-Za-z0-9_.:-]+\\1(?: encoding=([\"'])[A-Za-z0-9_.-]+\\2)?"
                       "(?: standalone=([\"'])(?:yes|no)\\3)?$"));
    if (plain.match(data).hasMatch())
        return data;
    // The reader took a value holding a quote mark or markup, and gives it back between quote marks of the other
    // kind, which no reader splits as it did. Rebuilt from what can be told: the version's plain start, the
    // encoding the text is written in, and the standalone flag.
    static const QRegularExpression version(QStringLiteral("^version=[\"']([A-Za-z0-9_.:-]+)"));
    static const QRegularExpression standalone(QStringLiteral(" standalone='(yes|no)'$"));
    const QRegularExpressionMatch versionMatch = version.match(data);
    const QRegularExpressionMatch standaloneMatch = standalone.match(data);
    // The codec's own name: for UTF-16 or UTF-32 of one byte order the text may begin with no byte order mark, and
    // the family name would have it read in the other order.
    const QString encoding = QString::fromLatin1(m_codec->name());
    QString rebuilt = QStringLiteral("version='%1' encoding='%2'")
                          .arg(versionMatch.hasMatch() ? versionMatch.captured(1) : QStringLiteral("1.0"), encoding);
    if (standaloneMatch.hasMatch())
        rebuilt += QStringLiteral(" standalone='%1'").arg(standaloneMatch.captured(1));
    return rebuilt;
}

QString XmlTreeWriter::encodingName(const QTextCodec *codec)
{
    const int mib = codec->mibEnum();
    if (mib >= 1013 && mib <= 1015)
        return QStringLiteral("UTF-16");
    if (mib >= 1017 && mib <= 1019)
        return QStringLiteral("UTF-32");
    return QString::fromLatin1(codec->name());
}

QTextCodec *XmlTreeWriter::declaredCodec(const QDomDocument &document)
{
    QString unknown;
    QTextCodec *codec = BoundedXmlReader::declaredCodec(textStart(document), &unknown);
    if (codec)
        return codec;
    return unknown.isEmpty() ? QTextCodec::codecForName("UTF-8") : unknownEncodingCodec();
}

QTextCodec *XmlTreeWriter::unknownEncodingCodec()
{
    QTextCodec *ascii = QTextCodec::codecForName("US-ASCII");
    return ascii ? ascii : QTextCodec::codecForName("UTF-8");
}

} // namespace kalui
