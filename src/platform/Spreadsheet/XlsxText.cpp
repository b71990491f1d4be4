#include "XlsxText.h"

namespace {

int hexDigit(QChar c)
{
    const ushort u = c.unicode();
    return u >= '0' && u <= '9' ? u - '0'
        : u >= 'a' && u <= 'f'  ? u - 'a' + 10
        : u >= 'A' && u <= 'F'  ? u - 'A' + 10
                                : -1;
}

// The UTF-16 unit an escape at `at` stands for, or -1 when none starts there.
int escapeAt(const QString &text, int at)
{
    if (at + 7 > text.size() || text.at(at) != QLatin1Char('_') || text.at(at + 1) != QLatin1Char('x')
        || text.at(at + 6) != QLatin1Char('_'))
        return -1;
    int unit = 0;
    for (int i = at + 2; i < at + 6; ++i) {
        const int digit = hexDigit(text.at(i));
        if (digit < 0)
            return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

// Whether XML 1.0 holds the unit at `at` in text as it is: not a control character but tab and LF (a CR would read
// as a line end), not U+FFFE or U+FFFF, not half of a surrogate pair.
bool heldByXml(const QString &text, int at)
{
    const QChar c = text.at(at);
    const ushort u = c.unicode();
    if (u < 0x20)
        return u == '\t' || u == '\n';
    if (c.isHighSurrogate())
        return at + 1 < text.size() && text.at(at + 1).isLowSurrogate();
    if (c.isLowSurrogate())
        return at > 0 && text.at(at - 1).isHighSurrogate();
    return u != 0xfffe && u != 0xffff;
}

} // namespace

QString XlsxText::decode(const QString &stored)
{
    if (!stored.contains(QLatin1String("_x")))
        return stored;
    QString text;
    text.reserve(stored.size());
    for (int at = 0; at < stored.size();) {
        const int unit = escapeAt(stored, at);
        if (unit < 0) {
            text += stored.at(at++);
            continue;
        }
        text += QChar(ushort(unit));
        at += 7;
    }
    return text;
}

QString XlsxText::encode(const QString &text)
{
    QString stored;
    stored.reserve(text.size());
    for (int at = 0; at < text.size(); ++at) {
        if (escapeAt(text, at) < 0 && heldByXml(text, at)) {
            stored += text.at(at);
            continue;
        }
        stored += QStringLiteral("_x") + QString::number(text.at(at).unicode(), 16).toUpper().rightJustified(4, '0')
            + QLatin1Char('_');
    }
    return stored;
}
