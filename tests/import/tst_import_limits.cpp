// What the file readers refuse and how early: anything but a regular file (a named pipe or a device would block
// the reader for ever) before it is opened, sizes before reading, and a template line or a device list header
// or a sheet as soon as it is met; and the files the import and template pages write, on a full disk.
#include "FailingDisk.h"
#include "HostileWorkbook.h"
#include "PeakMemory.h"
#include "TestTime.h"
#include "TestProgramFolder.h"

#include "Common/Device/DeviceInfo.h"
#include "Public/Csv/CSVController.h"
#include "Public/Csv/CsvFileWriter.h"
#include "Public/Csv/SettingsTemplateFile.h"

#include "OvrixUBoot.h"
#include "Workbook.h"
#include "XmlPartBounds.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtConcurrent>
#include <QtTest>

#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace CorvexPlugin;

namespace {

const QByteArray kOldBytes = "the old content, kept\n";

QString fixture(const QString &name)
{
    return qEnvironmentVariable("CORVEX_TEST_SOURCE_DIR") + QStringLiteral("/tests/import/fixtures/") + name;
}

// The text in another encoding (UTF-16 begins with its byte-order mark), its declaration saying so.
QByteArray encodedAs(const char *encoding, const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8).replace(QLatin1String("\"UTF-8\""),
                                                         QStringLiteral("\"%1\"").arg(QLatin1String(encoding)));
    return QTextCodec::codecForName(encoding)->fromUnicode(text);
}

// " xmlns:n<from>=\"u\" ...": `count` namespace declarations.
QByteArray namespaces(int from, int count)
{
    QByteArray text;
    for (int i = from; i < from + count; ++i)
        text += " xmlns:n" + QByteArray::number(i) + "=\"urn:n" + QByteArray::number(i) + "\"";
    return text;
}

// " a0=\">'\" a1=\">'\" ...": `count` attributes whose values hold what ends a tag and the other quote.
QByteArray quotedMarks(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += " a" + QByteArray::number(i) + "=\">'\"";
    return text;
}

// The part with `prolog` (a document type, or what stands before one) after its declaration.
QByteArray withProlog(const QByteArray &part, const QByteArray &prolog)
{
    const int declarationEnd = part.indexOf("?>") + 2;
    return part.left(declarationEnd) + prolog + part.mid(declarationEnd);
}

// A document type of `count` attribute-list declarations, each of an attribute of its own.
QByteArray attributeListsType(int count)
{
    QByteArray declarations;
    for (int i = 0; i < count; ++i)
        declarations += "<!ATTLIST c a" + QByteArray::number(i) + " CDATA #IMPLIED>";
    return "<!DOCTYPE worksheet [" + declarations + "]>";
}

// A part whose declaration names UTF-16LE, `utf8` after it in that encoding where the stream reader goes on: it
// decodes the whole part again from its first byte and goes on at the character it had reached (a UTF-8 mark not
// counted). Spaces fill the bytes up to there.
QByteArray switchedToUtf16(const QByteArray &declaration, const QByteArray &utf8)
{
    const int reached = declaration.size() - (declaration.startsWith("\xEF\xBB\xBF") ? 3 : 0);
    const std::unique_ptr<QTextEncoder> encoder(
        QTextCodec::codecForName("UTF-16LE")->makeEncoder(QTextCodec::IgnoreHeader));
    return declaration.leftJustified(2 * reached, ' ') + encoder->fromUnicode(QString::fromUtf8(utf8));
}

// A part in `encoding` (its own declaration first; UTF-16 carries its mark) whose text, after that declaration,
// opens with a second declaration naming UTF-16LE (after a byte-order mark when `mark`) with `utf8` in that encoding
// after it, as switchedToUtf16 lays it out: decoded and written again as UTF-8, the second declaration opens the text.
QByteArray behindASecondDeclaration(const char *encoding, bool mark, const QByteArray &utf8)
{
    const QByteArray second = "<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>";
    const QByteArray bytes = switchedToUtf16(mark ? "\xEF\xBB\xBF" + second : second, utf8);
    // Every byte but the mark's is below 0x80: as a character it is written as that byte again. NULs included.
    const int from = mark ? 3 : 0;
    const QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(QLatin1String(encoding))
        + (mark ? QString(QChar::ByteOrderMark) : QString())
        + QString::fromLatin1(bytes.constData() + from, bytes.size() - from);
    return QTextCodec::codecForName(encoding)->fromUnicode(text);
}

// A device that counts the bytes read from it.
class CountingBuffer : public QBuffer
{
public:
    qint64 bytesRead = 0;

protected:
    qint64 readData(char *data, qint64 length) override
    {
        const qint64 got = QBuffer::readData(data, length);
        bytesRead += qMax<qint64>(0, got);
        return got;
    }
};

} // namespace

class TestImportLimits : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_pipe;

    // Runs a reader on another thread; a reader still blocked after a while is set free by a writer opening and
    // closing the pipe, and counts as a failure.
    bool finishesAlone(const std::function<bool()> &reader, bool &result)
    {
        QFuture<bool> future = QtConcurrent::run(reader);
        QElapsedTimer clock;
        clock.start();
        while (!future.isFinished() && clock.elapsed() < TestTime::bound(5000))
            QTest::qWait(20);
        const bool alone = future.isFinished();
        while (!future.isFinished()) {
            const int writer = ::open(QFile::encodeName(m_pipe).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
            QTest::qWait(20);
        }
        result = future.result();
        return alone;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pipe = m_dir.filePath(QStringLiteral("pipe"));
        QVERIFY(mkfifo(QFile::encodeName(m_pipe).constData(), 0600) == 0);
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    }

    // A named pipe, a device or a folder picked as a workbook, template, device list or repair image is refused
    // at once.
    void specialFilesAreRefused_data()
    {
        QTest::addColumn<QString>("reader");
        QTest::addColumn<QString>("path");
        for (const char *reader : {"workbook", "settings template", "device list", "repair image"}) {
            QTest::addRow("%s, named pipe", reader) << reader << m_pipe;
            QTest::addRow("%s, character device", reader) << reader << "/dev/null";
            QTest::addRow("%s, folder", reader) << reader << m_dir.filePath(QStringLiteral("folder"));
        }
    }
    void specialFilesAreRefused()
    {
        QFETCH(QString, reader);
        QFETCH(QString, path);
        std::function<bool()> read;
        if (reader == QLatin1String("workbook")) {
            read = [path] {
                Spreadsheet::Workbook workbook;
                return workbook.load(path);
            };
        } else if (reader == QLatin1String("settings template")) {
            read = [path] {
                QVector<SettingsTemplateFile::Row> rows;
                return SettingsTemplateFile::readRows(path, rows) == SettingsTemplateFile::ReadOk;
            };
        } else if (reader == QLatin1String("device list")) {
            read = [path] {
                CSVController controller;
                QVector<DeviceInfo> devices;
                return controller.importDevices(devices, path);
            };
        } else {
            read = [path] {
                const int handle = OVRIX_StartTFTPServer("127.0.0.1", 0, QFile::encodeName(path).constData());
                if (handle >= 0)
                    OVRIX_StopTFTPServer(handle);
                return handle >= 0;
            };
        }
        bool accepted = true;
        QVERIFY2(finishesAlone(read, accepted), "the reader blocked");
        QVERIFY(!accepted);
    }

    // The writers of the import and template pages on a full disk: false, the old file as it was, nothing left.
    void writersOnAFullDisk_data()
    {
        QTest::addColumn<QString>("writer");
        for (const char *writer : {"device table export", "settings template", "report", "workbook"})
            QTest::newRow(writer) << writer;
    }
    void writersOnAFullDisk()
    {
        QFETCH(QString, writer);
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("out.file"));
        QVERIFY(TestProgramFolder::writeTo(target, kOldBytes));
        bool written = true;
        {
            // Every write past the 16th byte of a file fails, as on a full disk.
            FailingDisk::FileSizeLimit limit(16);
            if (writer == QLatin1String("device table export")) {
                written = CsvFileWriter::write(target, {{"Index", "Model", "IP"}, {"1", "M1", "127.0.0.1"}});
            } else if (writer == QLatin1String("settings template")) {
                written = SettingsTemplateFile::writeTemplate(target, QStringLiteral("IP settings"),
                                                              QStringLiteral("IP,Port,Mask,Gateway"));
            } else if (writer == QLatin1String("report")) {
                CSVController controller;
                written = controller.exportReport(target, {"Index,IP,State", "1,127.0.0.1,Online"});
            } else {
                Spreadsheet::Workbook workbook;
                workbook.addSheet().setCell(1, 1, QStringLiteral("value"));
                written = workbook.save(target);
            }
        }
        QVERIFY(!written);
        QCOMPARE(TestProgramFolder::readFrom(target), kOldBytes);
        QCOMPARE(FailingDisk::leftovers(folder.path(), {QStringLiteral("out.file")}), QStringList());
    }

    // A template line is held to its bounds before its cells are kept: 16 MiB of commas on one line is refused
    // as that line, not turned into millions of cells.
    void templateLinesAreBounded_data()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<int>("cells");
        QTest::newRow("widest template row") << QByteArray(20, ',') << 21;
        QTest::newRow("as many cells as allowed")
            << QByteArray(SettingsTemplateFile::MaxRowCells - 1, ',') << SettingsTemplateFile::MaxRowCells;
        QTest::newRow("one cell more") << QByteArray(SettingsTemplateFile::MaxRowCells, ',') << -1;
        QTest::newRow("16 MiB of commas") << QByteArray(SettingsTemplateFile::MaxFileBytes - 64, ',') << -1;
        QTest::newRow("one long quoted cell")
            << "\"" + QByteArray(SettingsTemplateFile::MaxLineBytes, 'a') + "\"" << -1;
    }
    void templateLinesAreBounded()
    {
        QFETCH(QByteArray, row);
        QFETCH(int, cells);
        const QString path = m_dir.filePath(QStringLiteral("template.csv"));
        QVERIFY(TestProgramFolder::writeTo(path, "Title\nHeader\n1,2\n" + row + "\n3,4\n"));
        QVector<SettingsTemplateFile::Row> rows{SettingsTemplateFile::Row{-1, {}}};
        int badLine = 0;
        const SettingsTemplateFile::ReadState state = SettingsTemplateFile::readRows(path, rows, &badLine);
        if (cells < 0) {
            QCOMPARE(state, SettingsTemplateFile::ReadLineTooLong);
            QCOMPARE(badLine, 4);
            QCOMPARE(rows.size(), 1);
            QCOMPARE(rows.first().line, -1);
        } else {
            QCOMPARE(state, SettingsTemplateFile::ReadOk);
            QCOMPARE(rows.size(), 3);
            QCOMPARE(rows.at(1).line, 4);
            QCOMPARE(rows.at(1).cells.size(), cells);
        }
    }

    // A device list whose first line is no header is refused when that line ends, not after the whole file.
    void deviceListHeaderIsCheckedFirst_data()
    {
        QTest::addColumn<QByteArray>("firstLine");
        QTest::newRow("too few fields") << QByteArray("Ip,Port,Admin\n");
        QTest::newRow("too many fields") << QByteArray("Ip,Port,Admin,Password,More\n");
        QTest::newRow("a device row") << QByteArray("127.0.0.1\n");
    }
    void deviceListHeaderIsCheckedFirst()
    {
        QFETCH(QByteArray, firstLine);
        QByteArray data = firstLine;
        const QByteArray row = "127.0.0.1,8000,admin,Password-1\n";
        while (data.size() < 12 * 1024 * 1024)
            data += row;
        CountingBuffer buffer;
        buffer.setData(data);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        CSVController controller;
        QVector<DeviceInfo> devices;
        QVERIFY(!controller.importDevices(devices, &buffer));
        QVERIFY(controller.errorText().startsWith(QLatin1String("Incorrect file header")));
        QVERIFY2(buffer.bytesRead < 64 * 1024, qPrintable(QString::number(buffer.bytesRead)));
    }

    // A small workbook whose shared-text table passes its bounds, by count or by characters, or that defines an
    // entity to stand for a large text, is refused with the reason while the table is read, and memory stays near the
    // file's unpacked size; the most texts allowed load.
    void sharedTextsAreBounded_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("3.99 million texts") << "many-texts.xlsx"
                                            << "The workbook holds too many texts.";
        QTest::newRow("34 MB of text") << "long-texts.xlsx"
                                       << "The workbook holds too much text.";
        QTest::newRow("an entity used 2,000 times")
            << "entity-texts.xlsx"
            << "The workbook part xl/sharedStrings.xml declares a document type.";
        QTest::newRow("a million texts") << "limit-texts.xlsx" << QString();
    }
    void sharedTextsAreBounded()
    {
        QFETCH(QString, file);
        QFETCH(QString, error);
        if (!PeakMemory::resetPeak())
            QSKIP("the peak memory of the process cannot be reset here");
        const qint64 before = PeakMemory::peakKib();
        Spreadsheet::Workbook workbook;
        QString why;
        const bool loaded = workbook.load(fixture(file), &why);
        const qint64 grown = PeakMemory::peakKib() - before;
        if (error.isEmpty()) {
            QVERIFY2(loaded, qPrintable(why));
            QCOMPARE(workbook.sheet(1)->cell(1, 1).toString(), QStringLiteral("last"));
        } else {
            QVERIFY(!loaded);
            QCOMPARE(why, error);
            QCOMPARE(workbook.sheetCount(), 0);
        }
        // The unpacked part (20 MB at most here) and the table's bounds, with room for the allocator.
        QVERIFY2(grown < 160 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(grown)));
    }

    // A part is refused for an element with more attributes, or more namespaces declared on the open elements, than
    // the stream reader reads in time (its cost grows with their square), before the reader sees it: in whatever
    // encoding the part is, and only for markup that is one (not in a comment, text section or quoted value).
    void workbookElementsAreBounded_data()
    {
        using Bounds = Spreadsheet::XmlPartBounds;
        const QString sheet = QString::fromLatin1(HostileWorkbook::SheetPart);
        const QString attributes = QStringLiteral("The workbook part %1 has an element with too many attributes.");
        const QString namespacesError = QStringLiteral("The workbook part %1 declares too many namespaces.");
        // The cell's element carries its reference besides the attributes added.
        const int cellBound = Bounds::MaxAttributes - 1;
        QTest::addColumn<QString>("part");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("100,000 attributes on one cell")
            << sheet << HostileWorkbook::sheet(HostileWorkbook::attributes(100000)) << attributes.arg(sheet);
        QTest::newRow("one attribute past the bound")
            << sheet << HostileWorkbook::sheet(HostileWorkbook::attributes(cellBound + 1)) << attributes.arg(sheet);
        QTest::newRow("as many attributes as the bound")
            << sheet << HostileWorkbook::sheet(HostileWorkbook::attributes(cellBound)) << QString();
        QTest::newRow("values holding '>' and the other quote")
            << sheet << HostileWorkbook::sheet(QByteArray(), "<x" + quotedMarks(Bounds::MaxAttributes + 1) + "/>")
            << attributes.arg(sheet);
        const QByteArray markup = "<c" + HostileWorkbook::attributes(1000) + "/>";
        QTest::newRow("many attributes in a comment, a text section and an instruction")
            << sheet
            << HostileWorkbook::sheet(QByteArray(),
                                      "<!--" + markup + "--><x><![CDATA[" + markup + "]]></x><?pi " + markup + "?>")
            << QString();
        // The root declares one namespace already.
        const int half = Bounds::MaxNamespaces / 2;
        QTest::newRow("namespaces past the bound on nested elements")
            << sheet
            << HostileWorkbook::sheet(QByteArray(),
                                      "<x" + namespaces(0, half) + "><y" + namespaces(half, half) + "/></x>")
            << namespacesError.arg(sheet);
        QTest::newRow("as many namespaces as the bound on nested elements")
            << sheet
            << HostileWorkbook::sheet(QByteArray(),
                                      "<x" + namespaces(0, half - 1) + "><y" + namespaces(half, half) + "/></x>")
            << QString();
        QTest::newRow("namespaces past the bound on closed siblings")
            << sheet << HostileWorkbook::sheet(QByteArray(), ("<x" + namespaces(0, half) + "></x>").repeated(4))
            << QString();
        QTest::newRow("UTF-16 part past the bound")
            << sheet << encodedAs("UTF-16", HostileWorkbook::sheet(HostileWorkbook::attributes(cellBound + 1)))
            << attributes.arg(sheet);
        QTest::newRow("UTF-16 part within the bound")
            << sheet << encodedAs("UTF-16", HostileWorkbook::sheet(HostileWorkbook::attributes(cellBound)))
            << QString();
        const QByteArray relations = "<?xml version=\"1.0\"?><Relationships><Relationship"
            + HostileWorkbook::attributes(200) + "/></Relationships>";
        QTest::newRow("relations part past the bound") << QStringLiteral("xl/_rels/workbook.xml.rels") << relations
                                                       << attributes.arg(QStringLiteral("xl/_rels/workbook.xml.rels"));
    }
    void workbookElementsAreBounded()
    {
        QFETCH(QString, part);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        const QByteArray file = HostileWorkbook::file({{part, content}});
        QVERIFY(!file.isEmpty());
        Spreadsheet::Workbook workbook;
        QString why;
        const bool loaded = workbook.loadData(file, &why);
        if (error.isEmpty()) {
            QVERIFY2(loaded, qPrintable(why));
            QCOMPARE(workbook.sheet(1)->cell(1, 1), QVariant(1.0));
        } else {
            QVERIFY(!loaded);
            QCOMPARE(why, error);
            QCOMPARE(workbook.sheetCount(), 0);
        }
    }

    // A part that declares a document type is refused at its first bytes, in whatever encoding and after whatever
    // comments and instructions: the stream reader would first read all of its internal subset, at a cost that grows
    // with the square of its attribute-list declarations. Only markup is one: the same text in a comment, a text
    // section or an instruction is none.
    void documentTypeIsRefusedAtItsStart_data()
    {
        const QString sheet = QString::fromLatin1(HostileWorkbook::SheetPart);
        const QString shared = QStringLiteral("xl/sharedStrings.xml");
        const QString refused = QStringLiteral("The workbook part %1 declares a document type.");
        const QByteArray type = "<!DOCTYPE worksheet [<!ATTLIST c t CDATA #IMPLIED>]>";
        const QByteArray plain = HostileWorkbook::sheet();
        QTest::addColumn<QString>("part");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("100,000 attribute-list declarations")
            << sheet << withProlog(plain, attributeListsType(100000)) << refused.arg(sheet);
        QTest::newRow("after comments and instructions")
            << sheet << withProlog(plain, "\n<!-- <x> -->\n<?note a?>\n<!---->" + type) << refused.arg(sheet);
        QTest::newRow("UTF-16 part") << sheet << encodedAs("UTF-16", withProlog(plain, type)) << refused.arg(sheet);
        QTest::newRow("UTF-16 part, 100,000 attribute-list declarations")
            << sheet << encodedAs("UTF-16", withProlog(plain, attributeListsType(100000))) << refused.arg(sheet);
        QTest::newRow("part in a declared single-byte encoding")
            << sheet << encodedAs("ISO-8859-1", withProlog(plain, type)) << refused.arg(sheet);
        QTest::newRow("shared texts part")
            << shared << withProlog("<?xml version=\"1.0\"?><sst><si><t>x</t></si></sst>", attributeListsType(100000))
            << refused.arg(shared);
        const QByteArray typeAndSheet = withProlog(plain, type).mid(plain.indexOf("?>") + 2);
        QTest::newRow("after a UTF-8 mark, a declaration naming UTF-16")
            << sheet << switchedToUtf16("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>", typeAndSheet)
            << refused.arg(sheet);
        QTest::newRow("after a UTF-8 mark, a declaration naming UTF-16, 100,000 attribute-list declarations")
            << sheet
            << switchedToUtf16("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-16LE\"?>",
                               attributeListsType(100000) + plain.mid(plain.indexOf("?>") + 2))
            << refused.arg(sheet);
        QTest::newRow("a declaration naming UTF-16 through a character reference")
            << sheet << switchedToUtf16("<?xml version=\"1.0\" encoding=\"UTF&#45;16LE\" ?>", typeAndSheet)
            << refused.arg(sheet);
        QTest::newRow("a declaration naming UTF-8, then UTF-16")
            << sheet
            << switchedToUtf16("<?xml version=\"1.0\" encoding=\"UTF-8\" encoding=\"UTF-16LE\"?>", typeAndSheet)
            << QStringLiteral("The workbook part %1 is not valid XML (line 1).").arg(sheet);
        // A part read on in another encoding than its own is written again as UTF-8 for the check and the reader.
        // A second declaration opening that text (one naming UTF-16LE) had the reader decode the rest again in that
        // encoding, where the check never looked: the document type behind it loaded (an entity filled a cell) or
        // held the reader for a minute (100,000 attribute lists). The text now opens with a declaration naming
        // UTF-8 and the reader refuses the second. Each part, in UTF-16 with its mark, in UTF-16LE without one and in
        // a declared single-byte encoding, the second declaration after a mark or not.
        const QString notXml = QStringLiteral("The workbook part %1 is not valid XML (line 1).");
        const QString rels = QStringLiteral("xl/_rels/workbook.xml.rels");
        const QByteArray entity = "<!ENTITY e \"7\">";
        const QByteArray worksheet = HostileWorkbook::sheet().replace("<v>1</v>", "<v>&e;</v>");
        const QByteArray texts = "<sst><si><t>&e;</t></si></sst>";
        // The plain relationships part, its target given by the entity.
        QByteArray relationships = HostileWorkbook::part(rels);
        relationships.replace("Target=\"worksheets/sheet1.xml\"", "Target=\"&e;\"");
        const struct
        {
            QString part;
            QByteArray root;
            QByteArray body;
            QByteArray entity;
        } parts[] = {
            {sheet, "worksheet", worksheet.mid(worksheet.indexOf("?>") + 2), entity},
            {shared, "sst", texts, entity},
            {rels, "Relationships", relationships.mid(relationships.indexOf("?>") + 2),
             "<!ENTITY e \"worksheets/sheet1.xml\">"},
        };
        const struct
        {
            const char *name;
            const char *encoding;
            bool mark;
        } forms[] = {
            {"UTF-16 with its mark", "UTF-16", false},
            {"UTF-16 with its mark, a mark before the second declaration", "UTF-16", true},
            {"UTF-16LE without a mark", "UTF-16LE", false},
            {"UTF-16LE without a mark, a mark before the second declaration", "UTF-16LE", true},
            {"declared ISO-8859-1", "ISO-8859-1", false},
        };
        for (const auto &form : forms) {
            for (const auto &part : parts) {
                QTest::addRow("behind a second declaration, %s, %s", qPrintable(part.part), form.name)
                    << part.part
                    << behindASecondDeclaration(form.encoding, form.mark,
                                                "<!DOCTYPE " + part.root + " [" + part.entity + "]>" + part.body)
                    << notXml.arg(part.part);
            }
            QTest::addRow("behind a second declaration, %s, %s, 100,000 attribute lists", qPrintable(sheet), form.name)
                << sheet
                << behindASecondDeclaration(form.encoding, form.mark,
                                            attributeListsType(100000).replace("]>", entity + "]>") + parts[0].body)
                << notXml.arg(sheet);
        }
        QTest::newRow("in a comment") << sheet << withProlog(plain, "<!--" + type + "-->") << QString();
        QTest::newRow("in an instruction") << sheet << withProlog(plain, "<?note " + type + "?>") << QString();
        QTest::newRow("in a text section")
            << sheet << HostileWorkbook::sheet(QByteArray(), "<x><![CDATA[" + type + "]]></x>") << QString();
    }
    void documentTypeIsRefusedAtItsStart()
    {
        QFETCH(QString, part);
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        const QByteArray file = HostileWorkbook::file({{part, content}});
        QVERIFY(!file.isEmpty());
        QElapsedTimer clock;
        clock.start();
        Spreadsheet::Workbook workbook;
        QString why;
        const bool loaded = workbook.loadData(file, &why);
        // The stream reader took 50 s over the 100,000 declarations.
        QVERIFY2(clock.elapsed() < TestTime::bound(5000), qPrintable(QString::number(clock.elapsed())));
        if (error.isEmpty()) {
            QVERIFY2(loaded, qPrintable(why));
            QCOMPARE(workbook.sheet(1)->cell(1, 1), QVariant(1.0));
        } else {
            QVERIFY(!loaded);
            QCOMPARE(why, error);
            QCOMPARE(workbook.sheetCount(), 0);
        }
    }

    // A part in an encoding its declaration names is read on in that encoding, as the stream reader does, and
    // checked in it: here EBCDIC, where no byte of the markup is the ASCII one.
    void workbookPartInADeclaredEncoding()
    {
        if (!QTextCodec::codecForName("IBM037"))
            QSKIP("this Qt has no EBCDIC codec");
        const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"IBM037\"?>";
        const auto ebcdic = [&](int attributes) {
            const QByteArray sheet = HostileWorkbook::sheet(HostileWorkbook::attributes(attributes));
            return HostileWorkbook::file({{QString::fromLatin1(HostileWorkbook::SheetPart),
                                           declaration
                                               + QTextCodec::codecForName("IBM037")->fromUnicode(
                                                   QString::fromUtf8(sheet.mid(sheet.indexOf("?>") + 2)))}});
        };
        Spreadsheet::Workbook workbook;
        QString why;
        QVERIFY2(workbook.loadData(ebcdic(10), &why), qPrintable(why));
        QCOMPARE(workbook.sheet(1)->cell(1, 1), QVariant(1.0));
        Spreadsheet::Workbook refused;
        QVERIFY(!refused.loadData(ebcdic(Spreadsheet::XmlPartBounds::MaxAttributes), &why));
        QVERIFY2(why.contains(QLatin1String("too many attributes")), qPrintable(why));
    }

    // A part whose byte-order mark, or first bytes, name another encoding than its declaration: the stream reader
    // decodes the whole part again in the declared one and goes on inside the declaration, so it refuses the part,
    // and so does the workbook (a UTF-8 mark, UTF-8 text and a declaration naming ISO-8859-1 read as "cafÃ© Ã¼").
    // Where mark and declaration agree, or a declaration alone names the encoding, the text reads whole.
    void markAndDeclarationAgree_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        // The sheet with "café ü" in A1, its declaration naming `declared` (none for null), in `codec` after `mark`.
        const auto part = [](const char *declared, const char *codec, const QByteArray &mark) {
            QByteArray sheet = HostileWorkbook::sheet(" t=\"str\"").replace("<v>1</v>", "<v>caf\xC3\xA9 \xC3\xBC</v>");
            if (declared)
                sheet.replace("encoding=\"UTF-8\"", "encoding=\"" + QByteArray(declared) + "\"");
            else
                sheet.remove(0, sheet.indexOf("?>") + 2);
            const std::unique_ptr<QTextEncoder> encoder(
                QTextCodec::codecForName(codec)->makeEncoder(QTextCodec::IgnoreHeader));
            return mark + encoder->fromUnicode(QString::fromUtf8(sheet));
        };
        const QByteArray utf8Mark = "\xEF\xBB\xBF";
        const QByteArray leMark = "\xFF\xFE";
        const QByteArray beMark = "\xFE\xFF";
        QTest::newRow("UTF-8 mark, ISO-8859-1 declared") << part("ISO-8859-1", "UTF-8", utf8Mark) << false;
        QTest::newRow("UTF-8 mark, windows-1252 declared") << part("windows-1252", "UTF-8", utf8Mark) << false;
        QTest::newRow("UTF-8 mark, UTF-8 declared") << part("UTF-8", "UTF-8", utf8Mark) << true;
        QTest::newRow("UTF-8 mark, no declaration") << part(nullptr, "UTF-8", utf8Mark) << true;
        QTest::newRow("no mark, ISO-8859-1 declared") << part("ISO-8859-1", "ISO-8859-1", QByteArray()) << true;
        QTest::newRow("UTF-16LE mark, ISO-8859-1 declared") << part("ISO-8859-1", "UTF-16LE", leMark) << false;
        QTest::newRow("UTF-16LE mark, UTF-16 declared") << part("UTF-16", "UTF-16LE", leMark) << true;
        QTest::newRow("UTF-16BE mark, UTF-16LE declared") << part("UTF-16LE", "UTF-16BE", beMark) << false;
        QTest::newRow("UTF-16BE without a mark, UTF-8 declared") << part("UTF-8", "UTF-16BE", QByteArray()) << false;
    }
    void markAndDeclarationAgree()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        QXmlStreamReader alone(content);
        while (!alone.atEnd())
            alone.readNext();
        QCOMPARE(!alone.hasError(), read);
        Spreadsheet::Workbook workbook;
        QString why;
        const bool loaded = workbook.loadData(
            HostileWorkbook::file({{QString::fromLatin1(HostileWorkbook::SheetPart), content}}), &why);
        QVERIFY2(loaded == read, qPrintable(why));
        if (read)
            QCOMPARE(workbook.sheet(1)->cell(1, 1), QVariant(QStringLiteral("caf\u00e9 \u00fc")));
        else
            QVERIFY2(why.contains(QLatin1String("is not valid XML")), qPrintable(why));
    }

    // A sheet that declares more cells than one sheet may hold is refused before its cells are read; one whose
    // cells spread past the bound is refused at the cell that does it.
    void sheetBoundsAreCheckedAsTheyStream()
    {
        Spreadsheet::Workbook workbook;
        QString error;
        QVERIFY(!workbook.load(fixture(QStringLiteral("declared-too-large.xlsx")), &error));
        QVERIFY2(error.contains(QLatin1String("too large")), qPrintable(error));

        Spreadsheet::Workbook spread;
        Spreadsheet::Sheet &sheet = spread.addSheet(QStringLiteral("Spread"));
        sheet.setCell(1, 1, 1);
        sheet.setCell(1, 2, 2);
        sheet.setCell(600000, 1, 3);
        const QString path = m_dir.filePath(QStringLiteral("spread.xlsx"));
        QVERIFY(spread.save(path));
        QVERIFY(!workbook.load(path, &error));
        QVERIFY2(error.contains(QLatin1String("too large")), qPrintable(error));
        QCOMPARE(workbook.sheetCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestImportLimits)
#include "tst_import_limits.moc"
