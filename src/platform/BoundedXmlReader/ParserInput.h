#ifndef PARSER_INPUT_H
#define PARSER_INPUT_H

#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <QXmlInputSource>

#include <memory>

class NormalizingSource;
class QTextCodec;

// The parser's input source is deprecated in Qt 5.15, as are the parser classes that read it.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// The parser's input as the DOM reader's own overloads make it, read as XML says a parser must read it (see
// NormalizingSource); bytes decoded in the encoding `codec` (see DocumentEncoding).
class ParserInput
{
public:
    ParserInput(const QByteArray &bytes, QTextCodec *codec);
    explicit ParserInput(const QString &text);
    ~ParserInput();

    // What the parser reads.
    QXmlInputSource *source();
    const NormalizingSource *normalizing() const { return m_source.get(); }
    // The characters as decoded, before they are read as XML says.
    QXmlInputSource *decoded() { return m_decoded.get(); }

private:
    QBuffer m_buffer;
    std::unique_ptr<QXmlInputSource> m_decoded;
    std::unique_ptr<NormalizingSource> m_source;
};

QT_WARNING_POP

#endif
