#pragma once

#include "Public/Csv/CsvIfstream.h"
#include "Public/Csv/CsvOfstream.h"

#include <QtCore/qglobal.h>

#include <string>
#include <vector>

namespace CorvexPlugin {
namespace CSVConvert {

// Appends every non-blank line of the stream; false when the stream broke off (a line too long, a read
// error) — the lines read before stay.
Q_DECL_EXPORT bool CSVImport(mini::csv::ifstream &in, std::vector<std::string> &lines);
// Writes each line followed by CR LF; false when the stream is not open or a write failed.
Q_DECL_EXPORT bool CSVExport(mini::csv::ofstream &out, const std::vector<std::string> &lines);
Q_DECL_EXPORT bool IsOpen(mini::csv::ofstream &out);

// Splits at every character of `separators`; an empty rest is kept as an empty last piece.
void splitLine(std::vector<std::string> &pieces, const std::string &text, const std::string &separators);

} // namespace CSVConvert
} // namespace CorvexPlugin
