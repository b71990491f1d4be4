#pragma once

#include <QStringList>

class QHeaderView;

namespace CorvexPlugin {

// Column widths that hold their cells' fixed texts in the chosen language (the toolkit header fits its own texts):
// the designed width is kept where it suffices.
namespace ColumnFit {

// Widens one column so that the widest of the texts fits a cell of the header's view.
void toTexts(QHeaderView *header, int column, const QStringList &texts);

} // namespace ColumnFit

} // namespace CorvexPlugin
