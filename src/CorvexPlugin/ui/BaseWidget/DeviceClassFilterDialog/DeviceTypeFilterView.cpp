/*
 * Lets the table handle painting and viewport events first, then adds its own work: stripes drawn
 * under the rows, and events passed to the item delegate, whose returned role goes out with a
 * mouse release.
 */
#include "ui/BaseWidget/DeviceClassFilterDialog/DeviceTypeFilterView.h"

#include "ui/Common/DeviceList/DelegateEvents.h"
#include "ui/Common/DeviceList/StripePainter.h"

#include <QEvent>
#include <QMouseEvent>

namespace {
constexpr int kRowHeight = 36;
}

DeviceTypeFilterView::DeviceTypeFilterView(QWidget *parent)
    : kalui::TableView(parent)
{
    ShowGridLine(false);
    viewport()->setAttribute(Qt::WA_Hover);
}

void DeviceTypeFilterView::paintEvent(QPaintEvent *event)
{
    kalui::TableView::paintEvent(event);
    CorvexPlugin::paintStripesBelowRows(this, kRowHeight, QColor(QStringLiteral("#FFFFFF")),
                                        QColor(QStringLiteral("#F5F5F5")));
}

bool DeviceTypeFilterView::viewportEvent(QEvent *event)
{
    // The role is computed for every event, yet it leaves this view just on a release.
    const bool result = QTableView::viewportEvent(event);
    const int role = CorvexPlugin::forwardToDelegate(this, event, viewOptions());
    if (event->type() == QEvent::MouseButtonRelease)
        emit signalClicked(indexAt(static_cast<QMouseEvent *>(event)->pos()), role);
    return result;
}
