/*
 * Wires a filter table to its proxy and source model, and offers the reset, sort and style steps
 * the panels use on it. Ticks live in the source model while order and filtering live in the
 * proxy, so clearing works on the former and sorting goes through the latter.
 */
#include "ui/BaseWidget/DeviceClassFilterDialog/FilterPanel.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceTypeFilterView.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"

#include "kalui/SearchEdit.h"
#include "kalui/TreeViewItem.h"
#include "kalui/TreeViewModel.h"

#include <QCoreApplication>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

namespace CorvexPlugin {

void FilterPanel::setUp(kalui::SearchEdit *search, DeviceTypeFilterView *view, DeviceFilterProxyModel *proxy,
                        kalui::TreeViewModel *model)
{
    search->setLayoutDirection(Qt::RightToLeft);
    search->lineEdit()->setPlaceholderText(QCoreApplication::translate("CorvexPlugin::FilterPanel", "Filter"));
    search->searchButton()->setEnabled(false);
    proxy->setSourceModel(model);
    proxy->setFilterKeyColumn(0);
    view->setModel(proxy);
    // Needs the model set first: without one the header has no section 0 to resize.
    view->setColumnWidth(0, 30);
}

void FilterPanel::clearTicks(kalui::TreeViewModel *model)
{
    for (int row = 0; row < model->rowCount(); ++row)
        model->setData(model->index(row, 0), int(Qt::Unchecked), Qt::CheckStateRole);
    model->setHeaderData(0, Qt::Horizontal, int(Qt::Unchecked), Qt::CheckStateRole);
}

void FilterPanel::sortBy(DeviceTypeFilterView *view, DeviceFilterProxyModel *proxy, int section)
{
    // The direction comes from the header's indicator, so section 0 sorts the names in the
    // direction it shows.
    const Qt::SortOrder order = view->horizontalHeader()->sortIndicatorOrder();
    if (section == 0) {
        view->sortByColumn(1, order);
        return;
    }
    proxy->setSortRole(Qt::DisplayRole);
    view->sortByColumn(section, order);
}

void FilterPanel::applySkin(QWidget *panel)
{
    QFile file(QStringLiteral(":/PluginSkin/Qss/CorvexPlugin/CorvexFun.qss"));
    if (file.open(QIODevice::ReadOnly))
        panel->setStyleSheet(QString::fromUtf8(file.readAll()));
}

} // namespace CorvexPlugin
