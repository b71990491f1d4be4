/*
 * Unpacks a workbook's zip archive with libzip and turns its XML parts into sheets. The shared
 * texts come first, because cells name them by index; then the relationships and the workbook part
 * give the sheets' order and part names. Declared sheet sizes are checked before the sheet parts
 * are unpacked whole, and the cells really found are counted again while parsing. The unpacked
 * bytes have one budget in Archive, the cells another that runs across the sheets. Sheets go
 * straight into the caller's workbook, so a failure while parsing cells can leave it partly
 * filled.
 */
#include "XlsxReader.h"

#include "XlsxText.h"

#include "CellBudget.h"
#include "Workbook.h"
#include "XmlPartBounds.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QXmlStreamReader>

#include <zip.h>

#include <memory>
#include <vector>

namespace Spreadsheet {

namespace {

// Zip bombs stop here: the parts read, unpacked, together.
constexpr zip_uint64_t MaxUnpackedSize = 128 * 1024 * 1024;
// The shared texts: as many as one sheet has cells, and their characters in one block of at most 32 MiB. A
// table of millions of tiny texts would otherwise cost far more memory than the file's size suggests.
constexpr int MaxSharedStrings = 1000 * 1000;
// At two bytes for a QChar this allows 16,777,216 characters, which also keeps the int end offsets
// of SharedStrings far from overflowing.
constexpr qint64 MaxSharedStringBytes = 32 * 1024 * 1024;
// The dimension element stands near the start of a sheet part, before its cell data.
constexpr int DimensionHeadBytes = 64 * 1024;

const QString MainNs = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");
// The id attribute of a sheet is looked up by this namespace and not by a prefix, as a file may
// bind the namespace to whatever prefix it likes.
const QString RelNs = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");

// The archive is only read, so there are no changes to write back: discarding frees it together
// with the source it took over.
struct ZipCloser
{
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

// Access to the parts of one zip file. open() must have succeeded before the methods that look up
// or read parts are called, as they use the archive pointer unchecked.
class Archive
{
public:
    bool open(const QByteArray &data, QString &error)
    {
        zip_error_t zipError;
        zip_error_init(&zipError);
        // The 0 before the error argument leaves the buffer with the caller. libzip reads from it
        // in place, so `data` must outlive the archive.
        zip_source_t *source = zip_source_buffer_create(data.constData(), zip_uint64_t(data.size()), 0, &zipError);
        if (!source) {
            error = QObject::tr("The file cannot be read.");
            zip_error_fini(&zipError);
            return false;
        }
        // A successful open hands the source over to the archive; after a failed one it still
        // belongs to this method and must be freed here. ZIP_CHECKCONS makes libzip apply stricter
        // consistency checks on opening.
        m_archive.reset(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zipError));
        if (!m_archive) {
            zip_source_free(source);
            error = QObject::tr("The file is not a complete workbook (%1).")
                        .arg(QString::fromUtf8(zip_error_strerror(&zipError)));
            zip_error_fini(&zipError);
            return false;
        }
        zip_error_fini(&zipError);
        return true;
    }

    bool has(const QString &name) const { return zip_name_locate(m_archive.get(), name.toUtf8().constData(), 0) >= 0; }

    // Unpacks one part whole and charges its declared size to the budget beforehand. The charge is
    // not given back when a later step fails, and a part read twice is charged twice.
    bool read(const QString &name, QByteArray &content, QString &error)
    {
        const QByteArray entry = name.toUtf8();
        zip_stat_t stat;
        zip_stat_init(&stat);
        // Without a known size there is nothing to charge or to allocate by, so such a part is
        // treated like a missing one.
        if (zip_stat(m_archive.get(), entry.constData(), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
            error = QObject::tr("The workbook part %1 is missing.").arg(name);
            return false;
        }
        // Compared before subtracting, since the budget is unsigned and would wrap around. After a
        // part of 100 MiB, 28 MiB are left, and one of 40 MiB is refused. The test also keeps the
        // size within the int that resize() takes.
        if (stat.size > m_unpackedBudget) {
            error = QObject::tr("The workbook part %1 is too large.").arg(name);
            return false;
        }
        m_unpackedBudget -= stat.size;
        zip_file_t *file = zip_fopen(m_archive.get(), entry.constData(), 0);
        if (!file) {
            error = QObject::tr("The workbook part %1 cannot be opened.").arg(name);
            return false;
        }
        content.resize(int(stat.size));
        const zip_int64_t got = zip_fread(file, content.data(), stat.size);
        char extra = 0;
        // Asks for one byte past the declared size. Getting one means the part unpacks to more
        // than was charged to the budget, and it is then reported as damaged.
        const zip_int64_t more = got == zip_int64_t(stat.size) ? zip_fread(file, &extra, 1) : 0;
        // zip_fclose() stands first in the chain so that the file is closed however the other
        // comparisons turn out.
        const bool ok = zip_fclose(file) == 0 && got == zip_int64_t(stat.size) && more == 0;
        if (!ok) {
            error = QObject::tr("The workbook part %1 is damaged.").arg(name);
            return false;
        }
        // The result replaces the raw bytes, so the bounds check and the XML reader that follows
        // work on the same text.
        content = XmlPartBounds::asUtf8(content);
        return withinBounds(name, content, error);
    }

    static bool withinBounds(const QString &name, const QByteArray &content, QString &error)
    {
        switch (XmlPartBounds::check(content)) {
        case XmlPartBounds::Verdict::Within:
            return true;
        case XmlPartBounds::Verdict::TooManyAttributes:
            error = QObject::tr("The workbook part %1 has an element with too many attributes.").arg(name);
            return false;
        case XmlPartBounds::Verdict::TooManyNamespaces:
            error = QObject::tr("The workbook part %1 declares too many namespaces.").arg(name);
            return false;
        case XmlPartBounds::Verdict::DocumentType:
            // One could define entities, which the stream reader expands in full.
            error = QObject::tr("The workbook part %1 declares a document type.").arg(name);
            return false;
        }
        // Follows the switch for a verdict that has no case above; the part is then refused.
        return false;
    }

    // The first bytes of a part (where a sheet declares its size), outside the unpacked budget; none when they pass
    // the bounds of the part, which the whole part is then refused for.
    QByteArray head(const QString &name, int bytes)
    {
        QByteArray content(bytes, Qt::Uninitialized);
        zip_file_t *file = zip_fopen(m_archive.get(), name.toUtf8().constData(), 0);
        const zip_int64_t got = file ? zip_fread(file, content.data(), zip_uint64_t(bytes)) : -1;
        if (file)
            zip_fclose(file);
        // A missing or unreadable part ends up with no bytes here and so declares no cells. The
        // later read() of the same part reports the error.
        content.resize(got > 0 ? int(got) : 0);
        content = XmlPartBounds::asUtf8(content);
        return XmlPartBounds::check(content) == XmlPartBounds::Verdict::Within ? content : QByteArray();
    }

private:
    std::unique_ptr<zip_t, ZipCloser> m_archive;
    zip_uint64_t m_unpackedBudget = MaxUnpackedSize;
};

// "xl/worksheets/sheet1.xml" from a relationship target seen from "xl/".
QString resolveTarget(const QString &target)
{
    // A target with a leading slash counts from the root of the archive and just loses the slash.
    // Others start from "xl": "../custom/a.xml" drops "xl" again and gives "custom/a.xml".
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    QStringList parts = QStringLiteral("xl").split(QLatin1Char('/'));
    for (const QString &piece : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // A ".." with nothing left to remove is ignored, so the path cannot climb above the
        // archive's root.
        if (piece == QLatin1String(".."))
            parts.isEmpty() ? void() : parts.removeLast();
        else if (piece != QLatin1String("."))
            parts.append(piece);
    }
    return parts.join(QLatin1Char('/'));
}

// atEnd() of the stream reader is also true after an error, so a parsing loop ends the same way
// for a complete part and a broken one. This check after the loop tells them apart.
bool xmlFailed(const QXmlStreamReader &xml, const QString &part, QString &error)
{
    if (!xml.hasError())
        return false;
    error = QObject::tr("The workbook part %1 is not valid XML (line %2).").arg(part).arg(xml.lineNumber());
    return true;
}

// Text of an element, its rich-text runs joined, _xHHHH_ escapes read as their characters; phonetic hints left out.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    // Counts the elements open below the one whose text is read; that element's own end tag
    // arrives at depth 0 and ends the loop. A t element outside phonetic hints is consumed up to
    // its end by readElementText() and so does not touch the depth, while one inside them is
    // counted like other elements. Two runs with the texts A and B give "AB".
    int depth = 0;
    bool phonetic = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("t") && !phonetic) {
                text += XlsxText::decode(xml.readElementText(QXmlStreamReader::IncludeChildElements));
                continue;
            }
            ++depth;
            if (xml.name() == QLatin1String("rPh"))
                phonetic = true;
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                break;
            --depth;
            if (xml.name() == QLatin1String("rPh"))
                phonetic = false;
        }
    }
    return text;
}

// The shared texts, all in one block: each text costs its characters and one end offset.
class SharedStrings
{
public:
    int size() const { return int(m_ends.size()); }
    // A text starts where the one before it ends. For "ab", "" and "cde" the ends are 2, 2 and 5,
    // so index 2 starts at 2 and takes 3 characters. The index must lie between 0 and size() - 1,
    // which cellValue() checks before calling.
    QString at(int index) const
    {
        const int start = index == 0 ? 0 : m_ends.at(index - 1);
        return m_text.mid(start, m_ends.at(index) - start);
    }
    // False when the table would pass its bounds; `error` then says which.
    bool append(const QString &text, QString &error)
    {
        if (m_ends.size() >= MaxSharedStrings) {
            error = QObject::tr("The workbook holds too many texts.");
            return false;
        }
        // The sum is formed in 64 bits and tested before anything is added, so a refused text
        // leaves the table as it was.
        if ((qint64(m_text.size()) + text.size()) * qint64(sizeof(QChar)) > MaxSharedStringBytes) {
            error = QObject::tr("The workbook holds too much text.");
            return false;
        }
        m_text += text;
        m_ends.push_back(m_text.size());
        return true;
    }

private:
    QString m_text;
    std::vector<int> m_ends;
};

bool readSharedStrings(Archive &archive, SharedStrings &strings, QString &error)
{
    const QString part = QStringLiteral("xl/sharedStrings.xml");
    // A workbook may do without this part. A cell that still names a shared text then fails the
    // index check in cellValue().
    if (!archive.has(part))
        return true;
    QByteArray content;
    if (!archive.read(part, content, error))
        return false;
    QXmlStreamReader xml(content);
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("si")) {
            // An empty text is appended too: cells refer to the texts by position, and leaving one
            // out would shift those after it.
            if (!strings.append(readText(xml), error))
                return false;
        }
    }
    return !xmlFailed(xml, part, error);
}

// Sheet names with their parts, in workbook order.
bool readSheetList(Archive &archive, QList<QPair<QString, QString>> &sheets, QString &error)
{
    // Maps relationship ids to part names. It has to be complete before the workbook part is read,
    // which names its sheets' parts only by these ids. When an id is repeated, the later target
    // wins.
    QHash<QString, QString> targets;
    QByteArray content;
    const QString relsPart = QStringLiteral("xl/_rels/workbook.xml.rels");
    if (!archive.read(relsPart, content, error))
        return false;
    QXmlStreamReader rels(content);
    while (!rels.atEnd()) {
        if (rels.readNext() == QXmlStreamReader::StartElement && rels.name() == QLatin1String("Relationship")) {
            const auto attributes = rels.attributes();
            targets.insert(attributes.value(QLatin1String("Id")).toString(),
                           resolveTarget(attributes.value(QLatin1String("Target")).toString()));
        }
    }
    if (xmlFailed(rels, relsPart, error))
        return false;

    const QString bookPart = QStringLiteral("xl/workbook.xml");
    if (!archive.read(bookPart, content, error))
        return false;
    QXmlStreamReader book(content);
    while (!book.atEnd()) {
        if (book.readNext() == QXmlStreamReader::StartElement && book.name() == QLatin1String("sheet")) {
            const auto attributes = book.attributes();
            const QString id = attributes.value(RelNs, QLatin1String("id")).toString();
            if (!targets.contains(id)) {
                error = QObject::tr("The workbook names a sheet that it does not hold.");
                return false;
            }
            sheets.append({attributes.value(QLatin1String("name")).toString(), targets.value(id)});
        }
    }
    return !xmlFailed(book, bookPart, error);
}

// "BC12" -> column 55, row 12.
bool parseReference(const QStringRef &reference, int &row, int &column)
{
    int i = 0;
    int col = 0;
    while (i < reference.size() && reference.at(i).isLetter() && reference.at(i).unicode() < 128) {
        // Letters are digits from A = 1 to Z = 26. "BC" gives 2 for the B, then 2 * 26 + 3 = 55.
        col = col * 26 + (reference.at(i).toUpper().unicode() - 'A' + 1);
        // Tested after each letter and not after the loop, so a long run of letters cannot
        // overflow the int.
        if (col > Sheet::MaxColumns)
            return false;
        ++i;
    }
    bool ok = false;
    const int r = reference.mid(i).toInt(&ok);
    // Both halves are required: "12" has no letters (i is 0) and "BC" has no number. A reference
    // with dollar signs, such as "$B$2", is refused as well.
    if (i == 0 || !ok || r < 1 || r > Sheet::MaxRows)
        return false;
    row = r;
    column = col;
    return true;
}

// There are two kinds of empty result. An invalid value with `ok` true is a cell without content,
// which readSheet() skips; with `ok` false the value cannot be read, and the whole workbook is
// refused.
QVariant cellValue(const QString &type, const QString &value, const QString &inlineText, const SharedStrings &strings,
                   bool &ok)
{
    ok = true;
    if (type == QLatin1String("s")) {
        const int index = value.toInt(&ok);
        ok = ok && index >= 0 && index < strings.size();
        return ok ? QVariant(strings.at(index)) : QVariant();
    }
    if (type == QLatin1String("inlineStr"))
        return inlineText.isEmpty() ? QVariant() : QVariant(inlineText);
    if (value.isEmpty())
        return QVariant();
    if (type == QLatin1String("b"))
        return QVariant(value == QLatin1String("1"));
    // Formula texts, error codes and ISO dates stay the text that the file holds. What remains,
    // including a cell without a type, must parse as a number.
    if (type == QLatin1String("str") || type == QLatin1String("e") || type == QLatin1String("d"))
        return QVariant(value);
    const double number = value.toDouble(&ok);
    return ok ? QVariant(number) : QVariant();
}

// Cells the sheet's dimension element declares (before its cell data); 0 when it declares none.
long long declaredCells(const QByteArray &content)
{
    // The content is usually just the head of a part and may break off inside an element. That
    // ends the loop as an XML error and gives 0, which only means that this early check has
    // nothing to count.
    QXmlStreamReader xml(content);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("sheetData"))
            return 0;
        if (xml.name() != QLatin1String("dimension"))
            continue;
        const QVector<QStringRef> corners = xml.attributes().value(QLatin1String("ref")).split(QLatin1Char(':'));
        int firstRow = 0;
        int firstColumn = 0;
        if (corners.isEmpty() || corners.size() > 2 || !parseReference(corners.first(), firstRow, firstColumn))
            return 0;
        int lastRow = firstRow;
        int lastColumn = firstColumn;
        if (corners.size() == 2 && !parseReference(corners.last(), lastRow, lastColumn))
            return 0;
        // The corners may come in either order. "B2:D10" declares 9 rows by 3 columns, 27 cells;
        // the 1LL makes the product 64 bits wide, as a full sheet exceeds an int.
        return (qAbs(lastRow - firstRow) + 1LL) * (qAbs(lastColumn - firstColumn) + 1LL);
    }
    return 0;
}

// The rectangle of the cells read so far, held to the bound of one sheet as the cells come in.
class UsedRange
{
public:
    // Widens the rectangle to take in the cell and tells whether it still fits. Cells in A1 and
    // A1000000 span exactly 1,000,000 and pass; A1 and A1000001 do not.
    bool add(int row, int column)
    {
        if (m_empty) {
            m_firstRow = m_lastRow = row;
            m_firstColumn = m_lastColumn = column;
            m_empty = false;
        }
        m_firstRow = qMin(m_firstRow, row);
        m_lastRow = qMax(m_lastRow, row);
        m_firstColumn = qMin(m_firstColumn, column);
        m_lastColumn = qMax(m_lastColumn, column);
        return (m_lastRow - m_firstRow + 1LL) * (m_lastColumn - m_firstColumn + 1LL) <= Sheet::MaxUsedRangeCells;
    }

private:
    bool m_empty = true;
    int m_firstRow = 0;
    int m_lastRow = 0;
    int m_firstColumn = 0;
    int m_lastColumn = 0;
};

bool readSheet(const QByteArray &content, const QString &part, const SharedStrings &strings, Sheet &sheet,
               long long &cellBudget, QString &error)
{
    QXmlStreamReader xml(content);
    // Position of the last cell read. Rows and cells that carry no reference of their own continue
    // from it.
    int row = 0;
    int column = 0;
    UsedRange used;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("row")) {
            const QStringRef r = xml.attributes().value(QLatin1String("r"));
            bool ok = true;
            // A row without a number follows the one before it: 1 at the start, 5 after row 4.
            // Resetting the column below makes its first unreferenced cell land in column 1.
            const int number = r.isEmpty() ? row + 1 : r.toInt(&ok);
            if (!ok || number < 1 || number > Sheet::MaxRows) {
                error = QObject::tr("Sheet %1 has a bad row number.").arg(sheet.name());
                return false;
            }
            row = number;
            column = 0;
        } else if (xml.name() == QLatin1String("c")) {
            const auto attributes = xml.attributes();
            const QStringRef reference = attributes.value(QLatin1String("r"));
            int cellRow = row;
            int cellColumn = column + 1;
            if (!reference.isEmpty() && !parseReference(reference, cellRow, cellColumn)) {
                error = QObject::tr("Sheet %1 has a bad cell reference.").arg(sheet.name());
                return false;
            }
            // parseReference() has already bounded a given reference, so this catches the counted
            // positions: a cell before the first row has row 0, and one following column 16384
            // would get 16385.
            if (cellRow < 1 || cellColumn > Sheet::MaxColumns) {
                error = QObject::tr("Sheet %1 has a cell outside any row.").arg(sheet.name());
                return false;
            }
            // A cell's own reference takes precedence over the enclosing row element, and the next
            // cell without one follows it: after C7 comes D7.
            row = cellRow;
            column = cellColumn;
            const QString type = attributes.value(QLatin1String("t")).toString();
            QString value;
            QString inlineText;
            // Each branch must consume its child up to the end tag, or the loop would take that
            // tag for the end of the cell. Formulas fall under the skipped children; the stored
            // result in the v element is what counts.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("v"))
                    value = xml.readElementText();
                else if (xml.name() == QLatin1String("is"))
                    inlineText = readText(xml);
                else
                    xml.skipCurrentElement();
            }
            bool ok = true;
            const QVariant cell = cellValue(type, value, inlineText, strings, ok);
            if (!ok) {
                error = QObject::tr("Sheet %1 has a bad value in row %2.").arg(sheet.name()).arg(row);
                return false;
            }
            // Cells without a value, such as those that carry only formatting, neither widen the
            // used range nor cost budget. Both limits are tested before the value is stored.
            if (cell.isValid()) {
                if (!used.add(row, column)) {
                    error = QObject::tr("Sheet %1 is too large.").arg(sheet.name());
                    return false;
                }
                // Shared by the sheets of the workbook, and spent once for each cell element with
                // a value, even when two of them name the same position.
                if (--cellBudget < 0) {
                    error = QObject::tr("The workbook holds too many cells.");
                    return false;
                }
                sheet.setCell(row, column, cell);
            }
        }
    }
    return !xmlFailed(xml, part, error);
}

} // namespace

bool XlsxReader::read(const QByteArray &data, Workbook &workbook, QString &error)
{
    Archive archive;
    if (!archive.open(data, error))
        return false;
    SharedStrings strings;
    QList<QPair<QString, QString>> sheets;
    if (!readSharedStrings(archive, strings, error) || !readSheetList(archive, sheets, error))
        return false;
    // Every sheet's declared size first, from the head of its part: a workbook declaring too many cells, or a
    // sheet more than one sheet may hold, is refused before any part is unpacked whole.
    long long declared = 0;
    // Held back until the sizes of the sheets are summed, so that a workbook over the total is
    // reported as such and not by its first oversized sheet.
    QString tooLarge;
    for (const auto &entry : sheets) {
        const long long cells = declaredCells(archive.head(entry.second, DimensionHeadBytes));
        if (cells > Sheet::MaxUsedRangeCells && tooLarge.isEmpty())
            tooLarge = QObject::tr("Sheet %1 is too large.").arg(entry.first);
        declared += cells;
        if (declared > MaxDeclaredCells) {
            error = QObject::tr("The workbook declares too many cells.");
            return false;
        }
    }
    if (!tooLarge.isEmpty()) {
        error = tooLarge;
        return false;
    }
    // The parts are unpacked before the first sheet is added, so a missing or damaged one is
    // reported while `workbook` is still untouched.
    QVector<QByteArray> contents;
    for (const auto &entry : sheets) {
        QByteArray content;
        if (!archive.read(entry.second, content, error))
            return false;
        contents.append(content);
    }
    // A sheet without a dimension, or with a false one, is still held to the budget cell by cell.
    long long cellBudget = MaxDeclaredCells;
    for (int index = 0; index < sheets.size(); ++index) {
        // This reference holds for one pass only, as the next addSheet() may move the sheets in
        // memory.
        Sheet &sheet = workbook.addSheet(sheets.at(index).first);
        if (!readSheet(contents.at(index), sheets.at(index).second, strings, sheet, cellBudget, error))
            return false;
    }
    return true;
}

} // namespace Spreadsheet
