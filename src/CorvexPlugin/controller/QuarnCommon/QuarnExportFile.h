#pragma once

#include <QByteArray>
#include <QString>

class QDateTime;

namespace CorvexPlugin {

// A file an export writes for one discovered device (its GUID file, its key request). Named from the serial as the
// page shows it, so that two serials never share a name, and never written over a file already there: the file of
// a look-alike device must not take the place of the real device's.
class QuarnExportFile
{
public:
    // The serial as the page shows it with "/" written "\x2F" (an escape the shown text never holds, since "/" is
    // printable), then "-", the date and time as yyyyMMddhhmm and ".xml".
    static QString name(const QByteArray &serial, const QDateTime &now);

    // Writes the bytes into a new file of the folder under that name, or, while a file holds the name, under the
    // name with "-2", "-3" ... before ".xml": whole or not at all, readable by the owner only. The path written, or
    // an empty text when nothing was written.
    static QString write(const QString &folder, const QByteArray &serial, const QDateTime &now, const char *data,
                         int size);
};

} // namespace CorvexPlugin
