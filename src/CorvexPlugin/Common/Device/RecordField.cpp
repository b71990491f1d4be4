/*
 * Fits text into fixed-size character fields, shortening it from the end until its UTF-8 bytes
 * fit.
 */
#include "Common/Device/RecordField.h"

#include <cstring>

namespace CorvexPlugin {

QByteArray RecordField::fitted(const QString &text, int maxBytes)
{
    QString cut = text;
    QByteArray bytes = cut.toUtf8();
    while (bytes.size() > maxBytes) {
        cut.chop(1);
        bytes = cut.toUtf8();
    }
    return bytes;
}

void RecordField::put(char *field, size_t size, const QString &text, bool terminated)
{
    // A 16-byte field takes 15 bytes of text when terminated, 16 when not.
    const QByteArray bytes = fitted(text, int(size) - (terminated ? 1 : 0));
    memset(field, 0, size);
    memcpy(field, bytes.constData(), size_t(bytes.size()));
}

} // namespace CorvexPlugin
