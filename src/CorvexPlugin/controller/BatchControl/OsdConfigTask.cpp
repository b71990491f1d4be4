#include "controller/BatchControl/OsdConfigTask.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceChannels.h"
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceRecord.h"
#include "Common/Device/RecordField.h"
#include "Common/Device/DeviceXml.h"
#include "controller/BatchControl/DeviceOfRow.h"

#include "kalui/GenericDS.h"

#include "BoundedXmlReader.h"

#include "OvrinCopyRecords.h"
#include "OvrinNetworkRecords.h"

#include <QDebug>
#include <QDomDocument>

#include <cstring>

namespace CorvexPlugin {

namespace {

const QString kListName = QStringLiteral("TextOverlayList");
const QByteArray kListStart("<TextOverlayList");
const QByteArray kListEnd("</TextOverlayList>");

QByteArray overlaysRequest(const char *method, int channel)
{
    return QByteArray(method) + " /ORDAL/System/Video/inputs/channels/" + QByteArray::number(channel) + "/overlays";
}

// Comments and instructions hold no setting; a copy of the old list in one is replaced like the list itself.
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

// The namespace of the element's name, from the declarations in scope (the reader keeps them as attributes).
QString namespaceOf(const QDomElement &element)
{
    const int colon = element.tagName().indexOf(QLatin1Char(':'));
    const QString declaration = colon < 0 ? QStringLiteral("xmlns")
                                          : QStringLiteral("xmlns:") + element.tagName().left(colon);
    for (QDomElement scope = element; !scope.isNull(); scope = scope.parentNode().toElement()) {
        if (scope.hasAttribute(declaration))
            return scope.attribute(declaration);
    }
    return QString();
}

// Whether `sent` is `old` with each TextOverlayList element in it replaced by `list` (when `list` is given);
// `lists` counts those replaced. The reader bounds the depth of both.
bool sameExceptLists(const QDomNode &sent, const QDomNode &old, const QDomElement &list, int &lists)
{
    if (sent.nodeType() != old.nodeType() || sent.nodeName() != old.nodeName())
        return false;
    if (!list.isNull() && old.isElement() && old.nodeName() == kListName) {
        ++lists;
        int none = 0;
        // The new list declares no namespace: it takes the one in scope where it stands, which must be the old
        // list's. Elsewhere the declarations are compared as attributes, so the namespaces match with them.
        return namespaceOf(sent.toElement()) == namespaceOf(old.toElement())
            && sameExceptLists(sent, list, QDomElement(), none);
    }
    if (sent.nodeValue() != old.nodeValue() || (sent.isElement() && !sameAttributes(sent.toElement(), old.toElement())))
        return false;
    QDomNode a = nextSetting(sent.firstChild());
    QDomNode b = nextSetting(old.firstChild());
    for (; !a.isNull() && !b.isNull(); a = nextSetting(a.nextSibling()), b = nextSetting(b.nextSibling())) {
        if (!sameExceptLists(a, b, list, lists))
            return false;
    }
    return a.isNull() && b.isNull();
}

} // namespace

void OsdConfigTask::setTaskInfo(const OsdTaskInfo &info)
{
    m_info = info;
    setDeviceInfo(deviceOfRow(info));
}

void OsdConfigTask::execute()
{
    const DeviceLoginGuard login = loginOrReport();
    if (!login)
        return;
    const DeviceChannels channels = DeviceChannels::read(login.userId());
    reportDeviceFacts(login.userId());
    if (m_info.configOsd == 0)
        return;
    if (m_info.channel != -1) {
        configChannel(login.userId(), m_info.channel);
        return;
    }
    configChannels(login.userId(), channels.analog, false);
    configChannels(login.userId(), channels.ip, true);
}

void OsdConfigTask::configChannels(int userId, const QVector<int> &channels, bool overlaysFirst)
{
    if (overlaysFirst)
        overlayChannels(userId, channels);
    pictureChannels(userId, channels);
    if (!overlaysFirst)
        overlayChannels(userId, channels);
}

void OsdConfigTask::pictureChannels(int userId, const QVector<int> &channels)
{
    auto record = DeviceRecord::make<OVRIN_OSD_CHANNEL>();
    for (int channel : channels) {
        if (DeviceRecord::read(userId, OVRIN_GET_OSDPICTURECFG, channel, *record) != 0)
            continue;
        applyPictureConfig(*record);
        reportItem(ItemOsd, DeviceRecord::write(userId, OVRIN_SET_OSDPICTURECFG, channel, *record));
    }
}

void OsdConfigTask::overlayChannels(int userId, const QVector<int> &channels)
{
    for (int channel : channels) {
        OVRIN_OSDTEXTCFG picture;
        if (DeviceRecord::read(userId, OVRIN_GET_OSDTEXTCFG, channel, picture) != 0)
            continue;
        reportItem(ItemOsd, setOverlays(userId, channel), channel);
    }
}

void OsdConfigTask::configChannel(int userId, int channel)
{
    auto record = DeviceRecord::make<OVRIN_OSD_CHANNEL>();
    int error = DeviceRecord::read(userId, OVRIN_GET_OSDPICTURECFG, channel, *record);
    if (!error) {
        applyPictureConfig(*record);
        error = DeviceRecord::write(userId, OVRIN_SET_OSDPICTURECFG, channel, *record);
    }
    OVRIN_OSDTEXTCFG picture;
    if (!error)
        error = DeviceRecord::read(userId, OVRIN_GET_OSDTEXTCFG, channel, picture);
    if (error) {
        reportItem(ItemOsd, error);
        return;
    }
    reportItem(ItemOsd, setOverlays(userId, channel), channel);
}

void OsdConfigTask::applyPictureConfig(OVRIN_OSD_CHANNEL &record) const
{
    RecordField::put(record.channelName, sizeof record.channelName, m_info.channelName, true);
    record.showChannelName = m_info.channelName.isEmpty() ? 0 : 1;
    record.fontSize = fontCode(m_info.font);
    record.osdFlag = 1;
}

uint8_t OsdConfigTask::fontCode(const QString &font)
{
    static const char *const kSizes[] = {"16*16", "32*32", "64*64", "48*48", "24*24", "96*96"};
    for (uint8_t code = 0; code < 6; ++code) {
        if (font.contains(QLatin1String(kSizes[code]), Qt::CaseInsensitive))
            return code;
    }
    return 255;
}

QByteArray OsdConfigTask::buildTextOverlayList(const QString &encoding) const
{
    // A document of its own in the encoding given, so that what it cannot hold becomes references.
    kalui::GenericDS list;
    if (!list.loadXmlString(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><TextOverlayList/>").arg(encoding)))
        return QByteArray();
    for (int line = 1; line <= OsdTaskInfo::LineCount; ++line) {
        const QString &text = m_info.line[line - 1];
        kalui::GenericDS overlay = list.AddChild(QStringLiteral("TextOverlay"));
        overlay.AddChild(QStringLiteral("id"), QString::number(line));
        overlay.AddChild(QStringLiteral("enabled"), text.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"));
        overlay.AddChild(QStringLiteral("positionX"), QString::number(text.isEmpty() ? 0 : 200));
        overlay.AddChild(QStringLiteral("positionY"), QString::number(text.isEmpty() ? 0 : 50 * line));
        overlay.AddChild(QStringLiteral("displayText"), text);
    }
    QByteArray document;
    const int start = DeviceDocument::writeXml(list, document) ? -1 : int(document.indexOf(kListStart));
    return start < 0 ? QByteArray() : document.mid(start).trimmed();
}

QByteArray OsdConfigTask::replaceTextOverlayList(const QByteArray &document, const QByteArray &list)
{
    const int start = document.indexOf(kListStart);
    const int end = start < 0 ? -1 : document.indexOf(kListEnd, start);
    if (end < 0)
        return QByteArray();
    QByteArray changed = document;
    return changed.replace(document.mid(start, end + kListEnd.size() - start), list);
}

bool OsdConfigTask::holdsOnlyTheList(const QByteArray &changed, const QByteArray &reply, const QByteArray &list,
                                     const QString &encoding)
{
    QDomDocument sent, old, built;
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"" + encoding.toLatin1() + "\"?>";
    if (BoundedXmlReader::read(changed, sent) != BoundedXmlReader::Result::Ok
        || BoundedXmlReader::read(reply, old) != BoundedXmlReader::Result::Ok
        || BoundedXmlReader::read(declaration + list, built) != BoundedXmlReader::Result::Ok)
        return false;
    int lists = 0;
    return sameExceptLists(sent.documentElement(), old.documentElement(), built.documentElement(), lists) && lists > 0;
}

int OsdConfigTask::setOverlays(int userId, int channel) const
{
    const DeviceApiReply reply = DeviceApiRequest::send(userId, overlaysRequest("GET", channel));
    if (!reply.ok())
        return reply.error;
    // The list is swapped in as text: only a whole document keeps the rest of the device's settings whole.
    kalui::GenericDS document;
    if (const int bad = DeviceDocument::readXml(reply.document, document))
        return bad;
    // The list goes in as the document's own encoding writes it; one it cannot be spliced into as bytes (UTF-16 or
    // UTF-32) is not written.
    const QString encoding = document.encodingName();
    const QByteArray list = buildTextOverlayList(encoding);
    if (list.isEmpty())
        return CodeBadReply;
    const QByteArray changed = replaceTextOverlayList(reply.document, list);
    if (changed.isEmpty())
        return CodeNotSupported; // no overlay list to replace: nothing is sent
    if (changed.size() > DeviceApiOptions::DefaultBufferSize)
        return CodeUploadFailed;
    // The old list's text may also stand where it is no list (a comment, a sibling's name, CDATA): a splice from
    // there breaks the document or drops what lies between.
    if (!holdsOnlyTheList(changed, reply.document, list, encoding)) {
        qDebug() << "overlay list of channel" << channel << "not written: the changed document is not the device's"
                 << "with the new list";
        return CodeBadReply;
    }
    // The device takes the whole zero-padded request buffer.
    QByteArray body(DeviceApiOptions::DefaultBufferSize, '\0');
    memcpy(body.data(), changed.constData(), size_t(changed.size()));
    DeviceApiOptions options;
    options.checkReply = DeviceXml::responseStatusError;
    return DeviceApiRequest::send(userId, overlaysRequest("PUT", channel), body, options).error;
}

} // namespace CorvexPlugin
