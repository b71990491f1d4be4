/*
 * Sets the error table's default row height to 35 pixels and gives the stripe painter the same
 * height, so that the filler stripes line up with the rows above them.
 */
#include "ui/MainWidget/ErrorMessageWidget/ErrorView.h"

#include "ui/Common/DeviceList/StripePainter.h"

#include <QHeaderView>

namespace CorvexPlugin {

namespace {
constexpr int kRowHeight = 35;
}

ErrorView::ErrorView(QWidget *parent)
    : kalui::TableView(parent)
{
    ShowGridLine(false);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
}

void ErrorView::paintEvent(QPaintEvent *event)
{
    kalui::TableView::paintEvent(event);
    paintStripesBelowRows(this, kRowHeight, QColor(QStringLiteral("#FEFEFE")), QColor(QStringLiteral("#F7F7F7")));
}

} // namespace CorvexPlugin
