#pragma once

#include "kalui/TableDelegate.h"

namespace CorvexPlugin {

// The discovery table's cells as the toolkit paints them, but a serial or MAC too long for its column loses its
// middle, not its end: serials differ at the end, and a look-alike's escape stands there.
class QuarnFuncDelegate : public kalui::TreeViewWithLeftPixmapDelegate
{
    Q_OBJECT

public:
    explicit QuarnFuncDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace CorvexPlugin
