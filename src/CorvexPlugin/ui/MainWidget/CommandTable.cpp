/*
 * Keeps one handler per command code together with the object that registered it, and runs a
 * handler only for that object. Registration checks the code against the table's range and notes
 * repeats; dispatch changes nothing in the table.
 */
#include "ui/MainWidget/CommandTable.h"

#include "kalui/ShareTools.h"

#include <algorithm>

namespace CorvexPlugin {

CommandTable::CommandTable(const QString &name, int end)
    : m_name(name)
    , m_end(end)
{
}

bool CommandTable::add(int code, const QObject *runner, Handler handler)
{
    if (code < 0 || code >= m_end) {
        ShareTools::debugMessage(QStringLiteral("%1: command %2 is out of range").arg(m_name).arg(code));
        return false;
    }
    const bool fresh = !m_entries.contains(code);
    if (!fresh) {
        ShareTools::debugMessage(QStringLiteral("%1: command %2 registered twice").arg(m_name).arg(code));
        m_duplicates.append(code);
    }
    m_entries.insert(code, Entry{runner, std::move(handler)});
    return fresh;
}

bool CommandTable::run(int code, const QObject *runner) const
{
    // An unknown code and a code of another runner give the same false, which lets the caller pass
    // the code on.
    const auto entry = m_entries.constFind(code);
    if (entry == m_entries.constEnd() || entry->runner != runner)
        return false;
    if (m_trace)
        m_trace(code);
    entry->handler();
    return true;
}

QList<int> CommandTable::codes() const
{
    QList<int> codes = m_entries.keys();
    std::sort(codes.begin(), codes.end());
    return codes;
}

} // namespace CorvexPlugin
