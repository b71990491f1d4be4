#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"

#include "ui/Common/DeviceList/StripePainter.h"

#include <QHeaderView>

namespace CorvexPlugin {

QuarnFuncView::QuarnFuncView(QWidget *parent)
    : kalui::TableView(parent)
{
    ShowGridLine(false);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    // Long texts are shortened, not wrapped: every row keeps its 35 pixels and the stripes below stay in step.
    setWordWrap(false);
}

QuarnFuncView::~QuarnFuncView() = default;

void QuarnFuncView::paintEvent(QPaintEvent *event)
{
    kalui::TableView::paintEvent(event);
    paintStripesBelowRows(this, kRowHeight, QColor(QStringLiteral("#FEFEFE")), QColor(QStringLiteral("#F7F7F7")));
}

} // namespace CorvexPlugin
