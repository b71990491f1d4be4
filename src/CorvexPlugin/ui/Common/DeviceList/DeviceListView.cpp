/*
 * Sets up the table's look, then passes each viewport event first to the table and then to the
 * delegate, whose returned role goes out with signalClicked().
 */
#include "ui/Common/DeviceList/DeviceListView.h"

#include "ui/Common/DeviceList/DelegateEvents.h"
#include "ui/Common/DeviceList/StripePainter.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>

namespace CorvexPlugin {

namespace {
// Shared by the rows and the painted stripes, which would not line up otherwise.
constexpr int kRowHeight = 35;
}

DeviceListView::DeviceListView(QWidget *parent)
    : kalui::TableView(parent)
{
    ShowGridLine(false);
    setObjectName(QStringLiteral("Batch_TableView"));
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    viewport()->setAttribute(Qt::WA_Hover);
}

bool DeviceListView::viewportEvent(QEvent *event)
{
    const bool result = QTableView::viewportEvent(event);
    const int role = forwardToDelegate(this, event, viewOptions());
    // A release below the last row reports an invalid index.
    if (event->type() == QEvent::MouseButtonRelease)
        emit signalClicked(indexAt(static_cast<QMouseEvent *>(event)->pos()), role);
    return result;
}

void DeviceListView::paintEvent(QPaintEvent *event)
{
    kalui::TableView::paintEvent(event);
    paintStripesBelowRows(this, kRowHeight, QColor(QStringLiteral("#FEFEFE")), QColor(QStringLiteral("#F7F7F7")));
}

} // namespace CorvexPlugin
