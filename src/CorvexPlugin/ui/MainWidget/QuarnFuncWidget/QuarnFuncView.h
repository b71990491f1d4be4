#pragma once

#include "kalui/TableView.h"

namespace CorvexPlugin {

// The discovery table: the toolkit's table look, with the empty area below the last row striped on as if more
// 35-pixel rows followed.
class QuarnFuncView : public kalui::TableView
{
    Q_OBJECT

public:
    static constexpr int kRowHeight = 35;

    explicit QuarnFuncView(QWidget *parent = nullptr);
    ~QuarnFuncView() override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace CorvexPlugin
