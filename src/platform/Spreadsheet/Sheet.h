#pragma once

#include "SpreadsheetGlobal.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <map>
#include <utility>

namespace Spreadsheet {

// One worksheet: a name and its non-empty cells. Rows and columns count from 1.
class SPREADSHEET_EXPORT Sheet
{
public:
    // Largest sheet the file formats allow.
    static constexpr int MaxRows = 1048576;
    static constexpr int MaxColumns = 16384;
    // Largest used range read as one rectangle: two cells far apart must not make billions of empty ones.
    static constexpr qint64 MaxUsedRangeCells = 1000 * 1000;

    explicit Sheet(const QString &name = QString());

    // The letters of a column in A1 references: 1 = A, 26 = Z, 27 = AA; empty below 1.
    static QString columnLetters(int column);

    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

    // An invalid value clears the cell. False for a position outside the sheet.
    bool setCell(int row, int column, const QVariant &value);
    QVariant cell(int row, int column) const;
    int cellCount() const { return int(m_cells.size()); }

    // The rectangle of used cells; false when the sheet holds none.
    bool usedRange(int &firstRow, int &firstColumn, int &lastRow, int &lastColumn) const;
    // Cells in the used range, empty ones included; 0 for an empty sheet.
    qint64 usedRangeArea() const;
    // The cells of a rectangle, one list per row; empty cells are invalid values.
    QList<QList<QVariant>> rows(int firstRow, int firstColumn, int lastRow, int lastColumn) const;

    // Cells in row order, then column order.
    const std::map<std::pair<int, int>, QVariant> &cells() const { return m_cells; }

private:
    QString m_name;
    std::map<std::pair<int, int>, QVariant> m_cells;
};

} // namespace Spreadsheet
