/*
 * Wraps one workbook, the path it is saved to and the number of the current sheet, where 0 means
 * none is selected. open() or exportTable() puts a workbook in place, reads and writes then work
 * on its sheets, and saveAndQuit() writes it to the remembered path and drops it. Blocks of cells
 * travel as lists of rows, packed into a QVariant where a single value is needed.
 */
#include "controller/AddIpc/ExcelDeal.h"

#include "Workbook.h"

#include <QDebug>

ExcelDeal::ExcelDeal(QObject *parent)
    : QObject(parent)
{
}

ExcelDeal::~ExcelDeal() = default;

QString ExcelDeal::localPath(const QString &path)
{
    // Callers may hand over native Windows separators.
    QString local = path;
    return local.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

bool ExcelDeal::open(const QString &path)
{
    auto workbook = std::make_unique<Spreadsheet::Workbook>();
    QString error;
    // Loading goes into a local workbook, so a failure leaves the one already open, its selection
    // and its file name as they were.
    if (!workbook->load(localPath(path), &error)) {
        qDebug() << "excel open failed:" << error;
        return false;
    }
    m_workbook = std::move(workbook);
    m_currentSheet = m_workbook->sheetCount() >= 1 ? 1 : 0;
    m_fileName = localPath(path);
    qDebug() << "excel title :" << m_fileName;
    return true;
}

int ExcelDeal::sheetCount()
{
    return m_workbook ? m_workbook->sheetCount() : 0;
}

bool ExcelDeal::readSheet(int index, QVariant &value)
{
    const Spreadsheet::Sheet *sheet = m_workbook ? m_workbook->sheet(index) : nullptr;
    if (!sheet) {
        // A failed read also drops the selection, so the next write() falls back to sheet 1.
        m_currentSheet = 0;
        return false;
    }
    m_currentSheet = index;
    int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
    // An empty sheet is a success with a null value, unlike a sheet that does not exist.
    if (!sheet->usedRange(firstRow, firstColumn, lastRow, lastColumn)) {
        value = QVariant();
        return true;
    }
    if (firstRow == lastRow && firstColumn == lastColumn) {
        value = sheet->cell(firstRow, firstColumn);
        return true;
    }
    rowsToVariant(sheet->rows(firstRow, firstColumn, lastRow, lastColumn), value);
    return true;
}

void ExcelDeal::variantToRows(const QVariant &value, QList<QList<QVariant>> &rows)
{
    // A one-cell sheet yields a bare value, not a list, and so adds no rows here. Rows already in
    // the output stay.
    if (value.type() != QVariant::List)
        return;
    for (const QVariant &row : value.toList())
        rows.append(row.toList());
}

void ExcelDeal::rowsToVariant(const QList<QList<QVariant>> &rows, QVariant &value)
{
    QVariantList packed;
    packed.reserve(rows.size());
    // Each row is wrapped in a QVariant to stay one element; appending the list itself would
    // flatten its cells into `packed`.
    for (const QList<QVariant> &row : rows)
        packed.append(QVariant(row));
    value = QVariant(packed);
}

void ExcelDeal::columnName(int column, QString &name)
{
    // Prepending lets the caller pass a row number: column 27 with "5" gives "AA5".
    name.prepend(Spreadsheet::Sheet::columnLetters(column));
}

QChar ExcelDeal::columnLetter(int number)
{
    // Covers 1 to 26 only: 64 + 1 is 'A', 64 + 26 is 'Z'.
    return QChar(64 + number);
}

bool ExcelDeal::write(const QList<QList<QVariant>> &rows, int row, int column)
{
    if (rows.isEmpty())
        return true;
    if (!m_workbook || row < 1 || column < 1)
        return false;
    if (m_currentSheet == 0) {
        if (!m_workbook->sheet(1))
            return false;
        m_currentSheet = 1;
    }
    Spreadsheet::Sheet *sheet = m_workbook->sheet(m_currentSheet);
    // The first row sets the width for all. If it has 3 cells, a row of 2 gets a null third cell
    // and a row of 5 loses its last two.
    const int width = rows.first().size();
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < width; ++c) {
            if (!sheet->setCell(row + r, column + c, c < rows.at(r).size() ? rows.at(r).at(c) : QVariant()))
                return false;
        }
    }
    return true;
}

bool ExcelDeal::create(const QString &path)
{
    Spreadsheet::Workbook workbook;
    workbook.addSheet();
    QString error;
    if (!workbook.save(localPath(path), &error)) {
        qDebug() << "excel create failed:" << error;
        return false;
    }
    return true;
}

bool ExcelDeal::saveAndQuit()
{
    if (!m_workbook)
        return false;
    QString error;
    const bool saved = m_workbook->save(m_fileName, &error);
    if (!saved)
        qDebug() << "excel save failed:" << error;
    // The workbook is dropped even when saving failed, so a retry has to open and fill it again.
    close();
    return saved;
}

void ExcelDeal::close()
{
    m_workbook.reset();
    m_currentSheet = 0;
}

QVariant ExcelDeal::readCurrentSheet()
{
    QVariant value;
    if (m_currentSheet == 0 || !readSheet(m_currentSheet, value))
        return QVariant();
    return value;
}

QList<QList<QVariant>> ExcelDeal::readRange(int row, int column, int rowCount, int columnCount)
{
    const Spreadsheet::Sheet *sheet = m_workbook ? m_workbook->sheet(m_currentSheet) : nullptr;
    if (!sheet || row < 1 || column < 1 || rowCount < 1 || columnCount < 1)
        return {};
    // The end cell is inclusive, hence the - 1: row 2 with rowCount 3 reads rows 2 to 4.
    return sheet->rows(row, column, row + rowCount - 1, column + columnCount - 1);
}

bool ExcelDeal::exportTable(const QString &path, const QList<QList<QVariant>> &rows)
{
    if (rows.isEmpty() || rows.first().isEmpty())
        return false;
    Spreadsheet::Workbook workbook;
    workbook.addSheet();
    // Replaces a workbook that was open before, without saving it.
    m_workbook = std::make_unique<Spreadsheet::Workbook>(workbook);
    m_currentSheet = 1;
    m_fileName = localPath(path);
    if (!write(rows, 1, 1))
        return false;
    return saveAndQuit();
}
