/*
 * Keeps an integer for each row that sorts as the row's text does. Equal texts share one counted
 * entry in an ordered table, and the row keeps an iterator to it beside a copy of its number. New
 * texts are numbered between their neighbours, so other rows' numbers usually stay as they are;
 * only when no number is free between two neighbours is the whole table spaced out again.
 */
#include "ui/MainWidget/QuarnFuncWidget/QuarnSortKeys.h"

#include <algorithm>
#include <iterator>

namespace CorvexPlugin {

namespace {

// Numbers run from 1 to kLimit, far below kNoText.
constexpr quint64 kLimit = quint64(1) << 62;
// How far past the last (or before the first) number a new text goes: texts that come in their order, as serials
// often do, take a step each instead of halving what is left.
constexpr quint64 kStep = quint64(1) << 32;

} // namespace

void QuarnSortKeys::assign(const std::vector<const QString *> &texts)
{
    clear();
    // The end iterator marks a row without a text.
    m_textOf.assign(texts.size(), m_texts.end());
    // Sorted once, so that each text joins the table at its end, without a search.
    std::vector<size_t> order;
    order.reserve(texts.size());
    for (size_t row = 0; row < texts.size(); ++row) {
        if (texts[row])
            order.push_back(row);
    }
    std::sort(order.begin(), order.end(), [&texts](size_t a, size_t b) { return *texts[a] < *texts[b]; });
    Texts::iterator last = m_texts.end();
    for (size_t row : order) {
        // Equal texts are adjacent after the sort, so comparing with the last entry is enough to
        // share it.
        if (last == m_texts.end() || last->first < *texts[row])
            last = m_texts.emplace_hint(m_texts.end(), *texts[row], Text{0, 0});
        ++last->second.uses;
        m_textOf[row] = last;
    }
    // Sized first, because renumber() fills as many keys as there are.
    m_keys.resize(texts.size());
    renumber();
}

void QuarnSortKeys::clear()
{
    m_keys.clear();
    m_textOf.clear();
    m_texts.clear();
}

void QuarnSortKeys::append(const QString *text)
{
    const Texts::iterator entry = take(text);
    m_textOf.push_back(entry);
    m_keys.push_back(keyOf(entry));
}

void QuarnSortKeys::replace(int row, const QString *text)
{
    const size_t at = static_cast<size_t>(row);
    const bool had = m_textOf[at] != m_texts.end();
    if (text ? had && m_textOf[at]->first == *text : !had)
        return;
    // Taken before the old entry is released: take() may renumber, which reads this row's iterator
    // too.
    const Texts::iterator entry = take(text);
    release(m_textOf[at]);
    m_textOf[at] = entry;
    m_keys[at] = keyOf(entry);
}

// Both ends are included: 2 and 4 drop three rows.
void QuarnSortKeys::erase(int first, int last)
{
    const auto begin = m_textOf.begin() + first;
    const auto end = m_textOf.begin() + last + 1;
    std::for_each(begin, end, [this](Texts::iterator text) { release(text); });
    m_textOf.erase(begin, end);
    m_keys.erase(m_keys.begin() + first, m_keys.begin() + last + 1);
}

// The rows must be ascending and without duplicates, since one forward pass matches them: of five
// rows, {1, 3} moves rows 2 and 4 to 1 and 2.
void QuarnSortKeys::erase(const QVector<int> &rows)
{
    for (int row : rows)
        release(m_textOf[static_cast<size_t>(row)]);
    size_t kept = 0;
    int next = 0;
    for (size_t row = 0; row < m_keys.size(); ++row) {
        if (next < rows.size() && static_cast<size_t>(rows[next]) == row) {
            ++next;
            continue;
        }
        m_keys[kept] = m_keys[row];
        m_textOf[kept] = m_textOf[row];
        ++kept;
    }
    m_keys.resize(kept);
    m_textOf.resize(kept);
}

QuarnSortKeys::Texts::iterator QuarnSortKeys::take(const QString *text)
{
    if (!text)
        return m_texts.end();
    auto next = m_texts.lower_bound(*text);
    if (next == m_texts.end() || *text < next->first) {
        // New: numbered between its neighbours (the iterators stay valid when all are numbered again).
        const auto gap = [this, &next](quint64 &low, quint64 &high) {
            low = next == m_texts.begin() ? 0 : std::prev(next)->second.key;
            high = next == m_texts.end() ? kLimit + 1 : next->second.key;
            return high - low;
        };
        quint64 low = 0;
        quint64 high = 0;
        // A gap below 2 has no whole number strictly inside.
        if (gap(low, high) < 2) {
            renumber();
            gap(low, high);
        }
        // At least 1 here, so the key stays strictly between its neighbours. Between 100 and 110
        // it becomes 105.
        const quint64 half = (high - low) / 2;
        quint64 key = low + half;
        if (next == m_texts.end())
            key = low + std::min(kStep, half);
        else if (next == m_texts.begin())
            key = high - std::min(kStep, half);
        next = m_texts.emplace_hint(next, *text, Text{key, 0});
    }
    ++next->second.uses;
    return next;
}

// The entry goes with its last row; the other numbers stay in order without it.
void QuarnSortKeys::release(Texts::iterator text)
{
    if (text != m_texts.end() && --text->second.uses == 0)
        m_texts.erase(text);
}

void QuarnSortKeys::renumber()
{
    // Three entries get a quarter, a half and three quarters of kLimit, leaving room at both ends.
    const quint64 spacing = kLimit / (m_texts.size() + 1);
    quint64 key = 0;
    for (auto &text : m_texts)
        text.second.key = key += spacing;
    for (size_t row = 0; row < m_keys.size(); ++row)
        m_keys[row] = keyOf(m_textOf[row]);
}

} // namespace CorvexPlugin
