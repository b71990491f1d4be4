#pragma once

#include <QColor>

class QAbstractItemView;

namespace CorvexPlugin {

// Fills the empty part of a view's viewport below its rows with stripes that continue the row colours:
// row number n + k gets even when n + k is even, odd otherwise. Nothing when alternating colours are off.
void paintStripesBelowRows(QAbstractItemView *view, int rowHeight, const QColor &even, const QColor &odd);

} // namespace CorvexPlugin
