#pragma once

#include "kalui/TableView.h"

namespace CorvexPlugin {

// The error table: no grid lines, and striped filler rows below the last row.
class ErrorView : public kalui::TableView
{
    Q_OBJECT

public:
    explicit ErrorView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace CorvexPlugin
