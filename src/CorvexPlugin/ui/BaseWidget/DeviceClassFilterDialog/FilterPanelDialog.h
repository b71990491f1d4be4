#pragma once

#include "ui/BaseWidget/BaseWidget.h"

class DeviceTypeFilterView;
class QPushButton;

namespace kalui {
class SearchEdit;
class TreeViewModel;
} // namespace kalui

namespace CorvexPlugin {

class DeviceFilterProxyModel;

// What the class and model filter panels share: a search box over the rows, a reset button, a table whose
// header sorts, and ticks that any search or reset clears.
class FilterPanelDialog : public BaseWidget
{
    Q_OBJECT

public:
    explicit FilterPanelDialog(QWidget *parent = nullptr);

public slots:
    virtual void onViewClicked(const QModelIndex &index, int role);
    void onSortTable(int section);
    void onSearchTextChanged(const QString &text);
    void onResetButtonClicked();

protected:
    // Links model, proxy (filter key column 0) and view, sets the search box and the 30-pixel check-box
    // column up, applies the skin and connects the four signals.
    void setUpPanel(kalui::SearchEdit *search, DeviceTypeFilterView *view, QPushButton *reset,
                    kalui::TreeViewModel *model);
    DeviceFilterProxyModel *proxy() const { return m_proxy; }

private:
    void clearTicks();

    DeviceFilterProxyModel *m_proxy = nullptr;
    DeviceTypeFilterView *m_view = nullptr;
    kalui::TreeViewModel *m_model = nullptr;
};

} // namespace CorvexPlugin
