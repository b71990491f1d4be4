#pragma once

#include "HeaderData.h"
#include "PellixGlobal.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMap>

namespace kalui {

class TreeViewItem;

// A flat item model over rows of TreeViewItem, which it owns. Each item serves its per-column values as
// the model's data; a column with a check state shows a check box.
class PELLIX_EXPORT TreeViewModel : public QAbstractItemModel
{
    Q_OBJECT
public:
    explicit TreeViewModel(QObject *parent = nullptr);
    ~TreeViewModel() override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    bool insertColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeColumns(int column, int count, const QModelIndex &parent = QModelIndex()) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Inserts the items as rows at row (appends when row is out of range) and takes them over.
    bool insertRows(int row, const QList<TreeViewItem *> &items, const QModelIndex &parent = QModelIndex());
    bool appendRow(TreeViewItem *item);
    // The row's item of an index; null for an invalid index.
    TreeViewItem *GetItem(const QModelIndex &index) const;
    TreeViewItem *itemAt(int row) const;
    int rowOf(const TreeViewItem *item) const;
    // Removes every row.
    void Clear();

private:
    friend class TreeViewItem;
    void itemChanged(TreeViewItem *item, int column, int role);

    QList<TreeViewItem *> m_items;
    int m_columns = 0;
    HeaderData m_header;
};

} // namespace kalui
