#pragma once

#include "PellixGlobal.h"

#include <QStandardItemModel>

namespace kalui {

// A plain standard item model.
class PELLIX_EXPORT StandardItemModel : public QStandardItemModel
{
    Q_OBJECT
public:
    explicit StandardItemModel(QObject *parent = nullptr);
    StandardItemModel(int rows, int columns, QObject *parent = nullptr);
};

} // namespace kalui
