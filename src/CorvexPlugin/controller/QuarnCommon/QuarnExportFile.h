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

    // Where an export went.
    struct Written
    {
        QString path;            // empty when nothing was written
        int number = 0;          // added before ".xml" because the name was taken; 0 when none was
        bool namesTaken = false; // nothing was written because the name and every numbered one were taken

        bool ok() const { return !path.isEmpty(); }
        // "-2", "-3" ..., or an empty text.
        QString suffix() const;
        QString fileName() const;
        // The name the file would have had without the number: the one that was taken.
        QString plainName() const;
    };

    // Writes the bytes into a new file of the folder under that name, or, while anything (a symbolic link too)
    // holds the name, under the name with "-2", "-3" ... "-100" before ".xml": whole or not at all, readable by
    // the owner only, never through a link.
    static Written write(const QString &folder, const QByteArray &serial, const QDateTime &now, const char *data,
                         int size);
};

} // namespace CorvexPlugin
