#pragma once

#include <QString>

// Cell text as a workbook part holds it: a character as _xHHHH_ (its UTF-16 unit in hex, as writers put a CR or a
// character XML cannot hold), and a literal "_x" that would read as such an escape with its '_' as _x005F_.
namespace XlsxText {

// The text the escapes stand for.
QString decode(const QString &stored);
// The text with what would not read back as itself escaped: characters XML cannot hold, a CR (read as a line end),
// and a '_' that starts what reads as an escape.
QString encode(const QString &text);

} // namespace XlsxText
