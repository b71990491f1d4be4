#pragma once

#include <QAction>
#include <QList>
#include <QMenu>
#include <QVariant>

namespace CorvexPlugin {

// The command codes a tool-bar button or menu entry raises, kept on the object itself so that the tool bar can
// withdraw commands the window cannot carry out, whatever the selection logic enabled.
namespace CommandTag {

inline const char *propertyName()
{
    return "corvexCommands";
}

inline void set(QObject *object, const QList<int> &codes)
{
    QVariantList values;
    for (int code : codes)
        values.append(code);
    object->setProperty(propertyName(), values);
}

// The codes of an entry: its own, else those of every entry of its sub-menu.
inline QList<int> codesOf(const QObject *object)
{
    QList<int> codes;
    for (const QVariant &value : object->property(propertyName()).toList())
        codes.append(value.toInt());
    const auto *action = qobject_cast<const QAction *>(object);
    if (codes.isEmpty() && action && action->menu()) {
        for (const QAction *entry : action->menu()->actions())
            codes += codesOf(entry);
    }
    return codes;
}

} // namespace CommandTag
} // namespace CorvexPlugin
