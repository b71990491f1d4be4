/*
 * Builds device-API documents, writes them as text and judges the replies. A caller makes the root
 * with createApiRoot, adds to it with appendText and gets the bytes from toLines, which checks the
 * finished text for forbidden characters before handing it out. For a reply, replyOutcome looks at
 * the transport first, then at the status document, and records a refusal when the reply could not
 * be read.
 */
#include "Common/Device/DeviceXml.h"

#include "Common/Device/DeviceResult.h"

#include "BoundedXmlReader.h"

#include <QDebug>
#include <QDomNamedNodeMap>
#include <QMap>
#include <QVector>

namespace CorvexPlugin {

const char *const DeviceXml::Namespace = "urn:corvex:ordal:ver20";

namespace {

// The QMap orders the attributes by name, so the same element gives the same text whatever order
// the DOM lists them in.
QString attributesOf(const QDomElement &element)
{
    QMap<QString, QString> sorted;
    const QDomNamedNodeMap attributes = element.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        sorted.insert(attribute.name(), attribute.value());
    }
    QString text;
    for (auto it = sorted.cbegin(); it != sorted.cend(); ++it)
        text += QStringLiteral(" %1=\"%2\"").arg(it.key(), DeviceXml::escape(it.value()));
    return text;
}

bool hasChildElements(const QDomElement &element)
{
    return !element.firstChildElement().isNull();
}

QString startTag(const QDomElement &element)
{
    return QLatin1Char('<') + element.tagName() + attributesOf(element) + QLatin1Char('>');
}

QString endTag(const QDomElement &element)
{
    return QStringLiteral("</%1>").arg(element.tagName());
}

// Walks the tree with a stack of its own, so that no document is too deep to write.
void appendLines(const QDomElement &root, QStringList &lines)
{
    // The root gets its start and end tags on lines of their own, even when it has no child
    // elements.
    lines.append(startTag(root));
    // The list holds the elements whose end tag is still owed, innermost last; next is the element
    // to write, or null when a level has run out of siblings. For a root a with a leaf b and an
    // element c around a leaf d, the lines are: start of a, whole b, start of c, whole d, end of
    // c, end of a.
    QVector<QDomElement> open{root};
    QDomElement next = root.firstChildElement();
    while (!open.isEmpty()) {
        if (next.isNull()) {
            const QDomElement closed = open.takeLast();
            lines.append(endTag(closed));
            // The walk goes on beside the element just closed. After the root is closed the list
            // is empty and the loop ends, whatever next holds.
            next = closed.nextSiblingElement();
            continue;
        }
        // An element without child elements takes one line with its escaped text. In one that has
        // them, just the child elements are written, not text standing between them.
        if (!hasChildElements(next)) {
            lines.append(startTag(next) + DeviceXml::escape(next.text()) + endTag(next));
            next = next.nextSiblingElement();
            continue;
        }
        lines.append(startTag(next));
        open.append(next);
        next = next.firstChildElement();
    }
}

} // namespace

QDomElement DeviceXml::createApiRoot(QDomDocument &document, const QString &name)
{
    QDomElement root = document.createElement(name);
    root.setAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    // Set as an ordinary attribute, so attributesOf finds it and writes it out with the others.
    root.setAttribute(QStringLiteral("xmlns"), QString::fromLatin1(Namespace));
    document.appendChild(root);
    return root;
}

QDomElement DeviceXml::appendText(QDomElement parent, const QString &name, const QString &text)
{
    // QDomElement is a handle to shared data, so appending through this copy changes the caller's
    // tree. The parent must already belong to a document, since that document creates the new
    // nodes.
    QDomDocument document = parent.ownerDocument();
    QDomElement element = document.createElement(name);
    element.appendChild(document.createTextNode(text));
    parent.appendChild(element);
    return element;
}

QByteArray DeviceXml::toLines(const QDomDocument &document, const QByteArray &lineEnd, QString *reason)
{
    QStringList lines;
    const QDomElement root = document.documentElement();
    if (!root.isNull())
        appendLines(root, lines);
    const QString text = lines.join(QString::fromUtf8(lineEnd));
    // Such a character has no form a device may read, raw or as a reference.
    const QString why = BoundedXmlReader::forbiddenReason(text);
    if (!why.isEmpty()) {
        if (reason)
            *reason = why;
        else
            qDebug().noquote() << "device document not written:" << why;
        // A document without a root element gives an empty array as well, so emptiness alone does
        // not prove a refusal.
        return QByteArray();
    }
    return text.toUtf8();
}

QString DeviceXml::escape(const QString &text)
{
    QString escaped = text.toHtmlEscaped(); // & < > "
    // Must come after toHtmlEscaped, which would turn the ampersand of this reference into another
    // one.
    escaped.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
    return escaped;
}

int DeviceXml::responseStatusError(const QByteArray &reply, QString *reason)
{
    QDomDocument document;
    const BoundedXmlReader::Result read = BoundedXmlReader::read(reply, document, reason);
    if (BoundedXmlReader::refused(read))
        return CodeBadReply;
    // A reply that is neither refused nor read as XML carries no status to judge and counts as no
    // error, as does a document with another root below.
    if (read != BoundedXmlReader::Result::Ok)
        return 0;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("ResponseStatus"))
        return 0;
    bool ok = false;
    const int status = root.firstChildElement(QStringLiteral("statusCode")).text().trimmed().toInt(&ok);
    if (ok && status == ApiStatusOk)
        return 0;
    // Status 4 gives 30004. A status that is missing, not a number or not positive gives the bare
    // 30000, so it still counts as a failure.
    return ApiStatusBase + (ok && status > 0 ? status : 0);
}

int DeviceXml::replyOutcome(const DeviceApiReply &reply, const QString &request, bool sentWrite,
                            DocumentRefusal &refusal)
{
    if (!reply.ok())
        return reply.error;
    QString reason;
    const int error = responseStatusError(reply.document, &reason);
    // Only an unreadable reply goes through the refusal, which is told whether a write had been
    // sent; a status error is returned as it is and leaves the refusal alone.
    return error == CodeBadReply ? refusal.refuseUnreadReply(request, reason, sentWrite) : error;
}

} // namespace CorvexPlugin
