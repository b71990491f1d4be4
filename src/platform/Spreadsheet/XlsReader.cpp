#include "XlsReader.h"

#include "Workbook.h"

#include <QFile>
#include <QObject>

#include <freexl.h>

namespace Spreadsheet {

namespace {

// Closes the handle on every path.
struct XlsHandle
{
    const void *handle = nullptr;
    ~XlsHandle()
    {
        if (handle)
            freexl_close(handle);
    }
};

QVariant cellValue(const FreeXL_CellValue &cell)
{
    switch (cell.type) {
    case FREEXL_CELL_INT:
        return double(cell.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return cell.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
    case FREEXL_CELL_TIME: {
        const QString text = cell.value.text_value ? QString::fromUtf8(cell.value.text_value) : QString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    default:
        return QVariant();
    }
}

} // namespace

bool XlsReader::read(const QString &path, Workbook &workbook, QString &error)
{
    XlsHandle xls;
    if (freexl_open(QFile::encodeName(path).constData(), &xls.handle) != FREEXL_OK) {
        error = QObject::tr("The file is not a readable .xls workbook.");
        return false;
    }
    unsigned int count = 0;
    if (freexl_get_info(xls.handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) {
        error = QObject::tr("The workbook lists no sheets.");
        return false;
    }
    for (unsigned int index = 0; index < count && index < 65535; ++index) {
        const char *name = nullptr;
        freexl_get_worksheet_name(xls.handle, (unsigned short)index, &name);
        Sheet &sheet = workbook.addSheet(name ? QString::fromUtf8(name) : QString());
        unsigned int rows = 0;
        unsigned short columns = 0;
        if (freexl_select_active_worksheet(xls.handle, (unsigned short)index) != FREEXL_OK
            || freexl_worksheet_dimensions(xls.handle, &rows, &columns) != FREEXL_OK) {
            error = QObject::tr("Sheet %1 cannot be read.").arg(index + 1);
            return false;
        }
        if (rows > unsigned(Sheet::MaxRows) || columns > Sheet::MaxColumns) {
            error = QObject::tr("Sheet %1 is too large.").arg(index + 1);
            return false;
        }
        for (unsigned int row = 0; row < rows; ++row) {
            for (unsigned short column = 0; column < columns; ++column) {
                FreeXL_CellValue cell;
                if (freexl_get_cell_value(xls.handle, row, column, &cell) != FREEXL_OK) {
                    error = QObject::tr("Sheet %1 cannot be read.").arg(index + 1);
                    return false;
                }
                const QVariant value = cellValue(cell);
                if (value.isValid())
                    sheet.setCell(int(row) + 1, int(column) + 1, value);
            }
        }
    }
    return true;
}

} // namespace Spreadsheet
