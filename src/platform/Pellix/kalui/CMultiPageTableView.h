#pragma once

#include "Widget.h"

#include <QModelIndex>

class QLabel;
class QPushButton;
class QComboBox;
class QAbstractItemModel;

namespace kalui {

class TableView;
class PageProxyModel;

// A table that shows a long model one page at a time, with a page bar (first, previous, page n of m,
// next, last, rows per page). Sorting sorts the whole model, not just the page shown.
class PELLIX_EXPORT CMultiPageTableView : public Widget
{
    Q_OBJECT
public:
    explicit CMultiPageTableView(QWidget *parent = nullptr);
    ~CMultiPageTableView() override;

    TableView *GetTableView() const { return m_view; }
    void SetModel(QAbstractItemModel *model);
    QAbstractItemModel *model() const;
    // Re-reads the model's row count and keeps the current page where it can.
    void UpdatePage();
    void SetSortingEnabled(bool enabled, int column = 0);
    void SetPageSize(int rows);
    int pageSize() const;
    int currentPage() const;
    int pageCount() const;
    void SetCurrentPage(int page);
    // Model index (of the model given to SetModel) of a view index, and back.
    QModelIndex mapToModel(const QModelIndex &viewIndex) const;
    QModelIndex mapFromModel(const QModelIndex &modelIndex) const;

signals:
    // A click on a cell: the index in the model given to SetModel and the button role hit (356 for none).
    void signalClicked(const QModelIndex &index, int role);
    void signalPageChanged(int page);

private:
    void refreshBar();

    TableView *m_view = nullptr;
    PageProxyModel *m_proxy = nullptr;
    QLabel *m_totalLabel = nullptr;
    QLabel *m_pageLabel = nullptr;
    QPushButton *m_firstButton = nullptr;
    QPushButton *m_previousButton = nullptr;
    QPushButton *m_nextButton = nullptr;
    QPushButton *m_lastButton = nullptr;
    QComboBox *m_sizeBox = nullptr;
};

} // namespace kalui
