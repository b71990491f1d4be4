// How long and how much memory big but pointless inputs take before they are refused: a 16 MiB template with one
// line of commas, a 12 MB device list whose first line is not the header, and a workbook of a million rows. Each
// case runs in a child process of its own and prints its time and its peak resident memory.
#include "Common/Device/DeviceInfo.h"
#include "Public/Csv/CSVController.h"
#include "Public/Csv/SettingsTemplateFile.h"

#include "Workbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace CorvexPlugin;

namespace {

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

void runCase(const char *name, const std::function<QString()> &body)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        QElapsedTimer clock;
        clock.start();
        const QString outcome = body();
        std::printf("%-34s %7lld ms  peak %6ld MiB  %s\n", name, clock.elapsed(), peakKilobytes() / 1024,
                    qPrintable(outcome));
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const QString templatePath = folder.filePath(QStringLiteral("template.csv"));
    writeFile(templatePath, "Title\nHeader\n" + QByteArray(SettingsTemplateFile::MaxFileBytes - 64, ',') + "\n");
    QByteArray list = "not,the,header,line,at,all\n";
    while (list.size() < 12 * 1000 * 1000)
        list += "127.0.0.1,8000,admin,Password-1\n";
    const QString listPath = folder.filePath(QStringLiteral("devices.csv"));
    writeFile(listPath, list);
    list.clear();
    const QString bookPath = folder.filePath(QStringLiteral("rows.xlsx"));
    runCase("(writing the million-row workbook)", [&] {
        Spreadsheet::Workbook book;
        Spreadsheet::Sheet &sheet = book.addSheet();
        for (int row = 1; row <= Spreadsheet::Sheet::MaxRows; ++row)
            sheet.setCell(row, 1, row);
        return book.save(bookPath) ? QStringLiteral("written") : QStringLiteral("not written");
    });

    runCase("template, 16 MiB of commas", [&] {
        QVector<SettingsTemplateFile::Row> rows;
        int line = 0;
        const auto state = SettingsTemplateFile::readRows(templatePath, rows, &line);
        return QStringLiteral("state %1, line %2").arg(state).arg(line);
    });
    runCase("device list, 12 MB, bad header", [&] {
        CSVController controller;
        QVector<DeviceInfo> devices;
        controller.importDevices(devices, listPath);
        return controller.errorText();
    });
    runCase("workbook, 1,048,576 rows", [&] {
        Spreadsheet::Workbook book;
        QString error;
        return book.load(bookPath, &error) ? QStringLiteral("accepted") : error;
    });
    return 0;
}
