#pragma once

#include "kalui/TableView.h"

namespace CorvexPlugin {

// A device table: no grid lines, mouse and hover events handed to the item delegate so that the buttons
// drawn in a cell react, clicks on them reported with the role of the button hit, and row stripes kept
// going below the last row. Column 0's header shows a check box when the model's header data of column
// 0 holds true under role 386.
class DeviceListView : public kalui::TableView
{
    Q_OBJECT

public:
    explicit DeviceListView(QWidget *parent = nullptr);

signals:
    // A mouse button was released over the view; role: the button hit, 356 for none.
    void signalClicked(const QModelIndex &index, int role);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
};

} // namespace CorvexPlugin
