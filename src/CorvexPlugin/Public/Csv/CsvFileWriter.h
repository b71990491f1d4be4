#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

namespace CorvexPlugin {

// Writes report lines to a CSV file in one step: fields joined by ",", quoted where they hold a comma, a quote
// or a line break (quotes doubled), each line ended by a line feed, in the local 8-bit code page; a NUL in a field
// is written as U+FFFD. The file is replaced only when everything was written, so a failed export leaves the old
// file as it was.
class CsvFileWriter
{
public:
    static bool write(const QString &path, const QVector<QStringList> &lines, QString *errorText = nullptr);
    static QByteArray encodeLine(const QStringList &fields);
    // The fields joined by ",", each quoted where it needs it; no line end.
    static QString joinFields(const QStringList &fields);
};

} // namespace CorvexPlugin
