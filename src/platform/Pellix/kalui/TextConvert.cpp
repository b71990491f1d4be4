/*
 * Converts text through the given codec or, without one, through the locale's.
 */
#include "TextConvert.h"

#include <QTextCodec>

namespace kalui {

QByteArray ConvertFromUnicode(const QString &text, QTextCodec *codec)
{
    QTextCodec *used = codec ? codec : QTextCodec::codecForLocale();
    return used->fromUnicode(text);
}

QString ConvertToUnicode(const QByteArray &bytes, QTextCodec *codec)
{
    QTextCodec *used = codec ? codec : QTextCodec::codecForLocale();
    return used->toUnicode(bytes);
}

QString ConvertToUnicode(const char *text, QTextCodec *codec)
{
    // A null pointer converts like an empty text; bytes after an embedded zero are lost here,
    // unlike in the QByteArray overload.
    return ConvertToUnicode(QByteArray(text ? text : ""), codec);
}

} // namespace kalui
