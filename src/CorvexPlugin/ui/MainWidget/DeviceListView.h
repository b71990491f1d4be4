#pragma once

#include "kalui/TableView.h"

namespace CorvexPlugin {

// The device table of the picker pages: the toolkit table without grid lines. Column 0's header shows a
// check box when the model's header data of column 0 holds true under role 386.
class DeviceListView : public kalui::TableView
{
    Q_OBJECT

public:
    explicit DeviceListView(QWidget *parent = nullptr);
};

} // namespace CorvexPlugin
