#include "BoundedXmlReader.h"

#include <QXmlStreamReader>

namespace {

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// One pass of the stream reader, which keeps its own stack and expands nothing before the document type is seen.
BoundedXmlReader::Result check(QXmlStreamReader &reader, qint64 size, const BoundedXmlReader::Limits &limits,
                               QString *error)
{
    using Result = BoundedXmlReader::Result;
    if (size > limits.maxBytes) {
        setError(error, QStringLiteral("larger than %1 bytes").arg(limits.maxBytes));
        return Result::TooLarge;
    }
    reader.setNamespaceProcessing(false);
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++depth > limits.maxDepth) {
                setError(error, QStringLiteral("nested deeper than %1 levels").arg(limits.maxDepth));
                return Result::TooDeep;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::DTD:
            // Real documents declare no entities; a declaration is only ever the means of amplification. The text
            // is searched too, as declarations can hide in parameter entities.
            if (!reader.entityDeclarations().isEmpty() || reader.text().contains(QLatin1String("<!ENTITY"))) {
                setError(error, QStringLiteral("declares entities"));
                return Result::Entities;
            }
            break;
        default:
            break;
        }
    }
    if (reader.hasError()) {
        setError(error,
                 QStringLiteral("%1 at line %2, column %3")
                     .arg(reader.errorString())
                     .arg(reader.lineNumber())
                     .arg(reader.columnNumber()));
        return Result::NotXml;
    }
    return Result::Ok;
}

template <typename Text>
BoundedXmlReader::Result readText(const Text &text, QDomDocument &document, QString *error,
                                  const BoundedXmlReader::Limits &limits)
{
    QXmlStreamReader reader(text);
    const BoundedXmlReader::Result result = check(reader, text.size(), limits, error);
    if (result != BoundedXmlReader::Result::Ok)
        return result;
    QString message;
    int line = 0;
    int column = 0;
    QDomDocument parsed;
    if (!parsed.setContent(text, &message, &line, &column)) {
        setError(error, QStringLiteral("%1 at line %2, column %3").arg(message).arg(line).arg(column));
        return BoundedXmlReader::Result::NotXml;
    }
    document = parsed;
    return BoundedXmlReader::Result::Ok;
}

} // namespace

BoundedXmlReader::Result BoundedXmlReader::read(const QByteArray &bytes, QDomDocument &document, QString *error,
                                                const Limits &limits)
{
    return readText(bytes, document, error, limits);
}

BoundedXmlReader::Result BoundedXmlReader::read(const QString &text, QDomDocument &document, QString *error,
                                                const Limits &limits)
{
    return readText(text, document, error, limits);
}

BoundedXmlReader::Result BoundedXmlReader::read(const QByteArray &bytes, QDomDocument &document, QString *error)
{
    return readText(bytes, document, error, Limits());
}

BoundedXmlReader::Result BoundedXmlReader::read(const QString &text, QDomDocument &document, QString *error)
{
    return readText(text, document, error, Limits());
}
