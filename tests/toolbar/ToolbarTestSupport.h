#pragma once

#include <QAction>
#include <QMenu>
#include <QStringList>

// Finds menu entries by the path of their (untranslated) texts, e.g. {"Wiper", "Open"}.
inline QAction *findEntry(QMenu *menu, const QStringList &path)
{
    if (!menu || path.isEmpty())
        return nullptr;
    for (QAction *action : menu->actions()) {
        if (action->text() != path.first())
            continue;
        if (path.size() == 1)
            return action;
        return findEntry(action->menu(), path.mid(1));
    }
    return nullptr;
}

inline QStringList entryTexts(QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts << action->text();
    return texts;
}
