#pragma once

// The program's translations of one language as the build compiled them (build/bin/translations/*_<language>.qm,
// Qt's own among them), installed in the application for as long as the object lives.
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QString>
#include <QTranslator>

class BuiltTranslations
{
public:
    explicit BuiltTranslations(const QString &language)
    {
        const QDir folder(qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/translations"));
        for (const QString &file : folder.entryList({QStringLiteral("*_%1.qm").arg(language)}, QDir::Files)) {
            auto *translator = new QTranslator;
            m_loaded = translator->load(folder.filePath(file)) && m_loaded;
            QCoreApplication::installTranslator(translator);
            m_translators << translator;
        }
    }
    ~BuiltTranslations()
    {
        // A translator removes itself from the application when deleted.
        qDeleteAll(m_translators);
    }
    BuiltTranslations(const BuiltTranslations &) = delete;
    BuiltTranslations &operator=(const BuiltTranslations &) = delete;

    // True when the language has files and every one loaded.
    bool loaded() const { return m_loaded && !m_translators.isEmpty(); }

private:
    QList<QTranslator *> m_translators;
    bool m_loaded = true;
};
