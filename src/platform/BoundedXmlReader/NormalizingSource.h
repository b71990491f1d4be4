#ifndef NORMALIZING_SOURCE_H
#define NORMALIZING_SOURCE_H

#include <QString>
#include <QXmlInputSource>

// The parser's input source is deprecated in Qt 5.15, as are the parser classes that read it.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED

// The characters the parser reads, as XML says a parser must see them and the DOM reader's own parser does not:
// every line end (CR LF, or a CR alone) as one LF; in an attribute value each literal tab or line end as a space
// (a reference to one stays the character it names); and a character reference beyond U+FFFF, in text or an
// attribute value, as the character it names (the parser would keep only its low 16 bits), however many leading
// zeros it has. A reference past U+10FFFF names no character, and one to a character outside XML's Char production
// (NUL and the other C0 controls but tab, line feed and carriage return, half of a surrogate pair, U+FFFE, U+FFFF) one
// XML does not allow: the parser is handed one without digits, which it refuses. Comments, instructions, text sections
// and the document type pass as they are, line ends aside. A raw U+FFFE or U+FFFF anywhere, and a raw character XML
// does not allow in the document type (which the DOM keeps as it stands), stop the text there: the parser is handed
// a '<' and then the end of the document, which it refuses wherever it stands.
//
// It reads from another source, a block of decoded data at a time: a source's own next() calls next() again at the end
// of each block of data, which in a subclass would take a character through the states twice, and hands out a raw
// U+FFFE or U+FFFF as the end of the document.
class NormalizingSource : public QXmlInputSource
{
public:
    // `raw` reads a device a block at a time when `fetches`, else holds the whole text.
    NormalizingSource(QXmlInputSource *raw, bool fetches)
        : m_raw(raw)
        , m_fetches(fetches)
    {
    }

    QChar next() override;
    void reset() override;

    // Whether the parser reads content (not markup, an attribute value or the document type): where it stands
    // after the last character handed out and at most one more.
    bool inContent() const { return m_state == State::Text || m_state == State::Open; }
    // How many character references were read in content so far: text read with one is data, not layout.
    int contentReferences() const { return m_contentReferences; }
    // The first reference read to no character XML allows: its code point (0x110000 for any past U+10FFFF); -1 for
    // none.
    int refusedReference() const { return m_refusedReference; }
    // The raw character XML does not allow that stopped the text; -1 for none.
    int refusedCharacter() const { return m_refusedCharacter; }

private:
    enum class State {
        Text,
        Open,
        Bang,
        Comment,
        TextSection,
        Instruction,
        Declaration,
        Subset,
        StartTag,
        Value,
        EndTag
    };
    enum class SubsetPart { Declarations, Quoted, Comment, Instruction };

    // The next character of the data with its line end made one LF; the end of each block passed over.
    QChar raw();
    QChar rawChar();
    // The raw source's next block of data; false at the end of the text.
    bool nextBlock();
    // The next character to go through the states: one read ahead first.
    QChar following();
    // The character in the current state, the state moved on; what stands in its place.
    QChar take(QChar c);
    void subset(QChar c);
    // After '&' in text or a value: a reference to a character beyond U+FFFF read on and handed out as its two
    // halves; anything else read on is queued to go through the states as it came.
    QChar reference();
    // A raw character of the document type: false, the text stopped, for one XML does not allow (half of a
    // surrogate pair among them).
    bool allowedInType(QChar c);
    // Stops the text at a raw character XML does not allow: what the parser is handed in its place.
    QChar stop(uint code);
    // Whether c ends the markup `end` (of at most four characters), c kept among the last ones.
    bool ends(QChar c, const char *end);
    void forget();

    QXmlInputSource *m_raw;
    const bool m_fetches;
    QString m_block; // the raw source's data being read
    const QChar *m_chars = nullptr;
    int m_size = 0;
    int m_at = 0;
    bool m_blockRead = false; // m_block holds the first block
    State m_state = State::Text;
    SubsetPart m_inSubset = SubsetPart::Declarations;
    QChar m_quote;
    ushort m_recent[4] = {}; // the last characters of markup whose end is looked for, the latest last
    // Digits of a reference handed to the parser as they came; one with more (leading zeros) is handed over as
    // "#x", its value's digits and ";".
    static constexpr int kMostDigits = 16;
    QChar m_low; // the second half of a character beyond U+FFFF, handed out next
    bool m_hasLow = false;
    QChar m_queued[kMostDigits + 3]; // characters read ahead ("#x", digits and the one after), still to go through the
                                     // states
    int m_queuedAt = 0;
    int m_queuedSize = 0;
    QChar m_back; // a character read after a CR, to be read again
    bool m_hasBack = false;
    int m_bang = 0; // characters read after "<!"
    int m_contentReferences = 0;
    int m_refusedReference = -1;
    int m_refusedCharacter = -1;
    bool m_stopped = false;
    QChar m_highInType; // the last character of the document type where that is the first half of a surrogate pair
    bool m_bangSection = false;
};

QT_WARNING_POP

#endif
