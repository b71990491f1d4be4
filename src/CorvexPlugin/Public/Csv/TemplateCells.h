#pragma once

#include "Public/Csv/SettingsTemplateFile.h"

#include <climits>

namespace CorvexPlugin {

// Converts the cells of one template row into record fields. An empty cell leaves the field's default; a cell
// that does not convert leaves it too and is remembered as a problem of its line, so the row is never sent with
// a made-up value.
class TemplateCells
{
    Q_DECLARE_TR_FUNCTIONS(CorvexPlugin::TemplateCells)

public:
    // blankTextIsEmpty: a text cell of blanks only counts as empty.
    TemplateCells(const SettingsTemplateFile::Row &row, bool blankTextIsEmpty);

    bool isEmpty(int column) const;
    void text(int column, QString &field) const;
    void number(int column, int &field, int minimum = INT_MIN, int maximum = INT_MAX);
    void yesNo(int column, int &field);
    void yesNo(int column, bool &field);

    bool ok() const { return m_problems.isEmpty(); }
    const QStringList &problems() const { return m_problems; }

    // 1 for a yes word, 0 for a no word, -1 for anything else; English and Chinese words, any letter case.
    static int yesNoValue(const QString &cell);

private:
    QString cell(int column) const;
    void problem(int column, const QString &what);

    const SettingsTemplateFile::Row &m_row;
    bool m_blankTextIsEmpty;
    QStringList m_problems;
};

// Converts every row with the member's conversion; rows with another cell count or a cell that does not convert
// are listed in `problems` as "Line n: ...". `convert` is (const Row&, Record&) -> QStringList of problems.
template <typename Record, typename Convert>
QVector<Record> convertTemplateRows(const QVector<SettingsTemplateFile::Row> &rows, int cellCount, Convert convert,
                                    QStringList &problems)
{
    QVector<Record> records;
    for (const SettingsTemplateFile::Row &row : rows) {
        if (row.cells.size() != cellCount) {
            problems << TemplateCells::tr("Line %1: %2 cells instead of %3.")
                            .arg(row.line)
                            .arg(row.cells.size())
                            .arg(cellCount);
            continue;
        }
        Record record;
        const QStringList rowProblems = convert(row, record);
        if (rowProblems.isEmpty())
            records.append(record);
        problems << rowProblems;
    }
    return records;
}

// Replaces `list` with the records of a read file; on a refused line the list is left empty. True when there is a
// record to run.
template <typename Record, typename Convert>
bool replaceWithTemplateRows(QVector<Record> &list, const QVector<SettingsTemplateFile::Row> &rows, int cellCount,
                             Convert convert, QStringList &problems)
{
    list = convertTemplateRows<Record>(rows, cellCount, convert, problems);
    if (!problems.isEmpty())
        list.clear();
    return !list.isEmpty();
}

} // namespace CorvexPlugin
