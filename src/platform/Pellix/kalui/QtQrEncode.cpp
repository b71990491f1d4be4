#include "QtQrEncode.h"

#include <QPainter>

#include <qrencode.h>

#include <memory>

namespace kalui {

namespace {
constexpr int kQuietZone = 2;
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
    std::unique_ptr<::QRcode, QrDeleter> code(QRcode_encodeString(m_text.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1));
    if (!code)
        return QImage();
    const int modules = code->width + 2 * kQuietZone;
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    const qreal scale = qreal(size) / modules;
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            if (code->data[y * code->width + x] & 1)
                painter.drawRect(QRectF((x + kQuietZone) * scale, (y + kQuietZone) * scale, scale, scale));
        }
    }
    return image;
}

} // namespace kalui
