// Workbooks: .xlsx read in process, .xls through the limited helper, then the import row rules as the
// spreadsheet add page runs them. The same bytes also go to the decoder of the helper's output, which must
// hold against a helper subverted by its input.
#include "FuzzCheck.h"

#include "Common/Device/DeviceInfo.h"
#include "Public/Import/ImportRowRules.h"

#include "Workbook.h"
#include "XlsReader.h"

#include <QByteArray>

using namespace CorvexPlugin;
using Spreadsheet::Sheet;
using Spreadsheet::Workbook;

namespace {

// The add page's path: rows of each sheet's used range through the import row rules. A loaded workbook has
// no sheet larger than the used-range limit; the decoder alone does not check that.
void importRows(const Workbook &workbook, bool loaded)
{
    QVector<DeviceInfo> devices;
    for (int index = 1; index <= workbook.sheetCount(); ++index) {
        const Sheet *sheet = workbook.sheet(index);
        if (loaded)
            FUZZ_CHECK(sheet->usedRangeArea() <= Sheet::MaxUsedRangeCells);
        else if (sheet->usedRangeArea() > Sheet::MaxUsedRangeCells)
            continue;
        int firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
        if (!sheet->usedRange(firstRow, firstColumn, lastRow, lastColumn))
            continue;
        const auto rows = sheet->rows(firstRow, firstColumn, lastRow, lastColumn);
        FUZZ_CHECK(rows.size() == lastRow - firstRow + 1);
        if (ImportRowRules::devicesFromSheet(rows, devices) != ImportRowRules::Verdict::Ok)
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    Workbook workbook;
    QString error;
    if (workbook.loadData(bytes, &error))
        importRows(workbook, true);
    else
        FUZZ_CHECK(!error.isEmpty() && workbook.sheetCount() == 0);

    Workbook decoded;
    if (Spreadsheet::XlsReader::decode(bytes, decoded, error))
        importRows(decoded, false);
    else
        FUZZ_CHECK(!error.isEmpty() && decoded.sheetCount() == 0);
    return 0;
}
