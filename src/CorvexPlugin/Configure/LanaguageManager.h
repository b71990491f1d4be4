#pragma once

#include <kalui/UiSingleton.h>

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace CorvexPlugin {

// Installs the program's translations for a "Translator" value (0 English, 1 Chinese) from the folder
// "translations/" in the program folder. Kept for a plug-in that installs its own translations; the
// translators are removed and deleted with the object.
class LanaguageManager : public kalui::UiSingleton<LanaguageManager>
{
public:
    ~LanaguageManager();

    // Replaces the installed translators with those of the language; each file gets a translator that is
    // installed whether or not it loaded. Any other value gives five translators without a file.
    void loadLanguage(int language);
    // The files of a language, as names inside the translations folder (empty names for unknown values).
    static QStringList translationFiles(int language);

    int language() const { return m_language; }
    QLocale locale() const { return m_locale; }
    int translatorCount() const { return m_translators.size(); }

private:
    friend class kalui::UiSingleton<LanaguageManager>;
    LanaguageManager() = default;
    void clear();

    QLocale m_locale;
    QList<QTranslator *> m_translators;
    int m_language = -1;
};

} // namespace CorvexPlugin
