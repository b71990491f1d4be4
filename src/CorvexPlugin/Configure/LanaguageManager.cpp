/*
 * Swaps the application's translators as a group when the language changes. loadLanguage removes
 * the old group, records the language and locale, then creates one translator for each name from
 * translationFiles. The object owns the translators, and deleting them also ends their effect.
 */
#include "Configure/LanaguageManager.h"

#include "kalui/TargetPath.h"

#include <QCoreApplication>
#include <QTranslator>

namespace CorvexPlugin {

LanaguageManager::~LanaguageManager()
{
    clear();
}

QStringList LanaguageManager::translationFiles(int language)
{
    if (language == 0)
        return {QStringLiteral("corvextool_en.qm"), QStringLiteral("corvexplugin_en.qm"),
                QStringLiteral("mirrane_en.qm"), QStringLiteral("Pellix_en.qm"), QStringLiteral("Tarvos_en.qm")};
    if (language == 1)
        return {QStringLiteral("corvextool_zh.qm"), QStringLiteral("corvexplugin_zh.qm"),
                QStringLiteral("mirrane_zh.qm"),    QStringLiteral("qt_zh_CN.qm"),
                QStringLiteral("Pellix_zh.qm"),     QStringLiteral("Tarvos_zh.qm")};
    // Five empty names keep the translator count at five for an unknown language, though none has
    // a file to load.
    return QStringList() << QString() << QString() << QString() << QString() << QString();
}

void LanaguageManager::loadLanguage(int language)
{
    clear();
    m_language = language;
    // For any other value neither branch runs, and the locale stays as it was.
    if (language == 0)
        m_locale = QLocale(QLocale::English, QLocale::UnitedStates);
    else if (language == 1)
        m_locale = QLocale(QLocale::Chinese, QLocale::China);
    const QString folder = kalui::GetTargetPath() + QStringLiteral("translations/");
    for (const QString &file : translationFiles(language)) {
        auto *translator = new QTranslator;
        if (!file.isEmpty())
            translator->load(folder + file);
        // Qt searches the translator installed last first, so when two files translate the same
        // text, the later one in the list wins.
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    }
}

void LanaguageManager::clear()
{
    // A translator removes itself from the application when deleted.
    qDeleteAll(m_translators);
    m_translators.clear();
}

} // namespace CorvexPlugin
