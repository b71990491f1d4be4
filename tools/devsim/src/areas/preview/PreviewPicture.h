#ifndef DEVSIM_PREVIEW_PICTURE_H
#define DEVSIM_PREVIEW_PICTURE_H

#include <string>

namespace devsim {

// One frame of a channel's live picture: a binary PPM (P6) of kPictureWidth by kPictureHeight pixels with
// colour bars, a bar that moves with the frame number, and three text lines: the channel number, the
// device address and the clock.
constexpr int kPictureWidth = 320;
constexpr int kPictureHeight = 180;

std::string previewPicture(int channel, const std::string &address, const std::string &clock, unsigned frame);

// The wall clock as "hh:mm:ss.t".
std::string previewClock();

} // namespace devsim

#endif
