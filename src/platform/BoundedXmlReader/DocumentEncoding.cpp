#include "DocumentEncoding.h"

#include <QTextCodec>

#include <algorithm>
#include <memory>

namespace {

// Names longer than this are no encoding's: they are kept no further.
constexpr int kLongestName = 64;

// The characters a document begins with, taken one at a time, for the encoding name its declaration gives.
class NameFinder
{
public:
    // False once the name is known, or known to be none: no more characters are needed.
    bool take(QChar c)
    {
        static const char prefix[] = "<?xml";
        static const char keyword[] = "encoding";
        const ushort u = c.unicode();
        switch (m_state) {
        case State::Prefix:
            m_state = u == ushort(prefix[m_matched]) ? (++m_matched == 5 ? State::Space : State::Prefix) : State::Done;
            break;
        case State::Space:
            // A name that goes on ("<?xml-stylesheet") is another instruction's: the text has no declaration.
            m_state = isSpace(u) ? State::Keyword : State::Done;
            m_matched = 0;
            break;
        case State::Keyword:
            // The parser takes a value whole up to the quote mark of its own kind: a ">" or an "encoding" within it
            // is the value's.
            if (m_quote != 0) {
                m_quote = u == m_quote ? 0 : m_quote;
                m_matched = 0;
            } else if (u == '"' || u == '\'') {
                m_quote = u;
                m_matched = 0;
            } else if (u == '>') {
                m_state = State::Done;
            } else if (u == ushort(keyword[m_matched])) {
                m_state = ++m_matched == 8 ? State::Quote : State::Keyword;
            } else {
                m_matched = u == 'e' ? 1 : 0;
            }
            break;
        case State::Quote:
            if (u == '>')
                m_state = State::Done;
            else if (u == '"' || u == '\'')
                m_state = State::Name;
            break;
        case State::Name:
            if (u == '>' || u == '"' || u == '\'') {
                m_state = State::Done;
                m_found = true;
            } else if (m_name.size() <= kLongestName) {
                m_name += c;
            }
            break;
        case State::Done:
            break;
        }
        return m_state != State::Done;
    }

    // take() for each character from `c` to `end`, padding passed over at a glance.
    bool take(const QChar *c, const QChar *end)
    {
        for (; c != end; ++c) {
            if (m_state == State::Keyword && m_matched == 0) {
                // Nothing but an 'e' can start "encoding", nor a quote mark open or close a value, nor end the
                // declaration but '>'.
                c = std::find_if(c, end, [](QChar x) {
                    const ushort u = x.unicode();
                    return u == 'e' || u == '>' || u == '"' || u == '\'';
                });
                if (c == end)
                    return true;
            }
            if (!take(*c))
                return false;
        }
        return true;
    }

    // What stands between the quote mark and the quote mark or ">" after it; empty where neither came.
    QString name() const { return m_found ? m_name : QString(); }

private:
    enum class State { Prefix, Space, Keyword, Quote, Name, Done };

    // White space as XML counts it: what must follow "<?xml" in a declaration.
    static bool isSpace(ushort u) { return u == ' ' || u == '\t' || u == '\r' || u == '\n'; }

    State m_state = State::Prefix;
    int m_matched = 0;  // characters of "<?xml" or "encoding" matched so far
    ushort m_quote = 0; // the quote mark of the value the declaration is within, 0 outside one
    QString m_name;
    bool m_found = false;
};

// The encoding the declaration is read in, from the first bytes, as the parser's input tells it.
int firstMib(const QByteArray &bytes)
{
    if (bytes.size() >= 4) {
        const uchar b0 = uchar(bytes.at(0)), b1 = uchar(bytes.at(1)), b2 = uchar(bytes.at(2)), b3 = uchar(bytes.at(3));
        if ((b0 == 0 && b1 == 0 && b2 == 0xfe && b3 == 0xff) || (b0 == 0xff && b1 == 0xfe && b2 == 0 && b3 == 0))
            return 1017; // UTF-32 with a byte order mark
        if (b0 == 0x3c && b1 == 0 && b2 == 0 && b3 == 0)
            return 1019; // UTF-32LE
        if (b0 == 0 && b1 == 0 && b2 == 0 && b3 == 0x3c)
            return 1018; // UTF-32BE
    }
    if (bytes.size() >= 2) {
        const uchar b0 = uchar(bytes.at(0)), b1 = uchar(bytes.at(1));
        if ((b0 == 0xfe && b1 == 0xff) || (b0 == 0xff && b1 == 0xfe))
            return 1015; // UTF-16 with a byte order mark
        if (b0 == 0x3c && b1 == 0)
            return 1014; // UTF-16LE
        if (b0 == 0 && b1 == 0x3c)
            return 1013; // UTF-16BE
    }
    return 106; // UTF-8
}

} // namespace

DocumentEncoding DocumentEncoding::of(const QByteArray &bytes)
{
    DocumentEncoding encoding;
    encoding.m_codec = QTextCodec::codecForMib(firstMib(bytes));
    // Decoded as the parser's input decodes it up to the end of the declaration: its first block, where nearly every
    // declaration ends, then larger ones.
    const std::unique_ptr<QTextDecoder> decoder(encoding.m_codec->makeDecoder());
    NameFinder finder;
    bool more = true;
    for (int at = 0, block = 1024; more && at < bytes.size(); at += block, block = 64 * 1024) {
        const QString text = decoder->toUnicode(bytes.constData() + at, qMin(block, bytes.size() - at));
        more = finder.take(text.constBegin(), text.constEnd());
    }
    encoding.name(finder.name());
    return encoding;
}

DocumentEncoding DocumentEncoding::declaredIn(const QString &text)
{
    NameFinder finder;
    finder.take(text.constBegin(), text.constEnd());
    DocumentEncoding encoding;
    encoding.name(finder.name());
    return encoding;
}

void DocumentEncoding::name(const QString &name)
{
    if (name.isEmpty())
        return;
    QTextCodec *declared = name.size() <= kLongestName ? QTextCodec::codecForName(name.toLatin1()) : nullptr;
    if (declared)
        m_codec = declared;
    else
        m_unknownName = name.left(kLongestName);
}
