#pragma once

// What the .xls reading helper (corvex-xlsread) writes to its standard output, read back by XlsReader. The
// helper runs libfreexl on an untrusted file, so the reader checks every length and position it is given.
//
// The stream: Magic, then records, each a tag byte and fixed-size fields in host byte order:
//   SheetTag   u32 length, name bytes (UTF-8)
//   NumberTag  u32 row, u32 column, f64 value          rows and columns count from 1
//   TextTag    u32 row, u32 column, u32 length, bytes  (UTF-8)
//   FailTag    u32 failure, u32 sheet                  the helper's last record on a refusal
//   EndTag                                             the last record of a complete workbook
// Cells belong to the sheet named last before them.

#include "CellBudget.h"

#include <cstdint>

namespace Spreadsheet {
namespace XlsStream {

constexpr char Magic[4] = {'C', 'X', 'L', '1'};

enum Tag : unsigned char {
    SheetTag = 'S',
    NumberTag = 'N',
    TextTag = 'T',
    FailTag = 'F',
    EndTag = 'E',
};

enum Failure : uint32_t {
    NotReadable = 1,
    NoSheets = 2,
    SheetUnreadable = 3,
    TooManyCells = 4,
    BadArguments = 5,
    OutOfMemory = 6,
};

// Longest text of one cell or sheet name (an .xls cell holds at most 32,767 characters).
constexpr uint32_t MaxTextBytes = 256 * 1024;
// Most sheets a workbook may list.
constexpr uint32_t MaxSheets = 65535;

} // namespace XlsStream
} // namespace Spreadsheet
