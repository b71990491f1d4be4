/*
 * Configures a table that selects whole rows, stripes them, hides the row header and reports mouse
 * moves without a pressed button.
 */
#include "AbstractItemView.h"

#include <QHeaderView>

namespace kalui {

AbstractItemView::AbstractItemView(QWidget *parent)
    : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setAlternatingRowColors(true);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(36);
    setMouseTracking(true);
}

void AbstractItemView::ShowGridLine(bool show)
{
    setShowGrid(show);
}

} // namespace kalui
