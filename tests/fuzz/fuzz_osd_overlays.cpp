// The OSD overlay lists swapped into a device's overlay document: every TextOverlayList element (empty, prefixed or
// in a namespace of its own) replaced by a new list under its name, and the changed document taken only when it
// reads and is the device's with the new lists in place of its lists, each in the namespace of the one it replaced.
#include "FuzzCheck.h"

#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceResult.h"
#include "controller/BatchControl/OverlayListSplice.h"

#include <QByteArray>
#include <QDomDocument>
#include <QStringList>

using namespace CorvexPlugin;

namespace {

// The namespace of each TextOverlayList element outside another, in document order, as a reader that resolves
// namespaces finds them.
void collectListNamespaces(const QDomNode &node, QStringList &uris)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.isElement() && child.localName() == QLatin1String("TextOverlayList"))
            uris << child.namespaceURI();
        else
            collectListNamespaces(child, uris);
    }
}

bool listNamespaces(const QByteArray &text, QStringList &uris)
{
    QDomDocument document;
    if (!document.setContent(text, true))
        return false;
    collectListNamespaces(document, uris);
    return true;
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
    FUZZ_CHECK(code == CodeSuccess || code == CodeNotSupported || code == CodeBadReply);
    FUZZ_CHECK((code == CodeSuccess) == !lists.isEmpty());
    QStringList before;
    const bool resolved = listNamespaces(reply, before);
    if (resolved && code == CodeNotSupported)
        FUZZ_CHECK(before.isEmpty());
    if (code != CodeSuccess || !OverlayListSplice::holdsOnlyTheLists(changed, reply, lists, document.encodingName()))
        return 0;
    kalui::GenericDS sent;
    FUZZ_CHECK(DeviceDocument::readXml(changed, sent) == 0 && !sent.isEmpty());
    FUZZ_CHECK(sent.GetName() == document.GetName());
    // Each new list stands in the namespace of the one it replaced, and every list was replaced.
    QStringList after;
    if (resolved && listNamespaces(changed, after)) {
        FUZZ_CHECK(before == after);
        FUZZ_CHECK(before.size() == lists.size());
    }
    return 0;
}
