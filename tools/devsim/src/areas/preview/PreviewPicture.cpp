// Live pictures of the simulated channels: "GET /ORDAL/Streaming/channels/<n>/picture" answers the channel's
// current frame, so the device SDK can show a moving picture over the device's own ports.

#include "areas/preview/PreviewPicture.h"

#include "DeviceState.h"
#include "OvrinErrors.h"
#include "QueryString.h"
#include "Registry.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <map>

namespace devsim {
namespace {

constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 7;

const std::map<char, std::array<uint8_t, kGlyphHeight>> &glyphs()
{
    static const std::map<char, std::array<uint8_t, kGlyphHeight>> table = {
        {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
        {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
        {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
        {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
        {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
        {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
        {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
        {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {' ', {0, 0, 0, 0, 0, 0, 0}},
    };
    return table;
}

struct Canvas {
    // Three bytes a pixel, rows from the top, all black at first: 320 * 180 * 3 = 172800 bytes.
    std::string pixels = std::string(static_cast<size_t>(kPictureWidth) * kPictureHeight * 3, '\0');

    void fill(int x0, int y0, int width, int height, uint32_t rgb)
    {
        // Both loops are clipped to the picture, so callers may pass rectangles that stick out on
        // any side. A 16 pixel wide one at x 312 fills only columns 312 to 319.
        for (int y = std::max(0, y0); y < std::min(kPictureHeight, y0 + height); ++y) {
            for (int x = std::max(0, x0); x < std::min(kPictureWidth, x0 + width); ++x) {
                // Pixel x 2, y 1 starts at (1 * 320 + 2) * 3 = 966.
                const size_t at = (static_cast<size_t>(y) * kPictureWidth + x) * 3;
                // Each cast keeps the low eight bits, so the bytes go out as red, green, blue.
                pixels[at] = static_cast<char>(rgb >> 16);
                pixels[at + 1] = static_cast<char>(rgb >> 8);
                pixels[at + 2] = static_cast<char>(rgb);
            }
        }
    }

    // Text in white on a dark band; characters without a glyph are left out.
    void text(int x, int y, int scale, const std::string &line)
    {
        // One blank column separates the glyphs: at scale 4 each character takes 24 pixels.
        const int advance = (kGlyphWidth + 1) * scale;
        // The band starts one scaled pixel above and left of the text. Five characters at scale 4
        // get a band of 5 * 24 + 4 = 124 by 36 pixels.
        fill(x - scale, y - scale, static_cast<int>(line.size()) * advance + scale, (kGlyphHeight + 2) * scale,
             0x202020);
        for (char c : line) {
            const auto glyph = glyphs().find(c);
            if (glyph != glyphs().end()) {
                for (int row = 0; row < kGlyphHeight; ++row) {
                    for (int column = 0; column < kGlyphWidth; ++column) {
                        // Bit 0x10 is the leftmost column and 0x01 the rightmost; each set bit
                        // becomes a square of scale by scale pixels.
                        if (glyph->second[row] & (0x10 >> column))
                            fill(x + column * scale, y + row * scale, scale, scale, 0xFFFFFF);
                    }
                }
            }
            // Moves on for a character without a glyph too, which leaves a blank cell and keeps
            // the text in step with the band.
            x += advance;
        }
    }
};

std::string twoDigits(int value)
{
    // Keeps only the last two digits of a non-negative value: 7 gives "07" and 123 gives "23".
    return std::string(1, static_cast<char>('0' + value / 10 % 10)) + static_cast<char>('0' + value % 10);
}

ResourceReply picture(DeviceState &device, const ResourceRequest &request)
{
    ResourceReply reply;
    // The conditional yields a temporary string, which the const reference keeps alive to the end
    // of the function.
    const std::string &number = request.captures.empty() ? std::string() : request.captures.front();
    const std::optional<long long> channel = readNumber(number, 1, kMaxChannel);
    // The empty check comes first, as channel may only be dereferenced when a number was read.
    if (!channel || !device.hasChannel(static_cast<int>(*channel))) {
        reply.status = 404;
        reply.body = responseStatus("/ORDAL/Streaming/channels/" + number.substr(0, 8) + "/picture", 4,
                                    "Invalid Operation", "invalidChannel");
        reply.sdkError = OVRIN_ERROR_CHANNEL;
        return reply;
    }
    // The counter belongs to the device, not the channel, so a request for one channel also moves
    // the bar seen on the others.
    const unsigned frame = static_cast<unsigned>(++device.counters["preview-frame"]);
    reply.contentType = "image/x-portable-pixmap";
    reply.body = previewPicture(static_cast<int>(*channel), device.entry().address, previewClock(), frame);
    return reply;
}

DEVSIM_REGISTER_ORDAL("GET", "/ORDAL/Streaming/channels/*/picture", picture);

} // namespace

std::string previewClock()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // Drops to whole tenths since the epoch and keeps the last digit: 12345 ms gives 123, then 3.
    const auto tenths = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() / 100
        % 10;
    return twoDigits(local.tm_hour) + ":" + twoDigits(local.tm_min) + ":" + twoDigits(local.tm_sec) + "."
        + static_cast<char>('0' + tenths);
}

std::string previewPicture(int channel, const std::string &address, const std::string &clock, unsigned frame)
{
    static const uint32_t bars[] = {0xC0C0C0, 0xC0C000, 0x00C0C0, 0x00C000, 0xC000C0, 0xC00000, 0x0000C0};
    Canvas canvas;
    // Rounded up so that the bars reach the right edge: 320 / 7 + 1 = 46, and seven of them cover
    // 322 pixels, the last two clipped. Bars of 45 would leave five columns black.
    const int barWidth = kPictureWidth / 7 + 1;
    for (int i = 0; i < 7; ++i)
        canvas.fill(i * barWidth, 0, barWidth, kPictureHeight, bars[i]);
    // The marker steps 8 pixels a frame and starts over after 40: frame 3 puts it at x 24, frame
    // 40 at 0 again. It is drawn after the bars so that it shows on top of them.
    canvas.fill(static_cast<int>(frame * 8 % kPictureWidth), kPictureHeight - 24, 16, 24, 0xFFFFFF);
    canvas.text(12, 12, 4, "CH " + twoDigits(channel));
    canvas.text(12, 64, 3, address);
    canvas.text(12, 110, 3, clock);
    // The pixels follow the header directly as raw bytes and may hold zeros, so the result must be
    // handled by its length, not as a C string.
    const std::string head = "P6\n" + std::to_string(kPictureWidth) + " " + std::to_string(kPictureHeight) + "\n255\n";
    return head + canvas.pixels;
}

} // namespace devsim
