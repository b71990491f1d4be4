#pragma once

#include "PellixGlobal.h"

#include <QSortFilterProxyModel>

namespace kalui {

// The rows of one page of a source model; sorting is handed on to the source, so that it orders all rows.
class PELLIX_EXPORT PageProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit PageProxyModel(QObject *parent = nullptr);

    void setPageSize(int rows);
    int pageSize() const { return m_pageSize; }
    void setPage(int page);
    int page() const { return m_page; }
    int pageCount() const;
    void refresh();

    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_pageSize = 100;
    int m_page = 0;
};

} // namespace kalui
