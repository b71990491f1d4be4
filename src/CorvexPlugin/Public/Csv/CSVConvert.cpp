/*
 * Moves text lines between the CSV streams and string vectors: import keeps each line unsplit,
 * while export splits it at commas and writes the pieces as values.
 */
#include "Public/Csv/CSVConvert.h"

#include <stdexcept>

namespace CorvexPlugin {
namespace CSVConvert {

bool CSVImport(mini::csv::ifstream &in, std::vector<std::string> &lines)
{
    in.delimitWith(',', "$$");
    in.unquoteStrings(false, '"', "&quot;");
    while (in.nextLine()) {
        try {
            lines.push_back(in.currentLine());
        } catch (const std::runtime_error &) {
            // this line is skipped
        }
    }
    // A normal end sets only eofbit; failbit without it comes from an overlong line or a path that
    // could not be opened.
    return !in.bad() && !(in.fail() && !in.eof());
}

bool CSVExport(mini::csv::ofstream &out, const std::vector<std::string> &lines)
{
    if (!out.is_open())
        return false;
    out.delimitWith(',', "$$");
    out.quoteStrings(false, '"', "&quot;");
    std::vector<std::string> pieces;
    for (const std::string &line : lines) {
        // Splitting first keeps the commas as delimiters; passed whole, the line would have them
        // replaced by $$.
        splitLine(pieces, line, ",");
        for (const std::string &piece : pieces)
            out.putValue(piece);
        out.putValue('\n');
    }
    out.flush();
    return out.good();
}

bool IsOpen(mini::csv::ofstream &out)
{
    return out.is_open();
}

// The text a,,b, gives a, an empty piece, b and another empty piece; an empty text gives one empty
// piece.
void splitLine(std::vector<std::string> &pieces, const std::string &text, const std::string &separators)
{
    pieces.clear();
    std::string::size_type start = 0;
    std::string::size_type found;
    while ((found = text.find_first_of(separators, start)) != std::string::npos) {
        pieces.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    pieces.push_back(text.substr(start));
}

} // namespace CSVConvert
} // namespace CorvexPlugin
