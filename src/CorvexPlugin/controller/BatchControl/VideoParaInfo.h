#pragma once

namespace CorvexPlugin {

// The eight compression settings of the video-parameter panel, in the order of its CSV columns.
struct VideoParaInfo
{
    int streamType = -1;
    int resolution = -1;
    int bitrateType = -1;
    int picQuality = -1;
    int videoFrameRate = -1;
    int videoBitrate = -1;
    int videoEncType = -1;
    int smartCodec = -1;
};

} // namespace CorvexPlugin
