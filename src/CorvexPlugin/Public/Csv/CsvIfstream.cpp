/*
 * Reads a file one non-blank line at a time. openPath resets the counters and looks for a
 * byte-order mark; nextLine then fetches lines through readLine, strips the mark from the first
 * and keeps the text for currentLine. The delimiter and quote settings are only stored, and lines
 * come back unsplit.
 */
#include "Public/Csv/CsvIfstream.h"

namespace mini {
namespace csv {

ifstream::ifstream(const std::string &path)
{
    openPath(path);
}

void ifstream::openPath(const std::string &path)
{
    open(path, std::ios::in | std::ios::binary);
    m_firstLineRead = false;
    m_lineCount = 0;
    char head[3] = {0, 0, 0};
    m_hasBom = is_open() && read(head, 3) && head[0] == '\xEF' && head[1] == '\xBB' && head[2] == '\xBF';
    // A file shorter than three bytes leaves eofbit and failbit set, which would make the
    // following seekg fail.
    clear();
    seekg(0);
}

void ifstream::delimitWith(char delimiter, const std::string &unescape)
{
    m_delimiter = std::string(1, delimiter);
    m_unescape = unescape;
}

void ifstream::unquoteStrings(bool on, char quote, const std::string &quoteUnescape)
{
    m_trimQuote = on;
    m_quote = quote;
    m_quoteText = std::string(1, quote);
    m_quoteUnescape = quoteUnescape;
}

bool ifstream::readLine(std::string &line)
{
    line.clear();
    std::streambuf *buffer = rdbuf();
    if (!good() || !buffer)
        return false;
    bool readAny = false;
    for (;;) {
        const int c = buffer->sbumpc();
        if (c == std::char_traits<char>::eof()) {
            setstate(std::ios::eofbit);
            // A last line without LF still counts: a LF b gives a, then b, then false.
            return readAny;
        }
        readAny = true;
        // Only LF ends a line, so a CR before it stays in the text and a line holding just CR is
        // not blank.
        if (c == '\n')
            return true;
        if (line.size() >= MaxLineLength) {
            setstate(std::ios::failbit);
            line.clear();
            return false;
        }
        line += char(c);
    }
}

bool ifstream::nextLine()
{
    m_line.clear();
    std::string line;
    while (readLine(line)) {
        m_position = 0;
        if (!m_firstLineRead) {
            m_firstLineRead = true;
            if (m_hasBom && line.size() >= 3)
                line.erase(0, 3);
        }
        if (!line.empty()) {
            m_line = line;
            ++m_lineCount;
            m_tokenCount = 0;
            return true;
        }
        if (m_stopAtBlankLine)
            return false;
    }
    return false;
}

} // namespace csv
} // namespace mini
