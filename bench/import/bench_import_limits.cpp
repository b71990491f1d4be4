// How long and how much memory big but pointless inputs take before they are refused: a 16 MiB template with one
// line of commas, a 12 MB device list whose first line is not the header, a workbook of a million rows, and
// UTF-16 workbooks whose sheet, after its own declaration, holds a second one naming UTF-16LE and a document type of
// 100,000 attribute lists, against the same sheet with a comment of that size in their place, and a UTF-16 sheet
// near the bound of what a workbook unpacks to. Each case runs in a child process of its own and prints its time
// and its peak resident memory.
#include "Common/Device/DeviceInfo.h"
#include "Public/Csv/CSVController.h"
#include "Public/Csv/SettingsTemplateFile.h"

#include "Workbook.h"
#include "XlsxWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextCodec>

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

// A one-sheet workbook whose sheet is `sheet`.
QByteArray workbookWithSheet(const QByteArray &sheet)
{
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QList<QPair<QString, QByteArray>> parts{
        {QStringLiteral("xl/workbook.xml"),
         "<?xml version=\"1.0\"?><workbook xmlns=\"" + main + "\" xmlns:r=\"" + relationships
             + "\"><sheets><sheet name=\"One\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {QStringLiteral("xl/_rels/workbook.xml.rels"),
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\""
             + relationships + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {QStringLiteral("xl/worksheets/sheet1.xml"), sheet},
    };
    QByteArray data;
    QString error;
    return Spreadsheet::XlsxWriter::pack(parts, data, error) ? data : QByteArray();
}

const QByteArray SheetBody = "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                             "<sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row></sheetData></worksheet>";

// A UTF-16 sheet (with its mark) whose text after its declaration is `text`.
QByteArray utf16Sheet(const QString &text)
{
    return QTextCodec::codecForName("UTF-16")->fromUnicode(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>")
                                                           + text);
}

// A second declaration naming UTF-16LE, then `utf8` where a reader that switched there would read it on: each byte
// of its UTF-16LE form as one character, spaces filling up to there.
QString behindASecondDeclaration(const QByteArray &utf8)
{
    const QString second = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>");
    const QString text = QString::fromUtf8(utf8);
    const QByteArray utf16le(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    return second.leftJustified(2 * second.size(), QLatin1Char(' '))
        + QString::fromLatin1(utf16le.constData(), utf16le.size());
}

QString loaded(const QString &path)
{
    Spreadsheet::Workbook book;
    QString error;
    if (!book.load(path, &error))
        return error;
    return QStringLiteral("loaded, A1 = ") + book.sheet(1)->cell(1, 1).toString();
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

    // Each file is written, and its text let go, before the case that loads it starts.
    const auto hostile = [] {
        QByteArray lists;
        for (int i = 0; i < 100000; ++i)
            lists += "<!ATTLIST c a" + QByteArray::number(i) + " CDATA #IMPLIED>";
        const QByteArray type = "<!DOCTYPE worksheet [" + lists + "<!ENTITY e \"7\">]>";
        return behindASecondDeclaration(type + QByteArray(SheetBody).replace("<v>1</v>", "<v>&e;</v>"));
    };
    const auto comment = [](int size) {
        return "<!--" + QString(size - 7, QLatin1Char('x')) + "-->" + QString::fromLatin1(SheetBody);
    };
    const int hostileSize = hostile().size();
    const struct
    {
        const char *name;
        std::function<QString()> text;
    } sheets[] = {
        {"UTF-16 sheet, 2nd declaration, type", hostile},
        {"UTF-16 sheet, a comment that size", [&] { return comment(hostileSize); }},
        {"UTF-16 sheet, 120 MiB (a comment)", [&] { return comment(60 * 1024 * 1024); }},
    };
    for (const auto &sheet : sheets) {
        const QString path = folder.filePath(QString::fromLatin1(sheet.name).replace(QLatin1Char(' '), '_'));
        writeFile(path, workbookWithSheet(utf16Sheet(sheet.text())));
        runCase(sheet.name, [&] { return loaded(path); });
    }
    return 0;
}
