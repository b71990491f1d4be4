/*
 * Stores one row's values by column and role and tells the holding model about each change.
 * Setters for text, check state and brush all end in SetData, which stores the value and then
 * calls changed. The enabled flag is kept apart from the roles but is reported the same way.
 */
#include "TreeViewItem.h"

#include "TreeViewModel.h"

namespace kalui {

TreeViewItem::TreeViewItem(TreeViewItem *parent)
    : m_parent(parent)
{
}

TreeViewItem::~TreeViewItem() = default;

bool TreeViewItem::SetData(int column, int role, const QVariant &value)
{
    if (column < 0)
        return false;
    // Edit and display share one value, so an edit is stored and reported as DisplayRole.
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    // Both vectors grow together, which lets data() check the size of one for both. Setting column
    // 3 of an empty item makes each 4 long, with columns 0 to 2 empty.
    if (column >= m_values.size()) {
        m_values.resize(column + 1);
        m_display.resize(column + 1);
    }
    if (role == Qt::DisplayRole)
        m_display[column] = value;
    else
        m_values[column][role] = value;
    changed(column, role);
    return true;
}

QVariant TreeViewItem::data(int column, int role) const
{
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    if (column < 0 || column >= m_values.size())
        return QVariant();
    return role == Qt::DisplayRole ? m_display.at(column) : m_values.at(column).value(role);
}

void TreeViewItem::SetText(int column, const QString &text)
{
    SetData(column, Qt::DisplayRole, text);
}

QString TreeViewItem::text(int column) const
{
    return data(column, Qt::DisplayRole).toString();
}

void TreeViewItem::SetCheckBoxState(int column, Qt::CheckState state)
{
    SetData(column, Qt::CheckStateRole, static_cast<int>(state));
}

void TreeViewItem::SetCheckBoxState(int column, bool checked)
{
    SetCheckBoxState(column, checked ? Qt::Checked : Qt::Unchecked);
}

Qt::CheckState TreeViewItem::checkState(int column) const
{
    // A column without a check state also reads as Unchecked, since an invalid value converts to
    // 0; hasCheckBox tells the two apart.
    return static_cast<Qt::CheckState>(data(column, Qt::CheckStateRole).toInt());
}

bool TreeViewItem::hasCheckBox(int column) const
{
    return data(column, Qt::CheckStateRole).isValid();
}

void TreeViewItem::SetForeground(int column, const QBrush &brush)
{
    SetData(column, Qt::ForegroundRole, brush);
}

void TreeViewItem::SetEnabled(int column, bool enabled)
{
    // Kept as "disabled" so that a column never set counts as enabled.
    m_disabled[column] = !enabled;
    // No single role stands for the flag; -1 makes the model report all roles as changed.
    changed(column, -1);
}

bool TreeViewItem::isEnabled(int column) const
{
    return !m_disabled.value(column, false);
}

void TreeViewItem::changed(int column, int role)
{
    // Null until the item is put into a model, so filling a new item beforehand emits nothing.
    if (m_model)
        m_model->itemChanged(this, column, role);
}

} // namespace kalui
