#include "ui/BaseWidget/DeviceClassFilterDialog/FilterTableModel.h"

#include "kalui/ShareTools.h"
#include "kalui/TreeViewItem.h"

#include <QtConcurrent>

namespace CorvexPlugin {

FilterTableModel::FilterTableModel(QObject *parent)
    : kalui::TreeViewModel(parent)
{
}

FilterTableModel::~FilterTableModel()
{
    // Builds still running hold items nobody will insert.
    for (QFutureWatcher<RowList> *watcher : qAsConst(m_running)) {
        watcher->disconnect(this);
        watcher->waitForFinished();
        qDeleteAll(watcher->result());
        delete watcher;
    }
}

kalui::TreeViewItem *FilterTableModel::newItem()
{
    return new kalui::TreeViewItem;
}

void FilterTableModel::startRowBuild(RowBuilder builder)
{
    Clear();
    const quint64 generation = ++m_generation;
    auto *watcher = new QFutureWatcher<RowList>;
    m_running << watcher;
    CORVEX_CHECK_CONNECT(connect(watcher, &QFutureWatcher<RowList>::finished, this,
                                 [this, watcher, generation]() { onBuildFinished(watcher, generation); }));
    watcher->setFuture(QtConcurrent::run(std::move(builder)));
}

void FilterTableModel::onBuildFinished(QFutureWatcher<RowList> *watcher, quint64 generation)
{
    m_running.removeOne(watcher);
    const RowList rows = watcher->result();
    watcher->deleteLater();
    if (generation != m_generation) {
        qDeleteAll(rows);
        return;
    }
    if (!rows.isEmpty())
        insertRows(0, rows);
    emit signalRowsBuilt();
}

} // namespace CorvexPlugin
