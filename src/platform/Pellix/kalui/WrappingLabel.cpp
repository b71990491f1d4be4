/*
 * Wraps and paints plain text itself, so that words too long for a line can break between
 * characters, and leaves rich text to QLabel. linesFor() splits the text at newlines and wraps
 * each paragraph with paragraphLines(); both heightForWidth() and paintEvent() use its result, so
 * the height asked for matches the lines drawn. The last layout is cached until the text, font or
 * width changes.
 */
#include "WrappingLabel.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QtMath>

namespace kalui {

namespace {

// As a word-wrapped QLabel: a line of about this many characters at the most before the text takes another one.
constexpr int kPreferredCharacters = 80;

// How many characters of text from start fit in width: whole characters, one at least.
int fittingCharacters(const QString &text, int start, int width, const QFontMetricsF &metrics)
{
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(start);
    // The first character is taken without measuring, so the caller moves forward even when the
    // width is too small for it.
    int end = characters.toNextBoundary();
    for (int next = characters.toNextBoundary(); next > 0; next = characters.toNextBoundary()) {
        if (metrics.horizontalAdvance(text.mid(start, next - start)) > width)
            break;
        end = next;
    }
    return end - start;
}

// One paragraph in lines no wider than width.
QStringList paragraphLines(const QString &paragraph, int width, const QFontMetricsF &metrics)
{
    // A blank line in the text still takes up a line.
    if (paragraph.isEmpty())
        return {QString()};
    QStringList lines;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, paragraph);
    int start = 0;
    // Each pass takes the last break that still fits. For "ab cd ef" with room for "ab cd", the
    // breaks at 3 and 6 fit and the one at 8 does not, so the line is "ab cd" and the next starts
    // at 6.
    do {
        int end = start;
        breaks.setPosition(start);
        for (int next = breaks.toNextBoundary(); next > 0; next = breaks.toNextBoundary()) {
            // A hyphen within a word (a serial, a file name) holds the word together.
            if (next < paragraph.size() && paragraph.at(next - 1) == QLatin1Char('-') && !paragraph.at(next).isSpace())
                continue;
            // Trimmed as it will be shown, so a space at the break does not count against the
            // width.
            if (metrics.horizontalAdvance(paragraph.mid(start, next - start).trimmed()) > width)
                break;
            end = next;
        }
        // Not even the first piece fits, so it is split between characters.
        if (end == start)
            end = start + fittingCharacters(paragraph, start, width, metrics);
        lines << paragraph.mid(start, end - start).trimmed();
        start = end;
    } while (start < paragraph.size());
    return lines;
}

} // namespace

WrappingLabel::WrappingLabel(QWidget *parent)
    : QLabel(parent)
{
    // Rich text goes through QLabel, which wraps only with this set.
    setWordWrap(true);
}

// Automatic format is settled by Qt's own guess at whether the text looks like markup.
bool WrappingLabel::isPlain() const
{
    return textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
}

QStringList WrappingLabel::linesFor(int width) const
{
    // Margins can use up the whole width; the lower limit keeps the measure positive.
    width = qMax(width, 1);
    if (width != m_laidOutWidth || text() != m_laidOutText || font() != m_laidOutFont) {
        const QFontMetricsF metrics(font());
        m_lines.clear();
        for (const QString &paragraph : text().split(QLatin1Char('\n')))
            m_lines << paragraphLines(paragraph, width, metrics);
        m_laidOutText = text();
        m_laidOutFont = font();
        m_laidOutWidth = width;
    }
    return m_lines;
}

QRect WrappingLabel::textRoom() const
{
    return contentsRect().adjusted(margin(), margin(), -margin(), -margin());
}

// Adds up the same margins that textRoom() takes off; the two must agree, or heights would be
// computed for another width than the one painted.
int WrappingLabel::extraWidth() const
{
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right() + 2 * margin();
}

int WrappingLabel::extraHeight() const
{
    const QMargins margins = contentsMargins();
    return margins.top() + margins.bottom() + 2 * margin();
}

bool WrappingLabel::hasHeightForWidth() const
{
    return isPlain() || QLabel::hasHeightForWidth();
}

int WrappingLabel::heightForWidth(int width) const
{
    if (!isPlain())
        return QLabel::heightForWidth(width);
    const QFontMetrics metrics(font());
    // No leading follows the last line: 3 lines with a spacing of 16 and a leading of 1 take 47,
    // plus the margins.
    return int(linesFor(width - extraWidth()).size()) * metrics.lineSpacing() - metrics.leading() + extraHeight();
}

QSize WrappingLabel::sizeHint() const
{
    if (!isPlain())
        return QLabel::sizeHint();
    const QFontMetrics metrics(font());
    int natural = 0;
    for (const QString &paragraph : text().split(QLatin1Char('\n')))
        natural = qMax(natural, metrics.horizontalAdvance(paragraph));
    // With an average character of 7 the limit is 560: a longest paragraph of 900 gives 560 and
    // wraps, one of 300 stays at 300.
    const int width = qMin(natural, metrics.averageCharWidth() * kPreferredCharacters) + extraWidth();
    return QSize(width, heightForWidth(width));
}

QSize WrappingLabel::minimumSizeHint() const
{
    if (!isPlain())
        return QLabel::minimumSizeHint();
    // Any word breaks where it must: one character is all the width the label needs, and a line its height (the
    // layout asks for the height at the width it gives, as for any word-wrapped label).
    const QFontMetrics metrics(font());
    return QSize(metrics.maxWidth() + extraWidth(), metrics.height() + extraHeight());
}

void WrappingLabel::paintEvent(QPaintEvent *event)
{
    if (!isPlain()) {
        QLabel::paintEvent(event);
        return;
    }
    const QRect room = textRoom();
    const QStringList lines = linesFor(room.width());
    const QFontMetrics metrics(font());
    const int height = int(lines.size()) * metrics.lineSpacing() - metrics.leading();
    // The block of lines is placed as a whole; without a centre or bottom flag it starts at the
    // top.
    int top = room.top();
    if (alignment() & Qt::AlignVCenter)
        top += (room.height() - height) / 2;
    else if (alignment() & Qt::AlignBottom)
        top += room.height() - height;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    for (const QString &line : lines) {
        int left = room.left();
        const int width = metrics.horizontalAdvance(line);
        // QRect::right() is the last pixel inside, hence the 1: a room from 10 to 109 puts a line
        // of 40 at 70.
        if (alignment() & Qt::AlignRight)
            left = room.right() + 1 - width;
        else if (alignment() & Qt::AlignHCenter)
            left += (room.width() - width) / 2;
        // drawText() takes the baseline, which lies one ascent below the line's top.
        painter.drawText(QPoint(left, top + metrics.ascent()), line);
        top += metrics.lineSpacing();
    }
}

} // namespace kalui
