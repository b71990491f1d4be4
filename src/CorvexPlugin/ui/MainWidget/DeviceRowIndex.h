#pragma once

#include "ui/MainWidget/DeviceRow.h"

#include <QHash>
#include <QPair>

#include <vector>

namespace CorvexPlugin {

// Device address and port to table row, so that a result finds its row without a search. Keeps the first and the
// last row of each address (a table may show one device twice). Appending and re-addressing keep it in step;
// anything that moves rows makes it stale, and the next look-up builds it again in one pass.
class DeviceRowIndex
{
public:
    void clear();
    void setStale() { m_stale = true; }
    void appended(const DeviceRow &row, int rowNumber);
    void readdressed(const QString &oldIp, int oldPort, const DeviceRow &row, int rowNumber);
    // -1 when no row shows the address.
    int firstRow(const QString &ip, int port, const std::vector<DeviceRow> &rows) const;
    int lastRow(const QString &ip, int port, const std::vector<DeviceRow> &rows) const;
    // Every row that shows the address, in table order.
    QVector<int> rowsOf(const QString &ip, int port, const std::vector<DeviceRow> &rows) const;

private:
    using Key = QPair<QString, int>;
    struct Span
    {
        int first = -1;
        int last = -1;
    };

    Span spanOf(const QString &ip, int port, const std::vector<DeviceRow> &rows) const;
    void rebuild(const std::vector<DeviceRow> &rows) const;
    static void add(QHash<Key, Span> &spans, const DeviceRow &row, int rowNumber, int &shared);

    mutable QHash<Key, Span> m_spans;
    mutable int m_shared = 0; // rows whose address another row shows too
    mutable bool m_stale = false;
};

} // namespace CorvexPlugin
