/*
 * Maps a set of language codes to a numeric group code by comparing it with a fixed, ordered
 * table. The table's order is part of the result, so inserting or moving a row changes the codes
 * of the rows after it.
 */
#include "LanguageGroups.h"

namespace CorvexPlugin {

namespace {
constexpr int kFirstGroupCode = 4;
}

const QVector<QList<QByteArray>> &languageGroupLists()
{
    static const QVector<QList<QByteArray>> groups = {
        {"en", "ja", "ko", "th", "vi", "zh_TW"},
        {"en", "bg", "hu", "el", "de", "it", "cs", "sk", "fr", "pl", "nl", "pt", "es"},
        {"en", "ru", "et"},
        {"en", "tr"},
        {"ja", "en"},
        {"ko", "en"},
        {"zh_TW", "en"},
        {"th", "en"},
        {"vi", "en"},
    };
    return groups;
}

const QVector<QSet<QByteArray>> &languageGroupSets()
{
    // Function-local statics are initialised once even when worker threads race to them.
    static const QVector<QSet<QByteArray>> sets = [] {
        QVector<QSet<QByteArray>> result;
        for (const QList<QByteArray> &group : languageGroupLists())
            result.append(QSet<QByteArray>(group.begin(), group.end()));
        return result;
    }();
    return sets;
}

int languageGroupCode(const QSet<QByteArray> &languages)
{
    const QVector<QSet<QByteArray>> &sets = languageGroupSets();
    for (int i = 0; i < sets.size(); ++i) {
        // Set equality ignores order but needs the same members: {"tr", "en"} equals the group at
        // index 3 and gives 4 + 3 = 7, while {"en"} alone equals none and gives -1.
        if (sets.at(i) == languages)
            return kFirstGroupCode + i;
    }
    return -1;
}

} // namespace CorvexPlugin
