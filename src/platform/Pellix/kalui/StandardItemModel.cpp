/*
 * Both constructors hand their arguments on to QStandardItemModel and add no behaviour.
 */
#include "StandardItemModel.h"

namespace kalui {

StandardItemModel::StandardItemModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

StandardItemModel::StandardItemModel(int rows, int columns, QObject *parent)
    : QStandardItemModel(rows, columns, parent)
{
}

} // namespace kalui
