// What the hostile XML inputs cost now that they go through the bounded reader: each is fed as the program takes
// it (a device reply as text, a settings file from disk) and the time, the outcome and the peak memory of the
// process so far are printed; then the texts whose cost grew with the square of their attributes or of their
// attribute-list declarations times their elements, each against the DOM reader alone, and the workbook reader on
// the same shape; then a largest device document at the attribute bound read and written back; then the tolerant
// document class on the shapes that cost it most, and what the reader's check adds to a large, harmless reply. Last,
// the reader lines, each step's time and peak memory alone: texts of references to undeclared entities at the size
// limits against the DOM reader alone, workbook parts that declare a document type, and JSON documents at the size
// limit with and without more after them. The write-back of the deepest texts at the size bounds (a 16 MiB device
// reply, a 64 MiB settings file) runs in a process of its own ("write-back" as the argument), so that its peak
// memory is its own.

#include "BoundedJson.h"
#include "BoundedXmlReader.h"
#include "Common/Device/DeviceDocument.h"
#include "Configure/ConfigToolSettings.h"
#include "HostileWorkbook.h"
#include "HostileXml.h"
#include "PeakMemory.h"
#include "Workbook.h"
#include "XmlPartBounds.h"
#include "XmlDocument/XmlDocument.h"
#include "kalui/GenericDS.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCodec>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>

using namespace CorvexPlugin;

namespace {

// The peak resident memory of this process image: unlike the kernel's usage figures it starts again at exec, so a
// part run in a process of its own shows its own peak.
double peakRssMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

void print(const char *input, qint64 bytes, bool loaded, const QElapsedTimer &timer)
{
    std::printf("hostile_xml: input=\"%s\" bytes=%lld outcome=%s ms=%.1f peak_rss_mb=%.0f\n", input,
                static_cast<long long>(bytes), loaded ? "loaded" : "refused", double(timer.nsecsElapsed()) / 1e6,
                peakRssMb());
}

void reply(const char *input, const QByteArray &text)
{
    QElapsedTimer timer;
    timer.start();
    kalui::GenericDS tree;
    const bool loaded = tree.loadXmlString(QString::fromUtf8(text));
    print(input, text.size(), loaded, timer);
}

void settingsFile(const QTemporaryDir &home, const char *input, const QByteArray &content)
{
    const QString path = home.filePath(QStringLiteral("ConfigTool.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return;
    file.close();
    QElapsedTimer timer;
    timer.start();
    ConfigToolSettings settings;
    const bool loaded = settings.load(path);
    print(input, content.size(), loaded, timer);
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The shortest of three runs of `read`, which returns whether the text loaded.
double bestOfThreeMs(const std::function<bool()> &read, bool &loaded)
{
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        loaded = read();
        const double ms = msSince(timer);
        best = run == 0 ? ms : std::min(best, ms);
    }
    return best;
}

void printAgainstDom(const char *input, const QByteArray &text, const std::function<bool()> &read)
{
    bool loaded = false;
    const double ms = bestOfThreeMs(read, loaded);
    bool domLoaded = false;
    const double domMs = bestOfThreeMs(
        [&] {
            QDomDocument document;
            return document.setContent(text);
        },
        domLoaded);
    std::printf("hostile_xml: input=\"%s\" bytes=%d outcome=%s ms=%.1f dom_only_ms=%.1f ratio=%.2f\n", input,
                text.size(), loaded ? "loaded" : "refused", ms, domMs, ms / domMs);
}

// A device reply as the device layer reads it, against the DOM reader alone (the shortest of three runs each).
void replyAgainstDom(const char *input, const QByteArray &text)
{
    printAgainstDom(input, text, [&] {
        QDomDocument document;
        return BoundedXmlReader::read(text, document) == BoundedXmlReader::Result::Ok;
    });
}

// "ConfigTool.xml" loaded from disk, against the DOM reader alone on its bytes.
void settingsFileAgainstDom(const QTemporaryDir &home, const char *input, const QByteArray &content)
{
    const QString path = home.filePath(QStringLiteral("ConfigTool.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return;
    file.close();
    printAgainstDom(input, content, [&] {
        ConfigToolSettings settings;
        return settings.load(path);
    });
}

// `count` attribute-list declarations of one element, then as many of that element.
QByteArray manyAttributeLists(const QByteArray &root, int count)
{
    return "<!DOCTYPE " + root + " [" + QByteArray("<!ATTLIST e a CDATA \"d\">").repeated(count) + "]><" + root + ">"
        + QByteArray("<e/>").repeated(count) + "</" + root + ">";
}

void workbook(const char *input, const QByteArray &file, qint64 partBytes)
{
    QElapsedTimer timer;
    timer.start();
    Spreadsheet::Workbook book;
    QString error;
    const bool loaded = book.loadData(file, &error);
    std::printf("hostile_xml: workbook input=\"%s\" bytes=%d part_bytes=%lld outcome=%s ms=%.1f peak_rss_mb=%.0f\n",
                input, file.size(), static_cast<long long>(partBytes), loaded ? "loaded" : qPrintable(error),
                msSince(timer), peakRssMb());
}

// A sheet part of about `bytes`: elements repeated after `head` until it is that large.
QByteArray sheetOfSize(qint64 bytes, const QByteArray &head, const QByteArray &element, const QByteArray &tail)
{
    const QByteArray sheet = HostileWorkbook::sheet(QByteArray(), head);
    const int at = sheet.indexOf("<sheetData>");
    QByteArray part = sheet.left(at);
    part.reserve(int(bytes));
    while (part.size() + element.size() + tail.size() + sheet.size() - at < bytes)
        part += element;
    return part + tail + sheet.mid(at);
}

// The workbook reader at its largest part: plain cells; then elements at the attribute bound; then prefixed
// attributes at that bound resolved through as many namespaces as may be declared at once.
void workbookAtTheBounds()
{
    using Bounds = Spreadsheet::XmlPartBounds;
    const qint64 largest = 128 * 1024 * 1024 - 4096; // the unpacked budget of all parts read, less the small ones
    const QString sheet = QString::fromLatin1(HostileWorkbook::SheetPart);
    // Elements as small as cells, which the reader passes over as it does the ones below.
    const QByteArray plain = "<x><y r=\"B2\" t=\"n\"><v>12345</v></y><y r=\"C2\"><v>1</v></y></x>";
    QByteArray part = sheetOfSize(largest, QByteArray(), plain, QByteArray());
    workbook("largest part, plain elements", HostileWorkbook::file({{sheet, part}}), part.size());

    part = sheetOfSize(largest, QByteArray(), "<x" + HostileWorkbook::attributes(Bounds::MaxAttributes) + "/>",
                       QByteArray());
    workbook("largest part, elements of as many attributes as the bound", HostileWorkbook::file({{sheet, part}}),
             part.size());

    // The root declares one namespace; the prefix used is declared first, so every lookup passes all the others.
    QByteArray declarations = " xmlns:p000=\"u\"";
    for (int i = 1; i < Bounds::MaxNamespaces - 1; ++i)
        declarations += QByteArray(" xmlns:p") + QByteArray::number(i).rightJustified(3, '0') + "=\"u\"";
    QByteArray element = "<x";
    for (int i = 0; i < Bounds::MaxAttributes; ++i)
        element += " p000:a" + QByteArray::number(i).rightJustified(3, '0') + "=\"\"";
    part = sheetOfSize(largest, "<n" + declarations + ">", element + "/>", "</n>");
    workbook("largest part, prefixed attributes at both bounds", HostileWorkbook::file({{sheet, part}}), part.size());
}

// The tolerant reader of the firmware-code replies and the package table.
void tolerant(const char *input, const QByteArray &text)
{
    QElapsedTimer timer;
    timer.start();
    XmlDocument document;
    const bool wellFormed = document.setDocument(text.constData(), std::size_t(text.size()));
    std::printf("hostile_xml: tolerant input=\"%s\" bytes=%d well_formed=%s ms=%.1f\n", input, text.size(),
                wellFormed ? "yes" : "no", double(timer.nsecsElapsed()) / 1e6);
}

// A device document near the size limit whose every element holds as many attributes as the reader takes, read as
// the tasks read it and written back as they write it; the DOM's own writer for comparison (the shortest of three
// runs each). Writing an element costs the square of its attributes.
void attributesAtTheBound()
{
    const QByteArray element = attributesXml("e", BoundedXmlReader::DefaultMaxAttributes);
    QByteArray text = "<Parlo>";
    text.reserve(int(BoundedXmlReader::DefaultMaxBytes));
    int elements = 0;
    for (; text.size() + element.size() + 8 < BoundedXmlReader::DefaultMaxBytes; ++elements)
        text += element;
    text += "</Parlo>";
    kalui::GenericDS tree;
    bool loaded = false;
    const double readMs = bestOfThreeMs([&] { return tree.loadXmlString(QString::fromUtf8(text)); }, loaded);
    int writtenSize = 0;
    bool written = false;
    const double writeMs = bestOfThreeMs(
        [&] {
            writtenSize = tree.toString(1).size();
            return writtenSize > 0;
        },
        written);
    QDomDocument document;
    document.setContent(text);
    const double domWriteMs = bestOfThreeMs([&] { return !document.toString(1).isEmpty(); }, written);
    std::printf("hostile_xml: input=\"16 MiB device document, %d elements of %d attributes\" bytes=%d outcome=%s "
                "read_ms=%.1f write_ms=%.1f written_chars=%d dom_write_ms=%.1f write_over_read=%.2f\n",
                elements, BoundedXmlReader::DefaultMaxAttributes, text.size(), loaded ? "loaded" : "refused", readMs,
                writeMs, writtenSize, domWriteMs, writeMs / readMs);
}

// A root, 254 levels and as many empty elements at depth 256 as fill `bytes`: within every bound of the reader, and
// a billion characters of indentation at 16 MiB.
QByteArray deepLeaves(const QByteArray &root, qint64 bytes)
{
    const QByteArray head = "<" + root + ">" + QByteArray("<a>").repeated(254);
    const QByteArray tail = QByteArray("</a>").repeated(254) + "</" + root + ">";
    return head + QByteArray("<c/>").repeated(int((bytes - head.size() - tail.size()) / 4)) + tail;
}

// The DOM reader alone on the text, first, so that the peak so far is its own.
void domAlone(const char *input, const QByteArray &text)
{
    QElapsedTimer timer;
    timer.start();
    QDomDocument document;
    const bool loaded = document.setContent(text);
    std::printf("hostile_xml: write-back input=\"%s\" bytes=%d dom_only read=%s ms=%.1f peak_rss_mb=%.0f\n", input,
                text.size(), loaded ? "yes" : "no", msSince(timer), peakRssMb());
}

// The deepest reply at the device bound read and written back as the tasks do; then the same at the settings-file
// bound loaded, saved and loaded again; then a settings file whose references make it too large to save.
void writeBackAtTheBounds()
{
    const QByteArray reply = deepLeaves("Parlo", BoundedXmlReader::DefaultMaxBytes);
    domAlone("16 MiB device reply, 4 million elements at depth 256", reply);
    QElapsedTimer timer;
    timer.start();
    QByteArray body;
    {
        kalui::GenericDS tree;
        const int read = DeviceDocument::readXml(reply, tree);
        const double readMs = msSince(timer);
        timer.restart();
        const int written = read ? read : DeviceDocument::writeXml(tree, body);
        std::printf("hostile_xml: write-back input=\"16 MiB device reply, 4 million elements at depth 256\" read=%d "
                    "read_ms=%.1f write=%d write_ms=%.1f body_bytes=%d body_is_the_reply=%s peak_rss_mb=%.0f\n",
                    read, readMs, written, msSince(timer), body.size(), body == reply ? "yes" : "no", peakRssMb());
    }

    QTemporaryDir home;
    const QString path = home.filePath(QStringLiteral("Setup.xml"));
    const qint64 fileBound = 64 * 1024 * 1024;
    QByteArray file = deepLeaves("Setup", fileBound);
    domAlone("64 MiB settings file, 16 million elements at depth 256", file);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return;
    out.close();
    timer.restart();
    kalui::GenericDS tree;
    const bool loaded = tree.loadXML(path);
    const double loadMs = msSince(timer);
    timer.restart();
    const bool saved = loaded && tree.SaveXML(path);
    const double saveMs = msSince(timer);
    tree = kalui::GenericDS();
    timer.restart();
    kalui::GenericDS again;
    const bool reloaded = again.loadXML(path);
    QFile in(path);
    const bool same = in.open(QIODevice::ReadOnly) && in.readAll() == file;
    std::printf("hostile_xml: write-back input=\"64 MiB settings file, 16 million elements at depth 256\" "
                "loaded=%s load_ms=%.1f saved=%s save_ms=%.1f reloaded=%s reload_ms=%.1f file_is_the_text=%s "
                "peak_rss_mb=%.0f\n",
                loaded ? "yes" : "no", loadMs, saved ? "yes" : "no", saveMs, reloaded ? "yes" : "no", msSince(timer),
                same ? "yes" : "no", peakRssMb());
    again = kalui::GenericDS();
    file.clear();

    // Quote marks in an attribute quoted with apostrophes come back as references, six times their size.
    const QByteArray quotes = "<Setup v='" + QByteArray(12 * 1024 * 1024, '"') + "'/>";
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(quotes) != quotes.size())
        return;
    out.close();
    kalui::GenericDS quoted;
    const bool quotedLoaded = quoted.loadXML(path);
    timer.restart();
    const bool quotedSaved = quotedLoaded && quoted.SaveXML(path);
    std::printf("hostile_xml: write-back input=\"12 MiB settings file, one attribute of quote marks (72 MiB to "
                "write)\" loaded=%s saved=%s save_ms=%.1f peak_rss_mb=%.0f\n",
                quotedLoaded ? "yes" : "no", quotedSaved ? "yes" : "no", msSince(timer), peakRssMb());
}

// A harmless reply near the size limit: many small elements.
QByteArray largeReply()
{
    QByteArray text = "<List>";
    const QByteArray item = "<Item><id>12345</id><name>camera</name><enabled>true</enabled></Item>\n";
    while (text.size() + item.size() + 7 < BoundedXmlReader::DefaultMaxBytes)
        text += item;
    return text + "</List>";
}

// Reader lines: the texts the readers' checks once cost far more than the reading itself.

// How long `read` takes and how much the peak memory of the process grows meanwhile (0 when it cannot be reset).
struct Step
{
    bool loaded = false;
    double ms = 0;
    double peakMb = 0;
};

Step measured(const std::function<bool()> &read)
{
    // Memory freed by the lines before goes back to the system first, so that the peak grows with this step alone.
    malloc_trim(0);
    const bool reset = PeakMemory::resetPeak();
    const qint64 before = PeakMemory::peakKib();
    QElapsedTimer timer;
    timer.start();
    Step step;
    step.loaded = read();
    step.ms = msSince(timer);
    step.peakMb = reset ? double(PeakMemory::peakKib() - before) / 1024.0 : 0;
    return step;
}

void printReaderLine(const char *input, qint64 bytes, const Step &step, const Step &dom)
{
    std::printf("hostile_xml: reader input=\"%s\" bytes=%lld outcome=%s ms=%.1f peak_growth_mb=%.0f dom_only_ms=%.1f "
                "dom_only_peak_growth_mb=%.0f ratio=%.2f\n",
                input, static_cast<long long>(bytes), step.loaded ? "loaded" : "refused", step.ms, step.peakMb, dom.ms,
                dom.peakMb, step.ms / dom.ms);
}

// `head`, then `unit` as often as fits, then `tail`: a text of at most `bytes` bytes.
QByteArray filled(const QByteArray &head, const QByteArray &unit, const QByteArray &tail, qint64 bytes)
{
    return head + unit.repeated(int((bytes - head.size() - tail.size()) / unit.size())) + tail;
}

// A device reply as the tasks read it (decoded, then the bounded reader), against the DOM reader alone.
void replyReaderLine(const char *input, const QByteArray &text)
{
    const QString decoded = QString::fromUtf8(text);
    const Step dom = measured([&] {
        QDomDocument document;
        return document.setContent(decoded);
    });
    const Step step = measured([&] {
        kalui::GenericDS tree;
        return tree.loadXmlString(decoded);
    });
    printReaderLine(input, text.size(), step, dom);
}

// "ConfigTool.xml" loaded from disk, against the DOM reader alone on its bytes read from disk.
void settingsReaderLine(const QTemporaryDir &home, const char *input, const QByteArray &content)
{
    const QString path = home.filePath(QStringLiteral("ConfigTool.xml"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        return;
    file.close();
    const Step dom = measured([&] {
        QFile read(path);
        QDomDocument document;
        return read.open(QIODevice::ReadOnly) && document.setContent(read.readAll());
    });
    const Step step = measured([&] {
        ConfigToolSettings settings;
        return settings.load(path);
    });
    printReaderLine(input, content.size(), step, dom);
}

// References to undeclared entities: read once, by the same rules as any other text, against the DOM reader alone.
void skippedEntityLines(const QTemporaryDir &home)
{
    const qint64 reply = BoundedXmlReader::DefaultMaxBytes;
    const qint64 settings = 64 * 1024 * 1024; // the largest settings file read
    replyReaderLine("16 MiB reply, references to an undeclared entity in an attribute",
                    filled("<r a=\"", "&u;", "\"/>", reply));
    replyReaderLine("16 MiB reply, undeclared parameter entity references in the document type",
                    filled("<!DOCTYPE r [", "%u;", "]><r/>", reply));
    replyReaderLine("16 MiB reply, references to an undeclared entity in text (a node each in the DOM too)",
                    filled("<r>", "&u;", "</r>", reply));
    replyReaderLine("16 MiB reply of small elements, one undeclared entity at its end",
                    filled("<List>", "<Item><id>12345</id><name>camera</name></Item>\n", "&u;</List>", reply));
    settingsReaderLine(home, "64 MiB ConfigTool.xml, undeclared parameter entity references in the document type",
                       filled("<!DOCTYPE ConfigTool [", "%u;", "]><ConfigTool/>", settings));
    settingsReaderLine(home, "64 MiB ConfigTool.xml, references to an undeclared entity in an attribute",
                       filled("<ConfigTool a=\"", "&u;", "\"/>", settings));
}

// A document type of `count` attribute-list declarations, each of an attribute of its own.
QByteArray attributeListsType(int count)
{
    QByteArray declarations;
    for (int i = 0; i < count; ++i)
        declarations += "<!ATTLIST c a" + QByteArray::number(i) + " CDATA #IMPLIED>";
    return "<!DOCTYPE worksheet [" + declarations + "]>";
}

// Workbook parts that declare a document type: refused at its first bytes, however large the subset and however much
// stands before it.
void workbookDocumentTypeLines()
{
    const QString sheet = QString::fromLatin1(HostileWorkbook::SheetPart);
    const QByteArray plain = HostileWorkbook::sheet();
    const int declarationEnd = plain.indexOf("?>") + 2;
    const auto withProlog = [&](const QByteArray &prolog) {
        return plain.left(declarationEnd) + prolog + plain.mid(declarationEnd);
    };
    for (const int count : {10000, 30000, 100000}) {
        const QByteArray part = withProlog(attributeListsType(count));
        workbook(qPrintable(QStringLiteral("document type of %1 attribute-list declarations").arg(count)),
                 HostileWorkbook::file({{sheet, part}}), part.size());
    }
    const QByteArray comments = filled(QByteArray(), "<!-- a comment before the document type --><?p x?>\n",
                                       QByteArray(), 128 * 1024 * 1024 - 4096 - 2 * 1024 * 1024);
    const QByteArray part = withProlog(comments + attributeListsType(30000));
    workbook("128 MiB part, 30,000 attribute-list declarations after 126 MiB of comments",
             HostileWorkbook::file({{sheet, part}}), part.size());
}

// JSON device documents at the reader's size limit, whole and with more after them.
void jsonReaderLines()
{
    const BoundedJson::Limits limits;
    const QByteArray item = "{\"id\":12345,\"name\":\"camera\",\"enabled\":true},";
    const QByteArray document = filled("{\"List\":[", item, "{}]}", qint64(limits.maxBytes) - 4096);
    const QByteArray nul(1, '\0');
    const struct
    {
        const char *input;
        QByteArray text;
    } lines[] = {
        {"4 MiB document", document},
        {"4 MiB document, then NULs", document + QByteArray(4000, '\0')},
        {"4 MiB document, then an error page", document + "<html><body>500 Internal Server Error</body></html>"},
        {"4 MiB document, then a NUL and text", document + nul + "Not Found"},
    };
    for (const auto &line : lines) {
        Json::Value root;
        const Step step = measured(
            [&] { return BoundedJson::parse(line.text.constData(), line.text.constData() + line.text.size(), root); });
        std::printf("hostile_xml: json input=\"%s\" bytes=%d outcome=%s ms=%.1f peak_growth_mb=%.0f\n", line.input,
                    line.text.size(), step.loaded ? "loaded" : "refused", step.ms, step.peakMb);
    }
}

// "documents <words>" runs only the lines whose input holds the words.
bool wanted(const QString &input)
{
    const QString only = QCoreApplication::arguments().value(2);
    return only.isEmpty() || input.contains(only);
}

// Document types of `count` attribute-list declarations, each of an attribute of its own, then as many elements:
// read as a device reply and as the settings file the program loads at its start, against the DOM reader alone.
void distinctAttributeListLines(const QTemporaryDir &home)
{
    for (const int count : {30000, 100000}) {
        const auto text = [count](const QByteArray &root) {
            QByteArray declarations;
            for (int i = 0; i < count; ++i)
                declarations += "<!ATTLIST e a" + QByteArray::number(i) + " CDATA \"d\">";
            return "<!DOCTYPE " + root + " [" + declarations + "]><" + root + ">" + QByteArray("<e/>").repeated(count)
                + "</" + root + ">";
        };
        const QString reply = QStringLiteral("reply, %1 distinct attribute-list declarations").arg(count);
        if (wanted(reply))
            replyReaderLine(qPrintable(reply), text("Parlo"));
        const QString settings = QStringLiteral("ConfigTool.xml, %1 distinct attribute-list declarations").arg(count);
        if (wanted(settings))
            settingsReaderLine(home, qPrintable(settings), text("ConfigTool"));
    }
}

// A text read as the program reads it and written back within `bound`, each step's time and peak memory against
// the DOM reader alone on the same bytes.
void writeLine(const char *input, const QByteArray &text, qint64 bound)
{
    if (!wanted(QString::fromUtf8(input)))
        return;
    const Step dom = measured([&] {
        QDomDocument document;
        return document.setContent(text);
    });
    kalui::GenericDS tree;
    const Step read = measured([&] { return tree.loadXmlBytes(text, bound); });
    // What a task that writes a device document back checks of the bytes read.
    QString reason;
    const Step check = measured([&] {
        reason = tree.bytesNotWrittenBack(text);
        return reason.isEmpty();
    });
    QByteArray body;
    const Step write = measured([&] { return tree.toBytes(body, bound); });
    std::printf("hostile_xml: write input=\"%s\" bytes=%d bound=%lld read=%s read_ms=%.1f read_peak_growth_mb=%.0f "
                "as_read=%s check_ms=%.1f written=%s body_bytes=%d write_ms=%.1f write_peak_growth_mb=%.0f "
                "dom_only_ms=%.1f dom_only_peak_growth_mb=%.0f\n",
                input, text.size(), static_cast<long long>(bound), read.loaded ? "yes" : "no", read.ms, read.peakMb,
                check.loaded ? "yes" : "no", check.ms, write.loaded ? "yes" : "no", body.size(), write.ms, write.peakMb,
                dom.ms, dom.peakMb);
}

// The text in the codec, without a byte order mark.
QByteArray encodedIn(const QString &text, const char *codecName)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codecName)->fromUnicode(text.constData(), text.size(), &state);
}

// `quotes` quote marks in one attribute of an element of `attributes`, in the encoding named: each becomes a
// reference of six characters when written.
QByteArray quoteMarks(int quotes, const char *codecName, int attributes = 1)
{
    QString element = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?><Parlo").arg(QLatin1String(codecName));
    for (int i = 1; i < attributes; ++i)
        element += QStringLiteral(" a%1=\"%1\"").arg(i);
    return encodedIn(element + QStringLiteral(" q='%1'/>").arg(QString(quotes, QLatin1Char('"'))), codecName);
}

// What writing costs on the shapes that once cost far more than reading: escape-heavy values on an element of nine
// attributes, UTF-16 and UTF-32 near the bounds, document types of many declarations, a Shift_JIS value one of whose
// characters reads back as another.
void writeLines()
{
    const qint64 reply = BoundedXmlReader::DefaultMaxBytes;
    const qint64 settings = 64 * 1024 * 1024;
    writeLine("1 MB reply, 9 attributes, a million quote marks", quoteMarks(1000 * 1000, "UTF-8", 9), reply);
    writeLine("16 MiB reply, 9 attributes, 16 million quote marks (96 MiB to write)",
              quoteMarks(int(reply) - 200, "UTF-8", 9), reply);
    writeLine("16 MiB UTF-32 reply of quote marks (96 MiB to write)", quoteMarks(int(reply / 4) - 200, "UTF-32LE"),
              reply);
    writeLine("UTF-32 reply of quote marks, 16 MiB once written", quoteMarks(int(reply / 24) - 200, "UTF-32LE"), reply);
    writeLine("64 MiB UTF-16 settings file of quote marks (384 MiB to write)",
              quoteMarks(int(settings / 2) - 200, "UTF-16LE"), settings);
    writeLine("64 MiB UTF-32 settings file of quote marks (384 MiB to write)",
              quoteMarks(int(settings / 4) - 200, "UTF-32LE"), settings);
    // U+1F600 in UTF-32LE.
    const QByteArray emoji = QByteArray("\x00\xf6\x01\x00", 4).repeated(int(reply / 4) - 64);
    writeLine("16 MiB UTF-32 reply of characters outside the basic plane",
              encodedIn(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-32LE\"?><r>"), "UTF-32LE") + emoji
                  + encodedIn(QStringLiteral("</r>"), "UTF-32LE"),
              reply);
    // Characters of several bytes on either side of every block edge of the parser's input.
    QByteArray pairs16 = encodedIn(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16LE\"?><r>"), "UTF-16LE");
    pairs16 += QByteArray("\x3d\xd8\x00\xde", 4).repeated(int((reply - 128) / 4));
    writeLine("16 MiB UTF-16 reply of characters outside the basic plane",
              pairs16 + encodedIn(QStringLiteral("</r>"), "UTF-16LE"), reply);
    writeLine("16 MiB UTF-8 reply of three-byte characters",
              "<r a=\"" + QByteArray("\xe4\xb8\xad").repeated(int(reply / 6)) + "\">"
                  + QByteArray("\xe6\x96\x87").repeated(int(reply / 6) - 8) + "</r>",
              reply);
    // UTF-32 of characters in the basic plane, each of its four bytes on either side of a block edge once.
    writeLine("16 MiB UTF-32 reply of characters in the basic plane",
              encodedIn(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-32BE\"?><r>"), "UTF-32BE")
                  + QByteArray("\x00\x00\x4e\x2d", 4).repeated(int(reply / 4) - 64)
                  + encodedIn(QStringLiteral("</r>"), "UTF-32BE"),
              reply);
    // GBK of two bytes a character behind a declaration laid out over more than the parser's first block.
    writeLine("16 MiB GBK reply, its declaration past the first 1,024 bytes",
              "<?xml version=\"1.0\"" + QByteArray(1100, ' ') + "encoding=\"GBK\"?><r>"
                  + QByteArray("\xd6\xd0").repeated(int(reply / 2) - 1024) + "</r>",
              reply);
    // A declaration of 16 MiB of padding, read whole for the name it gives.
    writeLine("16 MiB reply, a declaration of spaces and line ends",
              "<?xml version=\"1.0\"" + QByteArray(" \r\n").repeated(int(reply / 3) - 32) + "encoding=\"GBK\"?><r/>",
              reply);
    // Elements of distinct names, each name a new entry in the parser's and the DOM's tables.
    QByteArray names = "<r>";
    for (int i = 0; names.size() < reply - 64; ++i)
        names += "<n" + QByteArray::number(i) + " a=\"&amp;&lt;\"/>\n";
    writeLine("16 MiB reply of elements of distinct names, escape-heavy values", names + "</r>", reply);
    // The largest texts of distinct attribute-list declarations, read and written back.
    const auto attributeLists = [](const QByteArray &root, qint64 bytes) {
        QByteArray text = "<!DOCTYPE " + root + " [";
        for (int i = 0; text.size() < bytes - 64; ++i)
            text += "<!ATTLIST e a" + QByteArray::number(i) + " CDATA \"d\">";
        return text + "]><" + root + "><e/></" + root + ">";
    };
    writeLine("16 MiB reply of distinct attribute-list declarations", attributeLists("Parlo", reply), reply);
    writeLine("64 MiB settings file of distinct attribute-list declarations", attributeLists("ConfigTool", settings),
              settings);
    for (const int count : {20000, 100000}) {
        QByteArray notations = "<!DOCTYPE Parlo [";
        for (int i = 0; i < count; ++i)
            notations += "<!NOTATION n" + QByteArray::number(i) + " SYSTEM \"x\">";
        writeLine(qPrintable(QStringLiteral("reply of %1 distinct notations").arg(count)), notations + "]><Parlo/>",
                  reply);
    }
    QString cjk;
    for (int i = 0; i < 4 * 1024 * 1024; ++i)
        cjk += QChar(0x4e00 + i % 2000);
    const QByteArray shiftJis = QTextCodec::codecForName("Shift_JIS")->fromUnicode(cjk);
    const QByteArray head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>";
    writeLine("8 MiB Shift_JIS reply, 4 million characters", head + shiftJis + "</r>", reply);
    writeLine("8 MiB Shift_JIS reply, 4 million characters and one that reads back as another",
              head + shiftJis + "&#xF86F;</r>", reply);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (app.arguments().value(1) == QLatin1String("write-back")) {
        writeBackAtTheBounds();
        return 0;
    }
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("CORVEX_HOME", home.path().toLocal8Bit());
    // Only the lines of document types and of writes.
    if (app.arguments().value(1) == QLatin1String("documents")) {
        distinctAttributeListLines(home);
        writeLines();
        return 0;
    }

    reply("device reply nested 25,000 deep", nestedXml("Parlo", 25000));
    reply("device reply with a 50 KB entity used 2,000 times", entityXml("Parlo", 50 * 1024, 2000));
    reply("16 MiB device reply with a 50 KB entity used 5.5 million times",
          entityXml("Parlo", 50 * 1024, (BoundedXmlReader::DefaultMaxBytes - 60 * 1024) / 3));
    settingsFile(home, "ConfigTool.xml nested 30,000 deep", nestedXml("ConfigTool", 30000));
    settingsFile(home, "settings file nested 8,000 deep", nestedXml("ConfigTool", 8000));
    settingsFile(home, "ConfigTool.xml with a 50 KB entity used 20,000 times",
                 entityXml("ConfigTool", 50 * 1024, 20000));

    reply("device reply, 40,000 attributes on one element (400 KB)", attributesXml("Parlo", 40000));
    settingsFile(home, "ConfigTool.xml, 40,000 attributes on one element", attributesXml("ConfigTool", 40000));
    reply("device reply with a content model nested 100,000 deep",
          "<!DOCTYPE Parlo [<!ELEMENT Parlo " + QByteArray(100000, '(') + "a" + QByteArray(100000, ')')
              + ">]><Parlo/>");
    replyAgainstDom("1 MB device reply, 100,000 attributes on one element", attributesXml("Parlo", 100000));
    replyAgainstDom("device reply, 30,000 attribute-list declarations and 30,000 elements",
                    manyAttributeLists("Parlo", 30000));
    settingsFileAgainstDom(home, "ConfigTool.xml, 100,000 attributes on one element",
                           attributesXml("ConfigTool", 100000));
    settingsFileAgainstDom(home, "ConfigTool.xml, 30,000 attribute-list declarations and 30,000 elements",
                           manyAttributeLists("ConfigTool", 30000));
    workbook("one cell of 100,000 attributes",
             HostileWorkbook::file({{QString::fromLatin1(HostileWorkbook::SheetPart),
                                     HostileWorkbook::sheet(HostileWorkbook::attributes(100000))}}),
             HostileWorkbook::sheet(HostileWorkbook::attributes(100000)).size());
    workbookAtTheBounds();

    attributesAtTheBound();
    std::fflush(stdout);
    QProcess::execute(app.applicationFilePath(), {QStringLiteral("write-back")});

    tolerant("nested 25,000 deep", nestedXml("Parlo", 25000));
    tolerant("70,000 start tags never ended", QByteArray("<a>").repeated(70000));
    tolerant("256 open elements, 4 million stray end tags",
             QByteArray("<a>").repeated(256) + QByteArray("</b>").repeated(4000000));

    const QByteArray large = largeReply();
    QElapsedTimer timer;
    timer.start();
    QDomDocument direct;
    direct.setContent(large);
    const double directMs = double(timer.nsecsElapsed()) / 1e6;
    timer.restart();
    QDomDocument bounded;
    const bool read = BoundedXmlReader::read(large, bounded) == BoundedXmlReader::Result::Ok;
    const double boundedMs = double(timer.nsecsElapsed()) / 1e6;
    std::printf("hostile_xml: harmless reply bytes=%d read=%s dom_only_ms=%.1f bounded_ms=%.1f ratio=%.2f\n",
                large.size(), read ? "yes" : "no", directMs, boundedMs, boundedMs / directMs);

    // Last: these reset the process's peak memory to measure each step alone.
    skippedEntityLines(home);
    distinctAttributeListLines(home);
    writeLines();
    workbookDocumentTypeLines();
    jsonReaderLines();
    return 0;
}
