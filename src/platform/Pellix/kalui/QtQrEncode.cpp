#include "QtQrEncode.h"

#include <QPainter>

#include <qrencode.h>

#include <algorithm>
#include <memory>

namespace kalui {

namespace {
// White modules around the symbol that readers need to find it.
constexpr int kQuietZone = 4;
// A module of one pixel is lost to the least scaling or blur; two keep every module a whole square.
constexpr int kMinModulePixels = 2;

struct QrDeleter
{
    void operator()(QRcode *code) const { QRcode_free(code); }
};
} // namespace

void QtQrEncode::setString(const QString &text)
{
    m_text = text.toUtf8();
}

QImage QtQrEncode::QRCode(int size) const
{
    if (m_text.isEmpty() || size <= 0)
        return QImage();
    // The lowest correction level gives the fewest modules, so each module gets the most pixels.
    std::unique_ptr<::QRcode, QrDeleter> code(QRcode_encodeString(m_text.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1));
    if (!code)
        return QImage();
    const int modules = code->width + 2 * kQuietZone;
    const int modulePixels = std::max(kMinModulePixels, size / modules);
    const int side = std::max(size, modules * modulePixels);
    const int origin = (side - modules * modulePixels) / 2 + kQuietZone * modulePixels;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1)
                painter.fillRect(origin + x * modulePixels, origin + y * modulePixels, modulePixels, modulePixels,
                                 Qt::black);
        }
    }
    return image;
}

} // namespace kalui
