// Legacy .xls workbooks: read in a limited child process, refused by their declared size, and the inputs that
// once broke the reader.
#include "EnvironmentSkip.h"
#include "TestTime.h"
#include "Workbook.h"
#include "XlsReader.h"
#include "XlsStream.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace Spreadsheet;

namespace {

// Tests the .xls reader at three levels. Workbook loads run the real helper process on fixture
// files; helperLimits calls XlsReader::read with small shell scripts in the helper's place, to
// provoke time-outs, crashes and excess output; decodeChecksEveryField hands XlsReader::decode
// byte streams put together with Stream, without any process. At each level a refusal must come
// with an error text, and the tests that count sheets afterwards expect none. Reading a file here
// gives empty bytes when it cannot be opened, so a caller has to check for that where it matters.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The source folder comes from the environment; with the variable unset the path starts at /tests
// and the file is not found.
QString fixture(const QString &name)
{
    return qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/tests/import/fixtures/") + name;
}

// Builds a helper output stream record by record.
class Stream
{
public:
    // Each stream starts with the magic bytes, so the row that tests a missing magic uses a plain
    // QByteArray instead.
    Stream() { m_bytes.append(XlsStream::Magic, sizeof XlsStream::Magic); }
    Stream &tag(char tag)
    {
        m_bytes.append(tag);
        return *this;
    }
    Stream &u32(uint32_t value)
    {
        // Copied in the machine's own byte order, as number() does: on a little-endian machine 1
        // becomes 01 00 00 00.
        m_bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
        return *this;
    }
    Stream &text(const QByteArray &text)
    {
        // The length goes first and no terminator follows. Rows that need a false length write the
        // tag and u32() themselves instead of calling text().
        u32(uint32_t(text.size()));
        m_bytes.append(text);
        return *this;
    }
    Stream &number(double value)
    {
        m_bytes.append(reinterpret_cast<const char *>(&value), sizeof value);
        return *this;
    }
    Stream &sheet(const QByteArray &name) { return tag(XlsStream::SheetTag).text(name); }
    // The type of the value picks the record: 8000 converts to double and lands here, while "Ip"
    // converts to QByteArray and takes the overload below.
    Stream &cell(uint32_t row, uint32_t column, double value)
    {
        return tag(XlsStream::NumberTag).u32(row).u32(column).number(value);
    }
    Stream &cell(uint32_t row, uint32_t column, const QByteArray &value)
    {
        return tag(XlsStream::TextTag).u32(row).u32(column).text(value);
    }
    Stream &end() { return tag(XlsStream::EndTag); }
    // Returns a copy, so the result outlives the temporary Stream on which the test rows chain
    // their calls.
    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

} // namespace

class TestImportXls : public QObject
{
    Q_OBJECT

private slots:
    void readsThroughHelper();
    void brokenWorkbooks_data();
    void brokenWorkbooks();
    void declaredCellBudget();
    void helperLimits_data();
    void helperLimits();
    void decodeChecksEveryField_data();
    void decodeChecksEveryField();
    void entriesAgree();

private:
    QString script(const QByteArray &body);
    QTemporaryDir m_dir;
    // Numbers the script files, so that each call of script() writes a new one.
    int m_scripts = 0;
};

// Writes the body as an executable shell script in the temporary folder and returns its path, or
// an empty string when the file cannot be written.
QString TestImportXls::script(const QByteArray &body)
{
    const QString path = m_dir.filePath(QStringLiteral("helper%1.sh").arg(++m_scripts));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body + "\n") < 0)
        return QString();
    // Closing writes out what is still buffered, and the system may refuse to run a file that is
    // still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

void TestImportXls::readsThroughHelper()
{
    QVERIFY2(QFile::exists(XlsReader::helperPath()), qPrintable(XlsReader::helperPath()));
    Workbook workbook;
    QString error;
    QVERIFY2(workbook.load(fixture(QStringLiteral("devices.xls")), &error), qPrintable(error));
    QCOMPARE(workbook.sheetCount(), 2);
    QCOMPARE(workbook.sheet(1)->cell(2, 1), QVariant(QStringLiteral("10.19.151.100")));
    QCOMPARE(workbook.sheet(1)->cell(2, 2).toInt(), 8000);
    // libfreexl ran in the helper only: it is not mapped in this process.
    QFile maps(QStringLiteral("/proc/self/maps"));
    // The list names each library file mapped into this process, so linking the parser into the
    // program fails here even if the workbook reads correctly.
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY(!maps.readAll().contains("freexl"));
}

void TestImportXls::brokenWorkbooks_data()
{
    QTest::addColumn<QString>("path");
    // Kept with the spreadsheet fuzz target's seeds, which replay them too.
    const QString corpus = qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR")
        + QStringLiteral("/tests/fuzz/corpus/spreadsheet/");
    for (const char *name : {"xls-iconv-stack-overread.xls", "xls-heap-overread-5662b.xls", "xls-freexl-leak-2569b.xls",
                             "dims-65536x256.xls", "dims-65536x256-20sheets.xls"})
        QTest::newRow(name) << corpus + QLatin1String(name);
}

// Each once broke the reader inside the program; now each ends as an error, in well under a second.
void TestImportXls::brokenWorkbooks()
{
    QFETCH(QString, path);
    // A missing file would also fail to load, and the row would then pass without testing
    // anything.
    QVERIFY2(QFile::exists(path), qPrintable(path));
    QElapsedTimer clock;
    clock.start();
    Workbook workbook;
    QString error;
    QVERIFY(!workbook.load(path, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(workbook.sheetCount(), 0);
    QVERIFY2(clock.elapsed() < TestTime::bound(3000), qPrintable(QString::number(clock.elapsed())));
}

// Small workbooks whose sheets declare more cells together than the budget are refused from their dimensions,
// .xls and .xlsx alike.
void TestImportXls::declaredCellBudget()
{
    QString xlsError;
    QVERIFY(!Workbook().load(fixture(QStringLiteral("declared-cells.xls")), &xlsError));
    QCOMPARE(xlsError, QStringLiteral("The workbook declares too many cells."));

    // The counterpart: two sheets of one cell each must load, which shows that the refusal further
    // down comes from the declared size and not from saving and loading as such.
    Workbook small;
    small.addSheet().setCell(1, 1, QStringLiteral("Ip"));
    small.addSheet().setCell(1, 1, QStringLiteral("Ip"));
    const QString path = m_dir.filePath(QStringLiteral("dims.xlsx"));
    QVERIFY(small.save(path));
    QByteArray bytes = readAll(path);
    QVERIFY(!bytes.isEmpty());
    Workbook loaded;
    QString error;
    QVERIFY2(loaded.loadData(bytes, &error), qPrintable(error));

    // Two cells far apart make the writer declare 2001 x 1000 cells in each sheet: 2 cells, 4,002,000 declared.
    Workbook declared;
    for (int index = 1; index <= 2; ++index) {
        Sheet &sheet = declared.addSheet();
        sheet.setCell(1, 1, QStringLiteral("Ip"));
        sheet.setCell(2001, 1000, QStringLiteral("far"));
    }
    const QString spread = m_dir.filePath(QStringLiteral("spread.xlsx"));
    QVERIFY(declared.save(spread));
    QVERIFY(!loaded.loadData(readAll(spread), &error));
    QCOMPARE(error, QStringLiteral("The workbook declares too many cells."));
}

void TestImportXls::helperLimits_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("error");
    // With exec the sleep replaces the shell, so stopping the child stops the sleep too and leaves
    // no process behind.
    QTest::newRow("never ends") << QByteArray("exec sleep 30") << "took too long";
    // The end of the output must not be taken for the end of the child: the time-out still has to
    // apply after the pipe is closed.
    QTest::newRow("closes its output, keeps running") << QByteArray("exec >&- ; exec sleep 30") << "took too long";
    QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << "reader stopped";
    QTest::newRow("floods its output") << QByteArray("exec cat /dev/zero") << "too much data";
    // The string doubles from one byte, so after 26 rounds it alone would need 64 MiB, the whole
    // address space allowed below. The allocation fails by then, and the result is reported like
    // unreadable output.
    QTest::newRow("grows past its memory")
        << QByteArray("exec awk 'BEGIN { s = \"x\"; while (1) s = s s }'") << "not a readable";
    QTest::newRow("says nonsense") << QByteArray("printf nonsense") << "not a readable";
    // Correct as far as it goes: a sheet name of length 1, "A", but no end tag. That is reported
    // as a reader that stopped, unlike the nonsense in the row above.
    QTest::newRow("stops part way") << QByteArray("printf 'CXL1S\\001\\000\\000\\000A'") << "reader stopped";
    // The empty body is a signal to helperLimits(), which then passes a path that was never
    // created.
    QTest::newRow("does not exist") << QByteArray() << "cannot be started";
}

void TestImportXls::helperLimits()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, error);
    const QString helper = body.isEmpty() ? m_dir.filePath(QStringLiteral("missing")) : script(body);
    LimitedChild::Limits limits;
    // Only the rows about time wait for the short time-out; the others get room on a loaded machine.
    limits.timeoutMs = error == QLatin1String("took too long") ? 500 : 4000;
    limits.maxOutputBytes = 1024 * 1024;
    limits.addressSpaceBytes = 64 * 1024 * 1024;
    QElapsedTimer clock;
    clock.start();
    Workbook workbook;
    QString why;
    QVERIFY(!XlsReader::read(helper, limits, readAll(fixture(QStringLiteral("devices.xls"))), workbook, why));
    QVERIFY2(why.contains(error), qPrintable(why));
    QCOMPARE(workbook.sheetCount(), 0);
    // The bound lies above the longest time-out of 4000 ms but far below the 30 seconds the
    // sleeping scripts would take.
    QVERIFY2(clock.elapsed() < TestTime::bound(5000), qPrintable(QString::number(clock.elapsed())));
}

void TestImportXls::decodeChecksEveryField_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("good");
    QTest::newRow("complete") << Stream().sheet("One").cell(1, 1, "Ip").cell(2, 2, 8000).end().bytes() << true;
    QTest::newRow("empty workbook") << Stream().end().bytes() << true;
    QTest::newRow("no magic") << QByteArray("E") << false;
    QTest::newRow("no end") << Stream().sheet("One").bytes() << false;
    QTest::newRow("bytes after the end") << Stream().end().tag('x').bytes() << false;
    QTest::newRow("cell before any sheet") << Stream().cell(1, 1, 1.0).end().bytes() << false;
    QTest::newRow("row 0") << Stream().sheet("One").cell(0, 1, 1.0).end().bytes() << false;
    // One past the last row, the smallest value that must be refused; the column row below does
    // the same.
    QTest::newRow("row past the sheet") << Stream().sheet("One").cell(Sheet::MaxRows + 1, 1, 1.0).end().bytes()
                                        << false;
    QTest::newRow("column past the sheet")
        << Stream().sheet("One").cell(1, Sheet::MaxColumns + 1, "x").end().bytes() << false;
    // Promises 1000 bytes of text, but only the end tag follows.
    QTest::newRow("text longer than the stream")
        << Stream().sheet("One").tag(XlsStream::TextTag).u32(1).u32(1).u32(1000).end().bytes() << false;
    // The largest length the field can hold. It would turn negative in a signed 32-bit integer, so
    // the check has to work on the unsigned value.
    QTest::newRow("text over the limit")
        << Stream().sheet("One").tag(XlsStream::TextTag).u32(1).u32(1).u32(0xFFFFFFFFu).end().bytes() << false;
    QTest::newRow("sheet name cut") << Stream().tag(XlsStream::SheetTag).u32(5).bytes() + "ab" << false;
    QTest::newRow("number cut") << Stream().sheet("One").tag(XlsStream::NumberTag).u32(1).u32(1).bytes() << false;
    QTest::newRow("unknown tag") << Stream().sheet("One").tag('?').end().bytes() << false;
    // The record is complete, but it reports a failure, so decode must return false with an error
    // text.
    QTest::newRow("refusal") << Stream().tag(XlsStream::FailTag).u32(XlsStream::TooManyCells).u32(1).bytes() << false;
}

void TestImportXls::decodeChecksEveryField()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, good);
    Workbook workbook;
    QString error;
    QCOMPARE(XlsReader::decode(stream, workbook, error), good);
    // The error text is empty exactly when decoding succeeds, so no refusal goes unexplained.
    QCOMPARE(error.isEmpty(), good);
    // The empty workbook is good as well but has no sheet to look at.
    if (good && workbook.sheetCount() == 1) {
        QCOMPARE(workbook.sheet(1)->name(), QStringLiteral("One"));
        QCOMPARE(workbook.sheet(1)->cell(1, 1), QVariant(QStringLiteral("Ip")));
        QCOMPARE(workbook.sheet(1)->cell(2, 2), QVariant(8000.0));
    }
    // Every cut of a good stream is refused.
    for (int cut = 0; good && cut < stream.size(); ++cut) {
        // A new workbook for each cut, so nothing carries over from the one before. Cuts run from
        // 0 bytes to one short of the full size, where only the end tag is missing.
        Workbook part;
        QVERIFY2(!XlsReader::decode(stream.left(cut), part, error), qPrintable(QString::number(cut)));
    }
}

// Path, device and bytes read the same workbook.
void TestImportXls::entriesAgree()
{
    const QString path = fixture(QStringLiteral("devices.xls"));
    Workbook byPath;
    Workbook byDevice;
    Workbook byBytes;
    QVERIFY(byPath.load(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(byDevice.load(&file));
    QVERIFY(byBytes.loadData(readAll(path)));
    // The load by path is the reference; sheet numbers start at 1, hence the loop bounds.
    for (const Workbook *other : {&byDevice, &byBytes}) {
        QCOMPARE(other->sheetCount(), byPath.sheetCount());
        for (int index = 1; index <= byPath.sheetCount(); ++index)
            QCOMPARE(other->sheet(index)->cells(), byPath.sheet(index)->cells());
    }
}

CORVEX_TEST_GUILESS_MAIN(TestImportXls)
#include "tst_import_xls.moc"
