#pragma once

#include "PellixGlobal.h"

#include <QBrush>
#include <QHash>
#include <QMap>
#include <QVariant>
#include <QVector>

namespace kalui {

class TreeViewModel;

// One row of a TreeViewModel: per column, values by role, an optional check state and an enabled flag.
// Changes made through the item are reported by the model that holds it.
class PELLIX_EXPORT TreeViewItem
{
public:
    explicit TreeViewItem(TreeViewItem *parent = nullptr);
    virtual ~TreeViewItem();

    TreeViewItem *parent() const { return m_parent; }

    bool SetData(int column, int role, const QVariant &value);
    QVariant data(int column, int role) const;
    void SetText(int column, const QString &text);
    QString text(int column) const;
    void SetCheckBoxState(int column, Qt::CheckState state);
    void SetCheckBoxState(int column, bool checked);
    Qt::CheckState checkState(int column) const;
    bool hasCheckBox(int column) const;
    void SetForeground(int column, const QBrush &brush);
    void SetEnabled(int column, bool enabled);
    bool isEnabled(int column) const;

private:
    friend class TreeViewModel;
    void changed(int column, int role);

    TreeViewItem *m_parent = nullptr;
    TreeViewModel *m_model = nullptr;
    // By column (columns are few and dense): the display text apart, since filters read it for every row.
    QVector<QVariant> m_display;
    QVector<QMap<int, QVariant>> m_values; // role -> value
    QHash<int, bool> m_disabled;
};

} // namespace kalui
