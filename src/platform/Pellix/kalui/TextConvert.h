#pragma once

#include "PellixGlobal.h"

#include <QByteArray>
#include <QString>

class QTextCodec;

namespace kalui {

// Unicode to and from the local 8-bit code page (UTF-8 under a UTF-8 locale). A null codec means the locale's.
PELLIX_EXPORT QByteArray ConvertFromUnicode(const QString &text, QTextCodec *codec = nullptr);
PELLIX_EXPORT QString ConvertToUnicode(const QByteArray &bytes, QTextCodec *codec = nullptr);
PELLIX_EXPORT QString ConvertToUnicode(const char *text, QTextCodec *codec = nullptr);

} // namespace kalui
