#include "Public/Csv/CsvFileWriter.h"

#include "SafeFileWriter.h"

namespace CorvexPlugin {

namespace {
// A field that holds a separator, a quote or a line break is quoted, its quotes doubled; any other stays as it is.
QString quoted(const QString &field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    QString text = field;
    text.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

QString CsvFileWriter::joinFields(const QStringList &fields)
{
    QStringList parts;
    parts.reserve(fields.size());
    for (const QString &field : fields)
        parts << quoted(field);
    return parts.join(QLatin1Char(','));
}

QByteArray CsvFileWriter::encodeLine(const QStringList &fields)
{
    return joinFields(fields).toLocal8Bit() + '\n';
}

bool CsvFileWriter::write(const QString &path, const QVector<QStringList> &lines, QString *errorText)
{
    FileGuard::SafeFileWriter file(path);
    bool ok = file.open();
    for (int i = 0; ok && i < lines.size(); ++i)
        ok = file.write(encodeLine(lines.at(i)));
    ok = ok && file.commit();
    if (!ok && errorText)
        *errorText = file.errorString();
    return ok;
}

} // namespace CorvexPlugin
