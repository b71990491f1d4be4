#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QVector>

namespace CorvexPlugin {

// The nine language groups a device's language list is matched against, in order. Group n (1-based)
// gives the language code 4 + n - 1.
const QVector<QList<QByteArray>> &languageGroupLists();
// The same groups as sets, built once under thread-safe initialisation; read-only afterwards.
const QVector<QSet<QByteArray>> &languageGroupSets();
// The code of the first group with exactly the members of languages, -1 when none matches.
int languageGroupCode(const QSet<QByteArray> &languages);

} // namespace CorvexPlugin
