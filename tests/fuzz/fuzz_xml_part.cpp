// Workbook parts before the stream reader: a part the bounds let through never holds, as the reader reads it, a
// document type, or an element of more attributes or more namespaces declared on the open elements than the bounds
// allow; and the reader reads it as the UTF-8 text the check saw (no declaration further on has it decode the rest
// in another encoding): it reads the same as a reader handed that text already decoded.
#include "FuzzCheck.h"

#include "XmlPartBounds.h"

#include <QByteArray>
#include <QTextCodec>
#include <QVector>
#include <QXmlStreamReader>

using Spreadsheet::XmlPartBounds;

namespace {

// What the reader reads, token by token, up to its end or its first error.
QStringList tokens(QXmlStreamReader &reader)
{
    QStringList read;
    while (!reader.atEnd() && !reader.hasError()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        QString item = QString::number(token) + QLatin1Char(' ') + reader.name() + QLatin1Char(' ') + reader.text();
        for (const QXmlStreamAttribute &attribute : reader.attributes())
            item += QLatin1Char(' ') + attribute.qualifiedName() + QLatin1Char('=') + attribute.value();
        read.append(item);
    }
    return read;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray part = XmlPartBounds::asUtf8(QByteArray(reinterpret_cast<const char *>(data), int(size)));
    if (XmlPartBounds::check(part) != XmlPartBounds::Verdict::Within)
        return 0;
    QXmlStreamReader reader(part);
    QVector<int> declared;
    int inScope = 0;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        FUZZ_CHECK(token != QXmlStreamReader::DTD);
        if (token == QXmlStreamReader::StartElement) {
            FUZZ_CHECK(reader.attributes().size() <= XmlPartBounds::MaxAttributes);
            declared.append(reader.namespaceDeclarations().size());
            inScope += declared.last();
            FUZZ_CHECK(inScope <= XmlPartBounds::MaxNamespaces);
        } else if (token == QXmlStreamReader::EndElement && !declared.isEmpty()) {
            inScope -= declared.takeLast();
        }
    }
    // A part the reader takes whole is UTF-8 text, read as such (one it refuses may hold bytes no UTF-8 holds).
    if (reader.hasError())
        return 0;
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForMib(106)->toUnicode(part.constData(), part.size(), &state);
    FUZZ_CHECK(state.invalidChars == 0);
    QXmlStreamReader bytes(part);
    QXmlStreamReader decoded(text);
    FUZZ_CHECK(tokens(bytes) == tokens(decoded));
    return 0;
}
