#pragma once

#include "ItemDataRole.h"
#include "PellixGlobal.h"

#include <QStyledItemDelegate>

namespace kalui {

// Base of the toolkit's item delegates.
class PELLIX_EXPORT AbstractItemViewDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit AbstractItemViewDelegate(QObject *parent = nullptr);
};

} // namespace kalui
