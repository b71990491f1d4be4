/*
 * Applies an OSD template to one channel or to all channels of a device, over one login. The
 * channel name and font go through a binary record, the text lines through an XML document that is
 * fetched, has its overlay lists replaced as bytes, is checked and is sent back. setTaskInfo()
 * must come before execute(), as it supplies both the template and the device to log in to.
 * Failures on the XML path travel up as a code plus a DocumentRefusal, which reportOverlays()
 * turns into a row.
 */
#include "controller/BatchControl/OsdConfigTask.h"

#include "Common/Device/DeviceApiRequest.h"
#include "Common/Device/DeviceChannels.h"
#include "Common/Device/DeviceDocument.h"
#include "Common/Device/DeviceRecord.h"
#include "Common/Device/RecordField.h"
#include "Common/Device/DeviceXml.h"
#include "controller/BatchControl/DeviceOfRow.h"

#include "kalui/GenericDS.h"

#include "OvrinCopyRecords.h"
#include "OvrinNetworkRecords.h"

#include <cstring>

namespace CorvexPlugin {

namespace {

// With an empty method the result starts with a space; setOverlays() trims it to get the bare
// resource path for its messages.
QByteArray overlaysRequest(const char *method, int channel)
{
    return QByteArray(method) + " /ORDAL/System/Video/inputs/channels/" + QByteArray::number(channel) + "/overlays";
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
    // The device facts are already reported here, so a row with configOsd 0 still refreshes them
    // and changes no OSD setting.
    if (m_info.configOsd == 0)
        return;
    // Channel -1 stands for all channels. Another number is used as given, without a look at the
    // channel lists.
    if (m_info.channel != -1) {
        configChannel(login.userId(), m_info.channel);
        return;
    }
    configChannels(login.userId(), channels.analog, false);
    configChannels(login.userId(), channels.ip, true);
}

// Analog channels get the picture record first and the overlays second, IP channels the reverse.
// Each step runs over the whole list before the other begins.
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
        // In a run over all channels, one whose record cannot be read is skipped without a row;
        // configChannel() reports the same failure.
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
        // The read only probes whether the channel has a text record: its content is not used, and
        // a failure skips the channel.
        if (DeviceRecord::read(userId, OVRIN_GET_OSDTEXTCFG, channel, picture) != 0)
            continue;
        reportOverlays(userId, channel);
    }
}

// The steps form a chain in which the first error stops the rest and becomes the only row. When
// all succeed, the only row is the one for the overlays. A failure after the picture write leaves
// the new name and font on the device.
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
    reportOverlays(userId, channel);
}

void OsdConfigTask::reportOverlays(int userId, int channel)
{
    DocumentRefusal refusal;
    const int code = setOverlays(userId, channel, refusal);
    reportItemOrRefusal(ItemOsd, code, refusal, channel);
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
    // A size's index is its code, so the order must stay as it is: "48*48" is 3 and "24*24" is 4.
    // The loop bound of 6 has to match the number of entries.
    static const char *const kSizes[] = {"16*16", "32*32", "64*64", "48*48", "24*24", "96*96"};
    for (uint8_t code = 0; code < 6; ++code) {
        if (font.contains(QLatin1String(kSizes[code]), Qt::CaseInsensitive))
            return code;
    }
    return 255;
}

QByteArray OsdConfigTask::buildTextOverlayList(const QString &encoding, const OverlayListSplice::ListName &name,
                                               QString *reason) const
{
    // A document of its own in the encoding given, so that what it cannot hold becomes references. Under a prefix,
    // the lines take it too: they stand in the list's namespace.
    const int colon = name.qualifiedName.indexOf(QLatin1Char(':'));
    // Keeps the colon: "ov:TextOverlayList" gives "ov:", and the children become "ov:TextOverlay"
    // and so on. Without a colon the prefix is empty.
    const QString prefix = colon < 0 ? QString() : name.qualifiedName.left(colon + 1);
    kalui::GenericDS list;
    if (!list.loadXmlString(QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><%2%3/>")
                                .arg(encoding, name.qualifiedName, name.declarations))) {
        if (reason)
            *reason = QStringLiteral("no list can be written in the encoding %1").arg(encoding);
        return QByteArray();
    }
    for (int line = 1; line <= OsdTaskInfo::LineCount; ++line) {
        const QString &text = m_info.line[line - 1];
        kalui::GenericDS overlay = list.AddChild(prefix + QStringLiteral("TextOverlay"));
        overlay.AddChild(prefix + QStringLiteral("id"), QString::number(line));
        overlay.AddChild(prefix + QStringLiteral("enabled"),
                         text.isEmpty() ? QStringLiteral("false") : QStringLiteral("true"));
        overlay.AddChild(prefix + QStringLiteral("positionX"), QString::number(text.isEmpty() ? 0 : 200));
        overlay.AddChild(prefix + QStringLiteral("positionY"), QString::number(text.isEmpty() ? 0 : 50 * line));
        overlay.AddChild(prefix + QStringLiteral("displayText"), text);
    }
    QByteArray document;
    QString unwritten;
    // writeXml() returns nonzero on failure. Otherwise the element's first byte is looked up so
    // that the XML declaration can be cut off, since the list goes into the middle of another
    // document.
    const int start = DeviceDocument::writeXml(list, document, -1, &unwritten)
        ? -1
        : int(document.indexOf("<" + name.qualifiedName.toUtf8()));
    if (start < 0 && reason)
        *reason = unwritten.isEmpty() ? QStringLiteral("the new list is not in the document written") : unwritten;
    return start < 0 ? QByteArray() : document.mid(start).trimmed();
}

int OsdConfigTask::setOverlays(int userId, int channel, DocumentRefusal &refusal) const
{
    const QString resource = QString::fromUtf8(overlaysRequest("", channel).trimmed());
    const DeviceApiReply reply = DeviceApiRequest::send(userId, overlaysRequest("GET", channel));
    // A failed GET returns its own error and leaves the refusal empty, as no document was there to
    // refuse.
    if (!reply.ok())
        return reply.error;
    // The list is swapped in as text: only a whole document keeps the rest of the device's settings whole.
    kalui::GenericDS document;
    QString reason;
    if (const int bad = DeviceDocument::readXml(reply.document, document, false, &reason))
        return refusal.refuseRead(resource, reason, bad);
    // The list goes in as the document's own encoding writes it; one it cannot be spliced into as bytes (UTF-16 or
    // UTF-32) is not written.
    const QString encoding = document.encodingName();
    QByteArray changed;
    QVector<QByteArray> lists;
    QString unbuilt;
    // The builder runs once for each list found, under that list's own name and declarations, so
    // every list receives the same template lines. The built lists are also collected for the
    // check below.
    const int spliced = OverlayListSplice::replace(
        reply.document, encoding,
        [this, &encoding, &unbuilt](const OverlayListSplice::ListName &name) {
            return buildTextOverlayList(encoding, name, &unbuilt);
        },
        changed, lists, &reason);
    // A list that cannot be written is the task's own body (a line holding a character XML does not allow): its
    // reason, not the splice's.
    if (spliced == CodeBodyNotMade)
        return refusal.refuseWrite(resource, unbuilt, spliced);
    if (spliced == CodeBadReply || spliced == CodeDocumentNotKept)
        return refusal.refuseRead(resource, reason, spliced);
    if (spliced)
        return spliced; // 8000 when the document holds no list: nothing is sent
    // Must come before the memcpy below, whose target has exactly this size. A document that just
    // fills the buffer still passes.
    if (changed.size() > DeviceApiOptions::DefaultBufferSize)
        return refusal.refuseWrite(resource,
                                   QStringLiteral("%1 bytes, over the request buffer of %2 bytes")
                                       .arg(changed.size())
                                       .arg(DeviceApiOptions::DefaultBufferSize),
                                   CodeRequestTooLarge);
    // Parses both documents again and compares them, so a splice that touched anything outside the
    // lists is stopped before the PUT.
    if (!OverlayListSplice::holdsOnlyTheLists(changed, reply.document, lists, encoding))
        return refusal.refuseWrite(
            resource, QStringLiteral("the changed document is not the device's with the new lists"), CodeBadReply);
    // The device takes the whole zero-padded request buffer.
    QByteArray body(DeviceApiOptions::DefaultBufferSize, '\0');
    memcpy(body.data(), changed.constData(), size_t(changed.size()));
    // The true marks a request that may have been carried out even if its reply is refused, unlike
    // a GET.
    return DeviceXml::replyOutcome(DeviceApiRequest::send(userId, overlaysRequest("PUT", channel), body),
                                   QStringLiteral("PUT ") + resource, true, refusal);
}

} // namespace CorvexPlugin
