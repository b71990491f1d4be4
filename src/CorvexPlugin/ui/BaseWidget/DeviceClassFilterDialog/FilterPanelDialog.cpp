/*
 * Joins a derived panel's widgets and model to the shared proxy and routes search, reset, header
 * and row clicks to its slots. The proxy is made in the constructor, but view and model arrive
 * through setUpPanel, which a derived class must call before any slot runs, since sorting and
 * clearing use them.
 */
#include "ui/BaseWidget/DeviceClassFilterDialog/FilterPanelDialog.h"

#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceTypeFilterView.h"
#include "ui/BaseWidget/DeviceClassFilterDialog/FilterPanel.h"
#include "ui/Common/DeviceList/DeviceFilterProxyModel.h"

#include "kalui/HeaderView.h"
#include "kalui/SearchEdit.h"
#include "kalui/ShareTools.h"
#include "kalui/TreeViewModel.h"

#include <QPushButton>

namespace CorvexPlugin {

FilterPanelDialog::FilterPanelDialog(QWidget *parent)
    : BaseWidget(parent)
    , m_proxy(new DeviceFilterProxyModel(this))
{
}

void FilterPanelDialog::setUpPanel(kalui::SearchEdit *search, DeviceTypeFilterView *view, QPushButton *reset,
                                   kalui::TreeViewModel *model)
{
    m_view = view;
    m_model = model;
    FilterPanel::setUp(search, view, m_proxy, model);
    FilterPanel::applySkin(this);
    // The slot is virtual, so a derived class's override receives the click.
    CORVEX_CHECK_CONNECT(connect(view, &DeviceTypeFilterView::signalClicked, this, &FilterPanelDialog::onViewClicked));
    CORVEX_CHECK_CONNECT(connect(view->headerView(), &kalui::HeaderView::SiganlHeaderSectionClicked, this,
                                 &FilterPanelDialog::onSortTable));
    CORVEX_CHECK_CONNECT(
        connect(search, &kalui::SearchEdit::textChanged, this, &FilterPanelDialog::onSearchTextChanged));
    CORVEX_CHECK_CONNECT(connect(reset, &QPushButton::clicked, this, &FilterPanelDialog::onResetButtonClicked));
}

void FilterPanelDialog::onViewClicked(const QModelIndex &, int)
{
    // Rows without a button ignore clicks.
}

void FilterPanelDialog::onSortTable(int section)
{
    FilterPanel::sortBy(m_view, m_proxy, section);
}

void FilterPanelDialog::onSearchTextChanged(const QString &text)
{
    m_proxy->setSearchText(text);
    // Ticks belong to source rows, so a tick on a row the new text hides would otherwise stay set
    // unseen.
    clearTicks();
}

void FilterPanelDialog::onResetButtonClicked()
{
    clearTicks();
}

void FilterPanelDialog::clearTicks()
{
    FilterPanel::clearTicks(m_model);
}

} // namespace CorvexPlugin
