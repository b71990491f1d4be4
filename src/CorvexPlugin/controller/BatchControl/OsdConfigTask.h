#pragma once

#include "Common/Device/DeviceTask.h"
#include "controller/BatchControl/BatchTaskInfo.h"
#include "controller/BatchControl/OverlayListSplice.h"

#include <QByteArray>
#include <QVector>

struct OVRIN_OSD_CHANNEL;

namespace CorvexPlugin {

// Applies one OSD template row: channel name and font size in the channel's OSD record, eight overlay lines
// through the device API. Re-reads the device facts after the login. Rows of item 17.
class OsdConfigTask : public DeviceTask
{
    Q_OBJECT

public:
    void setTaskInfo(const OsdTaskInfo &info);
    void execute() override;

    // A TextOverlayList element as sent (no declaration) in place of one so named, in the encoding named,
    // characters it cannot hold as references; empty for an encoding that is no superset of ASCII or for a line that
    // holds a character XML does not allow, the reason (naming the character) to `reason` when given.
    QByteArray buildTextOverlayList(const QString &encoding = QStringLiteral("UTF-8"),
                                    const OverlayListSplice::ListName &name = {QStringLiteral("TextOverlayList"),
                                                                               QString()},
                                    QString *reason = nullptr) const;
    // Font size code of a font text such as "32*32"; 255 for a size the device does not know.
    static uint8_t fontCode(const QString &font);
    // Puts the name, its show flag, the font code and the OSD flag into the record.
    void applyPictureConfig(OVRIN_OSD_CHANNEL &record) const;

private:
    void configChannels(int userId, const QVector<int> &channels, bool overlaysFirst);
    void pictureChannels(int userId, const QVector<int> &channels);
    void overlayChannels(int userId, const QVector<int> &channels);
    void configChannel(int userId, int channel);
    // The channel's overlay row: written, or why not (a refused document with its reason).
    void reportOverlays(int userId, int channel);
    int setOverlays(int userId, int channel, DocumentRefusal &refusal) const;

    OsdTaskInfo m_info;
};

} // namespace CorvexPlugin
