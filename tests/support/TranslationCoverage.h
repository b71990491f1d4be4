#pragma once

// Every text that lupdate finds in a set of sources must stand, finished, in each translation file.

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace TranslationCoverage {

struct Entry
{
    QString context;
    QString source;
    bool finished = false;
};

inline uint qHash(const QPair<QString, QString> &key, uint seed = 0)
{
    return ::qHash(key.first, seed) ^ ::qHash(key.second, seed);
}

// Reads the (context, source) pairs of a .ts file; false when it cannot be read.
inline bool readTs(const QString &path, QVector<Entry> &entries)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            entry = Entry{context, xml.readElementText(), false};
        } else if (xml.name() == QLatin1String("translation")) {
            const bool unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            entry.finished = !unfinished && !xml.readElementText(QXmlStreamReader::IncludeChildElements).isEmpty();
            entries << entry;
        }
    }
    return !xml.hasError();
}

// Runs lupdate over `sources` (folders or files) with `includes` as include paths and lists every text it
// finds that a translation file lacks or leaves unfinished, as "file: context / source". `error` is set
// when lupdate or a file cannot be used.
inline QStringList missingTexts(const QString &lupdate, const QStringList &sources, const QStringList &includes,
                                const QStringList &tsFiles, QString *error)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-no-obsolete")};
    for (const QString &include : includes)
        arguments << QStringLiteral("-I") << include;
    arguments << sources << QStringLiteral("-ts") << fresh;
    QProcess process;
    process.start(lupdate, arguments);
    QVector<Entry> found;
    if (!process.waitForFinished(60000) || process.exitCode() != 0 || !readTs(fresh, found) || found.isEmpty()) {
        *error = QStringLiteral("lupdate failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    // Files of one language share the work: a text counts when any of them holds it finished.
    QMap<QString, QSet<QPair<QString, QString>>> finishedByLanguage;
    QMap<QString, QString> firstFile;
    for (const QString &tsFile : tsFiles) {
        QVector<Entry> translated;
        if (!readTs(tsFile, translated)) {
            *error = QStringLiteral("cannot read ") + tsFile;
            return {};
        }
        const QString name = tsFile.section(QLatin1Char('/'), -1);
        const QString language = name.endsWith(QLatin1String("_zh_CN.ts")) ? QStringLiteral("zh_CN")
                                                                           : name.section(QLatin1Char('_'), -1);
        if (!firstFile.contains(language))
            firstFile.insert(language, name);
        QSet<QPair<QString, QString>> &finished = finishedByLanguage[language];
        for (const Entry &entry : qAsConst(translated)) {
            if (entry.finished)
                finished.insert(qMakePair(entry.context, entry.source));
        }
    }
    QStringList missing;
    for (auto language = finishedByLanguage.cbegin(); language != finishedByLanguage.cend(); ++language) {
        for (const Entry &entry : qAsConst(found)) {
            if (!language.value().contains(qMakePair(entry.context, entry.source)))
                missing << firstFile.value(language.key()) + QStringLiteral(": ") + entry.context
                        + QStringLiteral(" / ") + entry.source;
        }
    }
    return missing;
}

} // namespace TranslationCoverage
