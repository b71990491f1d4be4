#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncDelegate.h"

#include "ui/MainWidget/QuarnFuncWidget/QuarnFuncModel.h"

namespace CorvexPlugin {

QuarnFuncDelegate::QuarnFuncDelegate(QObject *parent)
    : kalui::TreeViewWithLeftPixmapDelegate(parent)
{
}

void QuarnFuncDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const int column = index.column();
    if (column != QuarnFuncModel::SerialColumn && column != QuarnFuncModel::MacColumn) {
        kalui::TreeViewWithLeftPixmapDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem middle(option);
    middle.textElideMode = Qt::ElideMiddle;
    kalui::TreeViewWithLeftPixmapDelegate::paint(painter, middle, index);
}

} // namespace CorvexPlugin
