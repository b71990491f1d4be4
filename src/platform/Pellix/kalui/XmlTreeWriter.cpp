#include "XmlTreeWriter.h"

#include <QRegularExpression>
#include <QTextCodec>
#include <QTextStream>

namespace kalui {

namespace {

bool isDeclaration(const QDomNode &node)
{
    return node.isProcessingInstruction() && node.nodeName() == QLatin1String("xml");
}

QString reference(uint code)
{
    return QStringLiteral("&#x%1;").arg(code, 0, 16);
}

} // namespace

XmlTreeWriter::XmlTreeWriter(int indent, const QTextCodec *codec)
    : m_indent(indent)
    , m_codec(codec)
{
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
        writeLine(node, depth,
                  QLatin1String("<!--") + node.nodeValue()
                      + QLatin1String(node.nodeValue().endsWith(QLatin1Char('-')) ? " -->" : "-->"));
    else if (node.isProcessingInstruction())
        writeLine(node, depth,
                  QLatin1String("<?") + node.nodeName() + QLatin1Char(' ') + node.nodeValue() + QLatin1String("?>"));
}

void XmlTreeWriter::close(const QDomElement &element, int depth)
{
    if (!element.lastChild().isText())
        indentFor(depth);
    m_text += QLatin1String("</") + element.tagName() + QLatin1Char('>');
    breakAfter(element);
}

void XmlTreeWriter::writeType(const QDomDocumentType &type)
{
    QTextStream stream(&m_text);
    type.save(stream, 0);
}

void XmlTreeWriter::openElement(const QDomElement &element, int depth)
{
    if (!element.previousSibling().isText())
        indentFor(depth);
    m_text += QLatin1Char('<') + element.tagName();
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        m_text += QLatin1Char(' ') + attribute.nodeName() + QLatin1String("=\"");
        appendEscaped(attribute.nodeValue(), true);
        m_text += QLatin1Char('"');
    }
    if (!element.hasChildNodes()) {
        m_text += QLatin1String("/>");
        breakAfter(element);
        return;
    }
    m_text += QLatin1Char('>');
    if (!element.firstChild().isText() && m_indent != -1)
        m_text += QLatin1Char('\n');
}

void XmlTreeWriter::writeLine(const QDomNode &node, int depth, const QString &markup)
{
    if (!node.previousSibling().isText())
        indentFor(depth);
    m_text += markup;
    breakAfter(node);
}

void XmlTreeWriter::indentFor(int depth)
{
    m_text += QString(m_indent < 1 ? 0 : depth * m_indent, QLatin1Char(' '));
}

void XmlTreeWriter::breakAfter(const QDomNode &node)
{
    if (!node.nextSibling().isText() && m_indent != -1)
        m_text += QLatin1Char('\n');
}

void XmlTreeWriter::appendEscaped(const QString &value, bool attribute)
{
    const bool allEncodable = m_codec->canEncode(value);
    for (int i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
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
        case '\t':
            if (attribute) {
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
            // A character outside the basic plane has no reference form the DOM reader reads back (it cuts the
            // code to 16 bits), so it is written as it is even where the codec cannot hold it, as a name is,
            // and such a text is not saved.
            m_text += c;
            m_text += value.at(++i);
        } else {
            // Half a pair is no character, and no reader takes a reference to one.
            appendCharacter(QChar(QChar::ReplacementCharacter), false);
        }
    }
}

void XmlTreeWriter::appendCharacter(QChar c, bool encodable)
{
    if (encodable || c.unicode() < 0x80 || m_codec->canEncode(c))
        m_text += c;
    else
        m_text += reference(c.unicode());
}

QString XmlTreeWriter::text(const QDomDocument &document, int indent, const QTextCodec *codec)
{
    XmlTreeWriter writer(indent, codec);
    bool typeWritten = false;
    int depth = 0;
    QDomNode node = document.firstChild();
    while (!node.isNull()) {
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
    return writer.m_text;
}

QTextCodec *XmlTreeWriter::declaredCodec(const QDomDocument &document)
{
    QTextCodec *codec = nullptr;
    const QDomNode first = document.firstChild();
    if (isDeclaration(first)) {
        static const QRegularExpression encoding(QStringLiteral("encoding\\s*=\\s*([\"'])([^\"']*)\\1"));
        const QRegularExpressionMatch match = encoding.match(first.nodeValue());
        if (match.hasMatch())
            codec = QTextCodec::codecForName(match.captured(2).toLatin1());
    }
    return codec ? codec : QTextCodec::codecForName("UTF-8");
}

} // namespace kalui
