#pragma once

#include "PellixGlobal.h"

#include <QTableView>

namespace kalui {

// Base of the toolkit's item views: a table view with switchable grid lines and alternating stripes.
class PELLIX_EXPORT AbstractItemView : public QTableView
{
    Q_OBJECT
public:
    explicit AbstractItemView(QWidget *parent = nullptr);

    void ShowGridLine(bool show);
};

} // namespace kalui
