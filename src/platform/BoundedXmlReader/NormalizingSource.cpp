/*
 * Feeds the XML parser a document's characters one at a time, with line ends, white space in
 * attribute values and some numeric character references rewritten on the way. next() takes a
 * character from the queue reference() leaves, or else from raw(), which reads the blocks of m_raw
 * through rawChar(). take() then moves a state machine that tells text, tags, attribute values,
 * comments and the document type apart, since a quote mark, a line end or an "&" counts
 * differently in each. A character that may not stand where it does ends the input through stop(),
 * which records its code.
 */
#include "NormalizingSource.h"

#include "BoundedXmlReader.h"

#include <algorithm>
#include <iterator>

QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

namespace {

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

} // namespace

QChar NormalizingSource::next()
{
    if (m_stopped)
        return QChar(EndOfDocument);
    // The second half of a pair reference() made goes out before anything else is read. It passes
    // no state, since none looks for a surrogate there.
    if (m_hasLow) {
        m_hasLow = false;
        return m_low;
    }
    const QChar c = following();
    return c.unicode() == EndOfDocument ? c : take(c);
}

// m_blockRead and m_block stay as they are: a block already taken is read again from its start,
// without another fetch.
void NormalizingSource::reset()
{
    m_raw->reset();
    m_state = State::Text;
    m_quote = QChar();
    m_inSubset = SubsetPart::Declarations;
    forget();
    m_bang = 0;
    m_bangSection = false;
    m_hasLow = false;
    m_queuedAt = m_queuedSize = 0;
    m_hasBack = false;
    m_contentReferences = 0;
    m_refusedReference = -1;
    m_refusedCharacter = -1;
    m_stopped = false;
    m_highInType = QChar();
    m_at = 0;
}

QChar NormalizingSource::rawChar()
{
    if (m_hasBack) {
        m_hasBack = false;
        return m_back;
    }
    if (m_at >= m_size && !nextBlock())
        return QChar(EndOfDocument);
    const QChar c = m_chars[m_at++];
    // Not the markers of the end of a block or of the document, which the parser would take them for.
    if (c.unicode() >= EndOfData)
        return stop(c.unicode());
    return c;
}

// Outside incremental parsing the parser passes over the end of each block of data.
Q_NEVER_INLINE bool NormalizingSource::nextBlock()
{
    // Without m_fetches the first block is the whole input, so its end is the end of the document.
    if (m_blockRead && !m_fetches)
        return false;
    if (m_blockRead)
        m_raw->fetchData();
    m_blockRead = true;
    // m_chars points into m_block, so the block must be held here for as long as characters are
    // read from it.
    m_block = m_raw->data();
    m_chars = m_block.constData();
    m_size = m_block.size();
    m_at = 0;
    // An empty block, too, ends the document.
    return m_size > 0;
}

// Ends the input at a refused character: this "<" goes out in its place, and next() gives only the
// end after it. The "<" makes sure the parser fails: if the character came after the root
// element's end tag, a bare end would leave a document that looks whole.
Q_NEVER_INLINE QChar NormalizingSource::stop(uint code)
{
    // The first refusal is the one kept; -1 stands for none, as 0 is a code that can be refused.
    if (m_refusedCharacter < 0)
        m_refusedCharacter = int(code);
    m_stopped = true;
    m_hasBack = false;
    m_hasLow = false;
    m_queuedAt = m_queuedSize = 0;
    return QLatin1Char('<');
}

// Checks a character of the document type, surrogates by pairs. A high half is let through and
// remembered, and is refused only when the next character turns out not to be a low half; a low
// half with no high one before it is refused at once.
Q_NEVER_INLINE bool NormalizingSource::allowedInType(QChar c)
{
    const QChar high = m_highInType;
    m_highInType = c.isHighSurrogate() ? c : QChar();
    if (!high.isNull() && !c.isLowSurrogate()) {
        stop(high.unicode());
        return false;
    }
    if ((c.isLowSurrogate() && high.isNull()) || (!c.isSurrogate() && !BoundedXmlReader::isXmlCharacter(c.unicode()))) {
        stop(c.unicode());
        return false;
    }
    return true;
}

QChar NormalizingSource::raw()
{
    const QChar c = rawChar();
    if (c != QLatin1Char('\r'))
        return c;
    const QChar after = rawChar();
    // The "<" of stop() must go out now in place of the line end, as next() reads nothing more
    // once stopped.
    if (m_stopped)
        return after;
    // Put back as it was read, so that a second CR is still paired with what follows it: CR CR LF
    // gives two line ends, CR LF one.
    if (after != QLatin1Char('\n') && after.unicode() != EndOfDocument) {
        m_back = after;
        m_hasBack = true;
    }
    return QLatin1Char('\n');
}

QChar NormalizingSource::following()
{
    return m_queuedAt < m_queuedSize ? m_queued[m_queuedAt++] : raw();
}

QChar NormalizingSource::reference()
{
    // "&#x1F6AA;" or "&#128682;": read as far as such a reference goes; what was read goes on through the states.
    // A queue is taken whole before a reference is read (its last character is the only one that may be '&').
    m_queuedAt = m_queuedSize = 0;
    QChar c = raw();
    const auto queue = [this](QChar read) {
        if (read.unicode() != EndOfDocument)
            m_queued[m_queuedSize++] = read;
    };
    if (c != QLatin1Char('#')) {
        queue(c);
        return QLatin1Char('&');
    }
    // Counted in text alone and before the reference is known to be well formed; a named one such
    // as "&lt;" is not counted. LimitedReader sees the count change and takes the text for data
    // even when it is all white space.
    if (m_state == State::Text)
        ++m_contentReferences;
    queue(c);
    c = raw();
    const bool hex = c == QLatin1Char('x');
    if (hex) {
        queue(c);
        c = raw();
    }
    uint value = 0;
    int digits = 0;
    for (;; c = raw()) {
        const ushort u = c.unicode();
        const int digit = u >= '0' && u <= '9' ? u - '0'
            : hex && u >= 'a' && u <= 'f'      ? u - 'a' + 10
            : hex && u >= 'A' && u <= 'F'      ? u - 'A' + 10
                                               : -1;
        if (digit < 0)
            break;
        value = qMin(value * (hex ? 16u : 10u) + uint(digit), 0x110000u); // past any character, never overflowing
        // Digits past the limit still count towards the value but are not queued, so a long run of
        // leading zeros cannot overrun m_queued.
        if (digits++ < kMostDigits)
            queue(c);
    }
    // Without its ';' or its digits no reference: the parser refuses it as it came.
    if (c == QLatin1Char(';') && digits > 0) {
        if (!BoundedXmlReader::isXmlCharacter(value)) {
            // No character XML allows: "&#;", which the parser refuses.
            if (m_refusedReference < 0)
                m_refusedReference = int(value);
            m_queuedSize = 0;
            queue(QLatin1Char('#'));
        } else if (value > 0xffff) {
            // The pair itself replaces the reference, its ";" included: "&#x1F6AA;" goes on as
            // 0xD83D, returned here, and 0xDEAA, which next() gives after it.
            m_queuedSize = 0;
            m_low = QChar(QChar::lowSurrogate(value));
            m_hasLow = true;
            return QChar(QChar::highSurrogate(value));
        } else if (digits > kMostDigits) {
            // The queue lacks the digits past the limit, so the reference is written anew from its
            // value: 65 behind a long run of zeros goes on as "&#x41;", its ";" queued below.
            m_queuedSize = 0;
            for (const QChar shorter : QStringLiteral("#x") + QString::number(value, 16))
                queue(shorter);
        }
    }
    queue(c);
    return QLatin1Char('&');
}

// Slides the character into a window of the last four and compares the window's tail with `end`,
// which can thus be four characters at most. It has to see each character of a construct, or marks
// that are not adjacent would seem so.
bool NormalizingSource::ends(QChar c, const char *end)
{
    m_recent[0] = m_recent[1];
    m_recent[1] = m_recent[2];
    m_recent[2] = m_recent[3];
    m_recent[3] = c.unicode();
    const int length = int(qstrlen(end));
    for (int i = 0; i < length; ++i) {
        if (m_recent[4 - length + i] != ushort(uchar(end[i])))
            return false;
    }
    return true;
}

// Called where a construct opens, so that its opening marks cannot serve as part of its end: the
// dashes of "<!-->" do not close the comment.
void NormalizingSource::forget()
{
    std::fill(std::begin(m_recent), std::end(m_recent), ushort(0));
}

QChar NormalizingSource::take(QChar c)
{
    switch (m_state) {
    case State::Text:
        if (c == QLatin1Char('<'))
            m_state = State::Open;
        else if (c == QLatin1Char('&'))
            return reference();
        return c;
    case State::Open:
        forget();
        m_bang = 0;
        m_bangSection = false;
        m_state = c == QLatin1Char('!') ? State::Bang
            : c == QLatin1Char('?')     ? State::Instruction
            : c == QLatin1Char('/')     ? State::EndTag
                                        : State::StartTag;
        // The character is taken again as part of the tag, since it may already be the ">" that
        // ends it.
        if (m_state == State::StartTag)
            return take(c);
        return c;
    case State::Bang: {
        // After "<!": "--" opens a comment, "[CDATA[" a text section, anything else a declaration.
        static const char *const comment = "--";
        static const char *const section = "[CDATA[";
        // m_bangSection keeps the two openings apart: without it the "-" in "<![-" would match the
        // second dash of "--".
        const bool inComment = m_bang < 2 && c == QLatin1Char(comment[m_bang]) && m_bangSection == 0;
        const bool inSection = m_bang < 7 && c == QLatin1Char(section[m_bang]) && (m_bang == 0 || m_bangSection);
        ++m_bang;
        if (inComment && m_bang == 2) {
            m_state = State::Comment;
            forget();
        } else if (inSection && m_bang == 7) {
            m_state = State::TextSection;
            forget();
        } else if (inSection) {
            m_bangSection = true;
        } else if (!inComment) {
            m_state = State::Declaration;
            m_quote = QChar();
            forget();
            // This character did not fit either opening and may itself be a quote mark, "[" or
            // ">", so the declaration has to see it.
            return take(c);
        }
        return c;
    }
    case State::Comment:
        if (ends(c, "-->"))
            m_state = State::Text;
        return c;
    case State::TextSection:
        if (ends(c, "]]>"))
            m_state = State::Text;
        return c;
    case State::Instruction:
        if (ends(c, "?>"))
            m_state = State::Text;
        return c;
    case State::Declaration:
        if (!allowedInType(c))
            return QLatin1Char('<');
        // Within a literal only its own quote mark counts: a "[" or ">" there neither opens the
        // subset nor ends the declaration.
        if (!m_quote.isNull()) {
            if (c == m_quote)
                m_quote = QChar();
        } else if (isQuote(c)) {
            m_quote = c;
        } else if (c == QLatin1Char('[')) {
            m_state = State::Subset;
            m_inSubset = SubsetPart::Declarations;
            forget();
        } else if (c == QLatin1Char('>')) {
            m_state = State::Text;
        }
        return c;
    case State::Subset:
        if (!allowedInType(c))
            return QLatin1Char('<');
        subset(c);
        return c;
    case State::StartTag:
        if (isQuote(c)) {
            m_quote = c;
            m_state = State::Value;
        } else if (c == QLatin1Char('>')) {
            m_state = State::Text;
        }
        return c;
    case State::Value:
        // Only a literal tab or line end becomes a space. "&#10;" goes through as a reference, so
        // the parser still puts a line end in the value.
        if (c == m_quote)
            m_state = State::StartTag;
        else if (c == QLatin1Char('\t') || c == QLatin1Char('\n'))
            return QLatin1Char(' ');
        else if (c == QLatin1Char('&'))
            return reference();
        return c;
    case State::EndTag:
        if (c == QLatin1Char('>'))
            m_state = State::Text;
        return c;
    }
    return c;
}

// The internal subset: declarations with their quoted literals, comments and instructions, up to its ']'.
void NormalizingSource::subset(QChar c)
{
    switch (m_inSubset) {
    case SubsetPart::Quoted:
        if (c == m_quote)
            m_inSubset = SubsetPart::Declarations;
        return;
    case SubsetPart::Comment:
        if (ends(c, "-->"))
            m_inSubset = SubsetPart::Declarations;
        return;
    case SubsetPart::Instruction:
        if (ends(c, "?>"))
            m_inSubset = SubsetPart::Declarations;
        return;
    case SubsetPart::Declarations:
        // This test comes first because ends() also moves the window that the next one reads for
        // "<?".
        if (ends(c, "<!--")) {
            m_inSubset = SubsetPart::Comment;
            forget();
        } else if (m_recent[2] == '<' && m_recent[3] == '?') {
            m_inSubset = SubsetPart::Instruction;
            forget();
        } else if (isQuote(c)) {
            m_quote = c;
            m_inSubset = SubsetPart::Quoted;
        } else if (c == QLatin1Char(']')) {
            // The "]" ends only the subset; the declaration around it goes on to its ">".
            m_state = State::Declaration;
            m_quote = QChar();
        }
        return;
    }
}

QT_WARNING_POP
