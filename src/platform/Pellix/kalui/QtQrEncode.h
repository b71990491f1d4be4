#pragma once

#include "PellixGlobal.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace kalui {

// Paints a text as a QR code.
class PELLIX_EXPORT QtQrEncode
{
public:
    QtQrEncode() = default;

    void setString(const QString &text);
    QString string() const { return QString::fromUtf8(m_text); }
    // A square image of size pixels: black modules of whole pixels on white, centred in a quiet zone of at least
    // four modules. Where size cannot give each module two pixels, the image grows to the side that does. Null
    // when the text is empty or cannot be encoded.
    QImage QRCode(int size) const;

private:
    QByteArray m_text;
};

} // namespace kalui
