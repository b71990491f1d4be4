/*
 * Converts single cells of a template row into text, whole numbers and yes/no values. The
 * conversions fetch their cell through cell() and write the field only on success, so the caller
 * sets defaults first. Failures gather in m_problems across calls, which is why ok() tells about
 * the whole row only after the last conversion.
 */
#include "Public/Csv/TemplateCells.h"

namespace CorvexPlugin {

// Only a reference to the row is kept, so the row must outlive this object.
TemplateCells::TemplateCells(const SettingsTemplateFile::Row &row, bool blankTextIsEmpty)
    : m_row(row)
    , m_blankTextIsEmpty(blankTextIsEmpty)
{
}

QString TemplateCells::cell(int column) const
{
    // value() gives an empty string for a column past the end, so a short row reads as empty cells
    // there.
    return m_row.cells.value(column);
}

bool TemplateCells::isEmpty(int column) const
{
    return cell(column).trimmed().isEmpty();
}

void TemplateCells::problem(int column, const QString &what)
{
    m_problems << tr("Line %1, column %2: %3").arg(m_row.line).arg(column + 1).arg(what);
}

void TemplateCells::text(int column, QString &field) const
{
    const QString value = cell(column);
    if (value.isEmpty() || (m_blankTextIsEmpty && value.trimmed().isEmpty()))
        return;
    // Stored untrimmed: blanks around a text are part of it.
    field = value;
}

void TemplateCells::number(int column, int &field, int minimum, int maximum)
{
    if (isEmpty(column))
        return;
    bool ok = false;
    const int value = cell(column).trimmed().toInt(&ok, 10);
    if (!ok)
        problem(column, tr("not a whole number."));
    else if (value != -1 && (value < minimum || value > maximum))
        problem(column, tr("%1 lies outside %2 to %3.").arg(value).arg(minimum).arg(maximum));
    else
        field = value;
}

int TemplateCells::yesNoValue(const QString &cell)
{
    static const QStringList yes{QStringLiteral("yes"),     QStringLiteral("y"),     QStringLiteral("enable"),
                                 QStringLiteral("enabled"), QStringLiteral("on"),    QStringLiteral("true"),
                                 QStringLiteral("1"),       QString::fromUtf8("是"), QString::fromUtf8("启用"),
                                 QString::fromUtf8("开启"), QString::fromUtf8("开")};
    static const QStringList no{QStringLiteral("no"),       QStringLiteral("n"),     QStringLiteral("disable"),
                                QStringLiteral("disabled"), QStringLiteral("off"),   QStringLiteral("false"),
                                QStringLiteral("0"),        QString::fromUtf8("否"), QString::fromUtf8("禁用"),
                                QString::fromUtf8("关闭"),  QString::fromUtf8("关")};
    const QString word = cell.trimmed().toLower();
    if (yes.contains(word))
        return 1;
    if (no.contains(word))
        return 0;
    return -1;
}

void TemplateCells::yesNo(int column, int &field)
{
    if (isEmpty(column))
        return;
    const int value = yesNoValue(cell(column));
    if (value < 0)
        problem(column, tr("write Yes or No."));
    else
        field = value;
}

void TemplateCells::yesNo(int column, bool &field)
{
    // Seeded from the field, so an empty or unknown cell brings the old value back unchanged.
    int value = field ? 1 : 0;
    yesNo(column, value);
    field = value == 1;
}

} // namespace CorvexPlugin
