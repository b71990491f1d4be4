#include "BoundedXmlReader.h"

#include "ContentModelWatch.h"
#include "DocumentEncoding.h"
#include "LimitedReader.h"
#include "ParserInput.h"

#include <memory>

// The DOM reader's own parser, handed in through the overload that takes one, is the check: the limits are enforced
// on the events the DOM builds from, so the check costs no parse of its own and reads exactly what the DOM reads.
// Only the prolog is read once more before, for the depth of its content models. That overload and the parser
// classes are deprecated in Qt 5.15, and the only way to reach the DOM's events.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

using Result = BoundedXmlReader::Result;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Bytes with the encoding they are read in.
struct Encoded
{
    const QByteArray &bytes;
    QTextCodec *codec;
    int size() const { return bytes.size(); }
};

std::unique_ptr<ParserInput> inputOf(const Encoded &text)
{
    return std::make_unique<ParserInput>(text.bytes, text.codec);
}

std::unique_ptr<ParserInput> inputOf(const QString &text)
{
    return std::make_unique<ParserInput>(text);
}

// What the parser's "error occurred while parsing reference" stands for when the input refused the reference.
QString noCharacterText(uint code)
{
    if (code > 0x10ffff)
        return QStringLiteral("a character reference past U+10FFFF, naming no character");
    return QStringLiteral("a character reference to %1, which XML does not allow")
        .arg(BoundedXmlReader::codePointName(code));
}

// Whether the prolog's content models stay within the depth limit, its characters taken as the parser takes them.
template <typename Text>
bool contentModelsWithin(const Text &text, int maxDepth)
{
    const std::unique_ptr<ParserInput> input = inputOf(text);
    ContentModelWatch watch(maxDepth);
    while (!watch.done()) {
        const ushort c = input->source()->next().unicode();
        if (c == QXmlInputSource::EndOfDocument)
            break;
        if (c != QXmlInputSource::EndOfData && !watch.take(c))
            return false;
    }
    return true;
}

// The DOM reader's parse through the limits, its error and the limit that stopped it.
struct Checked
{
    bool read = false;
    Result refusal = Result::Ok;
    QString message;
    int line = 0;
    int column = 0;
    int noCharacter = -1;      // the reference to no character XML allows that stopped the parse
    int refusedCharacter = -1; // the raw character XML does not allow that stopped it
};

template <typename Text>
Checked parseChecked(const Text &text, QDomDocument &parsed, const BoundedXmlReader::Limits &limits,
                     const std::vector<bool> *mixed, std::vector<bool> *mixedRead)
{
    Checked checked;
    const std::unique_ptr<ParserInput> input = inputOf(text);
    LimitedReader reader(limits, input->normalizing(), mixed);
    checked.read = parsed.setContent(input->source(), &reader, &checked.message, &checked.line, &checked.column);
    checked.refusal = reader.refusal();
    checked.noCharacter = input->normalizing()->refusedReference();
    checked.refusedCharacter = input->normalizing()->refusedCharacter();
    if (mixedRead && checked.read && reader.droppedSpaceInMixedContent())
        *mixedRead = reader.mixedElements();
    return checked;
}

template <typename Text>
Checked readChecked(const Text &text, QDomDocument &parsed, const BoundedXmlReader::Limits &limits)
{
    // Which elements hold text beside elements is known once each is read: a text that dropped white space inside
    // one is read again, that white space kept.
    std::vector<bool> mixed;
    const Checked checked = parseChecked(text, parsed, limits, nullptr, &mixed);
    if (mixed.empty())
        return checked;
    parsed = QDomDocument();
    return parseChecked(text, parsed, limits, &mixed, nullptr);
}

template <typename Text>
Result readText(const Text &text, QDomDocument &document, QString *error, const BoundedXmlReader::Limits &limits)
{
    if (text.size() > limits.maxBytes) {
        setError(error, QStringLiteral("larger than %1 bytes").arg(limits.maxBytes));
        return Result::TooLarge;
    }
    const auto tooDeep = [&] {
        setError(error, QStringLiteral("nested deeper than %1 levels").arg(limits.maxDepth));
        return Result::TooDeep;
    };
    if (!contentModelsWithin(text, limits.maxDepth))
        return tooDeep();
    QDomDocument parsed;
    const Checked checked = readChecked(text, parsed, limits);
    if (checked.refusal == Result::TooDeep)
        return tooDeep();
    if (checked.refusal == Result::Entities) {
        setError(error, QStringLiteral("declares entities"));
        return Result::Entities;
    }
    if (checked.refusal == Result::TooManyAttributes) {
        setError(error, QStringLiteral("holds an element with more than %1 attributes").arg(limits.maxAttributes));
        return Result::TooManyAttributes;
    }
    if (!checked.read || checked.refusedCharacter >= 0) {
        const QString what = checked.refusedCharacter >= 0
            ? QStringLiteral("%1, a character XML does not allow,")
                  .arg(BoundedXmlReader::codePointName(uint(checked.refusedCharacter)))
            : checked.noCharacter >= 0 ? noCharacterText(uint(checked.noCharacter))
                                       : checked.message;
        setError(error, QStringLiteral("%1 at line %2, column %3").arg(what).arg(checked.line).arg(checked.column));
        return Result::NotXml;
    }
    document = parsed;
    return Result::Ok;
}

} // namespace

QT_WARNING_POP

bool BoundedXmlReader::isXmlCharacter(uint code)
{
    return code == 0x9 || code == 0xa || code == 0xd || (code >= 0x20 && code <= 0xd7ff)
        || (code >= 0xe000 && code <= 0xfffd) || (code >= 0x10000 && code <= 0x10ffff);
}

int BoundedXmlReader::firstForbidden(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate() || !isXmlCharacter(c.unicode()))
            return c.unicode();
    }
    return -1;
}

QString BoundedXmlReader::codePointName(uint code)
{
    return QStringLiteral("U+") + QString::number(code, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

QString BoundedXmlReader::forbiddenReason(uint code)
{
    return QStringLiteral("holds %1, a character XML does not allow").arg(codePointName(code));
}

QString BoundedXmlReader::forbiddenReason(const QString &text)
{
    const int forbidden = firstForbidden(text);
    return forbidden < 0 ? QString() : forbiddenReason(uint(forbidden));
}

// The parser's own input decodes the bytes, a block at a time: no second copy of the text. It gives the parser the
// end of the document at the first empty block, and at either character that marks the end of its data.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
bool BoundedXmlReader::decodesTo(const QByteArray &bytes, const QString &text)
{
    ParserInput input(bytes, DocumentEncoding::of(bytes).codec());
    int at = 0;
    for (QString block = input.decoded()->data(); !block.isEmpty(); block = input.decoded()->data()) {
        if (block.contains(QChar(QXmlInputSource::EndOfData)) || block.contains(QChar(QXmlInputSource::EndOfDocument))
            || text.midRef(at, block.size()) != block)
            return false;
        at += block.size();
        input.decoded()->fetchData();
    }
    return at == text.size();
}
QT_WARNING_POP

QTextCodec *BoundedXmlReader::codecOf(const QByteArray &bytes, QString *unknownName)
{
    const DocumentEncoding encoding = DocumentEncoding::of(bytes);
    if (unknownName)
        *unknownName = encoding.unknownName();
    return encoding.codec();
}

QTextCodec *BoundedXmlReader::declaredCodec(const QString &text, QString *unknownName)
{
    const DocumentEncoding encoding = DocumentEncoding::declaredIn(text);
    if (unknownName)
        *unknownName = encoding.unknownName();
    return encoding.codec();
}

BoundedXmlReader::Result BoundedXmlReader::read(const QByteArray &bytes, QDomDocument &document, QString *error,
                                                const Limits &limits)
{
    return read(bytes, document, error, limits, nullptr, nullptr);
}

BoundedXmlReader::Result BoundedXmlReader::read(const QByteArray &bytes, QDomDocument &document, QString *error,
                                                const Limits &limits, QTextCodec **codec, QString *unknownName)
{
    // Bytes past the size limit are refused before anything reads them, their declaration included.
    const DocumentEncoding encoding = bytes.size() > limits.maxBytes ? DocumentEncoding::of(QByteArray())
                                                                     : DocumentEncoding::of(bytes);
    if (codec)
        *codec = encoding.codec();
    if (unknownName)
        *unknownName = encoding.unknownName();
    return readText(Encoded{bytes, encoding.codec()}, document, error, limits);
}

BoundedXmlReader::Result BoundedXmlReader::read(const QString &text, QDomDocument &document, QString *error,
                                                const Limits &limits)
{
    return readText(text, document, error, limits);
}

BoundedXmlReader::Result BoundedXmlReader::read(const QByteArray &bytes, QDomDocument &document, QString *error)
{
    return read(bytes, document, error, Limits());
}

BoundedXmlReader::Result BoundedXmlReader::read(const QString &text, QDomDocument &document, QString *error)
{
    return readText(text, document, error, Limits());
}
