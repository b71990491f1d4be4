// corvex-xlsread: reads one .xls workbook with libfreexl and writes its cells to standard output in the
// format of XlsStream.h. Run by XlsReader in a child process with memory and time limits, so a damaged or
// hostile file can only end this process.
//
// Usage: corvex-xlsread <path>

#include "XlsStream.h"

#include <freexl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

using namespace Spreadsheet;

namespace {

void putTag(XlsStream::Tag tag)
{
    std::fputc(tag, stdout);
}

void putU32(uint32_t value)
{
    std::fwrite(&value, sizeof value, 1, stdout);
}

void putText(const char *text)
{
    const size_t length = std::min(std::strlen(text), size_t(XlsStream::MaxTextBytes));
    putU32(uint32_t(length));
    std::fwrite(text, 1, length, stdout);
}

int failWith(XlsStream::Failure failure, uint32_t sheet)
{
    putTag(XlsStream::FailTag);
    putU32(failure);
    putU32(sheet);
    std::fflush(stdout);
    return 1;
}

void putCell(unsigned row, unsigned column, const FreeXL_CellValue &cell)
{
    double number = 0;
    switch (cell.type) {
    case FREEXL_CELL_INT:
        number = cell.value.int_value;
        break;
    case FREEXL_CELL_DOUBLE:
        number = cell.value.double_value;
        break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME:
        if (!cell.value.text_value || !*cell.value.text_value)
            return;
        putTag(XlsStream::TextTag);
        putU32(row + 1);
        putU32(column + 1);
        putText(cell.value.text_value);
        return;
    default:
        return;
    }
    putTag(XlsStream::NumberTag);
    putU32(row + 1);
    putU32(column + 1);
    std::fwrite(&number, sizeof number, 1, stdout);
}

struct Dimensions
{
    unsigned int rows = 0;
    unsigned short columns = 0;
};

} // namespace

int main(int argc, char **argv)
{
    std::fwrite(XlsStream::Magic, 1, sizeof XlsStream::Magic, stdout);
    if (argc != 2)
        return failWith(XlsStream::BadArguments, 0);
    const void *handle = nullptr;
    const int opened = freexl_open(argv[1], &handle);
    // libfreexl sizes each sheet's cell table from the file as it opens it; out of memory it may also report
    // success without a handle.
    if (opened == FREEXL_INSUFFICIENT_MEMORY || (opened == FREEXL_OK && !handle))
        return failWith(XlsStream::OutOfMemory, 0);
    if (opened != FREEXL_OK)
        return failWith(XlsStream::NotReadable, 0);
    unsigned int count = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK || count > XlsStream::MaxSheets)
        return failWith(XlsStream::NoSheets, 0);

    // Every sheet's declared size first: a workbook declaring too many cells is refused before any is visited.
    std::vector<Dimensions> sizes(count);
    long long declared = 0;
    for (unsigned int index = 0; index < count; ++index) {
        if (freexl_select_active_worksheet(handle, (unsigned short)index) != FREEXL_OK
            || freexl_worksheet_dimensions(handle, &sizes[index].rows, &sizes[index].columns) != FREEXL_OK)
            return failWith(XlsStream::SheetUnreadable, index + 1);
        declared += (long long)sizes[index].rows * sizes[index].columns;
        if (declared > MaxDeclaredCells)
            return failWith(XlsStream::TooManyCells, index + 1);
    }

    for (unsigned int index = 0; index < count; ++index) {
        const char *name = nullptr;
        if (freexl_get_worksheet_name(handle, (unsigned short)index, &name) != FREEXL_OK)
            name = nullptr;
        putTag(XlsStream::SheetTag);
        putText(name ? name : "");
        if (freexl_select_active_worksheet(handle, (unsigned short)index) != FREEXL_OK)
            return failWith(XlsStream::SheetUnreadable, index + 1);
        for (unsigned int row = 0; row < sizes[index].rows; ++row) {
            for (unsigned short column = 0; column < sizes[index].columns; ++column) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(handle, row, column, &cell) != FREEXL_OK)
                    return failWith(XlsStream::SheetUnreadable, index + 1);
                putCell(row, column, cell);
            }
        }
    }
    freexl_close(handle);
    putTag(XlsStream::EndTag);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
