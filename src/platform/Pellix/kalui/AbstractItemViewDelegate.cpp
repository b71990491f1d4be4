/*
 * Registers the role type with Qt's meta-type system whenever a delegate is constructed.
 */
#include "AbstractItemViewDelegate.h"

namespace kalui {

AbstractItemViewDelegate::AbstractItemViewDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    qRegisterMetaType<kalui::ItemDataRole>("kalui::ItemDataRole");
}

} // namespace kalui
