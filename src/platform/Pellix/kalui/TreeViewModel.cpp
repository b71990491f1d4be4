/*
 * Presents a flat list of row items to Qt's views as a model with no child rows. Each index
 * carries a pointer to its item, and reads and writes go through that pointer to the item's own
 * storage. A write comes back from the item through itemChanged, which emits dataChanged, so
 * changes made through the model and directly on an item take the same path. The model owns the
 * items it holds and deletes them on removal, on Clear and in its destructor.
 */
#include "TreeViewModel.h"

#include "TreeViewItem.h"

namespace kalui {

TreeViewModel::TreeViewModel(QObject *parent)
    : QAbstractItemModel(parent)
{
}

TreeViewModel::~TreeViewModel()
{
    qDeleteAll(m_items);
}

QModelIndex TreeViewModel::index(int row, int column, const QModelIndex &parent) const
{
    // A valid parent is refused because rows have no children; rowCount and columnCount return 0
    // for one for the same reason.
    if (parent.isValid() || row < 0 || row >= m_items.size() || column < 0 || column >= m_columns)
        return QModelIndex();
    return createIndex(row, column, m_items.at(row));
}

QModelIndex TreeViewModel::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int TreeViewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_items.size();
}

int TreeViewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

TreeViewItem *TreeViewModel::GetItem(const QModelIndex &index) const
{
    // The internal pointer is an item only in this model's own indexes. An index of a proxy model
    // must be mapped to the source first, or it yields null here.
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return static_cast<TreeViewItem *>(index.internalPointer());
}

TreeViewItem *TreeViewModel::itemAt(int row) const
{
    return row >= 0 && row < m_items.size() ? m_items.at(row) : nullptr;
}

int TreeViewModel::rowOf(const TreeViewItem *item) const
{
    // A linear search, giving -1 for an item not held here. The cast is needed only because the
    // list stores non-const pointers.
    return m_items.indexOf(const_cast<TreeViewItem *>(item));
}

QVariant TreeViewModel::data(const QModelIndex &index, int role) const
{
    const TreeViewItem *item = GetItem(index);
    return item ? item->data(index.column(), role) : QVariant();
}

bool TreeViewModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TreeViewItem *item = GetItem(index);
    // No signal is emitted here, since SetData already reports the change through itemChanged;
    // another one would notify the views twice.
    return item && item->SetData(index.column(), role, value);
}

Qt::ItemFlags TreeViewModel::flags(const QModelIndex &index) const
{
    const TreeViewItem *item = GetItem(index);
    if (!item)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable;
    if (item->isEnabled(index.column()))
        result |= Qt::ItemIsEnabled;
    if (item->hasCheckBox(index.column()))
        result |= Qt::ItemIsUserCheckable;
    return result;
}

QVariant TreeViewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers fall back to Qt's default, which numbers the rows from 1.
    if (orientation != Qt::Horizontal)
        return QAbstractItemModel::headerData(section, orientation, role);
    return m_header.value(section, role);
}

bool TreeViewModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value, int role)
{
    if (orientation != Qt::Horizontal || !m_header.set(section, role, value))
        return false;
    emit headerDataChanged(orientation, section, section);
    return true;
}

bool TreeViewModel::insertColumns(int column, int count, const QModelIndex &parent)
{
    // A column equal to the count is allowed and appends: with 3 columns, inserting 2 at 3
    // announces columns 3 to 4.
    if (parent.isValid() || count <= 0 || column < 0 || column > m_columns)
        return false;
    beginInsertColumns(parent, column, column + count - 1);
    m_columns += count;
    endInsertColumns();
    return true;
}

bool TreeViewModel::removeColumns(int column, int count, const QModelIndex &parent)
{
    // The range must lie wholly inside: with 3 columns, removing 2 at 1 passes (1 + 2 = 3), but 2
    // at 2 is refused.
    if (parent.isValid() || count <= 0 || column < 0 || column + count > m_columns)
        return false;
    beginRemoveColumns(parent, column, column + count - 1);
    m_columns -= count;
    endRemoveColumns();
    return true;
}

bool TreeViewModel::insertRows(int row, int count, const QModelIndex &parent)
{
    QList<TreeViewItem *> items;
    for (int i = 0; i < count; ++i)
        items.append(new TreeViewItem);
    return insertRows(row, items, parent);
}

bool TreeViewModel::insertRows(int row, const QList<TreeViewItem *> &items, const QModelIndex &parent)
{
    if (parent.isValid() || items.isEmpty())
        return false;
    // A row out of range means append, not failure.
    if (row < 0 || row > m_items.size())
        row = m_items.size();
    // Qt wants the first and last new row before the list changes; two items at row 1 are
    // announced as 1 to 2.
    beginInsertRows(QModelIndex(), row, row + items.size() - 1);
    for (int i = 0; i < items.size(); ++i) {
        // From here on the item's setters report to this model.
        items.at(i)->m_model = this;
        m_items.insert(row + i, items.at(i));
    }
    endInsertRows();
    return true;
}

bool TreeViewModel::appendRow(TreeViewItem *item)
{
    // On success the item belongs to the model, so the caller must not delete it.
    return item && insertRows(m_items.size(), QList<TreeViewItem *>{item});
}

bool TreeViewModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || count <= 0 || row < 0 || row + count > m_items.size())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // The index stays at row because the following items move up after each removal.
    for (int i = 0; i < count; ++i)
        delete m_items.takeAt(row);
    endRemoveRows();
    return true;
}

void TreeViewModel::Clear()
{
    if (m_items.isEmpty())
        return;
    // The reset brackets the deletion, so views drop their indexes, whose pointers would otherwise
    // lead to deleted items.
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}

void TreeViewModel::itemChanged(TreeViewItem *item, int column, int role)
{
    // Each change costs a search through the rows, which adds up when many items of a large model
    // are updated one by one.
    const int row = rowOf(item);
    // An item may hold values for columns the model does not have; those are stored without a
    // signal.
    if (row < 0 || column >= m_columns)
        return;
    const QModelIndex changedIndex = index(row, column);
    // An empty role list tells views that any role may have changed.
    emit dataChanged(changedIndex, changedIndex, role < 0 ? QVector<int>() : QVector<int>{role});
}

} // namespace kalui
