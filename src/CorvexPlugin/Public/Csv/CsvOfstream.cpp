/*
 * Writes delimited values to a file. putValue sets a delimiter before a value unless atLineStart
 * is true, and passes the text through escapeAndWrite to writeRaw, which expands line feeds.
 * Opening with a non-empty path restores the default settings, so delimitWith and quoteStrings
 * must be called after it.
 */
#include "Public/Csv/CsvOfstream.h"

namespace mini {
namespace csv {

void replaceAll(std::string &text, const std::string &what, const std::string &with)
{
    if (what.empty())
        return;
    std::string::size_type position = 0;
    while ((position = text.find(what, position)) != std::string::npos) {
        text.replace(position, what.size(), with);
        // Continues behind the inserted text, so a replacement that contains the searched text
        // cannot loop forever.
        position += with.size();
    }
}

ofstream::ofstream(const std::string &path)
{
    openPath(path);
}

void ofstream::openPath(const std::string &path)
{
    if (path.empty())
        return;
    reset();
    // Binary: line ends are written as CR LF by writeRaw.
    open(path, std::ios::out | std::ios::trunc | std::ios::binary);
}

void ofstream::reset()
{
    atLineStart = true;
    m_delimiter = ",";
    m_escape = "##";
    m_surroundQuotes = false;
    m_quote = '"';
    m_quoteEscape = "&quot;";
}

void ofstream::delimitWith(char delimiter, const std::string &escape)
{
    m_delimiter = std::string(1, delimiter);
    m_escape = escape;
}

void ofstream::quoteStrings(bool on, char quote, const std::string &quoteEscape)
{
    m_surroundQuotes = on;
    m_quote = quote;
    m_quoteEscape = quoteEscape;
}

void ofstream::putValue(const std::string &value)
{
    if (!atLineStart)
        writeRaw(m_delimiter);
    escapeAndWrite(value);
}

void ofstream::putValue(char value)
{
    // Only this overload ends a line; a string holding a line feed is written as a value and
    // leaves atLineStart false.
    if (value == '\n') {
        writeRaw("\n");
        atLineStart = true;
        return;
    }
    putValue(std::string(1, value));
}

void ofstream::escapeAndWrite(std::string value)
{
    // With the default settings the value a,b is written as a##b; an empty escape text leaves
    // delimiters unchanged.
    if (!m_escape.empty())
        replaceAll(value, m_delimiter, m_escape);
    if (m_surroundQuotes) {
        if (!m_quoteEscape.empty())
            replaceAll(value, std::string(1, m_quote), m_quoteEscape);
        writeRaw(std::string(1, m_quote) + value + std::string(1, m_quote));
    } else {
        writeRaw(value);
    }
    atLineStart = false;
}

void ofstream::writeRaw(const std::string &bytes)
{
    std::string out;
    out.reserve(bytes.size() + 2);
    // Each LF gets its own CR, so text already holding CR LF would come out as CR CR LF.
    for (char c : bytes) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    write(out.data(), std::streamsize(out.size()));
}

} // namespace csv
} // namespace mini
