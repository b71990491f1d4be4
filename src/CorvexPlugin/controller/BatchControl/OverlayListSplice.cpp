#include "controller/BatchControl/OverlayListSplice.h"

#include "Common/Device/DeviceResult.h"

#include "BoundedXmlReader.h"
#include "kalui/XmlNamespace.h"

#include <QDebug>
#include <QDomDocument>
#include <QTextCodec>
#include <QXmlStreamReader>

namespace CorvexPlugin {

namespace {

const QString kListName = QStringLiteral("TextOverlayList");

// Where an old list stands: [begin, end) in the document's bytes, its name and namespace.
struct Found
{
    int begin = 0;
    int end = 0;
    OverlayListSplice::ListName name;
    QString uri;
};

// The byte of the document where the text's character `at` stands, found by counting the character `mark` ('<' or
// '>') before it: in the encodings a list can be spliced into (ASCII in one byte that no other character uses)
// each such character is that byte.
int byteOf(const QByteArray &document, const QString &text, int at, char mark)
{
    int seen = int(text.leftRef(at).count(QLatin1Char(mark)));
    for (int byte = 0; byte < document.size(); ++byte) {
        if (document[byte] == mark && seen-- == 0)
            return byte;
    }
    return -1;
}

QString declarationsOf(const QXmlStreamNamespaceDeclarations &declarations)
{
    QString text;
    for (const QXmlStreamNamespaceDeclaration &declaration : declarations) {
        const QString name = declaration.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                            : QStringLiteral("xmlns:") + declaration.prefix();
        text += QLatin1Char(' ') + name + QStringLiteral("=\"") + declaration.namespaceUri().toString().toHtmlEscaped()
            + QLatin1Char('"');
    }
    return text;
}

// Every TextOverlayList element of the document, outermost only; false, with the reason, for one inside another,
// one that does not stand in the document's own text, or a document the reader refuses. `unkept` tells a document
// that holds a character XML does not allow, which reads but goes back nowhere.
bool findLists(const QByteArray &document, const QString &encoding, QVector<Found> &found, QString &reason,
               bool &unkept)
{
    QTextCodec *codec = QTextCodec::codecForName(encoding.toLatin1());
    if (!codec) {
        reason = QStringLiteral("unknown encoding %1").arg(encoding);
        return false;
    }
    const QString text = codec->toUnicode(document);
    // Every byte but the lists goes back as it came: a lenient read's raw control character would go back too.
    reason = BoundedXmlReader::forbiddenReason(text);
    if (!reason.isEmpty()) {
        unkept = true;
        return false;
    }
    // The stream reader takes XML 1.0 alone; the declaration says nothing the decoded text needs.
    int start = 0;
    if (text.startsWith(QLatin1String("<?xml")) && text.size() > 5 && text.at(5).isSpace())
        start = qMax(0, text.indexOf(QLatin1String("?>")) + 2);
    QXmlStreamReader reader(text.midRef(start).toString());
    int depth = 0;
    int listDepth = -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (reader.name() != kListName)
                continue;
            const QString qualified = reader.qualifiedName().toString();
            const int after = start + int(reader.characterOffset());
            const int start = text.lastIndexOf(QLatin1Char('<'), after - 1);
            if (listDepth >= 0 || start < 0 || !text.midRef(start + 1).startsWith(qualified)) {
                reason = QStringLiteral("a %1 inside another, or not in the document's own text").arg(kListName);
                return false;
            }
            listDepth = depth;
            Found list;
            list.begin = byteOf(document, text, start, '<');
            list.name.qualifiedName = qualified;
            list.name.declarations = declarationsOf(reader.namespaceDeclarations());
            list.uri = reader.namespaceUri().toString();
            found.append(list);
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth-- == listDepth) {
                listDepth = -1;
                const int end = start + int(reader.characterOffset());
                const int gt = byteOf(document, text, end - 1, '>');
                if (gt < 0 || text.at(end - 1) != QLatin1Char('>')) {
                    reason = QStringLiteral("a %1 not in the document's own text").arg(kListName);
                    return false;
                }
                found.last().end = gt + 1;
            }
        }
    }
    // What the stream reader stops at and the program's reader takes (a control character, an undeclared entity)
    // leaves the lists found before it; the check of the whole changed document then tells whether they were all.
    if (reader.hasError() && (listDepth >= 0 || found.isEmpty())) {
        reason = QStringLiteral("does not read: %1").arg(reader.errorString());
        return false;
    }
    return true;
}

// `code`, the reason given or logged.
int refused(const QString &why, QString *reason, int code = CodeBadReply)
{
    if (reason)
        *reason = why;
    else
        qDebug().noquote() << "overlay document not written:" << why;
    return code;
}

// Comments and instructions hold no setting.
QDomNode nextSetting(QDomNode node)
{
    while (!node.isNull() && (node.isComment() || node.isProcessingInstruction()))
        node = node.nextSibling();
    return node;
}

bool sameAttributes(const QDomElement &sent, const QDomElement &old)
{
    const QDomNamedNodeMap attributes = sent.attributes();
    if (attributes.count() != old.attributes().count())
        return false;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomNode attribute = attributes.item(i);
        if (!old.hasAttribute(attribute.nodeName()) || old.attribute(attribute.nodeName()) != attribute.nodeValue())
            return false;
    }
    return true;
}

// Whether `sent` is `old` with its TextOverlayList elements replaced by `lists` in order (when given); `next`
// counts those replaced. The reader bounds the depth of both.
bool sameExceptLists(const QDomNode &sent, const QDomNode &old, const QVector<QDomElement> &lists, int &next)
{
    if (sent.nodeType() != old.nodeType() || sent.nodeName() != old.nodeName())
        return false;
    if (!lists.isEmpty() && old.isElement() && kalui::XmlNamespace::localName(old.nodeName()) == kListName) {
        if (next >= lists.size())
            return false;
        int none = 0;
        // The new list repeats the old one's declarations: it stands in the same namespace.
        return kalui::XmlNamespace::of(sent.toElement()) == kalui::XmlNamespace::of(old.toElement())
            && sameExceptLists(sent, lists[next++], {}, none);
    }
    if (sent.nodeValue() != old.nodeValue() || (sent.isElement() && !sameAttributes(sent.toElement(), old.toElement())))
        return false;
    QDomNode a = nextSetting(sent.firstChild());
    QDomNode b = nextSetting(old.firstChild());
    for (; !a.isNull() && !b.isNull(); a = nextSetting(a.nextSibling()), b = nextSetting(b.nextSibling())) {
        if (!sameExceptLists(a, b, lists, next))
            return false;
    }
    return a.isNull() && b.isNull();
}

} // namespace

int OverlayListSplice::replace(const QByteArray &document, const QString &encoding, const Builder &build,
                               QByteArray &changed, QVector<QByteArray> &lists, QString *reason)
{
    changed.clear();
    lists.clear();
    if (document.trimmed().isEmpty())
        return CodeNotSupported;
    QVector<Found> found;
    QString why;
    bool unkept = false;
    if (!findLists(document, encoding, found, why, unkept))
        return refused(why, reason, unkept ? CodeDocumentNotKept : CodeBadReply);
    if (found.isEmpty())
        return CodeNotSupported;
    // Lists in two namespaces are not the same setting: which the device means cannot be told.
    for (const Found &list : found) {
        if (list.uri != found.first().uri)
            return refused(QStringLiteral("%1 elements in more than one namespace").arg(kListName), reason);
        if (list.begin < 0 || list.end <= list.begin)
            return refused(QStringLiteral("a %1 not in the document's own text").arg(kListName), reason);
    }
    int copied = 0;
    for (const Found &list : found) {
        const QByteArray built = build(list.name);
        if (built.isEmpty())
            return refused(QStringLiteral("the new %1 could not be written").arg(kListName), reason, CodeBodyNotMade);
        changed += document.mid(copied, list.begin - copied) + built;
        lists.append(built);
        copied = list.end;
    }
    changed += document.mid(copied);
    return CodeSuccess;
}

bool OverlayListSplice::holdsOnlyTheLists(const QByteArray &changed, const QByteArray &reply,
                                          const QVector<QByteArray> &lists, const QString &encoding)
{
    QDomDocument sent, old;
    if (BoundedXmlReader::read(changed, sent) != BoundedXmlReader::Result::Ok
        || BoundedXmlReader::read(reply, old) != BoundedXmlReader::Result::Ok)
        return false;
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"" + encoding.toLatin1() + "\"?>";
    QVector<QDomDocument> built(lists.size());
    QVector<QDomElement> roots;
    for (int i = 0; i < lists.size(); ++i) {
        if (BoundedXmlReader::read(declaration + lists[i], built[i]) != BoundedXmlReader::Result::Ok)
            return false;
        roots.append(built[i].documentElement());
    }
    int replaced = 0;
    return !roots.isEmpty() && sameExceptLists(sent.documentElement(), old.documentElement(), roots, replaced)
        && replaced == roots.size();
}

} // namespace CorvexPlugin
