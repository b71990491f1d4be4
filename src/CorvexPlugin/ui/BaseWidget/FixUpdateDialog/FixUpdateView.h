#pragma once

#include "kalui/TableView.h"

// The repair table: no grid lines, and the row stripes go on below the last row.
class FixUpdateView : public kalui::TableView
{
    Q_OBJECT

public:
    static const int RowHeight = 36;

    explicit FixUpdateView(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
