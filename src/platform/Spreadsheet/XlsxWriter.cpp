/*
 * Turns a workbook into the bytes of an .xlsx file in two stages: the XML parts are first built in
 * memory, then packed as a zip with libzip. The free functions each return one finished part as a
 * QByteArray and share nothing but the namespace constants. What ties their output together is
 * numbering: a sheet's 1-based index gives its file name, its sheetId and its relationship id, so
 * these must change together. The packing stage knows nothing of spreadsheets and takes whatever
 * names and bytes it is given.
 */
#include "XlsxWriter.h"

#include "XlsxText.h"

#include "Workbook.h"

#include <QObject>
#include <QXmlStreamWriter>

#include <zip.h>

#include <list>

namespace Spreadsheet {

namespace {

const QString MainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
// This one qualifies the r:id attributes inside the workbook part; the one below is the default
// namespace of the .rels parts themselves. They are not interchangeable.
const QString RelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString PackageRelNs = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");

// Gives the package's type list. The two extension defaults cover the .rels parts and plain XML,
// and an override then names the exact type of the workbook, the styles and each sheet. The count
// must match the sheet parts packed: 2 gives overrides for sheet1.xml and sheet2.xml. Part names
// start with a slash here, unlike the paths in the archive.
QByteArray contentTypes(int sheets)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Types"));
    xml.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
    xml.writeEmptyElement(QStringLiteral("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("rels"));
    xml.writeAttribute(QStringLiteral("ContentType"),
                       QStringLiteral("application/vnd.openxmlformats-package.relationships+xml"));
    xml.writeEmptyElement(QStringLiteral("Default"));
    xml.writeAttribute(QStringLiteral("Extension"), QStringLiteral("xml"));
    xml.writeAttribute(QStringLiteral("ContentType"), QStringLiteral("application/xml"));
    xml.writeEmptyElement(QStringLiteral("Override"));
    xml.writeAttribute(QStringLiteral("PartName"), QStringLiteral("/xl/workbook.xml"));
    xml.writeAttribute(QStringLiteral("ContentType"),
                       QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"));
    xml.writeEmptyElement(QStringLiteral("Override"));
    xml.writeAttribute(QStringLiteral("PartName"), QStringLiteral("/xl/styles.xml"));
    xml.writeAttribute(QStringLiteral("ContentType"),
                       QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"));
    for (int i = 1; i <= sheets; ++i) {
        xml.writeEmptyElement(QStringLiteral("Override"));
        xml.writeAttribute(QStringLiteral("PartName"), QStringLiteral("/xl/worksheets/sheet%1.xml").arg(i));
        xml.writeAttribute(QStringLiteral("ContentType"),
                           QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"));
    }
    // Closes the elements still open as well, so the root needs no end call of its own.
    xml.writeEndDocument();
    return out;
}

// Takes (type, target) pairs and numbers them rId1, rId2 and so on by their place in the list.
// Callers refer to these ids, so the order of the list matters.
QByteArray relationships(const QList<QPair<QString, QString>> &targets)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("Relationships"));
    xml.writeDefaultNamespace(PackageRelNs);
    int id = 1;
    for (const auto &target : targets) {
        xml.writeEmptyElement(QStringLiteral("Relationship"));
        xml.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId%1").arg(id++));
        xml.writeAttribute(QStringLiteral("Type"), target.first);
        xml.writeAttribute(QStringLiteral("Target"), target.second);
    }
    xml.writeEndDocument();
    return out;
}

QByteArray workbookPart(const Workbook &workbook)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("workbook"));
    xml.writeDefaultNamespace(MainNs);
    // Binds the prefix r, so that the id attribute written with this namespace below comes out as
    // r:id.
    xml.writeNamespace(RelNs, QStringLiteral("r"));
    xml.writeStartElement(QStringLiteral("sheets"));
    for (int i = 1; i <= workbook.sheetCount(); ++i) {
        xml.writeEmptyElement(QStringLiteral("sheet"));
        xml.writeAttribute(QStringLiteral("name"), workbook.sheet(i)->name());
        xml.writeAttribute(QStringLiteral("sheetId"), QString::number(i));
        // Sheet i points at rId i, which holds only while the sheets come first, in the same
        // order, in the workbook's relationships.
        xml.writeAttribute(RelNs, QStringLiteral("id"), QStringLiteral("rId%1").arg(i));
    }
    xml.writeEndDocument();
    return out;
}

// The smallest style sheet that serves: one font, one border and one cell format. Cells are
// written without a style index, so they all fall to format 0. The two fills are the ones the
// format reserves at the start of the list.
QByteArray stylesPart()
{
    return QByteArrayLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
        "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<fonts count=\"1\"><font><sz val=\"11\"/><name val=\"Calibri\"/></font></fonts>"
        "<fills count=\"2\"><fill><patternFill patternType=\"none\"/></fill>"
        "<fill><patternFill patternType=\"gray125\"/></fill></fills>"
        "<borders count=\"1\"><border><left/><right/><top/><bottom/><diagonal/></border></borders>"
        "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\"/></cellStyleXfs>"
        "<cellXfs count=\"1\"><xf numFmtId=\"0\" fontId=\"0\" fillId=\"0\" borderId=\"0\" xfId=\"0\"/></cellXfs>"
        "</styleSheet>");
}

QByteArray sheetPart(const Sheet &sheet)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
    xml.writeStartElement(QStringLiteral("worksheet"));
    xml.writeDefaultNamespace(MainNs);
    // The used range, as readers expect to find it before the cells.
    int firstRow = 0;
    int firstColumn = 0;
    int lastRow = 0;
    int lastColumn = 0;
    // An empty sheet has no range and gets no dimension element. Cells in rows 1 to 3 of columns A
    // and B give "A1:B3".
    if (sheet.usedRange(firstRow, firstColumn, lastRow, lastColumn)) {
        xml.writeEmptyElement(QStringLiteral("dimension"));
        xml.writeAttribute(QStringLiteral("ref"),
                           Sheet::columnLetters(firstColumn) + QString::number(firstRow) + QLatin1Char(':')
                               + Sheet::columnLetters(lastColumn) + QString::number(lastRow));
    }
    xml.writeStartElement(QStringLiteral("sheetData"));
    // 0 stands for no row open yet, so row numbers must start at 1.
    int openRow = 0;
    // Cells must come grouped by row, as a new row element opens whenever the number changes.
    // Cells A1, B1 and A3 open row 1, close it and open row 3; row 2 is not written. The last row
    // is closed by the end of the document.
    for (const auto &entry : sheet.cells()) {
        const int row = entry.first.first;
        if (row != openRow) {
            if (openRow)
                xml.writeEndElement();
            xml.writeStartElement(QStringLiteral("row"));
            xml.writeAttribute(QStringLiteral("r"), QString::number(row));
            openRow = row;
        }
        const QVariant &value = entry.second;
        xml.writeStartElement(QStringLiteral("c"));
        xml.writeAttribute(QStringLiteral("r"), Sheet::columnLetters(entry.first.second) + QString::number(row));
        // The type attribute is written inside each case because the writer takes attributes only
        // before the element's content. A cell without one is read as a number.
        switch (value.type()) {
        case QVariant::Bool:
            xml.writeAttribute(QStringLiteral("t"), QStringLiteral("b"));
            xml.writeTextElement(QStringLiteral("v"), value.toBool() ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        case QVariant::Int:
        case QVariant::UInt:
        case QVariant::LongLong:
        case QVariant::ULongLong:
        case QVariant::Double:
            // Seventeen significant digits bring any finite double back unchanged: 0.1 is written
            // as 0.10000000000000001. The number format does not depend on the locale.
            xml.writeTextElement(QStringLiteral("v"), QString::number(value.toDouble(), 'g', 17));
            break;
        // Everything else is stored as its text, inside the cell itself, so no shared string table
        // is needed.
        default:
            xml.writeAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));
            xml.writeStartElement(QStringLiteral("is"));
            xml.writeStartElement(QStringLiteral("t"));
            // Without this a reader may drop spaces at the start or end of the text.
            xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
            // Escaping comes first, for what XML cannot carry: a CR becomes _x000D_. The writer
            // then escapes markup such as '<' and '&'.
            xml.writeCharacters(XlsxText::encode(value.toString()));
            xml.writeEndElement();
            xml.writeEndElement();
            break;
        }
        xml.writeEndElement();
    }
    xml.writeEndDocument();
    return out;
}

} // namespace

bool XlsxWriter::write(const Workbook &workbook, QByteArray &data, QString &error)
{
    Workbook oneSheet;
    const Workbook *source = &workbook;
    if (workbook.sheetCount() == 0) {
        oneSheet.addSheet();
        source = &oneSheet;
    }
    const int sheets = source->sheetCount();
    // Sheets go in first so that their ids match those in the workbook part; styles take the next
    // one, rId3 after two sheets. Targets are relative to the xl folder.
    QList<QPair<QString, QString>> sheetTargets;
    const QString sheetType = QStringLiteral(
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet");
    for (int i = 1; i <= sheets; ++i)
        sheetTargets.append({sheetType, QStringLiteral("worksheets/sheet%1.xml").arg(i)});
    sheetTargets.append({QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles"),
                         QStringLiteral("styles.xml")});
    QList<QPair<QString, QByteArray>> entries;
    entries.append({QStringLiteral("[Content_Types].xml"), contentTypes(sheets)});
    entries.append({QStringLiteral("_rels/.rels"),
                    relationships({{QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/"
                                                   "relationships/officeDocument"),
                                    QStringLiteral("xl/workbook.xml")}})});
    entries.append({QStringLiteral("xl/workbook.xml"), workbookPart(*source)});
    entries.append({QStringLiteral("xl/_rels/workbook.xml.rels"), relationships(sheetTargets)});
    entries.append({QStringLiteral("xl/styles.xml"), stylesPart()});
    for (int i = 1; i <= sheets; ++i)
        entries.append({QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), sheetPart(*source->sheet(i))});
    return pack(entries, data, error);
}

// Builds the archive in a memory source, then reads it back into data. The error text is set only
// when the result is false.
bool XlsxWriter::pack(const QList<QPair<QString, QByteArray>> &entries, QByteArray &data, QString &error)
{
    std::list<QByteArray> parts; // libzip reads the buffers at zip_close
    zip_error_t zipError;
    zip_error_init(&zipError);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &zipError);
    zip_error_fini(&zipError);
    if (!buffer) {
        error = QObject::tr("Out of memory while writing the workbook.");
        return false;
    }
    // The archive takes over one reference and gives it up when closed or discarded. This second
    // one keeps the buffer alive so that it can be read afterwards.
    zip_source_keep(buffer);
    zip_error_init(&zipError);
    zip_t *archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &zipError);
    zip_error_fini(&zipError);
    bool ok = archive != nullptr;
    for (const auto &entry : entries) {
        if (!ok)
            break;
        parts.push_back(entry.second);
        zip_source_t *content = zip_source_buffer(archive, parts.back().constData(), zip_uint64_t(parts.back().size()),
                                                  0);
        // Once added, the content source belongs to the archive; if adding fails it is still ours
        // and is freed below.
        ok = content && zip_file_add(archive, entry.first.toUtf8().constData(), content, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok && content)
            zip_source_free(content);
    }
    if (archive) {
        // Closing writes the zip and frees the archive. When it fails the archive is still there,
        // so it has to be discarded, as after a failed entry.
        if (ok)
            ok = zip_close(archive) == 0;
        if (!ok)
            zip_discard(archive);
    }
    if (ok && zip_source_open(buffer) == 0) {
        // The size is found by seeking to the end; the position must return to the start before
        // reading.
        zip_source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = zip_source_tell(buffer);
        zip_source_seek(buffer, 0, SEEK_SET);
        data.resize(int(size));
        ok = size >= 0 && zip_source_read(buffer, data.data(), zip_uint64_t(size)) == size;
        zip_source_close(buffer);
    } else {
        ok = false;
    }
    // Gives back the reference kept above, whether or not the packing worked.
    zip_source_free(buffer);
    if (!ok)
        error = QObject::tr("The workbook cannot be packed.");
    return ok;
}

} // namespace Spreadsheet
