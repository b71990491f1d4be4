#pragma once

#include "kalui/CMultiPageTableView.h"

namespace CorvexPlugin {

// The paged table of the device list page; the page works with the toolkit's own operations.
class DeviceMultiPageTableView : public kalui::CMultiPageTableView
{
    Q_OBJECT

public:
    explicit DeviceMultiPageTableView(QWidget *parent = nullptr);
    ~DeviceMultiPageTableView() override;
};

} // namespace CorvexPlugin
