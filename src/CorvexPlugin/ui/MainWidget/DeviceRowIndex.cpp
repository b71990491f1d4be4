/*
 * Looks up table rows by address and port in a hash of first and last rows. Appends and simple
 * address changes edit the hash in place, while a stale hash ignores them. Each look-up goes
 * through one helper that rebuilds a stale hash from the rows passed in, so even a const look-up
 * may write it.
 */
#include "ui/MainWidget/DeviceRowIndex.h"

namespace CorvexPlugin {

void DeviceRowIndex::clear()
{
    m_spans.clear();
    m_shared = 0;
    m_stale = false;
}

void DeviceRowIndex::add(QHash<Key, Span> &spans, const DeviceRow &row, int rowNumber, int &shared)
{
    // A new key gets a span starting at -1, which marks its first row. Row numbers must arrive in
    // ascending order: rows 2, 5 and 9 with one address give the span 2 to 9 and add 2 to the
    // shared count.
    Span &span = spans[Key(row.ip, row.port)];
    if (span.first < 0)
        span.first = rowNumber;
    else
        ++shared;
    span.last = rowNumber;
}

void DeviceRowIndex::appended(const DeviceRow &row, int rowNumber)
{
    if (!m_stale)
        add(m_spans, row, rowNumber, m_shared);
}

void DeviceRowIndex::readdressed(const QString &oldIp, int oldPort, const DeviceRow &row, int rowNumber)
{
    if (m_stale || (oldIp == row.ip && oldPort == row.port))
        return;
    // With every address on one row only, the row just moves from one key to the other.
    if (m_shared > 0 || m_spans.contains(Key(row.ip, row.port))) {
        // A span holds only its two ends, so the row that would become the new end is unknown
        // here.
        m_stale = true;
        return;
    }
    m_spans.remove(Key(oldIp, oldPort));
    m_spans.insert(Key(row.ip, row.port), Span{rowNumber, rowNumber});
}

void DeviceRowIndex::rebuild(const std::vector<DeviceRow> &rows) const
{
    m_spans.clear();
    m_spans.reserve(int(rows.size()));
    m_shared = 0;
    for (size_t i = 0; i < rows.size(); ++i)
        add(m_spans, rows[i], int(i), m_shared);
    m_stale = false;
}

DeviceRowIndex::Span DeviceRowIndex::spanOf(const QString &ip, int port, const std::vector<DeviceRow> &rows) const
{
    if (m_stale)
        rebuild(rows);
    // An absent key yields the default span of -1 and -1 and is not inserted.
    return m_spans.value(Key(ip, port));
}

int DeviceRowIndex::firstRow(const QString &ip, int port, const std::vector<DeviceRow> &rows) const
{
    return spanOf(ip, port, rows).first;
}

int DeviceRowIndex::lastRow(const QString &ip, int port, const std::vector<DeviceRow> &rows) const
{
    return spanOf(ip, port, rows).last;
}

QVector<int> DeviceRowIndex::rowsOf(const QString &ip, int port, const std::vector<DeviceRow> &rows) const
{
    const Span span = spanOf(ip, port, rows);
    QVector<int> found;
    if (span.first < 0)
        return found;
    // Rows with other addresses may lie inside the span, so each one is compared.
    for (int row = span.first; row <= span.last; ++row) {
        if (rows[size_t(row)].port == port && rows[size_t(row)].ip == ip)
            found.append(row);
    }
    return found;
}

} // namespace CorvexPlugin
