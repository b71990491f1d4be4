#pragma once

#include <fstream>
#include <string>

namespace mini {
namespace csv {

// Replaces every `what` in `text` by `with`, searching on after each inserted text.
void replaceAll(std::string &text, const std::string &what, const std::string &with);

// A CSV writer over a file stream. Line ends come out as CR LF.
class ofstream : public std::ofstream
{
public:
    ofstream() = default;
    explicit ofstream(const std::string &path);

    void openPath(const std::string &path);
    void reset();
    void delimitWith(char delimiter, const std::string &escape);
    void quoteStrings(bool on, char quote, const std::string &quoteEscape);

    void putValue(const std::string &value);
    void putValue(char value);

    bool atLineStart = true;

private:
    void escapeAndWrite(std::string value);
    void writeRaw(const std::string &bytes);

    std::string m_delimiter = ",";
    std::string m_escape = "##";
    bool m_surroundQuotes = false;
    char m_quote = '"';
    std::string m_quoteEscape = "&quot;";
};

} // namespace csv
} // namespace mini
