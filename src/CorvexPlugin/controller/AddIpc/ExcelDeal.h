#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace Spreadsheet {
class Workbook;
}

// Opens a workbook and reads the used range of its sheets as rows of cell values; creates a workbook
// file and writes rows of values into it. Reads .xlsx and .xls, writes .xlsx.
class ExcelDeal : public QObject
{
    Q_OBJECT

public:
    explicit ExcelDeal(QObject *parent = nullptr);
    ~ExcelDeal() override;

    // Opens a workbook and selects its sheet 1; false when the file is missing, damaged or no workbook.
    bool open(const QString &path);
    int sheetCount();
    // The used range of a sheet (from 1): a list of row lists, or a single value for a one-cell range.
    bool readSheet(int index, QVariant &value);
    static void variantToRows(const QVariant &value, QList<QList<QVariant>> &rows);
    static void rowsToVariant(const QList<QList<QVariant>> &rows, QVariant &value);
    // Puts the letters of a column (1 = A, 27 = AA) in front of `name`.
    static void columnName(int column, QString &name);
    static QChar columnLetter(int number);
    // Writes rows into the current sheet from the cell (row, column), both from 1.
    bool write(const QList<QList<QVariant>> &rows, int row, int column);
    // Makes a new workbook file with one empty sheet at the path; false when it cannot be written.
    bool create(const QString &path);
    // Saves the open workbook to its file; false when that fails.
    bool saveAndQuit();
    void close();

    QVariant readCurrentSheet();
    QList<QList<QVariant>> readRange(int row, int column, int rowCount, int columnCount);
    bool exportTable(const QString &path, const QList<QList<QVariant>> &rows);

private:
    static QString localPath(const QString &path);

    std::unique_ptr<Spreadsheet::Workbook> m_workbook;
    int m_currentSheet = 0;
    QString m_fileName;
};
