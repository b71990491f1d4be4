#pragma once

#include "kalui/TableView.h"

// The table of the filter panels: no grid lines, mouse and hover events handed to the item delegate,
// and 36-pixel stripes below the last row.
class DeviceTypeFilterView : public kalui::TableView
{
    Q_OBJECT

public:
    explicit DeviceTypeFilterView(QWidget *parent = nullptr);

signals:
    // A mouse button was released; index invalid below the last row; role: the button hit, 356 for none.
    void signalClicked(const QModelIndex &index, int role);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
};
