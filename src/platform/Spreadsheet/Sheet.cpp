/*
 * Keeps a worksheet as a sparse map from row and column to value, so memory follows the filled
 * cells and not the area they span. Clearing a cell removes its entry, and the range queries rely
 * on that: an entry in the map counts as used. The map sorts by row first, so the row bounds are
 * its two ends, while the column bounds need a pass over the cells.
 */
#include "Sheet.h"

#include <algorithm>

namespace Spreadsheet {

Sheet::Sheet(const QString &name)
    : m_name(name)
{
}

QString Sheet::columnLetters(int column)
{
    QString letters;
    while (column > 0) {
        // Base 26 with digits 1 to 26 and no zero, hence the minus one; the last letter comes
        // first. 28 gives 27 % 26 = 1, a B, then 27 / 26 = 1 gives an A: "AB".
        letters.prepend(QChar('A' + (column - 1) % 26));
        column = (column - 1) / 26;
    }
    return letters;
}

bool Sheet::setCell(int row, int column, const QVariant &value)
{
    if (row < 1 || row > MaxRows || column < 1 || column > MaxColumns)
        return false;
    if (!value.isValid())
        m_cells.erase({row, column});
    else
        m_cells[{row, column}] = value;
    return true;
}

QVariant Sheet::cell(int row, int column) const
{
    const auto it = m_cells.find({row, column});
    return it == m_cells.end() ? QVariant() : it->second;
}

bool Sheet::usedRange(int &firstRow, int &firstColumn, int &lastRow, int &lastColumn) const
{
    if (m_cells.empty())
        return false;
    firstRow = m_cells.begin()->first.first;
    lastRow = m_cells.rbegin()->first.first;
    firstColumn = MaxColumns;
    lastColumn = 1;
    for (const auto &entry : m_cells) {
        firstColumn = std::min(firstColumn, entry.first.second);
        lastColumn = std::max(lastColumn, entry.first.second);
    }
    return true;
}

qint64 Sheet::usedRangeArea() const
{
    int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
    if (!usedRange(firstRow, firstColumn, lastRow, lastColumn))
        return 0;
    // Widened before multiplying: a full sheet spans 17,179,869,184 cells, more than an int holds.
    return qint64(lastRow - firstRow + 1) * (lastColumn - firstColumn + 1);
}

QList<QList<QVariant>> Sheet::rows(int firstRow, int firstColumn, int lastRow, int lastColumn) const
{
    QList<QList<QVariant>> result;
    if (firstRow > lastRow || firstColumn > lastColumn)
        return result;
    const int width = lastColumn - firstColumn + 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        QList<QVariant> line;
        line.reserve(width);
        for (int column = 0; column < width; ++column)
            line.append(QVariant());
        result.append(line);
    }
    // Column 0 sorts before the real columns, so the scan starts at the first cell of firstRow or
    // later.
    for (auto it = m_cells.lower_bound({firstRow, 0}); it != m_cells.end() && it->first.first <= lastRow; ++it) {
        const int column = it->first.second;
        if (column >= firstColumn && column <= lastColumn)
            result[it->first.first - firstRow][column - firstColumn] = it->second;
    }
    return result;
}

} // namespace Spreadsheet
