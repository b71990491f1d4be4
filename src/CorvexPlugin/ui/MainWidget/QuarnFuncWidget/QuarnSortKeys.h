#pragma once

#include <QString>
#include <QVector>

#include <map>
#include <vector>

namespace CorvexPlugin {

// A number beside each row of a table that orders the rows as one text of each orders them (QString's own order:
// UTF-16 code units, case sensitive), so that a sort compares numbers kept side by side instead of texts spread over
// the heap. Equal texts share their number; a row without a text has the largest, after all others. The numbers
// leave room between them for texts yet to come; when a new text finds none where it belongs, every text is
// numbered again.
class QuarnSortKeys
{
public:
    static constexpr quint64 kNoText = ~quint64(0);

    // Numbers these rows anew, in this order (a null pointer: a row without a text).
    void assign(const std::vector<const QString *> &texts);
    void clear();
    // A new last row.
    void append(const QString *text);
    // The row's text is now this one.
    void replace(int row, const QString *text);
    // Rows first to last go.
    void erase(int first, int last);
    // These rows (ascending, distinct) go; the others keep their order.
    void erase(const QVector<int> &rows);

    int size() const { return static_cast<int>(m_keys.size()); }
    // Distinct texts numbered: those of the rows there are, no more.
    int textCount() const { return static_cast<int>(m_texts.size()); }
    quint64 key(int row) const { return m_keys[static_cast<size_t>(row)]; }

private:
    struct Text
    {
        quint64 key;
        int uses;
    };
    using Texts = std::map<QString, Text>;

    // The text's entry, counted once more (m_texts.end() for none).
    Texts::iterator take(const QString *text);
    void release(Texts::iterator text);
    quint64 keyOf(Texts::iterator text) const { return text == m_texts.end() ? kNoText : text->second.key; }
    // Evenly spread numbers for the texts in their order, and the rows' numbers after them.
    void renumber();

    Texts m_texts;
    // By row: the number alone, side by side, for the sort; apart from it, the text it stands for.
    std::vector<quint64> m_keys;
    std::vector<Texts::iterator> m_textOf;
};

} // namespace CorvexPlugin
