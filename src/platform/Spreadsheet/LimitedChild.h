#pragma once

#include "SpreadsheetGlobal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace Spreadsheet {

// Runs a program in a child process under an address-space limit and a wall-clock time limit, hands it one
// open file as descriptor 3 and collects at most a given number of bytes of its standard output. Whatever
// the program does, the calling process only sees the outcome.
class SPREADSHEET_EXPORT LimitedChild
{
public:
    enum class Outcome { Finished, Failed, TimedOut, OutputTooLarge, Crashed, NotStarted };

    struct Limits
    {
        qint64 addressSpaceBytes = 256LL * 1024 * 1024;
        int timeoutMs = 10000;
        qint64 maxOutputBytes = 128LL * 1024 * 1024;
    };

    // `inputFd` stays open in the caller; -1 hands the child nothing.
    static Outcome run(const QString &program, const QStringList &arguments, int inputFd, const Limits &limits,
                       QByteArray &output);
};

} // namespace Spreadsheet
