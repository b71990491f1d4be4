#pragma once

#include <fstream>
#include <string>

namespace mini {
namespace csv {

// Reads a text file line by line (lines end at LF). A UTF-8 byte-order mark at the start is dropped.
class ifstream : public std::ifstream
{
public:
    // Longer lines stop the reading: the stream fails.
    static constexpr std::size_t MaxLineLength = 1024 * 1024;

    ifstream() = default;
    explicit ifstream(const std::string &path);

    void openPath(const std::string &path);
    void delimitWith(char delimiter, const std::string &unescape);
    void unquoteStrings(bool on, char quote, const std::string &quoteUnescape);
    void stopAtBlankLine(bool on) { m_stopAtBlankLine = on; }

    bool nextLine();
    const std::string &currentLine() const { return m_line; }
    int lineCount() const { return m_lineCount; }

private:
    bool readLine(std::string &line);

    std::string m_line;
    int m_position = 0;
    std::string m_delimiter = ",";
    std::string m_unescape = "##";
    bool m_trimQuote = false;
    char m_quote = '"';
    std::string m_quoteText = "\"";
    bool m_stopAtBlankLine = false;
    std::string m_quoteUnescape = "&quot;";
    bool m_hasBom = false;
    bool m_firstLineRead = false;
    int m_lineCount = 0;
    int m_tokenCount = 0;
};

} // namespace csv
} // namespace mini
