#include "ui/Common/DeviceList/TicksOutOfSight.h"

#include "ui/Tips/TipDialogWithButtom.h"

#include <QAbstractItemView>

namespace CorvexPlugin {

int TicksOutOfSight::count(const QAbstractItemView *view, const QVector<QModelIndex> &ticked)
{
    const QRect seen = view->viewport()->rect();
    const bool shown = view->isVisible() && !seen.isEmpty();
    int hidden = 0;
    for (const QModelIndex &index : ticked) {
        // Only the row's height counts: a row whose tick cell has scrolled away sideways is still in sight.
        const QRect cell = index.isValid() ? view->visualRect(index) : QRect();
        if (!shown || cell.isNull() || cell.bottom() < seen.top() || cell.top() > seen.bottom())
            ++hidden;
    }
    return hidden;
}

bool TicksOutOfSight::confirm(int ticked, int hidden, QWidget *parent)
{
    if (hidden == 0)
        return true;
    return TipDialogWithButtom::showConfirm(QStringLiteral(":/CorvexFunc/Public/Image/Public/hint.png"),
                                            question(ticked, hidden), parent)
        == 1;
}

QString TicksOutOfSight::question(int ticked, int hidden)
{
    if (ticked == 1)
        return tr("1 device is ticked, and it is out of sight. Go on with it?");
    return tr("%1 devices are ticked, %2 of them out of sight. Go on with all %1?").arg(ticked).arg(hidden);
}

} // namespace CorvexPlugin
