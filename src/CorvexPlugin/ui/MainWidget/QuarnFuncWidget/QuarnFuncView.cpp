#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncView.h"

#include "ui/MainWidget/ErrorMessageWidget/StripePainter.h"

#include <QHeaderView>

namespace CorvexPlugin {

QuarnFuncView::QuarnFuncView(QWidget *parent)
    : kalui::TableView(parent)
{
    ShowGridLine(false);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
}

QuarnFuncView::~QuarnFuncView() = default;

void QuarnFuncView::paintEvent(QPaintEvent *event)
{
    kalui::TableView::paintEvent(event);
    paintStripesBelowRows(this, kRowHeight, QColor(QStringLiteral("#FEFEFE")), QColor(QStringLiteral("#F7F7F7")));
}

} // namespace CorvexPlugin
