#pragma once

#include "BaseCopyer.h"
#include "OvrinCopyRecords.h"

namespace Mirrane {

// On-screen display of one channel: the OSD alignment of the picture record and the text overlays. A line
// shown on both devices keeps the target's text; other lines take the template's show flag, position and text.
class OSDMirrane : public BaseCopyer
{
    Q_OBJECT

public:
    OSDMirrane();

    bool getParameter(int userId) override;
    bool setParameter(int userId) override;
    int getCopyerNumber() override;

private:
    // Writes one channel and returns its result code.
    int writeChannel(int userId, int channel, const OVRIN_OSDTEXTCFG &templateText);
    int writeAlignment(int userId, int channel);
    int writeText(int userId, int channel, const OVRIN_OSDTEXTCFG &templateText);

    OVRIN_OSDPICTURECFG m_picture;
    OVRIN_OSDTEXTCFG m_text;
    int m_pictureIndex;
    int m_textIndex;
};

} // namespace Mirrane
