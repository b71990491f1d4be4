#pragma once

// The program's translations of one language ("en", "zh_CN"), every "*_<language>.qm" of the build's
// translations folder (Qt's own among them), installed as the program installs them at start, for as long as the
// object lives.
#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <memory>
#include <vector>

class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QString &language)
    {
        const QDir folder(qEnvironmentVariable("CORVEX_BIN_DIR") + QStringLiteral("/translations"));
        for (const QString &file : folder.entryList({QStringLiteral("*_%1.qm").arg(language)}, QDir::Files)) {
            auto translator = std::make_unique<QTranslator>();
            if (!translator->load(folder.filePath(file))) {
                m_failed = true;
                continue;
            }
            QCoreApplication::installTranslator(translator.get());
            m_translators.push_back(std::move(translator));
        }
    }
    ~ProgramLanguage()
    {
        for (const auto &translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
    }
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;

    // Every file of the language read, and at least one.
    bool loaded() const { return !m_failed && !m_translators.empty(); }

private:
    std::vector<std::unique_ptr<QTranslator>> m_translators;
    bool m_failed = false;
};
