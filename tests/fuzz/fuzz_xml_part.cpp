// Workbook parts before the stream reader: a part the bounds let through never holds, as the reader reads it, a
// document type, or an element of more attributes or more namespaces declared on the open elements than the bounds
// allow.
#include "FuzzCheck.h"

#include "XmlPartBounds.h"

#include <QByteArray>
#include <QVector>
#include <QXmlStreamReader>

using Spreadsheet::XmlPartBounds;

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
    return 0;
}
