// Device CSV files, report CSV files and spreadsheet workbooks.
#include "Common/Device/DeviceInfo.h"
#include "Public/Csv/CSVController.h"
#include "Public/Csv/CSVConvert.h"
#include "controller/AddIpc/ExcelDeal.h"

#include "HostileWorkbook.h"
#include "Workbook.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace CorvexPlugin;

namespace {

// "ip|port|user|password" per record, records joined by ";".
QString describe(const QVector<DeviceInfo> &devices)
{
    // The separators are not escaped, so test data with '|' or ';' in a field would be ambiguous.
    QStringList records;
    for (const DeviceInfo &device : devices)
        records << QStringList{device.ip, QString::number(device.port), device.userName, device.password}.join('|');
    return records.join(';');
}

// A file that cannot be opened and an empty file both give an empty array, so callers that need
// the content have to check for that.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held before, which lets each data row reuse one file name. A short write
// counts as a failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The line end is part of it, so a test can append its records directly.
const QByteArray Header = "Ip,Port,Admin,Password\n";

} // namespace

// Checks the file side of an import: CSV text into DeviceInfo records and report lines out, then
// workbooks. CSVController and CSVConvert are tested with files written byte by byte. ExcelDeal
// takes the steps create, open, write, save and read, while Spreadsheet::Workbook builds input
// that ExcelDeal should read or refuse. The tests share one temporary folder but write the files
// they read there, so none needs another to have run first. Recurring rules are that a failed read
// leaves the caller's data alone and that the error text says why.
class TestImportFiles : public QObject
{
    Q_OBJECT

private slots:
    void csvGrammar_data();
    void csvGrammar();
    void csvBadInput_data();
    void csvBadInput();
    void csvExportBytes();
    void csvExportFailures();
    void csvImportStream();
    void columnNames_data();
    void columnNames();
    void templateWriteAndReadBack();
    void sheetShapes();
    void workbookEscapes_data();
    void workbookEscapes();
    void workbookTextsWrittenBackReadTheSame();
    void legacyWorkbook();
    void badWorkbooks_data();
    void badWorkbooks();

private:
    QTemporaryDir m_dir;
};

void TestImportFiles::csvGrammar_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");

    QTest::newRow("header only") << Header << "";
    // The header is not compared with fixed names: this four-field line is dropped as the header
    // although it looks like a device, and only the second line becomes a record.
    QTest::newRow("device-like first line is the header")
        << QByteArray("1.1.1.1,8000,a,b\n2.2.2.2,8001,c,d\n") << "2.2.2.2|8001|c|d";
    QTest::newRow("blank lines") << QByteArray("\n\n") + Header + "\n\n1.1.1.1,8000,a,b\n\n\n"
                                 << "1.1.1.1|8000|a|b";
    // Inside quotes a comma belongs to the field and two quotes stand for one, so "x""y" reads as
    // x"y.
    QTest::newRow("quoted comma and doubled quote") << Header + "1.1.1.1,8000,a,\"p,w\"\n2.2.2.2,8000,b,\"x\"\"y\"\n"
                                                    << "1.1.1.1|8000|a|p,w;2.2.2.2|8000|b|x\"y";
    QTest::newRow("blanks around fields") << Header + "  1.1.1.1 ,\t8000 ,a,b\n"
                                          << "1.1.1.1|8000|a|b";
    // The comma at the end of the first record makes a fifth, empty field. Lines that do not have
    // four fields are left out without an error, and reading goes on.
    QTest::newRow("five and three fields skipped") << Header + "1.1.1.1,8000,a,b,\n2.2.2.2,8000,a\n3.3.3.3,8000,a,b\n"
                                                   << "3.3.3.3|8000|a|b";
    // A port that is not wholly a number becomes 0; the record is kept.
    QTest::newRow("port not a number") << Header + "1.1.1.1,80x,a,b\n"
                                       << "1.1.1.1|0|a|b";
    // Four empty fields still make a record, unlike a blank line, which is skipped.
    QTest::newRow("three commas") << Header + ",,,\n"
                                  << "|0||";
    // Covers a lone CR as line end and a last line that nothing closes; neither may lose a record.
    QTest::newRow("CR line ends, no final end")
        << QByteArray("Ip,Port,Admin,Password\r1.1.1.1,8000,a,b\r2.2.2.2,1,c,d") << "1.1.1.1|8000|a|b;2.2.2.2|1|c|d";
    QTest::newRow("CR LF line ends") << QByteArray("Ip,Port,Admin,Password\r\n1.1.1.1,8000,a,b\r\n")
                                     << "1.1.1.1|8000|a|b";
    QTest::newRow("byte-order mark in the header") << QByteArray("\xEF\xBB\xBF") + Header + "1.1.1.1,8000,a,b\n"
                                                   << "1.1.1.1|8000|a|b";
    QTest::newRow("non-ASCII password") << Header + "1.1.1.1,8000,a,p\xC3\xA4ss\n"
                                        << QString::fromUtf8("1.1.1.1|8000|a|p\xC3\xA4ss");
    // A line end inside quotes belongs to the field, so a record may span several lines of the
    // file.
    QTest::newRow("quoted line end inside a password") << Header + "1.1.1.1,8000,a,\"p\nq\"\n"
                                                       << "1.1.1.1|8000|a|p\nq";
}

void TestImportFiles::csvGrammar()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const QString path = m_dir.filePath("grammar.csv");
    QVERIFY(writeFile(path, content));
    CSVController controller(nullptr);
    QVector<DeviceInfo> devices(2); // replaced by the file's records
    QVERIFY2(controller.importDevices(devices, path), qPrintable(controller.errorText()));
    QCOMPARE(describe(devices), expected);
    // The file has only four columns; these fields keep the values a new DeviceInfo starts with.
    for (const DeviceInfo &device : devices) {
        QCOMPARE(device.httpPort, 80);
        QCOMPARE(device.recorderType, 3);
        QVERIFY(!device.offlineAdd);
    }
}

void TestImportFiles::csvBadInput_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("error");

    // With semicolons the first line is a single field, so it cannot be the header. The import
    // fails even though the second line is well formed.
    QTest::newRow("wrong header") << QByteArray("Ip;Port;Admin;Password\n1.1.1.1,8000,a,b\n") << "header";
    // The open quote swallows the following record as well, so the whole file is refused instead
    // of being read in part.
    QTest::newRow("quote left open") << Header + "1.1.1.1,8000,a,\"secret\n2.2.2.2,8000,b,c\n"
                                     << "not closed";
    // The length is given because the array would otherwise end at the NUL: 16 characters before
    // it, the NUL itself, the c and the line end make 19.
    QTest::newRow("NUL byte") << Header + QByteArray("1.1.1.1,8000,a,b\0c\n", 19) << "NUL";
    // One line of 10,485,760 bytes. The next row puts as much into a quoted field, which may hold
    // line ends, so the limit has to hold there too.
    QTest::newRow("10 MB line") << Header + QByteArray(10 * 1024 * 1024, 'x') + "\n"
                                << "too long";
    QTest::newRow("10 MB quoted field") << Header + "1.1.1.1,8000,a,\"" + QByteArray(10 * 1024 * 1024, 'x') + "\"\n"
                                        << "too long";
}

void TestImportFiles::csvBadInput()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, error);
    const QString path = m_dir.filePath("bad.csv");
    QVERIFY(writeFile(path, content));
    CSVController controller(nullptr);
    // Stands for the list the user already has; a failed import must leave it as it was, here with
    // the default port 8000.
    DeviceInfo kept;
    kept.ip = QStringLiteral("9.9.9.9");
    QVector<DeviceInfo> devices{kept};
    QVERIFY(!controller.importDevices(devices, path));
    QVERIFY2(controller.errorText().contains(error), qPrintable(controller.errorText()));
    QCOMPARE(describe(devices), QStringLiteral("9.9.9.9|8000||"));

    // No path and a path that cannot be opened have messages of their own, and neither touches the
    // list.
    QVERIFY(!controller.importDevices(devices, QString()));
    QCOMPARE(controller.errorText(), QStringLiteral("Please select the import file."));
    QVERIFY(!controller.importDevices(devices, m_dir.filePath("missing.csv")));
    QCOMPARE(controller.errorText(), QStringLiteral("Open the file failed."));
    QCOMPARE(devices.size(), 1);
}

void TestImportFiles::csvExportBytes()
{
    const QString path = m_dir.filePath("report.csv");
    // The old file is longer than the report, so leftover z characters would show if it were not
    // cut first.
    QVERIFY(writeFile(path, QByteArray(100, 'z')));
    CSVController controller(nullptr);
    // Lines are written as they are, without adding or doubling quotes, so the caller does the
    // quoting. Each one gets CR LF, including the empty one.
    QVERIFY(controller.exportReport(path, {"Ip,Result", "", "1.1.1.1,ok,\"q\",$$"}));
    QCOMPARE(readAll(path), QByteArray("Ip,Result\r\n\r\n1.1.1.1,ok,\"q\",$$\r\n"));
    // A line end inside a text is written as CR LF too, so the file does not mix two kinds.
    QVERIFY(controller.exportReport(path, {"a\nb"}));
    QCOMPARE(readAll(path), QByteArray("a\r\nb\r\n"));
}

void TestImportFiles::csvExportFailures()
{
    CSVController controller(nullptr);
    QVERIFY(!controller.exportReport(QString(), {"a"}));
    QCOMPARE(controller.errorText(), QStringLiteral("Please select the export file."));
    QVERIFY(!controller.exportReport(m_dir.filePath("no/such/folder/r.csv"), {"a"}));
    QCOMPARE(controller.errorText(), QStringLiteral("Open the file failed."));
    // A Linux device that can be opened but fails on writing, as a full disk does. It tells a
    // write failure from an open failure; on other systems the check is skipped.
    if (QFile::exists(QStringLiteral("/dev/full"))) {
        QVERIFY(!controller.exportReport(QStringLiteral("/dev/full"), {std::string(100000, 'a')}));
        QCOMPARE(controller.errorText(), QStringLiteral("Export file failed."));
    }
}

void TestImportFiles::csvImportStream()
{
    const QString path = m_dir.filePath("lines.csv");
    // The literal is split after the byte-order mark because the f of "first" is a hex digit and
    // would be read as part of the last escape.
    QVERIFY(writeFile(path,
                      "\xEF\xBB\xBF"
                      "first,1\nsecond\n\nthird\n"));
    // The import appends, so "kept" stays in front. The mark is dropped and the blank line is
    // skipped.
    std::vector<std::string> lines{"kept"};
    mini::csv::ifstream in(path.toStdString());
    QVERIFY(CSVConvert::CSVImport(in, lines));
    QCOMPARE(lines, (std::vector<std::string>{"kept", "first,1", "second", "third"}));

    std::vector<std::string> untilBlank;
    mini::csv::ifstream stopping(path.toStdString());
    // Now the blank line ends the reading, so "third" is not reached.
    stopping.stopAtBlankLine(true);
    QVERIFY(CSVConvert::CSVImport(stopping, untilBlank));
    QCOMPARE(untilBlank, (std::vector<std::string>{"first,1", "second"}));

    // A stream that was never opened: the export has to report failure and not just write nothing.
    mini::csv::ofstream out;
    QVERIFY(!CSVConvert::IsOpen(out));
    QVERIFY(!CSVConvert::CSVExport(out, {"a"}));
}

void TestImportFiles::columnNames_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("name");
    // The letters count from 1 to 26 with no zero: 52 is 1 * 26 + 26, hence AZ, and 703 is 676 +
    // 26 + 1, hence AAA. The rows sit on both sides of each carry.
    QTest::newRow("1") << 1 << "A";
    QTest::newRow("26") << 26 << "Z";
    QTest::newRow("27") << 27 << "AA";
    QTest::newRow("52") << 52 << "AZ";
    QTest::newRow("53") << 53 << "BA";
    QTest::newRow("702") << 702 << "ZZ";
    QTest::newRow("703") << 703 << "AAA";
}

void TestImportFiles::columnNames()
{
    QFETCH(int, column);
    QFETCH(QString, name);
    // The name is put in front of what the text already holds, so column 27 and "7" give the cell
    // reference "AA7".
    QString text = QStringLiteral("7");
    ExcelDeal::columnName(column, text);
    QCOMPARE(text, name + "7");
}

void TestImportFiles::templateWriteAndReadBack()
{
    // The spreadsheet page's template steps: create, open, write A1:F2, save; then its import steps.
    const QString path = m_dir.filePath("template.xlsx");
    // Numbers are given as texts on purpose: "8000" has to come back as text for the comparison
    // below to hold.
    const QList<QList<QVariant>> rows{{"Ip", "Port", "Admin", "Password", "Device Mode", "Software version"},
                                      {"10.19.151.100", "8000", "Admin", "user60871", "NR-0800", "1.0.0"}};
    {
        // The block ends this object before another one opens the file, so the values below come
        // from the disk.
        ExcelDeal excel;
        // Backslash paths have to work too; open() then finds the same file under its slash form.
        QVERIFY(excel.create(QString(path).replace('/', '\\')));
        QVERIFY(excel.open(path));
        // Writing no rows is a success and must not disturb the write that follows.
        QVERIFY(excel.write({}, 1, 1));
        QVERIFY(excel.write(rows, 1, 1));
        QVERIFY(excel.saveAndQuit());
    }
    ExcelDeal excel;
    QVERIFY(excel.open(path));
    QCOMPARE(excel.sheetCount(), 1);
    QVariant value;
    // Sheets are numbered from 1, so 0 is refused.
    QVERIFY(!excel.readSheet(0, value));
    QVERIFY(excel.readSheet(1, value));
    QList<QList<QVariant>> read;
    ExcelDeal::variantToRows(value, read);
    QCOMPARE(read, rows);
    excel.close();
    QCOMPARE(excel.sheetCount(), 0);
    // After close() nothing is open, so there is nothing to save.
    QVERIFY(!excel.saveAndQuit());

    // Writes that fail are reported: a folder that does not exist, a file that is gone with its folder.
    QVERIFY(!excel.create(m_dir.filePath("no/such/folder/t.xlsx")));
    QDir(m_dir.path()).mkdir("gone");
    const QString gone = m_dir.filePath("gone/t.xlsx");
    QVERIFY(excel.create(gone));
    QVERIFY(excel.open(gone));
    // The folder goes away while the workbook is open. The write still succeeds because it does
    // not reach the disk, so saveAndQuit() is the call that has to report the loss.
    QVERIFY(QDir(m_dir.filePath("gone")).removeRecursively());
    QVERIFY(excel.write(rows, 1, 1));
    QVERIFY(!excel.saveAndQuit());
}

void TestImportFiles::sheetShapes()
{
    Spreadsheet::Workbook workbook;
    Spreadsheet::Sheet &first = workbook.addSheet(QStringLiteral("Devices"));
    // Rows and columns count from 1. The cells span rows 2 to 3 and columns 2 to 5, which gives
    // the two rows of four expected below.
    first.setCell(2, 2, QStringLiteral("Ip"));
    first.setCell(3, 2, QStringLiteral("1.1.1.1"));
    first.setCell(3, 3, 8000);
    first.setCell(3, 5, QStringLiteral("pw & <x>")); // a row with a gap: cell 4 is missing
    // A sheet with one used cell is read as a plain value, not as a list of rows, and
    // variantToRows() makes no rows of it.
    workbook.addSheet().setCell(4, 4, QStringLiteral("alone"));
    workbook.addSheet();
    const QString path = m_dir.filePath("shapes.xlsx");
    QString error;
    QVERIFY2(workbook.save(path, &error), qPrintable(error));

    ExcelDeal excel;
    QVERIFY(excel.open(path));
    QCOMPARE(excel.sheetCount(), 3);
    QVariant value;
    QVERIFY(excel.readSheet(1, value));
    QList<QList<QVariant>> rows;
    ExcelDeal::variantToRows(value, rows);
    // The used range starts at its first used cell, as the spreadsheet application reports it.
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0).size(), 4);
    QCOMPARE(rows.at(1).at(0), QVariant(QStringLiteral("1.1.1.1")));
    QCOMPARE(rows.at(1).at(1).toInt(), 8000);
    // Index 2 is column 4, which was never set. The gap is kept as an invalid value so that column
    // 5 stays at index 3.
    QVERIFY(!rows.at(1).at(2).isValid());
    QCOMPARE(rows.at(1).at(3), QVariant(QStringLiteral("pw & <x>")));

    QVERIFY(excel.readSheet(2, value));
    QCOMPARE(value.toString(), QStringLiteral("alone"));
    // variantToRows() adds to the list it is given, so the rows of the first sheet have to go
    // first.
    rows.clear();
    ExcelDeal::variantToRows(value, rows);
    QVERIFY(rows.isEmpty());
    QVERIFY(excel.readSheet(3, value));
    ExcelDeal::variantToRows(value, rows);
    QVERIFY(rows.isEmpty());
    QVERIFY(!excel.readSheet(4, value));
}

// Cell texts as xlsxwriter writes them in the shared-text part (and openpyxl and LibreOffice read them): a CR as
// _x000D_, a literal "_x0041_" with its '_' escaped as _x005F_. Each reads as the text it stands for, in shared and
// in inline texts; what only looks like an escape stays as it is.
void TestImportFiles::workbookEscapes_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("text");
    // The LF is stored as it is and only the CR is escaped, since an XML parser turns a raw CR LF
    // into a single LF.
    QTest::newRow("a CR") << QByteArray("line1_x000D_\nline2") << QStringLiteral("line1\r\nline2");
    // Reading goes on after a decoded escape: "_x005F_" gives '_', and the remaining "x0041_end"
    // has no '_' in front of it any more, so it is not decoded again.
    QTest::newRow("an escape written literally") << QByteArray("pw_x005F_x0041_end") << QStringLiteral("pw_x0041_end");
    QTest::newRow("a letter") << QByteArray("_x0041_") << QStringLiteral("A");
    QTest::newRow("lower-case digits") << QByteArray("a_x000d_b") << QStringLiteral("a\rb");
    QTest::newRow("an underscore alone") << QByteArray("_x005F_") << QStringLiteral("_");
    // Each escape needs its own closing '_', so the two in the middle are the end of one and the
    // start of the next.
    QTest::newRow("two in a row") << QByteArray("_x0041__x0042_") << QStringLiteral("AB");
    QTest::newRow("no closing underscore") << QByteArray("_x0041") << QStringLiteral("_x0041");
    QTest::newRow("not hex") << QByteArray("_x00G1_") << QStringLiteral("_x00G1_");
    QTest::newRow("capital X") << QByteArray("_X0041_") << QStringLiteral("_X0041_");
    // The stored bytes go into the XML unchanged, so '&' has to be written as an entity here.
    QTest::newRow("plain") << QByteArray("pw &amp; text_1") << QStringLiteral("pw & text_1");
}

void TestImportFiles::workbookEscapes()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, text);
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray shared = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<sst xmlns=\"" + main
        + "\" count=\"1\" uniqueCount=\"1\"><si><t>" + stored + "</t></si></sst>";
    const QByteArray sheet = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<worksheet xmlns=\"" + main
        + "\"><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><t>" + stored
        + "</t></is></c></row></sheetData></worksheet>";
    Spreadsheet::Workbook workbook;
    QString error;
    // Cell A1 refers to entry 0 of the shared texts and B1 holds the same text inline, so one file
    // takes the value through both ways of reading.
    QVERIFY2(workbook.loadData(HostileWorkbook::file({{QStringLiteral("xl/sharedStrings.xml"), shared},
                                                      {QString::fromLatin1(HostileWorkbook::SheetPart), sheet}}),
                               &error),
             qPrintable(error));
    QCOMPARE(workbook.sheet(1)->cell(1, 1), QVariant(text));
    QCOMPARE(workbook.sheet(1)->cell(1, 2), QVariant(text));
}

// Texts written to a workbook read back as they were: one that looks like an escape, and characters XML cannot hold.
void TestImportFiles::workbookTextsWrittenBackReadTheSame()
{
    // The lone surrogate is added as a QChar because a string literal may not contain one.
    const QStringList texts = {QStringLiteral("_x0041_"),
                               QStringLiteral("pw_x005F_end"),
                               QStringLiteral("a\u0001b\u001fc"),
                               QStringLiteral("line1\r\nline2\ttab"),
                               QStringLiteral("\uffff"),
                               QStringLiteral("_x_") + QChar(0xd800),
                               QStringLiteral("plain")};
    Spreadsheet::Workbook workbook;
    Spreadsheet::Sheet &sheet = workbook.addSheet(QStringLiteral("Texts"));
    for (int i = 0; i < texts.size(); ++i)
        sheet.setCell(i + 1, 1, texts.at(i));
    const QString path = m_dir.filePath("escapes.xlsx");
    QString error;
    QVERIFY2(workbook.save(path, &error), qPrintable(error));
    // A second workbook, so the texts come from the file and not from what the first one still
    // holds in memory.
    Spreadsheet::Workbook again;
    QVERIFY2(again.load(path, &error), qPrintable(error));
    for (int i = 0; i < texts.size(); ++i)
        QCOMPARE(again.sheet(1)->cell(i + 1, 1), QVariant(texts.at(i)));
}

void TestImportFiles::legacyWorkbook()
{
    ExcelDeal excel;
    // Needs the environment variable to point at the source folder; without it the path leads
    // nowhere and the test fails here.
    QVERIFY(excel.open(qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + "/tests/import/fixtures/devices.xls"));
    QCOMPARE(excel.sheetCount(), 2);
    QList<QList<QVariant>> rows;
    for (int sheet = 1; sheet <= 2; ++sheet) {
        QVariant value;
        QVERIFY(excel.readSheet(sheet, value));
        // The rows of both sheets collect in one list because variantToRows() appends; the 4 below
        // is the total.
        ExcelDeal::variantToRows(value, rows);
    }
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0).size(), 6);
    QCOMPARE(rows.at(1).at(0), QVariant(QStringLiteral("10.19.151.100")));
    QCOMPARE(rows.at(1).at(1).toInt(), 8000);
    QCOMPARE(rows.at(1).at(4), QVariant(QStringLiteral("CVX-N7616-S2")));
    QCOMPARE(rows.at(3).at(1), QVariant(QStringLiteral("8001")));
    // Empty cells at the end of a row are present but invalid, so the row can be indexed up to the
    // sheet's width.
    QVERIFY(!rows.at(3).at(4).isValid());
    QVERIFY(!rows.at(3).at(5).isValid());
}

void TestImportFiles::badWorkbooks_data()
{
    QTest::addColumn<QByteArray>("content");
    Spreadsheet::Workbook workbook;
    workbook.addSheet().setCell(1, 1, QStringLiteral("Ip"));
    const QString good = m_dir.filePath("good.xlsx");
    QVERIFY(workbook.save(good));
    // A file that is known to save correctly is the base for the cut ones, so the cut alone is the
    // reason they are refused.
    const QByteArray bytes = readAll(good);

    QTest::newRow("not a zip") << QByteArray("Ip,Port,Admin,Password\n");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("truncated zip") << bytes.left(bytes.size() / 2);
    // A zip file ends with a record of at least 22 bytes that locates its directory, so ten
    // missing bytes make it incomplete although the packed parts are all there.
    QTest::newRow("zip cut before its directory end") << bytes.left(bytes.size() - 10);
    const QByteArray legacy = readAll(qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR")
                                      + "/tests/import/fixtures/devices.xls");
    // readAll() returns nothing for a missing file, and an empty row would then pass as "refused"
    // without testing the legacy reader.
    QVERIFY(!legacy.isEmpty());
    QTest::newRow("truncated legacy workbook") << legacy.left(2000);
    QTest::newRow("legacy workbook header only") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1garbage", 15);

    // Two cells far apart would make a used range of billions of empty cells.
    Spreadsheet::Workbook spread;
    Spreadsheet::Sheet &corners = spread.addSheet();
    corners.setCell(1, 1, QStringLiteral("Ip"));
    // The file itself holds two cells and stays small; only the range between the corners is huge,
    // so the size of the file cannot serve as the check.
    corners.setCell(Spreadsheet::Sheet::MaxRows, Spreadsheet::Sheet::MaxColumns, QStringLiteral("far"));
    const QString spreadPath = m_dir.filePath("spread.xlsx");
    QVERIFY(spread.save(spreadPath));
    QTest::newRow("cells far apart") << readAll(spreadPath);
    // Small file, parts that unpack to more than the reader takes in all.
    const QByteArray large = readAll(qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR")
                                     + "/tests/import/fixtures/large-parts.xlsx");
    QVERIFY(!large.isEmpty());
    QTest::newRow("parts too large unpacked") << large;
}

void TestImportFiles::badWorkbooks()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath("bad.xlsx");
    QVERIFY(writeFile(path, content));
    ExcelDeal excel;
    QVERIFY(!excel.open(path));
    // After a failed open() no sheets may be offered.
    QCOMPARE(excel.sheetCount(), 0);
    Spreadsheet::Workbook workbook;
    // Gives the workbook a sheet of its own, so the last line can see that a failed load() did not
    // replace or empty it.
    workbook.addSheet();
    QString error;
    QVERIFY(!workbook.load(path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(workbook.sheetCount(), 1);
}

QTEST_GUILESS_MAIN(TestImportFiles)
#include "tst_import_files.moc"
