#pragma once

#include "Configure/Configure.h"
#include "Configure/ConfigureType.h"

#include <kalui/UiSingleton.h>

#include <QList>
#include <QString>

namespace CorvexPlugin {

// The process-wide settings of "setup.xml". Loaded on the GUI thread at start; read without lock.
class ConfigureManager : public kalui::UiSingleton<ConfigureManager>
{
public:
    ~ConfigureManager();

    // Rebuilds the entries from the file; false (no entries) when it cannot be read or parsed.
    // Entry pointers handed out before are deleted.
    bool load(const QString &path);
    // The first entry named by the key; null when none.
    Configure *getConfigure(ConfigureType key) const;

    // "Translator": 0 English, 1 Chinese; 0 when missing or not a number.
    unsigned getTranslator() const;
    // "VersionType": 1 when missing, 0 when not a number.
    int getVersionType() const;
    // The entry as a signed number: 0 when not a number, -1 when missing.
    int getIntValue(ConfigureType key) const;
    // "Languages" split at ",", each non-number giving 0.
    QList<unsigned> getLanguages() const;
    int getLogSaveDay() const;
    int getPingThread() const;
    int getTaskThread() const;
    // Sets the key's "Value" in the loaded file and saves it (atomically); false when nothing is loaded,
    // the key is not in the file or the save fails.
    bool setValue(ConfigureType key, const QString &text);

    static QString keyName(ConfigureType key);
    void clear();
    QString path() const { return m_path; }

private:
    friend class kalui::UiSingleton<ConfigureManager>;
    ConfigureManager() = default;

    QList<Configure *> m_entries;
    QString m_path;
};

} // namespace CorvexPlugin
