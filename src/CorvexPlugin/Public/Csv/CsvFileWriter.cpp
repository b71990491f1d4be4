#include "Public/Csv/CsvFileWriter.h"

#include "SafeFileWriter.h"

namespace CorvexPlugin {

namespace {
// A field that holds a separator, a quote or a line break is quoted, its quotes doubled; any other stays as it is.
// A NUL becomes the replacement character: CSV readers, ours included, take a NUL byte for a file that is no text.
QString quoted(const QString &field)
{
    QString text = field;
    text.replace(QChar(0), QChar(QChar::ReplacementCharacter));
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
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
