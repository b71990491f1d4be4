#pragma once

// Shared by both workbook readers and the .xls helper program (which has no Qt).

namespace Spreadsheet {

// Cells all sheets of a workbook may declare together; a workbook declaring more is refused before any
// cell is visited.
constexpr long long MaxDeclaredCells = 4LL * 1000 * 1000;

} // namespace Spreadsheet
