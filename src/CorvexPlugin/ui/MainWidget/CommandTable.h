#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QObject;

namespace CorvexPlugin {

// What each command code does: one handler per code, registered by the object whose dispatch slot runs it (the
// page for what it carries out itself, the window for its panels). A code without a handler is not available, and
// its controls are withdrawn. Codes run from 0 to the end given at construction, the sentinel of their enum, so no
// list of codes is kept anywhere else.
class CommandTable
{
public:
    using Handler = std::function<void()>;
    // Told each code just before its handler runs (tests follow the dispatch with it).
    using Trace = std::function<void(int code)>;

    CommandTable(const QString &name, int end);

    // False and logged when the code is out of range (refused) or already has a handler (the new one replaces it,
    // and the code is listed among the duplicates).
    bool add(int code, const QObject *runner, Handler handler);
    bool contains(int code) const { return m_entries.contains(code); }
    // Runs the code's handler when the runner registered it; false otherwise.
    bool run(int code, const QObject *runner) const;
    // The codes with a handler, in ascending order.
    QList<int> codes() const;
    // The codes someone tried to register a second time.
    QList<int> duplicates() const { return m_duplicates; }
    int end() const { return m_end; }
    void setTrace(Trace trace) { m_trace = std::move(trace); }

private:
    struct Entry
    {
        const QObject *runner = nullptr;
        Handler handler;
    };

    QString m_name;
    int m_end = 0;
    QHash<int, Entry> m_entries;
    QList<int> m_duplicates;
    Trace m_trace;
};

} // namespace CorvexPlugin
