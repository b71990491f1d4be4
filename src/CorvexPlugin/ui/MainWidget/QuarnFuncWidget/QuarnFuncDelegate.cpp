/*
 * Paints through the toolkit's delegate after copying the style option, which arrives const, so
 * that the elide mode can be changed for the serial and MAC columns and left alone elsewhere.
 */
#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncDelegate.h"

#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"

namespace CorvexPlugin {

QuarnFuncDelegate::QuarnFuncDelegate(QObject *parent)
    : kalui::TreeViewWithLeftPixmapDelegate(parent)
{
}

void QuarnFuncDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem look(option);
    if (index.column() == QuarnFuncModel::SerialColumn || index.column() == QuarnFuncModel::MacColumn)
        look.textElideMode = Qt::ElideMiddle;
    kalui::TreeViewWithLeftPixmapDelegate::paint(painter, look, index);
}

} // namespace CorvexPlugin
