// The OSD overlay lists swapped into a device's overlay document: every TextOverlayList element (empty, prefixed or
// in a namespace of its own) replaced by a new list under its name, and the changed document taken only when it
// reads and is the device's with the new lists in place of its lists, each in the namespace of the one it replaced
// as a conforming parser reads both. No character XML does not allow goes back.
#include "FuzzCheck.h"
#include "QuietLog.h"

#include "BoundedXmlReader.h"
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceResult.h"
#include "controller/BatchControl/OverlayListSplice.h"

#include <QByteArray>
#include <QStringList>
#include <QTextCodec>
#include <QXmlStreamReader>

using namespace CorvexPlugin;

namespace {

// The namespace of each TextOverlayList element outside another, in document order, as a conforming parser (Qt's
// stream reader) resolves namespaces: a line end or tab in a declaration's value reads as a space, as in any other
// attribute value. The text is decoded in the encoding the device's reader takes, its declaration left out (the
// stream reader takes XML 1.0 alone). False where the stream reader does not read it.
bool listNamespaces(const QByteArray &bytes, const QString &encoding, QStringList &uris)
{
    const QTextCodec *codec = QTextCodec::codecForName(encoding.toLatin1());
    if (!codec)
        return false;
    QString text = codec->toUnicode(bytes);
    if (text.startsWith(QLatin1String("<?xml")) && text.size() > 5 && text.at(5).isSpace())
        text.remove(0, text.indexOf(QLatin1String("?>")) + 2);
    QXmlStreamReader reader(text);
    int listDepth = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement
            && (listDepth > 0 || reader.name() == QLatin1String("TextOverlayList"))) {
            if (listDepth++ == 0)
                uris << reader.namespaceUri().toString();
        } else if (token == QXmlStreamReader::EndElement && listDepth > 0) {
            --listDepth;
        }
    }
    return !reader.hasError();
}

// A new list as the task builds one: the old list's name and declarations, its lines under the same prefix.
QByteArray newList(const OverlayListSplice::ListName &name)
{
    const int colon = name.qualifiedName.indexOf(QLatin1Char(':'));
    const QByteArray prefix = colon < 0 ? QByteArray() : name.qualifiedName.left(colon + 1).toUtf8();
    const QByteArray qualified = name.qualifiedName.toUtf8();
    return "<" + qualified + name.declarations.toUtf8() + ">\n <" + prefix + "TextOverlay>\n  <" + prefix + "id>1</"
        + prefix + "id>\n  <" + prefix + "displayText>a &lt;b&gt; --</" + prefix + "displayText>\n </" + prefix
        + "TextOverlay>\n</" + qualified + ">";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    quietDebugLog();
    // Larger than the reply buffer the task reads into.
    if (size > 30720)
        return 0;
    const QByteArray reply(reinterpret_cast<const char *>(data), int(size));
    kalui::GenericDS document;
    if (DeviceDocument::readXml(reply, document) != 0 || document.isEmpty())
        return 0;
    QByteArray changed;
    QVector<QByteArray> lists;
    const int code = OverlayListSplice::replace(reply, document.encodingName(), newList, changed, lists);
    FUZZ_CHECK(code == CodeSuccess || code == CodeNotSupported || code == CodeBadReply || code == CodeDocumentNotKept
               || code == CodeBodyNotMade);
    FUZZ_CHECK((code == CodeSuccess) == !lists.isEmpty());
    // No character XML does not allow goes back, from the device's bytes or a new list.
    const QTextCodec *codec = QTextCodec::codecForName(document.encodingName().toLatin1());
    if (code == CodeSuccess && codec)
        FUZZ_CHECK(BoundedXmlReader::firstForbidden(codec->toUnicode(changed)) < 0);
    QStringList before;
    const bool resolved = listNamespaces(reply, document.encodingName(), before);
    if (resolved && code == CodeNotSupported)
        FUZZ_CHECK(before.isEmpty());
    if (code != CodeSuccess || !OverlayListSplice::holdsOnlyTheLists(changed, reply, lists, document.encodingName()))
        return 0;
    kalui::GenericDS sent;
    FUZZ_CHECK(DeviceDocument::readXml(changed, sent) == 0 && !sent.isEmpty());
    FUZZ_CHECK(sent.GetName() == document.GetName());
    // Each new list stands in the namespace of the one it replaced, and every list was replaced.
    QStringList after;
    if (resolved && listNamespaces(changed, document.encodingName(), after)) {
        FUZZ_CHECK(before == after);
        FUZZ_CHECK(before.size() == lists.size());
    }
    return 0;
}
