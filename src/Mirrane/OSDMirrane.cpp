/*
 * Copies two independent records per channel: only the alignment from the picture record, and the
 * overlay lines from the text record. getParameter searches for each and keeps a read flag per
 * record; setParameter has writeChannel handle one target channel at a time and write only the
 * flagged records. Both writes read the target's own record first, to keep the parts that the
 * template must not replace.
 */
#include "OSDMirrane.h"

#include <cstring>
#include <memory>

namespace Mirrane {

namespace {

constexpr uint16_t kLineShown = 1;

} // namespace

OSDMirrane::OSDMirrane()
{
    setCopyParaInfo(17, tr("OSD"), tr("Includes OSD information and positon."));
    m_pictureIndex = addRecord(&m_picture, sizeof(m_picture));
    m_textIndex = addRecord(&m_text, sizeof(m_text));
}

bool OSDMirrane::getParameter(int userId)
{
    // The two records are searched independently; either one makes the group copyable.
    auto picture = std::make_unique<OVRIN_OSDPICTURECFG>();
    int failure = CopyResultSuccess;
    // The reply goes into a temporary buffer first, so a failed search leaves m_picture as it was.
    const bool pictureRead = searchChannel(userId, OVRIN_GET_OSDPICTURECFG, picture.get(), sizeof(*picture), &failure);
    if (pictureRead)
        std::memcpy(&m_picture, picture.get(), sizeof(m_picture));
    setRecordRead(m_pictureIndex, pictureRead);

    bool textRead = false;
    // A picture search that ends in CopyResultNotOffered still lets the text search run; only a
    // lost device skips it, and textRead then stays false.
    if (!isLostResult(failure)) {
        OVRIN_OSDTEXTCFG text{};
        textRead = searchChannel(userId, OVRIN_GET_OSDTEXTCFG, &text, sizeof(text), &failure);
        if (textRead)
            std::memcpy(&m_text, &text, sizeof(m_text));
    }
    setRecordRead(m_textIndex, textRead);

    return finishRead(pictureRead || textRead, failure);
}

bool OSDMirrane::setParameter(int userId)
{
    if (rejectUnreadChannels())
        return false;
    // Every channel starts from the template's overlays, so a text kept on one channel never reaches the next.
    const OVRIN_OSDTEXTCFG templateText = m_text;
    writeEachChannel([&](int channel) { return writeChannel(userId, channel, templateText); });
    // True means that the channels were gone through; the failure of a single channel shows only
    // in its reported result.
    return true;
}

int OSDMirrane::getCopyerNumber()
{
    return channelCount();
}

int OSDMirrane::writeChannel(int userId, int channel, const OVRIN_OSDTEXTCFG &templateText)
{
    // A record the template did not answer with is left as the target has it.
    if (isRecordRead(m_pictureIndex)) {
        // The alignment goes first. If it fails, the text is not sent and the channel's one result
        // is that error.
        const int error = writeAlignment(userId, channel);
        if (error != CopyResultSuccess)
            return error;
    }
    if (isRecordRead(m_textIndex))
        return writeText(userId, channel, templateText);
    return CopyResultSuccess;
}

int OSDMirrane::writeAlignment(int userId, int channel)
{
    auto target = std::make_unique<OVRIN_OSDPICTURECFG>();
    int error = 0;
    if (!sdkGet(userId, OVRIN_GET_OSDPICTURECFG, channel, target.get(), sizeof(*target), &error))
        return error;
    // Changing one field in the target's own record writes its other picture settings back as they
    // were read.
    target->alignment = m_picture.alignment;
    sdkSet(userId, OVRIN_SET_OSDPICTURECFG, channel, target.get(), sizeof(*target), &error);
    return error;
}

int OSDMirrane::writeText(int userId, int channel, const OVRIN_OSDTEXTCFG &templateText)
{
    m_text = templateText;
    OVRIN_OSDTEXTCFG target{};
    int error = 0;
    if (!sdkGet(userId, OVRIN_GET_OSDTEXTCFG, channel, &target, sizeof(target), &error))
        return error;
    for (int j = 0; j < 8; ++j) {
        OVRIN_OSDTEXT_LINE &own = m_text.lines[j];
        const OVRIN_OSDTEXT_LINE &theirs = target.lines[j];
        // With show 1 on both sides the line keeps the target's length and text, which must move
        // together; with 1 here and 0 there the template's text is sent.
        if (own.show == kLineShown && theirs.show == kLineShown) {
            own.length = theirs.length;
            std::memcpy(own.text, theirs.text, sizeof(own.text));
        }
    }
    sdkSet(userId, OVRIN_SET_OSDTEXTCFG, channel, &m_text, sizeof(m_text), &error);
    return error;
}

} // namespace Mirrane
