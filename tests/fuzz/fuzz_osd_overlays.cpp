// The OSD overlay list swapped into a device's overlay document: every copy of the old list replaced, and the changed
// document taken only when it reads and is the device's with the new list in place of its lists.
#include "FuzzCheck.h"

#include "Common/Device/DeviceDocument.h"
#include "controller/BatchControl/OsdConfigTask.h"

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
        if (child.isElement() && child.nodeName() == QLatin1String("TextOverlayList"))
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Larger than the reply buffer the task reads into.
    if (size > 30720)
        return 0;
    const QByteArray reply(reinterpret_cast<const char *>(data), int(size));
    static const QByteArray list = "<TextOverlayList>\n <TextOverlay>\n  <id>1</id>\n  <displayText>a &lt;b&gt; "
                                   "--</displayText>\n </TextOverlay>\n</TextOverlayList>";
    kalui::GenericDS document;
    if (DeviceDocument::readXml(reply, document) != 0 || document.isEmpty())
        return 0;
    const QByteArray changed = OsdConfigTask::replaceTextOverlayList(reply, list);
    const int start = reply.indexOf("<TextOverlayList");
    const int end = start < 0 ? -1 : reply.indexOf("</TextOverlayList>", start);
    FUZZ_CHECK(changed.isEmpty() == (end < 0));
    if (changed.isEmpty())
        return 0;
    if (!list.contains(reply.mid(start, end + 18 - start)))
        FUZZ_CHECK(!changed.contains(reply.mid(start, end + 18 - start)));
    if (!OsdConfigTask::holdsOnlyTheList(changed, reply, list, document.encodingName()))
        return 0;
    kalui::GenericDS sent;
    FUZZ_CHECK(DeviceDocument::readXml(changed, sent) == 0 && !sent.isEmpty());
    FUZZ_CHECK(sent.GetName() == document.GetName());
    FUZZ_CHECK(OsdConfigTask::holdsOnlyTheList(changed, reply, list, document.encodingName()));
    // Each new list stands in the namespace of the one it replaced.
    QStringList before, after;
    if (listNamespaces(reply, before) && listNamespaces(changed, after))
        FUZZ_CHECK(before == after);
    return 0;
}
