#pragma once

class QAbstractItemView;
class QWidget;
class DeviceTypeFilterView;

namespace kalui {
class SearchEdit;
class TreeViewModel;
} // namespace kalui

namespace CorvexPlugin {

class DeviceFilterProxyModel;

// What the class and model filter panels share.
namespace FilterPanel {

// Links model, proxy (filter key column 0) and view, sets the 30-pixel check-box column and sets the
// search box up: right to left, placeholder "Filter", search button disabled.
void setUp(kalui::SearchEdit *search, DeviceTypeFilterView *view, DeviceFilterProxyModel *proxy,
           kalui::TreeViewModel *model);
// Clears the tick of every row, shown or not, and the header check box.
void clearTicks(kalui::TreeViewModel *model);
// Section 0 (the check boxes) sorts by the names in section 1; others by their shown text.
void sortBy(DeviceTypeFilterView *view, DeviceFilterProxyModel *proxy, int section);
// The panels' style sheet, when the resource opens.
void applySkin(QWidget *panel);

} // namespace FilterPanel

} // namespace CorvexPlugin
