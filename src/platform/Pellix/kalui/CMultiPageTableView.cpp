/*
 * Joins a table view to a paging proxy and a bar of page controls. The proxy alone holds the page
 * and the page size: the buttons and the size box change it, then refreshBar() redraws the bar
 * from it. Indexes coming from the view belong to the proxy, so they are mapped to the source
 * model before they leave in signalClicked. This class connects to no signal of the model, so
 * after rows are added or removed the owner calls UpdatePage() to bring the bar up to date.
 */
#include "CMultiPageTableView.h"

#include "HeaderView.h"
#include "PageProxyModel.h"
#include "TableView.h"
#include "ShareTools.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kalui {

namespace {
QPushButton *pageButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(28, 24);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

CMultiPageTableView::CMultiPageTableView(QWidget *parent)
    : Widget(parent)
{
    setObjectName(QStringLiteral("CMultiPageTableView"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_view = new TableView(this);
    m_proxy = new PageProxyModel(this);
    layout->addWidget(m_view, 1);

    auto *bar = new Widget(this);
    bar->setObjectName(QStringLiteral("CMultiPageTableView_PageBar"));
    bar->setFixedHeight(36);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(12, 4, 12, 4);
    barLayout->setSpacing(6);
    m_totalLabel = new QLabel(bar);
    m_pageLabel = new QLabel(bar);
    m_firstButton = pageButton(bar, "CMultiPageTableView_FirstBtn", QStringLiteral("|<"));
    m_previousButton = pageButton(bar, "CMultiPageTableView_PreviousBtn", QStringLiteral("<"));
    m_nextButton = pageButton(bar, "CMultiPageTableView_NextBtn", QStringLiteral(">"));
    m_lastButton = pageButton(bar, "CMultiPageTableView_LastBtn", QStringLiteral(">|"));
    m_sizeBox = new QComboBox(bar);
    // Each entry carries its row count as item data, which the slot below reads back, so the
    // translated caption never has to be parsed.
    for (int size : {50, 100, 200, 500})
        m_sizeBox->addItem(tr("%1 / page").arg(size), size);
    // Selected before the slot is connected, so choosing 100 here does not call SetPageSize(); the
    // proxy starts with its own page size.
    m_sizeBox->setCurrentIndex(1);
    barLayout->addWidget(m_totalLabel);
    barLayout->addStretch(1);
    barLayout->addWidget(m_firstButton);
    barLayout->addWidget(m_previousButton);
    barLayout->addWidget(m_pageLabel);
    barLayout->addWidget(m_nextButton);
    barLayout->addWidget(m_lastButton);
    barLayout->addWidget(m_sizeBox);
    layout->addWidget(bar);

    // The page buttons pass on their target without a range check; they rely on refreshBar()
    // having disabled those with no page to go to.
    CORVEX_CHECK_CONNECT(connect(m_firstButton, &QPushButton::clicked, this, [this] { SetCurrentPage(0); }));
    CORVEX_CHECK_CONNECT(
        connect(m_previousButton, &QPushButton::clicked, this, [this] { SetCurrentPage(currentPage() - 1); }));
    CORVEX_CHECK_CONNECT(
        connect(m_nextButton, &QPushButton::clicked, this, [this] { SetCurrentPage(currentPage() + 1); }));
    CORVEX_CHECK_CONNECT(
        connect(m_lastButton, &QPushButton::clicked, this, [this] { SetCurrentPage(pageCount() - 1); }));
    CORVEX_CHECK_CONNECT(connect(m_sizeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
                                 [this] { SetPageSize(m_sizeBox->currentData().toInt()); }));
    CORVEX_CHECK_CONNECT(connect(m_view, &TableView::SignalClicked, this, [this](const QModelIndex &index, int role) {
        emit signalClicked(mapToModel(index), role);
    }));
    refreshBar();
}

CMultiPageTableView::~CMultiPageTableView() = default;

void CMultiPageTableView::SetModel(QAbstractItemModel *model)
{
    m_proxy->setSourceModel(model);
    // The view gets the proxy on the first call only; later models are exchanged beneath it.
    if (m_view->model() != m_proxy)
        m_view->setModel(m_proxy);
    // Header data (check box, buttons) comes from the source through the proxy; keep the box in step.
    m_view->headerView()->refreshCheckState();
    UpdatePage();
}

QAbstractItemModel *CMultiPageTableView::model() const
{
    return m_proxy->sourceModel();
}

void CMultiPageTableView::UpdatePage()
{
    // The proxy must recount first, because refreshBar() prints the page and page count it arrives
    // at.
    m_proxy->refresh();
    m_view->headerView()->refreshCheckState();
    refreshBar();
}

void CMultiPageTableView::SetSortingEnabled(bool enabled, int column)
{
    m_view->setSortingEnabled(enabled);
    if (enabled)
        m_view->sortByColumn(column, Qt::AscendingOrder);
}

void CMultiPageTableView::SetPageSize(int rows)
{
    m_proxy->setPageSize(rows);
    refreshBar();
}

int CMultiPageTableView::pageSize() const
{
    return m_proxy->pageSize();
}

int CMultiPageTableView::currentPage() const
{
    return m_proxy->page();
}

int CMultiPageTableView::pageCount() const
{
    return m_proxy->pageCount();
}

// The page is read back after the call, so the signal carries the page the proxy settled on rather
// than the one asked for. It is sent only when that page differs from the one before, and after
// the bar is redrawn, so a listener finds both in step.
void CMultiPageTableView::SetCurrentPage(int page)
{
    const int before = m_proxy->page();
    m_proxy->setPage(page);
    refreshBar();
    if (m_proxy->page() != before)
        emit signalPageChanged(m_proxy->page());
}

QModelIndex CMultiPageTableView::mapToModel(const QModelIndex &viewIndex) const
{
    return m_proxy->mapToSource(viewIndex);
}

QModelIndex CMultiPageTableView::mapFromModel(const QModelIndex &modelIndex) const
{
    return m_proxy->mapFromSource(modelIndex);
}

// Pages count from 0 inside and from 1 on the label. With 3 pages, page 0 reads "1 / 3" and
// disables First and Previous; page 2 reads "3 / 3" and, as 2 + 1 < 3 is false, disables Next and
// Last.
void CMultiPageTableView::refreshBar()
{
    // Counts the source's rows, not those of the page shown; with no model set the total is 0.
    const int rows = m_proxy->sourceModel() ? m_proxy->sourceModel()->rowCount() : 0;
    m_totalLabel->setText(tr("Total %1").arg(rows));
    m_pageLabel->setText(QStringLiteral("%1 / %2").arg(m_proxy->page() + 1).arg(m_proxy->pageCount()));
    m_firstButton->setEnabled(m_proxy->page() > 0);
    m_previousButton->setEnabled(m_proxy->page() > 0);
    m_nextButton->setEnabled(m_proxy->page() + 1 < m_proxy->pageCount());
    m_lastButton->setEnabled(m_proxy->page() + 1 < m_proxy->pageCount());
}

} // namespace kalui
