#pragma once

#include "ui/Common/BackgroundJob.h"

#include "kalui/TreeViewModel.h"

#include <QList>

#include <functional>

namespace kalui {
class TreeViewItem;
}

namespace CorvexPlugin {

// A filter panel's table model whose rows are built on the global thread pool from copies of the
// statistics, then inserted on the GUI thread in one batch. Only the latest refresh's rows reach the
// model: rows of an older build that finishes late are dropped.
class FilterTableModel : public kalui::TreeViewModel
{
    Q_OBJECT

public:
    using RowList = QList<kalui::TreeViewItem *>;
    using RowBuilder = std::function<RowList()>;

    explicit FilterTableModel(QObject *parent = nullptr);
    ~FilterTableModel() override;

signals:
    // The rows of the latest refresh are in the model (none when the statistics were empty).
    void signalRowsBuilt();

protected:
    // Removes all rows and starts building the new ones; an older build still running becomes stale.
    void startRowBuild(RowBuilder builder);
    static kalui::TreeViewItem *newItem();

private:
    void onRowsBuilt(const RowList &rows);

    BackgroundJob<RowList> m_build;
};

} // namespace CorvexPlugin
